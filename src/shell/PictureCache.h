#pragma once

// Pictures the program draws itself (the main menu's buttons, the title, the
// program icon), drawn once at the screen's pixel ratio and kept: in memory,
// and, when a file is named, in that file for the next start, so that a start
// reads them instead of drawing them again.

#include <QHash>
#include <QObject>
#include <QPixmap>

#include <functional>

class QImage;

namespace mivo {

class PictureCache : public QObject
{
public:
    // `stamp` names what was drawn (program version, drawing revision); a
    // file with another stamp or ratio is not used, and is rewritten.
    PictureCache(QString file, QString stamp, qreal ratio);

    qreal ratio() const { return m_ratio; }

    // The picture of that name, drawn by `draw` (which gets the pixel ratio)
    // when it is not kept yet. A new picture is written to the file once the
    // program is idle again.
    QPixmap picture(const QString &name, const std::function<QImage(qreal ratio)> &draw);

    // Writes every kept picture to the file, when pictures were drawn since
    // it was read. A failure leaves the file as it was: pictures are drawn again.
    bool save();

private:
    void load();

    QString m_file;
    QString m_stamp;
    qreal m_ratio;
    bool m_loaded = false;
    bool m_changed = false;
    bool m_saveQueued = false;
    QHash<QString, QPixmap> m_pictures;
};

} // namespace mivo
