/*
 * Builds the four address prefix radio buttons in one row inside a group box and hands them back
 * as pointers owned by that box.
 */
#include "widgets/PrefixOptions.h"

#include "widgets/NamedControls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace mivo {

PrefixOptions makePrefixOptions(QWidget *parent)
{
    auto *frame = new QGroupBox(parent);
    auto *layout = new QHBoxLayout(frame);
    PrefixOptions o{frame,
                    named<QRadioButton>(u"optHTTP"_s, u"HTTP://"_s, frame),
                    named<QRadioButton>(u"optFTP"_s, u"FTP://"_s, frame),
                    named<QRadioButton>(u"optMAILTO"_s, u"MAILTO:"_s, frame),
                    named<QRadioButton>(u"optNone"_s, u"Local File (None)"_s, frame)};
    // The group makes the four options exclusive; none is checked here, so the caller sets the
    // starting choice.
    auto *group = new QButtonGroup(frame);
    for (QRadioButton *option : {o.optHTTP, o.optFTP, o.optMAILTO, o.optNone}) {
        group->addButton(option);
        layout->addWidget(option);
    }
    // The stretch keeps the options packed at the left.
    layout->addStretch(1);
    return o;
}

} // namespace mivo
