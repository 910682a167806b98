/*
 * Installs one program-wide event filter on the application that watches shortcut events. When a
 * button's access key arrives, the button takes the focus before the event goes on to press it, so
 * the box that had the focus is left first.
 */
#include "widgets/AccessKeyFocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QShortcutEvent>

namespace mivo {

namespace {

class AccessKeyFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Shortcut) {
            auto *button = qobject_cast<QAbstractButton *>(watched);
            // A key two controls share only moves between them; Qt does that itself.
            if (button && !static_cast<QShortcutEvent *>(event)->isAmbiguous() && button->isEnabled()
                && (button->focusPolicy() & Qt::TabFocus) && !button->hasFocus())
                button->setFocus(Qt::ShortcutFocusReason);
        }
        // Returning false lets the shortcut go on to the button, which then presses itself.
        return false;
    }
};

} // namespace

void buttonsTakeFocusOnAccessKeys()
{
    // The filter's parent is the application, so the guarded pointer stays set, and later calls
    // return at once.
    static QPointer<AccessKeyFocus> installed;
    if (installed || !qApp)
        return;
    installed = new AccessKeyFocus(qApp);
    qApp->installEventFilter(installed);
}

} // namespace mivo
