#pragma once

#include "builders/body/BodySchemes.h"

#include <QDialog>

#include <array>

class QListWidget;

namespace mivo {

class ColorSwatch;
class frmBody;

// The scheme manager: lists the Body builder's schemes, shows the colours of
// the one selected, and adds, renames, deletes and restores schemes.
class frmBodySchemes : public QDialog
{
    Q_OBJECT
public:
    frmBodySchemes(frmBody &builder, SettingsStore &store, Platform &platform);

    const SchemeManager &manager() const { return m_manager; }

public Q_SLOTS:
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdSetDefault_Click();
    void cmdReturn_Click();

private:
    // Puts the manager's names, selection and colours into the widgets.
    void showManager();

    SchemeManager m_manager;
    QListWidget *m_lstSchemes;
    std::array<ColorSwatch *, 5> m_swatches{};
    bool m_showing = false;
};

} // namespace mivo
