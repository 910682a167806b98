/*
 * Holds the RuntimeError factories and the program's text and number helpers. Numbers are found by
 * numberLength as a leading run of sign, digits, one point and an exponent, then converted with
 * the C locale: Val takes what leads the text, ParseNumber needs the whole trimmed text.
 * NumberText writes non-negative numbers with a leading space, the trims remove spaces only, and
 * the path helpers turn local file paths into forward-slash web paths.
 */
#include "shell/mdlSupportMivo.h"

#include "shell/RuntimeError.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace mivo {

RuntimeError RuntimeError::typeMismatch(const QString &src)
{
    // Each factory pairs a classic error number with its message; the source stays empty unless
    // given.
    return {13, src, u"Type mismatch"_s};
}

RuntimeError RuntimeError::overflow(const QString &src)
{
    return {6, src, u"Overflow"_s};
}

RuntimeError RuntimeError::invalidPropertyValue(const QString &src)
{
    return {380, src, u"Invalid property value"_s};
}

RuntimeError RuntimeError::invalidArgument(const QString &src)
{
    return {5, src, u"Invalid procedure call or argument"_s};
}

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Length of the number at the start of text (after nothing is skipped), or 0.
qsizetype numberLength(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Digits before and after the point count together, so ".5" and "5." are numbers while "." and
    // "-" are not.
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    // An exponent counts only when digits follow it.
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        // "2e5" has length 3; for "2e" or "2e+" the length stops at 1, before the E.
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

double toDouble(QStringView number)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(number, &ok);
    // A number beyond the largest double ("1e999") reads as an infinity, so
    // every field refuses it as too large; it never becomes 0. One too
    // small to tell from 0 ("1e-999") reads as 0.
    if (!ok && !std::isinf(v))
        return 0;
    return v;
}

} // namespace

double Val(QStringView text)
{
    qsizetype start = 0;
    // "  3.5abc" gives 3.5; "abc" gives 0.
    while (start < text.size() && isBlank(text[start]))
        ++start;
    const QStringView rest = text.mid(start);
    const qsizetype len = numberLength(rest);
    if (len == 0)
        return 0;
    return toDouble(rest.left(len));
}

bool ParseNumber(QStringView text, double *out)
{
    const QString t = Trim(text);
    const qsizetype len = numberLength(t);
    // Tabs are not trimmed, so " 1\t" fails; out is left alone on failure and may be null.
    if (len == 0 || len != t.size())
        return false;
    if (out)
        *out = toDouble(t);
    return true;
}

double RoundHalfEven(double v)
{
    // The default floating-point rounding mode rounds halves to even.
    return std::nearbyint(v);
}

QString NumberText(qint64 n)
{
    // Zero and positive numbers get a space where a minus would go: 7 gives " 7", -7 gives "-7".
    return n < 0 ? QString::number(n) : u" "_s + QString::number(n);
}

QString NumberText(double n)
{
    // Whole numbers below 1e15 take the integer path, so 3.0 is " 3" and -0.0 is " 0"; others get
    // 15 significant digits, possibly in exponent form such as "1e+20".
    if (n == std::floor(n) && std::fabs(n) < 1e15)
        return NumberText(static_cast<qint64>(n));
    QString digits = QString::number(std::fabs(n), 'g', 15);
    // Fractions are written without a leading zero: " .5", "-.25".
    if (digits.startsWith(u"0."_s))
        digits.remove(0, 1);
    return (n < 0 ? u"-"_s : u" "_s) + digits;
}

QString LTrim(QStringView text)
{
    qsizetype i = 0;
    // Here and in RTrim and Trim only the space character is removed; tabs and line breaks stay.
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i).toString();
}

QString RTrim(QStringView text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n).toString();
}

QString Trim(QStringView text)
{
    qsizetype i = 0;
    qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    while (n > i && text[n - 1] == u' ')
        --n;
    return text.mid(i, n - i).toString();
}

QString BoolText(bool b)
{
    return b ? u"True"_s : u"False"_s;
}

bool CBool(QStringView text)
{
    const QString t = Trim(text);
    // After trimming, the words match in any case; otherwise a number is true when nonzero, and
    // anything else throws type mismatch with no source.
    if (t.compare(u"True"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"False"_s, Qt::CaseInsensitive) == 0)
        return false;
    double v = 0;
    if (ParseNumber(t, &v))
        return v != 0;
    throw RuntimeError::typeMismatch();
}

QString ToCrLf(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A lone CR, a lone LF and a CR LF pair each become one CRLF, so "a\r\nb\nc" gains no
        // extra breaks.
        if (c == u'\r') {
            out += CRLF;
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += CRLF;
        } else {
            out += c;
        }
    }
    return out;
}

bool hasDriveLetter(const QString &path)
{
    return path.size() >= 2 && path[0].isLetter() && path[1] == u':';
}

QString MakeWebPath(const QString &path, int includeFolders)
{
    // A path from "/" loses its root; any other path its drive, colon and
    // backslash (the first three characters).
    const qsizetype prefix = path.startsWith(u'/') ? 1 : 3;
    QString result;
    result.reserve(path.size());
    // Backslashes become slashes: "C:\site\img\a.gif" becomes "site/img/a.gif"; a path shorter
    // than the prefix gives empty text.
    for (qsizetype i = prefix; i < path.size(); ++i)
        result += path[i] == u'\\' ? QChar(u'/') : path[i];

    // Any nonzero includeFolders keeps the whole path; zero keeps only the last segment, "a.gif"
    // above.
    if (includeFolders != 0)
        return result;

    const qsizetype last = result.lastIndexOf(u'/');
    if (last < 0)
        return result;
    if (last + 1 < result.size())
        return result.mid(last + 1);
    // The result ends in "/": the segment before that last "/".
    const qsizetype before = last > 0 ? result.lastIndexOf(u'/', last - 1) : -1;
    return result.mid(before + 1, last - before - 1);
}

QString WebPathForTag(const QString &path, int includeFolders)
{
    QString web = MakeWebPath(path, includeFolders);
    // Only paths with a drive letter are lowercased; a path from "/" keeps its case.
    return hasDriveLetter(path) ? web.toLower() : web;
}

} // namespace mivo
