// The SQLite settings file: what survives closing it, batches, and how a
// damaged or unwritable file is dealt with when the program opens it.

#include "CoreTestSupport.h"

#include "settings/SettingsFile.h"
#include "settings/SqliteStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

// Root handle under which every key in these tests is made; a second, different root value later
// shows that each root holds its own tree.
constexpr quint32 kRoot = 0x80000001u;

// Returns the file's whole contents, or an empty array when it can't be opened, so a missing
// set-aside file never equals the non-empty bytes a test expects.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A failed ASSERT here only returns from this helper, not from the calling test, so a short or
// failed write shows up as a later mismatch in the test's own checks.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Repeats one sentence until the array holds at least 8192 bytes; such text has no SQLite header,
// so it reads as a damaged database. The result is the same on every call, which is what lets
// tests compare a set-aside file with a fresh garbage().
QByteArray garbage()
{
    QByteArray bytes;
    while (bytes.size() < 8192)
        bytes += "These bytes are no settings database at all. ";
    return bytes;
}

// An effective user id of 0 is the superuser, whom permission bits do not stop.
bool runningAsRoot()
{
    return ::geteuid() == 0;
}

class SettingsFileTest : public ::testing::Test
{
protected:
    // Stops the test before any path from file() is used if the temporary folder could not be
    // made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Every path lies inside the temporary folder, so each test starts without a settings file and
    // leaves nothing behind.
    QString file(const QString &name = u"settings.sqlite"_s) const { return dir.filePath(name); }

    // Writes a small section into a new database file and closes it.
    void makeDatabase(const QString &path)
    {
        SqliteStore s;
        // The streamed text adds the store's own error to the failure report.
        ASSERT_EQ(s.open(path), SqliteStore::OpenResult::Opened) << s.lastError().toStdString();
        // createKey makes every missing key along the path, here A and then A\LINK; the deletion
        // test below relies on the same behaviour for a parent key.
        ASSERT_EQ(s.createKey(kRoot, u"A\\LINK"_s, nullptr), regerr::Success);
        ASSERT_EQ(s.setValue(kRoot, u"A\\LINK"_s, {u"URL"_s, ValueType::String, u"x.org"_s}),
                  regerr::Success);
    }

    // Reads the values of one key only: the null subkey list asks for no subkeys. The return code
    // is written back only when the caller passes somewhere to put it.
    static QList<StoredValue> values(SettingsStore &s, const QString &path, long *rc = nullptr)
    {
        QList<StoredValue> out;
        const long r = s.readKey(kRoot, path, &out, nullptr);
        if (rc)
            *rc = r;
        return out;
    }

    // Owned by the fixture, so the folder and everything written in it go away when each test
    // ends.
    QTemporaryDir dir;
};

