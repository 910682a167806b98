#pragma once

#include "builders/effects/FontEffectsSettings.h"
#include "colour/dgColorcls.h"
#include "settings/SettingsPort.h"
#include "shell/AppContext.h"
#include "widgets/SubScreen.h"

#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QScrollArea;
class QTabWidget;

namespace mivo {

class ColorButton;
class GradationPreview;
class TagsBox;

// The special font effects screen: four pages that decorate a text letter
// by letter (colour gradation, waveform, random colours, rollercoaster).
// The FONT builder hides itself to show it; Back shows the builder again.
class frmFontSpec : public SubScreen
{
    Q_OBJECT
public:
    // `fontScreen` is shown again by Back.
    frmFontSpec(AppContext &ctx, QWidget *fontScreen);
    ~frmFontSpec() override;

    // Mirrors the check mark of "Save Settings On Exit".
    bool SaveRegExit = false;

    FontSpecForm readForm() const;
    void showForm(const FontSpecForm &form);

    void LoadSettings();
    void SaveSettings();
    bool useSavedChecked() const;

    // Whether the gradation preview shows letters (or tried to).
    bool PreviewShown = false;
    qsizetype PreviewCount() const;

    // The page's alternate faces as last gathered or loaded.
    QString AltFontList(int page) const { return m_altFontList[size_t(page)]; }

public Q_SLOTS:
    void cmdBuildTags_Click(int page);
    void cmdClear_Click(int page);
    void cmdCopyClip_Click(int page);
    void cmdPreview0_Click();
    void mnuClearCurrent_Click();
    void mnuClearAll_Click();
    void goBack();      // "Ba&ck", File "Ba&ck To Font Tag Mivo"
    void exitProgram(); // "E&xit"

protected:
    // Unloaded without saving; the FONT builder is back.
    void closedByFrame() override;

private:
    // The controls every page has; those a page lacks are null.
    struct Page
    {
        QComboBox *font = nullptr;
        QListWidget *altFonts = nullptr;
        QCheckBox *fontTag = nullptr;
        QComboBox *size = nullptr;
        QPlainTextEdit *input = nullptr;
        TagsBox *tags = nullptr;
        QCheckBox *random = nullptr;
        ColorButton *colour = nullptr;
        QLineEdit *colourHex = nullptr;
    };

    QWidget *buildPage(int page);
    void buildGradationControls(QWidget *page, QGridLayout *grid, int &row);
    void buildMenus();

    void showFaces(int page, const EffectFaces &faces);
    EffectFaces readFaces(int page) const;
    QString inputText(int page) const;
    void setInputText(int page, const QString &text);

    void clearPage(int page);
    // Runs a change made by the screen itself (Clear, LoadSettings): it
    // unticks "Use Saved Settings" only when it changed a field that counts.
    template <class Change>
    void changeFields(Change &&change);
    QStringList countedFields() const;
    void authorChanged();

    void chooseColour(ColorButton *button, QLineEdit *hex);
    void setUseSaved(bool ticked);
    void showBuildOutcome(int page, const EffectOutcome &outcome, bool selectTags);

    AppContext &m_ctx;
    QPointer<QWidget> m_fontScreen;
    dgColorcls m_colour;
    std::unique_ptr<SettingsPort> m_settings;
    std::array<QString, 4> m_altFontList;
    std::array<Page, 4> m_pages;
    QTabWidget *m_tabs = nullptr;

    ColorButton *m_cmdStartColor0 = nullptr;
    ColorButton *m_cmdEndColor0 = nullptr;
    ColorButton *m_cmdBackColor0 = nullptr;
    QLineEdit *m_txtStartHex0 = nullptr;
    QLineEdit *m_txtEndHex0 = nullptr;
    QLineEdit *m_txtBackHex0 = nullptr;
    GradationPreview *m_picPreview0 = nullptr;
    QScrollArea *m_previewArea = nullptr;
    QComboBox *m_cmbWaveType1 = nullptr;
    QCheckBox *m_chkFontInclude1 = nullptr;
    QComboBox *m_cmbCoasterType3 = nullptr;

    QAction *m_useReg = nullptr;
    QAction *m_saveExit = nullptr;
    int m_screenChanges = 0;
};

} // namespace mivo
