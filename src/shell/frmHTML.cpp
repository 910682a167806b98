/*
 * Builds the main menu window and fills its font list. builderMenuEntry gives each builder the
 * names and caption that both its picture button and its Mivo menu item use; the constructor
 * places every builder button, then About and Exit, in a four-column grid, enables each builder by
 * the navigator's availability, and routes clicks, menu items and closing the window to the
 * navigator. fillFontList is called separately and rebuilds the hidden FontList from the installed
 * families, letting the window repaint between entries.
 */
#include "shell/frmHTML.h"

#include "shell/MenuIcons.h"
#include "shell/Navigator.h"
#include "shell/Version.h"
#include "widgets/GradientTitle.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

BuilderMenuEntry builderMenuEntry(BuilderId id)
{
    // Each builder gets its menu object name, button object name and caption with its access key;
    // an id outside the switch yields an empty entry.
    switch (id) {
    case BuilderId::Body:
        return {u"mnuBodymivo"_s, u"imgBodymivo"_s, u"&Body Tag Mivo"_s};
    case BuilderId::Color:
        return {u"mnuColormivo"_s, u"imgColormivo"_s, u"C&olor Mivo"_s};
    case BuilderId::Font:
        return {u"mnuFontmivo"_s, u"imgFontmivo"_s, u"&Font Tag Mivo"_s};
    case BuilderId::Frame:
        return {u"mnuFramemivo"_s, u"imgFramemivo"_s, u"F&rames Mivo"_s};
    case BuilderId::Image:
        return {u"mnuImageTag"_s, u"imgImagemivo"_s, u"&Image Tag Mivo"_s};
    case BuilderId::Link:
        return {u"mnuLinkmivo"_s, u"imgLinkmivo"_s, u"Lin&k Tag Mivo"_s};
    case BuilderId::List:
        return {u"mnuListmivo"_s, u"imgListmivo"_s, u"&List Tag Mivo"_s};
    case BuilderId::Meta:
        return {u"mnuMetamivo"_s, u"imgMetamivo"_s, u"&META Tag Mivo"_s};
    case BuilderId::Special:
        return {u"mnuSpecialmivo"_s, u"imgSpecialmivo"_s, u"&Special Characters"_s};
    case BuilderId::Table:
        return {u"mnuTablemivo"_s, u"imgTablemivo"_s, u"&Table Tag Mivo"_s};
    }
    return {};
}

namespace {

// Return and Enter open the builder whose button has the focus, as Space does.
class PictureButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Only a plain Return or Enter counts; the keypad flag is masked out so the keypad's Enter
        // works too, and a disabled button passes the key on.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
            && isEnabled()) {
            // animateClick shows the press and emits clicked, the same signal a mouse click gives.
            animateClick();
            return;
        }
        QToolButton::keyPressEvent(event);
    }
};

QToolButton *pictureButton(const QString &name, const QIcon &icon, const QString &caption,
                           QWidget *parent)
{
    auto *b = new PictureButton(parent);
    b->setObjectName(name);
    b->setIcon(icon);
    b->setIconSize(QSize(48, 48));
    QString text = caption;
    // The button keeps no ampersand, so the access key belongs only to the menu item.
    text.remove(u'&'); // the menu items carry the access keys
    b->setText(text);
    b->setToolTip(text);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::StrongFocus);
    // Expanding width lets the buttons share a row evenly as the window widens.
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return b;
}

QFrame *line(const QString &name, QFrame::Shape shape, QWidget *parent)
{
    auto *l = new QFrame(parent);
    l->setObjectName(name);
    l->setFrameShape(shape);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

} // namespace

