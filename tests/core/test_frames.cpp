// The frameset builder: its count boxes, the attribute grid's layout and
// default combos, the FRAMESET markup, and the FRAME section.

#include "CoreTestSupport.h"

#include "builders/frames/FrameGrid.h"
#include "builders/frames/Frameset.h"
#include "settings/SavedSettings.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

// Each case gives what the user typed, what the box shows while typing, and what it shows once
// focus leaves.
struct CountCase
{
    const char16_t *typed;
    const char16_t *afterChange;
    const char16_t *onLeaving;
};

TEST(FrameCounts, BoxesEmptyAtZeroAndShowTheAbsoluteValueOnLeaving)
{
    // Text that is empty, "-", "0" or not a number clears the box. On leaving, the sign is dropped
    // and a leading space added, " 7x" keeps only its number, and "-0.5" shows as " .5" with no
    // leading zero.
    const CountCase cases[] = {
        {u"", u"", u""},         {u"-", u"", u""},           {u"0", u"", u""},
        {u"abc", u"", u""},      {u"3", u"3", u" 3"},        {u"-3", u"-3", u" 3"},
        {u"2.5", u"2.5", u" 2.5"}, {u" 7x", u" 7x", u" 7"},  {u"-0.5", u"-0.5", u" .5"},
    };
    for (const CountCase &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(countTextAfterChange(typed), QString::fromUtf16(c.afterChange));
        EXPECT_EQ(countTextOnLeaving(typed), QString::fromUtf16(c.onLeaving));
    }
}

TEST(FrameCounts, OrientationButtonsCheckBothCounts)
{
    using C = FrameCountCheck;
    const struct
    {
        const char16_t *rows, *columns;
        C check;
    } cases[] = {
        {u"3", u"11", C::Improper},  {u"-11", u"2", C::Improper}, {u"10.5", u"1", C::Improper},
        {u"", u"2", C::Ignore},      {u"2", u"0", C::Ignore},     {u"x", u"x", C::Ignore},
        {u"10", u"10", C::Accept},   {u"-3", u"2", C::Accept},    {u"1", u"1", C::Accept},
        {u"2.5", u"0.6", C::Accept}, {u"0.4", u"3", C::Improper}, {u"3", u".5", C::Improper},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.rows).toStdString() + " x " + QString::fromUtf16(c.columns).toStdString());
        EXPECT_EQ(checkFrameCounts(QString::fromUtf16(c.rows), QString::fromUtf16(c.columns)), c.check);
    }
    // frameCount rounds half to even and drops the sign: 2.5 gives 2, 3.5 gives 4 and " -3" gives
    // 3.
    EXPECT_EQ(frameCount(u"2.5"_s), 2);
    EXPECT_EQ(frameCount(u"3.5"_s), 4);
    EXPECT_EQ(frameCount(u" -3"_s), 3);
}

