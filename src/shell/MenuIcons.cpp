/*
 * Draws the program's pictures in code and hands each to the program's picture store under a name,
 * with a drawing function that takes the pixel ratio. tile paints the shared rounded square in a
 * vertical gradient of a base colour, then runs the icon's own drawing in 48-unit logical
 * coordinates with a white, round-capped pen already set. glyph supplies centred bold letters for
 * the icons made of text. titlePicture renders the program's name once as coverage, grows that
 * coverage into a rim and a shade with spread, and composites fill, shade and rim pixel by pixel.
 * pictureStamp joins the program version with kDrawingRevision.
 */
#include "shell/MenuIcons.h"

#include "shell/Version.h"
#include "widgets/PictureCache.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// Bump when a drawing here or in the title bar changes, so kept copies are
// drawn anew.
constexpr int kDrawingRevision = 4;

// Logical side of every tile; each drawing below uses coordinates from 0 to 48.
constexpr int kSide = 48;

// A rounded tile in a gradient of `base`, with a drawing on top, at the
// screen's pixel ratio.
QIcon tile(const QString &name, const QColor &base, const std::function<void(QPainter &)> &draw)
{
    // The lambda runs inside the picture call, so capturing name, base and draw by reference is
    // sound.
    return QIcon(programPictures().picture(name, [&](qreal ratio) {
        // The physical side is rounded up, e.g. ratio 1.1 gives 52.8, so 53 pixels; the device
        // pixel ratio then lets the painter keep working in logical units.
        const int side = qCeil(kSide * ratio);
        QImage pm(side, side, QImage::Format_ARGB32_Premultiplied);
        pm.setDevicePixelRatio(ratio);
        // Starting transparent keeps the corners outside the rounded square clear.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // Runs top to bottom over the logical side: 135% lighter at the top, 125% darker at the
        // bottom.
        QLinearGradient g(0, 0, 0, kSide);
        g.setColorAt(0, base.lighter(135));
        g.setColorAt(1, base.darker(125));
        p.setPen(QPen(base.darker(160), 1));
        p.setBrush(g);
        // Inset by 1.5 so the 1-pixel border, centred on the path, stays inside the image; corner
        // radius 9.
        p.drawRoundedRect(QRectF(1.5, 1.5, kSide - 3, kSide - 3), 9, 9);
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        draw(p);
        p.end();
        return pm;
    }));
}

// Sets its own white pen and font, replacing the tile's pen; italic only for serif, bold always,
// centred in the whole tile.
void glyph(QPainter &p, const QString &text, int pixelSize, bool serif = false)
{
    // The serif letters take the title's face, so that a first start loads
    // two faces for its pictures, not three.
    QFont f(serif ? u"Serif"_s : u"Sans"_s);
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setItalic(serif);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter, text);
}

} // namespace

