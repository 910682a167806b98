// The table builder: the TABLE element it builds, the Columns values that
// cannot make one, its TABLE section with the image list, and the command
// line's NAME=VALUE for the list.

#include "CoreTestSupport.h"

#include "builders/tables/TableBuilder.h"

#include <QHash>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

// Joins the expected lines with CRLF and also ends the last line with CRLF, matching tag output in
// which every line ends that way.
QString lines(const QStringList &l)
{
    return l.join(u"\r\n"_s) + u"\r\n"_s;
}

// The opening tags of a default data cell and a default row, both carrying the default Left and
// Middle alignment.
const QString kCell = u"    <TD ALIGN=\"Left\" VALIGN=\"Middle\">"_s;
const QString kRow = u"  <TR ALIGN=\"Left\" VALIGN=\"Middle\">"_s;

// An image cell uses the list entry as both SRC and ALT, written unescaped, so "x y.gif" stays as
// it is.
QString img(const QString &e)
{
    return u"<IMG SRC=\"%1\" ALT=\"%1\">"_s.arg(e);
}

// A table case: change edits a default TableForm, and tags is the exact text the builder must
// produce.
struct TableCase
{
    const char *what;
    std::function<void(TableForm &)> change;
    QString tags;
};

TEST(TableTags, BuildsTheTableElement)
{
    // The default TABLE tag: border, spacing and padding are all 0. A default form is centred, so
    // its table is wrapped in CENTER.
    const QString table = u"<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\">"_s;
    const TableCase cases[] = {
        {"the worked example: three images in two columns",
         [](TableForm &f) {
             // With 2 columns and 3 images there are ceil(3/2) = 2 rows. The second row holds
             // c.gif and then one empty cell that fills the row.
             f.columns0 = u"2"_s;
             f.files = {u"a.gif"_s, u"b.gif"_s, u"c.gif"_s};
         },
         lines({u"<CENTER>"_s, table, kRow, kCell + img(u"a.gif"_s) + u"</TD>"_s, kCell + img(u"b.gif"_s) + u"</TD>"_s,
                u"  </TR>"_s, kRow, kCell + img(u"c.gif"_s) + u"</TD>"_s, kCell + u"</TD>"_s, u"  </TR>"_s,
                u"</TABLE>"_s, u"</CENTER>"_s})},
        {"no images and no header row: no rows", [](TableForm &) {},
         lines({u"<CENTER>"_s, table, u"</TABLE>"_s, u"</CENTER>"_s})},
        {"five images in three columns: the last cell stays empty",
         [](TableForm &f) {
             // center0 = 0 drops the CENTER wrapper, which keeps the expected text short in most
             // cases.
             f.center0 = 0;
             f.columns0 = u"3"_s;
             f.files = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
         },
         lines({table, kRow, kCell + img(u"1"_s) + u"</TD>"_s, kCell + img(u"2"_s) + u"</TD>"_s,
                kCell + img(u"3"_s) + u"</TD>"_s, u"  </TR>"_s, kRow, kCell + img(u"4"_s) + u"</TD>"_s,
                kCell + img(u"5"_s) + u"</TD>"_s, kCell + u"</TD>"_s, u"  </TR>"_s, u"</TABLE>"_s})},
        {"an empty entry is an empty cell",
         [](TableForm &f) {
             f.center0 = 0;
             f.columns0 = u"2"_s;
             // A null entry gives an empty TD with no IMG, and it still takes its place in the
             // row.
             f.files = {QString(), u"x y.gif"_s};
         },
         lines({table, kRow, kCell + u"</TD>"_s, kCell + img(u"x y.gif"_s) + u"</TD>"_s, u"  </TR>"_s,
                u"</TABLE>"_s})},
        {"centred and aligned: ALIGN wins over CENTER",
         [](TableForm &f) { f.align[0] = u"Left"_s; },
         lines({u"<TABLE ALIGN=\"Left\" BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\">"_s, u"</TABLE>"_s})},
        {"numbers of fields: sign dropped, leading number only",
         [](TableForm &f) {
             // Each number is read as the leading number of its text and written without its sign.
             // So "-3" gives 3, "abc" gives 0, " 2.50" gives 2.5, "50%" gives 50 and "12.5px"
             // gives 12.5. HEIGHT comes before WIDTH in the tag.
             f.center0 = 0;
             f.borderSize0 = u"-3"_s;
             f.cellSpace0 = u"abc"_s;
             f.cellPad0 = u" 2.50"_s;
             f.width[0] = u"50%"_s;
             f.height[0] = u"12.5px"_s;
         },
         lines({u"<TABLE BORDER=\"3\" CELLSPACING=\"0\" CELLPADDING=\"2.5\" HEIGHT=\"12.5\" WIDTH=\"50\">"_s,
                u"</TABLE>"_s})},
        {"very large and very small numbers are written out in decimal",
         [](TableForm &f) {
             f.center0 = 0;
             // Large and tiny values are written in plain decimal, never in exponent form. The
             // 21-digit spacing passes through a double, so it comes out as 123456789012346000000.
             f.cellSpace0 = u"123456789012345678901"_s;
             f.cellPad0 = u"0.0000001"_s;
             f.width[0] = u"-0.000000000012345"_s;
             f.height[0] = u"100000000000000000000%"_s;
         },
         lines({u"<TABLE BORDER=\"0\" CELLSPACING=\"123456789012346000000\" CELLPADDING=\"0.0000001\" "
                u"HEIGHT=\"100000000000000000000\" WIDTH=\"0.000000000012345\">"_s,
                u"</TABLE>"_s})},
        {"header row in three columns, the table's height holding back the cell heights",
         [](TableForm &f) {
             // Only as many header texts as columns are used, so "four" and "five" drop out.
             // center3[1] = 0 removes ALIGN from the second header cell. "30%" becomes WIDTH=30
             // without quotes. Because HEIGHT0 is set, neither header cells nor data cells get a
             // HEIGHT. Header text, markup and non-ASCII included, is written unchanged.
             f.center0 = 0;
             f.columns0 = u"3"_s;
             f.headerInclude3 = 1;
             f.header3 = {u"Name"_s, u"<B>Size</B>"_s, u"Ünï"_s, u"four"_s, u"five"_s};
             f.center3[1] = 0;
             f.height[0] = u"100"_s;
             f.height[3] = u"20"_s;
             f.width[3] = u"30%"_s;
             f.height[2] = u"10"_s;
             f.noWrap[3] = 1;
             f.files = {u"a.gif"_s};
         },
         lines({u"<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\" HEIGHT=\"100\">"_s, kRow,
                u"    <TH ALIGN=\"CENTER\" WIDTH=30 NOWRAP>Name</TH>"_s, u"    <TH WIDTH=30 NOWRAP><B>Size</B></TH>"_s,
                u"    <TH ALIGN=\"CENTER\" WIDTH=30 NOWRAP>Ünï</TH>"_s, u"  </TR>"_s, kRow,
                kCell + img(u"a.gif"_s) + u"</TD>"_s, kCell + u"</TD>"_s, kCell + u"</TD>"_s, u"  </TR>"_s,
                u"</TABLE>"_s})},
        {"more than five columns: further header cells without text or centring",
         [](TableForm &f) {
             // With 7 columns and five header texts, the sixth and seventh header cells are bare
             // TH elements.
             f.center0 = 0;
             f.columns0 = u"7"_s;
             f.headerInclude3 = 1;
             f.header3 = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
         },
         lines({table, kRow, u"    <TH ALIGN=\"CENTER\">1</TH>"_s, u"    <TH ALIGN=\"CENTER\">2</TH>"_s,
                u"    <TH ALIGN=\"CENTER\">3</TH>"_s, u"    <TH ALIGN=\"CENTER\">4</TH>"_s,
                u"    <TH ALIGN=\"CENTER\">5</TH>"_s, u"    <TH></TH>"_s, u"    <TH></TH>"_s, u"  </TR>"_s,
                u"</TABLE>"_s})},
        {"colours and images of rows, data and header; an image wins over a colour",
         [](TableForm &f) {
             // colours[1] styles data rows: BGCOLOR, and BORDERCOLOR where "0" is written as
             // "#000000". colours[2] styles data cells, and since it has a background image,
             // BACKGROUND is written instead of a colour. colours[3] styles header cells. The
             // header row gets none of the row colours.
             f.center0 = 0;
             f.headerInclude3 = 1;
             f.colours[1].backChk = 1;
             f.colours[1].backHex = u"FF0000"_s;
             f.colours[1].borderChk = 1;
             f.colours[1].borderHex = u"0"_s; // black from the colour dialog
             f.colours[2].backImage = u"bg.gif"_s;
             f.colours[2].backChk = 1;
             f.width[2] = u"40"_s;
             f.align[2] = u"Right"_s;
             f.valign[2] = u"Top"_s;
             f.noWrap[2] = 1;
             f.colours[3].backChk = 1;
             f.colours[3].backHex = u"00FF00"_s;
             f.header3[0] = u"H"_s;
             f.files = {u"p.gif"_s};
         },
         lines({table, kRow, u"    <TH ALIGN=\"CENTER\" BGCOLOR=\"#00FF00\">H</TH>"_s, u"  </TR>"_s,
                u"  <TR ALIGN=\"Left\" VALIGN=\"Middle\" BGCOLOR=\"#FF0000\" BORDERCOLOR=\"#000000\">"_s,
                u"    <TD ALIGN=\"Right\" VALIGN=\"Top\" WIDTH=40 NOWRAP BACKGROUND=\"bg.gif\">"_s + img(u"p.gif"_s) +
                    u"</TD>"_s,
                u"  </TR>"_s, u"</TABLE>"_s})},
        {"an empty caption is an empty CAPTION element",
         [](TableForm &f) {
             // Even an empty caption writes a CAPTION element, right after the TABLE tag.
             f.center0 = 0;
             f.caption0 = QString();
         },
         lines({table, u"<CAPTION></CAPTION>"_s, u"</TABLE>"_s})},
        {"a caption is written unchanged",
         [](TableForm &f) {
             f.center0 = 0;
             // Caption text is not escaped: "&" and "<i>" pass straight into the tags.
             f.caption0 = u"Tom & Jerry <i>"_s;
         },
         lines({table, u"<CAPTION>Tom & Jerry <i></CAPTION>"_s, u"</TABLE>"_s})},
        {"a negative count: no header cells, no rows",
         [](TableForm &f) {
             // "-2" passes the column check. The header row then holds no cells, and no data rows
             // are written even though there are three images.
             f.center0 = 0;
             f.columns0 = u"-2"_s;
             f.headerInclude3 = 1;
             f.files = {u"a.gif"_s, u"b.gif"_s, u"c.gif"_s};
         },
         lines({table, kRow, u"  </TR>"_s, u"</TABLE>"_s})},
        {"columns are rounded, halves to even",
         [](TableForm &f) {
             // "2.5 wide" reads as 2.5, which rounds half to even to 2 columns.
             f.center0 = 0;
             f.columns0 = u"2.5 wide"_s;
             f.files = {u"a"_s, u"b"_s};
         },
         lines({table, kRow, kCell + img(u"a"_s) + u"</TD>"_s, kCell + img(u"b"_s) + u"</TD>"_s, u"  </TR>"_s,
                u"</TABLE>"_s})},
    };
    // Every case starts from a fresh default form, and a built table must come with an empty
    // message.
    for (const TableCase &c : cases) {
        SCOPED_TRACE(c.what);
        TableForm form;
        c.change(form);
        const TableOutcome out = buildTableTags(form);
        EXPECT_EQ(out.message, QString());
        EXPECT_EQ(out.tags, c.tags);
    }
}

