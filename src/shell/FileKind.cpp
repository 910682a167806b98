#include "shell/FileKind.h"

#include <QFile>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace mivo {

QString notARegularFile(const QString &path)
{
    struct stat st {};
    // stat, not open: opening a FIFO would wait for a writer.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    if (S_ISREG(st.st_mode))
        return {};
    if (S_ISDIR(st.st_mode))
        return u"a folder"_s;
    if (S_ISFIFO(st.st_mode))
        return u"a named pipe (FIFO)"_s;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return u"a device"_s;
    if (S_ISSOCK(st.st_mode))
        return u"a socket"_s;
    return u"not a regular file"_s;
}

} // namespace mivo
