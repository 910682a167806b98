// Writing the page file: what is written, and that a failure reports the
// classic error and never spoils the file that stood there before.

#include "CoreTestSupport.h"

#include "builders/head/PageFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

// Returns a marker text instead of failing when the file cannot be opened, so a missing file shows
// up in the EXPECT_EQ output.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return f.readAll();
}

// Writes bytes without going through writePageFile, to set up old pages and obstacles. An ASSERT
// here ends only this helper, not the calling test.
void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

class PageFileTest : public ::testing::Test
{
protected:
    QString file(const QString &name) const { return dir.filePath(name); }
    // Hidden entries are listed too, so a temporary copy left beside the page would show up.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    QTemporaryDir dir;
};

TEST_F(PageFileTest, WritesTheTextAndALineBreak)
{
    // Without a content-type line the page is windows-1252.
    const QString path = file(u"Document1.htm"_s);
    // Returns nullopt on success. With no content-type line, ü and ß become single bytes and the
    // check mark becomes a numeric reference, and one CRLF is appended.
    EXPECT_EQ(writePageFile(path, u"<HTML>\r\n<TITLE>Grüße ✓</TITLE>\r\n</HTML>"_s), std::nullopt);
    EXPECT_EQ(readAll(path), "<HTML>\r\n<TITLE>Gr\xFC\xDF" "e &#10003;</TITLE>\r\n</HTML>\r\n");

    // A shorter page replaces a longer one whole.
    EXPECT_EQ(writePageFile(path, u"<HTML></HTML>"_s), std::nullopt);
    EXPECT_EQ(readAll(path), "<HTML></HTML>\r\n");
    EXPECT_EQ(entries(), QStringList{u"Document1.htm"_s});
}

TEST_F(PageFileTest, PathsThatCannotBeWrittenGiveTheirErrors)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder"_s));
    writeRaw(file(u"plain"_s), "x");
    // A missing folder, or a file standing where a folder belongs, gives 76. A folder as the
    // target, or an empty path, gives 75. Afterwards the folder and the plain file must be as they
    // were.
    const struct
    {
        QString path;
        qint32 number;
        const char16_t *message;
    } cases[] = {
        {file(u"missing/Document1.htm"_s), 76, u"76, Path not found"},
        {file(u"plain/Document1.htm"_s), 76, u"76, Path not found"}, // a file where a folder belongs
        {file(u"folder"_s), 75, u"75, Path/File access error"},
        {QString(), 75, u"75, Path/File access error"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const std::optional<RuntimeError> error = writePageFile(c.path, u"<HTML></HTML>"_s);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number, c.number);
        EXPECT_EQ(fileErrorMessage(*error), QString::fromUtf16(c.message));
    }
    EXPECT_TRUE(QFileInfo(file(u"folder"_s)).isDir());
    EXPECT_EQ(readAll(file(u"plain"_s)), "x");
}

TEST_F(PageFileTest, AReadOnlyFolderOrFileIsPermissionDenied)
{
    // Root ignores mode bits, so the refusals below would not happen.
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind root";
    const QString folder = file(u"locked"_s);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"locked"_s));
    writeRaw(folder + u"/old.htm"_s, "old page");
    ASSERT_TRUE(QFile::setPermissions(folder + u"/old.htm"_s, QFile::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    // In a read-only folder, a new file is refused with 70 and never created, and the existing
    // file is refused too and keeps its bytes.
    std::optional<RuntimeError> error = writePageFile(folder + u"/new.htm"_s, u"new"_s);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(fileErrorMessage(*error), u"70, Permission denied"_s);
    error = writePageFile(folder + u"/old.htm"_s, u"new"_s);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, 70);
    EXPECT_EQ(readAll(folder + u"/old.htm"_s), "old page");
    EXPECT_FALSE(QFile::exists(folder + u"/new.htm"_s));

    // A read-only page in a writable folder is not replaced either.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    error = writePageFile(folder + u"/old.htm"_s, u"new"_s);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, 70);
    EXPECT_EQ(readAll(folder + u"/old.htm"_s), "old page");
}

// Lets files grow to `bytes` only, for the lifetime of the object.
class FileSizeLimit
{
public:
    // Saves the current size limit and the SIGXFSZ handler, then lowers only the soft limit. ok()
    // reports whether setrlimit accepted it. The destructor restores both, so the limit ends with
    // the block that declares it.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
    bool m_ok = false;
};

TEST_F(PageFileTest, AFailureHalfWayLeavesTheOldPageWhole)
{
    const QString path = file(u"index.htm"_s);
    writeRaw(path, "<HTML>old page</HTML>\r\n");
    // About 64K characters, far past the 4096-byte limit, so the write must fail part way.
    const QString big = u"<HTML>"_s + QString(64 * 1024, u'x') + u"</HTML>"_s;
    std::optional<RuntimeError> error;
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.ok());
        error = writePageFile(path, big);
    }
    ASSERT_TRUE(error.has_value());
    // Hitting the size limit is reported as 61, the same as a full disk.
    EXPECT_EQ(fileErrorMessage(*error), u"61, Disk full"_s);
    EXPECT_EQ(readAll(path), "<HTML>old page</HTML>\r\n");
    // No half-written copy is left beside it.
    EXPECT_EQ(entries(), QStringList{u"index.htm"_s});
}

