#pragma once

#include "shell/BuilderId.h"

#include <QIcon>
#include <QPixmap>

namespace mivo {

// The pictures of the main menu's buttons, drawn by the program itself at the
// screen's pixel ratio, once: they are kept in memory, and in a file of the
// folder keepPicturesIn() names, for the next start.
QIcon builderIcon(BuilderId id);
QIcon aboutIcon();
QIcon exitIcon();
// The program's own icon (window and desktop).
QIcon programIcon();
// The title picture: the program's name in large letters.
QPixmap titlePicture(int height);

// Keeps the pictures in a file of that folder from now on (none: in memory
// only, the default). Call after the application object is made.
void keepPicturesIn(const QString &folder);
// The folder of the user's cache for this program.
QString pictureFolder();

} // namespace mivo
