#pragma once

// The frameset builder's own fields: the page title, the numbers of frame
// rows and columns as typed, and the NOFRAMES section. The counts decide the
// attribute grid; the grid itself (FrameGrid.h) writes the markup.

#include "settings/SettingsTable.h"

#include <QString>

namespace mivo {

struct FrameForm
{
    QString title; // kept and saved; the markup does not use it
    QString rows;
    QString columns;
    CheckValue noFrames = 1;
    QString noFramesText = QStringLiteral("Message to display in browsers that do not handle forms");
};

// The FRAME section: TITLE, ROWS, COLUMNS, NOFRAME, TEXT.
const SettingsTable<FrameForm> &frameSettings();

// A count box's text after the author changed it: emptied when its value is 0
// (so "-", "0" and letters vanish at once), otherwise left as typed.
QString countTextAfterChange(const QString &text);

// A count box's text when the author leaves it: the absolute value with a
// leading blank ("-3" -> " 3", "2.5" -> " 2.5"); empty stays empty.
QString countTextOnLeaving(const QString &text);

// What an orientation button does with the two counts.
enum class FrameCountCheck {
    Ignore,   // a count is empty or 0: the button does nothing
    Improper, // a count above 10, or one that rounds to no frame at all
    Accept
};
FrameCountCheck checkFrameCounts(const QString &rows, const QString &columns);

// The number of frames a count box stands for: its absolute value rounded
// to a whole number, halves to even ("2.5" -> 2).
int frameCount(const QString &text);

// "Improper number of rows/columns entered, please try again." under "Error in Input".
extern const QString kImproperCountsMessage;
extern const QString kImproperCountsTitle;

} // namespace mivo
