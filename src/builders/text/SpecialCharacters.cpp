/*
 * Keeps a fixed table of special characters and turns it into the text rows and headings of a
 * list. It also reads rows back for their entity name or numeric reference, and finds a row by
 * number or by character. specialRow lays out each row, and specialRows caches every row on first
 * use. entityOfRow and codeOfRow rely on that layout: the entity ends the row, and the numeric
 * reference is the only "&#" in it. findSpecialRow searches the table itself, not the rows, so it
 * matches the character column rather than any shown text.
 */
#include "builders/text/SpecialCharacters.h"

#include "shell/mdlSupportMivo.h"

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// Description, character, numeric reference (0: none), entity name. Two rows
// are alternate names without a number: "&die;" for the dieresis and
// "&Dstrok;" for capital Eth.
constexpr SpecialCharacter kCharacters[] = {
    {u"quotation mark", char16_t(0x22), 34, u"&quot;"},
    {u"ampersand", char16_t(0x26), 38, u"&amp;"},
    {u"less-than sign", char16_t(0x3C), 60, u"&lt;"},
    {u"greater-than sign", char16_t(0x3E), 62, u"&gt;"},
    {u"non-breaking space", char16_t(0xA0), 160, u"&nbsp;"},
    {u"inverted exclamation", char16_t(0xA1), 161, u"&iexcl;"},
    {u"cent sign", char16_t(0xA2), 162, u"&cent;"},
    {u"pound sterling", char16_t(0xA3), 163, u"&pound;"},
    {u"general currency sign", char16_t(0xA4), 164, u"&curren;"},
    {u"yen sign", char16_t(0xA5), 165, u"&yen;"},
    {u"broken vertical bar", char16_t(0xA6), 166, u"&brvbar;"},
    {u"section sign", char16_t(0xA7), 167, u"&sect;"},
    {u"umlaut", char16_t(0xA8), 168, u"&uml;"},
    {u"(dieresis)", char16_t(0xA8), 0, u"&die;"},
    {u"copyright", char16_t(0xA9), 169, u"&copy;"},
    {u"feminine ordinal", char16_t(0xAA), 170, u"&ordf;"},
    {u"left angle quote, guillemotleft", char16_t(0xAB), 171, u"&laquo;"},
    {u"not sign", char16_t(0xAC), 172, u"&not;"},
    {u"soft hyphen", char16_t(0xAD), 173, u"&shy;"},
    {u"registered trademark", char16_t(0xAE), 174, u"&reg;"},
    {u"macron accent", char16_t(0xAF), 175, u"&macr;"},
    {u"degree sign", char16_t(0xB0), 176, u"&deg;"},
    {u"plus or minus", char16_t(0xB1), 177, u"&plusmn;"},
    {u"superscript two", char16_t(0xB2), 178, u"&sup2;"},
    {u"superscript three", char16_t(0xB3), 179, u"&sup3;"},
    {u"acute accent", char16_t(0xB4), 180, u"&acute;"},
    {u"micro sign", char16_t(0xB5), 181, u"&micro;"},
    {u"paragraph sign", char16_t(0xB6), 182, u"&para;"},
    {u"middle dot", char16_t(0xB7), 183, u"&middot;"},
    {u"cedilla", char16_t(0xB8), 184, u"&cedil;"},
    {u"superscript one", char16_t(0xB9), 185, u"&sup1;"},
    {u"masculine ordinal", char16_t(0xBA), 186, u"&ordm;"},
    {u"right angle quote, guillemotright", char16_t(0xBB), 187, u"&raquo;"},
    {u"fraction one-fourth", char16_t(0xBC), 188, u"&frac14;"},
    {u"fraction one-half", char16_t(0xBD), 189, u"&frac12;"},
    {u"fraction three-fourths", char16_t(0xBE), 190, u"&frac34;"},
    {u"inverted question mark", char16_t(0xBF), 191, u"&iquest;"},
    {u"capital A, grave accent", char16_t(0xC0), 192, u"&Agrave;"},
    {u"capital A, acute accent", char16_t(0xC1), 193, u"&Aacute;"},
    {u"capital A, circumflex accent", char16_t(0xC2), 194, u"&Acirc;"},
    {u"capital A, tilde", char16_t(0xC3), 195, u"&Atilde;"},
    {u"capital A, dieresis or umlaut", char16_t(0xC4), 196, u"&Auml;"},
    {u"capital A, ring", char16_t(0xC5), 197, u"&Aring;"},
    {u"capital AE diphthong (ligature)", char16_t(0xC6), 198, u"&AElig;"},
    {u"capital C, cedilla", char16_t(0xC7), 199, u"&Ccedil;"},
    {u"capital E, grave accent", char16_t(0xC8), 200, u"&Egrave;"},
    {u"capital E, acute accent", char16_t(0xC9), 201, u"&Eacute;"},
    {u"capital E, circumflex accent", char16_t(0xCA), 202, u"&Ecirc;"},
    {u"capital E, dieresis or umlaut", char16_t(0xCB), 203, u"&Euml;"},
    {u"capital I, grave accent", char16_t(0xCC), 204, u"&Igrave;"},
    {u"capital I, acute accent", char16_t(0xCD), 205, u"&Iacute;"},
    {u"capital I, circumflex accent", char16_t(0xCE), 206, u"&Icirc;"},
    {u"capital I, dieresis or umlaut", char16_t(0xCF), 207, u"&Iuml;"},
    {u"capital Eth, Icelandic", char16_t(0xD0), 208, u"&ETH;"},
    {u"capital Eth, Icelandic", char16_t(0xD0), 0, u"&Dstrok;"},
    {u"capital N, tilde", char16_t(0xD1), 209, u"&Ntilde;"},
    {u"capital O, grave accent", char16_t(0xD2), 210, u"&Ograve;"},
    {u"capital O, acute accent", char16_t(0xD3), 211, u"&Oacute;"},
    {u"capital O, circumflex accent", char16_t(0xD4), 212, u"&Ocirc;"},
    {u"capital O, tilde", char16_t(0xD5), 213, u"&Otilde;"},
    {u"capital O, dieresis or umlaut", char16_t(0xD6), 214, u"&Ouml;"},
    {u"multiply sign", char16_t(0xD7), 215, u"&times;"},
    {u"capital O, slash", char16_t(0xD8), 216, u"&Oslash;"},
    {u"capital U, grave accent", char16_t(0xD9), 217, u"&Ugrave;"},
    {u"capital U, acute accent", char16_t(0xDA), 218, u"&Uacute;"},
    {u"capital U, circumflex accent", char16_t(0xDB), 219, u"&Ucirc;"},
    {u"capital U, dieresis or umlaut", char16_t(0xDC), 220, u"&Uuml;"},
    {u"capital Y, acute accent", char16_t(0xDD), 221, u"&Yacute;"},
    {u"capital THORN, Icelandic", char16_t(0xDE), 222, u"&THORN;"},
    {u"small sharp s, Ger. (sz ligature)", char16_t(0xDF), 223, u"&szlig;"},
    {u"small a, grave accent", char16_t(0xE0), 224, u"&agrave;"},
    {u"small a, acute accent", char16_t(0xE1), 225, u"&aacute;"},
    {u"small a, circumflex accent", char16_t(0xE2), 226, u"&acirc;"},
    {u"small a, tilde", char16_t(0xE3), 227, u"&atilde;"},
    {u"small a, dieresis or umlaut mark", char16_t(0xE4), 228, u"&auml;"},
    {u"small a, ring", char16_t(0xE5), 229, u"&aring;"},
    {u"small ae diphthong (ligature)", char16_t(0xE6), 230, u"&aelig;"},
    {u"small c, cedilla", char16_t(0xE7), 231, u"&ccedil;"},
    {u"small e, grave accent", char16_t(0xE8), 232, u"&egrave;"},
    {u"small e, acute accent", char16_t(0xE9), 233, u"&eacute;"},
    {u"small e, circumflex accent", char16_t(0xEA), 234, u"&ecirc;"},
    {u"small e, dieresis or umlaut mark", char16_t(0xEB), 235, u"&euml;"},
    {u"small i, grave accent", char16_t(0xEC), 236, u"&igrave;"},
    {u"small i, acute accent", char16_t(0xED), 237, u"&iacute;"},
    {u"small i, circumflex accent", char16_t(0xEE), 238, u"&icirc;"},
    {u"small i, dieresis or umlaut mark", char16_t(0xEF), 239, u"&iuml;"},
    {u"small eth, Icelandic", char16_t(0xF0), 240, u"&eth;"},
    {u"small n, tilde", char16_t(0xF1), 241, u"&ntilde;"},
    {u"small o, grave accent", char16_t(0xF2), 242, u"&ograve;"},
    {u"small o, acute accent", char16_t(0xF3), 243, u"&oacute;"},
    {u"small o, circumflex accent", char16_t(0xF4), 244, u"&ocirc;"},
    {u"small o, tilde", char16_t(0xF5), 245, u"&otilde;"},
    {u"small o, dieresis or umlaut mark", char16_t(0xF6), 246, u"&ouml;"},
    {u"division sign", char16_t(0xF7), 247, u"&divide;"},
    {u"small o, slash", char16_t(0xF8), 248, u"&oslash;"},
    {u"small u, grave accent", char16_t(0xF9), 249, u"&ugrave;"},
    {u"small u, acute accent", char16_t(0xFA), 250, u"&uacute;"},
    {u"small u, circumflex accent", char16_t(0xFB), 251, u"&ucirc;"},
    {u"small u, dieresis or umlaut mark", char16_t(0xFC), 252, u"&uuml;"},
    {u"small y, acute accent", char16_t(0xFD), 253, u"&yacute;"},
    {u"small thorn, Icelandic", char16_t(0xFE), 254, u"&thorn;"},
    {u"small y, dieresis or umlaut mark", char16_t(0xFF), 255, u"&yuml;"},
};

} // namespace

