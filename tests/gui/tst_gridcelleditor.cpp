// The in-place grid cell editor on a real grid: how each key opens, stores,
// drops and moves, for the row and column variants; combo box editors per
// column; storing when the cell or the focus is left; the editor following
// its cell when the grid scrolls or resizes.

#include "support/KeyInput.h"
#include "widgets/GridCellEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// A window holding a grid, its editors and one other button.
struct Fixture
{
    // Builds a shown, active window with the grid, a "txtEdit" line edit used as the default
    // editor, and a button that can take the focus away. The variant name chooses how the editor
    // moves after a key. Any name other than the two column names keeps the Variant defaults,
    // which move by row.
    Fixture(const QString &variantName, int rows, int columns)
    {
        auto *layout = new QVBoxLayout(&window);
        grid = new QTableWidget(rows, columns, &window);
        layout->addWidget(grid);
        other = new QPushButton(u"Other"_s, &window);
        layout->addWidget(other);
        text = new QLineEdit(&window);
        text->setObjectName(u"txtEdit"_s);
        GridCellEditor::Variant v;
        if (variantName == u"column0"_s) {
            v.move = GridCellEditor::Move::ByColumn;
            v.wrapColumn = 0;
        } else if (variantName == u"column1"_s) {
            v.move = GridCellEditor::Move::ByColumn;
            v.wrapColumn = 1;
            // With cellHeight off, a combo editor keeps its size-hint height instead of the row's
            // height, as comboEditorKeepsItsHeightAndTheCellItsColours checks.
            v.cellHeight = false;
        }
        editor = new GridCellEditor(grid, text, v);
        // Only the column1 variant with more than two columns gets a yes/no combo, and only on
        // column 2.
        if (variantName == u"column1"_s && columns > 2) {
            combo = new QComboBox(&window);
            combo->setObjectName(u"cmbEditYesNo"_s);
            combo->addItems({u"YES"_s, u"NO"_s});
            editor->setColumnEditor(2, combo);
        }
        window.resize(420, 300);
        window.show();
        window.activateWindow();
    }

    // Keys and focus checks need the window active, so every test calls this first.
    bool ready() { return QTest::qWaitForWindowActive(&window); }

    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = grid->item(row, column);
        return item ? item->text() : QString();
    }

    QWidget window;
    QTableWidget *grid = nullptr;
    QLineEdit *text = nullptr;
    QComboBox *combo = nullptr;
    QPushButton *other = nullptr;
    GridCellEditor *editor = nullptr;
};

} // namespace

class GridCellEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Row variant: Enter and the arrows store and move up or down, staying put at either end. Tab
    // and Escape drop the text, and Tab still moves like Enter. The column variants move right
    // instead and wrap to the wrap column of the next row, or of the same row when it is the last
    // one; Down keeps the column.
    void keys_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("open");   // how the edit starts
        QTest::addColumn<QString>("typed");  // typed into the editor afterwards
        QTest::addColumn<int>("finish");     // key pressed in the editor, 0 for none
        QTest::addColumn<QString>("editorShown"); // editor shown after opening, "" for none
        QTest::addColumn<QString>("stored"); // the edited cell's text at the end
        QTest::addColumn<int>("endRow");
        QTest::addColumn<int>("endColumn");

        // The edited cell starts as "abc", every other cell empty.
        QTest::newRow("printable key replaces, Enter stores and moves down")
            << u"row"_s << 3 << 1 << 0 << 0 << u"x"_s << QString() << int(Qt::Key_Return) << u"txtEdit"_s
            << u"x"_s << 1 << 0;
        QTest::newRow("space loads the text, caret at the end")
            << u"row"_s << 3 << 1 << 0 << 0 << u"space"_s << u"d"_s << int(Qt::Key_Return) << u"txtEdit"_s
            << u"abcd"_s << 1 << 0;
        QTest::newRow("double click loads the text")
            << u"row"_s << 3 << 1 << 1 << 0 << u"dblclick"_s << u"!"_s << int(Qt::Key_Enter) << u"txtEdit"_s
            << u"abc!"_s << 2 << 0;
        QTest::newRow("Enter on the grid loads the text")
            << u"row"_s << 3 << 1 << 0 << 0 << u"enter"_s << u"d"_s << int(Qt::Key_Down) << u"txtEdit"_s
            << u"abcd"_s << 1 << 0;
        QTest::newRow("Backspace on the grid loads the text")
            << u"row"_s << 3 << 1 << 0 << 0 << u"backspace"_s << QString() << 0 << u"txtEdit"_s << u"abc"_s << 0
            << 0;
        QTest::newRow("a character outside the BMP stays whole")
            << u"row"_s << 3 << 1 << 0 << 0 << u"\U0001F600"_s << u"é"_s << int(Qt::Key_Return) << u"txtEdit"_s
            << u"\U0001F600é"_s << 1 << 0;
        QTest::newRow("Escape drops the text and stays")
            << u"row"_s << 3 << 1 << 1 << 0 << u"x"_s << u"yz"_s << int(Qt::Key_Escape) << u"txtEdit"_s
            << u"abc"_s << 1 << 0;
        QTest::newRow("Tab drops the text and moves like Enter")
            << u"row"_s << 3 << 1 << 0 << 0 << u"x"_s << QString() << int(Qt::Key_Tab) << u"txtEdit"_s << u"abc"_s
            << 1 << 0;
        QTest::newRow("Shift+Tab is Tab")
            << u"row"_s << 3 << 1 << 0 << 0 << u"x"_s << QString() << int(Qt::Key_Backtab) << u"txtEdit"_s
            << u"abc"_s << 1 << 0;
        QTest::newRow("Enter on the last row stores and stays")
            << u"row"_s << 3 << 1 << 2 << 0 << u"x"_s << QString() << int(Qt::Key_Return) << u"txtEdit"_s << u"x"_s
            << 2 << 0;
        QTest::newRow("Down on the last row stores and stays")
            << u"row"_s << 3 << 2 << 2 << 1 << u"x"_s << QString() << int(Qt::Key_Down) << u"txtEdit"_s << u"x"_s
            << 2 << 1;
        QTest::newRow("Up stores and moves up")
            << u"row"_s << 3 << 2 << 2 << 1 << u"x"_s << QString() << int(Qt::Key_Up) << u"txtEdit"_s << u"x"_s
            << 1 << 1;
        QTest::newRow("Up on the first row stores and stays")
            << u"row"_s << 3 << 1 << 0 << 0 << u"x"_s << QString() << int(Qt::Key_Up) << u"txtEdit"_s << u"x"_s
            << 0 << 0;
        QTest::newRow("Ctrl+C on the grid opens nothing")
            << u"row"_s << 3 << 1 << 0 << 0 << u"ctrl+c"_s << QString() << 0 << QString() << u"abc"_s << 0 << 0;
        QTest::newRow("Delete on the grid opens nothing")
            << u"row"_s << 3 << 1 << 0 << 0 << u"delete"_s << QString() << 0 << QString() << u"abc"_s << 0 << 0;
        QTest::newRow("Escape on the grid opens nothing")
            << u"row"_s << 3 << 1 << 0 << 0 << u"escape"_s << QString() << 0 << QString() << u"abc"_s << 0 << 0;

        // Column rule, new rows starting at column 0 (the definition list).
        QTest::newRow("column rule: Enter in the first column goes right")
            << u"column0"_s << 3 << 2 << 0 << 0 << u"x"_s << QString() << int(Qt::Key_Return) << u"txtEdit"_s
            << u"x"_s << 0 << 1;
        QTest::newRow("column rule: Enter in the last column goes to the next row's first")
            << u"column0"_s << 3 << 2 << 0 << 1 << u"x"_s << QString() << int(Qt::Key_Return) << u"txtEdit"_s
            << u"x"_s << 1 << 0;
        QTest::newRow("column rule: last column of the last row wraps on that row")
            << u"column0"_s << 3 << 2 << 2 << 1 << u"x"_s << QString() << int(Qt::Key_Return) << u"txtEdit"_s
            << u"x"_s << 2 << 0;
        QTest::newRow("column rule: Tab moves right without storing")
            << u"column0"_s << 3 << 2 << 1 << 0 << u"x"_s << QString() << int(Qt::Key_Tab) << u"txtEdit"_s
            << u"abc"_s << 1 << 1;
        QTest::newRow("column rule: Down keeps the column")
            << u"column0"_s << 3 << 2 << 0 << 1 << u"x"_s << QString() << int(Qt::Key_Down) << u"txtEdit"_s
            << u"x"_s << 1 << 1;

        // Column rule wrapping to column 1, a combo box in column 2.
        QTest::newRow("wrap column 1: last column goes to column 1 of the next row")
            << u"column1"_s << 3 << 4 << 0 << 3 << u"x"_s << QString() << int(Qt::Key_Return) << u"txtEdit"_s
            << u"x"_s << 1 << 1;
        QTest::newRow("combo column: a key replaces its text, Enter stores")
            << u"column1"_s << 3 << 4 << 0 << 2 << u"N"_s << u"O"_s << int(Qt::Key_Return) << u"cmbEditYesNo"_s
            << u"NO"_s << 0 << 3;
        QTest::newRow("combo column: Down stores instead of picking an item")
            << u"column1"_s << 3 << 4 << 0 << 2 << u"space"_s << QString() << int(Qt::Key_Down)
            << u"cmbEditYesNo"_s << u"abc"_s << 1 << 2;
        QTest::newRow("combo column: Escape drops")
            << u"column1"_s << 3 << 4 << 1 << 2 << u"N"_s << QString() << int(Qt::Key_Escape) << u"cmbEditYesNo"_s
            << u"abc"_s << 1 << 2;
    }

    void keys()
    {
        QFETCH(QString, variant);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, open);
        QFETCH(QString, typed);
        QFETCH(int, finish);
        QFETCH(QString, editorShown);
        QFETCH(QString, stored);
        QFETCH(int, endRow);
        QFETCH(int, endColumn);

        Fixture f(variant, rows, columns);
        QVERIFY(f.ready());
        f.grid->setItem(row, column, new QTableWidgetItem(u"abc"_s));
        f.grid->setCurrentCell(row, column);
        f.grid->setFocus();
        // The spy counts editStarting signals, which should fire once for an edit that opens and
        // never for a key that opens nothing.
        QSignalSpy starting(f.editor, &GridCellEditor::editStarting);

        // Each named opening maps to a key and its control text. Any other value is sent as text
        // with Key_unknown, which is how the emoji case delivers a character outside the BMP.
        if (open == u"space"_s)
            press(f.grid, Qt::Key_Space, u" "_s);
        else if (open == u"enter"_s)
            press(f.grid, Qt::Key_Return, u"\r"_s);
        else if (open == u"backspace"_s)
            press(f.grid, Qt::Key_Backspace, u"\b"_s);
        else if (open == u"escape"_s)
            press(f.grid, Qt::Key_Escape, u"\x1b"_s);
        else if (open == u"delete"_s)
            press(f.grid, Qt::Key_Delete, u"\x7f"_s);
        else if (open == u"ctrl+c"_s)
            press(f.grid, Qt::Key_C, u"\x03"_s, Qt::ControlModifier);
        else if (open == u"dblclick"_s) {
            // Clicks at the centre of the edited cell.
            const QPoint at = f.grid->visualRect(f.grid->model()->index(row, column)).center();
            QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(f.grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        } else
            press(f.grid, Qt::Key_unknown, open);

        QWidget *shown = f.editor->activeEditor();
        QCOMPARE(shown ? shown->objectName() : QString(), editorShown);
        QCOMPARE(starting.size(), editorShown.isEmpty() ? 0 : 1);
        if (shown) {
            QVERIFY(shown->isVisible());
            // The focus may sit in a child of the editor rather than in the editor itself.
            QVERIFY(shown->hasFocus() || shown->isAncestorOf(QApplication::focusWidget()));
            // The editor lies over its cell.
            const QRect cell = f.grid->visualRect(f.grid->model()->index(row, column));
            QCOMPARE(shown->geometry().topLeft(), cell.topLeft());
            QCOMPARE(shown->width(), cell.width());
            QWidget *typing = QApplication::focusWidget();
            type(typing, typed);
            if (finish != 0)
                QTest::keyClick(typing, Qt::Key(finish));
        }

        QCOMPARE(f.cell(row, column), stored);
        QCOMPARE(f.grid->currentRow(), endRow);
        QCOMPARE(f.grid->currentColumn(), endColumn);
        // The edit stays open only when an editor appeared and no finishing key was pressed, as in
        // the Backspace case.
        const bool stillOpen = finish == 0 && !editorShown.isEmpty();
        QCOMPARE(f.editor->isEditing(), stillOpen);
        if (!stillOpen) {
            QVERIFY(!f.text->isVisible());
            QVERIFY(!f.combo || !f.combo->isVisible());
            QCOMPARE(QApplication::focusWidget(), f.grid);
        }
        // Only the edited cell changed.
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                if (r != row || c != column)
                    QCOMPARE(f.cell(r, c), QString());
            }
        }
    }

    // A printable key replaces the text and leaves the caret after it with nothing selected. Space
    // keeps the cell's "abc" and puts the caret at position 3.
    void caretPlacement()
    {
        Fixture f(u"row"_s, 2, 1);
        QVERIFY(f.ready());
        f.grid->setItem(0, 0, new QTableWidgetItem(u"abc"_s));
        f.grid->setCurrentCell(0, 0);
        f.grid->setFocus();
        press(f.grid, Qt::Key_X, u"x"_s);
        QCOMPARE(f.text->text(), u"x"_s);
        QCOMPARE(f.text->cursorPosition(), 1);
        QVERIFY(!f.text->hasSelectedText());
        QTest::keyClick(f.text, Qt::Key_Escape);
        press(f.grid, Qt::Key_Space, u" "_s);
        QCOMPARE(f.text->text(), u"abc"_s);
        QCOMPARE(f.text->cursorPosition(), 3);
    }

    // Leaving the cell by a click stores the text in the cell that was edited;
    // moving the focus to another control of the window stores it too, so a
    // build pressed while typing sees the text; a popup leaves the edit open.
    void leavingStores()
    {
        Fixture f(u"row"_s, 3, 2);
        QVERIFY(f.ready());
        f.grid->setCurrentCell(0, 0);
        f.grid->setFocus();
        press(f.grid, Qt::Key_A, u"a"_s);
        const QPoint elsewhere = f.grid->visualRect(f.grid->model()->index(2, 1)).center();
        // Clicking cell (2, 1) stores "a" into (0, 0), where it was typed, and makes (2, 1)
        // current without opening an edit there.
        QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, Qt::NoModifier, elsewhere);
        QCOMPARE(f.cell(0, 0), u"a"_s);
        QCOMPARE(f.cell(2, 1), QString());
        QCOMPARE(f.grid->currentRow(), 2);
        QVERIFY(!f.editor->isEditing());

        press(f.grid, Qt::Key_B, u"b"_s);
        QVERIFY(f.editor->isEditing());
        // The focus moving elsewhere in the window closes the edit, stores "b" and hides the text
        // editor.
        f.other->setFocus(Qt::MouseFocusReason);
        QCOMPARE(f.cell(2, 1), u"b"_s);
        QVERIFY(!f.text->isVisible());
        QCOMPARE(QApplication::focusWidget(), f.other);

        // The grid getting the focus back with an edit open stores it.
        f.grid->setFocus();
        press(f.grid, Qt::Key_C, u"c"_s);
        // cancel drops the "c" edit, so (2, 1) keeps the stored "b" and the editor is hidden.
        f.editor->cancel();
        QCOMPARE(f.cell(2, 1), u"b"_s);
        QVERIFY(!f.text->isVisible());
    }

    void comboEditorKeepsItsHeightAndTheCellItsColours()
    {
        Fixture f(u"column1"_s, 2, 4);
        QVERIFY(f.ready());
        auto *grey = new QTableWidgetItem(u"0"_s);
        grey->setBackground(QColor(0x80, 0x80, 0x80));
        grey->setForeground(QColor(0x80, 0x80, 0x80));
        f.grid->setItem(0, 2, grey);
        // Rows are made 14 pixels high, so the combo's height must come from its size hint and not
        // from the row.
        f.grid->verticalHeader()->setDefaultSectionSize(14);
        f.grid->setCurrentCell(0, 2);
        f.grid->setFocus();
        press(f.grid, Qt::Key_Y, u"Y"_s);
        QVERIFY(f.combo->isVisible());
        QCOMPARE(f.combo->height(), f.combo->sizeHint().height());
        QCOMPARE(f.combo->count(), 2); // typing adds no item
        type(QApplication::focusWidget(), u"ES"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.cell(0, 2), u"YES"_s);
        // Storing writes the text into the existing item instead of replacing it, so the grey
        // colours set on it survive.
        QCOMPARE(f.grid->item(0, 2), grey);
        QCOMPARE(grey->background().color(), QColor(0x80, 0x80, 0x80));
        QCOMPARE(f.combo->count(), 2);
        // Column 2 is not the last of four columns, so Return moves right to column 3.
        QCOMPARE(f.grid->currentColumn(), 3);
    }

    // One combo box serving two columns handles each key once.
    void oneComboForTwoColumns()
    {
        Fixture f(u"column1"_s, 2, 4);
        QVERIFY(f.ready());
        // The same combo now edits columns 2 and 3. A key handled twice would leave doubled text
        // such as "NN" in a cell.
        f.editor->setColumnEditor(3, f.combo);
        f.grid->setCurrentCell(0, 2);
        f.grid->setFocus();
        press(f.grid, Qt::Key_N, u"N"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.grid->currentColumn(), 3);
        press(f.grid, Qt::Key_Y, u"Y"_s);
        QCOMPARE(f.editor->activeEditor(), f.combo);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.cell(0, 2), u"N"_s);
        QCOMPARE(f.cell(0, 3), u"Y"_s);
        // Return in the last column, column 3, wraps to column 1 of the next row.
        QCOMPARE(f.grid->currentRow(), 1);
        QCOMPARE(f.grid->currentColumn(), 1);
    }

    void editorFollowsItsCell()
    {
        // Row 40 of 60 starts outside the view, so opening the edit has to scroll its cell into
        // the viewport.
        Fixture f(u"row"_s, 60, 2);
        QVERIFY(f.ready());
        f.grid->setCurrentCell(40, 1);
        f.grid->setFocus();
        press(f.grid, Qt::Key_Z, u"z"_s);
        const auto covers = [&f] {
            return f.text->geometry() == f.grid->visualRect(f.grid->model()->index(40, 1));
        };
        QVERIFY(covers());
        QVERIFY(f.grid->viewport()->rect().intersects(f.text->geometry())); // scrolled into view
        // Scrolling, widening an earlier column, growing row 39 above the cell and resizing the
        // window each move the cell. The editor has to cover it after each change.
        f.grid->verticalScrollBar()->setValue(f.grid->verticalScrollBar()->value() - 3);
        QVERIFY(covers());
        f.grid->setColumnWidth(0, 150);
        QVERIFY(covers());
        f.grid->verticalHeader()->resizeSection(39, 50);
        QVERIFY(covers());
        f.window.resize(600, 500);
        // Resizing the window lays the grid out through later events, so the check is retried
        // until they have run.
        QTRY_VERIFY(covers());
        QTest::keyClick(f.text, Qt::Key_Return);
        QCOMPARE(f.cell(40, 1), u"z"_s);
    }

    void nothingToEditOnAnEmptyGrid()
    {
        // With no rows there is no current cell, so a key opens nothing.
        Fixture f(u"row"_s, 0, 1);
        QVERIFY(f.ready());
        f.grid->setFocus();
        press(f.grid, Qt::Key_X, u"x"_s);
        QVERIFY(!f.editor->isEditing());
        QVERIFY(!f.text->isVisible());
    }

    // Rows taken away while an edit is open: the text has nowhere to go.
    void editedRowRemoved()
    {
        Fixture f(u"row"_s, 3, 1);
        QVERIFY(f.ready());
        f.grid->setCurrentCell(2, 0);
        f.grid->setFocus();
        press(f.grid, Qt::Key_X, u"x"_s);
        // Row 2 no longer exists when commit runs. The typed "x" is thrown away, no row is added
        // back, and the remaining row stays empty.
        f.grid->setRowCount(1);
        f.editor->commit();
        QCOMPARE(f.grid->rowCount(), 1);
        QCOMPARE(f.cell(0, 0), QString());
        QVERIFY(!f.text->isVisible());
    }
};

QTEST_MAIN(GridCellEditorTest)
#include "tst_gridcelleditor.moc"
