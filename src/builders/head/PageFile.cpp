#include "builders/head/PageFile.h"

#include "builders/head/PageEncoding.h"
#include "shell/mdlSupportMivo.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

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
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return pathNotFound();

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int code = errno;
        if (target.exists() && !target.isWritable())
            return permissionDenied();
        return fileErrorFromSystem(code);
    }
    const QByteArray bytes = encodePage(text + CRLF.toString(), pageContentType(text));
    errno = 0;
    // Flushed here so that a full disk is reported by its own error number;
    // nothing replaces the old file until commit().
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int code = errno;
        file.cancelWriting();
        file.commit(); // discards the unfinished copy
        return fileErrorFromSystem(code);
    }
    errno = 0;
    if (!file.commit())
        return fileErrorFromSystem(errno);
    return std::nullopt;
}

} // namespace mivo
