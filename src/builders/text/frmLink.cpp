/*
 * Builds the link screen: four prefix radio buttons, line boxes for the address, the link text and
 * the text after it, a tags box, and build, copy and clear buttons. readForm and showForm convert
 * between the widgets and a LinkForm. The settings port attached at the end of the constructor
 * saves and restores the screen through those two. Building goes through buildLinkTag and copying
 * through CopyTagsToClipboard. Each text edit and each prefix switch calls fieldChanged.
 */
#include "builders/text/frmLink.h"

#include "platform/CommDlgs.h"
#include "widgets/TagsBox.h"
#include "widgets/NamedControls.h"
#include "widgets/PrefixOptions.h"
#include "widgets/LineBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

frmLink::frmLink(AppContext &ctx, QWidget *parent)
    : BuilderWindow(ctx, BuilderId::Link, u"Link Tag Mivo"_s, parent)
{
    setObjectName(u"frmLink"_s);
    SharedMenuOptions menus;
    menus.useSavedCaption = u"Used Saved Settings"_s;
    menus.bodyCaption = u"B&ody Tag Mivo"_s;
    menus.colorCaption = u"C&olor Tag Mivo"_s;
    menus.imageName = u"mnuImagemivo"_s;
    // The shared menus are made before the body, with this screen's captions and the image item's
    // object name.
    createSharedMenus(menus);

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 10, 14, 12);

    const PrefixOptions prefixes = makePrefixOptions(body);
    m_optHTTP = prefixes.optHTTP;
    m_optFTP = prefixes.optFTP;
    m_optMAILTO = prefixes.optMAILTO;
    m_optNone = prefixes.optNone;
    for (QRadioButton *o : {m_optHTTP, m_optFTP, m_optMAILTO, m_optNone}) {
        // toggled fires for the button turned off as well as the one turned on. Acting only on
        // true calls fieldChanged once for each switch.
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                fieldChanged();
        });
    }
    layout->addWidget(prefixes.frame);

    auto *disclaimer = new QLabel(u"Only input URL or e-mail address, prefix will be supplied."_s, body);
    disclaimer->setObjectName(u"lblDisclaimer"_s);
    layout->addWidget(disclaimer);

    auto *grid = new QGridLayout;
    m_txtURL = named<LineBox>(u"txtURL"_s, body);
    m_txtLink = named<LineBox>(u"txtLink"_s, body);
    m_txtDesc = named<LineBox>(u"txtDesc"_s, body);
    grid->addWidget(buddyLabel(u"lblURL"_s, u"URL:"_s, m_txtURL, body), 0, 0);
    grid->addWidget(m_txtURL, 0, 1);
    grid->addWidget(buddyLabel(u"lblLink"_s, u"Text For Link:"_s, m_txtLink, body), 1, 0);
    grid->addWidget(m_txtLink, 1, 1);
    grid->addWidget(buddyLabel(u"lblDesc"_s, u"Text to Follow Link (Optional):"_s, m_txtDesc, body), 2, 0);
    grid->addWidget(m_txtDesc, 2, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    for (QLineEdit *e : {m_txtURL, m_txtLink, m_txtDesc}) {
        connect(e, &QLineEdit::textChanged, this, [this] { fieldChanged(); });
        // Enter in any of the three boxes builds the tag, as the Build Tags button does.
        connect(e, &QLineEdit::returnPressed, this, &frmLink::cmdBuildTags_Click);
    }

    m_txtTags = new TagsBox(body);
    m_txtTags->setObjectName(u"txtTags"_s);
    m_txtTags->setMinimumHeight(70);
    layout->addWidget(buddyLabel(u"lblTag"_s, u"Tag:"_s, m_txtTags, body));
    layout->addWidget(m_txtTags, 1);

    auto *buttons = new QHBoxLayout;
    QPushButton *build = named<QPushButton>(u"cmdBuildTags"_s, u"&Build Tags"_s, body);
    QPushButton *copy = named<QPushButton>(u"cmdCopy"_s, u"Copy To Clipboard"_s, body);
    QPushButton *clear = named<QPushButton>(u"cmdClear"_s, u"C&lear Form"_s, body);
    const auto [back, exit] = makeLeavingButtons(body);
    // Build is the default button, so Enter elsewhere in the window builds too.
    build->setDefault(true);
    connect(build, &QPushButton::clicked, this, &frmLink::cmdBuildTags_Click);
    connect(copy, &QPushButton::clicked, this, &frmLink::cmdCopy_Click);
    connect(clear, &QPushButton::clicked, this, &BuilderWindow::Clear);
    fillButtonRow(buttons, {build, copy, clear}, {back, exit});
    layout->addLayout(buttons);

    setScreenContent(body);
    resize(560, 380);
    m_txtURL->setFocus();

    // The port is attached last because its read and show callbacks touch every field, so all the
    // widgets must already exist. It keeps the values in the LINK section.
    attachSettings(makeSettingsPort<LinkForm>(
        ctx.store, ctx.platform, u"LINK"_s, linkSettings(), [this] { return readForm(); },
        [this](const LinkForm &f) { showForm(f); }));
}

LinkForm frmLink::readForm() const
{
    LinkForm f;
    // Http is the fallback: when none of the other three buttons is checked, the form records
    // Http.
    if (m_optFTP->isChecked())
        f.prefix = LinkForm::Prefix::Ftp;
    else if (m_optMAILTO->isChecked())
        f.prefix = LinkForm::Prefix::Mailto;
    else if (m_optNone->isChecked())
        f.prefix = LinkForm::Prefix::None;
    else
        f.prefix = LinkForm::Prefix::Http;
    f.url = m_txtURL->text();
    f.link = m_txtLink->text();
    f.desc = m_txtDesc->text();
    return f;
}

void frmLink::showForm(const LinkForm &f)
{
    switch (f.prefix) {
    case LinkForm::Prefix::Http:
        m_optHTTP->setChecked(true);
        break;
    case LinkForm::Prefix::Ftp:
        m_optFTP->setChecked(true);
        break;
    case LinkForm::Prefix::Mailto:
        m_optMAILTO->setChecked(true);
        break;
    case LinkForm::Prefix::None:
        m_optNone->setChecked(true);
        break;
    }
    // Each setText emits textChanged when the text differs, so fieldChanged runs once for each box
    // that changes.
    m_txtURL->setText(f.url);
    m_txtLink->setText(f.link);
    m_txtDesc->setText(f.desc);
}

void frmLink::clearFields()
{
    // Clearing reuses showForm with a default LinkForm, so the cleared prefix and texts are
    // LinkForm's defaults. The tags box is emptied separately because the form does not hold it.
    showForm(LinkForm{});
    m_txtTags->setTags({});
}

void frmLink::cmdBuildTags_Click()
{
    // The tags box text is replaced by the tag built from the current fields. Nothing is stored.
    m_txtTags->setTags(buildLinkTag(readForm()));
}

void frmLink::cmdCopy_Click()
{
    CopyTagsToClipboard(context().platform, *m_txtTags);
}

} // namespace mivo