TEST_F(SettingsFileTest, ValuesSurviveClosingAndReopening)
{
    // Covers a plain string, a Dword kept as text, a value with a space, an empty string and
    // non-ASCII text; each must come back unchanged after the file is reopened.
    const QList<StoredValue> written = {
        {u"SAVEEXIT"_s, ValueType::String, u"True"_s},
        {u"Count"_s, ValueType::Dword, u"7"_s},
        {u"URL"_s, ValueType::String, u"pics/a b.gif"_s},
        {u"Empty"_s, ValueType::String, u""_s},
        {u"Umlaut"_s, ValueType::String, u"Gr\u00FC\u00DFe \u20AC"_s},
    };
    {
        // Scoped so this store is gone before the second store opens the same file, which shows
        // the values were written to disk.
        SqliteStore s;
        ASSERT_EQ(s.open(file()), SqliteStore::OpenResult::Opened);
        ASSERT_EQ(s.createKey(kRoot, u"SOFTWARE\\Mivo\\LINK"_s, nullptr), regerr::Success);
        // The deeper SCHEMES path also makes BODY, which is later listed as a subkey of Mivo.
        ASSERT_EQ(s.createKey(kRoot, u"SOFTWARE\\Mivo\\BODY\\SCHEMES"_s, nullptr), regerr::Success);
        for (const StoredValue &v : written)
            ASSERT_EQ(s.setValue(kRoot, u"SOFTWARE\\Mivo\\LINK"_s, v), regerr::Success);
        // Overwriting keeps the place.
        ASSERT_EQ(s.setValue(kRoot, u"SOFTWARE\\Mivo\\LINK"_s, {u"saveexit"_s, ValueType::String, u"False"_s}),
                  regerr::Success);
        // Closes explicitly before the destructor runs; reopening must still find every value.
        s.close();
    }
    SqliteStore s;
    ASSERT_EQ(s.open(file()), SqliteStore::OpenResult::Opened);
    // Only the data of the first entry changes. The overwrite used "saveexit" in lower case, yet
    // the expected name stays "SAVEEXIT" in first place, so value names match without regard to
    // case and keep their first spelling.
    QList<StoredValue> expected = written;
    expected[0].data = u"False"_s;
    long rc = -1;
    // The key path is given in lower case, so key lookup also ignores case.
    EXPECT_EQ(values(s, u"software\\mivo\\link"_s, &rc), expected);
    EXPECT_EQ(rc, regerr::Success);
    QStringList subKeys;
    ASSERT_EQ(s.readKey(kRoot, u"SOFTWARE\\Mivo"_s, nullptr, &subKeys), regerr::Success);
    // Subkeys come back as BODY then LINK although LINK was made first, so the list is ordered by
    // name, not by creation.
    EXPECT_EQ(subKeys, (QStringList{u"BODY"_s, u"LINK"_s}));
    // The two-level key made in the first session is reachable by its full path.
    EXPECT_EQ(s.openKey(kRoot, u"SOFTWARE\\Mivo\\BODY\\SCHEMES"_s), regerr::Success);
    // Another root is another tree.
    EXPECT_EQ(s.openKey(0x80000002u, u"SOFTWARE"_s), regerr::FileNotFound);
}

TEST_F(SettingsFileTest, ABatchIsSeenByOthersOnlyWhenItEnds)
{
    // Two stores on one file act as two separate connections, so the reader sees only what the
    // writer has committed.
    SqliteStore writer;
    ASSERT_EQ(writer.open(file()), SqliteStore::OpenResult::Opened);
    SqliteStore reader;
    ASSERT_EQ(reader.open(file()), SqliteStore::OpenResult::Opened);

    // The first begin opens the batch that will commit; the second only nests inside it.
    writer.beginBatch();
    writer.beginBatch(); // nested: only the outer end commits
    ASSERT_EQ(writer.createKey(kRoot, u"S"_s, nullptr), regerr::Success);
    ASSERT_EQ(writer.setValue(kRoot, u"S"_s, {u"A"_s, ValueType::String, u"1"_s}), regerr::Success);
    // Ending the inner batch commits nothing, as the reader's FileNotFound on the next line shows.
    EXPECT_EQ(writer.endBatch(), regerr::Success);
    EXPECT_EQ(reader.openKey(kRoot, u"S"_s), regerr::FileNotFound);
    // Writes after the inner end still belong to the outer batch.
    ASSERT_EQ(writer.setValue(kRoot, u"S"_s, {u"B"_s, ValueType::String, u"2"_s}), regerr::Success);
    EXPECT_EQ(writer.endBatch(), regerr::Success);

    // Both A and B appear once the outer batch ends, so one commit carried the writes made on both
    // sides of the inner end.
    EXPECT_EQ(values(reader, u"S"_s).size(), 2);
}

