#include "cli/CliCommand.h"

#include "builders/text/LinkBuilder.h"

using namespace Qt::StringLiterals;

namespace mivo::cli {

const QList<CliCommand> &commands()
{
    static const QList<CliCommand> list = {
        tableCommand<LinkForm>(u"link"_s, u"LINK"_s, u"an anchor: <A HREF=\"...\">text</A>"_s, linkSettings(),
                               [](const LinkForm &f) { return BuildOutcome{buildLinkTag(f), {}}; }),
    };
    return list;
}

} // namespace mivo::cli
