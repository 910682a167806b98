#include "builders/lists/frmList.h"

#include "platform/CommDlgs.h"
#include "widgets/GridCellEditor.h"
#include "widgets/NamedControls.h"
#include "widgets/TagsBox.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// The object names of one list tab's controls.
struct TabNames
{
    QString page, caption, type, typeLabel, start, numItems, compact, grid, edit, tags, build, clear, copy;
    QStringList types;
};

const TabNames &names(ListKind kind)
{
    static const TabNames ordered{u"pagOrder"_s,
                                  u"Ordered List"_s,
                                  u"cmbTypeOrder"_s,
                                  u"lblTypeOrder(0)"_s,
                                  u"txtStartOrder"_s,
                                  u"txtNumItemsOrder"_s,
                                  u"chkCompactOrder"_s,
                                  u"grdOrListInput"_s,
                                  u"txtEditOrder"_s,
                                  u"txtTagsOrder"_s,
                                  u"cmdBuildOrder"_s,
                                  u"cmdClearOrder"_s,
                                  u"cmdCopyOrder"_s,
                                  {u"(Default)"_s, u"A"_s, u"a"_s, u"I"_s, u"i"_s, u"1"_s}};
    static const TabNames unordered{u"pagUnOrder"_s,
                                    u"UnOrdered List"_s,
                                    u"cmbTypeUnOrder"_s,
                                    u"lblTypeOrder(1)"_s,
                                    QString(),
                                    u"txtNumItemsUnOrder"_s,
                                    u"chkCompactUnOrder"_s,
                                    u"grdUnListInput"_s,
                                    u"txtEditUnOrder"_s,
                                    u"txtTagsUnorder"_s,
                                    u"cmdBuildUnOrder"_s,
                                    u"cmdClearUnOrder"_s,
                                    u"cmdCopyUnOrder"_s,
                                    {u"(Default)"_s, u"disc"_s, u"circle"_s, u"square"_s}};
    static const TabNames definition{u"pagDef"_s,
                                     u"Definition List"_s,
                                     QString(),
                                     QString(),
                                     QString(),
                                     u"txtNumItemsDef"_s,
                                     u"chkCompactDef"_s,
                                     u"grdDefListInput"_s,
                                     u"txtEditDef"_s,
                                     u"txtTagsDef"_s,
                                     u"cmdBuildDef"_s,
                                     u"cmdClearDef"_s,
                                     u"cmdCopyDef"_s,
                                     {}};
    switch (kind) {
    case ListKind::Ordered:
        return ordered;
    case ListKind::Unordered:
        return unordered;
    case ListKind::Definition:
        break;
    }
    return definition;
}

// Calls `left` when the box loses the focus to anything but a popup or
// another window.
class FocusLeaving : public QObject
{
public:
    FocusLeaving(QLineEdit *box, std::function<void()> left) : QObject(box), m_left(std::move(left))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                m_left();
        }
        return false;
    }

private:
    std::function<void()> m_left;
};

