// `mivo body`: the BODY tag from the BODY section's values; SCHEME=NAME takes
// a stored scheme's five colours; --list-schemes prints the stored schemes.

#include "builders/body/BodyBuilder.h"
#include "builders/body/BodySchemes.h"
#include "cli/CliCommand.h"
#include "platform/Platform.h"
#include "settings/SavedSettings.h"
#include "settings/SettingsFile.h"
#include "shell/mdlSupportMivo.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace mivo::cli {

namespace {

// A platform whose report discards every message, so scheme lookups print nothing of their own.
class QuietPlatform : public HeadlessPlatform
{
protected:
    void report(const QString &, const QString &) override {}
};

Result misuse(const QString &message)
{
    // Status 2 marks misuse. No hint is added here; Cli's finish inserts the builder name into the
    // line and appends the builder's hint.
    return {2, {}, u"mivo: "_s + message + u'\n'};
}

// The stored schemes' names, or nothing when the body screen has never
// stored any (it writes NONE and PLUM on its first visit).
std::optional<QStringList> storedSchemes(SettingsStore &store)
{
    // With AutoCreate off, setKey throws when the SCHEMES key is missing, which gives nullopt. An
    // existing key with no subkeys gives an empty list instead, so the built-in schemes are no
    // longer offered.
    QuietPlatform platform;
    CRegistry reg(store, platform);
    reg.AutoCreate = false;
    reg.setRoot(HKEY_CURRENT_USER);
    try {
        reg.setKey(settingsRootPath() + u"\\BODY\\SCHEMES"_s);
    } catch (const RuntimeError &) {
        return std::nullopt;
    }
    return reg.subKeys();
}

// Until schemes are stored, the command offers the two the screen starts with.
const BuiltInScheme *builtInScheme(const QString &name)
{
    // The match is exact and case-sensitive; the caller upper-cases the name first.
    for (const BuiltInScheme &scheme : builtInSchemes()) {
        if (scheme.name == name)
            return &scheme;
    }
    return nullptr;
}

Result listSchemes(SettingsStore &store)
{
    Result r;
    const std::optional<QStringList> stored = storedSchemes(store);
    // Once any schemes are stored, they replace the built-in list entirely.
    if (stored) {
        for (const QString &name : *stored)
            r.out += name + u'\n';
    } else {
        for (const BuiltInScheme &scheme : builtInSchemes())
            r.out += scheme.name + u'\n';
    }
    return r;
}

} // namespace

CliCommand bodyCommand()
{
    CliCommand c;
    c.name = u"body"_s;
    c.section = u"BODY"_s;
    c.summary = u"a BODY tag with background colour or image and text and link colours"_s;
    c.synopsis = u"[--saved] [SCHEME=NAME] [NAME=VALUE]... | --list-schemes"_s;
    c.valueNames.append(u"SCHEME"_s);
    for (const auto &v : bodySettings())
        c.valueNames.append(v.name);
    c.options = {u"--list-schemes"_s};
    c.ownArguments = true;
    // With ownArguments set, Cli hands every argument over unparsed in inv.extra, so this parses
    // them itself. --value-file is not accepted here and ends as an unknown option.
    c.run = [](const Invocation &inv) {
        bool saved = false;
        bool list = false;
        QList<QPair<QString, QString>> values;
        for (const QString &arg : inv.extra) {
            if (arg == u"--saved"_s) {
                saved = true;
            } else if (arg == u"--list-schemes"_s) {
                list = true;
            } else if (arg.startsWith(u"--"_s)) {
                return misuse(u"unknown option %1"_s.arg(shownText(arg)));
            } else {
                const qsizetype eq = arg.indexOf(u'=');
                // An eq of 0 or less rejects both a missing '=' and an empty name, so "=x" fails
                // while "A=" gives A an empty value.
                if (eq <= 0)
                    return misuse(u"expected NAME=VALUE, got %1"_s.arg(shownText(arg)));
                values.append({arg.left(eq), ToCrLf(arg.mid(eq + 1))});
            }
        }
        // --list-schemes must stand alone, without --saved and without any NAME=VALUE.
        if (list && (saved || !values.isEmpty()))
            return misuse(u"--list-schemes takes nothing else"_s);

        Result r;
        const bool schemes = std::any_of(values.cbegin(), values.cend(), [](const auto &v) {
            return v.first.compare(u"SCHEME"_s, Qt::CaseInsensitive) == 0;
        });
        OpenedSettings opened;
        // The settings file is opened only when it is needed. A problem opening it becomes a
        // warning on standard error, not a failure.
        if (list || saved || schemes) {
            opened = openSettings(settingsFilePath(), SettingsAccess::ReadOnly);
            if (!opened.problem.isEmpty())
                r.err += u"mivo: "_s + opened.problem + u'\n';
        }
        if (list) {
            Result listed = listSchemes(*opened.store);
            // Warnings from opening the file come before the listing's own messages.
            listed.err.prepend(r.err);
            return listed;
        }

        BodyForm form{};
        if (saved) {
            QString warning;
            loadSavedSection(*opened.store, u"BODY"_s, bodySettings(), form, &warning);
            if (!warning.isEmpty())
                r.err += u"mivo: "_s + warning + u'\n';
        }
        QuietPlatform platform;
        // Values apply in command-line order, so later ones win. With SCHEME=PLUM followed by a
        // colour value, that colour overrides the scheme's; a colour given before SCHEME is
        // overwritten by the scheme.
        for (const auto &value : values) {
            if (value.first.compare(u"SCHEME"_s, Qt::CaseInsensitive) == 0) {
                BodySchemeStore store(*opened.store, platform);
                const QString name = Trim(value.second).toUpper();
                // A built-in scheme is used only while no schemes are stored. After that, any name
                // must exist in the store.
                const BuiltInScheme *builtIn = storedSchemes(*opened.store) ? nullptr : builtInScheme(name);
                if (builtIn) {
                    for (BodyColour colour : kBodyColours)
                        form.colours[int(colour)] = builtIn->colours[int(colour)].toUpper();
                    continue;
                }
                // A blank name or one not stored is misuse (status 2), and the rest of the values
                // are not applied.
                if (name.isEmpty() || !store.exists(name)) {
                    r.status = 2;
                    r.err += u"mivo: no stored scheme %1 (mivo body --list-schemes lists them)\n"_s.arg(shownText(value.second));
                    return r;
                }
                try {
                    const BodyColourTexts colours = store.read(name);
                    // As choosing the scheme on the screen: each colour as if typed.
                    for (BodyColour colour : kBodyColours)
                        form.colours[int(colour)] = colours[int(colour)].toUpper();
                } catch (const RuntimeError &e) {
                    // A stored scheme that cannot be read fails with status 1 and the error's
                    // number and description.
                    r.status = 1;
                    r.err += QString::number(e.number) + u", "_s + e.description + u'\n';
                    return r;
                }
                continue;
            }
            QString message;
            // Each other value is applied on its own, so the first bad one stops the command and
            // names its problem.
            if (!applyValues({value}, bodySettings(), form, &message)) {
                r.status = 2;
                r.err += u"mivo: "_s + message + u'\n';
                return r;
            }
        }
        // The image box follows the file and the folder choice, whatever their order.
        form.imageBox = imageBoxText(form.imageFile, form.folder);
        r.out = buildBodyTag(form);
        return r;
    };
    return c;
}

} // namespace mivo::cli
