#include "builders/head/PageFile.h"

#include "builders/head/PageEncoding.h"
#include "shell/FileKind.h"
#include "shell/mdlSupportMivo.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

const char16_t *const kSource = u"WriteFile";

RuntimeError fileError(qint32 number, const QString &description)
{
    return {number, QString::fromUtf16(kSource), description};
}

RuntimeError pathFileAccessError()
{
    return fileError(75, u"Path/File access error"_s);
}

RuntimeError permissionDenied()
{
    return fileError(70, u"Permission denied"_s);
}

RuntimeError pathNotFound()
{
    return fileError(76, u"Path not found"_s);
}

// A device, FIFO or socket (or a link to one) is never written or replaced:
// opening a FIFO would wait for a reader, and replacing a device file would
// put a plain file in its place.
std::optional<RuntimeError> refuseOddTarget(const QString &path)
{
    const QString kind = notARegularFile(path);
    if (kind.isEmpty())
        return std::nullopt;
    return fileError(75, u"Path/File access error (%1, not a file)"_s.arg(kind));
}

// The file a symbolic link leads to, through every link; the path itself
// when it is no link. The page goes into that file and the link stays.
QString followLinks(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

bool writeAllAt(int fd, const QByteArray &bytes, off_t offset)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Gives a new copy of a file the old one's owner, group and permission bits,
// as far as the user may set them (the owner only the superuser).
void takeOverOwnerAndMode(int fd, const struct stat &old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
        // Not ours to give away: the new file stays the user's.
    }
    ::fchmod(fd, old.st_mode & 07777); // after fchown, which clears set-id bits
}

// Writes over an existing file where it stands, for a folder that takes no
// new files. Room is taken before anything is overwritten, and a write that
// fails half-way puts the old contents back, so the file is never left
// half-written.
std::optional<RuntimeError> writeInPlace(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(path);
    bool canRestore = true;
    int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        canRestore = false;
        fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    }
    if (fd < 0)
        return fileErrorFromSystem(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuseOddTarget(path).value_or(pathFileAccessError());
    }
    QByteArray old;
    if (canRestore) {
        old.resize(qsizetype(st.st_size));
        qsizetype got = 0;
        while (got < old.size()) {
            const ssize_t n = ::pread(fd, old.data() + got, size_t(old.size() - got), got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        canRestore = got == old.size();
    }
    auto fail = [&](int code) {
        if (canRestore && writeAllAt(fd, old, 0) && ::ftruncate(fd, off_t(old.size())) != 0) {
            // Nothing more can be done; the error below is reported.
        }
        ::close(fd);
        return fileErrorFromSystem(code);
    };
    if (bytes.size() > old.size() && ::fallocate(fd, 0, 0, off_t(bytes.size())) != 0
        && errno != EOPNOTSUPP && errno != ENOSYS) {
        const int code = errno;
        ::close(fd); // nothing was changed
        return fileErrorFromSystem(code);
    }
    if (!writeAllAt(fd, bytes, 0) || ::ftruncate(fd, off_t(bytes.size())) != 0 || ::fdatasync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0)
        return fileErrorFromSystem(errno);
    return std::nullopt;
}

// Writes the bytes into a new file beside `path` and then puts it in the
// old one's place, so a failure never spoils the old file. The new file
// keeps the old one's permission bits and owner. When the folder takes no
// new file but the file itself may be written, it is written in place.
std::optional<RuntimeError> replaceFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat old {};
    const bool exists = ::stat(name.constData(), &old) == 0;
    if (exists && ::access(name.constData(), W_OK) != 0)
        return permissionDenied();

    const QFileInfo info(path);
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = QFile::encodeName(info.absolutePath() + u"/."_s + info.fileName() + u'.'
                                 + QString::number(QRandomGenerator::global()->generate(), 36) + u".tmp"_s);
        // A new page gets the usual permissions (the umask applies); a
        // replacement stays private until it has the old file's.
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int code = errno;
        if (exists && (code == EACCES || code == EPERM))
            return writeInPlace(path, bytes);
        return fileErrorFromSystem(code);
    }
    if (exists)
        takeOverOwnerAndMode(fd, old);
    auto fail = [&](int code) {
        ::close(fd);
        ::unlink(temp.constData());
        return fileErrorFromSystem(code);
    };
    if (!writeAllAt(fd, bytes, 0) || ::fdatasync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temp.constData());
        return fileErrorFromSystem(code);
    }
    if (::rename(temp.constData(), name.constData()) != 0) {
        const int code = errno;
        ::unlink(temp.constData());
        return fileErrorFromSystem(code);
    }
    return std::nullopt;
}

} // namespace

QString pageFileDialogTitle()
{
    return u"Save"_s;
}

QString pageFileDefaultName()
{
    return u"Document1.htm"_s;
}

QList<FileFilter> pageFileFilters()
{
    return {{u"HTM"_s, u"*.htm"_s}, {u"HTML"_s, u"*.html"_s}, {u"All Files"_s, u"*.*"_s}};
}

QString pageFileDefaultExtension()
{
    return u".htm"_s;
}

RuntimeError fileErrorFromSystem(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the file may not grow any further
        return fileError(61, u"Disk full"_s);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return permissionDenied();
    case ENOENT:
    case ENOTDIR:
        return pathNotFound();
    case EMFILE:
    case ENFILE:
        return fileError(67, u"Too many files"_s);
    case EIO:
        return fileError(57, u"Device I/O error"_s);
    default:
        break;
    }
    return pathFileAccessError();
}

QString fileErrorMessage(const RuntimeError &error)
{
    return QString::number(error.number) + u", "_s + error.description;
}

std::optional<RuntimeError> writePageFile(const QString &path, const QString &text)
{
    // An empty name cannot be opened.
    if (path.isEmpty())
        return pathFileAccessError();
    const QFileInfo target(path);
    if (target.isDir())
        return pathFileAccessError();
    if (const std::optional<RuntimeError> refused = refuseOddTarget(path))
        return refused;
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return pathNotFound();

    const QByteArray bytes = encodePage(text + CRLF.toString(), pageContentType(text));
    // Nothing replaces the old file until the whole page is written.
    return replaceFile(followLinks(path), bytes);
}

} // namespace mivo
