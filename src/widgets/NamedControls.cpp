#include "widgets/NamedControls.h"

#include <QLabel>

namespace mivo {

QLabel *buddyLabel(const QString &name, const QString &caption, QWidget *buddy, QWidget *parent)
{
    auto *l = named<QLabel>(name, caption, parent);
    l->setBuddy(buddy);
    return l;
}

} // namespace mivo
