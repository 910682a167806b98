/*
 * Builds the list builder window: one tab per ListKind, each made from its TabNames entry and its
 * ListTab, plus an Image List tab. On a list tab, the number-of-items box sizes the grid through
 * readItemCount, the GridCellEditor fills the cells, and Build reads the grid into a ListForm for
 * buildListTags. The image tab gathers a folder's picture names, from the directory screen when it
 * shows that folder, and opens a modal frmListImgDisp with the chosen kind's options. Many lambdas
 * capture a ListTab by reference, so the elements of m_tabs must keep their addresses for the
 * window's whole life.
 */
#include "builders/lists/frmList.h"

#include "builders/lists/frmListImgDisp.h"
#include "builders/tables/frmTableDirLoad.h"
#include "platform/CommDlgs.h"
#include "widgets/LineBox.h"
#include "widgets/GridCellEditor.h"
#include "widgets/NamedControls.h"
#include "widgets/TagsBox.h"
#include "widgets/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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
    // One object name per control of a tab; an empty name means that tab has no such control, as
    // buildListPage checks for type and start.
    QString page, caption, type, typeLabel, start, numItems, compact, grid, edit, tags, build, clear, copy;
    // The type combo's entries; the first, "(Default)", writes no TYPE attribute.
    QStringList types;
};

// The three tables are built once, on the first call, and returned by reference from then on.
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
    // Parented to the box, so the filter is destroyed with it.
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
        // Always false, so the box itself still handles its focus-out.
        return false;
    }

private:
    std::function<void()> m_left;
};

// A check box or option button whose caption stands before the box ("Compact List: [x]").
template <class Button>
Button *captionFirst(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = named<Button>(name, caption, parent);
    // Right-to-left places the caption before the box; the fixed size policy keeps the layout from
    // widening the control.
    b->setLayoutDirection(Qt::RightToLeft);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return b;
}

QComboBox *typeCombo(const QString &name, const QStringList &types, QWidget *parent)
{
    auto *box = named<QComboBox>(name, parent);
    giveLineBox(box);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(types);
    return box;
}

// Both the index and the edit text are set, so a typed type is replaced by "(Default)".
void resetTypeCombo(QComboBox *box)
{
    box->setCurrentIndex(0);
    box->setEditText(box->itemText(0));
}

// Cells never typed into have no item and read as an empty string.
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
    // The list builder leaves out the shared settings and link menu items.
    createSharedMenus(menus);

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(10, 8, 10, 10);
    m_sst = named<QTabWidget>(u"sstListElements"_s, body);
    for (ListTab &t : m_tabs)
        m_sst->addTab(buildListPage(t), names(t.kind).caption);
    m_sst->addTab(buildImagePage(), u"Image List"_s);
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
    cmdImageClear_Click();
    m_sst->setCurrentIndex(0);
}

frmList::~frmList() = default;

