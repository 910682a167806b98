/*
 * Keeps drawn pixmaps by name in memory, backed by one binary file. The first request indexes the
 * file once, noting where each picture's pixels start and keeping the file open; a picture is read
 * from it only when first asked for, and drawn when neither place holds it. Each newly drawn
 * picture marks the cache changed and queues at most one save for the next turn of the event loop;
 * saving reads in every picture still unread, then writes a temporary file and renames it over the
 * old one. One program-wide instance, parented to the application object, is made and replaced
 * through programPictures() and keepPicturesIn().
 */
#include "widgets/PictureCache.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QStandardPaths>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// Compared with the file's first word; any other value makes readIndex ignore the file.
constexpr quint32 kMagic = 0x4d505643; // "MPVC"
constexpr quint32 kLayout = 2;
// Caps width and height read from a file, so one entry can claim at most 4096 × 4096 × 4 =
// 67,108,864 bytes.
constexpr int kLargest = 4096;

// Becomes null once the instance is deleted, so programPictures() then makes a new one.
QPointer<PictureCache> g_pictures;

} // namespace

// A ratio of zero or below is taken as 1.0.
PictureCache::PictureCache(QString file, QString stamp, qreal ratio)
    : m_file(std::move(file)), m_stamp(std::move(stamp)), m_ratio(ratio > 0 ? ratio : 1.0)
{
}

PictureCache::~PictureCache() = default;

QPixmap PictureCache::picture(const QString &name, const std::function<QImage(qreal ratio)> &draw)
{
    readIndex();
    auto kept = m_pictures.constFind(name);
    // readStored() puts the picture into m_pictures, so a second lookup finds it.
    if (kept == m_pictures.constEnd() && readStored(name))
        kept = m_pictures.constFind(name);
    if (kept != m_pictures.constEnd())
        return *kept;
    QImage image = draw(m_ratio);
    // With the ratio set, the pixmap lays out at its logical size rather than its pixel size.
    image.setDevicePixelRatio(m_ratio);
    const QPixmap pm = QPixmap::fromImage(std::move(image));
    m_pictures.insert(name, pm);
    m_changed = true;
    // The save runs once the event loop is free again, so pictures drawn during one handler share
    // a single write; the flag is cleared before save() so a later picture can queue the next one.
    if (!m_file.isEmpty() && !m_saveQueued) {
        m_saveQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            m_saveQueued = false;
            save();
        }, Qt::QueuedConnection);
    }
    return pm;
}

// The file: a heading (magic, layout, stamp, ratio), the number of pictures,
// then each picture's name, width and height, and its rows of premultiplied
// ARGB pixels.
void PictureCache::readIndex()
{
    // Marked before any early return, so a missing or rejected file is tried only once per
    // instance.
    if (m_indexed)
        return;
    m_indexed = true;
    if (m_file.isEmpty())
        return;
    auto file = std::make_unique<QFile>(m_file);
    if (!file->open(QIODevice::ReadOnly))
        return;
    QDataStream in(file.get());
    quint32 magic = 0, layout = 0;
    QString stamp;
    double ratio = 0;
    qint32 count = 0;
    in >> magic >> layout >> stamp >> ratio >> count;
    // The ratio must match exactly, and a count above 1000 counts as damage.
    if (in.status() != QDataStream::Ok || magic != kMagic || layout != kLayout || stamp != m_stamp
        || ratio != m_ratio || count < 0 || count > 1000)
        return;
    QHash<QString, Stored> index;
    for (qint32 i = 0; i < count; ++i) {
        QString name;
        qint32 width = 0, height = 0;
        in >> name >> width >> height;
        if (in.status() != QDataStream::Ok || width <= 0 || height <= 0 || width > kLargest || height > kLargest)
            return;
        // Four bytes per pixel, rows unpadded: a 96 × 96 picture takes 36,864 bytes.
        const qint64 bytes = qint64(width) * height * 4;
        // The stream's device position here is where this picture's pixel rows begin.
        index.insert(name, {file->pos(), width, height});
        // The int cast holds because the size checks above keep bytes at or below 67,108,864.
        if (in.skipRawData(int(bytes)) != bytes)
            return;
    }
    // A damaged or cut-short file is not used at all.
    m_stored = std::move(index);
    // The open file is kept so readStored() can seek into it later.
    m_source = std::move(file);
}

