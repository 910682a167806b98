/*
 * Provides the parts every builder screen shares. The constructor makes the gradient title,
 * createSharedMenus builds File, an optional Edit, the M&ivo jump menu and About, and
 * setScreenContent stacks the title above the screen's own controls. Every leaving move is handed
 * to the navigator held in the context, and does nothing while that pointer is null. Settings go
 * through the attached SettingsPort. The m_quiet counter held by QuietChanges lets Clear and
 * LoadSettings change fields without fieldChanged counting an edit, and m_touched decides whether
 * saveBeforeLeaving writes anything.
 */
#include "shell/BuilderWindow.h"

#include "shell/Navigator.h"
#include "widgets/GradientTitle.h"
#include "shell/SettingsMenu.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

BuilderWindow::BuilderWindow(AppContext &ctx, BuilderId id, const QString &caption, QWidget *parent)
    : QMainWindow(parent), m_ctx(ctx), m_id(id)
{
    setWindowTitle(caption);
    // A close by the frame must not delete the window here: closeEvent reports it, and the
    // navigator's unload schedules the deletion with deleteLater.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Created now but placed only when setScreenContent puts it into the central layout.
    m_title = new GradientTitle(caption, this);
    m_title->setObjectName(u"graTitle1"_s);
}

BuilderWindow::~BuilderWindow() = default;

void BuilderWindow::createSharedMenus(const SharedMenuOptions &options)
{
    QMenuBar *bar = menuBar();

    m_fileMenu = bar->addMenu(u"&File"_s);
    m_fileMenu->setObjectName(u"mnuFile"_s);
    QAction *back = m_fileMenu->addAction(u"Ba&ck To Menu"_s, this, &BuilderWindow::goBack);
    back->setObjectName(u"mnuBack"_s);
    m_fileMenu->addSeparator();
    // Without these items m_useReg and m_saveExit stay null, so the mark setters do nothing and
    // useSavedChecked returns false; the two trigger slots are connected only here, so they run
    // only when their actions exist.
    if (options.settingsItems) {
        const SettingsMenuItems items = addSettingsItems(m_fileMenu, options.useSavedCaption, options.saveExitCaption);
        m_useReg = items.useReg;
        m_saveExit = items.saveExit;
        connect(m_useReg, &QAction::triggered, this, &BuilderWindow::useSavedTriggered);
        connect(items.saveNow, &QAction::triggered, this, &BuilderWindow::SaveSettings);
        connect(m_saveExit, &QAction::triggered, this, &BuilderWindow::saveExitTriggered);
        m_fileMenu->addSeparator();
    }
    QAction *exit = m_fileMenu->addAction(u"E&xit"_s, this, &BuilderWindow::exitProgram);
    exit->setObjectName(u"mnuExit"_s);

    if (options.editMenu) {
        m_editMenu = bar->addMenu(u"&Edit"_s);
        m_editMenu->setObjectName(u"mnuEdit"_s);
        QAction *clear = m_editMenu->addAction(u"C&lear Form"_s, this, &BuilderWindow::Clear);
        clear->setObjectName(u"mnuClear"_s);
    }

    QMenu *mivo = bar->addMenu(u"M&ivo"_s);
    mivo->setObjectName(u"mnuMivo"_s);
    // Link is left out when the screen asks for no link item; Body, Color and Frame take their
    // captions from the options, and Image takes its object name from them.
    for (BuilderId target : kAllBuilders) {
        if (target == BuilderId::Link && !options.linkItem)
            continue;
        BuilderMenuEntry entry = builderMenuEntry(target);
        if (target == BuilderId::Body)
            entry.caption = options.bodyCaption;
        else if (target == BuilderId::Color)
            entry.caption = options.colorCaption;
        else if (target == BuilderId::Frame)
            entry.caption = options.frameCaption;
        else if (target == BuilderId::Image)
            entry.menuName = options.imageName;
        QAction *jump = mivo->addAction(entry.caption);
        jump->setObjectName(entry.menuName);
        // Enabled only when a navigator exists and its lookup has a screen for the target; the
        // item for this screen itself stays enabled.
        jump->setEnabled(m_ctx.navigator && m_ctx.navigator->isAvailable(target));
        connect(jump, &QAction::triggered, this, [this, target] {
            // The item naming this screen itself does nothing.
            if (target != m_id && m_ctx.navigator)
                m_ctx.navigator->jump(this, target);
        });
    }

    // About is a bare action on the bar, not a menu; addScreenMenu inserts before it, so screen
    // menus land between M&ivo and About.
    m_aboutAction = bar->addAction(u"&About"_s, this, &BuilderWindow::showAbout);
    m_aboutAction->setObjectName(u"mnuAbout"_s);
}

