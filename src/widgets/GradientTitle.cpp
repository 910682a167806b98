/*
 * Draws a screen's title bar: a horizontal gradient between two colours, with the caption picture
 * on it 12 pixels in from the left and centred vertically. The caption is drawn once into an image
 * through the program's picture cache, keyed by font and text. The widget keeps the result in
 * m_picture. A new caption or a font change empties it, so the next paint or size query builds it
 * again.
 */
#include "widgets/GradientTitle.h"

#include "widgets/PictureCache.h"

#include <QEvent>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace mivo {

GradientTitle::GradientTitle(const QString &caption, QWidget *parent) : QWidget(parent), m_caption(caption)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.35);
    setFont(f);
}

void GradientTitle::setCaption(const QString &caption)
{
    m_caption = caption;
    m_picture = {};
    updateGeometry();
    update();
}

void GradientTitle::setColors(const QColor &from, const QColor &to)
{
    m_from = from;
    m_to = to;
    update();
}

// The caption in white over its shadow, one pixel down and right. Kept with
// the program's pictures, so a later start neither draws it nor loads the
// bold font to measure it.
QPixmap GradientTitle::captionPicture() const
{
    if (!m_picture.isNull())
        return m_picture;
    const QFont f = font();
    const QString caption = m_caption;
    // The lambda holds copies of the font and text, and draws at the given device pixel ratio, so
    // the image has full resolution on the screen. The extra pixel in each direction leaves room
    // for the shadow.
    m_picture = programPictures().picture(u"caption|"_s + f.toString() + u'|' + caption, [f, caption](qreal ratio) {
        const QFontMetrics fm(f);
        const int width = qMax(1, fm.horizontalAdvance(caption) + 1);
        const int height = fm.height() + 1;
        QImage image(qCeil(width * ratio), qCeil(height * ratio), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setFont(f);
        p.setPen(QColor(0, 0, 0, 90));
        p.drawText(QPointF(1, 1 + fm.ascent()), caption);
        p.setPen(Qt::white);
        p.drawText(QPointF(0, fm.ascent()), caption);
        return image;
    });
    return m_picture;
}

QSize GradientTitle::sizeHint() const
{
    const QSizeF caption = captionPicture().deviceIndependentSize();
    // The shadow's extra pixel is taken back off, then 32 pixels of width and 14 of height are
    // added around the caption.
    return {qCeil(caption.width()) - 1 + 32, qCeil(caption.height()) - 1 + 14};
}

QSize GradientTitle::minimumSizeHint() const
{
    return {64, sizeHint().height()};
}

void GradientTitle::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_picture = {};
    QWidget::changeEvent(event);
}

void GradientTitle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(rect().topLeft(), rect().topRight());
    g.setColorAt(0, m_from);
    g.setColorAt(1, m_to);
    p.fillRect(rect(), g);
    const QPixmap caption = captionPicture();
    const QRect text = rect().adjusted(12, 0, -12, 0);
    const int top = (height() - qCeil(caption.deviceIndependentSize().height()) + 1) / 2;
    p.setClipRect(text);
    p.drawPixmap(QPoint(text.left(), top), caption);
}

} // namespace mivo
