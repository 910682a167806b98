/*
 * Carries out the moves between screens. The main menu is owned by a unique_ptr, and the one
 * loaded builder is tracked through a QPointer that clears itself when that window is deleted.
 * load asks the lookup for a factory and hands the new window's ownership over to the deletion
 * that unload schedules. Each leaving move runs saveBeforeLeaving before unload, except a close by
 * the frame. endProgram records the end and runs the quit handler, which quits the application
 * unless it is replaced.
 */
#include "shell/Navigator.h"

#include "shell/BuilderWindow.h"
#include "shell/frmAbout.h"
#include "shell/frmHTML.h"
#include "widgets/AccessKeyFocus.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>

namespace mivo {

namespace {

// The screen that takes another's place takes the keyboard too, also where
// no window manager hands it over.
void showInFront(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

Navigator::Navigator(AppContext &ctx, BuilderLookup lookup)
    : m_ctx(ctx), m_lookup(std::move(lookup)), m_quit([] { QCoreApplication::quit(); })
{
    // Screens reach the navigator through the context; the destructor clears that pointer only
    // while it still names this navigator.
    m_ctx.navigator = this;
    buttonsTakeFocusOnAccessKeys();
}

Navigator::~Navigator()
{
    if (m_current) {
        // Marked first, so a close event raised while it is deleted is not reported to a navigator
        // being destroyed.
        m_current->m_unloading = true;
        delete m_current.data();
    }
    if (m_ctx.navigator == this)
        m_ctx.navigator = nullptr;
}

BuilderWindow *Navigator::current() const
{
    return m_current.data();
}

frmAbout *Navigator::aboutBox() const
{
    return m_about.data();
}

void Navigator::start()
{
    m_main = std::make_unique<frmHTML>(m_ctx);
    placeOver(m_main.get(), nullptr);
    m_main->show();
    m_main->fillFontList();
}

bool Navigator::isAvailable(BuilderId id) const
{
    return static_cast<bool>(m_lookup(id));
}

BuilderWindow *Navigator::load(BuilderId id)
{
    BuilderFactory factory = m_lookup(id);
    if (!factory)
        return nullptr;
    std::unique_ptr<BuilderWindow> w = factory(m_ctx);
    m_current = w.get();
    return w.release(); // owned from here by unload()
}

void Navigator::unload(BuilderWindow *w)
{
    if (!w)
        return;
    w->m_unloading = true;
    w->unloadSubScreens();
    // Hidden at once, while the deletion itself waits for the event loop.
    w->hide();
    if (m_current == w)
        m_current = nullptr;
    // The move may have started in one of the screen's own handlers.
    w->deleteLater();
}

void Navigator::open(BuilderId id)
{
    if (!isAvailable(id))
        return;
    BuilderWindow *w = load(id);
    // Placed from the main menu's position before the menu is hidden.
    placeOver(w, m_main.get());
    if (m_main)
        m_main->hide();
    showInFront(w);
}

void Navigator::showAbout(QWidget *over)
{
    // The QPointer empties when the box deletes itself on close, so only one About box is open at
    // a time.
    if (m_about)
        return;
    auto *about = new frmAbout(m_ctx, m_main ? m_main->versionCaption() : QString(), over);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowModality(Qt::ApplicationModal);
    m_about = about;
    about->show();
}

void Navigator::exitFromMainMenu()
{
    // No other screen's unload handler runs.
    if (m_main)
        m_main->hide();
    endProgram();
}

void Navigator::back(BuilderWindow *from)
{
    from->saveBeforeLeaving();
    if (m_main)
        placeOver(m_main.get(), from);
    unload(from);
    if (m_main)
        showInFront(m_main.get());
}

void Navigator::exitFrom(BuilderWindow *from)
{
    from->saveBeforeLeaving();
    unload(from);
    if (m_main)
        m_main->hide();
    endProgram();
}

void Navigator::jump(BuilderWindow *from, BuilderId to)
{
    if (!isAvailable(to))
        return;
    from->saveBeforeLeaving();
    BuilderWindow *target = load(to);
    placeOver(target, from);
    // The target is shown before the source goes, so a visible window exists at every moment.
    showInFront(target);
    unload(from);
    m_current = target;
}

void Navigator::closedByFrame(BuilderWindow *from)
{
    // Show the menu first, so closing the last visible window does not end the program.
    if (m_main) {
        placeOver(m_main.get(), from);
        m_main->show();
    }
    unload(from);
}

void Navigator::endProgram()
{
    m_ended = true;
    // m_ended stays set even with no handler, so callers can see an Exit asked for before the
    // event loop ran.
    if (m_quit)
        m_quit();
}

} // namespace mivo
