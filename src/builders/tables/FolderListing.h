#pragma once

// Listing a folder's image files the way the directory screen shows them,
// and turning a listed file into an image-list entry. Shared by the table
// builder, the list builder's image tab and the command line.

#include <QString>
#include <QStringList>

namespace mivo {

// The GIF and JPG patterns of the directory screen.
inline QString gifPattern()
{
    return QStringLiteral("*.gif");
}
inline QString jpgPattern()
{
    return QStringLiteral("*.jpg");
}

// The file list's pattern from its two parts: both give "*.jpg;*.gif", one
// gives that one, none gives the empty pattern.
QString PatternFix(const QString &gifPattern, const QString &jpgPattern);

// The pattern of the two check boxes of the directory screen.
QString imagePattern(bool gif, bool jpg);

struct FolderFiles
{
    enum class Status {
        Listed,    // `names` holds the matching files
        Missing,   // there is no folder by that name
        Unreadable // the folder exists but cannot be read
    };
    Status status = Status::Listed;
    // File names (no folder), sorted by name without regard to case.
    QStringList names;
};

// The files of `folder` whose names match one of the ";"-separated wildcard
// patterns without regard to case ("A.GIF" matches "*.gif"). Hidden files
// and sub-folders are left out; the empty pattern lists no files.
FolderFiles listFolderFiles(const QString &folder, const QString &pattern);

// True when `name` matches one of the ";"-separated patterns, ignoring case.
bool matchesPattern(const QString &name, const QString &pattern);

// The message for a folder that cannot be listed (empty for a listed one).
QString folderProblemText(const QString &folder, FolderFiles::Status status);

// The image-list entry of file `name` listed in `folder`: with folder names,
// the folder's web path, "/" and the name (a root folder gives "/name");
// without them, the name alone. Drive-letter folders give lower-case
// entries; folders from "/" keep their case.
QString folderFileEntry(const QString &folder, const QString &name, bool useFolders);

// The entries of every listed file, in the order given.
QStringList folderFileEntries(const QString &folder, const QStringList &names, bool useFolders);

} // namespace mivo
