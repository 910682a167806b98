#pragma once

// A builder as the command line offers it: `mivo <name> NAME=VALUE...`
// starts from the builder's cleared form (or, with --saved, from its saved
// section), applies the values through the builder's settings value table,
// and prints what the screen's tags box would hold.

#include "settings/SettingsTable.h"
#include "settings/SettingsStore.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace mivo::cli {

// What a build gives: the markup, or the message the screen would show.
struct BuildOutcome
{
    QString text;
    QString error; // non-empty: the screen's error message
};

// One run of a command, as the dispatcher parsed it.
struct Invocation
{
    QList<QPair<QString, QString>> values; // NAME=VALUE, line breaks made CR LF
    bool saved = false;
    QStringList extra;          // options the command itself handles (--write FILE)
    SettingsStore *store = nullptr;
};

// The result of a command: exit status, standard output, standard error.
struct Result
{
    int status = 0;
    QString out;
    QString err;
};

// One value as `mivo <builder> --help` lists it.
struct ValueHelp
{
    QString name;        // "BOLD"
    QString textForm;    // "check box: 0 or 1 (2 greyed)"
    QString defaultText; // the cleared form's text: " 0"
};

struct CliCommand
{
    QString name;          // "link"
    QString section;       // "LINK"
    QString summary;       // one line for --help
    QStringList valueNames; // the NAME= values it takes, in table order
    QStringList options;   // extra options it takes ("--write")
    // The command reads its arguments itself: every argument after its name
    // is handed over unparsed in Invocation::extra (for `special ROW`).
    bool ownArguments = false;
    QString synopsis;      // its arguments for --help, when it reads them itself
    std::function<Result(const Invocation &)> run;
    // What `mivo <name> --help` lists for each value; tableCommand fills it
    // from the value table. Without it the help lists valueNames.
    QList<ValueHelp> valueHelp;
    // More lines for `mivo <name> --help`, such as what its options do.
    QString details;
};

// A text as a message echoes it: between single quotes, control and
// format characters escaped (\n, \e, \u202E), and a long text cut to its
// start and its length, so no value floods or drives the terminal.
QString shownText(QStringView text);

// The help lines of a value table: names, text forms, cleared-form defaults.
template <class Form>
QList<ValueHelp> describeValues(const SettingsTable<Form> &table)
{
    QList<ValueHelp> help;
    const Form cleared{};
    for (const SettingValue<Form> &v : table) {
        help.append({v.name, v.textForm.isEmpty() ? QStringLiteral("text") : v.textForm, v.write(cleared)});
    }
    return help;
}

// Reads the saved section into the form (values that cannot be read are
// reported in `warning` and the rest of the form stays as it was).
template <class Form>
void loadSavedSection(SettingsStore &store, const QString &section, const SettingsTable<Form> &table,
                      Form &form, QString *warning);

// Applies NAME=VALUE pairs; returns false with a message for an unknown name
// or a value that does not fit.
template <class Form>
bool applyValues(const QList<QPair<QString, QString>> &values, const SettingsTable<Form> &table, Form &form,
                 QString *message)
{
    for (const auto &[name, value] : values) {
        const SettingValue<Form> *setting = findSetting(table, name);
        if (!setting) {
            *message = QStringLiteral("unknown value name %1").arg(shownText(name));
            return false;
        }
        try {
            setting->read(form, value);
        } catch (const RuntimeError &e) {
            *message = QStringLiteral("%1=%2: %3").arg(setting->name, shownText(value), e.description);
            return false;
        }
    }
    return true;
}

// Reads the section through a key object that never creates anything.
QList<QPair<QString, QString>> readSection(SettingsStore &store, const QString &section, bool *found);

template <class Form>
void loadSavedSection(SettingsStore &store, const QString &section, const SettingsTable<Form> &table,
                      Form &form, QString *warning)
{
    bool found = false;
    const QList<QPair<QString, QString>> stored = readSection(store, section, &found);
    if (!found) {
        *warning = QStringLiteral("no saved %1 section; using the cleared form").arg(section);
        return;
    }
    for (const SettingValue<Form> &setting : table) {
        QString data;
        for (const auto &[name, value] : stored) {
            if (name.compare(setting.name, Qt::CaseInsensitive) == 0) {
                data = value;
                break;
            }
        }
        try {
            setting.read(form, data);
        } catch (const RuntimeError &e) {
            // As the screen does: what was read before the failure stays.
            *warning = QStringLiteral("the saved %1 section could not be read at %2 (%3)")
                           .arg(section, setting.name, e.description);
            return;
        }
    }
}

// The usual command: a form model, its value table and its generator.
template <class Form>
CliCommand tableCommand(const QString &name, const QString &section, const QString &summary,
                        const SettingsTable<Form> &table, std::function<BuildOutcome(const Form &)> build)
{
    CliCommand c;
    c.name = name;
    c.section = section;
    c.summary = summary;
    for (const auto &v : table)
        c.valueNames.append(v.name);
    c.valueHelp = describeValues(table);
    c.run = [section, &table, build](const Invocation &inv) {
        Result r;
        Form form{};
        if (inv.saved && inv.store) {
            QString warning;
            loadSavedSection(*inv.store, section, table, form, &warning);
            if (!warning.isEmpty())
                r.err += QStringLiteral("mivo: ") + warning + QLatin1Char('\n');
        }
        QString message;
        if (!applyValues(inv.values, table, form, &message)) {
            r.status = 2;
            r.err += QStringLiteral("mivo: ") + message + QLatin1Char('\n');
            return r;
        }
        const BuildOutcome outcome = build(form);
        if (!outcome.error.isEmpty()) {
            r.status = 1;
            r.err += outcome.error + QLatin1Char('\n');
            return r;
        }
        r.out = outcome.text;
        return r;
    };
    return c;
}

// Every builder the command line offers.
const QList<CliCommand> &commands();

} // namespace mivo::cli