// The labels and the cells of every line of a fresh grid.
TEST(FrameGridLayout, LinesInBothOrientations)
{
    // Each outer line is followed by its inner lines, so 2 rows of 10 columns take 2 × (1 + 10) =
    // 22 lines. The label "Colmn #10" is checked as it stands.
    const FrameGrid rows(true, 2, 10);
    ASSERT_EQ(rows.lineCount(), 22);
    EXPECT_EQ(rows.cell(0, ColLabel), u"Row #1"_s);
    EXPECT_EQ(rows.cell(1, ColLabel), u"Column #1"_s);
    EXPECT_EQ(rows.cell(9, ColLabel), u"Column #9"_s);
    EXPECT_EQ(rows.cell(10, ColLabel), u"Colmn #10"_s);
    EXPECT_EQ(rows.cell(11, ColLabel), u"Row #2"_s);
    EXPECT_EQ(rows.cell(21, ColLabel), u"Colmn #10"_s);
    EXPECT_EQ(rows.innerLine(1, 9), 21);

    // With columns first, the outer lines are columns and the inner lines are rows, and the labels
    // follow.
    const FrameGrid cols(false, 10, 2);
    ASSERT_EQ(cols.lineCount(), 22);
    EXPECT_EQ(cols.cell(0, ColLabel), u"Column #1"_s);
    EXPECT_EQ(cols.cell(10, ColLabel), u"Row #10"_s);
    EXPECT_EQ(cols.cell(11, ColLabel), u"Column #2"_s);

    // The outer line's fourth cell holds "0". It is the same cell the BORDER name sets, and its
    // cells from the source column on are unused.
    const QStringList outer{u"Row #1"_s, u"*"_s, u"YES"_s, u"0"_s, {}, {}, {}, {}, {}};
    const QStringList inner{u"Column #1"_s, u"*"_s, u"YES"_s, {}, {}, u"0"_s, u"0"_s, u"AUTO"_s, u"YES"_s};
    for (int c = 0; c < kFrameGridColumns; ++c) {
        EXPECT_EQ(rows.cell(0, c), outer[c]) << c;
        EXPECT_EQ(rows.cell(1, c), inner[c]) << c;
        EXPECT_EQ(rows.isUnusedCell(0, c), c >= ColSource) << c;
        EXPECT_FALSE(rows.isUnusedCell(1, c)) << c;
    }
}

TEST(FrameGridLayout, HeadingsSwapWithTheOrientation)
{
    const FrameHeadings r = frameHeadings(true);
    const FrameHeadings c = frameHeadings(false);
    EXPECT_EQ(r.windowCaption, u"Rows By Columns"_s);
    EXPECT_EQ(c.windowCaption, u"Columns By Rows"_s);
    EXPECT_EQ(r.across + r.vertical, u"ColumnsRows"_s);
    EXPECT_EQ(c.across + c.vertical, u"RowsColumns"_s);
    // Heads 0 and 1 swap places with heads 3 and 4 when the orientation changes. Heads 2 and 5 to
    // 10 stay the same, and 11 and 12 swap their words.
    for (int i : {0, 1, 3, 4}) {
        const int mirror = i < 2 ? i + 3 : i - 3;
        EXPECT_EQ(r.heads[size_t(i)].caption, c.heads[size_t(mirror)].caption) << i;
        EXPECT_EQ(r.heads[size_t(i)].toolTip, c.heads[size_t(mirror)].toolTip) << i;
    }
    EXPECT_EQ(r.heads[1].toolTip, u"All Rows Equal - YES/NO"_s);
    EXPECT_EQ(c.heads[1].toolTip, u"All Columns Equal - YES/NO"_s);
    EXPECT_EQ(r.heads[7].caption, u"Mar.\r\nHght"_s);
    EXPECT_EQ(r.heads[11].caption + r.heads[12].caption, u"Row:Column:"_s);
    EXPECT_EQ(c.heads[11].caption + c.heads[12].caption, u"Column:Row:"_s);
    for (int i = 2; i <= 10; ++i) {
        if (i != 3 && i != 4) {
            EXPECT_EQ(r.heads[size_t(i)].caption, c.heads[size_t(i)].caption) << i;
        }
    }
}

TEST(FrameGridLayout, DefaultCombosFillWholeColumns)
{
    // An accepted default fills its column on every line, outer lines included, and leaves every
    // other cell alone. "AUTO" is not a Resize choice, and lowercase "no" is not accepted, so
    // those leave the grid unchanged and return false.
    const struct
    {
        FrameDefault which;
        const char16_t *text;
        int column;
        bool applied;
    } cases[] = {
        {FrameDefault::Equal, u"NO", ColEqual, true},     {FrameDefault::Scroll, u"NO", ColScroll, true},
        {FrameDefault::Scroll, u"YES", ColScroll, true},  {FrameDefault::Resize, u"NO", ColResize, true},
        {FrameDefault::Resize, u"AUTO", ColResize, false}, {FrameDefault::Equal, u"no", ColEqual, false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString() + " into column " + std::to_string(c.column));
        FrameGrid grid(false, 2, 3);
        // The copy taken before the change lets each cell be compared with its old value.
        const FrameGrid before = grid;
        EXPECT_EQ(applyFrameDefault(grid, c.which, text), c.applied);
        for (int line = 0; line < grid.lineCount(); ++line) {
            for (int col = 0; col < kFrameGridColumns; ++col) {
                const bool filled = c.applied && col == c.column;
                EXPECT_EQ(grid.cell(line, col), filled ? text : before.cell(line, col)) << line << ',' << col;
            }
        }
    }
}

