#pragma once

#include "shell/BuilderId.h"

#include <QIcon>
#include <QPixmap>

namespace mivo {

// The pictures of the main menu's buttons, drawn by the program itself at the
// screen's pixel ratio, once: they are kept in the program's pictures
// (widgets/PictureCache.h).
QIcon builderIcon(BuilderId id);
QIcon aboutIcon();
QIcon exitIcon();
// The program's own icon (window and desktop).
QIcon programIcon();
// The title picture: the program's name in large letters.
QPixmap titlePicture(int height);
// What the kept pictures were drawn by (program version, drawing revision).
QString pictureStamp();

} // namespace mivo
