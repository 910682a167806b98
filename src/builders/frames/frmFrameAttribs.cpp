/*
 * Builds and runs the frame attribute window: a QTableWidget laid out from a FrameGrid, a strip of
 * heading labels kept over its columns, three combos that each fill a whole column with a default,
 * and a tags box that receives the built FRAMESET markup. Clear and setupGrid copy the orientation
 * and the row and column counts from the frameset builder, so the grid's shape follows the
 * builder's form each time it is set up. Every action that reads cells first settles the in-place
 * editor, then reads the table with readGrid, changes the FrameGrid and writes it back with
 * showGrid. Column widths and heading positions are recomputed whenever the viewport resizes or
 * scrolls sideways.
 */
#include "builders/frames/frmFrameAttribs.h"

#include "builders/frames/frmFrame.h"
#include "platform/CommDlgs.h"
#include "widgets/LineBox.h"
#include "widgets/GradientTitle.h"
#include "widgets/GridCellEditor.h"
#include "widgets/NamedControls.h"
#include "widgets/RotatedLabel.h"
#include "widgets/TagsBox.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// The colour of the unused cells of outer lines, text and background alike.
const QColor kUnusedCell(0x80, 0x80, 0x80);

// Creates a named combo and fills it with the given choices; the first item becomes current, as
// QComboBox does when items go into an empty box.
QComboBox *choiceBox(const QString &name, const QStringList &items, QWidget *parent)
{
    auto *box = named<QComboBox>(name, parent);
    box->addItems(items);
    return box;
}

} // namespace

