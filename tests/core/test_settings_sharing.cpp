// The settings file shared with others: a second copy of the program, other
// code of this process opening the file, locks held by another program,
// databases of other programs and things that are no file at the path.

#include "CoreTestSupport.h"

#include "settings/SavedSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SqliteStore.h"
#include "support/FakePlatform.h"
#include "support/StoreProbe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

using std::chrono_literals::operator""ms;

// Three text fields, so a save writes three values; if they don't all carry the same save's text,
// part of a save was lost.
struct PairForm
{
    QString first;
    QString second;
    QString third;
};

// Built once on first use and shared by every test; it ties the value names FIRST, SECOND and
// THIRD to the matching members.
const SettingsTable<PairForm> &pairTable()
{
    static const SettingsTable<PairForm> table = {
        textform::text(u"FIRST"_s, &PairForm::first),
        textform::text(u"SECOND"_s, &PairForm::second),
        textform::text(u"THIRD"_s, &PairForm::third),
    };
    return table;
}

// Puts the same text in all three fields, so a section on disk with mixed texts shows a
// half-written save.
PairForm allSet(const QString &text)
{
    return {text, text, text};
}

// An unreadable file yields a marker text rather than an empty array, so it can't equal the bytes
// a test expects.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return f.readAll();
}

// Another program's connection to the file, driven by plain SQL.
class OtherProgram
{
public:
    // sqlite3_open creates the file if it is missing; a failed open is only recorded, so the
    // object still exists.
    explicit OtherProgram(const QString &path)
    {
        EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &m_db), SQLITE_OK);
    }
    // Closes only if close() has not already done so.
    ~OtherProgram()
    {
        if (m_db)
            sqlite3_close(m_db);
    }
    void exec(const char *sql)
    {
        char *error = nullptr;
        // On failure the report shows the statement and SQLite's error text; sqlite3_free accepts
        // the null left when there was no error.
        EXPECT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }
    // Nulling the handle keeps the destructor from closing it a second time. Closing ends this
    // connection's open transaction and gives up its locks.
    void close()
    {
        sqlite3_close(m_db);
        m_db = nullptr;
    }

private:
    // Null after close() or when there is nothing to close.
    sqlite3 *m_db = nullptr;
};

class SettingsSharingTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Path of the shared settings file inside the temporary folder.
    QString file() const { return dir.filePath(u"settings.sqlite"_s); }

    // The section as a fresh reader of the file sees it.
    QList<QPair<QString, QString>> sectionOnDisk()
    {
        // Opens a new read-only connection, so the check sees only what was committed, never the
        // program's own uncommitted state.
        SqliteStore reader;
        EXPECT_EQ(reader.open(file(), true), SqliteStore::OpenResult::ReadOnly) << reader.lastError().toStdString();
        QList<QPair<QString, QString>> out;
        // Collects name and data pairs in the order the section is read back.
        for (const StoredValue &v : test::storedSection(reader, u"PAIR"_s))
            out.append({v.name, v.data});
        return out;
    }

    // The expected section: SAVEEXIT first, then the three fields in table order. sectionOnDisk
    // must match this order exactly.
    static QList<QPair<QString, QString>> sectionOf(const QString &text)
    {
        return {{u"SAVEEXIT"_s, u"True"_s}, {u"FIRST"_s, text}, {u"SECOND"_s, text}, {u"THIRD"_s, text}};
    }

    QTemporaryDir dir;
    // Records the messages the code under test would show the user, so tests can count them or
    // require that there are none.
    test::FakePlatform platform;
};

// Runs `body` in a child process, as a second copy of the program would.
void inAnotherProcess(const std::function<void()> &body)
{
    // A child process has its own locks, as a second copy of the program does.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body();
        // _exit ends the child without running exit handlers or destructors copied from the
        // parent, such as the test framework's.
        _exit(0);
    }
    // The parent waits for the child and requires it to have ended normally with status 0.
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(SettingsSharingTest, NoSaveIsLostWhenTheFileIsOpenedElsewhereWhileASecondCopyRuns)
{
    SqliteStore program;
    ASSERT_EQ(program.open(file()), SqliteStore::OpenResult::Opened);
    // The settings object writes its section through the program's store, which stays open across
    // all three rounds.
    SavedSettings<PairForm> settings(program, platform, u"PAIR"_s, pairTable());
    for (const QString &text : {u"first save"_s, u"second save"_s, u"third save"_s}) {
        SCOPED_TRACE(text.toStdString());
        // Each round saves new text in all three fields, with SAVEEXIT set.
        settings.save(allSet(text), true);
        // A save dialog showing the folder opens and closes the file; closing
        // any descriptor of a file drops the process's locks on it.
        {
            // A second descriptor on the settings file, closed at the end of this block.
            QFile look(file());
            ASSERT_TRUE(look.open(QIODevice::ReadOnly));
            look.read(100);
        }
        // A second copy of the program reads its settings and ends.
        inAnotherProcess([this] {
            SqliteStore other;
            // The open result is ignored; the child only needs to read, as a starting copy would.
            other.open(file());
            test::storedSection(other, u"PAIR"_s);
        });
        // After each round a fresh reader must see this round's text in every field: nothing was
        // lost to the dropped locks or to the second copy.
        EXPECT_EQ(sectionOnDisk(), sectionOf(text));
    }
    // Over all three rounds nothing was shown to the user.
    EXPECT_TRUE(platform.messages.isEmpty()) << platform.messageTexts().join(u" | "_s).toStdString();
}

