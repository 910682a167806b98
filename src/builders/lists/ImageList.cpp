/*
 * Turns a folder's file names into rows of address and description, then writes them as an HTML
 * list of links, optionally inside a bare page. The list's opening and closing lines come from
 * listOpening and listClosing, so TYPE, START and COMPACT follow the same rules as typed lists.
 */
#include "builders/lists/ImageList.h"

#include "builders/tables/FolderListing.h"
#include "shell/mdlSupportMivo.h"

using namespace Qt::StringLiterals;

namespace mivo {

QList<ImageListRow> imageListRows(const QString &folder, const QStringList &files, bool useFolders)
{
    QList<ImageListRow> rows;
    rows.reserve(files.size());
    // One row per name, in the order given; the description is the name exactly as listed.
    for (const QString &name : files)
        rows.append({folderFileEntry(folder, name, useFolders), name});
    return rows;
}

QString buildImageListTags(const ImageListForm &form)
{
    const QString crlf = CRLF.toString();
    QString t;
    if (form.fullHtml) {
        t += u"<HTML>"_s + crlf + u"<HEAD>"_s + crlf + u"<TITLE>"_s + form.title + u"</TITLE>"_s + crlf +
             u"</HEAD>"_s + crlf + crlf + u"<BODY>"_s + crlf + crlf;
    }
    // With no kind there is no list at all, and without fullHtml the result is then an empty
    // string.
    if (form.kind) {
        const ListKind kind = *form.kind;
        t += listOpening(kind, form.type, form.start, form.compact);
        for (const ImageListRow &row : form.rows) {
            const QString link = u"<A HREF=\""_s + row.source + u"\">"_s + row.description + u"</A>"_s;
            // A row {"pics/a.gif", "a.gif"} gives "  <LI><A HREF="pics/a.gif">a.gif</A> - a.gif",
            // or, in a definition list, the link as the term with "a.gif" again as the definition.
            if (kind == ListKind::Definition)
                t += u"  <DT>"_s + link + crlf + u"  <DD>"_s + row.description + crlf;
            else
                t += u"  <LI>"_s + link + u" - "_s + row.description + crlf;
        }
        t += listClosing(kind);
    }
    if (form.fullHtml)
        t += u"</BODY>"_s + crlf + crlf + u"</HTML>"_s + crlf;
    return t;
}

} // namespace mivo
