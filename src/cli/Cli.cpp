#include "cli/Cli.h"

#include "platform/Platform.h"
#include "settings/CRegistry.h"
#include "settings/SavedSettings.h"
#include "settings/SettingsFile.h"
#include "shell/Version.h"
#include "shell/mdlSupportMivo.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace mivo::cli {

namespace {

// The command line has no dialogs: messages go to standard error.
class ConsolePlatform : public HeadlessPlatform
{
public:
    explicit ConsolePlatform(QString *err) : m_err(err) {}

protected:
    void report(const QString &text, const QString &) override { *m_err += u"mivo: "_s + text + u'\n'; }

private:
    QString *m_err;
};

QString usage()
{
    QString text = u"Usage:\n"
                   "  mivo <builder> [--saved] [NAME=VALUE]...\n"
                   "  mivo settings [SECTION]\n"
                   "  mivo --help | --version\n"
                   "\n"
                   "Prints the markup the builder's screen would show, with CR LF line breaks and no\n"
                   "line break at the end. NAME=VALUE pairs take the names and text forms of the\n"
                   "builder's saved settings (booleans True/False, check boxes 0/1); the builder starts\n"
                   "from its cleared form, or from its saved settings with --saved. Line breaks in a\n"
                   "value are taken as CR LF. The settings file is $MIVO_SETTINGS when set.\n"
                   "\n"
                   "Builders:\n"_s;
    for (const CliCommand &c : commands()) {
        text += u"  %1  %2\n"_s.arg(c.name, -14).arg(c.summary);
        if (!c.synopsis.isEmpty())
            text += u"  %1  usage: mivo %2 %3\n"_s.arg(QString(), -14).arg(c.name, c.synopsis);
        if (!c.valueNames.isEmpty())
            text += u"  %1  values: %2\n"_s.arg(QString(), -14).arg(c.valueNames.join(u' '));
        if (!c.options.isEmpty())
            text += u"  %1  options: %2\n"_s.arg(QString(), -14).arg(c.options.join(u' '));
    }
    text += u"\nExample:\n  mivo link MAILTO=True URL=me@example.org LINK=Me\n"_s;
    return text;
}

Result misuse(const QString &message)
{
    return {2, {}, u"mivo: "_s + message + u"\n\n"_s + usage()};
}

// Prints a section and the keys below it, values in the order stored. A key
// that cannot be read is reported on standard error and the listing goes on
// with the rest; returns false when something was left out.
bool listKey(CRegistry &reg, const QString &path, const QString &shownName, QString *out, QString *err)
{
    try {
        reg.setKey(path);
    } catch (const RuntimeError &e) {
        const QString why = e.number == RuntimeError::overflow().number
            ? u"it holds more than 32767 values or keys"_s
            : QString::number(e.number) + u", "_s + e.description;
        *err += u"mivo: [%1] cannot be read (%2)\n"_s.arg(shownName, why);
        return false;
    }
    if (!out->isEmpty())
        *out += u'\n'; // a blank line between keys
    *out += u'[' + shownName + u"]\n"_s;
    for (const auto &[name, value] : reg.values()) {
        QString shown = ToCrLf(value);
        // Continuation lines of a multi-line value are indented.
        shown.replace(u"\r\n"_s, u"\n\t"_s);
        *out += name + u'=' + shown + u'\n';
    }
    bool whole = true;
    const QStringList children = reg.subKeys();
    for (const QString &child : children) {
        // A key path cannot name such a key.
        if (child.isEmpty() || child.contains(u'\\')) {
            *err += u"mivo: [%1] holds a key named \"%2\", which cannot be read\n"_s.arg(shownName, child);
            whole = false;
            continue;
        }
        whole = listKey(reg, path + u'\\' + child, shownName + u'\\' + child, out, err) && whole;
    }
    return whole;
}

Result listSettings(const QStringList &args)
{
    if (args.size() > 1)
        return misuse(u"settings takes at most one section name"_s);
    Result r;
    const OpenedSettings opened = openSettings(settingsFilePath(), SettingsAccess::ReadOnly);
    if (!opened.problem.isEmpty()) {
        r.err += u"mivo: "_s + opened.problem + u'\n';
        return r;
    }
    ConsolePlatform platform(&r.err);
    CRegistry reg(*opened.store, platform);
    reg.AutoCreate = false;
    reg.setRoot(HKEY_CURRENT_USER);
    // One reading of the file for the whole listing.
    StoreBatch reading(*opened.store, SettingsStore::BatchKind::Load);
    QStringList sections;
    try {
        reg.setKey(settingsRootPath());
        sections = reg.subKeys();
    } catch (const RuntimeError &e) {
        if (e.number == RuntimeError::overflow().number) {
            r.status = 1;
            r.err += u"mivo: the settings hold more than 32767 sections; they cannot be read\n"_s;
            return r;
        }
    }
    if (!args.isEmpty()) {
        const QString wanted = args.first();
        QStringList match;
        for (const QString &s : sections) {
            if (s.compare(wanted, Qt::CaseInsensitive) == 0)
                match.append(s);
        }
        if (match.isEmpty()) {
            r.status = 1;
            r.err += u"mivo: no saved section %1\n"_s.arg(wanted);
            return r;
        }
        sections = match;
    } else if (sections.isEmpty()) {
        r.err += u"mivo: no saved settings in %1\n"_s.arg(QDir::toNativeSeparators(opened.path));
        return r;
    }
    bool whole = true;
    for (const QString &section : std::as_const(sections)) {
        if (section.isEmpty() || section.contains(u'\\')) {
            r.err += u"mivo: a section is named \"%1\", which cannot be read\n"_s.arg(section);
            whole = false;
            continue;
        }
        whole = listKey(reg, settingsRootPath() + u'\\' + section, section, &r.out, &r.err) && whole;
    }
    if (!whole)
        r.status = 1;
    return r;
}

} // namespace

