#pragma once

#include "shell/BuilderWindow.h"

class QLabel;
class QListWidget;
class QRadioButton;

namespace mivo {

// The special characters table: select a row, then copy its entity name or
// its numeric reference. Keeps no settings.
class frmSpecial : public BuilderWindow
{
    Q_OBJECT
public:
    explicit frmSpecial(AppContext &ctx, QWidget *parent = nullptr);

    // The reference page on the ISO 8859-1 character set that the link opens.
    static QString referencePage();

public Q_SLOTS:
    void cmdCopy_Click();

protected:
    void clearFields() override;

private:
    QListWidget *m_lstCharTable = nullptr;
    QRadioButton *m_optEntityName = nullptr;
    QRadioButton *m_optCode = nullptr;
    QLabel *m_lblStatus = nullptr;
};

} // namespace mivo