// Builds the whole window and ends with Clear(), which needs the editor, the heading labels, the
// default combos and the tags box to exist already; that is why it runs last.
frmFrameAttribs::frmFrameAttribs(AppContext &ctx, frmFrame *frameScreen)
    : SubScreen(frameScreen, Qt::Window), m_ctx(ctx), m_frameScreen(frameScreen)
{
    setObjectName(u"frmFrameAttribs"_s);
    // Closing the window does not delete it, so the object outlives a close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildMenus();

    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *title = new GradientTitle(u"Rows By Columns"_s, central);
    title->setObjectName(u"graTitle1"_s);
    outer->addWidget(title);

    auto *body = new QWidget(central);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 8, 14, 12);

    // The grid with its headings above and its side label.
    auto *gridArea = new QGridLayout;
    gridArea->setHorizontalSpacing(4);
    gridArea->setVerticalSpacing(0);
    m_lblAcross = named<QLabel>(u"lblAcross"_s, body);
    m_lblAcross->setAlignment(Qt::AlignCenter);
    QFont bold = m_lblAcross->font();
    bold.setBold(true);
    m_lblAcross->setFont(bold);
    m_rtVertical = named<RotatedLabel>(u"rtVertical"_s, QString(), body);
    m_rtVertical->setFont(bold);

    m_grid = named<QTableWidget>(u"fgAttributes"_s, body);
    m_grid->setFont(QFont(u"Times New Roman"_s, 8));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height follows the 8-point grid font plus 6 px of padding rather than the style's
    // default.
    m_grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_grid->font()).height() + 6);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setTabKeyNavigation(false); // Tab leaves the grid; the arrows move in it
    m_grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_grid->setMinimumHeight(160);
    // Watching the viewport lets eventFilter refit the columns whenever the viewport's size
    // changes.
    m_grid->viewport()->installEventFilter(this);

    m_headingStrip = new QWidget(body);
    m_headingStrip->setObjectName(u"headings"_s);
    QFont small = font();
    small.setPointSize(8);
    for (size_t i = 0; i < m_lblHead.size(); ++i) {
        m_lblHead[i] = named<QLabel>(u"lblHead(%1)"_s.arg(i), m_headingStrip);
        m_lblHead[i]->setFont(small);
        // Labels 11 and 12 name the line kinds over the label column and sit left-aligned; labels
        // 0 to 10 are centred over value columns.
        m_lblHead[i]->setAlignment(i >= 11 ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignHCenter | Qt::AlignBottom);
    }
    const QFontMetrics fm(small);
    // Three text lines high: one for the outer-line headings and two for the inner-line headings,
    // as placeHeadings divides it.
    m_headingStrip->setFixedHeight(fm.height() * 3 + 6);

    gridArea->addWidget(m_lblAcross, 0, 1);
    gridArea->addWidget(m_headingStrip, 1, 1);
    gridArea->addWidget(m_rtVertical, 2, 0);
    gridArea->addWidget(m_grid, 2, 1);
    gridArea->setRowStretch(2, 1);
    gridArea->setColumnStretch(1, 1);
    layout->addLayout(gridArea, 3);

    // The in-place editors: free text, and combos for the columns with fixed choices.
    auto *txtEdit = named<LineBox>(u"txtEdit"_s, body);
    auto *cmbEditYesNo = choiceBox(u"cmbEditYesNo"_s, frameCellChoices(ColResize), body);
    auto *cmbEditScroll = choiceBox(u"cmbEditScroll"_s, frameCellChoices(ColScroll), body);
    m_editor = new GridCellEditor(m_grid, txtEdit,
                                  GridCellEditor::Variant{GridCellEditor::Move::ByColumn, ColSize, false});
    // The equal and resize columns share one yes/no combo; every other editable column uses the
    // free-text LineBox.
    m_editor->setColumnEditor(ColEqual, cmbEditYesNo);
    m_editor->setColumnEditor(ColResize, cmbEditYesNo);
    m_editor->setColumnEditor(ColScroll, cmbEditScroll);
    cmbEditYesNo->setEditText(u"YES"_s);
    cmbEditScroll->setEditText(u"AUTO"_s);
    // The label column is no cell to edit.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // Landing on the label column, by click or arrow key, moves the current cell to the size
        // column of the same line; a row of -1 means no current cell and is ignored.
        if (row >= 0 && column == ColLabel)
            m_grid->setCurrentCell(row, ColSize);
    });
    // Scrolling changes columnViewportPosition, so the headings are placed again to stay over
    // their columns.
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &frmFrameAttribs::placeHeadings);

    // The default combos fill a whole column.
    auto *defaults = new QHBoxLayout;
    m_cmbEqualDefault = choiceBox(u"cmbEqualDefault"_s, frameDefaultChoices(FrameDefault::Equal), body);
    m_cmbScrollDefault = choiceBox(u"cmbScrollDefault"_s, frameDefaultChoices(FrameDefault::Scroll), body);
    m_cmbResizeDefault = choiceBox(u"cmbResizeDefault"_s, frameDefaultChoices(FrameDefault::Resize), body);
    const struct
    {
        QComboBox *box;
        FrameDefault which;
        const char16_t *label, *caption;
    } combos[] = {
        {m_cmbEqualDefault, FrameDefault::Equal, u"lblEqualDefault", u"Equal Height/Width Default:"},
        {m_cmbScrollDefault, FrameDefault::Scroll, u"lblScrollDefault", u"Scroll Default:"},
        {m_cmbResizeDefault, FrameDefault::Resize, u"lblResizeDefault", u"Resize Default:"},
    };
    for (const auto &c : combos) {
        defaults->addWidget(buddyLabel(QString::fromUtf16(c.label), QString::fromUtf16(c.caption), c.box, body));
        defaults->addWidget(c.box);
        defaults->addSpacing(12);
        // Each combo's pointer and kind are captured by value, so each combo's slot calls
        // applyDefault with its own pair; activated fires on a user's choice, not on the
        // setCurrentText calls in Clear.
        connect(c.box, &QComboBox::activated, this,
                [this, box = c.box, which = c.which] { applyDefault(which, box); });
    }
    defaults->addStretch(1);
    layout->addLayout(defaults);

    m_txtTags = named<TagsBox>(u"txtTags"_s, body);
    m_txtTags->setMinimumHeight(90);
    layout->addWidget(buddyLabel(u"lblTags"_s, u"Tags:"_s, m_txtTags, body));
    layout->addWidget(m_txtTags, 2);

    auto *buttons = new QHBoxLayout;
    auto *build = named<QPushButton>(u"cmdBuildTags"_s, u"&Build Tags"_s, body);
    auto *copy = named<QPushButton>(u"cmdCopy"_s, u"Copy Tags"_s, body);
    auto *clear = named<QPushButton>(u"cmdClear"_s, u"C&lear Form"_s, body);
    auto *back = named<QPushButton>(u"cmdCancel"_s, u"Ba&ck"_s, body);
    connect(build, &QPushButton::clicked, this, &frmFrameAttribs::cmdBuildTags_Click);
    connect(copy, &QPushButton::clicked, this, &frmFrameAttribs::cmdCopy_Click);
    connect(clear, &QPushButton::clicked, this, &frmFrameAttribs::Clear);
    connect(back, &QPushButton::clicked, this, &frmFrameAttribs::goBack);
    fillButtonRow(buttons, {build, copy, clear}, {back});
    layout->addLayout(buttons);

    outer->addWidget(body, 1);
    setCentralWidget(central);
    // The gradient title mirrors the window title, which setupGrid sets from the orientation's
    // headings.
    connect(this, &QWidget::windowTitleChanged, title, &GradientTitle::setCaption);

    // Sets up the grid from the builder's current form; resize and focus come after, so the resize
    // event that follows refits the columns to the final viewport.
    Clear();
    resize(740, 640);
    m_grid->setFocus();
}