QList<QPair<QString, QString>> readSection(SettingsStore &store, const QString &section, bool *found)
{
    QString ignored;
    ConsolePlatform platform(&ignored);
    CRegistry reg(store, platform);
    reg.AutoCreate = false;
    reg.setRoot(HKEY_CURRENT_USER);
    try {
        reg.setKey(settingsRootPath() + u'\\' + section);
    } catch (const RuntimeError &) {
        *found = false;
        return {};
    }
    *found = true;
    return reg.values();
}

Result run(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return misuse(u"name a builder"_s);
    const QString first = arguments.first();
    if (first == u"--help"_s || first == u"-h"_s || first == u"help"_s)
        return {0, usage(), {}};
    if (first == u"--version"_s)
        return {0, u"mivo (%1) %2\n"_s.arg(programTitle(), versionText()), {}};
    if (first == u"settings"_s)
        return listSettings(arguments.mid(1));

    const CliCommand *command = nullptr;
    for (const CliCommand &c : commands()) {
        if (c.name == first)
            command = &c;
    }
    if (!command)
        return misuse(u"unknown builder %1"_s.arg(first));

    Invocation inv;
    if (command->ownArguments) {
        inv.extra = arguments.mid(1);
        Result r = command->run(inv);
        if (r.status == 2)
            r.err += u'\n' + usage();
        return r;
    }
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == u"--saved"_s) {
            inv.saved = true;
        } else if (command->options.contains(arg)) {
            if (i + 1 >= arguments.size())
                return misuse(u"%1 needs a value"_s.arg(arg));
            inv.extra << arg << arguments[++i];
        } else if (arg.startsWith(u"--"_s)) {
            return misuse(u"unknown option %1"_s.arg(arg));
        } else {
            const qsizetype eq = arg.indexOf(u'=');
            if (eq <= 0)
                return misuse(u"expected NAME=VALUE, got %1"_s.arg(arg));
            inv.values.append({arg.left(eq), ToCrLf(arg.mid(eq + 1))});
        }
    }

    OpenedSettings opened;
    if (inv.saved) {
        opened = openSettings(settingsFilePath(), SettingsAccess::ReadOnly);
        inv.store = opened.store.get();
    }
    Result r = command->run(inv);
    if (r.status == 2)
        r.err += u'\n' + usage();
    if (!opened.problem.isEmpty())
        r.err.prepend(u"mivo: "_s + opened.problem + u'\n');
    return r;
}

} // namespace mivo::cli
