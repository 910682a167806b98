/*
 * Shows the special-characters table in a fixed-pitch list under matching headings. The user picks
 * a row and copies either its entity name or its numeric code to the clipboard, and the status bar
 * reports what happened. Each list item shows a display form of its row and keeps the row itself
 * in its UserRole data, which cmdCopy_Click reads and hands to codeOfRow or entityOfRow. The
 * screen has no settings port; clearFields resets it to Entity Name, no selection and an empty
 * status.
 */
#include "builders/text/frmSpecial.h"

#include "builders/text/SpecialCharacters.h"
#include "platform/Platform.h"
#include "widgets/NamedControls.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// The soft hyphen is drawn with no width, which would pull the rest of its
// row one column to the left; the list shows a visible hyphen in its place.
QString shownRow(const QString &row)
{
    // Only the displayed copy is changed, with every soft hyphen replaced. The unchanged row goes
    // into the item's data in the constructor.
    QString shown = row;
    shown.replace(QChar(0x00AD), QChar(0x2010));
    return shown;
}

} // namespace

QString frmSpecial::referencePage()
{
    return u"https://en.wikipedia.org/wiki/ISO/IEC_8859-1"_s;
}

frmSpecial::frmSpecial(AppContext &ctx, QWidget *parent)
    : BuilderWindow(ctx, BuilderId::Special, u"Special Characters"_s, parent)
{
    setObjectName(u"frmSpecial"_s);
    SharedMenuOptions menus;
    // Without settings items or an edit menu, the screen's menus match a screen that keeps no
    // settings.
    menus.settingsItems = false;
    menus.editMenu = false;
    menus.frameCaption = u"F&rame Mivo"_s;
    menus.linkItem = false;
    createSharedMenus(menus);

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 10, 14, 12);

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_lstCharTable = new QListWidget(body);
    m_lstCharTable->setObjectName(u"lstCharTable"_s);
    m_lstCharTable->setFont(fixed);
    m_lstCharTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstCharTable->setUniformItemSizes(true);
    m_lstCharTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (const QString &row : specialRows()) {
        auto *item = new QListWidgetItem(shownRow(row), m_lstCharTable);
        // The copy action reads this stored row, not the displayed text.
        item->setData(Qt::UserRole, row);
    }

    // The headings stand over the list's columns in the same font.
    auto *headings = new QLabel(specialHeadings(), body);
    headings->setObjectName(u"lblHeadings"_s);
    headings->setFont(fixed);
    headings->setTextFormat(Qt::PlainText);
    // The text margin is the style's focus-frame margin plus one pixel. Indenting the headings by
    // the frame width plus that margin lines their first character up with the items' first
    // column.
    const int textMargin = m_lstCharTable->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr,
                                                                m_lstCharTable) + 1;
    headings->setContentsMargins(m_lstCharTable->frameWidth() + textMargin, 0, 0, 0);
    headings->setBuddy(m_lstCharTable);
    const QFontMetrics fm(fixed);
    // The width fits kSpecialRowWidth plus two 'M' characters of the fixed font, plus the scroll
    // bar and the frame and text margins on both sides. A whole row then shows without horizontal
    // scrolling.
    m_lstCharTable->setMinimumWidth(fm.horizontalAdvance(QString(kSpecialRowWidth + 2, u'M')) +
                                    m_lstCharTable->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                    2 * m_lstCharTable->frameWidth() + 2 * textMargin);
    // The list always keeps room for at least eight text lines.
    m_lstCharTable->setMinimumHeight(fm.height() * 8);
    layout->addWidget(headings);
    layout->addWidget(m_lstCharTable, 1);

    auto *choose = new QHBoxLayout;
    auto *lblSelect = new QLabel(u"Please select what to copy:"_s, body);
    lblSelect->setObjectName(u"lblSelect"_s);
    m_optEntityName = new QRadioButton(u"Entity Name"_s, body);
    m_optEntityName->setObjectName(u"optEntityName"_s);
    m_optCode = new QRadioButton(u"Code"_s, body);
    m_optCode->setObjectName(u"optCode"_s);
    // Putting both buttons in one group makes them exclusive.
    auto *group = new QButtonGroup(this);
    group->addButton(m_optEntityName);
    group->addButton(m_optCode);
    QPushButton *copy = named<QPushButton>(u"cmdCopy"_s, u"Copy"_s, body);
    lblSelect->setBuddy(m_optEntityName);
    choose->addWidget(lblSelect);
    choose->addWidget(m_optEntityName);
    choose->addWidget(m_optCode);
    choose->addWidget(copy);
    choose->addStretch(1);
    layout->addLayout(choose);
    connect(copy, &QPushButton::clicked, this, &frmSpecial::cmdCopy_Click);
    // Double-clicking a row, or Enter on it, copies it too.
    connect(m_lstCharTable, &QListWidget::itemActivated, this, &frmSpecial::cmdCopy_Click);

    // Two fixed lines rather than wrapped text: a wrapping label lets the
    // window shrink below what its rows need, and they would overlap.
    auto *lblSource = new QLabel(
        u"Characters, codes and entity names of ISO 8859-1 (Latin-1)\nas web pages use them. Reference:"_s, body);
    lblSource->setObjectName(u"lblSource"_s);
    auto *lblLink = new QLabel(
        u"<a href=\"#\" style=\"color:#0b2a8a\">%1</a>"_s.arg(referencePage().toHtmlEscaped()), body);
    lblLink->setObjectName(u"lblLink"_s);
    lblLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lblLink->setCursor(Qt::PointingHandCursor);
    // The link's href is ignored: activating the link opens referencePage through the platform.
    connect(lblLink, &QLabel::linkActivated, this, [this] { context().platform.openAddress(referencePage()); });
    layout->addWidget(lblSource);
    layout->addWidget(lblLink);

    auto *buttons = new QHBoxLayout;
    const auto [back, exit] = makeLeavingButtons(body);
    fillButtonRow(buttons, {}, {back, exit});
    layout->addLayout(buttons);

    // What the last "Copy" did.
    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(u"lblStatus"_s);
    m_lblStatus->setTextFormat(Qt::PlainText);
    // A stretch of 1 lets the status label take the status bar's width.
    statusBar()->addWidget(m_lblStatus, 1);
    statusBar()->setSizeGripEnabled(true);

    setTabOrder(m_lstCharTable, m_optEntityName);
    setTabOrder(m_optEntityName, m_optCode);
    setTabOrder(m_optCode, copy);
    setTabOrder(copy, lblLink);
    setTabOrder(lblLink, back);
    setTabOrder(back, exit);

    setScreenContent(body);
    // clearFields runs here so that Entity Name starts checked and the status starts empty.
    clearFields();
    // The width comes from the layout's size hint, which includes the list's minimum width. The
    // height is set to 640.
    resize(sizeHint().width(), 640);
    m_lstCharTable->setFocus();
}

