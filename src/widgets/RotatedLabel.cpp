#include "widgets/RotatedLabel.h"

#include <QPainter>

namespace mivo {

RotatedLabel::RotatedLabel(const QString &text, QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setText(text);
}

void RotatedLabel::setText(const QString &text)
{
    m_text = text;
    setAccessibleName(text); // what a screen reader says for it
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
    p.translate(0, height());
    p.rotate(-90);
    // Rotated, the widget's height is the line's length and its width the line's height.
    p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, m_text);
}

} // namespace mivo