bool PictureCache::readStored(const QString &name)
{
    const auto stored = m_stored.constFind(name);
    if (stored == m_stored.constEnd())
        return false;
    const Stored s = *stored;
    // Removed before reading, so a failed read is not tried again; picture() then draws it.
    m_stored.erase(stored);
    if (!m_source || !m_source->seek(s.offset))
        return false;
    QImage image(s.width, s.height, QImage::Format_ARGB32_Premultiplied);
    const qint64 rowBytes = qint64(s.width) * 4;
    for (int y = 0; y < s.height; ++y) {
        // Each row goes straight into the image's scan line; a short read drops the picture.
        if (m_source->read(reinterpret_cast<char *>(image.scanLine(y)), rowBytes) != rowBytes)
            return false;
    }
    image.setDevicePixelRatio(m_ratio);
    m_pictures.insert(name, QPixmap::fromImage(std::move(image)));
    return true;
}

bool PictureCache::save()
{
    // Nothing to write counts as success when a file is named, and as failure when there is none.
    if (m_file.isEmpty() || !m_changed)
        return !m_file.isEmpty();
    // What the file holds and this run did not ask for is kept as well.
    const QStringList unread = m_stored.keys();
    for (const QString &name : unread)
        readStored(name);
    // The indexed file is closed before its name is replaced.
    m_source.reset();
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath()))
        return false;
    // Written beside the file and moved over it, so a reader never sees half of it.
    const QString temporary = m_file + u".%1.tmp"_s.arg(QCoreApplication::applicationPid());
    {
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QDataStream out(&file);
        // Written in the order readIndex() reads it, the ratio as a double to match its
        // comparison.
        out << kMagic << kLayout << m_stamp << double(m_ratio) << qint32(m_pictures.size());
        for (auto it = m_pictures.cbegin(); it != m_pictures.cend(); ++it) {
            // Converted to the format readStored() builds, so the raw rows read back unchanged.
            const QImage image = it->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            out << it.key() << qint32(image.width()) << qint32(image.height());
            for (int y = 0; y < image.height(); ++y)
                out.writeRawData(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
        }
        // On failure the temporary file is removed and the old file is left untouched.
        if (out.status() != QDataStream::Ok || !file.flush()) {
            file.remove();
            return false;
        }
    }
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_file).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    // Cleared only after the rename succeeds, so a failed save leaves the cache marked changed for
    // a later call.
    m_changed = false;
    return true;
}

PictureCache &programPictures()
{
    // Used before keepPicturesIn(), the cache keeps pictures in memory only, with an empty stamp.
    if (!g_pictures)
        keepPicturesIn({}, {});
    return *g_pictures;
}

void keepPicturesIn(const QString &folder, const QString &stamp)
{
    // The earlier instance goes together with its pictures in memory; the new one starts empty.
    delete g_pictures.data();
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // The ratio is part of the name, so each pixel ratio keeps its own file, e.g.
    // "pictures-x2.cache".
    const QString file =
        folder.isEmpty() ? QString() : folder + u"/pictures-x"_s + QString::number(ratio) + u".cache"_s;
    g_pictures = new PictureCache(file, stamp, ratio);
    // Owned by the application object, so it is destroyed with it and g_pictures turns null.
    g_pictures->setParent(qApp);
}

QString pictureFolder()
{
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // When Qt reports no cache location, ~/.cache is used.
    if (cache.isEmpty())
        cache = QDir::homePath() + u"/.cache"_s;
    return cache + u"/htmltagmivo"_s;
}

} // namespace mivo
