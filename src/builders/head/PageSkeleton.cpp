/*
 * Builds the page skeleton text from the META form and its advanced form, and reads and rewrites
 * the expiry date that the advanced form carries. buildPageText writes the HTML element, the title
 * and the META lines through small helpers, each of which ends its line in CR LF. The advanced
 * flag decides which lines appear and whether keywords and description carry a lang attribute. The
 * expiry goes through expiryValue, which tries readExpiryDate's four patterns in turn, hands any
 * time part to readTime and formats a recognized date in English. refreshSeconds turns the refresh
 * delay into a plain decimal number.
 */
#include "builders/head/PageSkeleton.h"

#include "shell/mdlSupportMivo.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// Line ending of the page text.
const QString crlf = CRLF.toString();

// The attribute value between its double quotes.
QString quoted(const QString &value)
{
    return u'"' + value + u'"';
}

// For example, metaName("author", "x") gives <META name="author" content="x"> followed by CR LF.
QString metaName(const QString &name, const QString &content)
{
    return u"<META name="_s + quoted(name) + u" content="_s + quoted(content) + u'>' + crlf;
}

// Same as metaName, with a lang attribute between the name and the content.
QString metaNameLang(const QString &name, const QString &lang, const QString &content)
{
    return u"<META name="_s + quoted(name) + u" lang="_s + quoted(lang) + u" content="_s + quoted(content)
        + u'>' + crlf;
}

QString metaHttpEquiv(const QString &name, const QString &content)
{
    return u"<META http-equiv="_s + quoted(name) + u" content="_s + quoted(content) + u'>' + crlf;
}

// English month names, full; three-letter abbreviations match their start.
int monthFromName(QStringView name)
{
    static const char16_t *const months[] = {u"january", u"february", u"march",     u"april",
                                             u"may",     u"june",     u"july",      u"august",
                                             u"september", u"october", u"november", u"december"};
    // A name of one or two letters never matches, so "ma" names neither March nor May.
    if (name.size() < 3)
        return 0;
    for (int i = 0; i < 12; ++i) {
        const QStringView full(months[i]);
        // Either the full name in any case, or exactly three letters at the start of one: "sep"
        // gives 9 and "MAY" gives 5, but "Sept" matches neither way and gives 0.
        if (name.compare(full, Qt::CaseInsensitive) == 0
            || (name.size() == 3 && full.startsWith(name, Qt::CaseInsensitive)))
            return i + 1;
    }
    // 0 makes the QDate in readExpiryDate invalid, so an unknown month name rejects the whole
    // text.
    return 0;
}

// Two-digit years: 30 to 99 are the 1900s, 00 to 29 the 2000s.
int fullYear(QStringView digits)
{
    // The patterns give this two or four digits; a four-digit year is returned as it stands.
    const int y = digits.toInt();
    if (digits.size() > 2)
        return y;
    // "26" gives 2026, "29" gives 2029 and "30" gives 1930.
    return y < 30 ? 2000 + y : 1900 + y;
}

// "23:59", "23:59:59", "11:59 PM", "11:59:59pm"; an empty text is midnight.
std::optional<QTime> readTime(const QString &text)
{
    // readExpiryDate passes an empty capture when the text has no time part.
    if (text.isEmpty())
        return QTime(0, 0);
    static const QRegularExpression pattern(u"^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AP]M)?$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const int second = m.hasCaptured(3) ? m.captured(3).toInt() : 0;
    // In 12-hour form only 1 to 12 is an hour, so "0:30 AM" and "13:00 PM" are rejected.
    if (m.hasCaptured(4)) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        const bool pm = m.captured(4).compare(u"PM"_s, Qt::CaseInsensitive) == 0;
        // "12:30 AM" gives 0:30, "12:05 PM" gives 12:05 and "11:59 PM" gives 23:59.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    // Range checks for the 24-hour form: "24:00" and "9:60" are rejected.
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return QTime(hour, minute, second);
}

} // namespace

QString formatExpiryDate(const QDate &date, const QTime &time)
{
    const QLocale english(QLocale::English);
    // The English locale keeps day and month names the same on any system; the two blanks separate
    // date and time, as in "Monday, 05 January, 2026  9:05:00".
    return english.toString(date, u"dddd, dd MMMM, yyyy"_s) + u"  "_s + english.toString(time, u"H:mm:ss"_s);
}

