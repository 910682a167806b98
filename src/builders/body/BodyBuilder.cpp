/*
 * Turns a BodyForm into the opening BODY tag and holds the helpers the BODY screen and its
 * settings share. bodySettings maps each stored value onto the form through a pair of lambdas, one
 * giving the text to save and one taking the text read back. The IMAGEFILE setter rebuilds
 * imageBox from the folder flag the form holds at that moment, and FOLDER is listed ahead of it.
 * buildBodyTag takes the image path from bodyImagePath. Colour numbers keep red in the low byte,
 * then green, then blue.
 */
#include "builders/body/BodyBuilder.h"

#include "colour/dgColorcls.h"
#include "shell/mdlSupportMivo.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace mivo {

const BodyColourTexts &defaultBodyColours()
{
    static const BodyColourTexts colours = {u"FFFFFF"_s, u"000000"_s, u"0000FF"_s, u"FF0000"_s, u"800080"_s};
    return colours;
}

namespace {

SettingValue<BodyForm> colourValue(const QString &name, BodyColour c)
{
    // The row index is captured by value. Saving trims the text and reading upper-cases it, so a
    // stored "ff0000" comes back as "FF0000".
    const int i = int(c);
    return {name, [i](const BodyForm &f) { return Trim(f.colours[i]); },
            [i](BodyForm &f, const QString &t) { f.colours[i] = t.toUpper(); }};
}

bool startsAtRoot(const QString &path)
{
    return path.startsWith(u'/');
}

} // namespace

const SettingsTable<BodyForm> &bodySettings()
{
    static const SettingsTable<BodyForm> table = {
        textform::boolean(u"BGCOLOR"_s, &BodyForm::bgColor),
        colourValue(u"BACKCOLOR"_s, BodyColour::Back),
        colourValue(u"TEXTCOLOR"_s, BodyColour::Text),
        colourValue(u"LINKCOLOR"_s, BodyColour::Link),
        colourValue(u"ALINKCOLOR"_s, BodyColour::ALink),
        colourValue(u"VLINKCOLOR"_s, BodyColour::VLink),
        textform::check(u"FOLDER"_s, &BodyForm::folder, textform::CheckStyle::Plain),
        {u"IMAGEFILE"_s, [](const BodyForm &f) { return Trim(f.imageFile); },
         [](BodyForm &f, const QString &t) {
             // The box is rebuilt from f.folder as it stands when this setter runs, not from the
             // FOLDER value stored with it.
             f.imageFile = t;
             f.imageBox = imageBoxText(t, f.folder);
         }},
        textform::check(u"INCLUDETAG"_s, &BodyForm::includeTag, textform::CheckStyle::Plain),
        {u"PRESIZE"_s, [](const BodyForm &f) { return Trim(f.previewSize); },
         [](BodyForm &f, const QString &t) {
             // previewSizeTwips compares case-sensitively, so "small" or an empty value leaves the
             // form's current size in place.
             if (previewSizeTwips(t) != 0)
                 f.previewSize = t;
         }},
        textform::text(u"SCHEMES"_s, &BodyForm::schemes),
    };
    return table;
}

QString imageBoxText(const QString &path, CheckValue folder)
{
    // With folder names on, the box keeps the path as given; otherwise the path goes through
    // MakeWebPath with mode 0.
    const QString shown = folder != 0 ? path : MakeWebPath(path, 0);
    // With folder 1, "C:\Img\A.GIF" shows as "c:\img\a.gif", while "/home/Img/A.GIF" keeps its
    // case.
    return startsAtRoot(path) ? shown : shown.toLower();
}

QString bodyImagePath(const BodyForm &form)
{
    // The path is whole however long it is: no count of its characters is kept.
    if (form.folder != 0) {
        // With folder names, the box text goes through MakeWebPath with mode 1, and the case rule
        // is tested on imageBox.
        const QString web = MakeWebPath(form.imageBox, 1);
        return startsAtRoot(form.imageBox) ? web : web.toLower();
    }
    // Without folder names, the box text is used as it stands, and the case rule is tested on
    // imageFile.
    return startsAtRoot(form.imageFile) ? form.imageBox : form.imageBox.toLower();
}

