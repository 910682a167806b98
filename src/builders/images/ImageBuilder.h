#pragma once

// The image tag builder: one IMG tag, optionally inside an anchor, whose
// source is a file name, alone or behind a remembered folder or alias path.
// Also the rules by which the two path lists remember entries, and the
// settings values of the IMAGE section, the path lists included.

#include "settings/SavedSettings.h"
#include "settings/SettingsTable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace mivo {

// Screen units: one pixel is 15 twips; the picture display is 300 twips
// (20 pixels) taller than its picture.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kDisplayExtraTwips = 300;

// The entries of the align and target boxes; "(None)" writes no attribute.
const QStringList &imageAlignItems();
const QStringList &imageTargetItems();

struct ImageForm
{
    enum class PathKind { Image, Alias };

    QString fileName;  // the file name box
    QString imageDir;  // the text of the image folder box
    QString fullPath;  // the picture as chosen, letter case kept
    CheckValue anchor = 0;
    QString anchorPrefix; // the prefix the anchor dialog confirmed
    QString anchorUrl;    // the address typed in the anchor dialog
    CheckValue folder = 1; // "Use a Path from above:"
    QString border = QStringLiteral("0");
    QString height;
    QString width;
    QString name;
    QString target = QStringLiteral("(None)");
    QString alt;
    QString align = QStringLiteral("(None)");

    // Not stored in the section's own values:
    PathKind pathKind = PathKind::Image; // which path option is selected
    QString aliasPath;                   // the text of the alias box
    QString anchorAddress;               // the complete link target
};

// The IMAGE section: IMAGEFILE, IMAGEDIR, IMAGEFULL, ANCHOR, ANCHORVALUE1,
// ANCHORVALUE2, FOLDER, BORDER, HEIGHT, WIDTH, NAME, TARGET, ALT, ALIGN.
const SettingsTable<ImageForm> &imageSettings();

inline QString noFileMessage()
{
    return QStringLiteral("There is no file selected!");
}

struct ImageTagOutcome
{
    QString tag;
    QString message; // non-empty: nothing was built ("There is no file selected!")
};

// <A HREF="address"><IMG SRC="source" ALIGN="..." BORDER=n WIDTH=w HEIGHT=h
// NAME="..." TARGET="..." ALT="..."></A>, each attribute only when set.
ImageTagOutcome buildImageTag(const ImageForm &form);

// The absolute value of a text's leading number, as a size or border box
// shows it after it is left ("-40" -> "40", "abc" -> "0").
QString absoluteNumberText(QStringView text);

// A chosen picture as the tag refers to it: the file name and its folder as
// a web path ending in "/". Drive-letter paths are lower-cased; paths from
// "/" lose their root and keep their case.
struct ImagePathParts
{
    QString fileName;
    QString dirPath;
};
ImagePathParts splitImagePath(const QString &fullPath);

// Why a picture is not read from the program's own settings file.
inline QString settingsFileReason()
{
    return QStringLiteral("it is the program's settings file");
}

// The five entries of a path box (empty texts allowed).
using PathList = std::array<QString, 5>;

// A chosen folder goes over the first entry that equals the box's text or is
// empty; when that is the last entry or there is none, the entries move down
// one place (the last is dropped) and the folder becomes the first. Returns
// the index written.
int rememberImageDir(PathList &entries, const QString &boxText, const QString &dirPath);

// The alias box's text goes into the first empty entry among the first
// four, or, when none is empty, the entries move down one place and it
// becomes the first. An empty text, or one the list already holds, changes
// nothing (moving the focus through the box must not push paths out).
// Returns the index of the entry that holds the text, nullopt for empty text.
std::optional<int> rememberAliasPath(PathList &entries, const QString &text);

struct ImageDirLists
{
    PathList imageDirs;
    PathList aliasDirs;
};

// Reads IMAGEDIR1-5 and ALIASDIR1-5; raises RuntimeError when the section
// cannot be read.
ImageDirLists readImageDirLists(SettingsSection &section);

// "Save Dirs": writes the ten entries into the section (created when
// missing); a failure shows "ERROR!".
void saveImageDirLists(SettingsSection &section, const ImageDirLists &lists);

} // namespace mivo
