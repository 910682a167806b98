/*
 * Binds the LINK section's keys to a LinkForm and writes the form as one anchor line. The four
 * prefix keys each bind one Prefix value of the same field, and prefixText maps the chosen value
 * to the text placed before the address.
 */
#include "builders/text/LinkBuilder.h"

using namespace Qt::StringLiterals;

namespace mivo {

const SettingsTable<LinkForm> &linkSettings()
{
    using P = LinkForm::Prefix;
    static const SettingsTable<LinkForm> table = {
        textform::option(u"HTTP"_s, &LinkForm::prefix, P::Http),
        textform::option(u"FTP"_s, &LinkForm::prefix, P::Ftp),
        textform::option(u"MAILTO"_s, &LinkForm::prefix, P::Mailto),
        textform::option(u"NONE"_s, &LinkForm::prefix, P::None),
        textform::text(u"URL"_s, &LinkForm::url),
        textform::text(u"LINK"_s, &LinkForm::link),
        textform::text(u"TEXT"_s, &LinkForm::desc),
    };
    return table;
}

namespace {

QString prefixText(LinkForm::Prefix prefix)
{
    switch (prefix) {
    case LinkForm::Prefix::Http:
        return u"HTTP://"_s;
    case LinkForm::Prefix::Ftp:
        return u"FTP://"_s;
    case LinkForm::Prefix::Mailto:
        return u"MAILTO:"_s;
    // None adds nothing: url "index.htm" with link "Home" gives <A HREF="index.htm">Home</A>.
    case LinkForm::Prefix::None:
        break;
    }
    return {};
}

} // namespace

QString buildLinkTag(const LinkForm &form)
{
    // The prefix is added whatever the address already begins with.
    QString tag = u"<A HREF=\""_s + prefixText(form.prefix) + form.url + u"\">"_s;
    tag += form.link + u"</A>"_s;
    tag += form.desc;
    return tag;
}

} // namespace mivo
