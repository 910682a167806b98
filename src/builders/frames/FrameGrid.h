#pragma once

// The frame attribute grid: one outer line per frame row (or column) and,
// below each, one inner line per frame of that row (or column), nine text
// cells a line. The FRAMESET markup is written from these cells.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace mivo {

// The grid's columns. On outer lines only the size, the equal flag and (on
// the first outer line) the border are read; the rest is shown grey.
enum FrameColumn : int {
    ColLabel = 0,
    ColSize = 1,
    ColEqual = 2,
    ColName = 3, // the border size on outer lines
    ColSource = 4,
    ColMarginHeight = 5,
    ColMarginWidth = 6,
    ColScroll = 7,
    ColResize = 8,
};
inline constexpr int kFrameGridColumns = 9;

class FrameGrid
{
public:
    // A freshly set-up grid. rowsFirst: one outer line per frame row with an
    // inner line per column ("Rows By Columns"); otherwise the mirror image.
    FrameGrid(bool rowsFirst, int rows, int columns);

    bool rowsFirst() const { return m_rowsFirst; }
    int outerCount() const { return m_outer; }
    int innerCount() const { return m_inner; }
    int lineCount() const { return int(m_cells.size()); }

    // Grid lines of outer line o and of its inner line i (both from 0).
    int outerLine(int o) const { return o * (m_inner + 1); }
    int innerLine(int o, int i) const { return outerLine(o) + 1 + i; }
    bool isOuterLine(int line) const { return line % (m_inner + 1) == 0; }
    // The grey cells of outer lines, never read.
    bool isUnusedCell(int line, int column) const { return isOuterLine(line) && column >= ColSource; }

    const QString &cell(int line, int column) const { return m_cells[line][size_t(column)]; }
    void setCell(int line, int column, const QString &text) { m_cells[line][size_t(column)] = text; }

    // Writes `text` into `column` of every line.
    void fillColumn(int column, const QString &text);

private:
    bool m_rowsFirst;
    int m_outer;
    int m_inner;
    QList<std::array<QString, kFrameGridColumns>> m_cells;
};

// The texts of the heading labels above the grid.
struct FrameHeading
{
    QString caption;
    QString toolTip;
};
struct FrameHeadings
{
    QString windowCaption; // "Rows By Columns" or "Columns By Rows"
    QString across;        // the label across the top
    QString vertical;      // the rotated label down the side
    // Index 0-2 head the outer lines' columns 1-3, 3-10 the inner lines'
    // columns 1-8, 11 and 12 name the outer and the inner dimension.
    std::array<FrameHeading, 13> heads;
};
FrameHeadings frameHeadings(bool rowsFirst);

// Widths of the nine columns, in twips.
inline constexpr std::array<int, kFrameGridColumns> kFrameColumnTwips = {900, 600, 650, 1500, 2050,
                                                                         450, 450, 1000, 500};

// The default combos: the choices each offers, and the column it fills.
enum class FrameDefault { Equal, Scroll, Resize };
QStringList frameDefaultChoices(FrameDefault which);
int frameDefaultColumn(FrameDefault which);
// Fills the combo's column on every line with `text`; other texts change nothing.
bool applyFrameDefault(FrameGrid &grid, FrameDefault which, const QString &text);

// The fixed choices a cell's editor offers; empty for free text.
QStringList frameCellChoices(int column);

// What "&Build Tags" gives.
struct FramesetOutcome
{
    enum class Status {
        Built,
        BorderTooLarge, // nothing is built; the tags box keeps its text
        MissingName     // the "Invalid Input!" message; the tags box is emptied
    };
    Status status = Status::Built;
    QString tags;    // with CR LF after every line
    int border = 0;  // the border size read
    int line = -1;   // MissingName: the grid line of the frame without a name
};

// Writes the nested FRAMESET markup (and, when noFrames, a NOFRAMES section
// holding `noFramesText`). Like the screen, it writes "0" into an empty
// border cell and into the empty margin cells of the frames it writes.
FramesetOutcome buildFrameset(FrameGrid &grid, bool noFrames, const QString &noFramesText);

inline constexpr int kMaxFrameBorder = 250;
extern const QString kMissingNameMessage; // "Invalid 'Name' for page!"
extern const QString kMissingNameTitle;   // "Invalid Input!"

// The command line's names for cells: SIZE<o>, EQUAL<o> for an outer line;
// SIZE<o>.<i>, EQUAL<o>.<i>, NAME<o>.<i>, SRC<o>.<i>, MARGINH<o>.<i>,
// MARGINW<o>.<i>, SCROLL<o>.<i>, RESIZE<o>.<i> for a frame; BORDER.
// Numbers count from 1, as the grid's labels do.
enum class FrameValueResult { NotACellName, Set, NoSuchLine };
FrameValueResult setFrameCellByName(FrameGrid &grid, const QString &name, const QString &value);
// The names above as patterns, for help texts.
QStringList frameCellNames();

} // namespace mivo
