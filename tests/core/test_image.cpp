// The image tag builder: the IMG tag it writes, how a chosen picture becomes
// a file name and a folder, the rules of the two path lists, and the IMAGE
// section with its path lists.

#include "CoreTestSupport.h"

#include "builders/images/ImageBuilder.h"
#include "settings/SavedSettings.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

using Kind = ImageForm::PathKind;

// The form of the worked example: back.gif from c:\web\img\, the image path
// in use, border 0, 40 by 30, aligned left, ALT "Logo".
ImageForm example()
{
    // The fields left at their defaults here (folder, pathKind, border, anchor, name, target) are
    // what the first case's expected tag relies on. With them, SRC gets the image path in front
    // and the tag carries BORDER=0.
    ImageForm f;
    f.fileName = u"back.gif"_s;
    // The web folder already ends in a slash, so the builder only needs to join it to the name:
    // "web/img/" + "back.gif" gives SRC="web/img/back.gif".
    f.imageDir = u"web/img/"_s;
    f.width = u"40"_s;
    f.height = u"30"_s;
    f.align = u"Left"_s;
    f.alt = u"Logo"_s;
    return f;
}

// Each case copies the worked example and applies a single change, so no case can leak a field
// into the next.
TEST(ImageTag, BuildsTheTagFromTheForm)
{
    struct Case
    {
        const char *what;
        // Mutates the fresh copy made inside the loop, never the shared example.
        std::function<void(ImageForm &)> change;
        QString tag;
    };
    const Case cases[] = {
        {"the worked example", [](ImageForm &) {},
         u"<IMG SRC=\"web/img/back.gif\" ALIGN=\"Left\" BORDER=0 WIDTH=40 HEIGHT=30 ALT=\"Logo\">"_s},
        {"no path: the bare name whatever the boxes hold",
         [](ImageForm &f) {
             // Folder 0 means no path. The alias kind and the "/pics/" box are then ignored, and
             // SRC is the bare "back.gif".
             f.folder = 0;
             f.pathKind = Kind::Alias;
             f.aliasPath = u"/pics/"_s;
         },
         u"<IMG SRC=\"back.gif\" ALIGN=\"Left\" BORDER=0 WIDTH=40 HEIGHT=30 ALT=\"Logo\">"_s},
        {"alias path: no slash added",
         [](ImageForm &f) {
             // The alias is joined to the name as it stands, with no separator added: "/pics" +
             // "back.gif" gives "/picsback.gif".
             f.pathKind = Kind::Alias;
             f.aliasPath = u"/pics"_s;
         },
         u"<IMG SRC=\"/picsback.gif\" ALIGN=\"Left\" BORDER=0 WIDTH=40 HEIGHT=30 ALT=\"Logo\">"_s},
        {"anchor around the image",
         [](ImageForm &f) {
             // With anchor set, the whole IMG is wrapped in A HREF using anchorAddress. The
             // "(None)" alignment drops ALIGN entirely.
             f.anchor = 1;
             f.anchorAddress = u"mailto:me"_s;
             f.align = u"(None)"_s;
         },
         u"<A HREF=\"mailto:me\"><IMG SRC=\"web/img/back.gif\" BORDER=0 WIDTH=40 HEIGHT=30 ALT=\"Logo\"></A>"_s},
        {"every attribute in its order",
         [](ImageForm &f) {
             // The attributes come out in a fixed order: SRC, ALIGN, BORDER, WIDTH, HEIGHT, NAME,
             // TARGET, ALT. This holds whatever order the form fields are set in.
             f.align = u"Right"_s;
             f.border = u"2"_s;
             f.name = u"logo"_s;
             f.target = u"_blank"_s;
         },
         u"<IMG SRC=\"web/img/back.gif\" ALIGN=\"Right\" BORDER=2 WIDTH=40 HEIGHT=30 NAME=\"logo\" TARGET=\"_blank\" ALT=\"Logo\">"_s},
        {"nothing but the source",
         [](ImageForm &f) {
             // Each emptied field, and the "(None)" alignment, removes its attribute, so only SRC
             // is left.
             f.align = u"(None)"_s;
             f.border.clear();
             f.width.clear();
             f.height.clear();
             f.alt.clear();
         },
         u"<IMG SRC=\"web/img/back.gif\">"_s},
        {"border: absolute value of its leading number; sizes as they stand",
         [](ImageForm &f) {
             // The border " -3px" is read for its leading number, -3, and written as 3. Width and
             // height are copied verbatim, so " 30 " gives "HEIGHT= 30 " with both spaces.
             f.border = u" -3px"_s;
             f.width = u"-40"_s;
             f.height = u" 30 "_s;
         },
         u"<IMG SRC=\"web/img/back.gif\" ALIGN=\"Left\" BORDER=3 WIDTH=-40 HEIGHT= 30  ALT=\"Logo\">"_s},
        {"an emptied target box writes no TARGET",
         [](ImageForm &f) {
             // A target of blanks counts as empty and writes no TARGET, while NAME is still
             // written.
             f.target = u"  "_s;
             f.name = u"logo"_s;
         },
         u"<IMG SRC=\"web/img/back.gif\" ALIGN=\"Left\" BORDER=0 WIDTH=40 HEIGHT=30 NAME=\"logo\" ALT=\"Logo\">"_s},
        {"no target stored reads as an empty box: no TARGET",
         [](ImageForm &f) { f.target.clear(); },
         u"<IMG SRC=\"web/img/back.gif\" ALIGN=\"Left\" BORDER=0 WIDTH=40 HEIGHT=30 ALT=\"Logo\">"_s},
        {"a border without a number is 0",
         [](ImageForm &f) { f.border = u"wide"_s; },
         u"<IMG SRC=\"web/img/back.gif\" ALIGN=\"Left\" BORDER=0 WIDTH=40 HEIGHT=30 ALT=\"Logo\">"_s},
        {"unicode and quotes go in unchanged",
         [](ImageForm &f) {
             // Nothing is escaped: the quotes inside ALT end up as ALT="say "hi" 📷", and the
             // non-ASCII file name goes into SRC as it is.
             f.fileName = u"über ✓.gif"_s;
             f.alt = u"say \"hi\" 📷"_s;
             f.align = u"(None)"_s;
         },
         u"<IMG SRC=\"web/img/über ✓.gif\" BORDER=0 WIDTH=40 HEIGHT=30 ALT=\"say \"hi\" 📷\">"_s},
    };
    for (const Case &c : cases) {
        // Labels any failed expectation with the case's description.
        SCOPED_TRACE(c.what);
        ImageForm f = example();
        c.change(f);
        const ImageTagOutcome out = buildImageTag(f);
        EXPECT_EQ(out.tag, c.tag);
        // A tag that is built always comes with an empty message.
        EXPECT_TRUE(out.message.isEmpty());
    }
}