struct MarkupCase
{
    const char *what;
    bool rowsFirst;
    int rows, columns;
    // Names such as "NAME1.2" or "SIZE2", as setFrameCellByName reads them.
    QList<QPair<QString, QString>> cells; // by the command line's names
    bool noFrames;
    QString noFramesText;
    QString tags;
};

// Gives gtest a readable name for the test parameter in failure messages.
void PrintTo(const MarkupCase &c, std::ostream *os)
{
    *os << c.what;
}

// Names every frame f<outer>.<inner> so that only the case's own cells matter.
FrameGrid gridFor(const MarkupCase &c)
{
    // Every frame gets a name of the form f<outer><inner> first, so no case fails as MissingName.
    // The case's own cells are then set on top, and each must be accepted.
    FrameGrid grid(c.rowsFirst, c.rows, c.columns);
    for (int o = 1; o <= grid.outerCount(); ++o) {
        for (int i = 1; i <= grid.innerCount(); ++i)
            setFrameCellByName(grid, u"NAME%1.%2"_s.arg(o).arg(i), u"f%1%2"_s.arg(o).arg(i));
    }
    for (const auto &[name, value] : c.cells)
        EXPECT_EQ(setFrameCellByName(grid, name, value), FrameValueResult::Set) << name.toStdString();
    return grid;
}

// The default rest matches the grid's defaults: zero margins, AUTO scrolling and resizing allowed.
QString frameLine(const QString &src, const QString &name, const QString &rest = u"MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\" SCROLLING=\"AUTO\""_s)
{
    return u"    <FRAME SRC=\"%1\" NAME=\"%2\" %3>\r\n"_s.arg(src, name, rest);
}

class FramesetMarkupTest : public ::testing::TestWithParam<MarkupCase>
{
};

TEST_P(FramesetMarkupTest, Builds)
{
    const MarkupCase &c = GetParam();
    FrameGrid grid = gridFor(c);
    const FramesetOutcome out = buildFrameset(grid, c.noFrames, c.noFramesText);
    EXPECT_EQ(out.status, FramesetOutcome::Status::Built);
    EXPECT_EQ(out.tags, c.tags);
}

// Closes each inner FRAMESET, which is indented two spaces.
const QString kEnd = u"  </FRAMESET>\r\n"_s;

