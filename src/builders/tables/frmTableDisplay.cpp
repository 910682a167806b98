#include "builders/tables/frmTableDisplay.h"

#include "platform/CommDlgs.h"
#include "widgets/GradientTitle.h"
#include "widgets/NamedControls.h"
#include "widgets/TagsBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

frmTableDisplay::frmTableDisplay(std::function<TableOutcome()> generate, Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window), m_generate(std::move(generate)), m_platform(platform)
{
    setObjectName(u"frmTableDisplay"_s);
    setWindowTitle(QString()); // the window has no caption

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(named<GradientTitle>(u"graTitle1"_s, QString(), this));
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(14, 12, 14, 12);
    outer->addLayout(layout, 1);

    m_txtTags = named<TagsBox>(u"txtTags"_s, this);
    m_txtTags->setLineWrapMode(TagsBox::NoWrap);
    layout->addWidget(buddyLabel(u"lblTitle"_s, u"Your generated Tags:"_s, m_txtTags, this));
    layout->addWidget(m_txtTags, 1);
    for (const auto &[name, text] : {std::pair{u"lblCopyTags"_s, u"To copy tags, press copy button or select text and use Ctrl-C."_s},
                                     std::pair{u"lblPasteTags"_s, u"Then go into HTML document and paste the text, Ctrl-V."_s}}) {
        auto *hint = named<QLabel>(name, text, this);
        hint->setWordWrap(true);
        layout->addWidget(hint);
    }

    auto *buttons = new QHBoxLayout;
    auto *copy = named<QPushButton>(u"cmdCopyClip"_s, u"Copy To Clipboard"_s, this);
    auto *back = named<QPushButton>(u"cmdReturn"_s, u"&Return"_s, this);
    connect(copy, &QPushButton::clicked, this, &frmTableDisplay::cmdCopyClip_Click);
    connect(back, &QPushButton::clicked, this, &frmTableDisplay::cmdReturn_Click);
    buttons->addWidget(copy);
    buttons->addStretch(1);
    buttons->addWidget(back);
    layout->addLayout(buttons);

    resize(680, 460);
    m_txtTags->setFocus();
}

bool frmTableDisplay::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        rebuild();
    return QWidget::event(event);
}

void frmTableDisplay::rebuild()
{
    const TableOutcome outcome = m_generate();
    if (!outcome.message.isEmpty())
        return;
    m_txtTags->setTags(outcome.tags);
    m_txtTags->selectAllTags();
}

QString frmTableDisplay::tags() const
{
    return m_txtTags->tags();
}

void frmTableDisplay::cmdCopyClip_Click()
{
    CopyTagsToClipboard(m_platform, *m_txtTags);
}

void frmTableDisplay::cmdReturn_Click()
{
    QPointer<QWidget> back = m_returnTo;
    close();
    QCoreApplication::processEvents();
    if (back && back->isVisible()) {
        back->raise();
        back->activateWindow();
    }
}

} // namespace mivo
