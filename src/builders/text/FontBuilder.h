#pragma once

// The FONT tag builder: a FONT element with a face list, a size and a
// colour, around optional style elements and the author's text. Also the
// pieces the special font effects pages share with it: the size list, the
// preview sizes, the alternate-face list and the FACE part of a FONT tag.

#include "settings/SettingsTable.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace mivo {

// The face every font box starts with.
inline QString defaultFace()
{
    return QStringLiteral("Times New Roman");
}

// Entry 0 of every alternate-face list; never taken as a face.
inline QString noneEntry()
{
    return QStringLiteral("(None)");
}

// The 15 relative sizes of the size boxes, "-7" to "+7".
const QStringList &fontSizeList();

// The point size a preview shows for a relative size; "+1" shows at 10
// points like "0". Any other text has none (the preview keeps its size).
std::optional<int> previewPointSize(QStringView sizeText);

// The alternate faces of a build: the selected entries other than "(None)"
// that differ from the current face, in list order, joined by "," without
// blanks. `selected` holds the selected entries' texts in list order.
QString gatherAltFaces(const QString &currentFace, const QStringList &selected);

// The stored alternate-face text split into the entries it selects.
QStringList splitAltFaces(const QString &stored);

// The start of a FONT tag up to its face: with the face box ticked
// `<FONT FACE="face,alternates"` (alternates only when they are neither
// empty nor "(None)" nor the face itself), otherwise `<FONT`.
QString fontFacePart(bool faceTag, const QString &face, const QString &altFaces);

// The colour number of a stored colour text: characters 1-2, 3-4 and 5-6,
// each read as a two-digit hex channel (a lone digit counts twice, an
// empty piece and anything but 0-9 and A-F give 0).
quint32 colourFromHexPairs(const QString &hex);

// The colour text as a colour attribute writes it: digits only and shorter
// than six (black chosen in the dialog shows "0") are padded with zeros.
QString colourAttributeText(const QString &hex);

struct FontForm
{
    QString curFont = defaultFace();
    // The selected entries of the alternate-face list, in list order;
    // "(None)" stands for entry 0.
    QStringList altSelected = {noneEntry()};
    QString fontSize = QStringLiteral("0");
    CheckValue face = 1;
    CheckValue center = 0;
    QString colorHex = QStringLiteral("000000");
    // The swatch's colour number (the preview's text colour). Not stored:
    // loading derives it from colorHex.
    quint32 color = 0;
    CheckValue bold = 0;
    CheckValue italic = 0;
    CheckValue underline = 0;
    CheckValue strike = 0;
    CheckValue sub = 0;
    CheckValue sup = 0;
    CheckValue include = 0;
    QString text = QStringLiteral("The Quick Brown Fox Jumped Over The Lazy Black Dog");
};

// A check box counts as ticked only when checked; a greyed box does not.
inline bool ticked(CheckValue v)
{
    return v == 1;
}

// The FONT section: CURFONT, ALTFONT, FONTSIZE, FACE, CENTER, COLOR, BOLD,
// ITALIC, UNDERLINE, STRIKE, SUB, SUP, INCLUDE, TEXT.
const SettingsTable<FontForm> &fontSettings();

// The alternate faces the FONT builder gathers for a build.
QString fontAltFaces(const FontForm &form);

// Three lines, each ending in CR LF: the FONT start tag, the style tags
// around the optional text, and </FONT>.
QString buildFontTag(const FontForm &form);

} // namespace mivo