TEST_F(SettingsFileTest, DeletingAKeyDropsItsValues)
{
    SqliteStore s;
    ASSERT_EQ(s.open(file()), SqliteStore::OpenResult::Opened);
    ASSERT_EQ(s.createKey(kRoot, u"P\\Child"_s, nullptr), regerr::Success);
    ASSERT_EQ(s.setValue(kRoot, u"P\\Child"_s, {u"A"_s, ValueType::String, u"1"_s}), regerr::Success);
    // A key that still has subkeys can't be deleted, and deletion does not reach into them.
    EXPECT_EQ(s.deleteKey(kRoot, u"P"_s), regerr::AccessDenied); // still has a subkey
    ASSERT_EQ(s.deleteKey(kRoot, u"P\\Child"_s), regerr::Success);
    // Closing and reopening shows that the deletion reached the file.
    s.close();

    ASSERT_EQ(s.open(file()), SqliteStore::OpenResult::Opened);
    EXPECT_EQ(s.openKey(kRoot, u"P\\Child"_s), regerr::FileNotFound);
    // Remaking the same path gives an empty key: the deleted key's values went with it rather than
    // being tied to the path again.
    ASSERT_EQ(s.createKey(kRoot, u"P\\Child"_s, nullptr), regerr::Success);
    EXPECT_TRUE(values(s, u"P\\Child"_s).isEmpty());
}

TEST_F(SettingsFileTest, AKeyRemadeByAnotherProcessIsFoundAgain)
{
    // Two programs on one file: the first learns where the key lives, the
    // second deletes and remakes it; the first's next write must land in the
    // remade key, not fail against the old one.
    SqliteStore first;
    // Both connections stay open for the whole test, so anything the first store keeps in memory
    // about key locations outlives the second store's changes.
    SqliteStore second;
    ASSERT_EQ(first.open(file()), SqliteStore::OpenResult::Opened);
    ASSERT_EQ(second.open(file()), SqliteStore::OpenResult::Opened);
    // Here the first store sees A\LINK and writes into it, so it may now hold where that key
    // lives.
    ASSERT_EQ(first.createKey(kRoot, u"A\\LINK"_s, nullptr), regerr::Success);
    ASSERT_EQ(first.setValue(kRoot, u"A\\LINK"_s, {u"URL"_s, ValueType::String, u"old"_s}), regerr::Success);

    ASSERT_EQ(second.deleteKey(kRoot, u"A\\LINK"_s), regerr::Success);
    // If the first store kept the old location, its next write would land in A\OTHER.
    ASSERT_EQ(second.createKey(kRoot, u"A\\OTHER"_s, nullptr), regerr::Success); // takes the old row id
    ASSERT_EQ(second.createKey(kRoot, u"A\\LINK"_s, nullptr), regerr::Success);

    // Must succeed against the remade A\LINK, so the first store finds the key again instead of
    // relying on what it saw earlier.
    EXPECT_EQ(first.setValue(kRoot, u"A\\LINK"_s, {u"URL"_s, ValueType::String, u"new"_s}), regerr::Success);
    // Reading through the second store checks where the write actually landed: exactly one value,
    // with the new data.
    const QList<StoredValue> seen = values(second, u"A\\LINK"_s);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.first().data, u"new"_s);
}

