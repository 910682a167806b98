/*
 * Lays out a text's letters in one row. Each letter is measured once, when the letters are set,
 * and its edges are stored in m_left, so painting only looks positions up. showLetters and
 * clearLetters keep m_left one entry longer than the colour list. sizeHint takes the width from
 * its last entry, and paintEvent searches it to start at the first letter in view.
 */
#include "widgets/GradationPreview.h"

#include "widgets/ColorSwatch.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace mivo {

namespace {

// Room around the letters, as the first letter's place in the area.
constexpr int kMargin = 6;

} // namespace

GradationPreview::GradationPreview(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_left.push_back(kMargin);
}

void GradationPreview::setBackColor(quint32 colour)
{
    m_back = colour;
    update();
}

void GradationPreview::showLetters(const QString &text, std::vector<qsizetype> bounds, std::vector<quint32> colours,
                                   const QFont &font)
{
    m_text = text;
    m_bounds = std::move(bounds);
    m_colours = std::move(colours);
    m_font = font;
    const QFontMetricsF metrics(m_font);
    m_ascent = metrics.ascent();
    m_height = metrics.height();

    // Each letter is measured on its own (nothing is kerned across letters);
    // single code units, most of any text, are measured once each.
    QHash<char16_t, qreal> unitWidths;
    m_left.assign(1, kMargin);
    m_left.reserve(m_colours.size() + 1);
    qreal x = kMargin;
    for (size_t k = 0; k < m_colours.size(); ++k) {
        const qsizetype from = m_bounds[k];
        // bounds must hold one entry more than colours. Example: bounds {0, 1, 3} with two colours
        // give letters of 1 and 2 code units.
        const qsizetype length = m_bounds[k + 1] - from;
        qreal width;
        // A one-unit letter is looked up in unitWidths, so each distinct unit is measured once.
        // Longer letters, such as surrogate pairs, are measured as a whole.
        if (length == 1) {
            const char16_t unit = m_text[from].unicode();
            auto it = unitWidths.constFind(unit);
            if (it == unitWidths.cend())
                it = unitWidths.insert(unit, metrics.horizontalAdvance(QChar(unit)));
            width = *it;
        } else {
            width = metrics.horizontalAdvance(m_text.mid(from, length));
        }
        x += width;
        m_left.push_back(x);
    }
    updateGeometry();
    update();
}

void GradationPreview::clearLetters()
{
    m_text.clear();
    m_bounds.clear();
    m_colours.clear();
    m_left.assign(1, kMargin);
    updateGeometry();
    update();
}

QString GradationPreview::letter(qsizetype k) const
{
    return m_text.mid(m_bounds[size_t(k)], m_bounds[size_t(k) + 1] - m_bounds[size_t(k)]);
}

QRectF GradationPreview::letterRect(qsizetype k) const
{
    return {m_left[size_t(k)], qreal(kMargin), m_left[size_t(k) + 1] - m_left[size_t(k)], m_height};
}

int GradationPreview::heightFor(const QFont &font)
{
    return int(std::ceil(QFontMetricsF(font).height())) + 2 * kMargin;
}

QSize GradationPreview::sizeHint() const
{
    return {int(std::ceil(m_left.back())) + kMargin, int(std::ceil(m_height)) + 2 * kMargin};
}

QSize GradationPreview::minimumSizeHint() const
{
    return sizeHint();
}

void GradationPreview::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, colorFromNumber(m_back));
    if (m_colours.empty())
        return;
    painter.setFont(m_font);
    // Only the letters that reach into the area to paint.
    const auto first = std::upper_bound(m_left.begin(), m_left.end() - 1, qreal(area.left())) - m_left.begin();
    const qreal baseline = kMargin + m_ascent;
    QString letterText;
    for (size_t k = size_t(std::max<qsizetype>(first - 1, 0)); k < m_colours.size(); ++k) {
        if (m_left[k] > area.right() + 1)
            break;
        painter.setPen(colorFromNumber(m_colours[k]));
        const qsizetype from = m_bounds[k];
        // setRawData points letterText at the letter inside m_text without copying, so m_text must
        // stay unchanged while the loop runs.
        letterText.setRawData(m_text.constData() + from, m_bounds[k + 1] - from);
        painter.drawText(QPointF(m_left[k], baseline), letterText);
    }
}

} // namespace mivo
