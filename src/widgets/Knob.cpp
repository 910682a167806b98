/*
 * Draws a colour-channel dial over QDial's own input handling: a grey track arc, an accent arc for
 * how far the value lies between minimum and maximum, a shaded round body and a pointer line. The
 * angles come from the value on each paint, so any change of value or accent only needs a repaint.
 */
#include "widgets/Knob.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mivo {

namespace {

// The knob sweeps 300 degrees: from lower left (lowest value) clockwise
// over the top to lower right (highest value), as the dial maps the mouse.
constexpr double kStartDegrees = 240.0;
constexpr double kSweepDegrees = 300.0;

} // namespace

Knob::Knob(QWidget *parent) : QDial(parent)
{
    setRange(0, 255);
    setSingleStep(1);
    setPageStep(16);
    // Without wrapping the value stops at 0 and 255 instead of crossing the gap at the bottom,
    // matching the 300-degree arc that is drawn.
    setWrapping(false);
    setNotchesVisible(false);
    setTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void Knob::setAccent(const QColor &colour)
{
    m_accent = colour;
    update();
}

QSize Knob::sizeHint() const
{
    return {96, 96};
}

QSize Knob::minimumSizeHint() const
{
    return {56, 56};
}

void Knob::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // The 4-pixel margin keeps the round pen caps inside the widget; a 96 by 96 knob gets side 92.
    const double side = std::min(width(), height()) - 4.0;
    const QPointF centre(width() / 2.0, height() / 2.0);
    // The ring grows with the knob but is at least 3 pixels; for side 92 it is about 6.6.
    const double ring = std::max(3.0, side / 14.0);
    // The pen is centred on the path, so the rectangle is inset by half the ring to keep the
    // stroke inside the square.
    const QRectF arcRect(centre.x() - side / 2 + ring / 2, centre.y() - side / 2 + ring / 2, side - ring,
                         side - ring);

    // The value as a fraction of the range, e.g. 128 of 0..255 gives about 0.502; an empty range
    // gives 0 rather than dividing by zero.
    const double span = maximum() > minimum() ? double(value() - minimum()) / (maximum() - minimum()) : 0.0;
    const bool enabled = isEnabled();
    const QPalette &pal = palette();

    // The track and, over it, how far the knob is turned.
    QPen track(pal.color(QPalette::Mid), ring, Qt::SolidLine, Qt::RoundCap);
    p.setPen(track);
    // Qt takes arc angles in sixteenths of a degree; the negative span runs clockwise.
    p.drawArc(arcRect, int(kStartDegrees * 16), int(-kSweepDegrees * 16));
    if (span > 0) {
        QPen turned(enabled ? m_accent : pal.color(QPalette::Dark), ring, Qt::SolidLine, Qt::RoundCap);
        p.setPen(turned);
        p.drawArc(arcRect, int(kStartDegrees * 16), int(-kSweepDegrees * span * 16));
    }

    // The knob itself.
    const double body = (side - ring * 2) * 0.78 / 2;
    QRadialGradient shade(centre - QPointF(body / 3, body / 3), body * 1.6);
    shade.setColorAt(0, pal.color(QPalette::Light));
    shade.setColorAt(1, pal.color(QPalette::Button).darker(enabled ? 125 : 105));
    p.setPen(QPen(hasFocus() ? pal.color(QPalette::Highlight) : pal.color(QPalette::Shadow),
                  hasFocus() ? 2.0 : 1.0));
    p.setBrush(shade);
    p.drawEllipse(centre, body, body);

    // The pointer.
    const double angle = (kStartDegrees - kSweepDegrees * span) * std::numbers::pi / 180.0;
    // Sine is negated because screen y grows downwards.
    const QPointF dir(std::cos(angle), -std::sin(angle));
    p.setPen(QPen(enabled ? pal.color(QPalette::WindowText) : pal.color(QPalette::Dark),
                  std::max(2.0, body / 9), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + dir * (body * 0.25), centre + dir * (body * 0.85));
}

} // namespace mivo