TEST_F(SettingsSharingTest, ASaveThatCannotGetTheLockWritesNothingAndSaysSoOnce)
{
    SqliteStore program;
    ASSERT_EQ(program.open(file()), SqliteStore::OpenResult::Opened);
    // A short lock wait so the blocked save gives up quickly.
    program.setLockWait(200ms);
    SavedSettings<PairForm> settings(program, platform, u"PAIR"_s, pairTable());
    settings.save(allSet(u"old"_s), true);

    OtherProgram other(file());
    // The other connection holds a write lock until its COMMIT.
    other.exec("BEGIN IMMEDIATE");
    // This save can't get the lock within the wait.
    settings.save(allSet(u"new"_s), true);
    // Exactly one message for the failed save, not one per value.
    ASSERT_EQ(platform.messages.size(), 1) << platform.messageTexts().join(u" | "_s).toStdString();
    EXPECT_EQ(platform.messages[0].title, u"ERROR!"_s);
    EXPECT_EQ(platform.messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(platform.messages[0].text.startsWith(u"70, "_s)) << platform.messages[0].text.toStdString();
    // The other side's transaction changed nothing, so after its commit the file still holds the
    // old save whole: the blocked save wrote none of its values.
    other.exec("COMMIT");
    EXPECT_EQ(sectionOnDisk(), sectionOf(u"old"_s));

    // Once the lock is gone the next save goes through whole.
    platform.messages.clear();
    settings.save(allSet(u"new"_s), true);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(sectionOnDisk(), sectionOf(u"new"_s));
}

TEST_F(SettingsSharingTest, ALockHeldAtStartDoesNotSpoilTheSession)
{
    {
        SqliteStore first;
        ASSERT_EQ(first.open(file()), SqliteStore::OpenResult::Opened);
        // A temporary settings object saves "kept", and the store closes at the end of the block.
        SavedSettings<PairForm>(first, platform, u"PAIR"_s, pairTable()).save(allSet(u"kept"_s), true);
    }
    // Two ways another program holds the file: a pending write transaction, and exclusive locking
    // mode, in which the connection keeps its lock after COMMIT until it is closed.
    const struct
    {
        const char *what;
        std::vector<const char *> sql;
    } locks[] = {
        {"write lock", {"BEGIN IMMEDIATE"}},
        {"exclusive locking mode", {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE", "COMMIT"}},
    };
    for (const auto &lock : locks) {
        SCOPED_TRACE(lock.what);
        // Held by pointer so the lock can be released partway through the round by destroying the
        // connection.
        auto other = std::make_unique<OtherProgram>(file());
        for (const char *sql : lock.sql)
            other->exec(sql);
        // Opening while the lock is held must neither report a problem nor fall back to read-only.
        OpenedSettings opened = openSettings(file());
        EXPECT_TRUE(opened.problem.isEmpty()) << opened.problem.toStdString();
        EXPECT_FALSE(opened.readOnly);
        // Closing the other connection releases its lock before the session loads and saves.
        other.reset();

        platform.messages.clear();
        SavedSettings<PairForm> settings(*opened.store, platform, u"PAIR"_s, pairTable());
        PairForm back;
        bool saveExit = false;
        // Loading after the lock is gone still finds the earlier save.
        settings.load(back, saveExit);
        EXPECT_EQ(back.second, u"kept"_s);
        settings.save(allSet(u"after"_s), true);
        EXPECT_TRUE(platform.messages.isEmpty()) << platform.messageTexts().join(u" | "_s).toStdString();
        EXPECT_EQ(sectionOnDisk(), sectionOf(u"after"_s));
        // Puts "kept" back, so the next round's load check holds again.
        settings.save(allSet(u"kept"_s), true);
    }
}

TEST_F(SettingsSharingTest, AMissingFileIsReadAsEmptyAndMadeByTheFirstSave)
{
    // Neither folder on this path exists yet.
    const QString path = dir.filePath(u"not/yet/settings.sqlite"_s);
    OpenedSettings opened = openSettings(path);
    EXPECT_TRUE(opened.problem.isEmpty());
    SavedSettings<PairForm> settings(*opened.store, platform, u"PAIR"_s, pairTable());
    PairForm back = allSet(u"on screen"_s);
    bool saveExit = true;
    // Reads inside a load batch; none of them may create the file or its folders.
    StoreBatch reading(*opened.store, SettingsStore::BatchKind::Load);
    QStringList sections;
    // With no file there is no settings root, so the read fails with FileNotFound.
    EXPECT_EQ(opened.store->readKey(HKEY_CURRENT_USER, settingsRootPath(), nullptr, &sections), regerr::FileNotFound);
    // The empty path names the root itself, which opens even without a file.
    EXPECT_EQ(opened.store->openKey(HKEY_CURRENT_USER, u""_s), regerr::Success);
    reading.commit();
    // Reading made not even the first folder of the path.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"not"_s)));

    // The first save makes both folders and the file, without any message.
    settings.save(back, saveExit);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(platform.messages.isEmpty());
}

// Files that are ours although they carry no values: they read as empty and
// take the first save.
TEST_F(SettingsSharingTest, EmptyFilesAreEmptyStores)
{
    const struct
    {
        const char *what;
        std::function<void(const QString &)> make;
    } cases[] = {
        {"0 bytes", [](const QString &path) { QFile f(path); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }},
        {"killed before its first commit",
         [](const QString &path) {
             // A database whose only transaction never commits; closing the connection at the end
             // of the lambda rolls the transaction back.
             OtherProgram p(path);
             p.exec("PRAGMA journal_mode=WAL");
             p.exec("BEGIN IMMEDIATE");
             p.exec("CREATE TABLE keys(id INTEGER PRIMARY KEY)");
             // never committed
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from no file at all.
        QFile::remove(file());
        c.make(file());
        OpenedSettings opened = openSettings(file());
        EXPECT_TRUE(opened.problem.isEmpty()) << opened.problem.toStdString();
        EXPECT_TRUE(opened.setAsidePath.isEmpty());
        QStringList sections;
        // The empty path lists the root's sections, and there are none.
        EXPECT_EQ(opened.store->readKey(HKEY_CURRENT_USER, u""_s, nullptr, &sections), regerr::Success);
        EXPECT_TRUE(sections.isEmpty());
        // The first save goes through without a message and can be read back.
        SavedSettings<PairForm>(*opened.store, platform, u"PAIR"_s, pairTable()).save(allSet(u"x"_s), true);
        EXPECT_TRUE(platform.messages.isEmpty()) << platform.messageTexts().join(u" | "_s).toStdString();
        EXPECT_EQ(sectionOnDisk(), sectionOf(u"x"_s));
    }
}

TEST_F(SettingsSharingTest, DatabasesOfOtherProgramsAreSetAsideUnchanged)
{
    const struct
    {
        const char *what;
        std::vector<const char *> sql;
    } cases[] = {
        {"other tables", {"CREATE TABLE people(name TEXT)", "INSERT INTO people VALUES('Ann')"}},
        {"our table names, other columns",
         {"CREATE TABLE meta(k, v)", "CREATE TABLE keys(a, b)", "CREATE TABLE vals(c)", "INSERT INTO keys VALUES(1, 2)"}},
        {"our tables and one more",
         {"CREATE TABLE meta(name TEXT PRIMARY KEY, value TEXT NOT NULL)",
          "CREATE TABLE keys(id INTEGER PRIMARY KEY, parent INTEGER NOT NULL, name TEXT NOT NULL, fold TEXT NOT NULL)",
          "CREATE TABLE vals(id INTEGER PRIMARY KEY, key INTEGER, name TEXT, fold TEXT, type INTEGER, data TEXT)",
          "CREATE TABLE extra(x)"}},
        {"another program's id, no tables", {"PRAGMA application_id=1234"}},
        {"write-ahead journal", {"PRAGMA journal_mode=WAL", "CREATE TABLE t(x)", "INSERT INTO t VALUES(1)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts in an empty folder, so set-aside copies and journal files of earlier
        // cases don't interfere.
        QDir(dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        {
            // The other program closes at the end of this block, so all its writes are in the file
            // before its bytes are read.
            OtherProgram other(file());
            for (const char *sql : c.sql)
                other.exec(sql);
        }
        const QByteArray before = readAll(file());

        // Looking only: reported, nothing changed, nothing read.
        OpenedSettings looking = openSettings(file(), SettingsAccess::ReadOnly);
        // Read-only access reports the file as another program's, moves nothing and changes no
        // byte.
        EXPECT_TRUE(looking.problem.contains(u"another program"_s)) << looking.problem.toStdString();
        EXPECT_TRUE(looking.setAsidePath.isEmpty());
        EXPECT_EQ(readAll(file()), before);

        // Read-write access moves the file aside with its bytes unchanged and starts a fresh,
        // writable database.
        OpenedSettings opened = openSettings(file());
        ASSERT_FALSE(opened.setAsidePath.isEmpty());
        EXPECT_TRUE(opened.problem.contains(QDir::toNativeSeparators(opened.setAsidePath)));
        EXPECT_EQ(readAll(opened.setAsidePath), before);
        EXPECT_FALSE(opened.readOnly);
        SavedSettings<PairForm>(*opened.store, platform, u"PAIR"_s, pairTable()).save(allSet(u"mine"_s), true);
        EXPECT_EQ(sectionOnDisk(), sectionOf(u"mine"_s));
        // Saving into the fresh database leaves the set-aside copy untouched.
        EXPECT_EQ(readAll(opened.setAsidePath), before);
    }
}

TEST_F(SettingsSharingTest, AFileOfAnOlderVersionWithoutTheIdIsStillOurs)
{
    {
        // Tables, constraints and schema row as an older version wrote them, with no application
        // id set.
        OtherProgram older(file());
        older.exec("PRAGMA journal_mode=WAL");
        older.exec("CREATE TABLE meta(name TEXT PRIMARY KEY, value TEXT NOT NULL)");
        older.exec("CREATE TABLE keys(id INTEGER PRIMARY KEY, parent INTEGER NOT NULL, name TEXT NOT NULL,"
                   " fold TEXT NOT NULL, UNIQUE(parent, fold))");
        older.exec("CREATE TABLE vals(id INTEGER PRIMARY KEY, key INTEGER NOT NULL REFERENCES keys(id) ON DELETE "
                   "CASCADE, name TEXT NOT NULL, fold TEXT NOT NULL, type INTEGER NOT NULL, data TEXT NOT NULL,"
                   " UNIQUE(key, fold))");
        older.exec("INSERT INTO meta VALUES('schema', '1')");
    }
    // Such a file is taken as ours: no problem, nothing set aside, and the save goes through.
    OpenedSettings opened = openSettings(file());
    EXPECT_TRUE(opened.problem.isEmpty()) << opened.problem.toStdString();
    SavedSettings<PairForm>(*opened.store, platform, u"PAIR"_s, pairTable()).save(allSet(u"x"_s), true);
    EXPECT_EQ(sectionOnDisk(), sectionOf(u"x"_s));
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(SettingsSharingTest, WhatIsNoFileIsRefusedAtOnce)
{
    const QString fifo = dir.filePath(u"fifo"_s);
    // A named pipe, readable and writable by its owner only.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A symbolic link to a device.
    ASSERT_TRUE(QFile::link(u"/dev/null"_s, dir.filePath(u"device-link"_s)));
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder"_s));
    // Each path with the word that must appear in the problem text.
    const std::pair<const char *, const char16_t *> cases[] = {
        {"fifo", u"a named pipe"},
        {"device-link", u"a device"},
        {"folder", u"a folder"},
    };
    for (const auto &[name, what] : cases) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromUtf8(name));
        // Both access modes must refuse, even the one that asks to write.
        for (SettingsAccess access : {SettingsAccess::ReadWrite, SettingsAccess::ReadOnly}) {
            OpenedSettings opened = openSettings(path, access);
            EXPECT_TRUE(opened.problem.contains(QString::fromUtf16(what))) << opened.problem.toStdString();
            // Such a path falls back to read-only, is never moved aside, and its store refuses
            // writes.
            EXPECT_TRUE(opened.readOnly);
            EXPECT_TRUE(opened.setAsidePath.isEmpty());
            EXPECT_NE(opened.store->createKey(HKEY_CURRENT_USER, u"K"_s, nullptr), regerr::Success);
        }
    }
    struct stat st {};
    // lstat does not follow links, so this checks the named pipe itself is still in place and
    // still a pipe.
    ASSERT_EQ(lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

} // namespace
} // namespace mivo
