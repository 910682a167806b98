// The BODY tag builder's core: the tag, the image path, colour texts and
// numbers, the BODY section, the preview's sizes and tiles, and the colour
// schemes with their manager's commands on an in-memory store.

#include "CoreTestSupport.h"

#include "builders/body/BodyBuilder.h"
#include "builders/body/BodySchemes.h"
#include "settings/SavedSettings.h"
#include "support/FakePlatform.h"
#include "support/StoreProbe.h"

#include <QRect>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

// ---- the tag ---------------------------------------------------------------

struct TagCase
{
    const char *what;
    bool bgColor;
    const char16_t *imageFile; // as the file dialog gave it
    CheckValue folder;
    CheckValue includeTag;
    const char16_t *textColour;
    const char16_t *tag;
};

void PrintTo(const TagCase &c, std::ostream *os)
{
    *os << c.what;
}

class BodyTagTest : public ::testing::TestWithParam<TagCase>
{
};

TEST_P(BodyTagTest, BuildsTheTag)
{
    const TagCase &c = GetParam();
    BodyForm form;
    form.bgColor = c.bgColor;
    form.imageFile = QString::fromUtf16(c.imageFile);
    form.folder = c.folder;
    // imageBox has to be derived after imageFile and folder are set, the way the dialog fills it,
    // because buildBodyTag takes the background path from the box and not from imageFile.
    form.imageBox = imageBoxText(form.imageFile, form.folder);
    form.includeTag = c.includeTag;
    // Only the text colour is set; every other colour keeps the form's defaults, which the
    // expected tags show as BGCOLOR FFFFFF, LINK 0000FF, ALINK FF0000 and VLINK 800080.
    form.colours[int(BodyColour::Text)] = QString::fromUtf16(c.textColour);
    EXPECT_EQ(buildBodyTag(form), QString::fromUtf16(c.tag));
}

// With bgColor true the tag carries BGCOLOR; with it false it carries BACKGROUND with the image
// path, even when that path is empty. A drive path loses its drive, turns backslashes into slashes
// and is lower-cased ("C:\Web\Img\Back.GIF" gives "web/img/back.gif"). A path from the root only
// loses its leading slash and keeps its case. includeTag 1 appends "\r\n</BODY>" to the tag.
INSTANTIATE_TEST_SUITE_P(
    Cases, BodyTagTest,
    ::testing::Values(
        TagCase{"defaults", true, u"", 1, 1, u"000000",
                u"<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" "
                u"VLINK=\"#800080\">\r\n</BODY>"},
        TagCase{"no closing tag: one line", true, u"", 1, 0, u"000000",
                u"<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" "
                u"VLINK=\"#800080\">"},
        TagCase{"colour text carried as it stands", true, u"", 1, 0, u"ZZ0000",
                u"<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#ZZ0000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" "
                u"VLINK=\"#800080\">"},
        TagCase{"drive path with folders", false, u"C:\\Web\\Img\\Back.GIF", 1, 0, u"000000",
                u"<BODY BACKGROUND=\"web/img/back.gif\" TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" "
                u"VLINK=\"#800080\">"},
        TagCase{"drive path, file name only", false, u"C:\\Web\\Img\\Back.GIF", 0, 0, u"000000",
                u"<BODY BACKGROUND=\"back.gif\" TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" "
                u"VLINK=\"#800080\">"},
        TagCase{"root path keeps its case and loses only the root", false, u"/home/Me/Img/Back.GIF", 1, 0,
                u"000000",
                u"<BODY BACKGROUND=\"home/Me/Img/Back.GIF\" TEXT=\"#000000\" LINK=\"#0000FF\" "
                u"ALINK=\"#FF0000\" VLINK=\"#800080\">"},
        TagCase{"root path, file name only", false, u"/home/Me/Img/Back.GIF", 0, 0, u"000000",
                u"<BODY BACKGROUND=\"Back.GIF\" TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" "
                u"VLINK=\"#800080\">"},
        TagCase{"no image chosen", false, u"", 1, 0, u"000000",
                u"<BODY BACKGROUND=\"\" TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" VLINK=\"#800080\">"},
        TagCase{"unicode folder names", false, u"/srv/Bücher/Ölbild.jpg", 1, 0, u"000000",
                u"<BODY BACKGROUND=\"srv/Bücher/Ölbild.jpg\" TEXT=\"#000000\" LINK=\"#0000FF\" "
                u"ALINK=\"#FF0000\" VLINK=\"#800080\">"}));

