#pragma once

#include "builders/text/FontBuilder.h"
#include "colour/dgColorcls.h"
#include "shell/BuilderWindow.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace mivo {

class ColorButton;
class TagsBox;
class frmFontSpec;

// The FONT tag builder: a FONT element with face list, size and colour
// around style elements and, optionally, the preview's text. It opens the
// special font effects screen in its place.
class frmFont : public BuilderWindow
{
    Q_OBJECT
public:
    explicit frmFont(AppContext &ctx, QWidget *parent = nullptr);
    ~frmFont() override;

    FontForm readForm() const;
    void showForm(const FontForm &form);

    // The special font effects screen while it is shown.
    frmFontSpec *specialScreen() const;

    void unloadSubScreens() override;

public Q_SLOTS:
    void cmdBuildTags_Click();
    void cmdCopyClip_Click();
    void cmdChangeColor_Click();
    void cmdSpecial_Click();

protected:
    void clearFields() override;

private:
    void setPreviewFace(const QString &face);
    void setPreviewSize(const QString &sizeText);
    void setPreviewColour(quint32 colour);
    void updatePreviewStyle();

    dgColorcls m_colour;
    QComboBox *m_cmbFont;
    QListWidget *m_lstAltFont;
    QComboBox *m_cmbFontSize1;
    ColorButton *m_cmdChangeColor;
    QLineEdit *m_txtColorHex;
    QCheckBox *m_chkFontFace;
    QCheckBox *m_chkCenter1;
    QCheckBox *m_chkBold1;
    QCheckBox *m_chkItalic1;
    QCheckBox *m_chkUnderline1;
    QCheckBox *m_chkStrikeOut1;
    QCheckBox *m_chkSubScript1;
    QCheckBox *m_chkSuperScript1;
    QCheckBox *m_chkIncludeText;
    QLineEdit *m_txtPreview1;
    TagsBox *m_txtFontHtml1;
    QPointer<frmFontSpec> m_special;
};

} // namespace mivo
