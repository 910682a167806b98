#pragma once

// The BODY tag builder without its widgets: the form model and its BODY
// section, the opening tag, the image box text made from a chosen file, how
// a typed or chosen colour turns into a colour number and back, and the
// preview's sizes and tiling.

#include "settings/SettingsTable.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

namespace mivo {

// The five page colours, in the order of the screen's rows.
enum class BodyColour { Back = 0, Text = 1, Link = 2, ALink = 3, VLink = 4 };

inline constexpr std::array<BodyColour, 5> kBodyColours = {BodyColour::Back, BodyColour::Text, BodyColour::Link,
                                                           BodyColour::ALink, BodyColour::VLink};

// Five colour texts, one per BodyColour.
using BodyColourTexts = std::array<QString, 5>;

// The colours "C&lear Form" sets (and the NONE scheme holds).
const BodyColourTexts &defaultBodyColours();

inline constexpr int kPreviewSmall = 5000;  // twips
inline constexpr int kPreviewMedium = 7500;
inline constexpr int kPreviewLarge = 10000;
inline constexpr int kPreviewMinimum = 4000;
inline constexpr int kPreviewMaximum = 10000;

struct BodyForm
{
    bool bgColor = true; // the background colour, not the image
    BodyColourTexts colours = defaultBodyColours();
    CheckValue folder = 1;    // "Use Folder Name"
    QString imageFile;        // the image's path as the file dialog gave it
    QString imageBox;         // what the image box shows (made from imageFile)
    CheckValue includeTag = 1; // "Inlcude </BODY> tag?"
    QString previewSize = QStringLiteral("MEDIUM");
    QString schemes; // the scheme names, comma-separated (kept by the screen's list)
};

// The BODY section: BGCOLOR, BACKCOLOR, TEXTCOLOR, LINKCOLOR, ALINKCOLOR,
// VLINKCOLOR, FOLDER, IMAGEFILE, INCLUDETAG, PRESIZE, SCHEMES. Colours read
// back upper-cased, as leaving their box makes them; reading IMAGEFILE also
// remakes the image box; a PRESIZE other than the three sizes is ignored.
const SettingsTable<BodyForm> &bodySettings();

// The opening BODY tag with its background and four colours, and with
// includeTag CR LF and the closing tag.
QString buildBodyTag(const BodyForm &form);

// The image path the tag carries. With folder names it is the image box
// without its drive (or root) and with "/" for "\"; without, the box as it
// stands. Lower case, except for paths from "/", whose case the file system
// tells apart.
QString bodyImagePath(const BodyForm &form);

// What the image box shows for a chosen file: the whole path, or with
// folder 0 the file name alone; lower-cased unless the path starts at "/".
QString imageBoxText(const QString &path, CheckValue folder);

// The colour number a typed colour shows: red from its first two
// characters, green from the third and fourth, blue from the last two. A
// character that is no upper-case hex digit counts as 0, and the length is
// not checked ("FFFF" is white).
quint32 typedColourNumber(const QString &typed);

// The colour text of a colour number as the colour dialog gives it: six hex
// digits, black as "000000".
QString colourTextOf(quint32 colour);

// The twips of a preview size name, or 0 for a name that is none of
// "SMALL", "MEDIUM" and "LARGE".
int previewSizeTwips(const QString &sizeName);

// A preview dimension kept within 4000 to 10000 twips.
int clampPreviewTwips(int twips);

// Where the tile is painted over an area: (area / tile) + 1 rows when the
// tile is lower than the area, else 1, and columns likewise, each counted
// from 0 to that number inclusive (one extra row and column).
QList<QPoint> tileOrigins(QSize tile, QSize area);

} // namespace mivo