INSTANTIATE_TEST_SUITE_P(
    Cases, FramesetMarkupTest,
    ::testing::Values(
        MarkupCase{"one row by two columns, named and sourced",
                   true, 1, 2,
                   {{u"NAME1.1"_s, u"left"_s}, {u"NAME1.2"_s, u"right"_s}, {u"SRC1.1"_s, u"a.htm"_s},
                    {u"SRC1.2"_s, u"b.htm"_s}},
                   false, {},
                   u"<FRAMESET ROWS=\"*\" BORDER=\"0\">\r\n  <FRAMESET COLS=\"*, *\">\r\n"_s +
                       frameLine(u"a.htm"_s, u"left"_s) + frameLine(u"b.htm"_s, u"right"_s) + kEnd +
                       u"</FRAMESET>\r\n"_s},
        MarkupCase{"three equal rows", true, 3, 1, {}, false, {},
                   u"<FRAMESET ROWS=\"*, *, *\" BORDER=\"0\">\r\n"_s +
                       u"  <FRAMESET COLS=\"*\">\r\n"_s + frameLine({}, u"f11"_s) + kEnd +
                       u"  <FRAMESET COLS=\"*\">\r\n"_s + frameLine({}, u"f21"_s) + kEnd +
                       u"  <FRAMESET COLS=\"*\">\r\n"_s + frameLine({}, u"f31"_s) + kEnd + u"</FRAMESET>\r\n"_s},
        MarkupCase{"explicit sizes first, untrimmed; yes in any case counts as equal",
                   true, 3, 2,
                   {{u"EQUAL1"_s, u"yes "_s}, {u"EQUAL2"_s, u"NO"_s}, {u"SIZE2"_s, u"100"_s},
                    {u"EQUAL3"_s, u"no"_s}, {u"SIZE3"_s, u"20% "_s},
                    {u"EQUAL2.2"_s, u"NO"_s}, {u"SIZE2.2"_s, u"30%"_s}, {u"SIZE2.1"_s, u"9"_s}},
                   false, {},
                   u"<FRAMESET ROWS=\"100, 20% , *\" BORDER=\"0\">\r\n"_s +
                       u"  <FRAMESET COLS=\"*, *\">\r\n"_s + frameLine({}, u"f11"_s) + frameLine({}, u"f12"_s) + kEnd +
                       u"  <FRAMESET COLS=\"30%, *\">\r\n"_s + frameLine({}, u"f21"_s) + frameLine({}, u"f22"_s) + kEnd +
                       u"  <FRAMESET COLS=\"*, *\">\r\n"_s + frameLine({}, u"f31"_s) + frameLine({}, u"f32"_s) + kEnd +
                       u"</FRAMESET>\r\n"_s},
        MarkupCase{"columns first: COLS outside, ROWS inside",
                   false, 2, 2,
                   {{u"EQUAL1"_s, u"NO"_s}, {u"SIZE1"_s, u"150"_s}, {u"EQUAL2.1"_s, u"NO"_s}, {u"SIZE2.1"_s, u"40"_s},
                    {u"BORDER"_s, u"-3"_s}},
                   false, {},
                   u"<FRAMESET COLS=\"150, *\" BORDER=\"3\">\r\n"_s +
                       u"  <FRAMESET ROWS=\"*, *\">\r\n"_s + frameLine({}, u"f11"_s) + frameLine({}, u"f12"_s) + kEnd +
                       u"  <FRAMESET ROWS=\"40, *\">\r\n"_s + frameLine({}, u"f21"_s) + frameLine({}, u"f22"_s) + kEnd +
                       u"</FRAMESET>\r\n"_s},
        MarkupCase{"margins, scrolling and resizing; names and sources trimmed",
                   true, 1, 3,
                   {{u"MARGINH1.1"_s, u"-5"_s}, {u"MARGINW1.1"_s, u"2.5px"_s}, {u"MARGINH1.2"_s, u""_s},
                    {u"MARGINW1.2"_s, u"x"_s}, {u"SCROLL1.2"_s, u" NO "_s}, {u"RESIZE1.2"_s, u"no "_s},
                    {u"RESIZE1.3"_s, u"NO"_s}, {u"NAME1.3"_s, u" main "_s}, {u"SRC1.3"_s, u" c d.htm "_s},
                    {u"BORDER"_s, u"2.5"_s}},
                   false, {},
                   u"<FRAMESET ROWS=\"*\" BORDER=\"2\">\r\n  <FRAMESET COLS=\"*, *, *\">\r\n"_s +
                       frameLine({}, u"f11"_s, u"MARGINHEIGHT=\"5\" MARGINWIDTH=\"2.5\" SCROLLING=\"AUTO\""_s) +
                       frameLine({}, u"f12"_s, u"MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\" SCROLLING=\"NO\" NORESIZE"_s) +
                       frameLine(u"c d.htm"_s, u"main"_s,
                                 u"MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\" SCROLLING=\"AUTO\" NORESIZE"_s) +
                       kEnd + u"</FRAMESET>\r\n"_s},
        MarkupCase{"border 250.5 rounds to even and a NOFRAMES section of two lines",
                   true, 1, 1, {{u"BORDER"_s, u"250.5"_s}}, true, u"No frames?\nSee <A HREF=\"x.htm\">here</A>."_s,
                   u"<FRAMESET ROWS=\"*\" BORDER=\"250\">\r\n  <FRAMESET COLS=\"*\">\r\n"_s + frameLine({}, u"f11"_s) +
                       kEnd + u"</FRAMESET>\r\n\r\n<NOFRAMES>\r\n  <BODY>\r\n"_s +
                       u"  No frames?\r\nSee <A HREF=\"x.htm\">here</A>.\r\n  </BODY>\r\n</NOFRAMES>\r\n"_s}));

