/*
 * Builds the About dialog and paints its gradient background. The constructor draws one of six
 * colours from the context's generator, chooses text and link colours by that colour's brightness,
 * and lays out the title picture, version, two clickable links, credit line and Back button.
 * paintEvent fills the window with the bands fadeBands computes for the screen's height, lit only
 * in the chosen channels. fadeChannelsFor and fadeBands depend only on their argument.
 */
#include "shell/frmAbout.h"

#include "platform/Platform.h"
#include "shell/MenuIcons.h"
#include "shell/Random.h"
#include "shell/mdlSupportMivo.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace mivo {

FadeChannels fadeChannelsFor(int n)
{
    // Cases 0 to 2 light one channel, 3 to 5 two; any other number, negative ones included, falls
    // to the default and gives yellow.
    switch (n) {
    case 0:
        return {false, false, true};
    case 1:
        return {false, true, false};
    case 2:
        return {true, false, false};
    case 3:
        return {false, true, true};
    case 4:
        return {true, false, true};
    default:
        return {true, true, false};
    }
}

QList<FadeBand> fadeBands(int screenHeight)
{
    QList<FadeBand> bands;
    const int h = screenHeight;
    // Band height is the screen height over 64 plus a half, rounded half to even: 768 gives 12.5,
    // rounded to 12, so bands start at 0, 12, …, 768, 65 in all.
    const int s = int(RoundHalfEven(h / 64.0 + 0.5));
    // A zero or negative height gives no bands, which also keeps the division below off zero.
    if (h <= 0 || s <= 0)
        return bands;
    for (int y = 0; y <= h; y += s) {
        // The value falls by 245 over the height, so it reaches 0 just before the bottom and is
        // clamped: at y 384 of 768 it is 240 minus 122, 118; at 768 it would be -5.
        const int d = 240 - int((qint64(y) * 245) / h);
        // Each band reaches 2 pixels above its start and 3 past the next band's start, so
        // neighbours overlap and no row is left unpainted.
        bands.append({y - 2, y + s + 3, d < 0 ? 0 : d});
    }
    return bands;
}

QString frmAbout::homePage()
{
    return u"https://htmltagmivo.example.org/"_s;
}

QString frmAbout::mailAddress()
{
    return u"mivo@htmltagmivo.example.org"_s;
}

namespace {

// A label that opens an address when clicked.
QLabel *linkLabel(const QString &name, const QString &text, const QString &colour, QWidget *parent)
{
    // The link target is only "#"; what opens is decided by the handler connected to
    // linkActivated, and the text is escaped so it shows as written.
    auto *l = new QLabel(u"<a href=\"#\" style=\"color:%1\">%2</a>"_s.arg(colour, text.toHtmlEscaped()), parent);
    l->setObjectName(name);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

frmAbout::frmAbout(AppContext &ctx, const QString &version, QWidget *parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(u"frmAbout"_s);
    setWindowTitle(u"About"_s);

    // One of six colours with equal chance.
    const int n = int(std::floor(m_ctx.random.next() * 6));
    m_channels = fadeChannelsFor(n);

    // Dark text on the light colours, light text on red, blue and magenta.
    const double lightness = 240 * (0.2126 * m_channels.red + 0.7152 * m_channels.green + 0.0722 * m_channels.blue);
    const bool darkBackground = lightness < 110;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, darkBackground ? Qt::white : Qt::black);
    setPalette(pal);
    const QString linkColour = darkBackground ? u"#ffe38a"_s : u"#0b2a8a"_s;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    auto *picture = new QLabel(this);
    picture->setObjectName(u"imgTitle"_s);
    picture->setPixmap(titlePicture(48));
    // The blue lettering of the title would sink into the blue, red and
    // magenta backgrounds: there it stands on a light plate.
    if (darkBackground) {
        picture->setStyleSheet(u"QLabel { background: rgba(255, 255, 255, 225); border-radius: 10px;"
                               " padding: 2px 10px; }"_s);
    }
    layout->addWidget(picture, 0, Qt::AlignHCenter);

    auto *grid = new QGridLayout;
    auto *lblVersion = new QLabel(u"Version -"_s, this);
    lblVersion->setObjectName(u"lblVersion"_s);
    auto *lblVerNumber = new QLabel(version, this);
    lblVerNumber->setObjectName(u"lblVerNumber"_s);
    grid->addWidget(lblVersion, 0, 0);
    grid->addWidget(lblVerNumber, 0, 1);

    auto *lblVersions = new QLabel(u"Visit:"_s, this);
    lblVersions->setObjectName(u"lblVersions"_s);
    QLabel *lblLink = linkLabel(u"lblLink"_s, homePage(), linkColour, this);
    connect(lblLink, &QLabel::linkActivated, this, [this] { m_ctx.platform.openAddress(homePage()); });
    grid->addWidget(lblVersions, 1, 0);
    grid->addWidget(lblLink, 1, 1);

    auto *lblEmail = new QLabel(u"E-mail Address: "_s, this);
    lblEmail->setObjectName(u"lblEmail"_s);
    QLabel *lblMailTo = linkLabel(u"lblMailTo"_s, mailAddress(), linkColour, this);
    connect(lblMailTo, &QLabel::linkActivated, this,
            [this] { m_ctx.platform.openAddress(u"MAILTO:"_s + mailAddress()); });
    grid->addWidget(lblEmail, 2, 0);
    grid->addWidget(lblMailTo, 2, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto *lblAuthor = new QLabel(u"Written by the HTML Tag Mivo developers. Free to use for any web page."_s, this);
    lblAuthor->setObjectName(u"lblAuthor"_s);
    lblAuthor->setWordWrap(true);
    layout->addWidget(lblAuthor);

    auto *cmdBack = new QPushButton(u"&Back"_s, this);
    cmdBack->setObjectName(u"cmdBack"_s);
    cmdBack->setDefault(true);
    connect(cmdBack, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(cmdBack, 0, Qt::AlignRight);
}

void frmAbout::paintEvent(QPaintEvent *)
{
    // The bands are laid out over the height of the whole screen, so only
    // the light top of the gradient shows on a small box.
    const QScreen *scr = screen();
    // Without a screen the bands are laid out for 1024 by 768.
    const int h = scr ? scr->geometry().height() : 768;
    const int w = scr ? scr->geometry().width() : 1024;
    QPainter p(this);
    for (const FadeBand &band : fadeBands(h)) {
        const QColor c(m_channels.red ? band.value : 0, m_channels.green ? band.value : 0,
                       m_channels.blue ? band.value : 0);
        // Rectangles run 2 pixels past both sides; painted top to bottom, each band covers the
        // overlapping tail of the one before.
        p.fillRect(QRect(QPoint(-2, band.y0), QPoint(w + 2, band.y1)), c);
    }
}

} // namespace mivo