TEST_F(SettingsFileTest, NewFileIsCreatedWithItsFolder)
{
    // Neither folder below the temporary one exists yet; openSettings has to make both.
    const QString path = dir.filePath(u"deeper/still/settings.sqlite"_s);
    OpenedSettings opened = openSettings(path);
    ASSERT_TRUE(opened.store);
    EXPECT_FALSE(opened.readOnly);
    // The streamed problem text makes a failure readable.
    EXPECT_TRUE(opened.problem.isEmpty()) << opened.problem.toStdString();
    // With no earlier file there is nothing to move aside.
    EXPECT_TRUE(opened.setAsidePath.isEmpty());
    EXPECT_EQ(opened.store->createKey(kRoot, u"K"_s, nullptr), regerr::Success);
    EXPECT_EQ(opened.store->setValue(kRoot, u"K"_s, {u"A"_s, ValueType::String, u"1"_s}), regerr::Success);
    // After the writes the file exists at the requested path.
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(SettingsFileTest, DamagedFileIsSetAsideAndAFreshOneStarted)
{
    const QByteArray old = garbage();
    // The whole file is garbage, so it opens as a damaged database.
    writeAll(file(), old);

    OpenedSettings opened = openSettings(file());
    ASSERT_TRUE(opened.store);
    EXPECT_FALSE(opened.readOnly);
    // The problem is reported, and it names the set-aside file with native separators, so the user
    // can find the old bytes.
    EXPECT_FALSE(opened.problem.isEmpty());
    ASSERT_FALSE(opened.setAsidePath.isEmpty());
    // The set-aside copy has its own name, which leaves the original path free for the new
    // database.
    EXPECT_NE(opened.setAsidePath, file());
    EXPECT_TRUE(opened.problem.contains(QDir::toNativeSeparators(opened.setAsidePath)));
    // The old bytes are kept under the new name.
    EXPECT_EQ(readAll(opened.setAsidePath), old);

    // The fresh store works and keeps what is written to it.
    ASSERT_EQ(opened.store->createKey(kRoot, u"K"_s, nullptr), regerr::Success);
    ASSERT_EQ(opened.store->setValue(kRoot, u"K"_s, {u"A"_s, ValueType::String, u"1"_s}), regerr::Success);
    // Releasing the store closes the file before a plain SqliteStore opens it to check what was
    // kept.
    opened.store.reset();
    SqliteStore again;
    ASSERT_EQ(again.open(file()), SqliteStore::OpenResult::Opened);
    // The value written through the fresh store is in the file that now sits at the original path.
    EXPECT_EQ(values(again, u"K"_s).size(), 1);
}

TEST_F(SettingsFileTest, SecondDamagedFileGetsItsOwnName)
{
    writeAll(file(), garbage());
    // Only the path is kept; the returned store is destroyed at the end of this statement, which
    // closes the fresh database.
    const QString first = openSettings(file()).setAsidePath;
    ASSERT_FALSE(first.isEmpty());
    // Removes the fresh database and its "-wal" and "-shm" companion files, so nothing of it is
    // left to mix with the second garbage file.
    QFile::remove(file());
    QFile::remove(file() + u"-wal"_s);
    QFile::remove(file() + u"-shm"_s);
    // Different bytes, so each set-aside file can be told apart by its contents.
    writeAll(file(), garbage() + "second");
    const QString second = openSettings(file()).setAsidePath;
    ASSERT_FALSE(second.isEmpty());
    // The second set-aside does not reuse the first name, and the checks below show neither copy
    // was overwritten.
    EXPECT_NE(first, second);
    EXPECT_EQ(readAll(first), garbage());
    EXPECT_EQ(readAll(second), garbage() + "second");
}

TEST_F(SettingsFileTest, ReadOnlyAccessNeverChangesTheDisk)
{
    // A damaged file stays where and as it is.
    writeAll(file(), garbage());
    // Read-only access on damaged bytes must report the problem without moving, repairing or
    // creating anything.
    OpenedSettings damaged = openSettings(file(), SettingsAccess::ReadOnly);
    ASSERT_TRUE(damaged.store);
    EXPECT_TRUE(damaged.readOnly);
    EXPECT_TRUE(damaged.setAsidePath.isEmpty());
    EXPECT_FALSE(damaged.problem.isEmpty());
    EXPECT_EQ(readAll(file()), garbage());
    // The folder still holds only the original file: no set-aside copy and no journal files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"settings.sqlite"_s});
    // Any non-success code is enough here; the test only requires the write to be refused.
    EXPECT_NE(damaged.store->createKey(kRoot, u"K"_s, nullptr), regerr::Success);

    // A missing file is not created; the store reads as empty.
    const QString missing = file(u"none.sqlite"_s);
    // A path that does not exist, opened read-only.
    OpenedSettings none = openSettings(missing, SettingsAccess::ReadOnly);
    ASSERT_TRUE(none.store);
    EXPECT_TRUE(none.readOnly);
    // The store reads as empty, and the check at the end shows no file was made.
    EXPECT_EQ(none.store->openKey(kRoot, u"K"_s), regerr::FileNotFound);
    EXPECT_NE(none.store->createKey(kRoot, u"K"_s, nullptr), regerr::Success);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(SettingsFileTest, ReadOnlyAccessReadsAGoodFile)
{
    makeDatabase(file());
    // The exact bytes before opening; they are compared once the read-only store has closed.
    const QByteArray before = readAll(file());
    OpenedSettings opened = openSettings(file(), SettingsAccess::ReadOnly);
    ASSERT_TRUE(opened.store);
    EXPECT_TRUE(opened.readOnly);
    EXPECT_TRUE(opened.problem.isEmpty());
    const QList<StoredValue> got = values(*opened.store, u"A\\LINK"_s);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].data, u"x.org"_s);
    // Writes are refused with AccessDenied even though the file itself is writable, so read-only
    // access is enforced by the store.
    EXPECT_EQ(opened.store->setValue(kRoot, u"A\\LINK"_s, {u"URL"_s, ValueType::String, u"y"_s}),
              regerr::AccessDenied);
    EXPECT_EQ(opened.store->createKey(kRoot, u"A\\NEW"_s, nullptr), regerr::AccessDenied);
    // An existing key still opens for writing-free use.
    KeyDisposition d = KeyDisposition::CreatedNew;
    // Opening an existing key through createKey changes nothing on disk and so is allowed under
    // read-only access.
    EXPECT_EQ(opened.store->createKey(kRoot, u"A\\LINK"_s, &d), regerr::Success);
    EXPECT_EQ(d, KeyDisposition::OpenedExisting);
    // Closing the store first means the comparison covers everything the read-only session did,
    // right up to its close.
    opened.store.reset();
    EXPECT_EQ(readAll(file()), before);
}

