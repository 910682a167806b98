/*
 * Keeps drawn pictures by name in memory and, when given a file, on disk between runs. picture
 * loads the file lazily on first use, returns a kept pixmap when there is one, and otherwise draws
 * the picture at the cache's ratio, stores it and queues one save for the event loop, so a burst
 * of new pictures gives a single write. The file holds a header with a magic number, layout
 * number, stamp, ratio and count, then each picture's name, size and raw premultiplied ARGB rows.
 * A header that differs from this cache, or any damage, discards the whole file, and the pictures
 * are drawn anew.
 */
#include "shell/PictureCache.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

namespace mivo {

namespace {

constexpr quint32 kMagic = 0x4d505643; // "MPVC"
constexpr quint32 kLayout = 1;
// A picture read from the file with either side above 4096 pixels ends the read.
constexpr int kLargest = 4096;

} // namespace

// A ratio of zero or less becomes 1.0.
PictureCache::PictureCache(QString file, QString stamp, qreal ratio)
    : m_file(std::move(file)), m_stamp(std::move(stamp)), m_ratio(ratio > 0 ? ratio : 1.0)
{
}

QPixmap PictureCache::picture(const QString &name, const std::function<QImage(qreal ratio)> &draw)
{
    load();
    const auto kept = m_pictures.constFind(name);
    if (kept != m_pictures.constEnd())
        return *kept;
    QImage image = draw(m_ratio);
    image.setDevicePixelRatio(m_ratio);
    const QPixmap pm = QPixmap::fromImage(std::move(image));
    m_pictures.insert(name, pm);
    m_changed = true;
    // m_saveQueued keeps a single queued save pending however many pictures are drawn before it
    // runs.
    if (!m_file.isEmpty() && !m_saveQueued) {
        m_saveQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            m_saveQueued = false;
            save();
        }, Qt::QueuedConnection);
    }
    return pm;
}

void PictureCache::load()
{
    if (m_loaded)
        return;
    // Set before any check, so a missing or rejected file is tried only once.
    m_loaded = true;
    if (m_file.isEmpty())
        return;
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    quint32 magic = 0, layout = 0;
    QString stamp;
    double ratio = 0;
    qint32 count = 0;
    in >> magic >> layout >> stamp >> ratio >> count;
    // The ratio is compared exactly; it is written as the same double, so a file from the same
    // ratio matches. The count must lie between 0 and 1000.
    if (in.status() != QDataStream::Ok || magic != kMagic || layout != kLayout || stamp != m_stamp
        || ratio != m_ratio || count < 0 || count > 1000)
        return;
    QHash<QString, QPixmap> read;
    for (qint32 i = 0; i < count; ++i) {
        QString name;
        qint32 width = 0, height = 0;
        in >> name >> width >> height;
        if (in.status() != QDataStream::Ok || width <= 0 || height <= 0 || width > kLargest || height > kLargest)
            return;
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        // Four bytes a pixel, read straight into the scan lines; width 48 gives 192 bytes a row.
        const int rowBytes = width * 4;
        for (int y = 0; y < height; ++y) {
            if (in.readRawData(reinterpret_cast<char *>(image.scanLine(y)), rowBytes) != rowBytes)
                return;
        }
        image.setDevicePixelRatio(m_ratio);
        read.insert(name, QPixmap::fromImage(std::move(image)));
    }
    // A damaged or cut-short file is not used at all.
    m_pictures = std::move(read);
}

bool PictureCache::save()
{
    // With nothing changed there is nothing to write, which counts as success whenever a file is
    // set.
    if (m_file.isEmpty() || !m_changed)
        return !m_file.isEmpty();
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath()))
        return false;
    // Written beside the file and moved over it, so a reader never sees half of it.
    const QString temporary = m_file + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
    {
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QDataStream out(&file);
        out << kMagic << kLayout << m_stamp << double(m_ratio) << qint32(m_pictures.size());
        for (auto it = m_pictures.cbegin(); it != m_pictures.cend(); ++it) {
            // Converted to the same format that load reads back.
            const QImage image = it->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            out << it.key() << qint32(image.width()) << qint32(image.height());
            for (int y = 0; y < image.height(); ++y)
                out.writeRawData(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
        }
        if (out.status() != QDataStream::Ok || !file.flush()) {
            file.remove();
            return false;
        }
    }
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_file).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    // Cleared only after the file is in place, so a failed save leaves the changes to be written
    // by a later one.
    m_changed = false;
    return true;
}

} // namespace mivo