// Builds one list tab from its TabNames entry. A control whose name is empty is not created, and
// its ListTab pointer is left as it was; readForm and clearTab test type and start before using
// them.
QWidget *frmList::buildListPage(ListTab &t)
{
    const TabNames &n = names(t.kind);
    auto *page = named<QWidget>(n.page);
    auto *layout = new QGridLayout(page);

    auto *options = new QHBoxLayout;
    if (!n.type.isEmpty()) {
        t.type = typeCombo(n.type, n.types, page);
        options->addWidget(buddyLabel(n.typeLabel, u"Type:"_s, t.type, page));
        options->addWidget(t.type);
        options->addSpacing(12);
    }
    if (!n.start.isEmpty()) {
        t.start = named<LineBox>(n.start, page);
        t.start->setMaximumWidth(80);
        options->addWidget(buddyLabel(u"lblStartOrder"_s, u"Start Number:"_s, t.start, page));
        options->addWidget(t.start);
        options->addSpacing(12);
    }
    t.numItems = named<LineBox>(n.numItems, page);
    t.numItems->setMaximumWidth(80);
    t.numItems->setToolTip(u"1 to 255"_s);
    // Label names are derived from the control's name, for example "txtNumItemsOrderLabel".
    options->addWidget(buddyLabel(n.numItems + u"Label"_s, u"Number of Items:"_s, t.numItems, page));
    options->addWidget(t.numItems);
    options->addSpacing(12);
    t.compact = captionFirst<QCheckBox>(n.compact, u"Compact List:"_s, page);
    options->addWidget(t.compact);
    options->addStretch(1);
    layout->addLayout(options, 0, 0, 1, 2);

    const int columns = t.kind == ListKind::Definition ? 2 : 1;
    t.grid = named<QTableWidget>(n.grid, 0, columns, page);
    t.grid->setSelectionMode(QAbstractItemView::SingleSelection);
    t.grid->setTabKeyNavigation(false);
    // Row height is 240 twips converted to pixels, plus 6 pixels of padding.
    t.grid->verticalHeader()->setDefaultSectionSize(twipsToPixels(240, t.grid) + 6);
    if (t.kind == ListKind::Definition)
        t.grid->setHorizontalHeaderLabels({u"Term"_s, u"Definition"_s});
    else
        t.grid->horizontalHeader()->hide();
    // Room for the columns, the row numbers and a scroll bar.
    const int columnsWidth = twipsToPixels(t.kind == ListKind::Definition ? 2500 + 3000 : 5000, t.grid);
    t.grid->setMinimumWidth(columnsWidth + 2 * t.grid->frameWidth() + t.grid->verticalHeader()->sizeHint().width() +
                            t.grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24);
    t.edit = named<LineBox>(n.edit, page);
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

    // The kind is copied so the button lambdas capture it by value; the item-count lambdas need
    // the ListTab itself.
    const ListKind kind = t.kind;
    // Runs on every keystroke, resizing the grid as the number is typed; the rewrite to a whole
    // number waits until the box loses the focus.
    connect(t.numItems, &QLineEdit::textChanged, this, [this, &t] { numItemsChanged(t); });
    new FocusLeaving(t.numItems, [this, &t] { numItemsLeft(t); });
    connect(t.build, &QPushButton::clicked, this, [this, kind] { buildTags(kind); });
    connect(clear, &QPushButton::clicked, this, [this, kind] { clearTab(kind); });
    connect(copy, &QPushButton::clicked, this, [this, kind] { copyTags(kind); });
    return page;
}

// Sizes the tab from the number-of-items box. Clear empties the whole tab, so typing "0" leaves
// the box blank. TooMany warns, then clears the box, whose textChanged clears the tab again
// through this method. Count stores the rounded number and resizes the grid.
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

// Applies t.items to the grid. Rows that remain keep their texts, and the column widths are reset
// from twips on every call.
void frmList::setGridSize(ListTab &t)
{
    // An edit in a row about to be dropped is cancelled first, so it is not committed into a
    // removed row.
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
    // When rows exist and none is current, the first cell becomes current, giving the editor a
    // place to start.
    if (t.items > 0 && t.grid->currentRow() < 0)
        t.grid->setCurrentCell(0, 0);
}

// The rewrite fires textChanged, so numItemsChanged reads the whole number again. Typing "0.4"
// gives 0 items; on leaving, the box becomes "0", which then reads as Clear and empties the tab.
void frmList::numItemsLeft(ListTab &t)
{
    // The box shows the count it stands for: 3.7 becomes 4, -5 becomes 5.
    if (!t.numItems->text().isEmpty())
        t.numItems->setText(QString::number(t.items));
}

// Reads at most t.items rows, and never more than the grid holds; cells never filled come through
// as empty strings.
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

// Copies the tags, then offers to clear; Yes clears this tab only.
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

// Returns one tab to its empty state. The editor is cancelled first so nothing pending is written
// back. The box is cleared with its signals blocked, since its textChanged would otherwise call
// numItemsChanged and so clearTab again. The box is unlocked and Build stays disabled until a
// count is entered.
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
    if (t.type)
        resetTypeCombo(t.type);
    if (t.start)
        t.start->clear();
    t.compact->setChecked(false);
    t.tags->setTags({});
    t.build->setEnabled(false);
}