std::optional<QDateTime> readExpiryDate(QStringView text)
{
    // The patterns are anchored at both ends, so leading and trailing blanks are removed first.
    const QString t = text.trimmed().toString();
    static const QString time = u"(?:(?:\\s+|T)(.+))?$"_s;
    // Month first with "/" or "-": 12/31/2026, 1-5-26.
    static const QRegularExpression us(u"^(\\d{1,2})([/-])(\\d{1,2})\\2(\\d{4}|\\d{2})(?:\\s+(.+))?$"_s);
    // Year first: 2026-12-31, 2026/12/31, with a time after a blank or "T".
    static const QRegularExpression iso(u"^(\\d{4})([/-])(\\d{1,2})\\2(\\d{1,2})"_s + time);
    // December 31, 2026 / Dec 31 2026 / 31 December 2026 / 31 Dec, 2026.
    static const QRegularExpression monthDay(u"^([A-Za-z]+)\\.?\\s+(\\d{1,2}),?\\s+(\\d{4})(?:,?\\s+(.+))?$"_s);
    // The patterns are tried in order and the first match wins; \2 makes both separators the same,
    // so "12/31-2026" matches no pattern.
    static const QRegularExpression dayMonth(u"^(\\d{1,2})\\s+([A-Za-z]+)\\.?,?\\s+(\\d{4})(?:,?\\s+(.+))?$"_s);

    int year = 0, month = 0, day = 0;
    QString timeText;
    if (const auto m = us.match(t); m.hasMatch()) {
        month = m.captured(1).toInt();
        day = m.captured(3).toInt();
        year = fullYear(m.capturedView(4));
        timeText = m.captured(5);
    } else if (const auto m = iso.match(t); m.hasMatch()) {
        year = m.captured(1).toInt();
        month = m.captured(3).toInt();
        day = m.captured(4).toInt();
        timeText = m.captured(5);
    } else if (const auto m = monthDay.match(t); m.hasMatch()) {
        month = monthFromName(m.capturedView(1));
        day = m.captured(2).toInt();
        year = m.captured(3).toInt();
        timeText = m.captured(4);
    } else if (const auto m = dayMonth.match(t); m.hasMatch()) {
        day = m.captured(1).toInt();
        month = monthFromName(m.capturedView(2));
        year = m.captured(3).toInt();
        timeText = m.captured(4);
    } else {
        return std::nullopt;
    }
    const QDate date(year, month, day);
    // A year under 100 is rejected, so "0026-12-31" is no date; an invalid QDate also rejects day
    // 31 of a 30-day month and month 0 from an unknown name.
    if (year < 100 || !date.isValid())
        return std::nullopt;
    // A time that cannot be read makes the whole text no date, and expiryValue then writes it
    // unchanged.
    const std::optional<QTime> clock = readTime(timeText.trimmed());
    if (!clock)
        return std::nullopt;
    return QDateTime(date, *clock);
}

std::optional<QString> expiryValue(const MetaAdvForm &adv, const QDateTime &now)
{
    // "Expires Now:" wins over any typed text.
    if (adv.now != 0)
        return formatExpiryDate(now.date(), now.time());
    if (adv.expires == expiresPlaceholder())
        return std::nullopt;
    if (const std::optional<QDateTime> when = readExpiryDate(adv.expires))
        return formatExpiryDate(when->date(), when->time());
    return adv.expires;
}

QString refreshSeconds(QStringView text)
{
    // Zero and NaN or infinity all end as 0, so the refresh line never carries "nan" or "inf".
    double v = Val(text);
    if (!std::isfinite(v) || v == 0)
        v = 0; // also turns -0 into 0
    // Shortest plain decimal: 2.50 gives "2.5" and 1000 stays "1000", never in exponent form.
    return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

QString buildPageText(const MetaForm &meta, const MetaAdvForm &adv, const QDateTime &now, const QString &version)
{
    const bool advanced = adv.advanced != 0;
    QString page = u"<HTML>"_s + crlf;
    if (!meta.title.isEmpty())
        page += u"<TITLE>"_s + meta.title + u"</TITLE>"_s + crlf;
    // The content-type line comes right after the title; writePageFile chooses the character set
    // from the page's content type.
    if (advanced)
        page += metaHttpEquiv(u"content-type"_s, adv.content);
    page += metaName(u"generator"_s, programTitle() + u' ' + version);
    if (!advanced) {
        if (!meta.keywords.isEmpty())
            page += metaName(u"keywords"_s, Trim(meta.keywords));
        if (!meta.descr.isEmpty())
            page += metaName(u"description"_s, Trim(meta.descr));
    } else {
        // The first two characters of the language text, lower-cased.
        const QString lang = adv.language.left(2).toLower();
        if (!adv.target.isEmpty()) {
            // This line has always been spaced this way: " content =" and " > ".
            page += u"<META http-equiv="_s + quoted(u"Window-target"_s) + u" content ="_s + quoted(adv.target)
                + u" > "_s + crlf;
        }
        if (!meta.keywords.isEmpty())
            page += metaNameLang(u"keywords"_s, lang, Trim(meta.keywords));
        if (!meta.descr.isEmpty())
            page += metaNameLang(u"description"_s, lang, Trim(meta.descr));
        // The line needs a URL; a refresh time without one writes nothing. Time "5" and URL
        // "next.htm" give content "5; URL=next.htm".
        if (!adv.refresh.isEmpty())
            page += metaHttpEquiv(u"refresh"_s, refreshSeconds(adv.time) + u"; URL="_s + adv.refresh);
        if (const std::optional<QString> expires = expiryValue(adv, now))
            page += metaHttpEquiv(u"expires"_s, *expires);
        if (!adv.reply.isEmpty())
            page += metaName(u"reply-to"_s, Trim(adv.reply));
    }
    if (!meta.author.isEmpty())
        page += metaName(u"author"_s, Trim(meta.author));
    if (!meta.copyright.isEmpty())
        page += metaName(u"copyright"_s, Trim(meta.copyright));
    // Three line breaks leave room for the content; no CR LF follows "</HTML>", since
    // writePageFile adds one.
    page += crlf + crlf + crlf + u"</HTML>"_s;
    return page;
}

} // namespace mivo
