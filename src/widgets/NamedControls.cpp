/*
 * Builds a label that hands its access key's focus to another widget, and fills a button row:
 * actions, one stretch, then the leaving buttons.
 */
#include "widgets/NamedControls.h"

#include <QBoxLayout>

#include <QLabel>

namespace mivo {

QLabel *buddyLabel(const QString &name, const QString &caption, QWidget *buddy, QWidget *parent)
{
    auto *l = named<QLabel>(name, caption, parent);
    l->setBuddy(buddy);
    return l;
}

void fillButtonRow(QBoxLayout *row, std::initializer_list<QWidget *> actions,
                   std::initializer_list<QWidget *> leaving)
{
    for (QWidget *button : actions)
        row->addWidget(button);
    // The stretch takes all spare width, so the leaving buttons stay at the right edge.
    row->addStretch(1);
    for (QWidget *button : leaving)
        row->addWidget(button);
}

} // namespace mivo
