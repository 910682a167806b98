#include "builders/images/frmImageDisplay.h"

#include "builders/images/ImageBuilder.h"
#include "builders/images/PictureFile.h"
#include "settings/SettingsFile.h"
#include "widgets/NamedControls.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// The strip under the picture: the 300 twips the window is taller than it.
constexpr int kInfoStripPixels = kDisplayExtraTwips / kTwipsPerPixel;

} // namespace

void StretchedPicture::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void StretchedPicture::paintEvent(QPaintEvent *event)
{
    if (m_picture.isNull() || width() == 0 || height() == 0)
        return;
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_picture);
}

frmImageDisplay::frmImageDisplay(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(u"frmImageDisplay"_s);
    setWindowTitle(u"Image"_s);
    // The author goes on typing in the builder while the picture shows.
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The picture at its natural size; never shown itself.
    m_picImage = named<QLabel>(u"picImage"_s, this);
    m_picImage->hide();

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_imgImage = named<StretchedPicture>(u"imgImage"_s);
    m_scroll->setWidget(m_imgImage);
    m_scroll->setWidgetResizable(false);
    // A small picture gets a small window.
    m_scroll->setMinimumSize(16, 16);
    layout->addWidget(m_scroll, 1);

    m_lblInfo = named<QLabel>(u"lblInfo"_s, this);
    m_lblInfo->setFixedHeight(kInfoStripPixels);
    // A long file name never widens the window beyond its picture.
    m_lblInfo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_lblInfo->setContentsMargins(4, 0, 4, 0);
    m_lblInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_lblInfo);

    clearPictures();
}

bool frmImageDisplay::loadPicture(const QString &path)
{
    QString why;
    // The settings file is never opened here: closing it would drop the
    // settings store's locks.
    if (isSettingsFile(path))
        why = settingsFileReason();
    else
        m_picture = readPicture(path, &why);
    m_fileName = QFileInfo(path).fileName();
    setWindowTitle(m_fileName.isEmpty() ? u"Image"_s : m_fileName);
    if (m_picture.isNull()) {
        m_picImage->clear();
        m_imgImage->setPicture({});
        m_imgImage->resize(0, 0);
        m_shown = QSize(0, 0);
        showNote(u"Cannot show %1: %2"_s.arg(m_fileName, why));
        m_lblInfo->setToolTip(path);
        resize(qMax(320, m_lblInfo->sizeHint().width()), 80);
        return false;
    }
    const QPixmap pixmap = QPixmap::fromImage(m_picture);
    m_picImage->setPixmap(pixmap);
    m_imgImage->setPicture(m_picture);
    m_path = path;
    m_shown = m_picture.size();
    applySize();
    return true;
}

void frmImageDisplay::clearPictures()
{
    hide();
    m_picture = QImage();
    m_fileName.clear();
    m_path.clear();
    m_picImage->clear();
    m_imgImage->setPicture({});
    m_imgImage->resize(0, 0);
    m_shown = QSize(0, 0);
    showNote(u"No picture chosen."_s);
    m_lblInfo->setToolTip({});
    setWindowTitle(u"Image"_s);
}

void frmImageDisplay::setShownWidth(int pixels)
{
    m_shown.setWidth(qBound(0, pixels, QWIDGETSIZE_MAX));
    applySize();
}

void frmImageDisplay::setShownHeight(int pixels)
{
    m_shown.setHeight(qBound(0, pixels, QWIDGETSIZE_MAX));
    applySize();
}

void frmImageDisplay::showNote(const QString &text)
{
    // Without a picture the note fills the window.
    m_scroll->hide();
    m_lblInfo->setMinimumHeight(kInfoStripPixels);
    m_lblInfo->setMaximumHeight(QWIDGETSIZE_MAX);
    m_lblInfo->setAlignment(Qt::AlignCenter);
    m_lblInfo->setText(text);
}

QString frmImageDisplay::note() const
{
    return m_lblInfo->text();
}

void frmImageDisplay::applySize()
{
    if (m_picture.isNull())
        return;
    m_scroll->show();
    m_lblInfo->setFixedHeight(kInfoStripPixels);
    m_lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_imgImage->resize(m_shown);
    QString info = u"%1  %2 × %3"_s.arg(m_fileName).arg(m_shown.width()).arg(m_shown.height());
    if (m_shown != m_picture.size())
        info += u"  (picture %1 × %2)"_s.arg(m_picture.width()).arg(m_picture.height());
    m_lblInfo->setText(info);
    m_lblInfo->setToolTip(m_path + u'\n' + info);
    // As wide as the picture and the strip's height taller; a picture larger
    // than the screen scrolls.
    QSize window(m_shown.width(), m_shown.height() + kInfoStripPixels);
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen())
        window = window.boundedTo(s->availableGeometry().size() * 9 / 10);
    resize(window.expandedTo(minimumSizeHint()));
}

void frmImageDisplay::placeBeside(const QWidget *builder)
{
    const QRect frame = builder->frameGeometry();
    QPoint at(frame.right() + 1, frame.top());
    // Kept on the screen when the builder stands at its right edge.
    if (const QScreen *s = builder->screen()) {
        const QRect area = s->availableGeometry();
        at.setX(qMax(area.left(), qMin(at.x(), area.right() + 1 - frameGeometry().width())));
        at.setY(qMax(area.top(), qMin(at.y(), area.bottom() + 1 - frameGeometry().height())));
    }
    move(at);
}

} // namespace mivo
