#pragma once

// What every builder screen shares: the menu set (File, Edit, M&ivo jumps,
// About), the Back and Exit moves, the settings items of the File menu and
// the "Use Saved Settings" check mark that any edit by the author clears.

#include "settings/SettingsPort.h"
#include "shell/AppContext.h"
#include "shell/BuilderId.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QMenu;
class QPushButton;
class QVBoxLayout;

namespace mivo {

class GradientTitle;

// How a screen's menu set differs from the usual one.
struct SharedMenuOptions
{
    bool settingsItems = true; // the three settings items of the File menu
    bool editMenu = true;      // Edit with "C&lear Form"
    QString useSavedCaption = QStringLiteral("Use Saved Settings");
    QString saveExitCaption = QStringLiteral("Save Settings On Exit");
    QString bodyCaption = QStringLiteral("&Body Tag Mivo");
    QString colorCaption = QStringLiteral("C&olor Mivo");
    QString frameCaption = QStringLiteral("F&rames Mivo");
    QString imageName = QStringLiteral("mnuImageTag");
    bool linkItem = true;
};

class BuilderWindow : public QMainWindow
{
    Q_OBJECT
public:
    BuilderWindow(AppContext &ctx, BuilderId id, const QString &caption, QWidget *parent = nullptr);
    ~BuilderWindow() override;

    BuilderId builderId() const { return m_id; }
    AppContext &context() { return m_ctx; }

    // Mirrors the check mark of "Save Settings On Exit".
    bool SaveRegExit = false;

    bool hasSettings() const { return m_settings != nullptr; }
    void LoadSettings();
    void SaveSettings();
    // Runs SaveSettings when SaveRegExit is set (every leaving move does)
    // and the author changed a field, cleared the form or loaded the saved
    // settings since the screen opened.
    virtual void saveBeforeLeaving();

    // The screen's "C&lear Form": every field to its default, "Use Saved
    // Settings" unchecked.
    void Clear();

    bool useSavedChecked() const;

    // Called just before the navigator discards the screen: sub-screens go too.
    virtual void unloadSubScreens() {}

public Q_SLOTS:
    void goBack();      // "Ba&ck", File "Ba&ck To Menu"
    void exitProgram(); // "E&xit", File "E&xit"
    void showAbout();

protected:
    // The screen's defaults; called by Clear with field changes kept quiet.
    virtual void clearFields() = 0;

    // Builds the menu bar; call once from the screen's constructor.
    void createSharedMenus(const SharedMenuOptions &options = {});
    // Puts the screen's controls below the gradient title bar.
    void setScreenContent(QWidget *content);

    // Gives the screen its settings section, then runs the load step: read
    // SAVEEXIT (repairing the section when it cannot be read), then Clear.
    void attachSettings(std::unique_ptr<SettingsPort> port);

    // An edit by the author: clears the "Use Saved Settings" check mark.
    // Changes made by Clear and LoadSettings are ignored.
    void fieldChanged();
    bool quiet() const { return m_quiet > 0; }

    // Keeps the field changes made during its lifetime from counting as edits.
    class QuietChanges
    {
    public:
        explicit QuietChanges(BuilderWindow &w) : m_w(w) { ++m_w.m_quiet; }
        ~QuietChanges() { --m_w.m_quiet; }
        QuietChanges(const QuietChanges &) = delete;
        QuietChanges &operator=(const QuietChanges &) = delete;

    private:
        BuilderWindow &m_w;
    };

    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *editMenu() const { return m_editMenu; }
    // "Ba&ck" (cmdCancel) and "E&xit" (cmdExit), wired to the leaving moves.
    struct LeavingButtons
    {
        QPushButton *back;
        QPushButton *exit;
    };
    LeavingButtons makeLeavingButtons(QWidget *parent);

    // Adds an extra top-level menu before "&About".
    QMenu *addScreenMenu(const QString &objectName, const QString &caption);

    void closeEvent(QCloseEvent *event) override;

private:
    friend class Navigator;
    void setUseSavedChecked(bool checked);
    void setSaveExitChecked(bool checked);
    void useSavedTriggered();
    void saveExitTriggered();

    AppContext &m_ctx;
    BuilderId m_id;
    GradientTitle *m_title = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QAction *m_aboutAction = nullptr;
    QAction *m_useReg = nullptr;
    QAction *m_saveExit = nullptr;
    std::unique_ptr<SettingsPort> m_settings;
    int m_quiet = 0;
    bool m_unloading = false;
    bool m_touched = false; // an edit, Clear or "Use Saved Settings" since the screen opened
};

} // namespace mivo