// bodyImagePath reads imageBox, not imageFile. The last block shows this: with folder 0 and a file
// chosen, the typed "Typed.GIF" still wins and comes out lower-cased.
TEST(BodyImagePath, TypedBoxIsLowerCasedUnlessItStartsAtTheRoot)
{
    BodyForm form;
    form.folder = 1;
    form.imageBox = u"D:\\Site\\Tile.PNG"_s;
    EXPECT_EQ(bodyImagePath(form), u"site/tile.png"_s);
    form.imageBox = u"/Site/Tile.PNG"_s;
    EXPECT_EQ(bodyImagePath(form), u"Site/Tile.PNG"_s);
    form.folder = 0;
    form.imageFile = u"C:\\x.gif"_s;
    form.imageBox = u"Typed.GIF"_s;
    EXPECT_EQ(bodyImagePath(form), u"typed.gif"_s);
}

TEST(BodyImagePath, APathLongerThan255CharactersIsWrittenWhole)
{
    // "Deep\" is 5 characters, so 80 repeats give 400; the expected path is 80 × 5 + 8 = 408
    // characters and is not cut at 255.
    const QString folders = u"Deep\\"_s.repeated(80); // 400 characters
    BodyForm form;
    form.folder = 1;
    form.imageFile = u"C:\\"_s + folders + u"Back.gif"_s;
    form.imageBox = imageBoxText(form.imageFile, form.folder);
    const QString expected = u"deep/"_s.repeated(80) + u"back.gif"_s;
    EXPECT_EQ(bodyImagePath(form), expected);
    EXPECT_GT(expected.size(), 255);
}

TEST(BodyImageBox, ShowsThePathOrTheFileName)
{
    // For the box itself a drive path is lower-cased but keeps its backslashes and drive. A root
    // path stays exactly as given. Folder 0 keeps only the file name, lower-cased only for the
    // drive form.
    EXPECT_EQ(imageBoxText(u"C:\\Web\\Img\\Back.GIF"_s, 1), u"c:\\web\\img\\back.gif"_s);
    EXPECT_EQ(imageBoxText(u"C:\\Web\\Img\\Back.GIF"_s, 0), u"back.gif"_s);
    EXPECT_EQ(imageBoxText(u"/home/Me/Back.GIF"_s, 1), u"/home/Me/Back.GIF"_s);
    EXPECT_EQ(imageBoxText(u"/home/Me/Back.GIF"_s, 0), u"Back.GIF"_s);
    // A cancelled dialog gives the empty path: the box is emptied.
    EXPECT_EQ(imageBoxText(QString(), 1), QString());
    EXPECT_EQ(imageBoxText(QString(), 0), QString());
}

// ---- colours ---------------------------------------------------------------

TEST(BodyColourText, TypedTextGivesTheButtonColour)
{
    // typedColourNumber keeps red in the low byte of the number, so "FF8000" gives red FF, green
    // 80 and blue 00, which is 0x0080FF. Only upper-case hex digits count; any other character
    // counts as 0.
    const struct
    {
        const char16_t *typed;
        quint32 colour;
    } cases[] = {
        {u"FF8000", 0x0080FF},  // orange
        {u"ZZ0000", 0x000000},  // junk pair counts as 0
        {u"FFFF", 0xFFFFFF},    // first and last pair "FF", the middle one too
        {u"ff8000", 0x008000},  // lower case digits count as 0
        {u"", 0x000000},
        {u"F", 0xFF00FF},       // one character: both ends of red and blue, no green
        {u"0000FF1", 0xF10000}, // blue from the last two characters
        {u"😀8000", 0x008000},  // a character beyond the BMP is no digit
    };
    for (const auto &c : cases) {
        // The trace labels each loop pass with its typed text, so a failure names the entry that
        // broke.
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        EXPECT_EQ(typedColourNumber(QString::fromUtf16(c.typed)), c.colour);
    }
}