QMenu *BuilderWindow::addScreenMenu(const QString &objectName, const QString &caption)
{
    auto *menu = new QMenu(caption, this);
    menu->setObjectName(objectName);
    menuBar()->insertMenu(m_aboutAction, menu);
    return menu;
}

BuilderWindow::LeavingButtons BuilderWindow::makeLeavingButtons(QWidget *parent)
{
    auto *back = new QPushButton(u"Ba&ck"_s, parent);
    back->setObjectName(u"cmdCancel"_s);
    auto *exit = new QPushButton(u"E&xit"_s, parent);
    exit->setObjectName(u"cmdExit"_s);
    connect(back, &QPushButton::clicked, this, &BuilderWindow::goBack);
    connect(exit, &QPushButton::clicked, this, &BuilderWindow::exitProgram);
    return {back, exit};
}

void BuilderWindow::setScreenContent(QWidget *content)
{
    // Each call builds a new central widget and moves the title into it, so the title always sits
    // above the given content.
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    // Stretch 1 gives all spare height to the content, while the title keeps its own size.
    layout->addWidget(content, 1);
    setCentralWidget(central);
}

void BuilderWindow::attachSettings(std::unique_ptr<SettingsPort> port)
{
    m_settings = std::move(port);
    // Only a true answer changes anything, setting both the flag and its check mark; a false one
    // leaves SaveRegExit as it was.
    if (m_settings->readSaveExitAtLoad(SaveRegExit)) {
        SaveRegExit = true;
        setSaveExitChecked(true);
    }
    // Runs with the fields quiet, so the new screen starts at defaults with "Use Saved Settings"
    // unchecked.
    Clear();
    m_touched = false; // the load step's Clear is no change by the author
}

void BuilderWindow::LoadSettings()
{
    if (!m_settings)
        return;
    {
        // The braces end the quiet span right after the port fills the fields, so later edits
        // count again.
        QuietChanges quietly(*this);
        m_settings->load(SaveRegExit);
    }
    // Brings the Save On Exit mark back in line with SaveRegExit once the load is done.
    setSaveExitChecked(SaveRegExit);
    setUseSavedChecked(true);
    // A load counts as a change, so leaving with save-on-exit writes the loaded values back.
    m_touched = true;
}

void BuilderWindow::SaveSettings()
{
    if (m_settings)
        m_settings->save(SaveRegExit);
}

void BuilderWindow::saveBeforeLeaving()
{
    // A visit that only looked leaves the saved section alone: the screen
    // opened cleared, and saving that would wipe the author's settings.
    if (SaveRegExit && m_touched)
        SaveSettings();
}

void BuilderWindow::Clear()
{
    {
        QuietChanges quietly(*this);
        clearFields();
    }
    setUseSavedChecked(false);
    // A clear counts as a change: leaving with save-on-exit then writes the defaults into the
    // saved section.
    m_touched = true;
}

bool BuilderWindow::useSavedChecked() const
{
    return m_useReg && m_useReg->isChecked();
}

void BuilderWindow::fieldChanged()
{
    // Screens call this from their field signals; inside a QuietChanges span nothing happens.
    if (!quiet()) {
        setUseSavedChecked(false);
        m_touched = true;
    }
}

void BuilderWindow::setUseSavedChecked(bool checked)
{
    if (m_useReg)
        m_useReg->setChecked(checked);
}

void BuilderWindow::setSaveExitChecked(bool checked)
{
    if (m_saveExit)
        m_saveExit->setChecked(checked);
}

// Unchecking does not bring back the earlier field values; it clears the form to defaults.
void BuilderWindow::useSavedTriggered()
{
    // The action has already flipped its mark: checked now means it was not.
    if (m_useReg->isChecked())
        LoadSettings();
    else
        Clear();
}

// The value is written later by saveBeforeLeaving, or by the save-now item.
void BuilderWindow::saveExitTriggered()
{
    // Only the flag changes; nothing is written now.
    SaveRegExit = m_saveExit->isChecked();
}

void BuilderWindow::goBack()
{
    if (m_ctx.navigator)
        m_ctx.navigator->back(this);
}

void BuilderWindow::exitProgram()
{
    if (m_ctx.navigator)
        m_ctx.navigator->exitFrom(this);
}

void BuilderWindow::showAbout()
{
    if (m_ctx.navigator)
        m_ctx.navigator->showAbout(this);
}

// m_unloading is set by the navigator before it unloads or deletes the screen, so closes during
// that are not reported back; any other close returns to the main menu without saving.
void BuilderWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!m_unloading && m_ctx.navigator)
        m_ctx.navigator->closedByFrame(this);
}

} // namespace mivo
