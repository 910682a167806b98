/*
 * Finds the files of a folder whose names match a semicolon-separated pattern list, sorts them,
 * and turns each name into a list entry. imagePattern builds such a list from gif and jpg choices
 * through PatternFix. listFolderFiles checks the folder, filters its files through NameMatcher and
 * sorts the matches, and folderProblemText words its failure status. folderFileEntries maps every
 * name through folderFileEntry, which may prefix the folder's web path and lowercase the result.
 */
#include "builders/tables/FolderListing.h"

#include "shell/mdlSupportMivo.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace mivo {

// The jpg part comes first: gif "G" and jpg "J" give "J;G"; only gif gives "G"; two empty parts
// give an empty string.
QString PatternFix(const QString &gif, const QString &jpg)
{
    QString result;
    if (!jpg.isEmpty())
        result = jpg;
    if (!gif.isEmpty())
        result = jpg.isEmpty() ? gif : result + u';' + gif;
    return result;
}

QString imagePattern(bool gif, bool jpg)
{
    return PatternFix(gif ? gifPattern() : QString(), jpg ? jpgPattern() : QString());
}

namespace {

// One pattern of a pattern list: "*.ext" is matched as a plain ending,
// anything else as a wildcard expression.
class NameMatcher
{
public:
    // For "*.png; a?.JPG", the piece "*.png" becomes the plain ending ".png", while "a?.JPG"
    // becomes a case-insensitive wildcard expression. A lone "*" leaves an empty ending, which
    // matches every name.
    explicit NameMatcher(const QString &pattern)
    {
        for (const QString &piece : pattern.split(u';', Qt::SkipEmptyParts)) {
            const QString p = piece.trimmed();
            if (p.isEmpty())
                continue;
            const QStringView rest = QStringView(p).mid(1);
            if (p.startsWith(u'*') && !rest.contains(u'*') && !rest.contains(u'?') && !rest.contains(u'[')) {
                m_endings.append(rest.toString());
            } else {
                m_expressions.append(QRegularExpression(
                    QRegularExpression::wildcardToRegularExpression(p),
                    QRegularExpression::CaseInsensitiveOption));
            }
        }
    }

    // Plain endings are tried before the expressions; the first hit wins.
    bool matches(const QString &name) const
    {
        for (const QString &ending : m_endings) {
            if (name.endsWith(ending, Qt::CaseInsensitive))
                return true;
        }
        for (const QRegularExpression &re : m_expressions) {
            if (re.match(name).hasMatch())
                return true;
        }
        return false;
    }

    // True when the pattern held no non-blank pieces; listFolderFiles then returns without reading
    // the folder.
    bool empty() const { return m_endings.isEmpty() && m_expressions.isEmpty(); }

private:
    QStringList m_endings;
    QList<QRegularExpression> m_expressions;
};

} // namespace

bool matchesPattern(const QString &name, const QString &pattern)
{
    return NameMatcher(pattern).matches(name);
}

FolderFiles listFolderFiles(const QString &folder, const QString &pattern)
{
    FolderFiles result;
    const QFileInfo info(folder);
    // An empty path or a path that is not a directory counts as missing.
    if (folder.isEmpty() || !info.isDir()) {
        result.status = FolderFiles::Status::Missing;
        return result;
    }
    // Both read and execute permission are required, since listing needs to read the directory and
    // enter it.
    if (!info.isReadable() || !info.isExecutable()) {
        result.status = FolderFiles::Status::Unreadable;
        return result;
    }
    const NameMatcher matcher(pattern);
    if (matcher.empty())
        return result;
    // Only files are listed, without subdirectories, and the search does not recurse.
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (matcher.matches(name))
            result.names.append(name);
    }
    // By name without regard to case; names differing only in case keep a fixed order.
    std::sort(result.names.begin(), result.names.end(), [](const QString &a, const QString &b) {
        // "b.gif", "a.gif", "A.gif" sort as "A.gif", "a.gif", "b.gif"; the case-sensitive
        // tie-break orders by code unit, putting uppercase first.
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return result;
}

QString folderProblemText(const QString &folder, FolderFiles::Status status)
{
    switch (status) {
    case FolderFiles::Status::Listed:
        break;
    case FolderFiles::Status::Missing:
        return u"There is no folder \"%1\"."_s.arg(folder);
    case FolderFiles::Status::Unreadable:
        return u"The folder \"%1\" cannot be read."_s.arg(folder);
    }
    // Listed, the success status, has no problem text, so the result is empty.
    return {};
}

QString folderFileEntry(const QString &folder, const QString &name, bool useFolders)
{
    QString entry = name;
    if (useFolders) {
        QString web = MakeWebPath(folder, 1);
        // Trailing slashes are stripped so exactly one slash joins the path and the name: "pics/"
        // and "a.gif" give "pics/a.gif".
        while (web.endsWith(u'/'))
            web.chop(1);
        entry = web + u'/' + name;
    }
    // With a drive letter in the folder, the whole entry is lowercased, including the file name.
    return hasDriveLetter(folder) ? entry.toLower() : entry;
}

QStringList folderFileEntries(const QString &folder, const QStringList &names, bool useFolders)
{
    QStringList entries;
    entries.reserve(names.size());
    for (const QString &name : names)
        entries.append(folderFileEntry(folder, name, useFolders));
    return entries;
}

} // namespace mivo
