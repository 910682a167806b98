#include "builders/head/frmMetaDisplay.h"

#include "builders/head/PageFile.h"
#include "platform/CommDlgs.h"
#include "widgets/GradientTitle.h"
#include "widgets/TagsBox.h"
#include "widgets/NamedControls.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

QLabel *note(const QString &name, const QString &caption, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

} // namespace

frmMetaDisplay::frmMetaDisplay(std::function<QString()> pageText, Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window), m_pageText(std::move(pageText)), m_platform(platform)
{
    setObjectName(u"frmMetaDisplay"_s);
    setWindowTitle(QString()); // the window has no caption

    // The title bar every screen carries; this window has no caption to show in it.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *bar = new GradientTitle(QString(), this);
    bar->setObjectName(u"graTitle1"_s);
    outer->addWidget(bar);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(14, 12, 14, 12);
    // Its own spacing: the title bar's layout has none to hand down.
    layout->setSpacing(6);
    outer->addLayout(layout, 1);
    m_txtTags = new TagsBox(this);
    m_txtTags->setObjectName(u"txtTags"_s);
    m_txtTags->setLineWrapMode(TagsBox::NoWrap);
    auto *title = new QLabel(u"Your generated Tags:"_s, this);
    title->setObjectName(u"lblTitle"_s);
    title->setBuddy(m_txtTags);
    layout->addWidget(title);
    layout->addWidget(m_txtTags, 1);
    layout->addWidget(note(u"lblCopyTags"_s, u"To copy tags, press copy button or select text and use Ctrl-C."_s, this));
    layout->addWidget(note(u"lblPasteTags"_s, u"Then go into HTML document and paste the text, Ctrl-V."_s, this));

    auto *buttons = new QHBoxLayout;
    QPushButton *copy = named<QPushButton>(u"cmdCopyClip"_s, u"Copy To Clipboard"_s, this);
    QPushButton *write = named<QPushButton>(u"cmdWriteFile"_s, u"&Write File"_s, this);
    QPushButton *back = named<QPushButton>(u"cmdReturn"_s, u"&Return"_s, this);
    connect(copy, &QPushButton::clicked, this, &frmMetaDisplay::cmdCopyClip_Click);
    connect(write, &QPushButton::clicked, this, &frmMetaDisplay::cmdWriteFile_Click);
    connect(back, &QPushButton::clicked, this, &frmMetaDisplay::cmdReturn_Click);
    buttons->addWidget(copy);
    buttons->addWidget(write);
    buttons->addStretch(1);
    buttons->addWidget(back);
    layout->addLayout(buttons);

    resize(600, 440);
    m_txtTags->setFocus();
}

bool frmMetaDisplay::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        rebuild();
    return QWidget::event(event);
}

void frmMetaDisplay::rebuild()
{
    m_txtTags->setTags(m_pageText());
    m_txtTags->selectAllTags();
}

void frmMetaDisplay::cmdCopyClip_Click()
{
    CopyTagsToClipboard(m_platform, *m_txtTags);
}

void frmMetaDisplay::cmdWriteFile_Click()
{
    // The text as it stands now: the dialog brings a fresh activation.
    const QString text = m_txtTags->tags();
    const QString path =
        ShowFileDialog(m_platform, FileDialogMode::Save, pageFileDialogTitle(), pageFileDefaultName(),
                       pageFileFilters(), QString(), pageFileDefaultExtension());
    if (path.isEmpty())
        return; // cancelled: nothing written, nothing shown
    if (const std::optional<RuntimeError> error = writePageFile(path, text))
        m_platform.messageBox(fileErrorMessage(*error), u"ERROR!"_s, MsgButtons::Ok, MsgIcon::Critical);
}

void frmMetaDisplay::cmdReturn_Click()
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
