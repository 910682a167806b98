/*
 * Builds the list of builders the command line offers. Most come from tableCommand over a form's
 * value table and its generator. The page and special commands are put together by hand because
 * they need two sections or read their own arguments. Each run lambda turns a parsed Invocation
 * into a Result: status 2 for misuse, such as an unknown name, a bad value or a bad option; status
 * 1 when the build, a row lookup or the file write fails; and 0 otherwise. Warnings about the
 * saved section go to standard error and leave the status as it is.
 */
#include "cli/CliCommand.h"
#include "cli/ListCommands.h"

#include "builders/effects/FontEffectsSettings.h"
#include "builders/head/PageFile.h"
#include "builders/head/PageSkeleton.h"
#include "builders/text/FontBuilder.h"
#include "builders/text/LinkBuilder.h"
#include "builders/text/SpecialCharacters.h"
#include "colour/ColorBuilder.h"
#include "shell/Random.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace mivo::cli {

CliCommand bodyCommand(); // BodyCommand.cpp
CliCommand tableCliCommand(); // TableCommand.cpp

namespace {

// The page skeleton: values of both the META and the METAADV section;
// --write FILE writes the page file instead of printing the page.
CliCommand pageCommand()
{
    CliCommand c;
    c.name = u"page"_s;
    c.section = u"META"_s;
    c.summary = u"a page skeleton: <HTML>, TITLE and META lines (METAADV values too)"_s;
    for (const auto &v : metaSettings())
        c.valueNames.append(v.name);
    for (const auto &v : metaAdvSettings())
        c.valueNames.append(v.name);
    // Help lists the META values before the METAADV ones, in the same order that valueNames was
    // filled.
    c.valueHelp = describeValues(metaSettings()) + describeValues(metaAdvSettings());
    c.options = {u"--write"_s};
    c.details = u"  --write FILE               write the page file instead of printing the page, in the\n"
                "                             character set its content-type line names (windows-1252\n"
                "                             without one); other characters as references (&#8364;)\n"_s;
    c.run = [](const Invocation &inv) {
        Result r;
        MetaForm meta{};
        MetaAdvForm adv{};
        if (inv.saved && inv.store) {
            QString warning;
            loadSavedSection(*inv.store, u"META"_s, metaSettings(), meta, &warning);
            if (!warning.isEmpty())
                r.err += u"mivo: "_s + warning + u'\n';
            // loadSavedSection only sets the warning and never clears it. Without this clear, a
            // META warning would be printed a second time after a clean METAADV load.
            warning.clear();
            loadSavedSection(*inv.store, u"METAADV"_s, metaAdvSettings(), adv, &warning);
            if (!warning.isEmpty())
                r.err += u"mivo: "_s + warning + u'\n';
        }
        // Each pair is routed by name. A name the META table knows goes to META, and any other
        // goes to METAADV, whose applyValues then reports a name neither table has. Values are
        // applied in the given order, so the first bad pair stops the run with status 2.
        for (const auto &value : inv.values) {
            QString message;
            const bool applied = findSetting(metaSettings(), value.first)
                                     ? applyValues({value}, metaSettings(), meta, &message)
                                     : applyValues({value}, metaAdvSettings(), adv, &message);
            if (!applied) {
                r.status = 2;
                r.err += u"mivo: "_s + message + u'\n';
                return r;
            }
        }
        // The current date and time go into the page, so two runs with the same values can print
        // different text.
        const QString page = buildPageText(meta, adv, QDateTime::currentDateTime());
        // The last --write counts. If no FILE follows it, the page is printed instead: with extra
        // {"--write", "a.htm", "--write"}, write is 2 and 2 + 1 >= 3.
        const qsizetype write = inv.extra.lastIndexOf(u"--write"_s);
        if (write < 0 || write + 1 >= inv.extra.size()) {
            r.out = page;
            return r;
        }
        // Nothing is printed when the write succeeds, and the status stays 0.
        if (const std::optional<RuntimeError> error = writePageFile(inv.extra.at(write + 1), page)) {
            r.status = 1;
            r.err += fileErrorMessage(*error) + u'\n';
        }
        return r;
    };
    return c;
}

// `mivo special` lists the table, one row to a line (LF); `mivo special ROW`
// prints the row's entity name and `--code` its numeric reference, as "Copy"
// would put them on the clipboard.
CliCommand specialCommand()
{
    CliCommand c;
    c.name = u"special"_s;
    c.summary = u"the special characters table, or one row's entity name or code"_s;
    c.synopsis = u"[--code] [ROW]   (ROW: a row number from 1, or the character itself)"_s;
    c.options = {u"--code"_s};
    c.ownArguments = true;
    c.run = [](const Invocation &inv) {
        Result r;
        bool code = false;
        std::optional<QString> wanted;
        // A second --code has more than two characters and starts with "--", so it fails as an
        // unknown option. "-x" and a bare "--" are not caught by that test and are taken as the
        // ROW.
        for (const QString &arg : inv.extra) {
            if (arg == u"--code"_s && !code) {
                code = true;
            } else if (arg.size() > 2 && arg.startsWith(u"--"_s)) {
                return Result{2, {}, u"mivo: unknown option %1\n"_s.arg(shownText(arg))};
            } else if (!wanted) {
                wanted = arg;
            } else {
                return Result{2, {},
                              u"mivo: special takes one ROW, got %1 and %2\n"_s.arg(shownText(*wanted), shownText(arg))};
            }
        }
        // With no ROW, every row is listed and --code is misuse.
        if (!wanted) {
            if (code)
                return Result{2, {}, u"mivo: --code needs a ROW\n"_s};
            for (const QString &row : specialRows())
                r.out += row + u'\n';
            return r;
        }
        // The index counts from 0, so the messages below show *index + 1 as the row number the
        // user typed.
        const std::optional<int> index = findSpecialRow(*wanted);
        if (!index) {
            return Result{1, {},
                          u"mivo: no row %1 in the table: give a row number from 1 to %2 or one of its characters\n"_s
                              .arg(shownText(*wanted))
                              .arg(specialRows().size())};
        }
        const QString &row = specialRows().at(*index);
        if (!code) {
            r.out = entityOfRow(row);
            return r;
        }
        // Some rows have no numeric reference, and asking for one is a failed lookup (status 1)
        // rather than misuse.
        const std::optional<QString> reference = codeOfRow(row);
        if (!reference) {
            return Result{1, {},
                          u"mivo: row %1 (%2) has no code\n"_s.arg(*index + 1).arg(entityOfRow(row))};
        }
        r.out = *reference;
        return r;
    };
    return c;
}

// Maps tags to text and message to error, so a non-empty effect message makes tableCommand print
// it and exit with status 1.
BuildOutcome effectOutcome(const EffectOutcome &o)
{
    return BuildOutcome{o.tags, o.message};
}

} // namespace

