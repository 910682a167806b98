#include "cli/CliCommand.h"

#include "builders/text/LinkBuilder.h"
#include "builders/text/SpecialCharacters.h"
#include "colour/ColorBuilder.h"

using namespace Qt::StringLiterals;

namespace mivo::cli {

namespace {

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
        for (const QString &arg : inv.extra) {
            if (arg == u"--code"_s && !code) {
                code = true;
            } else if (arg.size() > 2 && arg.startsWith(u"--"_s)) {
                return Result{2, {}, u"mivo: unknown option %1\n"_s.arg(arg)};
            } else if (!wanted) {
                wanted = arg;
            } else {
                return Result{2, {}, u"mivo: special takes one ROW, got %1 and %2\n"_s.arg(*wanted, arg)};
            }
        }
        if (!wanted) {
            if (code)
                return Result{2, {}, u"mivo: --code needs a ROW\n"_s};
            for (const QString &row : specialRows())
                r.out += row + u'\n';
            return r;
        }
        const std::optional<int> index = findSpecialRow(*wanted);
        if (!index) {
            return Result{1, {},
                          u"mivo: no row %1 in the table: give a row number from 1 to %2 or one of its characters\n"_s
                              .arg(*wanted)
                              .arg(specialRows().size())};
        }
        const QString &row = specialRows().at(*index);
        if (!code) {
            r.out = entityOfRow(row);
            return r;
        }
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

} // namespace

const QList<CliCommand> &commands()
{
    static const QList<CliCommand> list = {
        tableCommand<LinkForm>(u"link"_s, u"LINK"_s, u"an anchor: <A HREF=\"...\">text</A>"_s, linkSettings(),
                               [](const LinkForm &f) { return BuildOutcome{buildLinkTag(f), {}}; }),
        tableCommand<ColorForm>(u"color"_s, u"COLOR"_s, u"a colour as \"Copy\" gives it: #RRGGBB"_s,
                                colorSettings(),
                                [](const ColorForm &f) { return BuildOutcome{colorCopyText(f), {}}; }),
        specialCommand(),
    };
    return list;
}

} // namespace mivo::cli