// An empty file name yields only the user-facing message and no tag, whatever the other fields
// hold.
TEST(ImageTag, NoFileBuildsNothing)
{
    ImageForm f = example();
    f.fileName.clear();
    const ImageTagOutcome out = buildImageTag(f);
    EXPECT_EQ(out.message, u"There is no file selected!"_s);
    EXPECT_TRUE(out.tag.isEmpty());
}

// The leading number is parsed, its sign dropped and the result printed in shortest form. So "
// 2.5cm" gives 2.5, "1e3" is read with its exponent as 1000, "-0" gives 0, and text with no number
// gives "0".
TEST(ImageTag, AbsoluteNumberText)
{
    const std::pair<QString, QString> cases[] = {
        {u"-40"_s, u"40"_s}, {u"40"_s, u"40"_s},   {u" 2.5cm"_s, u"2.5"_s},
        {u"abc"_s, u"0"_s},  {u"-0"_s, u"0"_s},    {u"1e3"_s, u"1000"_s},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(absoluteNumberText(in), out) << in.toStdString();
}

// A drive-letter path loses its drive, turns backslashes into slashes and is lower-cased:
// "C:\Web\IMG\Back.GIF" gives back.gif in web/img/. A path starting with "/" keeps its case and
// drops only the leading slash. A file at either root gets the folder "/".
TEST(ImagePath, ChosenPictureGivesNameAndWebFolder)
{
    const struct
    {
        QString path, name, folder;
    } cases[] = {
        {u"c:\\web\\img\\back.gif"_s, u"back.gif"_s, u"web/img/"_s},
        {u"C:\\Web\\IMG\\Back.GIF"_s, u"back.gif"_s, u"web/img/"_s},
        {u"c:\\back.gif"_s, u"back.gif"_s, u"/"_s},
        {u"/home/ann/Web Site/Pics/Back.GIF"_s, u"Back.GIF"_s, u"home/ann/Web Site/Pics/"_s},
        {u"/logo.png"_s, u"logo.png"_s, u"/"_s},
        {u"/srv/bilder/grüße.jpg"_s, u"grüße.jpg"_s, u"srv/bilder/"_s},
    };
    for (const auto &c : cases) {
        const ImagePathParts parts = splitImagePath(c.path);
        EXPECT_EQ(parts.fileName, c.name) << c.path.toStdString();
        EXPECT_EQ(parts.dirPath, c.folder) << c.path.toStdString();
    }
}

// The return value is the index written. A box text that matches an entry overwrites that entry.
// An empty box takes the first empty slot, which may lie past the end: two entries grow to three
// at index 2. A text that is not listed shifts the list down and drops the fifth entry.
TEST(ImagePathList, ChosenFolderGoesOverTheBoxsEntryOrTheFirstEmptyOne)
{
    const struct
    {
        const char *what;
        PathList before;
        QString boxText;
        PathList after;
        // The index that rememberImageDir is expected to return.
        int written;
    } cases[] = {
        {"empty list", {}, u""_s, {u"new/"_s}, 0},
        {"box shows entry 0: written over it", {u"web/img/"_s, u"b/"_s}, u"web/img/"_s,
         {u"new/"_s, u"b/"_s}, 0},
        {"box emptied: first empty entry", {u"a/"_s, u"b/"_s}, u""_s, {u"a/"_s, u"b/"_s, u"new/"_s}, 2},
        {"box shows entry 2", {u"a/"_s, u"b/"_s, u"c/"_s, u"d/"_s, u"e/"_s}, u"c/"_s,
         {u"a/"_s, u"b/"_s, u"new/"_s, u"d/"_s, u"e/"_s}, 2},
        {"full list, box text not in it: moved down, last dropped",
         {u"a/"_s, u"b/"_s, u"c/"_s, u"d/"_s, u"e/"_s}, u"typed/"_s,
         {u"new/"_s, u"a/"_s, u"b/"_s, u"c/"_s, u"d/"_s}, 0},
        {"match only at the last entry: moved down", {u"a/"_s, u"b/"_s, u"c/"_s, u"d/"_s, u""_s}, u"x/"_s,
         {u"new/"_s, u"a/"_s, u"b/"_s, u"c/"_s, u"d/"_s}, 0},
    };
    // Each case copies its before list, because rememberImageDir edits the list in place.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PathList entries = c.before;
        EXPECT_EQ(rememberImageDir(entries, c.boxText, u"new/"_s), c.written);
        EXPECT_EQ(entries, c.after);
    }
}

