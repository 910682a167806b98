#pragma once

#include "builders/text/LinkBuilder.h"
#include "shell/BuilderWindow.h"

class QLineEdit;
class QRadioButton;

namespace mivo {

class TagsBox;

// The link builder: one anchor from a prefix, an address, the link text and
// optional text after the link.
class frmLink : public BuilderWindow
{
    Q_OBJECT
public:
    explicit frmLink(AppContext &ctx, QWidget *parent = nullptr);

    LinkForm readForm() const;
    void showForm(const LinkForm &form);

public Q_SLOTS:
    void cmdBuildTags_Click();
    void cmdCopy_Click();

protected:
    void clearFields() override;

private:
    QRadioButton *m_optHTTP;
    QRadioButton *m_optFTP;
    QRadioButton *m_optMAILTO;
    QRadioButton *m_optNone;
    QLineEdit *m_txtURL;
    QLineEdit *m_txtLink;
    QLineEdit *m_txtDesc;
    TagsBox *m_txtTags;
};

} // namespace mivo
