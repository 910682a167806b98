#include "widgets/RotatedLabel.h"

#include <QPainter>

namespace mivo {

RotatedLabel::RotatedLabel(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setAccessibleName(text);
}

void RotatedLabel::setText(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QSize RotatedLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.height() + 4, fm.horizontalAdvance(m_text) + 8};
}

QSize RotatedLabel::minimumSizeHint() const
{
    return sizeHint();
}

void RotatedLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // Turned to the left around the bottom-left corner: the text runs upwards
    // and stands centred in the strip.
    p.translate(0, height());
    p.rotate(-90);
    p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, m_text);
}

} // namespace mivo
