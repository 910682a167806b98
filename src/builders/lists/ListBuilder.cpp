/*
 * Writes OL, UL and DL markup line by line, each line ending in CR LF, and reads the
 * number-of-items box into an ItemCountReading. The opening and closing helpers are shared with
 * the image list builder.
 */
#include "builders/lists/ListBuilder.h"

#include "shell/mdlSupportMivo.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

const QString crlf = CRLF.toString();

// Any kind that is neither Ordered nor Unordered falls through to DL.
QString tagName(ListKind kind)
{
    switch (kind) {
    case ListKind::Ordered:
        return u"OL"_s;
    case ListKind::Unordered:
        return u"UL"_s;
    case ListKind::Definition:
        break;
    }
    return u"DL"_s;
}

} // namespace

QString listOpening(ListKind kind, const QString &type, const QString &start, bool compact)
{
    QString t = u'<' + tagName(kind);
    if (kind != ListKind::Definition && type != kDefaultListType)
        t += u" TYPE="_s + type;
    if (kind == ListKind::Ordered && !start.isEmpty())
        t += u" START="_s + Trim(NumberText(std::fabs(Val(start))));
    if (compact)
        t += u" COMPACT"_s;
    return t + u'>' + crlf + crlf;
}

QString listClosing(ListKind kind)
{
    return crlf + u"</"_s + tagName(kind) + u'>' + crlf;
}

QString buildListTags(const ListForm &form)
{
    QString t = listOpening(form.kind, form.type, form.start, form.compact);
    for (qsizetype i = 0; i < form.items.size(); ++i) {
        if (form.kind == ListKind::Definition) {
            t += u"  <DT>"_s + form.items[i] + crlf;
            // value(i) gives an empty string when definitions is shorter than items, so a missing
            // definition writes a bare <DD>.
            t += u"  <DD>"_s + form.definitions.value(i) + crlf;
        } else {
            t += u"  <LI>"_s + form.items[i] + crlf;
        }
    }
    return t + listClosing(form.kind);
}

ItemCountReading readItemCount(QStringView text)
{
    const double value = std::fabs(Val(text));
    if (value == 0)
        return {};
    const double rounded = RoundHalfEven(value);
    // The negated comparison also sends a NaN to TooMany.
    if (!(rounded <= kMaxListItems))
        return {ItemCountReading::Outcome::TooMany, 0};
    return {ItemCountReading::Outcome::Count, int(rounded)};
}

} // namespace mivo
