#include "widgets/ColorSwatch.h"

#include <QPainter>
#include <QPixmap>

namespace mivo {

QColor colorFromNumber(quint32 colour)
{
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

void ColorButton::refreshIcon()
{
    const int side = fontMetrics().height();
    QPixmap patch(side * 2, side);
    patch.fill(colorFromNumber(m_colour));
    {
        QPainter p(&patch);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(patch.rect().adjusted(0, 0, -1, -1));
    }
    setIcon(QIcon(patch));
    setIconSize(patch.size());
}

} // namespace mivo
