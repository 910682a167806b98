/*
 * Attaches an event filter to a text box, owned by that box so it lives and dies with it, that
 * selects all text after a focus-in. Focus returning from another window or from a popup leaves
 * the selection alone.
 */
#include "widgets/SelectAllOnFocus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

namespace mivo {

namespace {

template <class Edit>
class FocusSelector : public QObject
{
public:
    explicit FocusSelector(Edit *edit) : QObject(edit), m_edit(edit) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_edit && event->type() == QEvent::FocusIn) {
            switch (static_cast<QFocusEvent *>(event)->reason()) {
            // These reasons mean the focus came back rather than the author moving in, so the old
            // selection stays.
            case Qt::ActiveWindowFocusReason:
            case Qt::PopupFocusReason:
                break;
            default: {
                // After the event: a click places the cursor first.
                QPointer<Edit> edit = m_edit;
                // A zero-delay timer runs after the focus event and any mouse press; the guard
                // skips the selection if the box was deleted or has already lost focus.
                QTimer::singleShot(0, m_edit, [edit] {
                    if (edit && edit->hasFocus())
                        edit->selectAll();
                });
                break;
            }
            }
        }
        // The event always goes on to the box; the filter never swallows it.
        return QObject::eventFilter(watched, event);
    }

private:
    Edit *m_edit;
};

} // namespace

void selectAllOnFocus(QLineEdit *edit)
{
    new FocusSelector<QLineEdit>(edit);
}

void selectAllOnFocus(QPlainTextEdit *edit)
{
    new FocusSelector<QPlainTextEdit>(edit);
}

} // namespace mivo
