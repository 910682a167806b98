/*
 * The META builder screen: five fields whose text feeds buildPageText, plus ownership of the
 * advanced screen and the page skeleton window. Build Tags, Enter in a one-line field and the
 * advanced screen's Build Tags all lead to showPageSkeleton, which loads the advanced screen first
 * and creates the display once. The display calls back into pageText, so each rebuild reads the
 * fields as they stand. pageText joins this screen's readForm with the advanced screen's readForm,
 * the clock and the main menu's version caption. The settings port stores and restores MetaForm
 * through readForm and showForm, and unloadSubScreens, also called by the destructor, removes both
 * sub-screens.
 */
#include "builders/head/frmMeta.h"

#include "builders/head/PageSkeleton.h"
#include "builders/head/frmMetaAdv.h"
#include "builders/head/frmMetaDisplay.h"
#include "shell/Clock.h"
#include "shell/Navigator.h"
#include "shell/frmHTML.h"
#include "widgets/SelectAllOnFocus.h"
#include "widgets/NamedControls.h"
#include "widgets/CrLfText.h"
#include "widgets/LineBox.h"
#include "widgets/WindowPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

QLineEdit *field(const QString &name, QWidget *parent)
{
    auto *e = new LineBox(parent);
    e->setObjectName(name);
    selectAllOnFocus(e);
    return e;
}

} // namespace

frmMeta::frmMeta(AppContext &ctx, QWidget *parent)
    : BuilderWindow(ctx, BuilderId::Meta, u"META Tag Mivo"_s, parent)
{
    setObjectName(u"frmMeta"_s);
    SharedMenuOptions menus;
    menus.saveExitCaption = u"Save Setttings On Exit"_s;
    menus.frameCaption = u"F&rame Mivo"_s;
    menus.linkItem = false;
    createSharedMenus(menus);

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 10, 14, 12);

    m_txtTitle = field(u"txtTitle"_s, body);
    m_txtKey = field(u"txtKey"_s, body);
    m_txtDescr = new QPlainTextEdit(body);
    m_txtDescr->setObjectName(u"txtDescr"_s);
    // Tab leaves the description, as in the one-line fields, instead of typing a tab.
    m_txtDescr->setTabChangesFocus(true);
    m_txtDescr->setMinimumHeight(60);
    selectAllOnFocus(m_txtDescr);
    m_txtAuthor = field(u"txtAuthor"_s, body);
    m_txtCopyright = field(u"txtCopyright"_s, body);

    auto *grid = new QGridLayout;
    grid->addWidget(buddyLabel(u"lblTitle"_s, u"Web Page Title:"_s, m_txtTitle, body), 0, 0);
    grid->addWidget(m_txtTitle, 0, 1);
    grid->addWidget(buddyLabel(u"lblKey"_s, u"Keywords:"_s, m_txtKey, body), 1, 0);
    grid->addWidget(m_txtKey, 1, 1);
    auto *comma = new QLabel(u"Keywords separated by commas."_s, body);
    comma->setObjectName(u"lblComma"_s);
    grid->addWidget(comma, 2, 1);
    QLabel *descr = buddyLabel(u"lblDescr"_s, u"Description:"_s, m_txtDescr, body);
    descr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(descr, 3, 0);
    grid->addWidget(m_txtDescr, 3, 1);
    grid->addWidget(buddyLabel(u"lblAuthor"_s, u"Author:"_s, m_txtAuthor, body), 4, 0);
    grid->addWidget(m_txtAuthor, 4, 1);
    grid->addWidget(buddyLabel(u"lblCopyright"_s, u"Copyright:"_s, m_txtCopyright, body), 5, 0);
    grid->addWidget(m_txtCopyright, 5, 1);
    grid->setColumnStretch(1, 1);
    // The description row takes the extra height when the window grows.
    grid->setRowStretch(3, 1);
    layout->addLayout(grid, 1);

    for (QLineEdit *e : {m_txtTitle, m_txtKey, m_txtAuthor, m_txtCopyright}) {
        connect(e, &QLineEdit::textChanged, this, [this] { fieldChanged(); });
        // Enter in a one-line field builds the tags; the description is left out of this loop, so
        // Enter there adds a line break instead.
        connect(e, &QLineEdit::returnPressed, this, &frmMeta::cmdBuildTags_Click);
    }
    connect(m_txtDescr, &QPlainTextEdit::textChanged, this, [this] { fieldChanged(); });

    auto *buttons = new QHBoxLayout;
    QPushButton *build = named<QPushButton>(u"cmdBuildTags"_s, u"&Build Tags"_s, body);
    QPushButton *advanced = named<QPushButton>(u"cmdAdvanced"_s, u"A&dvanced"_s, body);
    QPushButton *clear = named<QPushButton>(u"cmdClear"_s, u"C&lear Form"_s, body);
    const auto [back, exit] = makeLeavingButtons(body);
    build->setDefault(true);
    connect(build, &QPushButton::clicked, this, &frmMeta::cmdBuildTags_Click);
    connect(advanced, &QPushButton::clicked, this, &frmMeta::cmdAdvanced_Click);
    connect(clear, &QPushButton::clicked, this, &BuilderWindow::Clear);
    fillButtonRow(buttons, {build, advanced, clear}, {back, exit});
    layout->addLayout(buttons);

    setScreenContent(body);
    resize(560, 400);
    m_txtTitle->setFocus();

    // The META section is filled from readForm and shown through showForm.
    attachSettings(makeSettingsPort<MetaForm>(
        ctx.store, ctx.platform, u"META"_s, metaSettings(), [this] { return readForm(); },
        [this](const MetaForm &f) { showForm(f); }));
}

