#pragma once

// Reading pictures from disk in every format the Qt image plugins of the
// machine know (GIF, JPEG, PNG, SVG, ...). Kept apart from the core because
// it needs QtGui; the screens and the mivo command link it.

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace mivo {

// The picture's size in pixels as it is shown (turned upright as its
// orientation data says), or nullopt with the reason in `error`.
std::optional<QSize> readPictureSize(const QString &path, QString *error);

// The whole picture, turned upright; a null image with the reason in
// `error` when the file is no picture the plugins can read.
QImage readPicture(const QString &path, QString *error);

} // namespace mivo