TEST_F(SettingsFileTest, ReadOnlyAccessSeesWhatTheRunningProgramSaved)
{
    // The program keeps its file open; what it saved is committed but may
    // still sit in the journal when another reader (the command line) opens
    // the file read-only.
    SqliteStore program;
    // This store stays open for the whole test, as the running program's connection would.
    ASSERT_EQ(program.open(file()), SqliteStore::OpenResult::Opened);
    ASSERT_EQ(program.createKey(kRoot, u"A\\LINK"_s, nullptr), regerr::Success);
    ASSERT_EQ(program.setValue(kRoot, u"A\\LINK"_s, {u"URL"_s, ValueType::String, u"first"_s}),
              regerr::Success);

    // The read-only open happens while the program's connection is still open.
    OpenedSettings reader = openSettings(file(), SettingsAccess::ReadOnly);
    ASSERT_TRUE(reader.store);
    // An open connection elsewhere is no problem for the reader.
    EXPECT_TRUE(reader.problem.isEmpty()) << reader.problem.toStdString();
    long rc = -1;
    QList<StoredValue> got = values(*reader.store, u"A\\LINK"_s, &rc);
    EXPECT_EQ(rc, regerr::Success);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].data, u"first"_s);

    // A later save shows too.
    ASSERT_EQ(program.setValue(kRoot, u"A\\LINK"_s, {u"URL"_s, ValueType::String, u"second"_s}),
              regerr::Success);
    // The same reader, without reopening, sees the second save, so it does not keep a view fixed
    // at the moment it opened.
    got = values(*reader.store, u"A\\LINK"_s);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].data, u"second"_s);
    // The reader still refuses writes while the program goes on writing.
    EXPECT_EQ(reader.store->setValue(kRoot, u"A\\LINK"_s, {u"URL"_s, ValueType::String, u"x"_s}),
              regerr::AccessDenied);
}