std::span<const SpecialCharacter> specialCharacters()
{
    // The span views the static array, so it stays valid for the whole program and keeps the same
    // order as specialRows.
    return kCharacters;
}

QString specialRow(const SpecialCharacter &c)
{
    // leftJustified pads but never cuts. A description of 34 characters or more would therefore
    // shift every later column to the right.
    QString row = c.description.toString().leftJustified(kSpecialDescriptionWidth, u' ');
    row += QChar(c.character);
    row += u"     "_s;
    // Only the two alternate rows skip this step. Their entity then fills a 16-character tail
    // after the 40 leading characters.
    if (c.code > 0)
        row += u"&#"_s + QString::number(c.code) + u';';
    // Worked for the first row: 34 description columns plus the quote mark and five blanks make
    // 40, and "&#34;" brings it to 45. "&quot;" is then padded to 56 − 45 = 11, giving five blanks
    // before it and 56 in all.
    row += c.entity.toString().rightJustified(kSpecialRowWidth - row.size(), u' ');
    return row;
}

const QStringList &specialRows()
{
    // The lambda runs once, on the first call; later calls return the same list.
    static const QStringList rows = [] {
        QStringList list;
        list.reserve(std::size(kCharacters));
        for (const SpecialCharacter &c : kCharacters)
            list.append(specialRow(c));
        return list;
    }();
    return rows;
}

