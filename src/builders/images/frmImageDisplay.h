#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QScrollArea;

namespace mivo {

// A picture painted stretched to the widget's size (only the part in view
// is drawn, so a large size costs no memory).
class StretchedPicture : public QWidget
{
    Q_OBJECT
public:
    explicit StretchedPicture(QWidget *parent = nullptr) : QWidget(parent) {}
    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

// The picture display beside the image tag builder: the picture stretched to
// the size the tag asks for, over a strip that names the file and both sizes.
// `picImage` holds the picture at its natural size, `imgImage` shows it.
class frmImageDisplay : public QWidget
{
    Q_OBJECT
public:
    explicit frmImageDisplay(QWidget *parent = nullptr);

    // Loads the picture; the shown size becomes its natural size. A file
    // that is no picture leaves the display empty with a note saying so,
    // and gives false.
    bool loadPicture(const QString &path);
    // No picture, hidden.
    void clearPictures();

    bool hasPicture() const { return !m_picture.isNull(); }
    QSize naturalSize() const { return m_picture.size(); }
    // The size the picture is shown at, in pixels.
    QSize shownSize() const { return m_shown; }
    void setShownWidth(int pixels);
    void setShownHeight(int pixels);
    QString note() const;

    // Its top level with the top of `builder`, its left edge at its right edge.
    void placeBeside(const QWidget *builder);

private:
    void applySize();
    void showNote(const QString &text);

    QImage m_picture;
    QSize m_shown;
    QString m_fileName;
    QString m_path;
    QLabel *m_picImage;
    StretchedPicture *m_imgImage;
    QScrollArea *m_scroll;
    QLabel *m_lblInfo;
};

} // namespace mivo
