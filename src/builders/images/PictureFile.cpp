/*
 * Reads picture files through QImageReader with orientation data applied. readPictureSize asks the
 * header first and otherwise decodes the whole picture.
 */
#include "builders/images/PictureFile.h"

#include <QImageReader>

namespace mivo {

std::optional<QSize> readPictureSize(const QString &path, QString *error)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.canRead() ? reader.size() : QSize();
    if (size.isValid()) {
        // size() gives the stored size, so a quarter turn is applied by swapping: stored 640×480
        // becomes 480×640.
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            size.transpose();
        return size;
    }
    // Some formats tell their size only by reading the whole picture.
    const QImage image = readPicture(path, error);
    if (image.isNull())
        return std::nullopt;
    return image.size();
}

QImage readPicture(const QString &path, QString *error)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = reader.errorString();
    return image;
}

} // namespace mivo