TEST_F(PageFileTest, TargetsThatAreNoFileAreRefusedAndLeftAsTheyAre)
{
    const QString fifo = file(u"fifo"_s);
    // A FIFO and a symbolic link to it must each be refused with 75 and "not a file" in the
    // description.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, file(u"to-fifo.htm"_s)));
    QStringList targets = {u"fifo"_s, u"to-fifo.htm"_s};
    // Only the superuser may make a device file; the test never goes near a real one.
    if (mknod(QFile::encodeName(file(u"device"_s)).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
        ASSERT_TRUE(QFile::link(file(u"device"_s), file(u"to-device.htm"_s)));
        targets << u"device"_s << u"to-device.htm"_s;
    }
    for (const QString &name : std::as_const(targets)) {
        SCOPED_TRACE(name.toStdString());
        struct stat before {};
        // lstat looks at the entry itself rather than a link's target, so a link replaced by a
        // regular file would show a changed mode or inode.
        ASSERT_EQ(lstat(QFile::encodeName(file(name)).constData(), &before), 0);
        const std::optional<RuntimeError> error = writePageFile(file(name), u"<HTML></HTML>"_s);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number, 75);
        EXPECT_TRUE(error->description.contains(u"not a file"_s)) << error->description.toStdString();
        struct stat after {};
        ASSERT_EQ(lstat(QFile::encodeName(file(name)).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    // Nothing written beside them either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden).size(),
              targets.size());
}

TEST_F(PageFileTest, ALinkWritesItsFileAndAReplacedFileKeepsItsModeAndOwner)
{
    writeRaw(file(u"real.htm"_s), "old");
    // Writing through a link leaves the link in place and gives its target the new bytes.
    ASSERT_TRUE(QFile::link(u"real.htm"_s, file(u"link.htm"_s)));
    EXPECT_EQ(writePageFile(file(u"link.htm"_s), u"new"_s), std::nullopt);
    EXPECT_TRUE(QFileInfo(file(u"link.htm"_s)).isSymLink());
    EXPECT_EQ(readAll(file(u"real.htm"_s)), "new\r\n");

    const bool root = geteuid() == 0;
    // 0444 can only be written by the superuser, who must keep it 0444.
    for (const mode_t mode : {mode_t(0640), mode_t(0604), mode_t(0444)}) {
        if (mode == 0444 && !root)
            continue;
        SCOPED_TRACE(mode);
        const QByteArray path = QFile::encodeName(file(u"mode.htm"_s));
        writeRaw(file(u"mode.htm"_s), "old");
        ASSERT_EQ(chmod(path.constData(), mode), 0);
        if (root) {
            ASSERT_EQ(chown(path.constData(), 65534, 65534), 0);
        }
        EXPECT_EQ(writePageFile(file(u"mode.htm"_s), u"new"_s), std::nullopt);
        struct stat st {};
        ASSERT_EQ(stat(path.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
        if (root) {
            EXPECT_EQ(st.st_uid, 65534u);
            EXPECT_EQ(st.st_gid, 65534u);
        }
        // The mode goes back to 0600 so readAll can open the file whatever mode was tested.
        ASSERT_EQ(chmod(path.constData(), 0600), 0);
        EXPECT_EQ(readAll(file(u"mode.htm"_s)), "new\r\n");
        QFile::remove(file(u"mode.htm"_s));
    }
}

TEST_F(PageFileTest, AWritableFileInAFolderThatTakesNoNewFilesIsWrittenInPlace)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind root";
    const QString folder = file(u"locked"_s);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"locked"_s));
    const QString page = folder + u"/page.htm"_s;
    writeRaw(page, "<HTML>an old page that is longer than the new one</HTML>\r\n");
    // The folder takes no new files but the page itself stays writable. The write must still
    // succeed, and the shorter page must leave none of the old tail.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    EXPECT_EQ(writePageFile(page, u"<HTML>new</HTML>"_s), std::nullopt);
    EXPECT_EQ(readAll(page), "<HTML>new</HTML>\r\n");

    // A write that fails half-way leaves the old page whole there too.
    const QString big = u"<HTML>"_s + QString(64 * 1024, u'x') + u"</HTML>"_s;
    std::optional<RuntimeError> error;
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.ok());
        error = writePageFile(page, big);
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(fileErrorMessage(*error), u"61, Disk full"_s);
    EXPECT_EQ(readAll(page), "<HTML>new</HTML>\r\n");
    // Restores write permission on the folder so the temporary directory can remove it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(PageFileErrors, SystemErrorsMapToTheClassicNumbers)
{
    // fileErrorFromSystem maps errno codes to numbers: no space and quota exceeded to 61, access
    // denied and read-only file system to 70, and missing entry and not-a-folder to 76. Any other
    // code, EISDIR and 0 here, maps to 75.
    const std::pair<int, const char16_t *> cases[] = {
        {ENOSPC, u"61, Disk full"},       {EDQUOT, u"61, Disk full"},
        {EACCES, u"70, Permission denied"}, {EROFS, u"70, Permission denied"},
        {ENOENT, u"76, Path not found"},  {ENOTDIR, u"76, Path not found"},
        {EISDIR, u"75, Path/File access error"}, {0, u"75, Path/File access error"},
    };
    for (const auto &[code, message] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(fileErrorMessage(fileErrorFromSystem(code)), QString::fromUtf16(message));
    }
}

} // namespace
} // namespace mivo
