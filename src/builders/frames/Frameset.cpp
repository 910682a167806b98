/*
 * Holds the frameset builder's settings table and the rules for its two count boxes: the text kept
 * while typing, the text shown on leaving, the number of frames a text stands for, and whether an
 * orientation may be chosen.
 */
#include "builders/frames/Frameset.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace mivo {

const QString kImproperCountsMessage = u"Improper number of rows/columns entered, please try again."_s;
const QString kImproperCountsTitle = u"Error in Input"_s;

const SettingsTable<FrameForm> &frameSettings()
{
    // Each entry ties a key of the FRAME section to one FrameForm field.
    static const SettingsTable<FrameForm> table = {
        textform::text(u"TITLE"_s, &FrameForm::title),
        textform::text(u"ROWS"_s, &FrameForm::rows),
        textform::text(u"COLUMNS"_s, &FrameForm::columns),
        textform::check(u"NOFRAME"_s, &FrameForm::noFrames, textform::CheckStyle::Plain),
        textform::text(u"TEXT"_s, &FrameForm::noFramesText),
    };
    return table;
}

QString countTextAfterChange(const QString &text)
{
    return Val(text) == 0 ? QString() : text;
}

QString countTextOnLeaving(const QString &text)
{
    const double v = std::fabs(Val(text));
    return v == 0 ? QString() : NumberText(v);
}

int frameCount(const QString &text)
{
    // Example: "-3.5" gives 3.5, which rounds half to even to 4.
    const double v = RoundHalfEven(std::fabs(Val(text)));
    // Anything above 10 is refused before a grid is made; keep the type safe.
    return v > 1000 ? 1000 : int(v);
}

FrameCountCheck checkFrameCounts(const QString &rows, const QString &columns)
{
    const double r = Val(rows);
    const double c = Val(columns);
    if (r == 0 || c == 0)
        return FrameCountCheck::Ignore;
    // The limit is tested before rounding, so "10.4" is refused although it would round to 10.
    if (std::fabs(r) > 10 || std::fabs(c) > 10)
        return FrameCountCheck::Improper;
    // "0.4" passes the test above but would give a grid without lines.
    if (frameCount(rows) == 0 || frameCount(columns) == 0)
        return FrameCountCheck::Improper;
    return FrameCountCheck::Accept;
}

} // namespace mivo