// Each of these is refused with the message and no tags. A null text and "abc" read as 0, "0.4"
// rounds to 0, "32767.5" rounds to 32768, and "32768", "-32769" and "1e9" are out of range.
TEST(TableTags, AColumnsValueThatCannotMakeATableIsRefused)
{
    for (const QString &columns : {QString(), u"0"_s, u"abc"_s, u"0.4"_s, u"32768"_s, u"32767.5"_s, u"-32769"_s,
                                   u"1e9"_s}) {
        SCOPED_TRACE(columns.toStdString());
        TableForm form;
        form.columns0 = columns;
        form.files = {u"a.gif"_s};
        const TableOutcome out = buildTableTags(form);
        EXPECT_EQ(out.message, u"Please enter a number of columns from 1 to 32767."_s);
        EXPECT_EQ(out.tags, QString());
    }
    // tableColumns accepts these values, including the negative bound -32768 and a leading blank.
    for (const QString &columns : {u"1"_s, u"32767"_s, u"-32768"_s, u" 3"_s})
        EXPECT_TRUE(tableColumns(columns).has_value()) << columns.toStdString();
}

// 1003 images in 5 columns fill ceil(1003/5) = 201 rows of 5 cells, so 1005 TD elements with the
// last two empty. The contains check shows the last image cell is followed by another TD.
TEST(TableTags, ManyImagesFillWholeRows)
{
    TableForm form;
    form.columns0 = u"5"_s;
    for (int i = 0; i < 1003; ++i)
        form.files.append(u"img/%1.gif"_s.arg(i));
    const QString tags = buildTableTags(form).tags;
    EXPECT_EQ(tags.count(u"<TR"_s), 201);
    EXPECT_EQ(tags.count(u"<TD"_s), 1005);
    EXPECT_EQ(tags.count(u"<IMG"_s), 1003);
    EXPECT_TRUE(tags.contains(u"<IMG SRC=\"img/1002.gif\" ALT=\"img/1002.gif\"></TD>\r\n    <TD"_s));
}

