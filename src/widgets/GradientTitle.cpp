#include "widgets/GradientTitle.h"

#include <QLinearGradient>
#include <QPainter>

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
    update();
}

void GradientTitle::setColors(const QColor &from, const QColor &to)
{
    m_from = from;
    m_to = to;
    update();
}

QSize GradientTitle::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(m_caption) + 32, fm.height() + 14};
}

QSize GradientTitle::minimumSizeHint() const
{
    return {64, QFontMetrics(font()).height() + 14};
}

void GradientTitle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(rect().topLeft(), rect().topRight());
    g.setColorAt(0, m_from);
    g.setColorAt(1, m_to);
    p.fillRect(rect(), g);
    const QRect text = rect().adjusted(12, 0, -12, 0);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(text.translated(1, 1), Qt::AlignVCenter | Qt::AlignLeft, m_caption);
    p.setPen(Qt::white);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, m_caption);
}

} // namespace mivo
