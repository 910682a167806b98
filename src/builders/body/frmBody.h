#pragma once

#include "builders/body/BodySchemes.h"
#include "shell/BuilderWindow.h"

#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mivo {

class ColorButton;
class TagsBox;
class frmBodyDisplay;
class frmBodySchemes;

// The BODY tag builder: five page colours typed or picked, a background
// colour or image, named colour schemes and a preview window.
class frmBody : public BuilderWindow, public SchemeHost
{
    Q_OBJECT
public:
    explicit frmBody(AppContext &ctx, QWidget *parent = nullptr);
    ~frmBody() override;

    BodyForm readForm() const;
    void showForm(const BodyForm &form);

    // Read by the preview and the scheme manager.
    QString szFilename;
    bool SaveScheme = false;
    qint16 DisplayHeight = kPreviewMedium;
    qint16 DisplayWidth = kPreviewMedium;

    // A colour row's colour number, as its button shows it.
    quint32 buttonColour(BodyColour c) const;
    const QString &typedColor(BodyColour c) const { return m_rows[int(c)].TypedColor; }
    const QString &lastValidColor(BodyColour c) const { return m_rows[int(c)].LastValidColor; }
    const QString &previewSize() const { return PreviewSize; }

    frmBodyDisplay *previewWindow() const { return m_display.get(); }
    frmBodySchemes *schemeManager() const;

    // SchemeHost: the scheme box and the colour boxes.
    QStringList schemeItems() const override;
    void setSchemeItems(const QStringList &items) override;
    void appendSchemeItem(const QString &name) override;
    void removeSchemeItem(const QString &name) override;
    QString schemeText() const override;
    void chooseScheme(const QString &name) override;
    BodyColourTexts colourTexts() const override;

    // Offers to store the colours into the chosen scheme (on unload).
    void offerSchemeSave();
    void unloadSubScreens() override;

public Q_SLOTS:
    void cmdBuildTags_Click();
    void cmdCopy_Click();
    void cmdGetImage_Click();
    void cmdPreview_Click();
    void cmdSchemeEdit_Click();

protected:
    void clearFields() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ColourRow
    {
        QLabel *label = nullptr;
        QLineEdit *box = nullptr;
        ColorButton *button = nullptr;
        QString TypedColor;
        QString LastValidColor;
    };

    // A colour text put into a row's box and taken as if the box was left.
    void setRowColour(BodyColour c, const QString &text);
    // Leaving a colour box: the typed colour is taken.
    void validateRow(BodyColour c);
    void showRowColour(BodyColour c, quint32 colour);
    void colourButtonClicked(BodyColour c);
    void backgroundChoiceChanged();
    void folderClicked();
    void loadScheme(const QString &name);
    void chooseSize(const QString &sizeName);
    void refreshPreview();
    void setImageBox(const QString &text);

    std::array<ColourRow, 5> m_rows;
    QRadioButton *m_optBGColor;
    QRadioButton *m_optImage;
    QPushButton *m_cmdGetImage;
    QLineEdit *m_txtImageFile;
    QCheckBox *m_chkFolder;
    QComboBox *m_cmbSchemes;
    QCheckBox *m_chkIncludeBody;
    TagsBox *m_txtTags;
    std::array<QAction *, 3> m_sizeItems{};
    QString PreviewSize = QStringLiteral("MEDIUM");
    std::unique_ptr<frmBodyDisplay> m_display;
    QPointer<frmBodySchemes> m_schemeManager;
};

} // namespace mivo
