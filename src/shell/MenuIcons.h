#pragma once

#include "shell/BuilderId.h"

#include <QIcon>
#include <QPixmap>

namespace mivo {

// The pictures of the main menu's buttons, drawn by the program itself.
QIcon builderIcon(BuilderId id);
QIcon aboutIcon();
QIcon exitIcon();
// The program's own icon (window and desktop).
QIcon programIcon();
// The title picture: the program's name in large letters.
QPixmap titlePicture(int height);

} // namespace mivo