// The settings come out in a fixed order. The list part is FOLDER, DIRPATH, NUMLIST and then one
// LISTFILEn for each entry, three here because the null entry counts too.
TEST(TableSettings, ValuesInTheOrderTheyAreWritten)
{
    TableForm form;
    form.files = {u"a.gif"_s, QString(), u"c.gif"_s};
    QStringList names;
    for (const auto &v : tableSettingsWithList(form))
        names.append(v.name);
    const QStringList expected = {
        u"USECOLORS"_s, u"CENTER0"_s, u"CAPTION0"_s, u"BORDERSIZE0"_s, u"COLUMNS0"_s, u"CELLSPACE0"_s, u"CELLPAD0"_s,
        u"WIDTH0"_s, u"HEIGHT0"_s, u"ALIGN0"_s, u"ALIGN1"_s, u"VALIGN1"_s, u"IMAGE1"_s, u"BACKCHK1"_s,
        u"BACKCOLOR1"_s, u"BORDERCHK1"_s, u"BORDERCOLOR1"_s, u"ALIGN2"_s, u"VALIGN2"_s, u"WIDTH2"_s, u"HEIGHT2"_s,
        u"NOWRAP2"_s, u"IMAGE2"_s, u"BACKCHK2"_s, u"BACKCOLOR2"_s, u"BORDERCHK2"_s, u"BORDERCOLOR2"_s,
        u"HEADERINC3"_s, u"HEADER3A"_s, u"CENTER3A"_s, u"HEADER3B"_s, u"CENTER3B"_s, u"HEADER3C"_s, u"CENTER3C"_s,
        u"HEADER3D"_s, u"CENTER3D"_s, u"HEADER3E"_s, u"CENTER3E"_s, u"WIDTH3"_s, u"HEIGHT3"_s, u"NOWRAP3"_s,
        u"IMAGE3"_s, u"BACKCHK3"_s, u"BACKCOLOR3"_s, u"BORDERCHK3"_s, u"BORDERCOLOR3"_s, u"FOLDER"_s, u"DIRPATH"_s,
        u"NUMLIST"_s, u"LISTFILE0"_s, u"LISTFILE1"_s, u"LISTFILE2"_s};
    EXPECT_EQ(names, expected);
    QStringList written;
    for (const auto &v : tableSettingsWithList(form))
        written.append(v.write(form));
    // A default form writes USECOLORS as "True" and CENTER0 as "1".
    EXPECT_EQ(written.mid(0, 2), (QStringList{u"True"_s, u"1"_s}));
    // NUMLIST is written as the entry count, and the null entry is written as an empty value at
    // its index.
    EXPECT_EQ(written.mid(written.size() - 4), (QStringList{u"3"_s, u"a.gif"_s, QString(), u"c.gif"_s}));
}

