#pragma once

// What stands at a path, for refusing targets that are not plain files.

#include <QString>

namespace mivo {

// When something other than a regular file stands at the path (links
// followed): what it is, as a phrase ("a folder", "a named pipe (FIFO)",
// "a device", "a socket"). Empty when the path names a regular file, a link
// to one, or nothing at all.
QString notARegularFile(const QString &path);

} // namespace mivo