CliCommand imageCommand(); // ImageCommand.cpp
CliCommand framesCommand(); // FramesCommand.cpp

const QList<CliCommand> &commands()
{
    // The list is built on the first call and kept, and its order is the order commands() returns.
    static const QList<CliCommand> list = {
        tableCommand<LinkForm>(u"link"_s, u"LINK"_s, u"an anchor: <A HREF=\"...\">text</A>"_s, linkSettings(),
                               [](const LinkForm &f) { return BuildOutcome{buildLinkTag(f), {}}; }),
        pageCommand(),
        tableCommand<ColorForm>(u"color"_s, u"COLOR"_s, u"a colour as \"Copy\" gives it: #RRGGBB"_s,
                                colorSettings(),
                                [](const ColorForm &f) { return BuildOutcome{colorCopyText(f), {}}; }),
        specialCommand(),
        bodyCommand(),
        tableCliCommand(),
        tableCommand<FontForm>(u"font"_s, u"FONT"_s, u"a FONT tag with face, size and colour around style tags"_s,
                               fontSettings(),
                               [](const FontForm &f) { return BuildOutcome{buildFontTag(f), {}}; }),
        // The effects pages: every face named in ALTFONTn counts as one of the screen fonts.
        tableCommand<GradationForm>(u"gradation"_s, u"FONTSPEC"_s,
                                    u"each letter in its own colour, fading from STARTCOLOR0 to ENDCOLOR0"_s,
                                    gradationSettings(),
                                    [](const GradationForm &f) { return effectOutcome(buildGradationTags(f)); }),
        tableCommand<WaveformForm>(u"waveform"_s, u"FONTSPEC"_s, u"letters raised and lowered in a wave"_s,
                                   waveformSettings(), [](const WaveformForm &f) {
                                       // The random effects draw from programRandom(), so the same
                                       // values can give different tags from run to run.
                                       return effectOutcome(buildWaveformTags(f, programRandom()));
                                   }),
        tableCommand<RandomColorsForm>(u"randomcolors"_s, u"FONTSPEC"_s, u"each letter in a random colour"_s,
                                       randomColorsSettings(), [](const RandomColorsForm &f) {
                                           return effectOutcome(buildRandomColorTags(f, programRandom()));
                                       }),
        tableCommand<RollercoasterForm>(u"rollercoaster"_s, u"FONTSPEC"_s,
                                        u"font sizes rising and falling letter by letter"_s,
                                        rollercoasterSettings(), [](const RollercoasterForm &f) {
                                            return effectOutcome(buildRollercoasterTags(f, programRandom()));
                                        }),
        listCommand(),
        imageListCommand(),
        imageCommand(),
        framesCommand(),
    };
    return list;
}

} // namespace mivo::cli
