// The list generators: ordered, unordered and definition lists, and the
// number-of-items rule.

#include "CoreTestSupport.h"

#include "builders/lists/ListBuilder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

// Describes one list-builder case: the form and the expected lines in their compact "|" form.
struct ListCase
{
    const char *what;
    ListForm form;
    QString tags; // lines joined by "|", each ending in CR LF
};

void PrintTo(const ListCase &c, std::ostream *os)
{
    *os << c.what;
}

// Builds a ListForm in one call; definitions are only needed for definition lists and default to
// none.
ListForm form(ListKind kind, const QString &type, const QString &start, bool compact, const QStringList &items,
              const QStringList &definitions = {})
{
    ListForm f;
    f.kind = kind;
    f.type = type;
    f.start = start;
    f.compact = compact;
    f.items = items;
    f.definitions = definitions;
    return f;
}

// Turns "a||b" into "a\r\n\r\nb\r\n". Each "|" becomes CR LF and a final CR LF is appended, so
// "||" stands for a blank line.
QString lines(const QString &joined)
{
    return joined.split(u'|').join(u"\r\n"_s) + u"\r\n"_s;
}

class ListTagsTest : public ::testing::TestWithParam<ListCase>
{
};

TEST_P(ListTagsTest, Builds)
{
    EXPECT_EQ(buildListTags(GetParam().form), lines(GetParam().tags));
}

// Only this exact spelling means no TYPE. The lower-case "(default)" case shows that any other
// text is written as TYPE.
const QString def = u"(Default)"_s;

// START takes the absolute value of the leading number, so "-4" gives 4, "x" gives 0 and "2.50"
// gives 2.5. Unordered lists never write START. Definition lists ignore both type and start, and a
// missing definition gives an empty DD.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListTagsTest,
    ::testing::Values(
        ListCase{"ordered with type and start", form(ListKind::Ordered, u"A"_s, u"3"_s, false, {u"One"_s, u"Two"_s}),
                 u"<OL TYPE=A START=3>||  <LI>One|  <LI>Two||</OL>"_s},
        ListCase{"negative start loses its sign, compact",
                 form(ListKind::Ordered, def, u"-4"_s, true, {u"a"_s}),
                 u"<OL START=4 COMPACT>||  <LI>a||</OL>"_s},
        ListCase{"start without a number", form(ListKind::Ordered, def, u"x"_s, false, {u"a"_s}),
                 u"<OL START=0>||  <LI>a||</OL>"_s},
        ListCase{"start read up to the first non-digit", form(ListKind::Ordered, u"i"_s, u" 12abc"_s, false, {}),
                 u"<OL TYPE=i START=12>|||</OL>"_s},
        ListCase{"fraction start in its shortest form", form(ListKind::Ordered, def, u"2.50"_s, false, {u"a"_s}),
                 u"<OL START=2.5>||  <LI>a||</OL>"_s},
        ListCase{"empty item in the middle, items untrimmed",
                 form(ListKind::Ordered, def, {}, false, {u"  x "_s, {}, u"<b>z</b> & co"_s}),
                 u"<OL>||  <LI>  x |  <LI>|  <LI><b>z</b> & co||</OL>"_s},
        ListCase{"type is written as typed, case and all",
                 form(ListKind::Ordered, u"(default)"_s, {}, false, {u"a"_s}),
                 u"<OL TYPE=(default)>||  <LI>a||</OL>"_s},
        ListCase{"unordered: type, never a start", form(ListKind::Unordered, u"square"_s, u"5"_s, true, {u"é"_s, u"😀"_s}),
                 u"<UL TYPE=square COMPACT>||  <LI>é|  <LI>😀||</UL>"_s},
        ListCase{"unordered default", form(ListKind::Unordered, def, {}, false, {u"a"_s}),
                 u"<UL>||  <LI>a||</UL>"_s},
        ListCase{"definition: term and definition per row",
                 form(ListKind::Definition, u"A"_s, u"3"_s, false, {u"HTML"_s, u"CSS"_s},
                      {u"markup"_s, u"style"_s}),
                 u"<DL>||  <DT>HTML|  <DD>markup|  <DT>CSS|  <DD>style||</DL>"_s},
        ListCase{"definition compact, empty definition",
                 form(ListKind::Definition, def, {}, true, {u"t"_s}, {}), u"<DL COMPACT>||  <DT>t|  <DD>||</DL>"_s}));

// The expected outcome of readItemCount for one text, and the count that goes with it.
struct CountCase
{
    const char16_t *text;
    ItemCountReading::Outcome outcome;
    int count;
};

// The absolute value is rounded half to even: 2.5 gives 2, 3.5 gives 4 and 254.5 gives 254. A
// value above 255 after rounding is TooMany, so "255.5" and "-1000" are refused. Zero or no number
// gives Clear, yet "0.5" rounds to a Count of 0.
TEST(ItemCount, ReadsRoundsAndRefuses)
{
    using O = ItemCountReading::Outcome;
    const CountCase cases[] = {
        {u"", O::Clear, 0},        {u"abc", O::Clear, 0},      {u"0", O::Clear, 0},
        {u"-0", O::Clear, 0},      {u"2", O::Count, 2},        {u"25", O::Count, 25},
        {u"3.7", O::Count, 4},     {u"-5", O::Count, 5},       {u"2.5", O::Count, 2},
        {u"3.5", O::Count, 4},     {u"254.5", O::Count, 254},  {u"255", O::Count, 255},
        {u"255.5", O::TooMany, 0}, {u"256", O::TooMany, 0},    {u"300", O::TooMany, 0},
        {u"1e300", O::TooMany, 0}, {u"0.5", O::Count, 0},      {u"0.3", O::Count, 0},
        {u" 7 rows", O::Count, 7}, {u"-1000", O::TooMany, 0},
    };
    for (const CountCase &c : cases) {
        const ItemCountReading r = readItemCount(QString::fromUtf16(c.text));
        // The enums are compared as ints so that a failure prints plain numbers.
        EXPECT_EQ(int(r.outcome), int(c.outcome)) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(r.count, c.count) << QString::fromUtf16(c.text).toStdString();
    }
}

} // namespace
} // namespace mivo

