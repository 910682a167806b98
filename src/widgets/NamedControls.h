#pragma once

// Controls made with the object names the screens and their tests know them by.

#include <QString>

#include <initializer_list>
#include <utility>

class QBoxLayout;
class QLabel;
class QWidget;

namespace mivo {

// new Control(args...) named `name`: named<QPushButton>(u"cmdCopy"_s, u"Copy"_s, parent).
template <class Control, class... Args>
Control *named(const QString &name, Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)...);
    control->setObjectName(name);
    return control;
}

// A label whose access key moves the focus to `buddy`.
QLabel *buddyLabel(const QString &name, const QString &caption, QWidget *buddy, QWidget *parent);

// A screen's row of buttons: its actions from the left, the ways out
// (Back, Exit, Return) at the right.
void fillButtonRow(QBoxLayout *row, std::initializer_list<QWidget *> actions,
                   std::initializer_list<QWidget *> leaving);

} // namespace mivo
