/*
 * Builds the frame attribute grid and writes nested FRAMESET markup from it. The constructor
 * stores each outer line followed by its inner lines, so outerLine and innerLine find any cell by
 * arithmetic alone. buildFrameset reads the outer lines' sizes for the outer FRAMESET, then each
 * outer line's inner lines for an inner FRAMESET and one FRAME tag per inner line. The border
 * lives in the name cell of the first outer line. buildFrameset writes "0" into empty border and
 * margin cells, so it changes the grid it reads; setFrameCellByName maps names such as SIZE2.3
 * onto the same lines.
 */
#include "builders/frames/FrameGrid.h"

#include "shell/mdlSupportMivo.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace mivo {

const QString kMissingNameMessage = u"Invalid 'Name' for page!"_s;
const QString kMissingNameTitle = u"Invalid Input!"_s;

namespace {

// n counts from 1; the outer label names the dimension the outer lines stand for, "Row #2" or
// "Column #2".
QString outerLabel(bool rowsFirst, int n)
{
    return (rowsFirst ? u"Row #"_s : u"Column #"_s) + QString::number(n);
}

// Inner lines name the other dimension, so the test on rowsFirst is the reverse of outerLabel's.
QString innerLabel(bool rowsFirst, int k)
{
    if (!rowsFirst)
        return u"Row #"_s + QString::number(k);
    // "Column #10" does not fit the label column.
    return (k > 9 ? u"Colmn #"_s : u"Column #"_s) + QString::number(k);
}

} // namespace

// Example: rowsFirst with 2 rows and 3 columns gives outer 2 and inner 3, so 8 lines: 0 "Row #1",
// 1-3 "Column #1".."Column #3", 4 "Row #2", 5-7 the columns again.
FrameGrid::FrameGrid(bool rowsFirst, int rows, int columns)
    : m_rowsFirst(rowsFirst), m_outer(rowsFirst ? rows : columns), m_inner(rowsFirst ? columns : rows)
{
    m_cells.reserve(qsizetype(m_outer) * (m_inner + 1));
    for (int n = 1; n <= m_outer; ++n) {
        // Only four cells are given: label, size "*", equal "YES" and the border "0" in the name
        // column; the five others are value-initialised to empty strings.
        m_cells.append({outerLabel(rowsFirst, n), u"*"_s, u"YES"_s, u"0"_s});
        for (int k = 1; k <= m_inner; ++k) {
            // Inner defaults: size "*", equal YES, empty name and source, margins "0", scroll
            // AUTO, resize YES.
            m_cells.append({innerLabel(rowsFirst, k), u"*"_s, u"YES"_s, QString(), QString(), u"0"_s, u"0"_s,
                            u"AUTO"_s, u"YES"_s});
        }
    }
}

void FrameGrid::fillColumn(int column, const QString &text)
{
    // Outer lines are written too, so filling ColEqual also changes the outer lines' equal flags
    // and with them the outer size list.
    for (auto &line : m_cells)
        line[size_t(column)] = text;
}

FrameHeadings frameHeadings(bool rowsFirst)
{
    const FrameHeading height{u"Height"_s, u"Height of Row"_s};
    const FrameHeading eqHeight{u"Eq. Hght"_s, u"All Rows Equal - YES/NO"_s};
    const FrameHeading width{u"Width"_s, u"Width of Column"_s};
    const FrameHeading eqWidth{u"Eq. Wdth"_s, u"All Columns Equal - YES/NO"_s};
    FrameHeadings h;
    h.windowCaption = rowsFirst ? u"Rows By Columns"_s : u"Columns By Rows"_s;
    h.across = rowsFirst ? u"Columns"_s : u"Rows"_s;
    h.vertical = rowsFirst ? u"Rows"_s : u"Columns"_s;
    // Order matters: indexes 0-2 head the outer lines' columns, 3-10 the inner ones, and the size
    // and equal headings swap with the orientation.
    h.heads = {{
        rowsFirst ? height : width,
        rowsFirst ? eqHeight : eqWidth,
        {u"Border Size"_s, u"Border Size"_s},
        rowsFirst ? width : height,
        rowsFirst ? eqWidth : eqHeight,
        {u"Name"_s, u"Name of target"_s},
        {u"Source"_s, u"URL or HTML file"_s},
        {u"Mar.\r\nHght"_s, u"Margin Height"_s},
        {u"Mar.\r\nWdth"_s, u"Margin Width"_s},
        {u"Scroll"_s, u"Scrolling - AUTO/YES/NO"_s},
        {u"Resize"_s, u"Allow user resize - YES/NO"_s},
        {rowsFirst ? u"Row:"_s : u"Column:"_s, {}},
        {rowsFirst ? u"Column:"_s : u"Row:"_s, {}},
    }};
    return h;
}