void frmSpecial::clearFields()
{
    m_optEntityName->setChecked(true);
    m_lstCharTable->clearSelection();
    m_lblStatus->clear();
}

void frmSpecial::cmdCopy_Click()
{
    const QList<QListWidgetItem *> selected = m_lstCharTable->selectedItems();
    // With nothing selected, the status explains why and the clipboard is left alone.
    if (selected.isEmpty()) {
        m_lblStatus->setText(u"Nothing copied: select a row of the table first."_s);
        return;
    }
    // SingleSelection allows at most one selected item, so the first one is the row.
    const QString row = selected.first()->data(Qt::UserRole).toString();
    QString text;
    if (m_optCode->isChecked()) {
        // A row without a code copies nothing, and the status names its entity so the user can
        // switch to Entity Name.
        const std::optional<QString> code = codeOfRow(row);
        if (!code) {
            m_lblStatus->setText(u"Nothing copied: %1 has no code; choose Entity Name to copy it."_s.arg(
                entityOfRow(row)));
            return;
        }
        text = *code;
    } else {
        text = entityOfRow(row);
    }
    // The status repeats exactly the text put on the clipboard.
    context().platform.setClipboardText(text);
    m_lblStatus->setText(u"Copied %1 to the clipboard."_s.arg(text));
}

} // namespace mivo
