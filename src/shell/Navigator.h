#pragma once

// The moves between screens: the main menu opens a builder, a builder goes
// back, jumps to another builder or ends the program. Only one builder is
// loaded at a time, and each visit starts from a fresh one.

#include "shell/AppContext.h"
#include "shell/BuilderId.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace mivo {

class BuilderWindow;
class frmAbout;
class frmHTML;

using BuilderFactory = std::function<std::unique_ptr<BuilderWindow>(AppContext &)>;

// The screen of each builder that exists; an empty function for one that does not yet.
BuilderFactory builderFactory(BuilderId id);

using BuilderLookup = std::function<BuilderFactory(BuilderId)>;

class Navigator : public QObject
{
    Q_OBJECT
public:
    // `lookup` finds each builder's screen; tests may stand in screens of their own.
    explicit Navigator(AppContext &ctx, BuilderLookup lookup = builderFactory);
    ~Navigator() override;

    // Loads the main menu (filling its font list) and shows it.
    void start();

    frmHTML *mainMenu() const { return m_main.get(); }
    BuilderWindow *current() const;
    frmAbout *aboutBox() const;

    bool isAvailable(BuilderId id) const;

    // Main menu: hide it and show a fresh builder.
    void open(BuilderId id);
    // The About box, modal over `over`.
    void showAbout(QWidget *over);
    // Main menu "E&xit": ends the program at once.
    void exitFromMainMenu();

    // Builder "Ba&ck": save when asked to, unload, show the main menu.
    void back(BuilderWindow *from);
    // Builder "E&xit": save when asked to, unload, end the program.
    void exitFrom(BuilderWindow *from);
    // Builder jump item: save when asked to, show the target, then unload the source.
    void jump(BuilderWindow *from, BuilderId to);
    // The builder's window was closed by its frame: unloaded without saving;
    // the main menu comes back.
    void closedByFrame(BuilderWindow *from);

    // Ends the program (tests replace what that means).
    void endProgram();
    // An Exit has ended the program; also one asked for before the event
    // loop ran, which the loop itself would not see.
    bool ended() const { return m_ended; }
    void setQuitHandler(std::function<void()> quit) { m_quit = std::move(quit); }

private:
    BuilderWindow *load(BuilderId id);
    void unload(BuilderWindow *w);

    AppContext &m_ctx;
    BuilderLookup m_lookup;
    std::unique_ptr<frmHTML> m_main;
    QPointer<BuilderWindow> m_current;
    QPointer<frmAbout> m_about;
    std::function<void()> m_quit;
    bool m_ended = false;
};

} // namespace mivo
