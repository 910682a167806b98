#pragma once

// Lists of links to the images of a folder: one item per image, each a link
// to the image whose text is its description, optionally wrapped in a
// minimal page.

#include "builders/lists/ListBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace mivo {

struct ImageListRow
{
    QString source;      // the address written into HREF
    QString description; // the link text, and the text after it
};

struct ImageListForm
{
    std::optional<ListKind> kind; // none: no list, only the page wrapper if asked for
    QString type = kDefaultListType.toString();
    QString start; // ordered lists
    bool compact = false;
    bool fullHtml = false; // "Include Full HTML header info"
    QString title;         // the page title, with fullHtml
    QList<ImageListRow> rows;
};

inline constexpr QStringView kNoImageDirectory = u"Invalid Directory, Please input a directory of Images!";
inline constexpr QStringView kNoImagesInDirectory =
    u"There are no images in the directory, please select a directory with images.";
inline constexpr QStringView kInvalidInputTitle = u"Invalid Input";

// One row per listed file of `folder`: the source is the file's image-list
// entry (with or without the folder's web path), the description the file
// name as listed.
QList<ImageListRow> imageListRows(const QString &folder, const QStringList &files, bool useFolders);

// The list, each line ending in CR LF.
QString buildImageListTags(const ImageListForm &form);

} // namespace mivo
