#include "widgets/WindowPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace mivo {

namespace {

// The window frame the window manager adds around `w` (none before it is shown).
QMargins frameOf(const QWidget *w)
{
    const QRect inner = w->geometry();
    const QRect outer = w->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

void placeOver(QWidget *window, const QWidget *over)
{
    if (!window)
        return;
    QPoint centre;
    QScreen *screen = nullptr;
    QMargins frame = frameOf(window);
    if (over) {
        centre = over->frameGeometry().center();
        screen = QGuiApplication::screenAt(centre);
        if (!screen)
            screen = over->screen();
        // A window not shown yet has no frame: it will get the one `over` has.
        if (!window->isVisible() || frame.isNull())
            frame = frameOf(over);
    } else {
        screen = QGuiApplication::screenAt(QCursor::pos());
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    if (!over)
        centre = free.center();

    // Too large for the screen: shrink the window to fit, frame included.
    const QSize room = free.size().shrunkBy(frame);
    const QSize inner = window->size();
    const QSize fitted(std::min(inner.width(), room.width()), std::min(inner.height(), room.height()));
    if (fitted != inner)
        window->resize(fitted.expandedTo(window->minimumSize()));

    QRect outer(QPoint(), window->size().grownBy(frame));
    outer.moveCenter(centre);
    // Keep it wholly on the screen; the top left corner wins when it cannot fit.
    outer.moveLeft(std::max(free.left(), std::min(outer.left(), free.right() + 1 - outer.width())));
    outer.moveTop(std::max(free.top(), std::min(outer.top(), free.bottom() + 1 - outer.height())));
    window->move(outer.topLeft());
}

} // namespace mivo
