#pragma once

// In-place editing of a grid whose cells cannot be typed into directly.
//
// Each grid has companion editors (a line edit, and optionally editable combo
// boxes for given columns) that stay hidden until the author starts editing
// the current cell; the editor is then laid over that cell, filled, shown and
// focused. Keys:
// - on the grid: a printable key opens the editor holding just that
//   character; space, Enter, Backspace or a double click open it holding the
//   cell's text with the caret at the end;
// - in the editor: Enter stores the text and moves on by the grid's rule;
//   Tab (and Shift+Tab) and Escape drop the text (Tab then moves on like
//   Enter, Escape stays); Up and Down store it and move one row;
// - the grid getting the focus back, the current cell changing, or the focus
//   moving to another control of the window stores the text.
// The editor covers the cell while the grid scrolls or resizes.
//
// A grid with choice columns, moving along the columns and starting each new
// row at column 1, with the combo boxes keeping their own height:
//   GridCellEditor::Variant v{GridCellEditor::Move::ByColumn, 1, false};
//   auto *editor = new GridCellEditor(grid, txtEdit, v);
//   editor->setColumnEditor(2, cmbYesNo); // one combo box may serve several columns
//   editor->setColumnEditor(7, cmbScroll);
//   editor->setColumnEditor(8, cmbYesNo);
// Storing a text keeps the cell's own colours (grey cells stay grey).

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace mivo {

class GridCellEditor : public QObject
{
    Q_OBJECT
public:
    // Where Enter and Tab go after an edit.
    enum class Move {
        ByRow,    // the next row, same column; nothing moves on the last row
        ByColumn, // the next column; after the last one, column wrapColumn of the next row
    };

    struct Variant
    {
        Move move = Move::ByRow;
        int wrapColumn = 0;
        // true: the editor takes the cell's height; false: it keeps its own
        // (combo boxes look wrong squeezed into a short row).
        bool cellHeight = true;
    };

    // Edits `grid` with `textEditor`, used for every column without an editor
    // of its own. Both stay owned by their parents; the editors are moved
    // onto the grid's viewport and hidden. The grid's own editing is turned off.
    GridCellEditor(QTableWidget *grid, QLineEdit *textEditor, const Variant &variant);

    // Cells of `column` are edited with an editable combo box instead.
    void setColumnEditor(int column, QComboBox *editor);

    const Variant &variant() const { return m_variant; }
    void setVariant(const Variant &variant) { m_variant = variant; }

    bool isEditing() const { return !m_active.isNull(); }
    // The editor shown, or null when idle.
    QWidget *activeEditor() const { return m_active; }
    // The editor of a column.
    QWidget *editorFor(int column) const;

    // Starts editing the current cell: with `typed` the editor holds that text
    // with the caret after it, without it the cell's text with the caret at
    // the end. Does nothing on a grid without a current cell.
    void startEdit(const std::optional<QString> &typed);
    // Stores the editor's text in the cell being edited and hides it.
    void commit();
    // Hides the editor; its text is dropped.
    void cancel();

Q_SIGNALS:
    // Just before the editor is shown over (row, column).
    void editStarting(int row, int column);
    // After the editor's text went into (row, column).
    void committed(int row, int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finish(bool store);
    void moveNext();
    void place();
    bool gridKey(QKeyEvent *event);
    bool editorKey(QKeyEvent *event);
    void adopt(QWidget *editor);
    void focusChanged(QWidget *old, QWidget *now);

    QTableWidget *m_grid;
    // Kept apart so that events reaching the filter while the grid is being
    // destroyed are told apart without calling into the half-gone grid.
    QPointer<QWidget> m_viewport;
    QLineEdit *m_text;
    QHash<int, QComboBox *> m_columnEditors;
    Variant m_variant;
    QPointer<QWidget> m_active;
    int m_row = -1;
    int m_column = -1;
};

} // namespace mivo
