#pragma once

// Pictures the program draws itself (the main menu's buttons, the title, the
// program icon, the captions of the title bars), drawn once at the screen's
// pixel ratio and kept: in memory, and, when a file is named, in that file
// for the next start, so that a start reads them instead of drawing them
// (and loads no font just to draw them).

#include <QHash>
#include <QObject>
#include <QPixmap>

#include <functional>
#include <memory>

class QFile;
class QImage;

namespace mivo {

class PictureCache : public QObject
{
public:
    // `stamp` names what was drawn (program version, drawing revision); a
    // file with another stamp or ratio is not used, and is rewritten.
    PictureCache(QString file, QString stamp, qreal ratio);
    ~PictureCache() override;

    qreal ratio() const { return m_ratio; }

    // The picture of that name, drawn by `draw` (which gets the pixel ratio)
    // when it is not kept yet. A new picture is written to the file once the
    // program is idle again. Pictures kept in the file are read when first asked for.
    QPixmap picture(const QString &name, const std::function<QImage(qreal ratio)> &draw);

    // Writes every kept picture to the file, when pictures were drawn since
    // it was read. A failure leaves the file as it was: pictures are drawn again.
    bool save();

private:
    // A picture in the file, not read yet.
    struct Stored
    {
        qint64 offset;
        int width;
        int height;
    };

    void readIndex();
    bool readStored(const QString &name);

    QString m_file;
    QString m_stamp;
    qreal m_ratio;
    bool m_indexed = false;
    bool m_changed = false;
    bool m_saveQueued = false;
    QHash<QString, QPixmap> m_pictures;
    QHash<QString, Stored> m_stored;
    // The file as it was indexed: a newer one written meanwhile (by another
    // copy of the program) replaces the name, not what this one reads.
    std::unique_ptr<QFile> m_source;
};

// The program's pictures. Kept in memory only, unless keepPicturesIn() named
// a folder (main does, after making the application object).
PictureCache &programPictures();
void keepPicturesIn(const QString &folder, const QString &stamp);
// The folder of the user's cache for this program.
QString pictureFolder();

} // namespace mivo
