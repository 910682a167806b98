#pragma once

// Writing the page skeleton to a page file.

#include "platform/Platform.h"
#include "shell/RuntimeError.h"

#include <QList>
#include <QString>

#include <optional>

namespace mivo {

// What the save dialog of "&Write File" offers.
QString pageFileDialogTitle();        // "Save"
QString pageFileDefaultName();        // "Document1.htm"
QList<FileFilter> pageFileFilters();  // HTM, HTML, All Files
QString pageFileDefaultExtension();   // ".htm"

// Writes the page text followed by CR LF, in the character set its
// content-type line names (encodePage). The file is replaced
// only when the whole page has been written: a failure leaves an existing
// file as it was. Returns the error in the classic numbering on failure
// (70 "Permission denied", 76 "Path not found", 61 "Disk full",
// 75 "Path/File access error", ...).
std::optional<RuntimeError> writePageFile(const QString &path, const QString &text);

// The classic file error for a system error code (errno).
RuntimeError fileErrorFromSystem(int code);

// The message "&Write File" shows: "number, description".
QString fileErrorMessage(const RuntimeError &error);

} // namespace mivo
