/*
 * Holds the logic behind the FONT builder: the relative size list and its preview point sizes, the
 * alternate-face text in both directions, colour text conversions, the FONT settings table and the
 * tag assembly. The window fills a FontForm, buildFontTag turns it into three CR LF lines, and
 * fontSettings maps each form field to a stored key. Most keys use the generic text and check
 * bindings. ALTFONT, FONTSIZE, SUB, SUP and COLOR get their own readers, so that loading applies
 * the same rules as the controls. The lists and the settings table are function-local statics
 * built on first use.
 */
#include "builders/text/FontBuilder.h"

#include "colour/dgColorcls.h"

using namespace Qt::StringLiterals;

namespace mivo {

const QStringList &fontSizeList()
{
    static const QStringList sizes = {u"-7"_s, u"-6"_s, u"-5"_s, u"-4"_s, u"-3"_s, u"-2"_s, u"-1"_s, u"0"_s,
                                      u"+1"_s, u"+2"_s, u"+3"_s, u"+4"_s, u"+5"_s, u"+6"_s, u"+7"_s};
    return sizes;
}

std::optional<int> previewPointSize(QStringView sizeText)
{
    // This array is indexed in step with fontSizeList. "-7" at index 0 gives 3 points, "0" at 7
    // gives 10, "+1" at 8 also gives 10, and "+7" at 14 gives 48.
    static constexpr int points[] = {3, 4, 5, 6, 7, 8, 9, 10, 10, 12, 14, 16, 24, 36, 48};
    const qsizetype at = fontSizeList().indexOf(sizeText);
    // indexOf gives -1 for any text not in the list, including an empty box. Because the list and
    // the array both have 15 entries, the array is never read out of range.
    if (at < 0)
        return std::nullopt;
    return points[at];
}

QString gatherAltFaces(const QString &currentFace, const QStringList &selected)
{
    QString list;
    for (const QString &entry : selected) {
        // Example: current face "Arial" with selected {"(None)", "Arial", "Verdana", "Tahoma"}
        // gives "Verdana,Tahoma". Selecting only "(None)" gives an empty string.
        if (entry == noneEntry() || entry == currentFace)
            continue;
        if (!list.isEmpty())
            list += u',';
        list += entry;
    }
    return list;
}

QStringList splitAltFaces(const QString &stored)
{
    QStringList entries;
    // Example: "Verdana,,Tahoma,Verdana" gives {"Verdana", "Tahoma"}. An empty stored text splits
    // into one empty piece, so the result is an empty list.
    for (const QString &piece : stored.split(u',')) {
        // An empty piece matches no entry; an entry is selected only once.
        if (!piece.isEmpty() && !entries.contains(piece))
            entries.append(piece);
    }
    return entries;
}

QString fontFacePart(bool faceTag, const QString &face, const QString &altFaces)
{
    if (!faceTag)
        return u"<FONT"_s;
    QString part = u"<FONT FACE=\""_s + face;
    // Face "Arial" with alternates "Verdana,Tahoma" gives <FONT FACE="Arial,Verdana,Tahoma".
    // Alternates equal to the face give <FONT FACE="Arial".
    if (!altFaces.isEmpty() && altFaces != noneEntry() && altFaces != face)
        part += u',' + altFaces;
    part += u'"';
    return part;
}

quint32 colourFromHexPairs(const QString &hex)
{
    dgColorcls colour;
    colour.setConvert2Hex(false);
    // Each channel is two characters from a fixed offset. mid past the end of a short text yields
    // an empty piece, so "FF" fills only the red channel.
    const qint64 red = colour.ConvertSingle(hex.mid(0, 2)).toInteger();
    const qint64 green = colour.ConvertSingle(hex.mid(2, 2)).toInteger();
    const qint64 blue = colour.ConvertSingle(hex.mid(4, 2)).toInteger();
    return quint32(colorNumber(int(red), int(green), int(blue)));
}

namespace {

// ALTFONT: every selected entry, "(None)" included, that is not the current
// face. Reading it selects the entries it names.
SettingValue<FontForm> altFontValue()
{
    return {u"ALTFONT"_s,
            [](const FontForm &f) {
                QStringList faces;
                for (const QString &entry : f.altSelected) {
                    // Unlike gatherAltFaces, this keeps "(None)", so a stored text can reselect
                    // entry 0. Only the current face is dropped.
                    if (entry != f.curFont)
                        faces.append(entry);
                }
                return Trim(faces.join(u','));
            },
            [](FontForm &f, const QString &t) { f.altSelected = splitAltFaces(t); }, u"faces joined by \",\""_s};
}

// FONTSIZE: one of the size box's entries. Any other text leaves the box
// empty, so no SIZE is written.
SettingValue<FontForm> fontSizeValue()
{
    return {u"FONTSIZE"_s, [](const FontForm &f) { return Trim(f.fontSize); },
            [](FontForm &f, const QString &t) { f.fontSize = fontSizeList().contains(t) ? t : QString(); },
            u"-7 to -1, 0 or +1 to +7 (any other text: no size)"_s};
}

// SUB and SUP: ticking one unticks the other, as the two boxes do.
SettingValue<FontForm> scriptValue(const QString &name, CheckValue FontForm::*box, CheckValue FontForm::*other)
{
    SettingValue<FontForm> value = textform::check(name, box, textform::CheckStyle::Blank);
    // This reader replaces the one textform::check built. Only a checked value (1) clears the
    // partner box; a greyed value leaves the partner untouched.
    value.read = [box, other](FontForm &f, const QString &t) {
        f.*box = readCheckValue(t);
        if (f.*box == 1)
            f.*other = 0;
    };
    return value;
}

// COLOR: the hex box's text; the swatch takes the colour its pairs give.
SettingValue<FontForm> colourValue()
{
    return {u"COLOR"_s, [](const FontForm &f) { return Trim(f.colorHex); },
            [](FontForm &f, const QString &t) {
                f.colorHex = t;
                // The swatch colour is not stored, so it is rebuilt here from the hex text on
                // every load.
                f.color = colourFromHexPairs(t);
            },
            u"hex colour RRGGBB"_s};
}

} // namespace

QString colourAttributeText(const QString &hex)
{
    // Examples: "0" becomes "000000" and "255" becomes "000255". "FF" contains letters and
    // "123456" is already six long, so both pass unchanged.
    bool digits = !hex.isEmpty() && hex.size() < 6;
    for (QChar c : hex) {
        if (c < u'0' || c > u'9')
            digits = false;
    }
    return digits ? hex.rightJustified(6, u'0') : hex;
}

const SettingsTable<FontForm> &fontSettings()
{
    using textform::CheckStyle;
    // The SUB and SUP entries each name the other, so ticking one on load clears its partner.
    static const SettingsTable<FontForm> table = {
        textform::text(u"CURFONT"_s, &FontForm::curFont),
        altFontValue(),
        fontSizeValue(),
        textform::check(u"FACE"_s, &FontForm::face, CheckStyle::Blank),
        textform::check(u"CENTER"_s, &FontForm::center, CheckStyle::Blank),
        colourValue(),
        textform::check(u"BOLD"_s, &FontForm::bold, CheckStyle::Blank),
        textform::check(u"ITALIC"_s, &FontForm::italic, CheckStyle::Blank),
        textform::check(u"UNDERLINE"_s, &FontForm::underline, CheckStyle::Blank),
        textform::check(u"STRIKE"_s, &FontForm::strike, CheckStyle::Blank),
        scriptValue(u"SUB"_s, &FontForm::sub, &FontForm::sup),
        scriptValue(u"SUP"_s, &FontForm::sup, &FontForm::sub),
        textform::check(u"INCLUDE"_s, &FontForm::include, CheckStyle::Blank),
        textform::text(u"TEXT"_s, &FontForm::text),
    };
    return table;
}

QString fontAltFaces(const FontForm &form)
{
    return gatherAltFaces(form.curFont, form.altSelected);
}

QString buildFontTag(const FontForm &form)
{
    QString tag = fontFacePart(ticked(form.face), form.curFont, fontAltFaces(form));
    // A size that Val reads as 0, such as the default "0", adds no SIZE. "+3" adds " SIZE=+3",
    // without quotes.
    if (Val(form.fontSize) != 0)
        tag += u" SIZE="_s + form.fontSize;
    // Only the exact text "000000" skips COLOR. Black picked in the dialog shows "0", which still
    // writes COLOR="#000000" after padding.
    if (form.colorHex != u"000000"_s)
        tag += u" COLOR=\"#"_s + colourAttributeText(form.colorHex) + u'"';
    tag += u'>';
    tag += CRLF;

    struct Style
    {
        CheckValue FontForm::*box;
        QStringView open, close;
    };
    // Opening tags follow this order and closing tags the reverse, so the elements nest. For
    // example, Bold and Italic give <B><I>text</I></B>.
    static constexpr Style styles[] = {
        {&FontForm::center, u"<CENTER>", u"</CENTER>"}, {&FontForm::bold, u"<B>", u"</B>"},
        {&FontForm::italic, u"<I>", u"</I>"},           {&FontForm::underline, u"<U>", u"</U>"},
        {&FontForm::strike, u"<STRIKE>", u"</STRIKE>"}, {&FontForm::sub, u"<SUB>", u"</SUB>"},
        {&FontForm::sup, u"<SUP>", u"</SUP>"},
    };
    for (const Style &s : styles) {
        if (ticked(form.*s.box))
            tag += s.open;
    }
    // Without Include Text, the ticked style tags still open and close around nothing.
    if (ticked(form.include))
        tag += form.text;
    for (auto s = std::rbegin(styles); s != std::rend(styles); ++s) {
        if (ticked(form.*(s->box)))
            tag += s->close;
    }
    tag += CRLF;
    tag += u"</FONT>"_s;
    tag += CRLF;
    return tag;
}

} // namespace mivo