TEST(FramesetMarkup, EmptyBorderAndMarginCellsBecomeZeroInTheGrid)
{
    FrameGrid grid(true, 1, 1);
    setFrameCellByName(grid, u"NAME1.1"_s, u"a"_s);
    // Building writes "0" back into an empty border cell, which on the outer line is the name
    // column, and into an empty margin.
    setFrameCellByName(grid, u"BORDER"_s, {});
    setFrameCellByName(grid, u"MARGINH1.1"_s, {});
    setFrameCellByName(grid, u"MARGINW1.1"_s, u"-4"_s);
    ASSERT_EQ(buildFrameset(grid, false, {}).status, FramesetOutcome::Status::Built);
    EXPECT_EQ(grid.cell(0, ColName), u"0"_s);
    EXPECT_EQ(grid.cell(1, ColMarginHeight), u"0"_s);
    EXPECT_EQ(grid.cell(1, ColMarginWidth), u"-4"_s); // what the author typed stays
}

TEST(FramesetMarkup, ABorderAbove250BuildsNothing)
{
    // The border is checked after dropping its sign and rounding, so "-300" fails and "250.6x"
    // rounds to 251. The bad value comes back in out.border.
    for (const QString &border : {u"251"_s, u"-300"_s, u"250.6x"_s}) {
        SCOPED_TRACE(border.toStdString());
        FrameGrid grid(true, 1, 1);
        setFrameCellByName(grid, u"NAME1.1"_s, u"a"_s);
        setFrameCellByName(grid, u"BORDER"_s, border);
        const FramesetOutcome out = buildFrameset(grid, true, u"x"_s);
        EXPECT_EQ(out.status, FramesetOutcome::Status::BorderTooLarge);
        EXPECT_TRUE(out.tags.isEmpty());
        EXPECT_GT(out.border, 250);
    }
}

TEST(FramesetMarkup, AFrameWithoutANameStopsTheBuild)
{
    for (const QString &name : {QString(), u"   "_s}) {
        SCOPED_TRACE("name \"" + name.toStdString() + '"');
        // Margins are cleared on every line so the test can see how far the build wrote its zero
        // margins.
        FrameGrid grid(false, 2, 2); // columns first: frames are rows 1, 2 of each column
        for (const char16_t *cell : {u"NAME1.1", u"NAME1.2", u"NAME2.2"})
            setFrameCellByName(grid, QString::fromUtf16(cell), u"f"_s);
        setFrameCellByName(grid, u"NAME2.1"_s, name);
        for (int line = 0; line < grid.lineCount(); ++line) {
            grid.setCell(line, ColMarginHeight, {});
            grid.setCell(line, ColMarginWidth, {});
        }
        const FramesetOutcome out = buildFrameset(grid, true, u"x"_s);
        EXPECT_EQ(out.status, FramesetOutcome::Status::MissingName);
        EXPECT_TRUE(out.tags.isEmpty());
        // The build stops at column 2's first frame, which is innerLine(1, 0), and reports that
        // line.
        EXPECT_EQ(out.line, grid.innerLine(1, 0));
        // The frames written before it got their zero margins; the rest kept theirs.
        EXPECT_EQ(grid.cell(grid.innerLine(0, 1), ColMarginWidth), u"0"_s);
        EXPECT_EQ(grid.cell(grid.innerLine(1, 0), ColMarginHeight), QString());
        EXPECT_EQ(grid.cell(grid.innerLine(1, 1), ColMarginHeight), QString());
        EXPECT_EQ(grid.cell(grid.innerLine(1, 0), ColName), name);
    }
}

