#pragma once

#include "builders/images/ImageBuilder.h"
#include "shell/BuilderWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace mivo {

class TagsBox;
class frmImageAnchor;
class frmImageDisplay;

// The image tag builder: one IMG tag from a picture chosen on disk, with its
// folder or an alias path in front, its attributes, and optionally an
// anchor around it. The picture display stands beside it; the anchor dialog
// supplies the link target.
class frmImageTag : public BuilderWindow
{
    Q_OBJECT
public:
    explicit frmImageTag(AppContext &ctx, QWidget *parent = nullptr);
    ~frmImageTag() override;

    ImageForm readForm() const;

    frmImageDisplay *display() const { return m_display; }
    frmImageAnchor *anchorDialog() const { return m_anchor; }

    QString stFullPath; // the picture as chosen
    QString stFileName; // its file name
    QString stDirPath;  // its folder as a web path ending in "/"
    // False while saved settings are applied, so that ticking the anchor box
    // does not ask for the anchor.
    bool AnchorFlag = false;

    void unloadSubScreens() override;

public Q_SLOTS:
    void cmdGetImage_Click();
    void cmdBuildTags_Click();
    void cmdCopy_Click();
    void cmdSaveDir_Click();
    void mnuClearImageReg_Click();
    void mnuClearAliasReg_Click();
    void chkAnchor_Click();

protected:
    void clearFields() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showLoaded(const ImageForm &form);
    void LoadDirLists();
    void sizeBoxLeft(QLineEdit *box);
    void aliasPathLeft();

    SettingsSection m_dirSection;
    QLineEdit *m_txtImageFile;
    QCheckBox *m_chkFolder;
    QRadioButton *m_optImagePath;
    QRadioButton *m_optAliasPath;
    QComboBox *m_cmbImageDirs;
    QComboBox *m_cmbAliasPath;
    QComboBox *m_cmbAlign;
    QLineEdit *m_txtBorder;
    QLineEdit *m_txtWidth;
    QLineEdit *m_txtHeight;
    QLineEdit *m_txtName;
    QComboBox *m_cmbTarget;
    QLineEdit *m_txtALT;
    QCheckBox *m_chkAnchor;
    TagsBox *m_txtTag;
    frmImageDisplay *m_display;
    frmImageAnchor *m_anchor;
};

} // namespace mivo