frmHTML::frmHTML(AppContext &ctx, QWidget *parent) : QMainWindow(parent), m_ctx(ctx)
{
    setObjectName(u"frmHTML"_s);
    setWindowTitle(u"HTML Tag Mivo"_s);
    // navigator may be null; availability below then reads false for every builder.
    Navigator *nav = m_ctx.navigator;

    // Menus.
    QMenu *file = menuBar()->addMenu(u"&File"_s);
    file->setObjectName(u"mnuFile"_s);
    QAction *exit = file->addAction(u"E&xit"_s, this, [nav] { nav->exitFromMainMenu(); });
    exit->setObjectName(u"mnuExit"_s);
    QMenu *mivo = menuBar()->addMenu(u"M&ivo"_s);
    mivo->setObjectName(u"mnuMivo"_s);
    QAction *about = menuBar()->addAction(u"&About"_s, this, [this, nav] { nav->showAbout(this); });
    about->setObjectName(u"mnuAbout"_s);

    // Screen.
    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *title = new GradientTitle(windowTitle(), central);
    title->setObjectName(u"graTitle1"_s);
    outer->addWidget(title);

    auto *body = new QWidget(central);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(18, 12, 18, 12);
    outer->addWidget(body, 1);

    auto *welcome = new QLabel(u"Welcome To:"_s, body);
    welcome->setObjectName(u"lblWelcome"_s);
    layout->addWidget(welcome);

    auto *titleRow = new QHBoxLayout;
    auto *picture = new QLabel(body);
    picture->setObjectName(u"imgTitle1"_s);
    picture->setPixmap(titlePicture(56));
    titleRow->addWidget(picture);
    titleRow->addStretch(1);
    m_version = new QLabel(versionText(), body);
    m_version->setObjectName(u"lblVersionNumber"_s);
    m_version->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    titleRow->addWidget(m_version);
    layout->addLayout(titleRow);
    layout->addWidget(line(u"Line1"_s, QFrame::HLine, body));
    layout->addWidget(line(u"Line2"_s, QFrame::HLine, body));

    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    int index = 0;
    // Buttons fill the grid row by row, four to a row: the sixth one placed, index 5, goes to row
    // 1, column 1.
    auto place = [&](QToolButton *b) {
        grid->addWidget(b, index / 4, index % 4);
        ++index;
    };
    for (BuilderId id : kAllBuilders) {
        const BuilderMenuEntry entry = builderMenuEntry(id);
        QToolButton *button = pictureButton(entry.buttonName, builderIcon(id), entry.caption, body);
        // The button and the menu item share one caption, one availability and one open call, so
        // they stay in step.
        QAction *item = mivo->addAction(entry.caption);
        item->setObjectName(entry.menuName);
        const bool available = nav && nav->isAvailable(id);
        button->setEnabled(available);
        item->setEnabled(available);
        connect(button, &QToolButton::clicked, this, [nav, id] { nav->open(id); });
        connect(item, &QAction::triggered, this, [nav, id] { nav->open(id); });
        place(button);
    }
    // About and Exit follow the builders in the same grid and are not gated by availability.
    QToolButton *aboutButton = pictureButton(u"imgAbout"_s, aboutIcon(), u"&About"_s, body);
    connect(aboutButton, &QToolButton::clicked, this, [this, nav] { nav->showAbout(this); });
    place(aboutButton);
    QToolButton *exitButton = pictureButton(u"imgExit"_s, exitIcon(), u"E&xit"_s, body);
    connect(exitButton, &QToolButton::clicked, this, [nav] { nav->exitFromMainMenu(); });
    place(exitButton);
    // A taller window spreads out around the buttons, never inside them:
    // each caption stays under its picture.
    layout->addStretch(1);
    layout->addLayout(grid);
    layout->addStretch(1);
    // The keyboard starts on the first builder that can be opened.
    for (int i = 0; i < grid->count(); ++i) {
        QWidget *button = grid->itemAt(i)->widget();
        if (button && button->isEnabled()) {
            button->setFocus();
            break;
        }
    }
    layout->addWidget(line(u"Line3"_s, QFrame::HLine, body));
    layout->addWidget(line(u"Line4"_s, QFrame::HLine, body));

    // The font list is a child object of the window, in no layout, and stays empty until
    // fillFontList runs.
    m_fonts = new FontList(this);
    m_fonts->setObjectName(u"lstFonts"_s);

    setCentralWidget(central);
    setWindowIcon(programIcon());
}

void frmHTML::fillFontList()
{
    // Refilling starts over: the list and the counter are reset, with "(None)" first.
    m_fonts->clear();
    m_fonts->addItem(u"(None)"_s);
    FontListCount = 0;
    const QStringList families = QFontDatabase::families();
    QSet<QString> listed;
    for (QString family : families) {
        // The counter is a qint16, so the fill stops at 32767 fonts rather than overflow it.
        if (FontListCount == std::numeric_limits<qint16>::max())
            break;
        // A family offered by two foundries comes as "Name [foundry]"; a web
        // page knows it by its name alone, listed once.
        if (family.endsWith(u']')) {
            // For "Sans [x]" the cut at " [" leaves "Sans"; a bracket with no " [" before it, or
            // one at position 0, leaves the name whole.
            const qsizetype open = family.lastIndexOf(u" ["_s);
            if (open > 0)
                family.truncate(open);
        }
        // Repeats, from several foundries or from the cut above, are skipped and not counted.
        if (listed.contains(family))
            continue;
        listed.insert(family);
        m_fonts->addItem(family);
        ++FontListCount;
        // The window paints while the list fills; what the user types or
        // clicks waits for the whole list, which the builders copy.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

QString frmHTML::versionCaption() const
{
    // Reads the label's current text, set from versionText() in the constructor.
    return m_version->text();
}

void frmHTML::closeEvent(QCloseEvent *event)
{
    // The close is accepted first; the navigator's exit handling runs only when one is set.
    event->accept();
    if (m_ctx.navigator)
        m_ctx.navigator->exitFromMainMenu();
}

} // namespace mivo