frmFrameAttribs::~frmFrameAttribs() = default;

void frmFrameAttribs::buildMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *file = bar->addMenu(u"&File"_s);
    file->setObjectName(u"mnuFile"_s);
    QAction *back = file->addAction(u"Ba&ck To Frame Mivo"_s, this, &frmFrameAttribs::goBack);
    back->setObjectName(u"mnuCancel"_s);
    QMenu *edit = bar->addMenu(u"&Edit"_s);
    edit->setObjectName(u"mnuEdit"_s);
    QAction *clear = edit->addAction(u"C&lear Form"_s, this, &frmFrameAttribs::Clear);
    clear->setObjectName(u"mnuClear"_s);
    edit->addSeparator();
    QAction *clearTags = edit->addAction(u"Clear Tags"_s, this, &frmFrameAttribs::mnuClearTags_Click);
    clearTags->setObjectName(u"mnuClearTags"_s);
}

void frmFrameAttribs::Clear()
{
    // A pending edit is dropped, not committed, because the cells it belongs to are about to be
    // rebuilt.
    m_editor->cancel();
    setupGrid();
    // The defaults go back to YES, AUTO and YES; setCurrentText leaves a combo unchanged if the
    // text is not among its choices.
    m_cmbEqualDefault->setCurrentText(u"YES"_s);
    m_cmbScrollDefault->setCurrentText(u"AUTO"_s);
    m_cmbResizeDefault->setCurrentText(u"YES"_s);
    m_txtTags->setTags({});
}

