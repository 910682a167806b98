#pragma once

// A builder's settings value table: each value's name, the form-model field
// it belongs to and its text form, declared once. Loading, saving and the
// command line all go through the table.

#include "shell/RuntimeError.h"
#include "shell/mdlSupportMivo.h"

#include <QList>
#include <QString>

#include <cmath>
#include <functional>

namespace mivo {

template <class Form>
struct SettingValue
{
    QString name;
    // The stored text of the field.
    std::function<QString(const Form &)> write;
    // Puts the stored text into the field; raises RuntimeError when the text
    // does not fit it (a non-boolean where a boolean belongs, say).
    std::function<void(Form &, const QString &)> read;
    // What the text may be, for the command line's help ("True or False");
    // empty for free text.
    QString textForm = {};
};

template <class Form>
using SettingsTable = QList<SettingValue<Form>>;

// Finds a value of the table by name, without regard to letter case.
template <class Form>
const SettingValue<Form> *findSetting(const SettingsTable<Form> &table, const QString &name)
{
    for (const auto &v : table) {
        if (v.name.compare(name, Qt::CaseInsensitive) == 0)
            return &v;
    }
    return nullptr;
}

// The state of a check box: 0 unchecked, 1 checked, 2 greyed.
using CheckValue = int;

// Reads a check box's stored number; a box holds only 0, 1 or 2.
CheckValue readCheckValue(const QString &text);

namespace textform {

// A text field, stored trimmed of outer spaces and read back as stored.
template <class Form>
SettingValue<Form> text(const QString &name, QString Form::*field)
{
    return {name, [field](const Form &f) { return Trim(f.*field); },
            [field](Form &f, const QString &t) { f.*field = t; }};
}

// A boolean, stored as "True" or "False".
template <class Form>
SettingValue<Form> boolean(const QString &name, bool Form::*field)
{
    return {name, [field](const Form &f) { return BoolText(f.*field); },
            [field](Form &f, const QString &t) { f.*field = CBool(t); }, QStringLiteral("True or False")};
}

// One option button of a group: "True" when the group's choice is `value`.
// Reading "True" selects it; "False" leaves the group as it is.
template <class Form, class E>
SettingValue<Form> option(const QString &name, E Form::*field, E value)
{
    return {name, [field, value](const Form &f) { return BoolText(f.*field == value); },
            [field, value](Form &f, const QString &t) {
                if (CBool(t))
                    f.*field = value;
            },
            QStringLiteral("True or False (True picks this option)")};
}

enum class CheckStyle {
    Blank, // " 0" / " 1": the number with room for a sign
    Plain  // "0" / "1"
};

// A check box, stored as its number.
template <class Form>
SettingValue<Form> check(const QString &name, CheckValue Form::*field, CheckStyle style)
{
    return {name,
            [field, style](const Form &f) {
                return style == CheckStyle::Blank ? NumberText(qint64(f.*field))
                                                  : QString::number(f.*field);
            },
            [field](Form &f, const QString &t) { f.*field = readCheckValue(t); },
            QStringLiteral("check box: 0 or 1 (2 greyed)")};
}

// A whole number stored with a leading blank (" 5", " 255"), read by its
// leading number and rounded; values outside [lowest, highest] are refused.
template <class Form>
SettingValue<Form> number(const QString &name, int Form::*field, int lowest, int highest)
{
    return {name, [field](const Form &f) { return NumberText(qint64(f.*field)); },
            [field, lowest, highest](Form &f, const QString &t) {
                const double v = RoundHalfEven(Val(t));
                if (v < lowest || v > highest)
                    throw RuntimeError::invalidPropertyValue();
                f.*field = int(v);
            },
            QStringLiteral("whole number %1 to %2").arg(lowest).arg(highest)};
}

} // namespace textform
} // namespace mivo