QString cellText(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

frmList::frmList(AppContext &ctx, QWidget *parent) : BuilderWindow(ctx, BuilderId::List, u"List Tag Mivo"_s, parent)
{
    setObjectName(u"frmList"_s);
    SharedMenuOptions menus;
    menus.settingsItems = false;
    menus.linkItem = false;
    createSharedMenus(menus);

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(10, 8, 10, 10);
    m_sst = named<QTabWidget>(u"sstListElements"_s, body);
    for (ListTab &t : m_tabs)
        m_sst->addTab(buildListPage(t), names(t.kind).caption);
    layout->addWidget(m_sst, 1);

    auto *buttons = new QHBoxLayout;
    const auto [back, exit] = makeLeavingButtons(body);
    buttons->addStretch(1);
    buttons->addWidget(back);
    buttons->addWidget(exit);
    layout->addLayout(buttons);

    setScreenContent(body);
    resize(860, 560);

    // Load: every tab cleared, the ordered list in front.
    Clear();
    m_sst->setCurrentIndex(0);
}

frmList::~frmList() = default;

QWidget *frmList::buildListPage(ListTab &t)
{
    const TabNames &n = names(t.kind);
    auto *page = named<QWidget>(n.page);
    auto *layout = new QGridLayout(page);

    auto *options = new QHBoxLayout;
    if (!n.type.isEmpty()) {
        t.type = named<QComboBox>(n.type, page);
        t.type->setEditable(true);
        t.type->setInsertPolicy(QComboBox::NoInsert);
        t.type->addItems(n.types);
        options->addWidget(buddyLabel(n.typeLabel, u"Type:"_s, t.type, page));
        options->addWidget(t.type);
        options->addSpacing(12);
    }
    if (!n.start.isEmpty()) {
        t.start = named<QLineEdit>(n.start, page);
        t.start->setMaximumWidth(80);
        options->addWidget(buddyLabel(u"lblStartOrder"_s, u"Start Number:"_s, t.start, page));
        options->addWidget(t.start);
        options->addSpacing(12);
    }
    t.numItems = named<QLineEdit>(n.numItems, page);
    t.numItems->setMaximumWidth(80);
    t.numItems->setToolTip(u"1 to 255"_s);
    options->addWidget(buddyLabel(n.numItems + u"Label"_s, u"Number of Items:"_s, t.numItems, page));
    options->addWidget(t.numItems);
    options->addSpacing(12);
    t.compact = named<QCheckBox>(n.compact, u"Compact List:"_s, page);
    t.compact->setLayoutDirection(Qt::RightToLeft);
    options->addWidget(t.compact);
    options->addStretch(1);
    layout->addLayout(options, 0, 0, 1, 2);

    const int columns = t.kind == ListKind::Definition ? 2 : 1;
    t.grid = named<QTableWidget>(n.grid, 0, columns, page);
    t.grid->setSelectionMode(QAbstractItemView::SingleSelection);
    t.grid->setTabKeyNavigation(false);
    t.grid->verticalHeader()->setDefaultSectionSize(twipsToPixels(240, t.grid) + 6);
    if (t.kind == ListKind::Definition)
        t.grid->setHorizontalHeaderLabels({u"Term"_s, u"Definition"_s});
    else
        t.grid->horizontalHeader()->hide();
    // Room for the columns, the row numbers and a scroll bar.
    const int columnsWidth = twipsToPixels(t.kind == ListKind::Definition ? 2500 + 3000 : 5000, t.grid);
    t.grid->setMinimumWidth(columnsWidth + 2 * t.grid->frameWidth() + t.grid->verticalHeader()->sizeHint().width() +
                            t.grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24);
    t.edit = named<QLineEdit>(n.edit, page);
    GridCellEditor::Variant variant;
    if (t.kind == ListKind::Definition)
        variant.move = GridCellEditor::Move::ByColumn;
    t.editor = new GridCellEditor(t.grid, t.edit, variant);
    // Typing items locks the count until the tab is cleared.
    connect(t.editor, &GridCellEditor::editStarting, this, [&t] { t.numItems->setReadOnly(true); });

    t.tags = named<TagsBox>(n.tags, page);
    layout->addWidget(buddyLabel(n.grid + u"Label"_s, u"List Items:"_s, t.grid, page), 1, 0);
    layout->addWidget(buddyLabel(n.tags + u"Label"_s, u"Tags:"_s, t.tags, page), 1, 1);
    layout->addWidget(t.grid, 2, 0);
    layout->addWidget(t.tags, 2, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 4);
    layout->setRowStretch(2, 1);

    auto *buttons = new QHBoxLayout;
    t.build = named<QPushButton>(n.build, u"&Build Tags"_s, page);
    auto *clear = named<QPushButton>(n.clear, u"C&lear Form"_s, page);
    auto *copy = named<QPushButton>(n.copy, u"Copy To Clipboard"_s, page);
    for (QPushButton *b : {t.build, clear, copy}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons, 3, 0, 1, 2);

    const ListKind kind = t.kind;
    connect(t.numItems, &QLineEdit::textChanged, this, [this, &t] { numItemsChanged(t); });
    new FocusLeaving(t.numItems, [this, &t] { numItemsLeft(t); });
    connect(t.build, &QPushButton::clicked, this, [this, kind] { buildTags(kind); });
    connect(clear, &QPushButton::clicked, this, [this, kind] { clearTab(kind); });
    connect(copy, &QPushButton::clicked, this, [this, kind] { copyTags(kind); });
    return page;
}

void frmList::numItemsChanged(ListTab &t)
{
    const ItemCountReading reading = readItemCount(t.numItems->text());
    switch (reading.outcome) {
    case ItemCountReading::Outcome::Clear:
        clearTab(t.kind);
        return;
    case ItemCountReading::Outcome::TooMany:
        context().platform.messageBox(kTooManyItems.toString(), kTooManyItemsTitle.toString(), MsgButtons::Ok,
                                      MsgIcon::Exclamation);
        t.numItems->clear(); // clears the tab, grid and all
        t.grid->clearContents();
        return;
    case ItemCountReading::Outcome::Count:
        break;
    }
    t.items = reading.count;
    // A number that rounds to no items has nothing to build.
    t.build->setEnabled(t.items > 0);
    setGridSize(t);
}

void frmList::setGridSize(ListTab &t)
{
    if (t.editor->isEditing() && t.grid->currentRow() >= t.items)
        t.editor->cancel();
    const bool definition = t.kind == ListKind::Definition;
    t.grid->setColumnCount(definition ? 2 : 1);
    t.grid->setRowCount(t.items); // rows that remain keep their texts
    if (definition) {
        t.grid->setColumnWidth(0, twipsToPixels(2500, t.grid));
        t.grid->setColumnWidth(1, twipsToPixels(3000, t.grid));
    } else {
        t.grid->setColumnWidth(0, twipsToPixels(5000, t.grid));
    }
    if (t.items > 0 && t.grid->currentRow() < 0)
        t.grid->setCurrentCell(0, 0);
}

void frmList::numItemsLeft(ListTab &t)
{
    // The box shows the count it stands for: 3.7 becomes 4, -5 becomes 5.
    if (!t.numItems->text().isEmpty())
        t.numItems->setText(QString::number(t.items));
}

ListForm frmList::readForm(ListKind kind) const
{
    const ListTab &t = tab(kind);
    ListForm f;
    f.kind = kind;
    if (t.type)
        f.type = t.type->currentText();
    if (t.start)
        f.start = t.start->text();
    f.compact = t.compact->isChecked();
    for (int r = 0; r < t.items && r < t.grid->rowCount(); ++r) {
        f.items.append(cellText(t.grid, r, 0));
        if (kind == ListKind::Definition)
            f.definitions.append(cellText(t.grid, r, 1));
    }
    return f;
}

void frmList::buildTags(ListKind kind)
{
    ListTab &t = tab(kind);
    t.editor->commit(); // what is being typed belongs to the list
    t.tags->setTags(buildListTags(readForm(kind)));
}

void frmList::copyTags(ListKind kind)
{
    ListTab &t = tab(kind);
    CopyTagsToClipboard(context().platform, *t.tags);
    const MsgResult answer = context().platform.messageBox(
        u"Tags copied to clipboard.\r\nClear the form?"_s, u"Clear Form?"_s, MsgButtons::YesNo,
        MsgIcon::Question);
    if (answer == MsgResult::Yes)
        clearTab(kind);
}

void frmList::clearTab(ListKind kind)
{
    ListTab &t = tab(kind);
    t.editor->cancel();
    {
        const QSignalBlocker quiet(t.numItems);
        t.numItems->clear();
    }
    t.numItems->setReadOnly(false);
    t.items = 0;
    t.grid->setRowCount(0);
    if (t.type) {
        t.type->setCurrentIndex(0);
        t.type->setEditText(t.type->itemText(0));
    }
    if (t.start)
        t.start->clear();
    t.compact->setChecked(false);
    t.tags->setTags({});
    t.build->setEnabled(false);
}

void frmList::clearFields()
{
    clearTab(ListKind::Definition);
    clearTab(ListKind::Ordered);
    clearTab(ListKind::Unordered);
}

} // namespace mivo