#include "builders/lists/ImageList.h"

namespace mivo {
namespace {

// Holds a folder and its file names; the test turns them into the form's rows before building.
struct ImageListCase
{
    const char *what;
    QString folder;
    QStringList files;
    bool useFolders;
    ImageListForm form; // rows are filled from folder and files
    QString tags;       // lines joined by "|"
};

void PrintTo(const ImageListCase &c, std::ostream *os)
{
    *os << c.what;
}

// The kind is optional: nullopt asks for no list at all, which only makes sense with the page
// wrapper.
ImageListForm imageForm(std::optional<ListKind> kind, const QString &type = u"(Default)"_s,
                        const QString &start = {}, bool compact = false, bool fullHtml = false,
                        const QString &title = {})
{
    ImageListForm f;
    f.kind = kind;
    f.type = type;
    f.start = start;
    f.compact = compact;
    f.fullHtml = fullHtml;
    f.title = title;
    return f;
}

class ImageListTest : public ::testing::TestWithParam<ImageListCase>
{
};

TEST_P(ImageListTest, Builds)
{
    const ImageListCase &c = GetParam();
    ImageListForm f = c.form;
    // Rows come from the folder and file names, and useFolders decides whether the folder goes
    // into each HREF.
    f.rows = imageListRows(c.folder, c.files, c.useFolders);
    EXPECT_EQ(buildImageListTags(f), lines(c.tags));
}

// A drive-letter folder loses its drive and its HREF is lower-cased, while the link text keeps its
// case. A folder from "/" keeps its case. Without folders, HREF is the file name alone. Definition
// lists put the link in DT and the name in DD. The page wrapper writes its title unescaped.
INSTANTIATE_TEST_SUITE_P(
    ImageLists, ImageListTest,
    ::testing::Values(
        ImageListCase{"drive-letter folder, lower-cased source", u"C:\\Pics"_s, {u"Cat.GIF"_s}, true,
                      imageForm(ListKind::Unordered),
                      u"<UL>||  <LI><A HREF=\"pics/cat.gif\">Cat.GIF</A> - Cat.GIF||</UL>"_s},
        ImageListCase{"drive root", u"C:\\"_s, {u"A.gif"_s}, true, imageForm(ListKind::Unordered),
                      u"<UL>||  <LI><A HREF=\"/a.gif\">A.gif</A> - A.gif||</UL>"_s},
        ImageListCase{"folder from / keeps its case", u"/home/me/Pics"_s, {u"Cat.GIF"_s, u"dog.jpg"_s}, true,
                      imageForm(ListKind::Ordered, u"(Default)"_s, u"3"_s, true),
                      u"<OL START=3 COMPACT>||  <LI><A HREF=\"home/me/Pics/Cat.GIF\">Cat.GIF</A> - Cat.GIF|"
                      u"  <LI><A HREF=\"home/me/Pics/dog.jpg\">dog.jpg</A> - dog.jpg||</OL>"_s},
        ImageListCase{"without folder names", u"/srv/Web"_s, {u"Cat.GIF"_s}, false,
                      imageForm(ListKind::Ordered, u"I"_s, u"-2"_s),
                      u"<OL TYPE=I START=2>||  <LI><A HREF=\"Cat.GIF\">Cat.GIF</A> - Cat.GIF||</OL>"_s},
        ImageListCase{"drive-letter without folder names", u"D:\\Web"_s, {u"Cat.GIF"_s}, false,
                      imageForm(ListKind::Unordered, u"circle"_s),
                      u"<UL TYPE=circle>||  <LI><A HREF=\"cat.gif\">Cat.GIF</A> - Cat.GIF||</UL>"_s},
        ImageListCase{"definition list", u"/p"_s, {u"a.gif"_s}, true, imageForm(ListKind::Definition, u"A"_s, u"4"_s),
                      u"<DL>||  <DT><A HREF=\"p/a.gif\">a.gif</A>|  <DD>a.gif||</DL>"_s},
        ImageListCase{"page wrapper with an empty title", u"/p"_s, {u"a.gif"_s}, true,
                      imageForm(ListKind::Unordered, u"(Default)"_s, {}, false, true),
                      u"<HTML>|<HEAD>|<TITLE></TITLE>|</HEAD>||<BODY>||<UL>||"
                      u"  <LI><A HREF=\"p/a.gif\">a.gif</A> - a.gif||</UL>|</BODY>||</HTML>"_s},
        ImageListCase{"no kind: the wrapper alone", u"/p"_s, {u"a.gif"_s}, true,
                      imageForm(std::nullopt, u"(Default)"_s, {}, false, true, u"Fotos & más"_s),
                      u"<HTML>|<HEAD>|<TITLE>Fotos & más</TITLE>|</HEAD>||<BODY>||</BODY>||</HTML>"_s},
        ImageListCase{"no images", u"/p"_s, {}, true, imageForm(ListKind::Ordered, u"(Default)"_s, u"1"_s),
                      u"<OL START=1>|||</OL>"_s}));

} // namespace
} // namespace mivo
