/*
 * Turns page text into the bytes of a page file. pageContentType finds the content-type META line
 * at the start of a line, contentTypeCharset takes the charset value out of it in lower case, and
 * encodePage maps that value to one of four sets through charsetOf. UTF-8 is encoded whole by Qt;
 * for the other sets each code point goes through singleByte, and a code point with no byte in the
 * set is written as a decimal numeric character reference.
 */
#include "builders/head/PageEncoding.h"

#include <QStringList>

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

enum class Charset { Utf8, Latin1, Windows1252, Ascii };

// The labels browsers know each set by.
Charset charsetOf(const QString &name)
{
    // All names are lower case; contentTypeCharset lowercases its result, so exact matching is
    // enough.
    static const QStringList utf8 = {u"utf-8"_s, u"utf8"_s, u"unicode-1-1-utf-8"_s, u"unicode11utf8"_s,
                                     u"unicode20utf8"_s, u"x-unicode20utf8"_s};
    static const QStringList latin1 = {u"iso-8859-1"_s, u"iso8859-1"_s,      u"iso88591"_s, u"iso_8859-1"_s,
                                       u"iso_8859-1:1987"_s, u"iso-ir-100"_s, u"latin1"_s,   u"l1"_s,
                                       u"csisolatin1"_s, u"ibm819"_s,        u"cp819"_s};
    static const QStringList windows1252 = {u"windows-1252"_s, u"cp1252"_s, u"x-cp1252"_s};
    static const QStringList ascii = {u"us-ascii"_s, u"ascii"_s, u"ansi_x3.4-1968"_s};
    // An empty name, meaning no charset was given, counts as windows-1252.
    if (name.isEmpty() || windows1252.contains(name))
        return Charset::Windows1252;
    if (utf8.contains(name))
        return Charset::Utf8;
    if (latin1.contains(name))
        return Charset::Latin1;
    return Charset::Ascii; // also every set not listed
}

// windows-1252 bytes 0x80 to 0x9F; the five unused ones stand for the
// control characters of the same number, as browsers read them.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<char> singleByte(char32_t c, Charset set)
{
    // Code points below 0x80 are the same byte in every set handled here.
    if (c < 0x80)
        return char(c);
    switch (set) {
    case Charset::Latin1:
        // 0x80 to 0x9F would be read as windows-1252 letters by browsers.
        if (c >= 0xA0 && c <= 0xFF)
            return char(c);
        break;
    case Charset::Windows1252:
        if (c >= 0xA0 && c <= 0xFF)
            return char(c);
        // A linear search: the index of the match is the byte's offset from 0x80.
        for (size_t i = 0; i < kWindows1252High.size(); ++i) {
            if (kWindows1252High[i] == c)
                return char(0x80 + i);
        }
        break;
    case Charset::Ascii:
    case Charset::Utf8:
        break;
    }
    return std::nullopt;
}

} // namespace

QString pageContentType(QStringView page)
{
    // The line the page skeleton writes: <META http-equiv="content-type" content="...">
    static const QString head = u"<META http-equiv=\"content-type\" content=\""_s;
    // It starts a line; the same words inside a title do not count.
    qsizetype at = page.indexOf(head, 0, Qt::CaseInsensitive);
    // A match not at the start of a line is skipped and the search goes on one character later; 0
    // is the page's start and counts, and -1 ends the loop.
    while (at > 0 && page[at - 1] != u'\n')
        at = page.indexOf(head, at + 1, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    const qsizetype start = at + head.size();
    // Without the closing quote and bracket, the rest of the page is returned.
    const qsizetype end = page.indexOf(u"\">", start);
    return (end < 0 ? page.mid(start) : page.mid(start, end - start)).toString();
}

QString contentTypeCharset(QStringView contentType)
{
    // Only the first "charset" counts; if no '=' follows it, nothing is returned.
    const qsizetype at = contentType.indexOf(u"charset", 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    // 7 is the length of "charset".
    qsizetype i = at + 7;
    auto skipBlanks = [&] {
        while (i < contentType.size() && contentType[i].isSpace())
            ++i;
    };
    skipBlanks();
    if (i >= contentType.size() || contentType[i] != u'=')
        return {};
    ++i;
    skipBlanks();
    // An opening quote is stepped over and the value ends at a blank, ';' or quote; for example,
    // text/html; charset = "UTF-8" yields utf-8.
    if (i < contentType.size() && (contentType[i] == u'"' || contentType[i] == u'\''))
        ++i;
    const qsizetype start = i;
    while (i < contentType.size() && !contentType[i].isSpace() && contentType[i] != u';'
           && contentType[i] != u'"' && contentType[i] != u'\'')
        ++i;
    return contentType.mid(start, i - start).toString().toLower();
}

QByteArray encodePage(QStringView text, QStringView contentType)
{
    const Charset set = charsetOf(contentTypeCharset(contentType));
    if (set == Charset::Utf8)
        return text.toUtf8();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair becomes one code point, so a character beyond U+FFFF is written as one
        // reference, not two.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        } else if (QChar::isSurrogate(c)) {
            c = QChar::ReplacementCharacter; // half a pair stands for nothing
        }
        // For example, U+00E9 becomes byte 0xE9 in iso-8859-1 and windows-1252, but "&#233;" in
        // US-ASCII.
        if (const std::optional<char> b = singleByte(c, set))
            bytes += *b;
        else
            bytes += "&#" + QByteArray::number(quint32(c)) + ';';
    }
    return bytes;
}

} // namespace mivo