QString specialHeadings()
{
    // "Character" stands centred over the character's column, "Code" over
    // the numbers and "Entity Name" ends with the names.
    QString h = u"Description"_s.leftJustified(kSpecialDescriptionWidth - 4, u' ');
    h += u"Character Code Entity Name"_s;
    return h;
}

QString entityOfRow(QStringView row)
{
    // Entities are right-aligned to column 56, so the tail holds only the entity and blanks. For
    // example, "&lt;" comes back from "    &lt;". A three-digit code still leaves two blanks
    // before an eight-character entity.
    return Trim(row.right(8));
}

std::optional<QString> codeOfRow(QStringView row)
{
    // Searching for the "&#" pair rather than a lone "&" skips the ampersand in the character
    // column of the ampersand row.
    const qsizetype start = row.indexOf(u"&#");
    if (start < 0)
        return std::nullopt;
    const qsizetype end = row.indexOf(u';', start);
    if (end < 0)
        return std::nullopt;
    return row.mid(start, end - start + 1).toString();
}

std::optional<int> findSpecialRow(const QString &rowOrCharacter)
{
    // Normalising to form C turns a decomposed "e" plus combining acute into the single "é" the
    // table holds, so both spellings match.
    const QString wanted = rowOrCharacter.normalized(QString::NormalizationForm_C);
    if (wanted.isEmpty())
        return std::nullopt;
    bool isNumber = true;
    // The text counts as a number only when every character is an ASCII digit. Anything else goes
    // to the single-character search.
    for (QChar ch : wanted)
        isNumber = isNumber && ch >= u'0' && ch <= u'9';
    if (isNumber) {
        bool ok = false;
        const int n = wanted.toInt(&ok);
        // "1" gives index 0 and "102" gives 101. "0", "103" and a number too large for int all
        // give nullopt.
        if (ok && n >= 1 && n <= int(std::size(kCharacters)))
            return n - 1;
        return std::nullopt;
    }
    // Every table entry is a single UTF-16 unit, so a normalised text longer than one unit cannot
    // match.
    if (wanted.size() != 1)
        return std::nullopt;
    for (int i = 0; i < int(std::size(kCharacters)); ++i) {
        // The first match wins. U+00A8 gives the "umlaut" row rather than "(dieresis)", and U+00D0
        // gives the "&ETH;" row.
        if (kCharacters[i].character == wanted.front().unicode())
            return i;
    }
    return std::nullopt;
}

} // namespace mivo