frmMeta::~frmMeta()
{
    // The display is created without a parent widget, so it would outlive this screen if it were
    // not deleted here.
    unloadSubScreens();
}

MetaForm frmMeta::readForm() const
{
    MetaForm f;
    f.title = m_txtTitle->text();
    f.keywords = m_txtKey->text();
    f.descr = typedText(m_txtDescr);
    f.author = m_txtAuthor->text();
    f.copyright = m_txtCopyright->text();
    return f;
}

void frmMeta::showForm(const MetaForm &f)
{
    m_txtTitle->setText(f.title);
    m_txtKey->setText(f.keywords);
    showTypedText(m_txtDescr, f.descr);
    m_txtAuthor->setText(f.author);
    m_txtCopyright->setText(f.copyright);
}

void frmMeta::clearFields()
{
    // A default MetaForm empties all five fields.
    showForm(MetaForm{});
}

frmMetaAdv *frmMeta::advancedScreen()
{
    // Created on first use; its constructor runs the advanced screen's load step, which reads
    // SAVEEXIT and clears that form.
    if (!m_adv)
        m_adv = std::make_unique<frmMetaAdv>(context(), this);
    return m_adv.get();
}

frmMetaDisplay *frmMeta::pageScreen() const
{
    // m_display is a QPointer, so this turns null once the display has been deleted, as
    // WA_DeleteOnClose does when it closes.
    return m_display.data();
}

QString frmMeta::pageText()
{
    const MetaAdvForm advanced = advancedScreen()->readForm();
    AppContext &ctx = context();
    // The main menu's caption when a navigator with a main menu exists, otherwise versionText().
    const QString version =
        ctx.navigator && ctx.navigator->mainMenu() ? ctx.navigator->mainMenu()->versionCaption() : versionText();
    return buildPageText(readForm(), advanced, ctx.clock.now(), version);
}

void frmMeta::showPageSkeleton(QWidget *opener)
{
    // Loaded first, so that its load step (which may report and repair its
    // section) happens before the page shows.
    advancedScreen();
    if (!m_display) {
        // The display gets a callback rather than finished text, so each rebuild reflects the
        // fields at that moment.
        m_display = new frmMetaDisplay([this] { return pageText(); }, context().platform);
        m_display->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_display->setReturnTo(opener);
    // Only a hidden display is moved over the opener; one already showing keeps its place.
    if (!m_display->isVisible())
        placeOver(m_display, opener);
    m_display->show();
    m_display->raise();
    m_display->activateWindow();
    // Up to date even before the window manager makes it the active window.
    m_display->rebuild();
}

void frmMeta::cmdBuildTags_Click()
{
    showPageSkeleton(this);
}

void frmMeta::cmdAdvanced_Click()
{
    frmMetaAdv *adv = advancedScreen();
    if (!adv->isVisible())
        placeOver(adv, this);
    adv->show();
    adv->raise();
    adv->activateWindow();
}

void frmMeta::saveBeforeLeaving()
{
    BuilderWindow::saveBeforeLeaving();
    // The advanced section is saved only when its "save on exit" is set and the screen has changed
    // since it was opened.
    if (m_adv && m_adv->SaveRegExit && m_adv->changedSinceOpened())
        m_adv->SaveSettings();
}

void frmMeta::unloadSubScreens()
{
    if (m_display) {
        m_display->hide();
        // The display is hidden and then deleted directly; the QPointer becomes null, so
        // showPageSkeleton makes a new one next time.
        delete m_display.data();
    }
    if (m_adv) {
        m_adv->hide();
        // Resetting destroys the advanced screen, whose destructor saves nothing.
        m_adv.reset();
    }
}

} // namespace mivo