void frmFrameAttribs::setupGrid()
{
    // With the builder gone, the orientation and counts from the previous setup are reused.
    if (m_frameScreen) {
        RowColSwitch = m_frameScreen->RowColSwitch;
        const FrameForm form = m_frameScreen->readForm();
        NumRows = frameCount(form.rows);
        NumCols = frameCount(form.columns);
    }
    // TotalRows is the number of table lines the FrameGrid lays out for this orientation and these
    // counts; the table is sized to it.
    const FrameGrid grid(RowColSwitch, NumRows, NumCols);
    TotalRows = grid.lineCount();

    const FrameHeadings h = frameHeadings(RowColSwitch);
    setWindowTitle(h.windowCaption);
    m_lblAcross->setText(h.across);
    m_rtVertical->setText(h.vertical);
    for (size_t i = 0; i < m_lblHead.size(); ++i) {
        QString caption = h.heads[i].caption;
        // QLabel breaks lines at LF, so CR LF pairs in the captions become single LFs.
        caption.replace(u"\r\n"_s, u"\n"_s);
        m_lblHead[i]->setText(caption);
        m_lblHead[i]->setToolTip(h.heads[i].toolTip);
    }

    // clearContents deletes the old items; every cell then gets a fresh item, so readGrid and
    // showGrid find one at each position.
    m_grid->clearContents();
    m_grid->setColumnCount(kFrameGridColumns);
    m_grid->setRowCount(TotalRows);
    const QBrush labelBack = m_grid->palette().button();
    const QBrush labelText = m_grid->palette().buttonText();
    for (int line = 0; line < TotalRows; ++line) {
        for (int column = 0; column < kFrameGridColumns; ++column) {
            auto *item = new QTableWidgetItem(grid.cell(line, column));
            if (column == ColLabel) {
                // NoItemFlags makes the label cells unselectable and uneditable; the palette's
                // button colours make them look like headers.
                item->setFlags(Qt::NoItemFlags);
                item->setBackground(labelBack);
                item->setForeground(labelText);
            } else if (grid.isUnusedCell(line, column)) {
                // The same colour for text and background hides any text an unused cell holds.
                item->setBackground(kUnusedCell);
                item->setForeground(kUnusedCell);
            }
            m_grid->setItem(line, column, item);
        }
    }
    m_grid->setCurrentCell(0, ColSize);
    fitColumns();
}

FrameGrid frmFrameAttribs::readGrid() const
{
    FrameGrid grid(RowColSwitch, NumRows, NumCols);
    // Both bounds apply, so a table with fewer lines than the FrameGrid is read without going past
    // its end; cells without an item are left as the FrameGrid was constructed.
    for (int line = 0; line < grid.lineCount() && line < m_grid->rowCount(); ++line) {
        for (int column = 0; column < kFrameGridColumns; ++column) {
            if (const QTableWidgetItem *item = m_grid->item(line, column))
                grid.setCell(line, column, item->text());
        }
    }
    return grid;
}

void frmFrameAttribs::showGrid(const FrameGrid &grid)
{
    // Only texts change, so the colours set in setupGrid stay.
    for (int line = 0; line < grid.lineCount() && line < m_grid->rowCount(); ++line) {
        for (int column = 0; column < kFrameGridColumns; ++column) {
            if (QTableWidgetItem *item = m_grid->item(line, column))
                item->setText(grid.cell(line, column));
        }
    }
}

void frmFrameAttribs::fitColumns()
{
    // The widths keep their proportions; where the face standing in for Times
    // New Roman, or the headings' face, is wider, all grow until the longest
    // label and every heading fit their columns.
    const QFontMetrics fm(m_grid->font());
    // The label column must hold the widest line name the grid font draws, plus 8 px of padding.
    const int labelWidth = std::max(fm.horizontalAdvance(u"Column #9"_s), fm.horizontalAdvance(u"Colmn #10"_s)) + 8;
    // The scale starts at the factor the label column needs, never below 1; for example, 110 px
    // needed against 100 px from the twips table gives 1.1.
    double scale = std::max(1.0, double(labelWidth) / twipsToPixels(kFrameColumnTwips[ColLabel], this));
    for (size_t i = 0; i <= 10; ++i) {
        const QLabel *head = m_lblHead[i];
        // Heads 0-2 sit over the first three value columns and heads 3-10 over the first eight, so
        // head 3 shares ColSize with head 0 and the larger need of the two sets the scale.
        const int column = ColSize + int(i <= 2 ? i : i - 3);
        const int needed = QFontMetrics(head->font()).size(0, head->text()).width() + 4;
        scale = std::max(scale, double(needed) / twipsToPixels(kFrameColumnTwips[size_t(column)], this));
    }
    int total = 0;
    for (int column = 0; column < kFrameGridColumns; ++column) {
        // Every column is scaled by the same factor and rounded to the nearest pixel, so the
        // proportions of kFrameColumnTwips are kept.
        const int width = int(twipsToPixels(kFrameColumnTwips[size_t(column)], this) * scale + 0.5);
        m_grid->setColumnWidth(column, width);
        total += width;
    }
    // A wider window gives the source column the room.
    const int spare = m_grid->viewport()->width() - total;
    // When the columns are wider than the viewport nothing is added and the table scrolls sideways
    // instead.
    if (spare > 0)
        m_grid->setColumnWidth(ColSource, m_grid->columnWidth(ColSource) + spare);
    placeHeadings();
}