// The alias goes into the first empty entry. If there is none, the list is shifted down with the
// new text at 0: four entries grow to five, and five lose their last. Text already listed returns
// its index and moves nothing.
TEST(ImagePathList, AliasGoesIntoTheFirstEmptyEntryOnceOnly)
{
    const struct
    {
        const char *what;
        PathList before;
        QString text;
        PathList after;
        // This is empty only for the case with an empty box, where nothing is written.
        std::optional<int> written;
    } cases[] = {
        {"first empty entry", {u"/a/"_s, u""_s, u"/c/"_s}, u"/pics/"_s, {u"/a/"_s, u"/pics/"_s, u"/c/"_s}, 1},
        {"first four full: moved down", {u"/a/"_s, u"/b/"_s, u"/c/"_s, u"/d/"_s}, u"/pics/"_s,
         {u"/pics/"_s, u"/a/"_s, u"/b/"_s, u"/c/"_s, u"/d/"_s}, 0},
        {"full list: the last is dropped", {u"/a/"_s, u"/b/"_s, u"/c/"_s, u"/d/"_s, u"/e/"_s}, u"/pics/"_s,
         {u"/pics/"_s, u"/a/"_s, u"/b/"_s, u"/c/"_s, u"/d/"_s}, 0},
        {"already listed: nothing moves", {u"/a/"_s, u"/b/"_s, u"/c/"_s, u"/d/"_s, u"/e/"_s}, u"/e/"_s,
         {u"/a/"_s, u"/b/"_s, u"/c/"_s, u"/d/"_s, u"/e/"_s}, 4},
        {"empty box: nothing moves", {u"/a/"_s, u"/b/"_s, u"/c/"_s, u"/d/"_s, u"/e/"_s}, u""_s,
         {u"/a/"_s, u"/b/"_s, u"/c/"_s, u"/d/"_s, u"/e/"_s}, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PathList entries = c.before;
        EXPECT_EQ(rememberAliasPath(entries, c.text), c.written);
        EXPECT_EQ(entries, c.after);
        // Leaving the box again with the same text changes nothing more.
        rememberAliasPath(entries, c.text);
        EXPECT_EQ(entries, c.after);
    }
}

// The fixture's settings and section share one store and platform. What either one writes can
// therefore be read back raw by stored() or checked through platform.messages.
class ImageSettingsTest : public ::testing::Test
{
protected:
    QList<StoredValue> stored()
    {
        QList<StoredValue> values;
        // Reads every value under settingsRootPath() + "\IMAGE" in HKEY_CURRENT_USER, in the order
        // the store keeps them.
        store.readKey(HKEY_CURRENT_USER, settingsRootPath() + u"\\IMAGE"_s, &values, nullptr);
        return values;
    }

    MemoryStore store;
    test::FakePlatform platform;
    // Binds the imageSettings() table to the IMAGE section; this is used for form saves and loads.
    SavedSettings<ImageForm> settings{store, platform, u"IMAGE"_s, imageSettings()};
    // A plain section on the same IMAGE key, used by the path-list helpers.
    SettingsSection section{store, platform, u"IMAGE"_s};
};

TEST_F(ImageSettingsTest, SectionKeepsItsValuesInOrderAndReadsThemBack)
{
    ImageForm f = example();
    f.fullPath = u"/home/ann/Web/Back.GIF"_s;
    f.anchor = 1;
    f.anchorPrefix = u"mailto:"_s;
    // The surrounding spaces are trimmed on save, so " me " is stored and read back as "me".
    f.anchorUrl = u" me "_s;
    f.folder = 0;
    f.target = u"_top"_s;
    // Saving with true stores SAVEEXIT as "True", and SAVEEXIT is written ahead of the table's
    // values.
    settings.save(f, true);

    QStringList names;
    QStringList texts;
    for (const StoredValue &v : stored()) {
        names << v.name;
        texts << v.data;
    }
    // The stored order follows the settings table. The empty NAME is still written as an empty
    // value rather than skipped.
    EXPECT_EQ(names, (QStringList{u"SAVEEXIT"_s, u"IMAGEFILE"_s, u"IMAGEDIR"_s, u"IMAGEFULL"_s, u"ANCHOR"_s,
                                  u"ANCHORVALUE1"_s, u"ANCHORVALUE2"_s, u"FOLDER"_s, u"BORDER"_s, u"HEIGHT"_s,
                                  u"WIDTH"_s, u"NAME"_s, u"TARGET"_s, u"ALT"_s, u"ALIGN"_s}));
    EXPECT_EQ(texts, (QStringList{u"True"_s, u"back.gif"_s, u"web/img/"_s, u"/home/ann/Web/Back.GIF"_s, u"1"_s,
                                  u"mailto:"_s, u"me"_s, u"0"_s, u"0"_s, u"30"_s, u"40"_s, u""_s, u"_top"_s,
                                  u"Logo"_s, u"Left"_s}));

    ImageForm back;
    bool saveExit = false;
    // Loads into a blank form; saveExit is an out-parameter filled from SAVEEXIT.
    settings.load(back, saveExit);
    EXPECT_TRUE(saveExit);
    EXPECT_EQ(back.fullPath, f.fullPath);
    EXPECT_EQ(back.anchor, 1);
    EXPECT_EQ(back.anchorPrefix, u"mailto:"_s);
    EXPECT_EQ(back.anchorUrl, u"me"_s);
    EXPECT_EQ(back.folder, 0);
    EXPECT_EQ(back.align, u"Left"_s);
    EXPECT_TRUE(platform.messages.isEmpty());
}

// Reading ALIGN matches case-insensitively and stores the listed spelling, so "center" becomes
// "Center". An unlisted word or empty text throws RuntimeError.
TEST_F(ImageSettingsTest, AlignTakesOnlyItsEntries)
{
    ImageForm f;
    const SettingValue<ImageForm> *align = findSetting(imageSettings(), u"ALIGN"_s);
    ASSERT_TRUE(align);
    align->read(f, u"center"_s);
    EXPECT_EQ(f.align, u"Center"_s);
    EXPECT_THROW(align->read(f, u"Middle"_s), RuntimeError);
    EXPECT_THROW(align->read(f, u""_s), RuntimeError);
}

// The lists are read back through a new SettingsSection, so the values come from the store. The
// empty middle entry survives the trip.
TEST_F(ImageSettingsTest, PathListsAreSavedAndReadBack)
{
    const ImageDirLists lists{{u"web/img/"_s, u""_s, u"web/pics/"_s}, {u"/pics/"_s, u"http://x.org/img/"_s}};
    saveImageDirLists(section, lists);
    EXPECT_TRUE(platform.messages.isEmpty());

    SettingsSection again(store, platform, u"IMAGE"_s);
    const ImageDirLists read = readImageDirLists(again);
    EXPECT_EQ(read.imageDirs, lists.imageDirs);
    EXPECT_EQ(read.aliasDirs, lists.aliasDirs);
    // Only the ten entries are written: SAVEEXIT is no business of "Save Dirs".
    EXPECT_EQ(stored().size(), 10);
}

TEST_F(ImageSettingsTest, PathListsThatCannotBeSavedShowTheError)
{
    store.setReadOnly(true);
    // A read-only store makes even an empty save fail. The failure is shown as exactly one
    // critical message.
    saveImageDirLists(section, {});
    // On failure, the output prints every message text, joined with " | ".
    ASSERT_EQ(platform.messages.size(), 1) << platform.messageTexts().join(u" | "_s).toStdString();
    EXPECT_EQ(platform.messages[0].text, u"1000, Unable to create Key"_s);
    EXPECT_EQ(platform.messages[0].title, u"ERROR!"_s);
    EXPECT_EQ(platform.messages[0].icon, MsgIcon::Critical);
}

} // namespace
} // namespace mivo
