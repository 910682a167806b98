#include "cli/CliCommand.h"

#include "builders/head/PageFile.h"
#include "builders/head/PageSkeleton.h"
#include "builders/text/LinkBuilder.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace mivo::cli {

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
    c.options = {u"--write"_s};
    c.run = [](const Invocation &inv) {
        Result r;
        MetaForm meta{};
        MetaAdvForm adv{};
        if (inv.saved && inv.store) {
            QString warning;
            loadSavedSection(*inv.store, u"META"_s, metaSettings(), meta, &warning);
            if (!warning.isEmpty())
                r.err += u"mivo: "_s + warning + u'\n';
            warning.clear();
            loadSavedSection(*inv.store, u"METAADV"_s, metaAdvSettings(), adv, &warning);
            if (!warning.isEmpty())
                r.err += u"mivo: "_s + warning + u'\n';
        }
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
        const QString page = buildPageText(meta, adv, QDateTime::currentDateTime());
        const qsizetype write = inv.extra.lastIndexOf(u"--write"_s);
        if (write < 0 || write + 1 >= inv.extra.size()) {
            r.out = page;
            return r;
        }
        if (const std::optional<RuntimeError> error = writePageFile(inv.extra.at(write + 1), page)) {
            r.status = 1;
            r.err += fileErrorMessage(*error) + u'\n';
        }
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
        pageCommand(),
    };
    return list;
}

} // namespace mivo::cli