TEST(BodyColourText, DialogColoursAreSixDigitsBlackIncluded)
{
    // colourTextOf is the reverse mapping and always pads to six digits: 0x010000 is blue 1, so
    // the last pair is "01", and black gives "000000" rather than an empty or short text.
    EXPECT_EQ(colourTextOf(0), u"000000"_s);
    EXPECT_EQ(colourTextOf(0x0080FF), u"FF8000"_s);
    EXPECT_EQ(colourTextOf(0xFF0000), u"0000FF"_s);
    EXPECT_EQ(colourTextOf(0x010000), u"000001"_s);
}

// ---- the BODY section --------------------------------------------------------

TEST(BodySettings, SaveAndLoadRoundTrip)
{
    MemoryStore store;
    test::FakePlatform platform;
    // The SavedSettings object reads and writes the "BODY" section of the store through the field
    // list from bodySettings; the fake platform collects any messages shown.
    SavedSettings<BodyForm> settings(store, platform, u"BODY"_s, bodySettings());
    BodyForm form;
    form.bgColor = false;
    // Link text goes in padded and in lower case; it is stored trimmed with its case kept
    // ("00ff00") and only comes back upper-cased on load.
    form.colours[int(BodyColour::Link)] = u" 00ff00 "_s;
    form.folder = 0;
    form.imageFile = u"C:\\Web\\Back.GIF"_s;
    form.includeTag = 0;
    form.previewSize = u"LARGE"_s;
    form.schemes = u"NONE,PLUM,MINE"_s;
    // Passing true stores SAVEEXIT, which load later hands back through its bool.
    settings.save(form, true);

    // SAVEEXIT is written first, then one name per setting in bodySettings order, including one
    // entry for each of the five colours.
    EXPECT_EQ(test::storedNames(store, u"BODY"_s),
              (QStringList{u"SAVEEXIT"_s, u"BGCOLOR"_s, u"BACKCOLOR"_s, u"TEXTCOLOR"_s, u"LINKCOLOR"_s,
                           u"ALINKCOLOR"_s, u"VLINKCOLOR"_s, u"FOLDER"_s, u"IMAGEFILE"_s, u"INCLUDETAG"_s,
                           u"PRESIZE"_s, u"SCHEMES"_s}));
    EXPECT_EQ(test::storedValue(store, u"BODY"_s, u"LINKCOLOR"_s), u"00ff00"_s);
    EXPECT_EQ(test::storedValue(store, u"BODY"_s, u"FOLDER"_s), u"0"_s);

    BodyForm back;
    bool saveExit = false;
    settings.load(back, saveExit);
    EXPECT_TRUE(saveExit);
    EXPECT_FALSE(back.bgColor);
    // Read back as leaving the box leaves it: upper case.
    EXPECT_EQ(back.colours[int(BodyColour::Link)], u"00FF00"_s);
    EXPECT_EQ(back.imageFile, u"C:\\Web\\Back.GIF"_s);
    // imageBox is not stored; load rebuilds it from IMAGEFILE and FOLDER, so folder 0 gives just
    // "back.gif".
    EXPECT_EQ(back.imageBox, u"back.gif"_s);
    EXPECT_EQ(back.includeTag, 0);
    EXPECT_EQ(back.previewSize, u"LARGE"_s);
    // No message means load found nothing broken and did not reset the section.
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST(BodySettings, AnUnknownPreviewSizeLeavesTheSizeAlone)
{
    BodyForm form;
    form.previewSize = u"SMALL"_s;
    // ASSERT_NE ends the test before a missing setting could be dereferenced below.
    const SettingValue<BodyForm> *presize = findSetting(bodySettings(), u"PRESIZE"_s);
    ASSERT_NE(presize, nullptr);
    // Reading is case sensitive: "small", "HUGE" and the empty text are all ignored and the
    // previous size stays. Only an exact name such as "LARGE" is taken.
    for (const QString &stored : {u"HUGE"_s, u"small"_s, QString()}) {
        presize->read(form, stored);
        EXPECT_EQ(form.previewSize, u"SMALL"_s) << stored.toStdString();
    }
    presize->read(form, u"LARGE"_s);
    EXPECT_EQ(form.previewSize, u"LARGE"_s);
}

TEST(BodySettings, ABrokenBooleanResetsTheSection)
{
    MemoryStore store;
    test::FakePlatform platform;
    // SAVEEXIT holds a valid "False", but BGCOLOR holds "maybe". One broken boolean is enough to
    // reset the whole section.
    test::writeSection(store, u"BODY"_s, {{u"SAVEEXIT"_s, u"False"_s}, {u"BGCOLOR"_s, u"maybe"_s}});
    SavedSettings<BodyForm> settings(store, platform, u"BODY"_s, bodySettings());
    BodyForm form;
    bool saveExit = false;
    settings.load(form, saveExit);
    EXPECT_EQ(platform.messageTexts(), QStringList{u"Resetting saved settings."_s});
    // After the reset the store holds the default, so BGCOLOR reads "True" again.
    EXPECT_EQ(test::storedValue(store, u"BODY"_s, u"BGCOLOR"_s), u"True"_s);
}

// ---- preview sizes and tiles -------------------------------------------------

TEST(BodyPreview, SizesAndLimits)
{
    // Only the three exact upper-case names give a size; "Large" gives 0. The clamp keeps any size
    // within 4000..10000 twips.
    EXPECT_EQ(previewSizeTwips(u"SMALL"_s), 5000);
    EXPECT_EQ(previewSizeTwips(u"MEDIUM"_s), 7500);
    EXPECT_EQ(previewSizeTwips(u"LARGE"_s), 10000);
    EXPECT_EQ(previewSizeTwips(u"Large"_s), 0);
    EXPECT_EQ(clampPreviewTwips(3000), 4000);
    EXPECT_EQ(clampPreviewTwips(4000), 4000);
    EXPECT_EQ(clampPreviewTwips(7321), 7321);
    EXPECT_EQ(clampPreviewTwips(12000), 10000);
}

TEST(BodyPreview, TilesCoverTheAreaWithOneExtraRowAndColumn)
{
    // The column count is the integer quotient 250 / 100 = 2, plus 1; likewise 120 / 50 = 2 rows,
    // plus 1. Indexes run 0..3 on both axes, giving 4 × 4 = 16 origins. The last origin is (3 ×
    // 100, 3 × 50) = (300, 150).
    const QList<QPoint> origins = tileOrigins(QSize(100, 50), QSize(250, 120));
    // 250 / 100 + 1 = 3 columns and 120 / 50 + 1 = 3 rows, each counted 0..3.
    ASSERT_EQ(origins.size(), 16);
    EXPECT_EQ(origins.first(), QPoint(0, 0));
    EXPECT_EQ(origins.last(), QPoint(300, 150));
    EXPECT_TRUE(origins.contains(QPoint(200, 100)));
}

TEST(BodyPreview, ATileLargerThanTheAreaIsPaintedOnceInside)
{
    const QSize area(200, 200);
    int inside = 0;
    // 200 / 300 and 200 / 400 are both 0, plus 1, so the origins are (0,0), (300,0), (0,400) and
    // (300,400). Only (0,0) lies inside the 200 × 200 area.
    for (const QPoint &o : tileOrigins(QSize(300, 400), area)) {
        if (QRect(QPoint(0, 0), area).contains(o))
            ++inside;
    }
    EXPECT_EQ(inside, 1);
    // A default QSize as the tile gives no origins at all.
    EXPECT_TRUE(tileOrigins(QSize(), area).isEmpty());
}

// ---- schemes -----------------------------------------------------------------

TEST(BodySchemeList, SplitsAndJoins)
{
    EXPECT_EQ(splitSchemeList(u"MINE,A"_s), (QStringList{u"MINE"_s, u"A"_s}));
    // Empty entries, including a trailing comma, are dropped. Joining puts plain commas between
    // names and leaves spaces inside a name untouched.
    EXPECT_EQ(splitSchemeList(u"NONE,,PLUM,"_s), (QStringList{u"NONE"_s, u"PLUM"_s}));
    EXPECT_EQ(splitSchemeList(QString()), QStringList());
    EXPECT_EQ(joinSchemeList({u"NONE"_s, u"MY SITE"_s}), u"NONE,MY SITE"_s);
    EXPECT_EQ(joinSchemeList({}), QString());
}

// The Body builder as the scheme manager sees it.
struct FakeHost : SchemeHost
{
    // items stands in for the builder's scheme box; chosen is an index into it, or -1 when nothing
    // is chosen.
    QStringList items;
    int chosen = -1;
    BodyColourTexts colours = defaultBodyColours();
    QStringList loaded; // schemes chosen, in order

    QStringList schemeItems() const override { return items; }
    // Replacing the list clears the choice, as refilling a real box would.
    void setSchemeItems(const QStringList &list) override
    {
        items = list;
        chosen = -1;
    }
    void appendSchemeItem(const QString &name) override { items.append(name); }
    // The choice is kept on the same entry. Removing an entry before it shifts the index down:
    // with NONE, PLUM, MINE and chosen 2, removing NONE leaves chosen 1, still MINE. Removing the
    // chosen entry clears the choice, and an unknown name does nothing.
    void removeSchemeItem(const QString &name) override
    {
        const qsizetype i = items.indexOf(name);
        if (i < 0)
            return;
        if (i == chosen)
            chosen = -1;
        else if (i < chosen)
            --chosen;
        items.removeAt(i);
    }
    QString schemeText() const override { return chosen >= 0 ? items.at(chosen) : QString(); }
    // Every name asked for is recorded in loaded, even one not in items; in that case indexOf
    // gives -1 and nothing is chosen.
    void chooseScheme(const QString &name) override
    {
        chosen = int(items.indexOf(name));
        loaded.append(name);
    }
    BodyColourTexts colourTexts() const override { return colours; }
};

class SchemeManagerTest : public ::testing::Test
{
protected:
    // schemes reads the same store as the managers, so tests can check what was actually written.
    SchemeManagerTest() : schemes(store, platform) {}

    // A store and builder after the first load: NONE and PLUM, NONE chosen.
    SchemeManager openManager()
    {
        // The first manager only seeds the store with NONE and PLUM. A second manager then
        // activates on the filled store, which leaves host listing both with NONE chosen, as the
        // tests check.
        SchemeManager first(store, platform, host);
        first.resetDefaults();
        SchemeManager m(store, platform, host);
        m.activate();
        return m;
    }

    BodyColourTexts stored(const QString &name) { return schemes.read(name); }

    MemoryStore store;
    test::FakePlatform platform;
    FakeHost host;
    BodySchemeStore schemes;
};

TEST_F(SchemeManagerTest, ResetDefaultsWritesBothSchemesAndListsEachOnce)
{
    SchemeManager m = openManager();
    EXPECT_EQ(host.items, (QStringList{u"NONE"_s, u"PLUM"_s}));
    EXPECT_EQ(host.schemeText(), u"NONE"_s);
    // Calling resetDefaults again must not list either name twice.
    m.resetDefaults();
    EXPECT_EQ(m.names(), (QStringList{u"NONE"_s, u"PLUM"_s}));
    EXPECT_EQ(host.items, (QStringList{u"NONE"_s, u"PLUM"_s}));
    EXPECT_EQ(stored(u"NONE"_s), defaultBodyColours());
    EXPECT_EQ(stored(u"PLUM"_s),
              (BodyColourTexts{u"FFFFFF"_s, u"800080"_s, u"000090"_s, u"8000FF"_s, u"FF00FF"_s}));
    EXPECT_EQ(m.selectedName(), u"NONE"_s);
    // Shown colours are numbers with red in the low byte, so the default link text "0000FF" shows
    // as 0xFF0000.
    EXPECT_EQ(m.shownColours()[int(BodyColour::Link)], 0xFF0000u);
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(SchemeManagerTest, AddStoresTheBuildersColoursUnderTheUpperCasedName)
{
    SchemeManager m = openManager();
    // The text colour has a leading blank, which is trimmed before it is stored.
    host.colours = {u"000000"_s, u" FFFFFF"_s, u"00FF00"_s, u"FFFF00"_s, u"00FFFF"_s};
    // inputAnswers are consumed one per prompt, in order.
    platform.inputAnswers = {u"my site"_s};
    m.add();
    EXPECT_EQ(platform.inputPrompts,
              QStringList{u"Please enter a name for the new scheme (the colors selected on previous page will make "
                          u"new scheme):"_s});
    EXPECT_EQ(host.items.last(), u"MY SITE"_s);
    EXPECT_EQ(m.names(), host.items);
    EXPECT_EQ(stored(u"MY SITE"_s)[int(BodyColour::Text)], u"FFFFFF"_s); // trimmed
    EXPECT_EQ(m.selectedName(), u"MY SITE"_s);

    // The same name again takes the new colours without a second entry.
    host.colours[int(BodyColour::Back)] = u"123456"_s;
    // "My Site" upper-cases to the existing "MY SITE", so its colours are overwritten in place.
    platform.inputAnswers = {u"My Site"_s};
    m.add();
    EXPECT_EQ(host.items.count(u"MY SITE"_s), 1);
    EXPECT_EQ(stored(u"MY SITE"_s)[int(BodyColour::Back)], u"123456"_s);

    // An empty answer or Cancel adds nothing.
    platform.inputAnswers = {u""_s, std::nullopt, u"   "_s};
    m.add();
    m.add();
    m.add();
    EXPECT_EQ(host.items, (QStringList{u"NONE"_s, u"PLUM"_s, u"MY SITE"_s}));
}

TEST_F(SchemeManagerTest, NamesThatWouldNameAnotherKeyOrSplitTheListAreRefused)
{
    SchemeManager m = openManager();
    platform.inputAnswers = {u"a\\b"_s, u"a,b"_s};
    m.add();
    m.add();
    // Both names are refused with the same message, so it is counted twice. Nothing is listed, and
    // no scheme "A" is written by either name.
    EXPECT_EQ(platform.count(u"A scheme name can not contain \"\\\" or \",\"."_s), 2);
    EXPECT_EQ(host.items, (QStringList{u"NONE"_s, u"PLUM"_s}));
    EXPECT_FALSE(schemes.exists(u"A"_s));
}

TEST_F(SchemeManagerTest, NoneCanNeitherBeDeletedNorRenamed)
{
    SchemeManager m = openManager();
    // Index 0 is NONE, the first default scheme.
    m.select(0);
    m.remove();
    m.edit();
    EXPECT_EQ(platform.messageTexts(),
              (QStringList{u"You can not deleted this scheme!"_s, u"You can not edit this scheme!"_s}));
    EXPECT_EQ(platform.messages.at(0).title, u"Can Not Delete!"_s);
    EXPECT_EQ(platform.messages.at(1).title, u"Can Not Edit!"_s);
    EXPECT_EQ(m.names(), (QStringList{u"NONE"_s, u"PLUM"_s}));
    EXPECT_TRUE(schemes.exists(u"NONE"_s));
}

TEST_F(SchemeManagerTest, DeleteAsksAndOnlyYesDeletes)
{
    SchemeManager m = openManager();
    m.select(1);
    // messageAnswers answer the confirmation box that remove shows.
    platform.messageAnswers = {MsgResult::No};
    m.remove();
    EXPECT_EQ(platform.messages.last().text, u"Are you sure you want to delete the current scheme?"_s);
    EXPECT_EQ(m.names(), (QStringList{u"NONE"_s, u"PLUM"_s}));
    EXPECT_TRUE(schemes.exists(u"PLUM"_s));

    platform.messageAnswers = {MsgResult::Yes};
    m.remove();
    EXPECT_EQ(m.names(), QStringList{u"NONE"_s});
    EXPECT_EQ(host.items, QStringList{u"NONE"_s});
    EXPECT_FALSE(schemes.exists(u"PLUM"_s));
    // After a deletion nothing is selected, and with -1 selected both remove and edit return
    // without showing anything.
    EXPECT_EQ(m.selected(), -1);
    // Nothing selected: Delete and Edit do nothing.
    const qsizetype shown = platform.messages.size();
    m.remove();
    m.edit();
    EXPECT_EQ(platform.messages.size(), shown);
}

TEST_F(SchemeManagerTest, RenameMovesTheColoursToTheNewNameAtTheEnd)
{
    SchemeManager m = openManager();
    const BodyColourTexts plum = stored(u"PLUM"_s);
    m.select(1);
    platform.inputAnswers = {u"violet"_s};
    m.edit();
    // Edit first asks yes or no, then asks for the name. The new name is upper-cased and moves to
    // the end of the list, and PLUM's colours go with it.
    EXPECT_EQ(platform.messages.last().text, u"Would you like to change the name of the current scheme?"_s);
    EXPECT_EQ(platform.inputPrompts.last(), u"Input new scheme name:"_s);
    EXPECT_EQ(host.items, (QStringList{u"NONE"_s, u"VIOLET"_s}));
    EXPECT_EQ(m.names(), host.items);
    EXPECT_EQ(stored(u"VIOLET"_s), plum);
    EXPECT_FALSE(schemes.exists(u"PLUM"_s));

    // No, an empty name, or the same name again change nothing.
    m.select(1);
    // There are three edits with three confirmations but only two names. The first edit is
    // answered No, so no name is asked for. The second gets an empty name. The third gets
    // "Violet", which upper-cases to the current name.
    platform.messageAnswers = {MsgResult::No, MsgResult::Yes, MsgResult::Yes};
    platform.inputAnswers = {u""_s, u"Violet"_s};
    m.edit();
    m.edit();
    m.edit();
    EXPECT_EQ(host.items, (QStringList{u"NONE"_s, u"VIOLET"_s}));
    EXPECT_EQ(stored(u"VIOLET"_s), plum);
}

TEST_F(SchemeManagerTest, ReturnGivesTheListAndTheSelectionToTheBuilder)
{
    SchemeManager m = openManager();
    platform.inputAnswers = {u"mine"_s};
    m.add();
    m.select(1);
    host.loaded.clear();
    // returnToBuilder hands host the manager's whole list and then chooses the selected scheme,
    // which records PLUM once in loaded.
    m.returnToBuilder();
    EXPECT_EQ(host.items, (QStringList{u"NONE"_s, u"PLUM"_s, u"MINE"_s}));
    EXPECT_EQ(host.schemeText(), u"PLUM"_s);
    EXPECT_EQ(host.loaded, QStringList{u"PLUM"_s});

    // With nothing selected the builder's box is left without a scheme.
    m.select(-1);
    // With -1 selected the list is still handed over, but the box ends up without a scheme.
    m.returnToBuilder();
    EXPECT_EQ(host.schemeText(), QString());
}

TEST_F(SchemeManagerTest, AMissingSchemeShowsBlack)
{
    SchemeManager m = openManager();
    // Showing a name with no stored scheme sets all five shown colours to 0. It does not create
    // that scheme in the store.
    m.ShowSchemeColors(u"NEVER STORED"_s);
    for (quint32 colour : m.shownColours())
        EXPECT_EQ(colour, 0u);
    EXPECT_FALSE(schemes.exists(u"NEVER STORED"_s));
}

TEST_F(SchemeManagerTest, AStoreThatRefusesWritesReportsTheError)
{
    SchemeManager m = openManager();
    // The store refuses writes from here on. add then shows a critical "ERROR!" message and leaves
    // host's list as it was.
    store.setReadOnly(true);
    platform.inputAnswers = {u"mine"_s};
    m.add();
    ASSERT_FALSE(platform.messages.isEmpty());
    EXPECT_EQ(platform.messages.last().title, u"ERROR!"_s);
    EXPECT_EQ(platform.messages.last().icon, MsgIcon::Critical);
    EXPECT_EQ(host.items, (QStringList{u"NONE"_s, u"PLUM"_s}));
}

TEST_F(SchemeManagerTest, OfferSchemeSaveStoresOnlyOnYes)
{
    // Only the seeded store is needed here, so the returned manager is dropped.
    openManager();
    const BodyColourTexts mine = {u"111111"_s, u"222222"_s, u"333333"_s, u"444444"_s, u"555555"_s};
    platform.messageAnswers = {MsgResult::No, MsgResult::Yes};
    // Two offers are made, answered No and then Yes. Only the Yes writes the colours under "NONE".
    OfferSchemeSave(platform, schemes, u"NONE"_s, mine);
    EXPECT_EQ(stored(u"NONE"_s), defaultBodyColours());
    OfferSchemeSave(platform, schemes, u"NONE"_s, mine);
    EXPECT_EQ(stored(u"NONE"_s), mine);
    EXPECT_EQ(platform.messages.at(0).text, u"Scheme has been changed, do you want to save changes?"_s);
    EXPECT_EQ(platform.messages.at(0).title, u"Save Scheme?"_s);
    EXPECT_EQ(platform.messages.at(0).buttons, MsgButtons::YesNo);
    EXPECT_EQ(platform.messages.at(0).icon, MsgIcon::Information);

    // With no scheme in the box there is no key to store under: nothing is asked or written.
    const qsizetype asked = platform.messages.size();
    OfferSchemeSave(platform, schemes, QString(), defaultBodyColours());
    EXPECT_EQ(platform.messages.size(), asked);
    // Nothing landed directly in the BODY\SCHEMES section, which is where a value under an empty
    // scheme name would go.
    EXPECT_TRUE(test::storedNames(store, u"BODY\\SCHEMES"_s).isEmpty());
}

} // namespace
} // namespace mivo
