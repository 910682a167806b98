#pragma once

// Controls made with the object names the screens and their tests know them by.

#include <QString>

#include <utility>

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

} // namespace mivo
