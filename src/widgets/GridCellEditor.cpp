/*
 * Lays a hidden editor over a grid cell and handles keys and focus so the grid behaves as if typed
 * into. One event filter watches the grid, its viewport and every editor: grid keys start an edit,
 * editor keys end it and move on, and viewport resizes move the editor. m_active, m_row and
 * m_column hold the edit's state. finish clears m_active before anything else, so the focus and
 * current-cell signals it sets off find nothing to store. startEdit commits any open edit first,
 * so at most one editor shows.
 */
#include "widgets/GridCellEditor.h"
#include "widgets/LineBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

namespace mivo {

namespace {

// Only line edits and combo boxes give text; any other editor gives an empty text.
QString editorText(QWidget *editor)
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        return line->text();
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        return combo->currentText();
    return {};
}

void loadEditor(QWidget *editor, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setText(text);
        // The caret goes to the end, so typing after a double click or Enter adds to the cell's
        // text.
        line->setCursorPosition(int(text.size()));
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        combo->setEditText(text);
        if (QLineEdit *line = combo->lineEdit())
            line->setCursorPosition(int(text.size()));
    }
}

bool within(const QWidget *outer, const QWidget *w)
{
    // Null is never within. An editor counts as within itself, and so do its children, such as a
    // combo box's line edit.
    return w && (w == outer || outer->isAncestorOf(w));
}

} // namespace

GridCellEditor::GridCellEditor(QTableWidget *grid, QLineEdit *textEditor, const Variant &variant)
    : QObject(grid), m_grid(grid), m_text(textEditor), m_variant(variant)
{
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->installEventFilter(this);
    m_viewport = m_grid->viewport();
    m_viewport->installEventFilter(this);
    adopt(m_text);

    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { startEdit(std::nullopt); });
    // Leaving the cell stores the text in the cell that was edited.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] {
        if (isEditing())
            commit();
    });
    // The editor moves back over its cell whenever scrolling, a resized row or column, or a header
    // layout change shifts that cell.
    const auto follow = [this] {
        if (isEditing())
            place();
    };
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, follow);
    connect(m_grid->verticalHeader(), &QHeaderView::sectionResized, this, follow);
    connect(m_grid->horizontalHeader(), &QHeaderView::geometriesChanged, this, follow);
    connect(m_grid->verticalHeader(), &QHeaderView::geometriesChanged, this, follow);
    connect(qApp, &QApplication::focusChanged, this, &GridCellEditor::focusChanged);
}

void GridCellEditor::adopt(QWidget *editor)
{
    // On the viewport, the editor's geometry uses the same coordinates as visualRect, which place
    // relies on.
    editor->setParent(m_grid->viewport());
    editor->hide();
    editor->installEventFilter(this);
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        if (QLineEdit *line = combo->lineEdit())
            keepWholeText(line);
        else
            giveLineBox(combo);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The combo's line edit is filtered too, so the editor's keys reach editorKey whichever of
        // the two has the focus.
        if (QLineEdit *line = combo->lineEdit())
            line->installEventFilter(this);
    }
}

void GridCellEditor::setColumnEditor(int column, QComboBox *editor)
{
    m_columnEditors.insert(column, editor);
    adopt(editor);
}

QWidget *GridCellEditor::editorFor(int column) const
{
    if (QComboBox *combo = m_columnEditors.value(column))
        return combo;
    return m_text;
}

void GridCellEditor::startEdit(const std::optional<QString> &typed)
{
    const int row = m_grid->currentRow();
    const int column = m_grid->currentColumn();
    if (row < 0 || column < 0 || row >= m_grid->rowCount() || column >= m_grid->columnCount())
        return;
    if (isEditing())
        commit();
    Q_EMIT editStarting(row, column);
    // The screen's own step may have changed the grid.
    if (row >= m_grid->rowCount() || column >= m_grid->columnCount())
        return;

    QWidget *editor = editorFor(column);
    const QTableWidgetItem *item = m_grid->item(row, column);
    // Typed text wins. Without it the cell's text is loaded, and a cell with no item starts empty.
    loadEditor(editor, typed ? *typed : (item ? item->text() : QString()));
    m_row = row;
    m_column = column;
    m_active = editor;
    // Scrolling first brings the cell into view, so place lays the editor over visible cells.
    m_grid->scrollTo(m_grid->model()->index(row, column));
    place();
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
}

void GridCellEditor::place()
{
    if (!m_active)
        return;
    const QRect cell = m_grid->visualRect(m_grid->model()->index(m_row, m_column));
    // Example: with cellHeight false, a combo box in a 20-pixel row keeps its own size-hint height
    // and can reach past the row.
    const int height = m_variant.cellHeight ? cell.height() : m_active->sizeHint().height();
    m_active->setGeometry(cell.x(), cell.y(), cell.width(), height);
}

