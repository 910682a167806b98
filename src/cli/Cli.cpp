/*
 * Command-line entry for mivo. run dispatches on the first argument to the usage text, the
 * version, a listing of the saved settings, or one builder's CliCommand. For builders that do not
 * parse their own arguments, run parses --saved, --value-file, the command's options and
 * NAME=VALUE pairs into an Invocation; it opens the settings read-only only for --saved and passes
 * the Invocation to the command's run callback. Each builder's Result goes through finish, which
 * names the builder in its error lines and adds a hint on misuse (status 2).
 */
#include "cli/Cli.h"

#include "platform/Platform.h"
#include "settings/CRegistry.h"
#include "settings/SavedSettings.h"
#include "settings/SettingsFile.h"
#include "shell/Version.h"
#include "shell/mdlSupportMivo.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace mivo::cli {

namespace {

// The command line has no dialogs: messages go to standard error.
class ConsolePlatform : public HeadlessPlatform
{
public:
    // The error string is not owned and must outlive the platform; each report is appended to it
    // as one "mivo: " line.
    explicit ConsolePlatform(QString *err) : m_err(err) {}

protected:
    void report(const QString &text, const QString &) override { *m_err += u"mivo: "_s + text + u'\n'; }

private:
    QString *m_err;
};

QString usage()
{
    QString text = u"Usage:\n"
                   "  mivo <builder> [--saved] [--value-file NAME=PATH]... [NAME=VALUE]...\n"
                   "  mivo <builder> --help\n"
                   "  mivo settings [SECTION]\n"
                   "  mivo --help | --version\n"
                   "\n"
                   "Prints the markup the builder's screen would show, with CR LF line breaks and no\n"
                   "line break at the end. NAME=VALUE pairs take the names and text forms of the\n"
                   "builder's saved settings (booleans True/False, check boxes 0/1); the builder starts\n"
                   "from its cleared form, or from its saved settings with --saved. Line breaks in a\n"
                   "value are taken as CR LF. --value-file NAME=PATH takes the value from a UTF-8 file\n"
                   "(- for standard input; one final line break is dropped), for texts longer than a\n"
                   "command line holds. `mivo <builder> --help` lists the builder's values with their\n"
                   "text forms and defaults. The settings file is $MIVO_SETTINGS when set.\n"
                   "\n"
                   "Builders:\n"_s;
    for (const CliCommand &c : commands()) {
        // The -14 width left-aligns the name in 14 columns, so "link" is followed by 10 spaces.
        // The follow-up lines pad an empty string to the same width, which aligns them under the
        // summary.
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

// Misuse of the command line: one line naming the problem and where to look.
Result misuse(const QString &message)
{
    // Status 2 with a pointer to the general help.
    return {2, {}, u"mivo: "_s + message + u"\nTry 'mivo --help'.\n"_s};
}

QString builderHint(const CliCommand &c)
{
    return u"Try 'mivo %1 --help'.\n"_s.arg(c.name);
}

Result builderMisuse(const CliCommand &c, const QString &message)
{
    return {2, {}, u"mivo: %1: %2\n"_s.arg(c.name, message) + builderHint(c)};
}

// The command's own "mivo: ..." lines name the builder; a misuse ends with
// the hint instead of the whole usage.
Result finish(const CliCommand &c, Result r)
{
    const QString own = u"mivo: "_s;
    const QString named = own + c.name + u": "_s;
    // For builder link, "mivo: bad value" becomes "mivo: link: bad value", while lines that
    // already name link stay as they are. The empty piece after a final '\n' survives the split,
    // so join restores the trailing break.
    QStringList lines = r.err.split(u'\n');
    for (QString &line : lines) {
        if (line.startsWith(own) && !line.startsWith(named))
            line.insert(own.size(), c.name + u": "_s);
    }
    r.err = lines.join(u'\n');
    // The hint is appended once, after all the lines.
    if (r.status == 2)
        r.err += builderHint(c);
    return r;
}

// `mivo <builder> --help`.
QString builderHelp(const CliCommand &c)
{
    // Builders without a saved section (the lists) refuse --saved.
    const bool keepsSection = !c.section.isEmpty();
    QString text;
    // Own-argument commands show only their synopsis. The others get the generic form, with
    // --saved only when they have a section, and each option written as "[OPT ARG]"; options {--a,
    // --b} give " [--a ARG] [--b ARG]".
    if (c.ownArguments)
        text = u"Usage: mivo %1 %2\n"_s.arg(c.name, c.synopsis);
    else
        text = u"Usage: mivo %1 %2[--value-file NAME=PATH]... [NAME=VALUE]...%3\n"_s.arg(
            c.name, keepsSection ? u"[--saved] "_s : QString(),
            c.options.isEmpty() ? QString() : u" ["_s + c.options.join(u" ARG] ["_s) + u" ARG]"_s);
    text += c.summary + u"\n"_s;
    if (!c.valueHelp.isEmpty()) {
        text += u"\nValues, with their text forms and the cleared form's values:\n"_s;
        // The widest name and the widest text form set the column widths, so every row lines up.
        qsizetype nameWidth = 0;
        qsizetype formWidth = 0;
        for (const ValueHelp &v : c.valueHelp) {
            nameWidth = std::max(nameWidth, v.name.size());
            formWidth = std::max(formWidth, v.textForm.size());
        }
        for (const ValueHelp &v : c.valueHelp) {
            text += u"  %1  %2  default %3\n"_s.arg(v.name, -int(nameWidth))
                        .arg(v.textForm, -int(formWidth))
                        .arg(shownText(v.defaultText));
        }
    } else if (!c.valueNames.isEmpty()) {
        text += u"\nValues: %1\n"_s.arg(c.valueNames.join(u' '));
    }
    if (!c.ownArguments) {
        text += u"\nOptions:\n"_s;
        if (keepsSection)
            text += u"  --saved                    start from the saved section instead of the cleared form\n"_s;
        text += u"  --value-file NAME=PATH     NAME's value from a UTF-8 file (- for standard input;\n"
                "                             one final line break is dropped)\n"_s;
    }
    if (!c.details.isEmpty())
        text += c.details;
    return text;
}

// Reads a value for --value-file: UTF-8 text, one final line break dropped.
bool readValueFile(const QString &path, bool *stdinUsed, QString *value, QString *problem)
{
    QFile file;
    // Standard input can supply only one value, so a second "-" fails.
    if (path == u"-"_s) {
        if (*stdinUsed) {
            *problem = u"standard input can give only one value"_s;
            return false;
        }
        *stdinUsed = true;
        if (!file.open(stdin, QIODevice::ReadOnly)) {
            *problem = u"cannot read standard input"_s;
            return false;
        }
    } else {
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *problem = u"cannot read %1: %2"_s.arg(shownText(path), file.errorString());
            return false;
        }
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *problem = u"cannot read %1: %2"_s.arg(shownText(path), file.errorString());
        return false;
    }
    // The stateless decoder flags any invalid byte sequence, so malformed input is rejected rather
    // than replaced.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(bytes);
    if (decode.hasError()) {
        *problem = u"%1 is not UTF-8 text"_s.arg(shownText(path));
        return false;
    }
    // Only one final break is dropped: "a\n\n" keeps "a\n", which ToCrLf then turns into "a\r\n".
    if (text.endsWith(u"\r\n"_s))
        text.chop(2);
    else if (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    *value = ToCrLf(text);
    return true;
}

// Prints a section and the keys below it, values in the order stored. A key
// that cannot be read is reported on standard error and the listing goes on
// with the rest; returns false when something was left out.
bool listKey(CRegistry &reg, const QString &path, const QString &shownName, QString *out, QString *err)
{
    try {
        reg.setKey(path);
    } catch (const RuntimeError &e) {
        // An overflow gets a plain explanation; any other error shows its number and description.
        const QString why = e.number == RuntimeError::overflow().number
            ? u"it holds more than 32767 values or keys"_s
            : QString::number(e.number) + u", "_s + e.description;
        *err += u"mivo: [%1] cannot be read (%2)\n"_s.arg(shownName, why);
        return false;
    }
    // Each key after the first printed one gets a blank line before it.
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
            *err += u"mivo: [%1] holds a key named %2, which cannot be read\n"_s.arg(shownName, shownText(child));
            whole = false;
            continue;
        }
        // listKey runs before the && reads whole, so a failure earlier does not skip listing the
        // remaining children.
        whole = listKey(reg, path + u'\\' + child, shownName + u'\\' + child, out, err) && whole;
    }
    return whole;
}

Result listSettings(const QStringList &args)
{
    // More than one section name is misuse, and the message shows the first two.
    if (args.size() > 1)
        return misuse(u"settings takes at most one section name, got %1 and %2"_s.arg(shownText(args.at(0)),
                                                                                   shownText(args.at(1))));
    Result r;
    const OpenedSettings opened = openSettings(settingsFilePath(), SettingsAccess::ReadOnly);
    // A file that cannot be opened ends the listing with just the problem on standard error.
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
        // The section name matches without regard to case; the listing uses the stored name's
        // case.
        for (const QString &s : sections) {
            if (s.compare(wanted, Qt::CaseInsensitive) == 0)
                match.append(s);
        }
        if (match.isEmpty()) {
            r.status = 1;
            r.err += u"mivo: no saved section %1\n"_s.arg(shownText(wanted));
            return r;
        }
        sections = match;
    } else if (sections.isEmpty()) {
        r.err += u"mivo: no saved settings in %1\n"_s.arg(QDir::toNativeSeparators(opened.path));
        return r;
    }
    bool whole = true;
    for (const QString &section : std::as_const(sections)) {
        // A name that is empty or holds a backslash cannot form a key path, so it is reported and
        // skipped.
        if (section.isEmpty() || section.contains(u'\\')) {
            r.err += u"mivo: a section is named %1, which cannot be read\n"_s.arg(shownText(section));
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
    // Any report goes into a string that is thrown away, so reading a section prints nothing.
    ConsolePlatform platform(&ignored);
    CRegistry reg(store, platform);
    reg.AutoCreate = false;
    reg.setRoot(HKEY_CURRENT_USER);
    // A missing section sets found to false and gives no values.
    try {
        reg.setKey(settingsRootPath() + u'\\' + section);
    } catch (const RuntimeError &) {
        *found = false;
        return {};
    }
    *found = true;
    return reg.values();
}

QString shownText(QStringView text)
{
    // At most 60 characters are shown, and a surrogate pair counts as one character.
    constexpr qsizetype kShown = 60; // characters
    QString shown = u"'"_s;
    qsizetype characters = 0;
    qsizetype i = 0;
    while (i < text.size() && characters < kShown) {
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        const QChar::Category category = QChar::category(c);
        if (c == u'\n') {
            shown += u"\\n"_s;
        } else if (c == u'\r') {
            shown += u"\\r"_s;
        } else if (c == u'\t') {
            shown += u"\\t"_s;
        } else if (c == 0x1B) {
            shown += u"\\e"_s;
        } else if (category == QChar::Other_Control || category == QChar::Other_Format
                   || category == QChar::Separator_Line || category == QChar::Separator_Paragraph
                   || QChar::isSurrogate(c)) {
            const int digits = c < 0x100 ? 2 : 4;
            shown += (c < 0x100 ? u"\\x"_s : u"\\u"_s)
                + QString::number(quint32(c), 16).toUpper().rightJustified(digits, u'0');
        } else {
            shown += text.mid(i, units);
        }
        i += units;
        ++characters;
    }
    shown += u'\'';
    // When the text is cut short, its full length in UTF-16 units is added.
    if (i < text.size())
        shown += u"... (%1 characters)"_s.arg(text.size());
    return shown;
}

Result run(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return misuse(u"name a builder"_s);
    const QString first = arguments.first();
    // "--help", "-h" and "help" all print the general usage, with status 0.
    if (first == u"--help"_s || first == u"-h"_s || first == u"help"_s)
        return {0, usage(), {}};
    if (first == u"--version"_s)
        return {0, u"mivo (%1) %2\n"_s.arg(programTitle(), versionText()), {}};
    if (first == u"settings"_s)
        return listSettings(arguments.mid(1));

    const CliCommand *command = nullptr;
    for (const CliCommand &c : commands()) {
        // There is no break, so if two commands share a name, the last one wins.
        if (c.name == first)
            command = &c;
    }
    if (!command)
        return misuse(u"unknown builder %1"_s.arg(shownText(first)));

    const QStringList rest = arguments.mid(1);
    const auto isHelp = [](const QString &a) { return a == u"--help"_s || a == u"-h"_s; };
    // For own-argument commands, help is given only when --help or -h is the sole argument;
    // otherwise the flag goes to the command, which rejects it as unknown. For the others, such a
    // flag anywhere asks for help.
    if ((command->ownArguments && rest.size() == 1 && isHelp(rest.first()))
        || (!command->ownArguments && std::any_of(rest.begin(), rest.end(), isHelp)))
        return {0, builderHelp(*command), {}};

    Invocation inv;
    if (command->ownArguments) {
        inv.extra = rest;
        return finish(*command, command->run(inv));
    }
    bool stdinUsed = false;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QString &arg = rest[i];
        if (arg == u"--saved"_s) {
            inv.saved = true;
        } else if (arg == u"--value-file"_s) {
            // --value-file needs the next argument.
            if (i + 1 >= rest.size())
                return builderMisuse(*command, u"--value-file needs NAME=PATH"_s);
            const QString &assignment = rest[++i];
            const qsizetype eq = assignment.indexOf(u'=');
            // Both the name and the path must be non-empty: "A=" and "=p" are rejected.
            if (eq <= 0 || eq + 1 >= assignment.size())
                return builderMisuse(*command, u"--value-file needs NAME=PATH, got %1"_s.arg(shownText(assignment)));
            QString value;
            QString problem;
            if (!readValueFile(assignment.mid(eq + 1), &stdinUsed, &value, &problem))
                return builderMisuse(*command, problem);
            inv.values.append({assignment.left(eq), value});
        } else if (command->options.contains(arg)) {
            // Each option of the command takes the next argument, and the pair is passed on in
            // inv.extra.
            if (i + 1 >= rest.size())
                return builderMisuse(*command, u"%1 needs a value"_s.arg(arg));
            inv.extra << arg << rest[++i];
        } else if (arg.startsWith(u"--"_s)) {
            return builderMisuse(*command, u"unknown option %1"_s.arg(shownText(arg)));
        } else {
            const qsizetype eq = arg.indexOf(u'=');
            if (eq <= 0)
                return builderMisuse(*command, u"expected NAME=VALUE, got %1"_s.arg(shownText(arg)));
            // Line breaks in a value given on the command line become CR LF, as in a value file.
            inv.values.append({arg.left(eq), ToCrLf(arg.mid(eq + 1))});
        }
    }

    OpenedSettings opened;
    // The settings are opened only for --saved. opened stays alive until run returns, because
    // inv.store points into it.
    if (inv.saved) {
        opened = openSettings(settingsFilePath(), SettingsAccess::ReadOnly);
        inv.store = opened.store.get();
    }
    Result r = command->run(inv);
    // A problem opening the settings is put before the command's own errors, and finish then names
    // the builder in it as well.
    if (!opened.problem.isEmpty())
        r.err.prepend(u"mivo: "_s + opened.problem + u'\n');
    return finish(*command, std::move(r));
}

} // namespace mivo::cli
