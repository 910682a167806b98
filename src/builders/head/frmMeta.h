#pragma once

#include "builders/head/MetaBuilder.h"
#include "shell/BuilderWindow.h"

#include <QPointer>

#include <memory>

class QLineEdit;
class QPlainTextEdit;

namespace mivo {

class frmMetaAdv;
class frmMetaDisplay;

// The META builder: title, keywords, description, author and copyright of a
// page. Its page skeleton screen assembles the page from these fields and
// those of the advanced META screen.
class frmMeta : public BuilderWindow
{
    Q_OBJECT
public:
    explicit frmMeta(AppContext &ctx, QWidget *parent = nullptr);
    ~frmMeta() override;

    MetaForm readForm() const;
    void showForm(const MetaForm &form);

    // The advanced screen, loaded (invisibly) when it is not loaded yet.
    frmMetaAdv *advancedScreen();
    // The advanced screen when it is loaded, otherwise nullptr.
    frmMetaAdv *loadedAdvancedScreen() const { return m_adv.get(); }
    // The page skeleton screen while it is shown, otherwise nullptr.
    frmMetaDisplay *pageScreen() const;

    // The page text from the fields of this screen and the advanced screen as
    // they stand now.
    QString pageText();

    // Shows the page skeleton in front of `opener` (this screen or the
    // advanced one); the author returns there from it.
    void showPageSkeleton(QWidget *opener);

    // Back, Exit and the jumps also save the advanced screen's section when
    // its "Save Settings On Exit" is checked.
    void saveBeforeLeaving() override;
    // The advanced screen and the page skeleton go with this screen.
    void unloadSubScreens() override;

public Q_SLOTS:
    void cmdBuildTags_Click();
    void cmdAdvanced_Click();

protected:
    void clearFields() override;

private:
    QLineEdit *m_txtTitle;
    QLineEdit *m_txtKey;
    QPlainTextEdit *m_txtDescr;
    QLineEdit *m_txtAuthor;
    QLineEdit *m_txtCopyright;
    std::unique_ptr<frmMetaAdv> m_adv;
    QPointer<frmMetaDisplay> m_display;
};

} // namespace mivo