QStringList frameDefaultChoices(FrameDefault which)
{
    if (which == FrameDefault::Scroll)
        return {u"AUTO"_s, u"YES"_s, u"NO"_s};
    return {u"YES"_s, u"NO"_s};
}

// Resize leaves the switch and falls through to the final return, so every enumerator gets a
// column.
int frameDefaultColumn(FrameDefault which)
{
    switch (which) {
    case FrameDefault::Equal:
        return ColEqual;
    case FrameDefault::Scroll:
        return ColScroll;
    case FrameDefault::Resize:
        break;
    }
    return ColResize;
}

bool applyFrameDefault(FrameGrid &grid, FrameDefault which, const QString &text)
{
    // QStringList::contains compares case-sensitively here, so "yes" is refused and the grid is
    // left as it was.
    if (!frameDefaultChoices(which).contains(text))
        return false;
    grid.fillColumn(frameDefaultColumn(which), text);
    return true;
}

QStringList frameCellChoices(int column)
{
    if (column == ColScroll)
        return frameDefaultChoices(FrameDefault::Scroll);
    // The equal and resize columns share the YES/NO choices.
    if (column == ColEqual || column == ColResize)
        return frameDefaultChoices(FrameDefault::Equal);
    return {};
}

namespace {

bool isEqualFlag(const QString &text)
{
    // Blanks and case are ignored, so " yes " counts as equal.
    return Trim(text).toUpper() == u"YES"_s;
}

// The size list of the lines given: explicit sizes in grid order, then one
// "*" per line flagged equal ("100, *").
QString sizeList(const FrameGrid &grid, const QList<int> &lines)
{
    // Example: sizes 100 (NO), 20 (YES), 50 (NO) build ", 100, 50, *"; mid(1) drops the first
    // comma and Trim the blank, giving "100, 50, *". Equal lines always go last, whatever their
    // place in the grid.
    QString list;
    int equal = 0;
    for (int line : lines) {
        if (isEqualFlag(grid.cell(line, ColEqual)))
            ++equal;
        else
            list += u", "_s + grid.cell(line, ColSize);
    }
    for (int i = 0; i < equal; ++i)
        list += u", *"_s;
    return Trim(QStringView(list).mid(1));
}

// A number as the markup writes it: "0", "5", "2.5".
QString plainNumber(double v)
{
    // 'g' with 15 digits drops trailing zeros: 5.0 gives "5" and 2.5 gives "2.5".
    return QString::number(v, 'g', 15);
}

// An empty margin cell becomes "0"; the tag takes the absolute value.
QString marginValue(FrameGrid &grid, int line, int column)
{
    // The "0" is written back into the grid, so the screen shows what the tag used.
    if (grid.cell(line, column).isEmpty())
        grid.setCell(line, column, u"0"_s);
    return plainNumber(std::fabs(Val(grid.cell(line, column))));
}

} // namespace

FramesetOutcome buildFrameset(FrameGrid &grid, bool noFrames, const QString &noFramesText)
{
    FramesetOutcome out;
    const QChar q = u'"';
    const bool rowsFirst = grid.rowsFirst();

    QList<int> outerLines;
    for (int o = 0; o < grid.outerCount(); ++o)
        outerLines.append(grid.outerLine(o));

    // An empty border cell counts as 0 and is shown as "0" afterwards.
    if (grid.cell(0, ColName).isEmpty())
        grid.setCell(0, ColName, u"0"_s);
    // Example: "-2.5" gives 2.5 and rounds half to even to 2.
    const double border = RoundHalfEven(std::fabs(Val(grid.cell(0, ColName))));
    if (border > kMaxFrameBorder) {
        out.status = FramesetOutcome::Status::BorderTooLarge;
        // Only the reported number is clamped so it fits an int; the status already refuses the
        // border.
        out.border = border > 1e9 ? 1000000000 : int(border);
        return out;
    }
    out.border = int(border);

    QString t;
    auto line = [&t](const QString &text) {
        t += text;
        t += CRLF;
    };
    // The outer FRAMESET splits along the outer dimension (ROWS when rowsFirst); its inner ones
    // use the other attribute.
    line((rowsFirst ? u"<FRAMESET ROWS="_s : u"<FRAMESET COLS="_s) + q + sizeList(grid, outerLines) + q +
         u" BORDER="_s + q + QString::number(out.border) + q + u'>');

    for (int o = 0; o < grid.outerCount(); ++o) {
        QList<int> innerLines;
        for (int i = 0; i < grid.innerCount(); ++i)
            innerLines.append(grid.innerLine(o, i));
        line((rowsFirst ? u"  <FRAMESET COLS="_s : u"  <FRAMESET ROWS="_s) + q + sizeList(grid, innerLines) + q +
             u'>');
        for (int frame : innerLines) {
            // A name of blanks only would give NAME="", no target at all.
            if (Trim(grid.cell(frame, ColName)).isEmpty()) {
                out.status = FramesetOutcome::Status::MissingName;
                out.line = frame;
                // Tags gathered so far are dropped, so the tags box is emptied; margin cells
                // already set to "0" for earlier frames stay changed.
                out.tags.clear();
                return out;
            }
            QString tag = u"    <FRAME SRC="_s + q + Trim(grid.cell(frame, ColSource)) + q;
            tag += u" NAME="_s + q + Trim(grid.cell(frame, ColName)) + q;
            tag += u" MARGINHEIGHT="_s + q + marginValue(grid, frame, ColMarginHeight) + q;
            tag += u" MARGINWIDTH="_s + q + marginValue(grid, frame, ColMarginWidth) + q;
            // The scroll text is written as typed, trimmed, without being checked against the
            // choices.
            tag += u" SCROLLING="_s + q + Trim(grid.cell(frame, ColScroll)) + q;
            // Resizing is allowed unless the frame says NO; there is no
            // attribute that allows it.
            if (Trim(grid.cell(frame, ColResize)).toUpper() == u"NO"_s)
                tag += u" NORESIZE"_s;
            line(tag + u'>');
        }
        line(u"  </FRAMESET>"_s);
    }
    line(u"</FRAMESET>"_s);

    // The NOFRAMES section follows an empty line, with the text indented by two blanks at its
    // start.
    if (noFrames) {
        line({});
        line(u"<NOFRAMES>"_s);
        line(u"  <BODY>"_s);
        line(u"  "_s + ToCrLf(noFramesText));
        line(u"  </BODY>"_s);
        line(u"</NOFRAMES>"_s);
    }
    out.tags = t;
    return out;
}

