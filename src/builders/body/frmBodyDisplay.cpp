/*
 * Shows the Body builder's page in its own window: a painted area in the builder's Back colour,
 * optionally tiled with the image at the builder's filename, under four sample labels in the Text,
 * Link, VLink and ALink colours. Update reads the size, colours and image afresh from the builder.
 * It runs once at construction and again each time the window is activated, so changes made in the
 * builder show as soon as the preview is brought forward. bImage, set from outside, decides
 * whether Update tiles the image or clears the tile. Closing only hides the window, so the same
 * object is shown again later.
 */
#include "builders/body/frmBodyDisplay.h"

#include "builders/body/BodyBuilder.h"
#include "builders/body/frmBody.h"
#include "widgets/ColorSwatch.h"
#include "widgets/NamedControls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

BodyPreviewArea::BodyPreviewArea(QWidget *parent) : QWidget(parent)
{
    // paintEvent fills the whole rectangle every time, so Qt can skip erasing the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BodyPreviewArea::setBackColor(const QColor &colour)
{
    m_back = colour;
    update();
}

void BodyPreviewArea::setTile(const QPixmap &tile)
{
    m_tile = tile;
    update();
}

void BodyPreviewArea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The fill comes first, so a null tile, or any part the tiles leave uncovered, shows the plain
    // colour.
    p.fillRect(rect(), m_back);
    if (m_tile.isNull())
        return;
    // The logical size, so a pixmap with a device pixel ratio above 1 is not drawn enlarged.
    const QSize tile = m_tile.deviceIndependentSize().toSize();
    for (const QPoint &origin : tileOrigins(tile, size()))
        p.drawPixmap(QRect(origin, tile), m_tile);
}

frmBodyDisplay::frmBodyDisplay(frmBody &builder, QWidget *parent)
    : QWidget(parent, Qt::Window), m_builder(builder)
{
    setObjectName(u"frmBodyDisplay"_s);
    setWindowTitle(u"Body Tag Mivo"_s);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_picPreBack = new BodyPreviewArea(this);
    m_picPreBack->setObjectName(u"picPreBack"_s);
    outer->addWidget(m_picPreBack);

    // The labels are laid out on the painted area itself, so they appear over its colour and
    // tiles.
    auto *lines = new QVBoxLayout(m_picPreBack);
    lines->setContentsMargins(16, 16, 16, 12);
    lines->setSpacing(10);
    m_lblPreText = named<QLabel>(u"lblPreText"_s, u"This is normal Text."_s, m_picPreBack);
    m_lblPreLink = named<QLabel>(u"lblPreLink"_s, u"This is a Link."_s, m_picPreBack);
    m_lblPreVLink = named<QLabel>(u"lblPreVLink"_s, u"This is a Visited Link."_s, m_picPreBack);
    m_lblPreALink = named<QLabel>(u"lblPreALink"_s, u"This is an Active Link."_s, m_picPreBack);
    for (QLabel *link : {m_lblPreLink, m_lblPreVLink, m_lblPreALink}) {
        QFont f = link->font();
        f.setUnderline(true);
        link->setFont(f);
    }
    for (QLabel *l : {m_lblPreText, m_lblPreLink, m_lblPreVLink, m_lblPreALink})
        lines->addWidget(l);
    lines->addStretch(1);
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    QPushButton *close = named<QPushButton>(u"cmdClose"_s, u"&Close"_s, m_picPreBack);
    connect(close, &QPushButton::clicked, this, &frmBodyDisplay::cmdClose_Click);
    closeRow->addWidget(close);
    lines->addLayout(closeRow);

    // The window keeps to 4000 to 10000 twips each way, however it is dragged.
    setMinimumSize(twipsToPixels(kPreviewMinimum), twipsToPixels(kPreviewMinimum));
    setMaximumSize(twipsToPixels(kPreviewMaximum), twipsToPixels(kPreviewMaximum));
    Update();
}

int frmBodyDisplay::twipsToPixels(int twips) const
{
    // 1440 twips make an inch; at 96 dpi, 4000 twips give 4000 * 96 / 1440 = 266.67, rounded to
    // 267 pixels.
    return qRound(twips * logicalDpiX() / 1440.0);
}

int frmBodyDisplay::pixelsToTwips(int pixels) const
{
    // The inverse of twipsToPixels; the rounding means a round trip need not return the same
    // number (267 pixels at 96 dpi give 4005 twips).
    return qRound(pixels * 1440.0 / logicalDpiX());
}

void frmBodyDisplay::Update()
{
    // The resize also stays inside the minimum and maximum sizes set in the constructor.
    resize(twipsToPixels(clampPreviewTwips(m_builder.DisplayWidth)),
           twipsToPixels(clampPreviewTwips(m_builder.DisplayHeight)));

    m_picPreBack->setBackColor(colorFromNumber(m_builder.buttonColour(BodyColour::Back)));
    // Each label is paired with its colour explicitly, so this order need not follow the order the
    // labels were laid out in.
    const std::pair<QLabel *, BodyColour> lines[] = {{m_lblPreText, BodyColour::Text},
                                                     {m_lblPreLink, BodyColour::Link},
                                                     {m_lblPreALink, BodyColour::ALink},
                                                     {m_lblPreVLink, BodyColour::VLink}};
    for (const auto &[label, colour] : lines) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, colorFromNumber(m_builder.buttonColour(colour)));
        label->setPalette(p);
    }
    if (bImage)
        TileImage();
    else
        m_picPreBack->setTile(QPixmap());
}

void frmBodyDisplay::TileImage()
{
    // A file that is no picture leaves the plain background.
    QPixmap tile;
    // An empty filename skips the load and leaves the tile null, which clears any earlier image.
    if (!m_builder.szFilename.isEmpty())
        tile.load(m_builder.szFilename);
    m_picPreBack->setTile(tile);
}

void frmBodyDisplay::cmdClose_Click()
{
    hide();
}

void frmBodyDisplay::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape closes the window; Escape with any modifier goes on to the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdClose_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmBodyDisplay::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Update();
    return QWidget::event(event);
}

} // namespace mivo
