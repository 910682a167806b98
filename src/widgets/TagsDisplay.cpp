/*
 * A top-level window whose subclasses implement rebuild(), which runs on every activation and
 * usually ends in showTags() to fill and select the tags box. Its button row holds "Copy To
 * Clipboard", any buttons from addButton(), a stretch, then "&Return". Return, by button or plain
 * Escape, closes the window and brings the screen from setReturnTo() back to the front.
 */
#include "widgets/TagsDisplay.h"

#include "platform/CommDlgs.h"
#include "widgets/GradientTitle.h"
#include "widgets/NamedControls.h"
#include "widgets/TagsBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// Word-wrapped so the long hints follow the window's width.
QLabel *note(const QString &name, const QString &caption, QWidget *parent)
{
    auto *l = named<QLabel>(name, caption, parent);
    l->setWordWrap(true);
    return l;
}

} // namespace

TagsDisplay::TagsDisplay(const QString &objectName, Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window), m_platform(platform)
{
    setObjectName(objectName);
    setWindowTitle(QString()); // the window has no caption

    // The title bar every screen carries; this window has no caption to show in it.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(named<GradientTitle>(u"graTitle1"_s, QString(), this));
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(14, 12, 14, 12);
    // Its own spacing: the title bar's layout has none to hand down.
    layout->setSpacing(6);
    outer->addLayout(layout, 1);
    m_txtTags = named<TagsBox>(u"txtTags"_s, this);
    // No wrapping here, unlike TagsBox's default, so each generated line stays on one line.
    m_txtTags->setLineWrapMode(TagsBox::NoWrap);
    layout->addWidget(buddyLabel(u"lblTitle"_s, u"Your generated Tags:"_s, m_txtTags, this));
    layout->addWidget(m_txtTags, 1);
    layout->addWidget(note(u"lblCopyTags"_s, u"To copy tags, press copy button or select text and use Ctrl-C."_s, this));
    layout->addWidget(note(u"lblPasteTags"_s, u"Then go into HTML document and paste the text, Ctrl-V."_s, this));

    m_buttons = new QHBoxLayout;
    QPushButton *copy = named<QPushButton>(u"cmdCopyClip"_s, u"Copy To Clipboard"_s, this);
    QPushButton *back = named<QPushButton>(u"cmdReturn"_s, u"&Return"_s, this);
    connect(copy, &QPushButton::clicked, this, &TagsDisplay::cmdCopyClip_Click);
    connect(back, &QPushButton::clicked, this, &TagsDisplay::cmdReturn_Click);
    m_buttons->addWidget(copy);
    m_buttons->addStretch(1);
    m_buttons->addWidget(back);
    layout->addLayout(m_buttons);
    m_txtTags->setFocus();
}

void TagsDisplay::addButton(QPushButton *button)
{
    // After the copy button and any added before, ahead of the stretch;
    // Tab reaches it there too, before "&Return".
    const int at = m_buttons->count() - 2;
    m_buttons->insertWidget(at, button);
    // The item before the insert point is always a button, the copy button or the last one added,
    // so Tab moves on to the new one.
    QWidget::setTabOrder(m_buttons->itemAt(at - 1)->widget(), button);
}

bool TagsDisplay::event(QEvent *event)
{
    // Rebuilt before the base class handles the activation, so the text is fresh whenever the
    // window comes to the front.
    if (event->type() == QEvent::WindowActivate)
        rebuild();
    return QWidget::event(event);
}

void TagsDisplay::keyPressEvent(QKeyEvent *event)
{
    // Only plain Escape; with a modifier it goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdReturn_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TagsDisplay::showTags(const QString &text)
{
    m_txtTags->setTags(text);
    // The whole text is selected so it can be copied at once.
    m_txtTags->selectAllTags();
}

QString TagsDisplay::tags() const
{
    return m_txtTags->tags();
}

void TagsDisplay::cmdCopyClip_Click()
{
    CopyTagsToClipboard(m_platform, *m_txtTags);
}

void TagsDisplay::cmdReturn_Click()
{
    // Taken before closing, so the target is still at hand if closing destroys this window; the
    // QPointer turns null if that screen itself is gone.
    QPointer<QWidget> back = m_returnTo;
    close();
    // Lets the close take effect before the other screen is raised.
    QCoreApplication::processEvents();
    // A hidden screen is not raised.
    if (back && back->isVisible()) {
        back->raise();
        back->activateWindow();
    }
}

} // namespace mivo