void GridCellEditor::commit()
{
    finish(true);
}

void GridCellEditor::cancel()
{
    finish(false);
}

void GridCellEditor::finish(bool store)
{
    if (!m_active)
        return;
    QWidget *editor = m_active;
    m_active = nullptr; // idle from here on: the grid's focus handler finds nothing to store
    const int row = m_row;
    const int column = m_column;
    // The grid may have lost rows or columns while the editor was open. The text is then dropped,
    // and committed is not sent.
    const bool cellExists = row >= 0 && column >= 0 && row < m_grid->rowCount() && column < m_grid->columnCount();
    if (store && cellExists) {
        const QString text = editorText(editor);
        if (QTableWidgetItem *item = m_grid->item(row, column))
            item->setText(text); // keeps the cell's colours and font
        else
            m_grid->setItem(row, column, new QTableWidgetItem(text));
    }
    // The grid takes the focus before the editor hides, so it does not wander
    // to the next control of the window.
    if (within(editor, QApplication::focusWidget()))
        m_grid->setFocus(Qt::OtherFocusReason);
    editor->hide();
    if (store && cellExists)
        Q_EMIT committed(row, column);
}

void GridCellEditor::moveNext()
{
    int row = m_grid->currentRow();
    int column = m_grid->currentColumn();
    if (row < 0 || column < 0)
        return;
    if (m_variant.move == Move::ByColumn) {
        if (column < m_grid->columnCount() - 1) {
            m_grid->setCurrentCell(row, column + 1);
            return;
        }
        // After the last column the edit goes to wrapColumn, clamped to the grid, on the next row.
        // Example: with 9 columns and wrapColumn 1, cell (3, 8) moves to (4, 1).
        column = qBound(0, m_variant.wrapColumn, m_grid->columnCount() - 1);
    }
    if (row < m_grid->rowCount() - 1)
        ++row;
    m_grid->setCurrentCell(row, column);
}

bool GridCellEditor::gridKey(QKeyEvent *event)
{
    if (isEditing())
        return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false; // shortcuts stay shortcuts
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape: // closes a dialog, as everywhere else
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const char16_t first = text.front().unicode();
    // Code units up to 32 are space and control characters such as Enter (13) and Backspace (8).
    // They open the cell's own text instead of replacing it.
    if (first <= 32) {
        startEdit(std::nullopt); // space, Enter, Backspace: the cell's own text
        return true;
    }
    // A leading surrogate passes, so a character outside the basic plane still starts an edit with
    // the typed text.
    if (!text.front().isPrint() && !text.front().isSurrogate())
        return false;
    startEdit(text);
    return true;
}

bool GridCellEditor::editorKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        finish(false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finish(true);
        // moveNext changes the current cell. finish ran first, so the current-cell signal finds no
        // edit left to commit.
        moveNext();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        finish(false);
        moveNext();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (event->modifiers() & Qt::AltModifier)
            return false; // Alt+Up/Down opens and closes a combo box's list
        finish(true);
        const int row = m_grid->currentRow();
        const int column = m_grid->currentColumn();
        if (event->key() == Qt::Key_Up && row > 0)
            m_grid->setCurrentCell(row - 1, column);
        else if (event->key() == Qt::Key_Down && row >= 0 && row < m_grid->rowCount() - 1)
            m_grid->setCurrentCell(row + 1, column);
        return true;
    }
    default:
        return false;
    }
}

bool GridCellEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid) {
        if (event->type() == QEvent::KeyPress)
            return gridKey(static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::FocusIn && isEditing())
            commit();
        return false;
    }
    if (watched == m_viewport.data()) {
        if (event->type() == QEvent::Resize && isEditing())
            place();
        return false;
    }
    // Keys from any editor or its children arrive here; those from an editor that is not the
    // active one are passed on.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *w = qobject_cast<QWidget *>(watched);
        if (!m_active || !within(m_active, w))
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // The editor's keys win over window shortcuts (Escape, Enter).
            switch (key->key()) {
            case Qt::Key_Escape:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                // Accepting the override makes Qt deliver these keys to the editor as key presses,
                // where editorKey handles them, instead of firing window shortcuts.
                event->accept();
                return true;
            default:
                return false;
            }
        }
        return editorKey(key);
    }
    return false;
}

void GridCellEditor::focusChanged(QWidget *old, QWidget *now)
{
    // The focus moved from the editor to another control of the same window
    // (a click on "Build Tags", an access key): the typed text is kept. A
    // popup (a combo box's list, a menu) or another window leaves the edit open.
    if (!m_active || !now || !within(m_active, old) || within(m_active, now))
        return;
    // When the focus returns to the grid itself, the grid's FocusIn branch in the filter commits
    // instead.
    if (now->window() != m_grid->window() || now == m_grid)
        return;
    commit();
}

} // namespace mivo