QWidget *frmList::buildImagePage()
{
    auto *page = named<QWidget>(u"pagImage"_s);
    auto *layout = new QVBoxLayout(page);

    auto *kinds = new QHBoxLayout;
    m_optImgOrder = captionFirst<QRadioButton>(u"optImgOrder"_s, u"Ordered List:"_s, page);
    m_optImgUnOrder = captionFirst<QRadioButton>(u"optImgUnOrder"_s, u"UnOrdered List:"_s, page);
    m_optImgDef = captionFirst<QRadioButton>(u"optImgDef"_s, u"Definition List:"_s, page);
    // No option starts checked; cmdImageClear_Click unchecks all three, and imageKindChosen then
    // hides every kind's options.
    m_imgKinds = new QButtonGroup(this);
    for (QRadioButton *o : {m_optImgOrder, m_optImgUnOrder, m_optImgDef}) {
        m_imgKinds->addButton(o);
        kinds->addWidget(o);
        kinds->addSpacing(16);
        connect(o, &QRadioButton::clicked, this, &frmList::imageKindChosen);
    }
    kinds->addStretch(1);
    layout->addLayout(kinds);

    // The chosen kind's options; the others are hidden.
    auto *options = new QHBoxLayout;
    m_cmbImgOrType = typeCombo(u"cmbImgOrType"_s, names(ListKind::Ordered).types, page);
    m_txtImgStartNum = named<LineBox>(u"txtImgStartNum"_s, page);
    m_txtImgStartNum->setMaximumWidth(80);
    m_chkImgOrCom = captionFirst<QCheckBox>(u"chkImgOrCom"_s, u"Compact List:"_s, page);
    m_cmbImgUnType = typeCombo(u"cmbImgUnType"_s, names(ListKind::Unordered).types, page);
    m_chkImgUnCom = captionFirst<QCheckBox>(u"chkImgUnCom"_s, u"Compact List:"_s, page);
    m_chkImgDefCom = captionFirst<QCheckBox>(u"chkImgDefCom"_s, u"Compact List:"_s, page);
    QLabel *orderType = buddyLabel(u"lblTypeOrder(2)"_s, u"Type:"_s, m_cmbImgOrType, page);
    QLabel *start = buddyLabel(u"lblImgStartNum"_s, u"Start Number:"_s, m_txtImgStartNum, page);
    QLabel *unorderType = buddyLabel(u"lblTypeOrder(3)"_s, u"Type:"_s, m_cmbImgUnType, page);
    // These lists are what imageKindChosen shows or hides as a whole for the ordered and unordered
    // kinds.
    m_orderedControls = {orderType, m_cmbImgOrType, start, m_txtImgStartNum, m_chkImgOrCom};
    m_unorderedControls = {unorderType, m_cmbImgUnType, m_chkImgUnCom};
    for (QWidget *w : m_orderedControls + m_unorderedControls)
        options->addWidget(w);
    options->addWidget(m_chkImgDefCom);
    options->addStretch(1);
    layout->addLayout(options);

    auto *folderRow = new QHBoxLayout;
    m_txtImgDir = named<LineBox>(u"txtImgDir"_s, page);
    m_cmdImgGetDir = named<QPushButton>(u"cmdImgGetDir"_s, u"&Get Directory"_s, page);
    m_cmdImgGetDir->setAutoDefault(false);
    folderRow->addWidget(buddyLabel(u"lblImgDir"_s, u"Image Directory:"_s, m_txtImgDir, page));
    folderRow->addWidget(m_txtImgDir, 1);
    folderRow->addWidget(m_cmdImgGetDir);
    layout->addLayout(folderRow);
    m_chkImgFolder = captionFirst<QCheckBox>(u"chkImgFolder"_s, u"Use folder names:"_s, page);
    layout->addWidget(m_chkImgFolder, 0, Qt::AlignLeft | Qt::AlignAbsolute); // the box reads right to left
    layout->addStretch(1);

    auto *buttons = new QHBoxLayout;
    auto *buildList = named<QPushButton>(u"cmdImgBuildList"_s, u"&Build List"_s, page);
    auto *clear = named<QPushButton>(u"cmdImageClear"_s, u"C&lear Form"_s, page);
    for (QPushButton *b : {buildList, clear}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(m_cmdImgGetDir, &QPushButton::clicked, this, &frmList::cmdImgGetDir_Click);
    connect(buildList, &QPushButton::clicked, this, &frmList::cmdImgBuildList_Click);
    connect(clear, &QPushButton::clicked, this, &frmList::cmdImageClear_Click);
    return page;
}

// Shows only the chosen kind's options. With no kind chosen every option is hidden and Get
// Directory is disabled, since comparing an empty optional with a kind gives false.
void frmList::imageKindChosen()
{
    const std::optional<ListKind> kind = imageKind();
    for (QWidget *w : std::as_const(m_orderedControls))
        w->setVisible(kind == ListKind::Ordered);
    for (QWidget *w : std::as_const(m_unorderedControls))
        w->setVisible(kind == ListKind::Unordered);
    m_chkImgDefCom->setVisible(kind == ListKind::Definition);
    m_cmdImgGetDir->setEnabled(kind.has_value());
}

// Returns nothing when no option is checked, which is the state cmdImageClear_Click leaves.
std::optional<ListKind> frmList::imageKind() const
{
    if (m_optImgOrder->isChecked())
        return ListKind::Ordered;
    if (m_optImgUnOrder->isChecked())
        return ListKind::Unordered;
    if (m_optImgDef->isChecked())
        return ListKind::Definition;
    return std::nullopt;
}

// Created on the first Get Directory and kept afterwards, so the build can reuse the list it last
// showed.
frmTableDirLoad *frmList::dirScreen()
{
    if (!m_dirScreen)
        m_dirScreen = new frmTableDirLoad(context().platform, this);
    return m_dirScreen;
}

void frmList::cmdImgGetDir_Click()
{
    frmTableDirLoad *screen = dirScreen();
    // The box is changed only when the screen reports a folder was chosen, and it gets native
    // separators.
    if (screen->choose())
        m_txtImgDir->setText(QDir::toNativeSeparators(screen->folder()));
}

// Checks the folder, collects its picture names, copies the chosen kind's options into an
// ImageListSetup, and runs the display dialog modally. Each failure shows a message and returns
// before any dialog opens. A folder typed while no kind is chosen reaches the dialog with
// setup.kind empty.
void frmList::cmdImgBuildList_Click()
{
    Platform &platform = context().platform;
    const QString folder = m_txtImgDir->text().trimmed();
    if (folder.isEmpty()) {
        platform.messageBox(kNoImageDirectory.toString(), kInvalidInputTitle.toString(), MsgButtons::Ok,
                            MsgIcon::Critical);
        return;
    }
    // A typed folder is made whole (relative to the working folder, "." and
    // ".." resolved), so its web path starts at the root like a picked one.
    const QString path = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(folder)).absoluteFilePath());
    // The images of the folder the box names: the directory screen's list
    // when it shows that folder, else the folder's GIF and JPG files.
    QStringList files;
    // The screen's list is used only if the screen exists, its last choice was not cancelled, and
    // its cleaned folder equals the cleaned typed one; any other case lists the folder anew.
    if (m_dirScreen && !m_dirScreen->DirCancelled && QDir::cleanPath(m_dirScreen->folder()) == path) {
        files = m_dirScreen->files();
    } else {
        const FolderFiles listing = listFolderFiles(path, imagePattern(true, true));
        if (listing.status != FolderFiles::Status::Listed) {
            // The message names the folder as typed, not the resolved path.
            platform.messageBox(folderProblemText(folder, listing.status), kInvalidInputTitle.toString(),
                                MsgButtons::Ok, MsgIcon::Exclamation);
            return;
        }
        files = listing.names;
    }
    if (files.isEmpty()) {
        platform.messageBox(kNoImagesInDirectory.toString(), kInvalidInputTitle.toString(), MsgButtons::Ok,
                            MsgIcon::Exclamation);
        return;
    }

    ImageListSetup setup;
    setup.kind = imageKind();
    if (setup.kind == ListKind::Ordered) {
        setup.type = m_cmbImgOrType->currentText();
        setup.start = m_txtImgStartNum->text();
        setup.compact = m_chkImgOrCom->isChecked();
    } else if (setup.kind == ListKind::Unordered) {
        setup.type = m_cmbImgUnType->currentText();
        setup.compact = m_chkImgUnCom->isChecked();
    } else if (setup.kind == ListKind::Definition) {
        setup.compact = m_chkImgDefCom->isChecked();
    }
    setup.useFolders = m_chkImgFolder->isChecked();
    setup.folder = path;
    setup.files = files;

    // Made afresh each time: description edits do not outlive "Ba&ck".
    frmListImgDisp display(platform, setup, this);
    // m_display points at the local dialog only while exec runs and is reset right after, so it
    // never outlives it.
    m_display = &display;
    display.exec();
    m_display = nullptr;
}

void frmList::cmdImageClear_Click()
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all three options are cleared.
    m_imgKinds->setExclusive(false);
    for (QRadioButton *o : {m_optImgOrder, m_optImgUnOrder, m_optImgDef})
        o->setChecked(false);
    m_imgKinds->setExclusive(true);
    resetTypeCombo(m_cmbImgOrType);
    m_txtImgStartNum->setText(u"1"_s);
    m_chkImgOrCom->setChecked(false);
    resetTypeCombo(m_cmbImgUnType);
    m_chkImgUnCom->setChecked(false);
    m_chkImgDefCom->setChecked(false);
    m_txtImgDir->clear();
    m_chkImgFolder->setChecked(true);
    // With no kind checked, this hides every kind's options and disables Get Directory.
    imageKindChosen();
}

// Clears the three list tabs; the image tab has its own clear button.
void frmList::clearFields()
{
    clearTab(ListKind::Definition);
    clearTab(ListKind::Ordered);
    clearTab(ListKind::Unordered);
}

} // namespace mivo
