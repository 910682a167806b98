// Listing a folder's images for the directory screen and the command line,
// and the image-list entries made from them.

#include "CoreTestSupport.h"

#include "builders/tables/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

// touch leaves an empty file at path. Its ASSERT_TRUE can only end this helper when the open
// fails, so the calling test goes on and later fails on the missing name.
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(FolderListing, ListsMatchingFilesSortedWithoutRegardToCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The names cover mixed case, a leading-dot file, a bare "gif" with no dot, a double extension
    // and non-ASCII letters, so that each rule of the matcher is seen.
    for (const char16_t *name : {u"b.jpg", u"A.GIF", u"c.Gif", u"d.png", u"e.jpeg", u".hidden.gif", u"Z.JPG",
                                 u"a.gif", u"gif", u"x.gif.txt", u"Ünïcode.gif"})
        touch(dir.filePath(QString::fromUtf16(name)));
    // A directory that matches "*.gif" must never show up in any expected list, so only files are
    // listed.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.gif"_s));

    // Across all cases the sort ignores case, so "A.GIF" comes just before "a.gif", and
    // "Ünïcode.gif" sorts after "Z.JPG". The hidden file, "gif" and "folder.gif" are never listed.
    // A ";" joins two patterns, an empty pattern lists nothing, and "?.jp*g" keeps only one-letter
    // stems.
    const struct
    {
        QString pattern;
        QStringList names;
    } cases[] = {
        {u"*.jpg;*.gif"_s, {u"A.GIF"_s, u"a.gif"_s, u"b.jpg"_s, u"c.Gif"_s, u"Z.JPG"_s, u"Ünïcode.gif"_s}},
        {u"*.gif"_s, {u"A.GIF"_s, u"a.gif"_s, u"c.Gif"_s, u"Ünïcode.gif"_s}},
        {u"*.jpg"_s, {u"b.jpg"_s, u"Z.JPG"_s}},
        {QString(), {}},
        {u"?.jp*g"_s, {u"b.jpg"_s, u"e.jpeg"_s, u"Z.JPG"_s}},
        {u"*.*"_s, {u"A.GIF"_s, u"a.gif"_s, u"b.jpg"_s, u"c.Gif"_s, u"d.png"_s, u"e.jpeg"_s, u"x.gif.txt"_s,
                    u"Z.JPG"_s, u"Ünïcode.gif"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        const FolderFiles listed = listFolderFiles(dir.path(), c.pattern);
        // An empty result is still Listed; Missing is kept for a folder that cannot be read.
        EXPECT_EQ(listed.status, FolderFiles::Status::Listed);
        EXPECT_EQ(listed.names, c.names);
    }
}

TEST(FolderListing, AFolderThatIsNotThereListsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    touch(dir.filePath(u"file.gif"_s));
    // A missing path, a path to a plain file and an empty path all count as Missing.
    for (const QString &folder : {dir.filePath(u"missing"_s), dir.filePath(u"file.gif"_s), QString()}) {
        const FolderFiles listed = listFolderFiles(folder, u"*.gif"_s);
        EXPECT_EQ(listed.status, FolderFiles::Status::Missing) << folder.toStdString();
        EXPECT_TRUE(listed.names.isEmpty());
        // Each Missing case must have some message for the user, whatever its wording.
        EXPECT_FALSE(folderProblemText(folder, listed.status).isEmpty());
    }
}

TEST(FolderListing, PatternOfTheTwoBoxes)
{
    // The first flag adds "*.gif" and the second adds "*.jpg", with "*.jpg" written first. Both
    // false gives the empty pattern, which lists nothing.
    EXPECT_EQ(imagePattern(true, true), u"*.jpg;*.gif"_s);
    EXPECT_EQ(imagePattern(true, false), u"*.gif"_s);
    EXPECT_EQ(imagePattern(false, true), u"*.jpg"_s);
    EXPECT_EQ(imagePattern(false, false), QString());
}

TEST(FolderListing, EntriesOfListedFiles)
{
    // The cases show that a drive path loses its drive, turns "\" into "/" and is lowercased
    // whole, while a "/" path loses only its leading slash and keeps its case. For example,
    // "C:\Site\Pics" with "A.GIF" gives "site/pics/a.gif". At a root, "C:\" or "/", the entry is
    // "/" and the name.
    const struct
    {
        QString folder, name;
        bool useFolders;
        QString entry;
    } cases[] = {
        {u"C:\\Site\\Pics"_s, u"A.GIF"_s, true, u"site/pics/a.gif"_s},
        {u"C:\\Site\\Pics"_s, u"b.jpg"_s, false, u"b.jpg"_s},
        {u"C:\\Site\\Pics"_s, u"Photo.JPG"_s, false, u"photo.jpg"_s},
        {u"C:\\"_s, u"A.GIF"_s, true, u"/a.gif"_s},
        {u"/srv/Site/Pics"_s, u"Cat.GIF"_s, true, u"srv/Site/Pics/Cat.GIF"_s},
        {u"/srv/Site/Pics"_s, u"Cat.GIF"_s, false, u"Cat.GIF"_s},
        {u"/srv/Site/Pics/"_s, u"Cat.GIF"_s, true, u"srv/Site/Pics/Cat.GIF"_s},
        {u"/"_s, u"a.gif"_s, true, u"/a.gif"_s},
        {u"/home/åsa/Bilder"_s, u"Sjö.jpg"_s, true, u"home/åsa/Bilder/Sjö.jpg"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder.toStdString() + " " + c.name.toStdString());
        EXPECT_EQ(folderFileEntry(c.folder, c.name, c.useFolders), c.entry);
    }
    // The plural form maps each name in order with the same rules, here with the leading slash
    // dropped and case kept.
    EXPECT_EQ(folderFileEntries(u"/p"_s, {u"x.gif"_s, u"Y.JPG"_s}, true), (QStringList{u"p/x.gif"_s, u"p/Y.JPG"_s}));
}

} // namespace
} // namespace mivo