// Permission tests: the superuser writes regardless of permissions, so
// these only mean something for an ordinary user.
class SettingsFilePermissions : public SettingsFileTest
{
protected:
    // Skips before the base SetUp, so under the superuser the test body never runs.
    void SetUp() override
    {
        if (runningAsRoot())
            GTEST_SKIP() << "file permissions do not bind the superuser";
        SettingsFileTest::SetUp();
    }
    // Runs before the fixture's members are destroyed, so the folder is writable again by the time
    // QTemporaryDir deletes it.
    void TearDown() override
    {
        // Let the temporary folder be removed.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner);
    }
};

TEST_F(SettingsFilePermissions, UnwritableFileIsUsedReadOnly)
{
    makeDatabase(file());
    // Only the file loses its write bits; the folder stays writable.
    ASSERT_TRUE(QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ReadOther));
    OpenedSettings opened = openSettings(file());
    ASSERT_TRUE(opened.store);
    // An intact file that can't be written is used read-only and reported, not moved aside as if
    // it were damaged.
    EXPECT_TRUE(opened.readOnly);
    EXPECT_FALSE(opened.problem.isEmpty());
    EXPECT_TRUE(opened.setAsidePath.isEmpty());
    const QList<StoredValue> got = values(*opened.store, u"A\\LINK"_s);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].data, u"x.org"_s);
    // Reading still works, but writes are refused with AccessDenied.
    EXPECT_EQ(opened.store->setValue(kRoot, u"A\\LINK"_s, {u"URL"_s, ValueType::String, u"y"_s}),
              regerr::AccessDenied);
}

TEST_F(SettingsFilePermissions, FileInAnUnwritableFolderIsUsedReadOnly)
{
    makeDatabase(file());
    // The folder loses its write permission while the file keeps its own; the store still falls
    // back to read-only with a problem.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    OpenedSettings opened = openSettings(file());
    ASSERT_TRUE(opened.store);
    EXPECT_TRUE(opened.readOnly);
    EXPECT_FALSE(opened.problem.isEmpty());
    EXPECT_EQ(values(*opened.store, u"A\\LINK"_s).size(), 1);
    EXPECT_EQ(opened.store->setValue(kRoot, u"A\\LINK"_s, {u"URL"_s, ValueType::String, u"y"_s}),
              regerr::AccessDenied);
}

TEST_F(SettingsFilePermissions, DamagedFileThatCannotBeMovedIsLeftAlone)
{
    writeAll(file(), garbage());
    // Without write permission on the folder the damaged file can't be renamed.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    OpenedSettings opened = openSettings(file());
    ASSERT_TRUE(opened.store);
    // With no move possible, the store falls back to read-only, sets nothing aside and leaves the
    // bytes as they were.
    EXPECT_TRUE(opened.readOnly);
    EXPECT_TRUE(opened.setAsidePath.isEmpty());
    EXPECT_FALSE(opened.problem.isEmpty());
    EXPECT_EQ(readAll(file()), garbage());
    EXPECT_NE(opened.store->createKey(kRoot, u"K"_s, nullptr), regerr::Success);
}

TEST_F(SettingsFilePermissions, FolderThatCannotBeMadeGivesARefusingStore)
{
    // The missing sub folder can't be made inside a folder that is not writable.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // openSettings still returns a store rather than none; it reports the problem and refuses
    // writes.
    OpenedSettings opened = openSettings(dir.filePath(u"sub/settings.sqlite"_s));
    ASSERT_TRUE(opened.store);
    EXPECT_TRUE(opened.readOnly);
    EXPECT_FALSE(opened.problem.isEmpty());
    EXPECT_NE(opened.store->createKey(kRoot, u"K"_s, nullptr), regerr::Success);
}

} // namespace
} // namespace mivo