QString buildBodyTag(const BodyForm &form)
{
    // Gives name="value"; callers put the separating space in front.
    auto attribute = [](const QString &name, const QString &value) {
        return name + u"=\""_s + value + u'"';
    };
    QString tag = u"<BODY "_s;
    // Only one of BGCOLOR and BACKGROUND is written. With the default colours and bgColor the tag
    // is <BODY BGCOLOR="#FFFFFF" TEXT="#000000" LINK="#0000FF" ALINK="#FF0000" VLINK="#800080">.
    if (form.bgColor)
        tag += attribute(u"BGCOLOR"_s, u'#' + form.colours[int(BodyColour::Back)]);
    else
        tag += attribute(u"BACKGROUND"_s, bodyImagePath(form));
    tag += u' ' + attribute(u"TEXT"_s, u'#' + form.colours[int(BodyColour::Text)]);
    tag += u' ' + attribute(u"LINK"_s, u'#' + form.colours[int(BodyColour::Link)]);
    tag += u' ' + attribute(u"ALINK"_s, u'#' + form.colours[int(BodyColour::ALink)]);
    tag += u' ' + attribute(u"VLINK"_s, u'#' + form.colours[int(BodyColour::VLink)]);
    tag += u'>';
    if (form.includeTag != 0)
        tag += CRLF.toString() + u"</BODY>"_s;
    return tag;
}

quint32 typedColourNumber(const QString &typed)
{
    dgColorcls colour;
    colour.setConvert2Hex(false);
    // Hex output is turned off, so each two-character pair comes back as a number.
    const auto channel = [&colour](const QString &pair) { return colour.ConvertSingle(pair).toInteger(); };
    const qint64 red = channel(typed.left(2));
    // Short texts overlap: for "FFFF", left, mid and right each read "FF".
    const qint64 green = channel(typed.mid(2, 2));
    const qint64 blue = channel(typed.right(2));
    // With channels worth 255, 128 and 0, the number is 255 + 128*256 + 0*65536 = 33023.
    return quint32(red + green * 256 + blue * 65536);
}

QString colourTextOf(quint32 colour)
{
    dgColorcls convert;
    convert.setConvert2Hex(true);
    const QString text = convert.ConvertColor(DynValue(qint64(colour))).toText();
    // Only a bare "0" is widened to six digits; any other text is passed on as the converter gives
    // it.
    return text == u"0"_s ? u"000000"_s : text;
}

int previewSizeTwips(const QString &sizeName)
{
    if (sizeName == u"SMALL"_s)
        return kPreviewSmall;
    if (sizeName == u"MEDIUM"_s)
        return kPreviewMedium;
    if (sizeName == u"LARGE"_s)
        return kPreviewLarge;
    return 0;
}

int clampPreviewTwips(int twips)
{
    // Out-of-range dimensions are clamped, e.g. 12000 becomes 10000 and 3000 becomes 4000.
    return std::clamp(twips, kPreviewMinimum, kPreviewMaximum);
}

QList<QPoint> tileOrigins(QSize tile, QSize area)
{
    QList<QPoint> origins;
    // A zero or negative tile size gives no origins and keeps the divisions below from dividing by
    // zero.
    if (tile.width() <= 0 || tile.height() <= 0)
        return origins;
    // A tile 100 high over an area 250 high gives 250/100 + 1 = 3, and the loop below runs 0..3,
    // placing rows at y 0, 100, 200 and 300.
    const int rows = tile.height() < area.height() ? area.height() / tile.height() + 1 : 1;
    const int columns = tile.width() < area.width() ? area.width() / tile.width() + 1 : 1;
    for (int i = 0; i <= rows; ++i) {
        for (int j = 0; j <= columns; ++j)
            origins.append(QPoint(j * tile.width(), i * tile.height()));
    }
    return origins;
}

} // namespace mivo