namespace {

// One row of the name table shared by frameCellNames and setFrameCellByName; outer marks prefixes
// that may also address an outer line.
struct CellName
{
    const char16_t *prefix;
    int column;
    bool outer; // also names an outer line's cell
};

constexpr CellName kCellNames[] = {
    {u"SIZE", ColSize, true},
    {u"EQUAL", ColEqual, true},
    {u"NAME", ColName, false},
    {u"SRC", ColSource, false},
    {u"MARGINH", ColMarginHeight, false},
    {u"MARGINW", ColMarginWidth, false},
    {u"SCROLL", ColScroll, false},
    {u"RESIZE", ColResize, false},
};

} // namespace

QStringList frameCellNames()
{
    // BORDER has no line number and leads the list.
    QStringList names{u"BORDER"_s};
    for (const CellName &c : kCellNames) {
        const QString p = QString::fromUtf16(c.prefix);
        if (c.outer)
            names.append(p + u"<o>"_s);
        names.append(p + u"<o>.<i>"_s);
    }
    return names;
}

FrameValueResult setFrameCellByName(FrameGrid &grid, const QString &name, const QString &value)
{
    // BORDER is the first outer line's name cell, where buildFrameset reads the border.
    if (name.compare(u"BORDER"_s, Qt::CaseInsensitive) == 0) {
        grid.setCell(grid.outerLine(0), ColName, value);
        return FrameValueResult::Set;
    }
    // Letters, a number and an optional ".number"; "size2" and "SIZE2.3" match, "SIZE" and
    // "SIZE2." do not.
    static const QRegularExpression re(u"^([A-Z]+)([0-9]+)(?:\\.([0-9]+))?$"_s,
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(name);
    if (!m.hasMatch())
        return FrameValueResult::NotACellName;
    const CellName *found = nullptr;
    for (const CellName &c : kCellNames) {
        // The loop does not stop at a hit; the prefixes differ, so at most one entry matches.
        if (m.captured(1).compare(QString::fromUtf16(c.prefix), Qt::CaseInsensitive) == 0)
            found = &c;
    }
    const bool inner = m.hasCaptured(3);
    // A frame-only prefix such as NAME needs both numbers: "NAME2" is not a cell name.
    if (!found || (!inner && !found->outer))
        return FrameValueResult::NotACellName;
    bool ok = false;
    // A number too large for int fails toInt and is reported as no such line.
    const int o = m.captured(2).toInt(&ok);
    if (!ok || o < 1 || o > grid.outerCount())
        return FrameValueResult::NoSuchLine;
    // Example: rowsFirst with 2 rows and 3 columns, SIZE2.3 gives outerLine(1) = 4 and
    // innerLine(1, 2) = 4 + 1 + 2 = 7.
    int line = grid.outerLine(o - 1);
    if (inner) {
        const int i = m.captured(3).toInt(&ok);
        if (!ok || i < 1 || i > grid.innerCount())
            return FrameValueResult::NoSuchLine;
        line = grid.innerLine(o - 1, i - 1);
    }
    grid.setCell(line, found->column, value);
    return FrameValueResult::Set;
}

} // namespace mivo