QIcon builderIcon(BuilderId id)
{
    // The id's number is part of the name, so each builder keeps its own picture.
    const QString name = u"builder-"_s + QString::number(int(id));
    switch (id) {
    case BuilderId::Body:
        return tile(name, QColor(0x3a, 0x7b, 0xd5), [](QPainter &p) {
            p.drawRect(QRectF(13, 9, 22, 30));
            p.drawLine(QPointF(17, 17), QPointF(31, 17));
            p.drawLine(QPointF(17, 23), QPointF(31, 23));
            p.drawLine(QPointF(17, 29), QPointF(26, 29));
        });
    case BuilderId::Color:
        return tile(name, QColor(0x55, 0x55, 0x60), [](QPainter &p) {
            p.setPen(Qt::NoPen);
            // In Plus mode each circle's colour is added to what is already there, the tile
            // included, with every channel clamped at 255, so the overlaps brighten into additive
            // mixes.
            p.setCompositionMode(QPainter::CompositionMode_Plus);
            p.setBrush(QColor(230, 30, 30));
            p.drawEllipse(QPointF(19, 19), 10, 10);
            p.setBrush(QColor(30, 210, 30));
            p.drawEllipse(QPointF(29, 19), 10, 10);
            p.setBrush(QColor(40, 60, 240));
            p.drawEllipse(QPointF(24, 28), 10, 10);
        });
    case BuilderId::Font:
        return tile(name, QColor(0xc0, 0x50, 0x30), [](QPainter &p) { glyph(p, u"Aa"_s, 22, true); });
    case BuilderId::Frame:
        return tile(name, QColor(0x2e, 0x8b, 0x57), [](QPainter &p) {
            p.drawRect(QRectF(9, 10, 30, 28));
            p.drawLine(QPointF(20, 10), QPointF(20, 38));
            p.drawLine(QPointF(20, 22), QPointF(39, 22));
        });
    case BuilderId::Image:
        return tile(name, QColor(0x1e, 0x90, 0xc0), [](QPainter &p) {
            p.drawRect(QRectF(9, 11, 30, 26));
            QPainterPath hills;
            hills.moveTo(10, 35);
            hills.lineTo(20, 22);
            hills.lineTo(27, 30);
            hills.lineTo(31, 26);
            hills.lineTo(38, 35);
            p.drawPath(hills);
            p.drawEllipse(QPointF(31, 18), 3, 3);
        });
    case BuilderId::Link:
        return tile(name, QColor(0x7b, 0x4f, 0xc0), [](QPainter &p) {
            // Rotating about the tile's centre lets the two links be drawn level; they overlap
            // from x −2 to 2.
            p.translate(24, 24);
            p.rotate(-40);
            p.drawRoundedRect(QRectF(-15, -5, 17, 10), 5, 5);
            p.drawRoundedRect(QRectF(-2, -5, 17, 10), 5, 5);
        });
    case BuilderId::List:
        return tile(name, QColor(0xd0, 0x8a, 0x10), [](QPainter &p) {
            for (int row = 0; row < 3; ++row) {
                // Rows at y 15, 24 and 33.
                const qreal y = 15 + row * 9;
                // The point and the small circle together make a solid bullet under the
                // round-capped pen.
                p.drawPoint(QPointF(13, y));
                p.drawEllipse(QPointF(13, y), 1.5, 1.5);
                p.drawLine(QPointF(19, y), QPointF(36, y));
            }
        });
    case BuilderId::Meta:
        return tile(name, QColor(0x30, 0x60, 0x90), [](QPainter &p) { glyph(p, u"<M>"_s, 15); });
    case BuilderId::Special:
        return tile(name, QColor(0xa0, 0x30, 0x70), [](QPainter &p) { glyph(p, u"&©"_s, 18, true); });
    case BuilderId::Table:
        return tile(name, QColor(0x20, 0x80, 0x80), [](QPainter &p) {
            p.drawRect(QRectF(9, 11, 30, 26));
            p.drawLine(QPointF(9, 20), QPointF(39, 20));
            p.drawLine(QPointF(9, 28), QPointF(39, 28));
            p.drawLine(QPointF(19, 11), QPointF(19, 37));
            p.drawLine(QPointF(29, 11), QPointF(29, 37));
        });
    }
    // Reached only for an id outside the cases above; it gives an empty icon.
    return {};
}

QIcon aboutIcon()
{
    return tile(u"about"_s, QColor(0x40, 0x70, 0xb0), [](QPainter &p) {
        p.drawEllipse(QPointF(24, 24), 14, 14);
        glyph(p, u"i"_s, 20, true);
    });
}

QIcon exitIcon()
{
    return tile(u"exit"_s, QColor(0x90, 0x30, 0x30), [](QPainter &p) {
        p.drawRect(QRectF(12, 9, 16, 30));
        p.drawLine(QPointF(22, 24), QPointF(38, 24));
        p.drawLine(QPointF(33, 19), QPointF(38, 24));
        p.drawLine(QPointF(33, 29), QPointF(38, 24));
    });
}

QIcon programIcon()
{
    return tile(u"program"_s, QColor(0x10, 0x50, 0xa0), [](QPainter &p) { glyph(p, u"</>"_s, 16); });
}

namespace {

// The coverage `alpha` (one byte a pixel, `width` a row) spread outwards by
// `radius` pixels, with a soft edge: the letters grown into a rim.
std::vector<uchar> spread(const std::vector<uchar> &alpha, int width, int height, qreal radius)
{
    // One offset of the disc and how strongly a source pixel reaches through it.
    struct Tap
    {
        int dx, dy;
        int weight; // of 256
    };
    std::vector<Tap> taps;
    // For radius 1.75 the reach is 3: tap (1,0) gets weight 256, (1,1) at distance 1.414 gets 214,
    // (2,0) gets 64, (2,1) gets 3, and (3,0) is dropped.
    const int reach = qCeil(radius + 0.5);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The weight falls from 1 to 0 across the last pixel of the disc, which gives the soft
            // edge.
            const qreal w = qBound(0.0, radius + 0.5 - std::hypot(qreal(dx), qreal(dy)), 1.0);
            if (w > 0)
                taps.push_back({dx, dy, int(w * 256)});
        }
    }
    // Each covered pixel is pushed out to its neighbours: most of the
    // picture is empty, and empty pixels give nothing.
    std::vector<int> best(alpha.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int a = alpha[size_t(y) * size_t(width) + size_t(x)];
            if (a == 0)
                continue;
            for (const Tap &t : taps) {
                const int tx = x + t.dx, ty = y + t.dy;
                if (tx < 0 || ty < 0 || tx >= width || ty >= height)
                    continue;
                int &b = best[size_t(ty) * size_t(width) + size_t(tx)];
                // Maximum, not sum: where letters crowd together the rim is no stronger than its
                // brightest single contributor.
                b = std::max(b, a * t.weight);
            }
        }
    }
    std::vector<uchar> out(alpha.size());
    // The shift divides by 256: full coverage 255 at weight 256 gives 65280, which becomes 255; at
    // weight 64 it gives 16320, which becomes 63.
    std::transform(best.cbegin(), best.cend(), out.begin(), [](int b) { return uchar(b >> 8); });
    return out;
}

} // namespace