void frmFrameAttribs::placeHeadings()
{
    // The heading strip shares the grid's layout column, so the grid's frame width shifts the
    // labels to where the viewport's columns begin.
    const int x0 = m_grid->frameWidth();
    // The strip height is three font lines plus 6 px; integer division leaves the remainder unused
    // at the bottom.
    const int lineHeight = m_headingStrip->height() / 3;
    // Row one heads the outer lines' columns 1-3, row two (two lines high)
    // the inner lines' columns 1-8; the first column carries their names.
    auto place = [&](QLabel *label, int column, int top, int height) {
        // columnViewportPosition turns negative for columns scrolled out on the left, so the
        // labels move with the scroll.
        label->setGeometry(x0 + m_grid->columnViewportPosition(column), top, m_grid->columnWidth(column), height);
    };
    place(m_lblHead[11], ColLabel, 0, lineHeight);
    place(m_lblHead[12], ColLabel, lineHeight, lineHeight * 2);
    for (int i = 0; i <= 2; ++i)
        place(m_lblHead[size_t(i)], ColSize + i, 0, lineHeight);
    for (int i = 3; i <= 10; ++i)
        place(m_lblHead[size_t(i)], ColSize + i - 3, lineHeight, lineHeight * 2);
}

bool frmFrameAttribs::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    // The event is passed on in every case, so the viewport still handles its own resize.
    return SubScreen::eventFilter(watched, event);
}

void frmFrameAttribs::applyDefault(FrameDefault which, const QComboBox *combo)
{
    // Committing first puts an open edit into the table, so readGrid sees it before the default is
    // applied.
    m_editor->commit();
    FrameGrid grid = readGrid();
    // The table is rewritten only when applyFrameDefault reports a change.
    if (applyFrameDefault(grid, which, combo->currentText()))
        showGrid(grid);
}

void frmFrameAttribs::cmdBuildTags_Click()
{
    // An access key leaves the focus in the editor: its text counts.
    m_editor->commit();
    if (!m_frameScreen)
        return;
    const FrameForm form = m_frameScreen->readForm();
    FrameGrid grid = readGrid();
    // The NOFRAMES text is included only when the builder's check box value reads 1.
    const FramesetOutcome out = buildFrameset(grid, form.noFrames == 1, form.noFramesText);
    showGrid(grid); // the zeros written into empty border and margin cells
    switch (out.status) {
    case FramesetOutcome::Status::Built:
        m_txtTags->setTags(out.tags);
        break;
    case FramesetOutcome::Status::MissingName:
        // The tags box is emptied after the message, so no markup from an earlier build remains
        // beside the error.
        m_ctx.platform.messageBox(kMissingNameMessage, kMissingNameTitle, MsgButtons::Ok, MsgIcon::Critical);
        m_txtTags->setTags({});
        // Straight to the name that is missing.
        m_grid->setCurrentCell(out.line, ColName);
        m_grid->setFocus();
        break;
    case FramesetOutcome::Status::BorderTooLarge:
        break; // nothing built; the tags box keeps its text
    }
}

void frmFrameAttribs::cmdCopy_Click()
{
    CopyTagsToClipboard(m_ctx.platform, *m_txtTags);
}

void frmFrameAttribs::mnuClearTags_Click()
{
    m_txtTags->setTags({});
}

void frmFrameAttribs::goBack()
{
    // Copied to a local first, so showing the builder after unload() does not read this object's
    // members.
    QPointer<frmFrame> frameScreen = m_frameScreen;
    unload();
    if (frameScreen)
        frameScreen->show();
}

void frmFrameAttribs::closedByFrame()
{
    if (m_frameScreen)
        m_frameScreen->show();
}

} // namespace mivo
