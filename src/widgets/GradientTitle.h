#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace mivo {

// The decorative title bar at the top of every screen: the screen's caption
// on a horizontal colour gradient.
class GradientTitle : public QWidget
{
    Q_OBJECT
public:
    explicit GradientTitle(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    void setColors(const QColor &from, const QColor &to);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPixmap captionPicture() const;

    QString m_caption;
    mutable QPixmap m_picture;
    QColor m_from{0x10, 0x24, 0x6e};
    QColor m_to{0x9c, 0xc4, 0xf0};
};

} // namespace mivo