QPixmap titlePicture(int height)
{
    // The height is part of the name, so each height is kept as its own picture.
    return programPictures().picture(u"title-"_s + QString::number(height), [height](qreal ratio) {
        QFont f(u"Serif"_s);
        // For height 40 the letters are 30 pixels high, drawn from x 5 with the baseline at 31.2.
        f.setPixelSize(height * 3 / 4);
        f.setBold(true);
        f.setItalic(true);
        const QString text = u"HTML Tag Mivo"_s;
        // Half the height is added to the measured text as padding, 20 pixels for height 40.
        const int width = QFontMetrics(f).horizontalAdvance(text) + height / 2;
        const int w = qCeil(width * ratio), h = qCeil(height * ratio);

        // The letters once, as coverage; the rim and the shade around them
        // are that coverage spread, which is far cheaper than stroking the
        // letters' outlines.
        QImage letters(w, h, QImage::Format_Alpha8);
        // Alpha8 holds only coverage, one byte a pixel, so the black pen matters only for its
        // alpha.
        letters.fill(0);
        {
            QPainter p(&letters);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(ratio, ratio);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QPointF(height / 8.0, height * 0.78), text);
        }
        std::vector<uchar> cover(size_t(w) * size_t(h));
        // Rows are copied one by one because QImage pads each scan line to 4 bytes; the copy packs
        // them into width-by-height bytes.
        for (int y = 0; y < h; ++y)
            std::copy_n(letters.constScanLine(y), w, cover.begin() + qsizetype(y) * w);
        // A light rim keeps the letters readable on any background; a faint
        // shade marks their edge.
        const std::vector<uchar> rim = spread(cover, w, h, 1.75 * ratio);
        const std::vector<uchar> shade = spread(cover, w, h, 0.5 * ratio);

        // A one-row gradient: the colour depends only on the column, looked up as fill[x].
        QImage colours(w, 1, QImage::Format_ARGB32_Premultiplied);
        {
            QLinearGradient g(0, 0, w, 0);
            g.setColorAt(0, QColor(0x10, 0x24, 0x6e));
            g.setColorAt(0.5, QColor(0x2a, 0x6f, 0xc9));
            g.setColorAt(1, QColor(0x7b, 0x4f, 0xc0));
            QPainter p(&colours);
            p.fillRect(colours.rect(), g);
        }

        QImage pm(w, h, QImage::Format_ARGB32_Premultiplied);
        pm.setDevicePixelRatio(ratio);
        const QRgb *fill = reinterpret_cast<const QRgb *>(colours.constScanLine(0));
        // Premultiplied "over": top + bottom * (1 - top alpha).
        auto over = [](QRgb top, QRgb bottom) {
            const int keep = 255 - qAlpha(top);
            // Rounds to the nearest value: with top alpha 255 only the top remains, and with top
            // alpha 0 the bottom comes through whole.
            auto mix = [keep](int a, int b) { return a + (b * keep + 127) / 255; };
            return qRgba(mix(qRed(top), qRed(bottom)), mix(qGreen(top), qGreen(bottom)),
                         mix(qBlue(top), qBlue(bottom)), mix(qAlpha(top), qAlpha(bottom)));
        };
        for (int y = 0; y < h; ++y) {
            auto *line = reinterpret_cast<QRgb *>(pm.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y) * size_t(w) + size_t(x);
                // The rim is premultiplied white at up to 210 of 255 alpha, e.g. full rim gives
                // (210,210,210,210); the black shade at up to 60 goes over it, and the letters,
                // their colour scaled by coverage, go on top.
                const int rimAlpha = rim[i] * 210 / 255;
                QRgb pixel = qRgba(rimAlpha, rimAlpha, rimAlpha, rimAlpha);
                pixel = over(qRgba(0, 0, 0, shade[i] * 60 / 255), pixel);
                const int a = cover[i];
                const QRgb c = fill[x];
                pixel = over(qRgba(qRed(c) * a / 255, qGreen(c) * a / 255, qBlue(c) * a / 255, a), pixel);
                line[x] = pixel;
            }
        }
        return pm;
    });
}

QString pictureStamp()
{
    // The version text, a slash and the drawing revision, currently 4.
    return versionText() + u'/' + QString::number(kDrawingRevision);
}

} // namespace mivo
