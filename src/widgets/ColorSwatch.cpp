/*
 * Converts between colour numbers and QColor, and uses that conversion in two back-colour targets:
 * a sunken frame filled with its colour, and a push button whose icon is a colour patch. A colour
 * number holds red in the low byte, then green, then blue. Setting a colour stores the number,
 * then repaints the frame or builds a fresh icon for the button.
 */
#include "widgets/ColorSwatch.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace mivo {

QColor colorFromNumber(quint32 colour)
{
    // Example: 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF; any bits above the third byte
    // are dropped.
    return QColor(int(colour & 0xff), int((colour >> 8) & 0xff), int((colour >> 16) & 0xff));
}

quint32 numberFromColor(const QColor &colour)
{
    return quint32(colour.red()) + quint32(colour.green()) * 256u + quint32(colour.blue()) * 65536u;
}

ColorSwatch::ColorSwatch(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setMinimumSize(24, 16);
}

void ColorSwatch::setBackColor(quint32 colour)
{
    m_colour = colour;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent *event)
{
    {
        // The painter ends in its own scope before QFrame paints the sunken border over the fill,
        // so two painters are never open on the widget at once.
        QPainter p(this);
        p.fillRect(contentsRect(), colorFromNumber(m_colour));
    }
    QFrame::paintEvent(event);
}

ColorButton::ColorButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    refreshIcon();
}

void ColorButton::setBackColor(quint32 colour)
{
    m_colour = colour;
    refreshIcon();
}

namespace {

// The colour patch of a colour button, painted when the button paints. Its
// pixmaps are made afresh each time and kept nowhere, so a button that has
// shown many colours leaves nothing behind in the program-wide pixmap cache.
class ColorPatchEngine : public QIconEngine
{
public:
    ColorPatchEngine(const QColor &colour, const QColor &rim) : m_colour(colour), m_rim(rim) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        painter->fillRect(rect, m_colour);
        painter->setPen(m_rim);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, pm.rect(), mode, state);
        return pm;
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }

    QIconEngine *clone() const override { return new ColorPatchEngine(m_colour, m_rim); }

private:
    QColor m_colour;
    QColor m_rim;
};

} // namespace

void ColorButton::refreshIcon()
{
    const int side = fontMetrics().height();
    // The rim uses the palette's mid colour, so the patch keeps an edge when its colour matches
    // the button face. The patch is one text line high and twice as wide.
    setIcon(QIcon(new ColorPatchEngine(colorFromNumber(m_colour), palette().color(QPalette::Mid))));
    setIconSize(QSize(side * 2, side));
}

} // namespace mivo
