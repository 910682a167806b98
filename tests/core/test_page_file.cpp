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
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return f.readAll();
}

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
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    QTemporaryDir dir;
};

TEST_F(PageFileTest, WritesTheTextAndALineBreak)
{
    // Without a content-type line the page is windows-1252.
    const QString path = file(u"Document1.htm"_s);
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
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind root";
    const QString folder = file(u"locked"_s);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"locked"_s));
    writeRaw(folder + u"/old.htm"_s, "old page");
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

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
    ASSERT_TRUE(QFile::setPermissions(folder + u"/old.htm"_s, QFile::ReadOwner));
    error = writePageFile(folder + u"/old.htm"_s, u"new"_s);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, 70);
    EXPECT_EQ(readAll(folder + u"/old.htm"_s), "old page");
}

// Lets files grow to `bytes` only, for the lifetime of the object.
class FileSizeLimit
{
public:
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
    const QString big = u"<HTML>"_s + QString(64 * 1024, u'x') + u"</HTML>"_s;
    std::optional<RuntimeError> error;
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.ok());
        error = writePageFile(path, big);
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(fileErrorMessage(*error), u"61, Disk full"_s);
    EXPECT_EQ(readAll(path), "<HTML>old page</HTML>\r\n");
    // No half-written copy is left beside it.
    EXPECT_EQ(entries(), QStringList{u"index.htm"_s});
}

TEST(PageFileErrors, SystemErrorsMapToTheClassicNumbers)
{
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