// readStoredList overwrites the first NUMLIST entries and grows the list when needed. Entries
// beyond the count stay. With no count or a negative one, nothing is read. storedValues caps a
// count that is too large.
TEST(TableSettings, ReadingTheStoredList)
{
    const struct
    {
        const char *what;
        QStringList before;
        QHash<QString, QString> stored;
        qsizetype storedValues;
        QStringList after;
    } cases[] = {
        {"into an empty list", {}, {{u"NUMLIST"_s, u"2"_s}, {u"LISTFILE0"_s, u"a"_s}, {u"LISTFILE1"_s, u"b"_s}}, 60,
         {u"a"_s, u"b"_s}},
        {"entries beyond the count stay", {u"x"_s, u"y"_s, u"z"_s}, {{u"NUMLIST"_s, u"1"_s}, {u"LISTFILE0"_s, u"a"_s}},
         60, {u"a"_s, u"y"_s, u"z"_s}},
        {"a missing entry reads empty", {}, {{u"NUMLIST"_s, u"2"_s}, {u"LISTFILE1"_s, u"b"_s}}, 60, {QString(), u"b"_s}},
        {"no count, no entries", {u"x"_s}, {{u"LISTFILE0"_s, u"a"_s}}, 60, {u"x"_s}},
        {"a negative count reads nothing", {}, {{u"NUMLIST"_s, u"-4"_s}}, 60, {}},
        {"a damaged count is bounded by the values stored", {}, {{u"NUMLIST"_s, u"999999999"_s}}, 3,
         {QString(), QString(), QString()}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QStringList files = c.before;
        // QHash::value returns a null QString for a name that is not stored, which is how a
        // missing entry reads as empty.
        readStoredList(files, [&](const QString &name) { return c.stored.value(name); }, c.storedValues);
        EXPECT_EQ(files, c.after);
    }
}

// Names match in any letter case. LISTFILE2 grows an empty list to three entries, then NUMLIST 1
// cuts it back to one. BACKCOLOR2 keeps the hex text and sets the swatch with red in the low byte.
TEST(TableSettings, CommandLineValues)
{
    TableForm form;
    EXPECT_TRUE(applyTableValue(form, u"listfile2"_s, u"c.gif"_s));
    EXPECT_EQ(form.files, (QStringList{QString(), QString(), u"c.gif"_s}));
    EXPECT_TRUE(applyTableValue(form, u"NUMLIST"_s, u"1"_s));
    EXPECT_EQ(form.files, QStringList{QString()});
    EXPECT_TRUE(applyTableValue(form, u"BACKCOLOR2"_s, u"FF8000"_s));
    EXPECT_EQ(form.colours[2].backHex, u"FF8000"_s);
    EXPECT_EQ(form.colours[2].backColour, 0x0080FFu);
    EXPECT_TRUE(applyTableValue(form, u"USECOLORS"_s, u"False"_s));
    EXPECT_FALSE(form.useColors);
    // applyTableValue returns false for names it does not know: a zero-padded index, LISTFILE with
    // no index, or an unrelated name.
    EXPECT_FALSE(applyTableValue(form, u"LISTFILE01"_s, u"x"_s));
    EXPECT_FALSE(applyTableValue(form, u"LISTFILE"_s, u"x"_s));
    EXPECT_FALSE(applyTableValue(form, u"COLOR"_s, u"x"_s));
    // NUMLIST must be a whole, non-negative number. Negative, non-numeric and fractional values
    // throw RuntimeError.
    for (const QString &bad : {u"-1"_s, u"two"_s, u"1.5"_s})
        EXPECT_THROW(applyTableValue(form, u"NUMLIST"_s, bad), RuntimeError) << bad.toStdString();
    // A value of 7 for NOWRAP2 throws RuntimeError as well.
    EXPECT_THROW(applyTableValue(form, u"NOWRAP2"_s, u"7"_s), RuntimeError);
}

TEST(TableSettings, StoredColoursAndTheColourMark)
{
    // A stored colour sets its swatch from its first two characters (red),
    // the two from the third (green) and its last two (blue).
    const struct
    {
        const char *stored;
        quint32 swatch;
    } colours[] = {
        {"FF8000", 0x0080FFu}, {"0", 0u}, {"FFFF", 0xFFFFFFu}, {"12345678", 0x783412u}, {"", 0u},
    };
    for (const auto &c : colours) {
        SCOPED_TRACE(c.stored);
        TableForm form;
        ASSERT_TRUE(applyTableValue(form, u"BORDERCOLOR3"_s, QString::fromLatin1(c.stored)));
        // The hex text is kept exactly as stored, whatever the swatch made of it.
        EXPECT_EQ(form.colours[3].borderHex, QString::fromLatin1(c.stored));
        EXPECT_EQ(form.colours[3].borderColour, c.swatch);
    }

    // Only the text "True" keeps the colour controls shown.
    const struct
    {
        const char *stored;
        bool shown;
    } marks[] = {{"True", true}, {"False", false}, {"true", false}, {"TRUE", false}, {"1", false}, {"", false}};
    for (const auto &m : marks) {
        SCOPED_TRACE(m.stored);
        TableForm form;
        ASSERT_TRUE(applyTableValue(form, u"USECOLORS"_s, QString::fromLatin1(m.stored)));
        EXPECT_EQ(form.useColors, m.shown);
    }
}

TEST(TableImages, AddedEntries)
{
    // addedImageEntry gives the web path of a chosen file. Drive-letter paths are lower-cased,
    // rooted paths keep their case, and a null path gives a null entry.
    EXPECT_EQ(addedImageEntry(u"C:\\Site\\Pics\\Photo.JPG"_s, 0), u"photo.jpg"_s);
    EXPECT_EQ(addedImageEntry(u"C:\\Site\\Pics\\Photo.JPG"_s, 1), u"site/pics/photo.jpg"_s);
    EXPECT_EQ(addedImageEntry(u"/srv/Site/Pics/Cat.GIF"_s, 1), u"srv/Site/Pics/Cat.GIF"_s);
    EXPECT_EQ(addedImageEntry(u"/srv/Site/Pics/Cat.GIF"_s, 0), u"Cat.GIF"_s);
    EXPECT_EQ(addedImageEntry(QString(), 1), QString());
}

} // namespace
} // namespace mivo