TEST(FrameCellNames, AddressLinesByOuterAndInnerNumber)
{
    using R = FrameValueResult;
    const struct
    {
        const char16_t *name;
        R result;
        int line, column;
    } cases[] = {
        {u"SIZE2", R::Set, 4, ColSize},        {u"equal1", R::Set, 0, ColEqual},
        {u"BORDER", R::Set, 0, ColName},       {u"SIZE2.3", R::Set, 7, ColSize},
        {u"name1.1", R::Set, 1, ColName},      {u"SRC2.1", R::Set, 5, ColSource},
        {u"MARGINH1.2", R::Set, 2, ColMarginHeight}, {u"MARGINW1.3", R::Set, 3, ColMarginWidth},
        {u"SCROLL2.2", R::Set, 6, ColScroll},  {u"RESIZE2.3", R::Set, 7, ColResize},
        {u"SIZE3", R::NoSuchLine, 0, 0},       {u"SIZE0", R::NoSuchLine, 0, 0},
        {u"NAME1.4", R::NoSuchLine, 0, 0},     {u"NAME1.0", R::NoSuchLine, 0, 0},
        {u"NAME1", R::NotACellName, 0, 0},     {u"SRC", R::NotACellName, 0, 0},
        {u"TITLE", R::NotACellName, 0, 0},     {u"SIZE1.1.1", R::NotACellName, 0, 0},
        {u"SIZE99999999999", R::NoSuchLine, 0, 0},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        FrameGrid grid(true, 2, 3);
        const FrameGrid before = grid;
        EXPECT_EQ(setFrameCellByName(grid, name, u"v"_s), c.result);
        for (int line = 0; line < grid.lineCount(); ++line) {
            for (int col = 0; col < kFrameGridColumns; ++col) {
                const bool target = c.result == R::Set && line == c.line && col == c.column;
                EXPECT_EQ(grid.cell(line, col), target ? u"v"_s : before.cell(line, col)) << line << ',' << col;
            }
        }
    }
}

TEST(FrameSettings, SectionInOrderAndBack)
{
    // This test sets up the store and platform itself, so it can read the raw stored values back
    // in order.
    MemoryStore store;
    test::FakePlatform platform;
    SavedSettings<FrameForm> settings(store, platform, u"FRAME"_s, frameSettings());
    FrameForm form;
    form.title = u" My frames "_s;
    form.rows = u" 3"_s;
    form.columns = u"-2"_s;
    form.noFrames = 0;
    // TEXT keeps its inner "\r\n" but loses its trailing space. TITLE and ROWS are trimmed too,
    // while COLUMNS keeps its sign.
    form.noFramesText = u"Line one\r\nline two "_s;
    settings.save(form, true);
    QList<StoredValue> values;
    // The section is read from the settings root with "\FRAME" added, which is where this
    // SavedSettings writes.
    ASSERT_EQ(store.readKey(HKEY_CURRENT_USER, settingsRootPath() + u"\\FRAME"_s, &values, nullptr),
              regerr::Success);
    QStringList stored;
    for (const StoredValue &v : values)
        stored.append(v.name + u'=' + v.data);
    EXPECT_EQ(stored, (QStringList{u"SAVEEXIT=True"_s, u"TITLE=My frames"_s, u"ROWS=3"_s, u"COLUMNS=-2"_s,
                                   u"NOFRAME=0"_s, u"TEXT=Line one\r\nline two"_s}));

    FrameForm back;
    bool saveExit = false;
    // saveExit starts false, so coming back true shows it was read from SAVEEXIT.
    settings.load(back, saveExit);
    EXPECT_TRUE(saveExit);
    EXPECT_EQ(back.title, u"My frames"_s);
    EXPECT_EQ(back.rows, u"3"_s);
    EXPECT_EQ(back.noFrames, 0);
    EXPECT_TRUE(platform.messages.isEmpty());
}

} // namespace
} // namespace mivo
