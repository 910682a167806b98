// The list builder: the number-of-items boxes sizing the grids, the items
// typed into the grids with the keyboard, the three builds, copy with its
// question, the clear commands and the reduced menus.

#include "builders/lists/frmList.h"
#include "support/GuiHarness.h"
#include "support/KeyInput.h"
#include "support/StoreProbe.h"
#include "widgets/TagsBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// Object names of one list tab's controls, so a test can run the same steps on any tab by its
// index.
struct TabControls
{
    QString numItems, grid, edit, tags, build, clear, copy;
};

// Indexed like the tabs of sstListElements: 0 ordered, 1 unordered, 2 definition. The fourth tab,
// Image List, has no entry. numberOfItems also casts the same index to ListKind.
const TabControls kTabs[3] = {
    {u"txtNumItemsOrder"_s, u"grdOrListInput"_s, u"txtEditOrder"_s, u"txtTagsOrder"_s, u"cmdBuildOrder"_s,
     u"cmdClearOrder"_s, u"cmdCopyOrder"_s},
    {u"txtNumItemsUnOrder"_s, u"grdUnListInput"_s, u"txtEditUnOrder"_s, u"txtTagsUnorder"_s, u"cmdBuildUnOrder"_s,
     u"cmdClearUnOrder"_s, u"cmdCopyUnOrder"_s},
    {u"txtNumItemsDef"_s, u"grdDefListInput"_s, u"txtEditDef"_s, u"txtTagsDef"_s, u"cmdBuildDef"_s,
     u"cmdClearDef"_s, u"cmdCopyDef"_s},
};

// Turns '|' into CRLF and adds a final CRLF, so "||" marks a blank line: "<OL>||  <LI>Half||</OL>"
// becomes "<OL>\r\n\r\n  <LI>Half\r\n\r\n</OL>\r\n".
QString lines(const QString &joined)
{
    return joined.split(u'|').join(u"\r\n"_s) + u"\r\n"_s;
}

QString cell(QTableWidget *grid, int row, int column)
{
    // A cell with no item reads as empty, so rows added by the count compare equal to QString().
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

bool activate(QWidget *w)
{
    // Returns false if the window never becomes active; openList ignores the result.
    w->activateWindow();
    return QTest::qWaitForWindowActive(w) && QApplication::activeWindow() == w;
}

// Types one cell's text on the grid (its first key opens the editor) and
// presses Enter.
void typeCell(QTableWidget *grid, int row, int column, const QString &text)
{
    // The current cell is set before the focus, so the first typed key opens the editor on that
    // cell. An empty text sends a Space to open it.
    grid->setCurrentCell(row, column);
    grid->setFocus();
    if (text.isEmpty())
        press(grid, Qt::Key_Space, u" "_s);
    else
        type(nullptr, text);
    // Return goes to whichever widget holds the focus, which after typing is the open editor
    // rather than the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

} // namespace

class ListScreenTest : public QObject
{
    Q_OBJECT

    frmList *openList(GuiHarness &h)
    {
        h.navigator.open(BuilderId::List);
        // The window is activated so that the key events sent by the tests reach it.
        frmList *w = h.current<frmList>();
        if (w)
            activate(w);
        return w;
    }

    // The index matches kTabs and the captions checked in opensCleared.
    void showTab(frmList *w, int index) { child<QTabWidget>(w, u"sstListElements"_s)->setCurrentIndex(index); }

private Q_SLOTS:
    void opensCleared()
    {
        GuiHarness h;
        frmList *w = openList(h);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"List Tag Mivo"_s);
        QTabWidget *tabs = child<QTabWidget>(w, u"sstListElements"_s);
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        QCOMPARE(captions,
                 (QStringList{u"Ordered List"_s, u"UnOrdered List"_s, u"Definition List"_s, u"Image List"_s}));
        QCOMPARE(tabs->currentIndex(), 0);
        // On each of the three list tabs the count is empty, there are no rows, the editor box is
        // hidden and Build is disabled.
        for (const TabControls &t : kTabs) {
            QVERIFY(child<QLineEdit>(w, t.numItems)->text().isEmpty());
            QCOMPARE(child<QTableWidget>(w, t.grid)->rowCount(), 0);
            QVERIFY(!child<QLineEdit>(w, t.edit)->isVisible());
            QVERIFY(!child<QPushButton>(w, t.build)->isEnabled());
        }
        QCOMPARE(child<QComboBox>(w, u"cmbTypeOrder"_s)->currentText(), u"(Default)"_s);
        QCOMPARE(child<QComboBox>(w, u"cmbTypeUnOrder"_s)->count(), 4);
        QCOMPARE(child<QTableWidget>(w, u"grdDefListInput"_s)->columnCount(), 2);

        QStringList menus;
        for (QAction *a : w->menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, (QStringList{u"&File"_s, u"&Edit"_s, u"M&ivo"_s, u"&About"_s}));
        QStringList file;
        for (QAction *a : child<QMenu>(w, u"mnuFile"_s)->actions())
            file << (a->isSeparator() ? u"-"_s : a->text());
        QCOMPARE(file, (QStringList{u"Ba&ck To Menu"_s, u"-"_s, u"E&xit"_s}));
        QVERIFY(!w->findChild<QAction *>(u"mnuLinkmivo"_s));
        QVERIFY(w->findChild<QAction *>(u"mnuTablemivo"_s));
        // Nothing is read or written: no section, no message.
        QVERIFY(click(w, u"cmdCancel"_s));
        QVERIFY(h.platform.messages.isEmpty());
        // exists starts true, so the check proves that storedSection set it to false for the
        // missing LIST section.
        bool exists = true;
        storedSection(h.memory, u"LIST"_s, &exists);
        QVERIFY(!exists);
    }

    void numberOfItems_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("input");  // pasted into the box
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("buildEnabled");
        QTest::addColumn<QString>("afterLeaving");
        QTest::addColumn<bool>("refused");

        // Worked values: "3.7" gives 4 rows and becomes "4" on leaving; "-5" drops its sign.
        // Halves round to even, so "2.5" gives 2 and "254.5" gives 254. "255.5" rounds to 256 and
        // is refused, and "0.4" gives 0 rows and no Build.
        QTest::newRow("whole number") << 0 << u"3"_s << 3 << true << u"3"_s << false;
        QTest::newRow("rounded up, rewritten on leaving") << 0 << u"3.7"_s << 4 << true << u"4"_s << false;
        QTest::newRow("sign dropped") << 1 << u"-5"_s << 5 << true << u"5"_s << false;
        QTest::newRow("half to even, down") << 2 << u"254.5"_s << 254 << true << u"254"_s << false;
        QTest::newRow("half to even, up") << 0 << u"2.5"_s << 2 << true << u"2"_s << false;
        QTest::newRow("the maximum") << 1 << u"255"_s << 255 << true << u"255"_s << false;
        QTest::newRow("rounds over the maximum") << 0 << u"255.5"_s << 0 << false << QString() << true;
        QTest::newRow("far over the maximum") << 2 << u"99999"_s << 0 << false << QString() << true;
        QTest::newRow("no number clears") << 0 << u"many"_s << 0 << false << QString() << false;
        QTest::newRow("number then text") << 2 << u"4 items"_s << 4 << true << u"4"_s << false;
        QTest::newRow("rounds to no items: nothing to build") << 1 << u"0.4"_s << 0 << false << QString() << false;
    }

    void numberOfItems()
    {
        QFETCH(int, tab);
        QFETCH(QString, input);
        QFETCH(int, rows);
        QFETCH(bool, buildEnabled);
        QFETCH(QString, afterLeaving);
        QFETCH(bool, refused);
        GuiHarness h;
        frmList *w = openList(h);
        showTab(w, tab);
        const TabControls &t = kTabs[tab];
        QLineEdit *box = child<QLineEdit>(w, t.numItems);
        QTableWidget *grid = child<QTableWidget>(w, t.grid);
        // The box gets the focus before setText, so the later grid->setFocus is a real leave that
        // rewrites the text.
        box->setFocus();
        box->setText(input);
        // Rows follow the text at once, before the box is left; the definition tab always has two
        // columns.
        QCOMPARE(grid->rowCount(), rows);
        QCOMPARE(grid->columnCount(), tab == 2 ? 2 : 1);
        QCOMPARE(child<QPushButton>(w, t.build)->isEnabled(), buildEnabled);
        if (refused) {
            QCOMPARE(h.platform.messages.size(), 1);
            QCOMPARE(h.platform.messages[0].text, u"Too many items!  Maximum of 255 items."_s);
            QCOMPARE(h.platform.messages[0].title, u"Bad Input!"_s);
            QCOMPARE(h.platform.messages[0].icon, MsgIcon::Exclamation);
            // A refused count leaves the box empty, as well as showing the message.
            QVERIFY(box->text().isEmpty());
        } else {
            QVERIFY(h.platform.messages.isEmpty());
        }
        grid->setFocus();
        QCOMPARE(box->text(), afterLeaving);
        QCOMPARE(grid->rowCount(), rows);
        // The screen's own item count must match the grid, with the tab index cast to ListKind.
        QCOMPARE(w->itemCount(ListKind(tab)), rows);
    }

    void typingTheCount()
    {
        GuiHarness h;
        frmList *w = openList(h);
        QLineEdit *box = child<QLineEdit>(w, u"txtNumItemsOrder"_s);
        QTableWidget *grid = child<QTableWidget>(w, u"grdOrListInput"_s);
        box->setFocus();
        // Each keystroke resizes the grid: "2" gives 2 rows, then "25" gives 25, and clearing the
        // box gives 0.
        QTest::keyClick(box, Qt::Key_2);
        QCOMPARE(grid->rowCount(), 2);
        QTest::keyClick(box, Qt::Key_5);
        QCOMPARE(grid->rowCount(), 25);
        box->clear();
        QCOMPARE(grid->rowCount(), 0);
        QTest::keyClicks(box, u"30"_s);
        QCOMPARE(grid->rowCount(), 30);
        QVERIFY(h.platform.messages.isEmpty());
        // Going to "300" passes the 255 limit, so the count is refused: one message, an empty box,
        // no rows and Build disabled.
        QTest::keyClick(box, Qt::Key_0); // 300
        QCOMPARE(h.platform.count(u"Too many items!  Maximum of 255 items."_s), 1);
        QVERIFY(box->text().isEmpty());
        QCOMPARE(grid->rowCount(), 0);
        QVERIFY(!child<QPushButton>(w, u"cmdBuildOrder"_s)->isEnabled());
    }

    void build_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("listType"); // typed into the type combo; empty: left alone
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("compact");
        // Cells are listed in row-major order. On the definition tab they alternate term and
        // definition, so four cells make two rows.
        QTest::addColumn<QStringList>("cells"); // row by row, column by column
        QTest::addColumn<QString>("tags");

        QTest::newRow("ordered, type A, start 3")
            << 0 << u"A"_s << u"3"_s << false << QStringList{u"One"_s, u"Two"_s}
            << u"<OL TYPE=A START=3>||  <LI>One|  <LI>Two||</OL>"_s;
        // Start "-4" comes out as START=4, and an empty item still gives a bare <LI>.
        QTest::newRow("ordered, negative start, empty middle item")
            << 0 << QString() << u"-4"_s << true << QStringList{u"a"_s, QString(), u"c"_s}
            << u"<OL START=4 COMPACT>||  <LI>a|  <LI>|  <LI>c||</OL>"_s;
        // A start with no number comes out as START=0.
        QTest::newRow("ordered, start without a number")
            << 0 << QString() << u"x"_s << false << QStringList{u"a"_s} << u"<OL START=0>||  <LI>a||</OL>"_s;
        QTest::newRow("unordered, square, markup and Unicode kept")
            << 1 << u"square"_s << QString() << false << QStringList{u"<b>Bold</b> & co"_s, u"Grüße 😀"_s}
            << u"<UL TYPE=square>||  <LI><b>Bold</b> & co|  <LI>Grüße 😀||</UL>"_s;
        QTest::newRow("definition, compact, terms and definitions")
            << 2 << QString() << QString() << true << QStringList{u"HTML"_s, u"markup"_s, u"CSS"_s, u"style"_s}
            << u"<DL COMPACT>||  <DT>HTML|  <DD>markup|  <DT>CSS|  <DD>style||</DL>"_s;
    }

    void build()
    {
        QFETCH(int, tab);
        QFETCH(QString, listType);
        QFETCH(QString, start);
        QFETCH(bool, compact);
        QFETCH(QStringList, cells);
        QFETCH(QString, tags);
        GuiHarness h;
        frmList *w = openList(h);
        showTab(w, tab);
        const TabControls &t = kTabs[tab];
        const int columns = tab == 2 ? 2 : 1;
        // The row count is cells divided by columns, so definition rows must supply whole pairs.
        child<QLineEdit>(w, t.numItems)->setText(QString::number(cells.size() / columns));
        if (!listType.isEmpty())
            child<QComboBox>(w, tab == 0 ? u"cmbTypeOrder"_s : u"cmbTypeUnOrder"_s)->setEditText(listType);
        if (!start.isEmpty())
            child<QLineEdit>(w, u"txtStartOrder"_s)->setText(start);
        if (compact)
            QVERIFY(click(w, tab == 0 ? u"chkCompactOrder"_s : tab == 1 ? u"chkCompactUnOrder"_s : u"chkCompactDef"_s));

        // Enter moves along the rows, or across the columns on the definition tab.
        QTableWidget *grid = child<QTableWidget>(w, t.grid);
        grid->setCurrentCell(0, 0);
        grid->setFocus();
        for (qsizetype i = 0; i < cells.size(); ++i) {
            // The cell reached must be the i-th in row-major order: on the definition tab, i = 3
            // is row 1, column 1.
            QCOMPARE(grid->currentRow() * columns + grid->currentColumn(), int(i));
            if (cells[i].isEmpty())
                press(grid, Qt::Key_Space, u" "_s);
            else
                type(nullptr, cells[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QVERIFY(click(w, t.build));
        // The expected tags use '|' for line breaks, so they are expanded with lines() before
        // comparing.
        QCOMPARE(child<TagsBox>(w, t.tags)->tags(), lines(tags));
    }

    // A build pressed while an item is being typed takes that item too.
    void buildWhileTyping()
    {
        GuiHarness h;
        frmList *w = openList(h);
        child<QLineEdit>(w, u"txtNumItemsOrder"_s)->setText(u"1"_s);
        QTableWidget *grid = child<QTableWidget>(w, u"grdOrListInput"_s);
        grid->setCurrentCell(0, 0);
        grid->setFocus();
        type(nullptr, u"Half"_s);
        // The visible editor box shows the item is still being typed when Build is clicked; Build
        // must commit it and then hide the box.
        QVERIFY(child<QLineEdit>(w, u"txtEditOrder"_s)->isVisible());
        QVERIFY(click(w, u"cmdBuildOrder"_s));
        QCOMPARE(child<TagsBox>(w, u"txtTagsOrder"_s)->tags(), lines(u"<OL>||  <LI>Half||</OL>"_s));
        QVERIFY(!child<QLineEdit>(w, u"txtEditOrder"_s)->isVisible());
    }

    // Typing items locks the count; rows kept when the count shrinks; the
    // tab's clear command unlocks it and drops the items.
    void countLockedWhileEditing()
    {
        GuiHarness h;
        frmList *w = openList(h);
        QLineEdit *box = child<QLineEdit>(w, u"txtNumItemsOrder"_s);
        QTableWidget *grid = child<QTableWidget>(w, u"grdOrListInput"_s);
        box->setText(u"5"_s);
        // The count stays editable until an item is typed; after that it is read-only, so
        // Backspace leaves "5".
        QVERIFY(!box->isReadOnly());
        for (int r = 0; r < 5; ++r)
            typeCell(grid, r, 0, u"item%1"_s.arg(r + 1));
        QVERIFY(box->isReadOnly());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), u"5"_s);

        // setText ignores read-only. Shrinking to 3 keeps the first three items, and growing back
        // to 4 adds an empty row rather than bringing back "item4".
        box->setText(u"3"_s);
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(cell(grid, 2, 0), u"item3"_s);
        box->setText(u"4"_s);
        QCOMPARE(cell(grid, 3, 0), QString());

        // The tab's clear button unlocks and empties the count, and rows added afterwards start
        // empty.
        QVERIFY(click(w, u"cmdClearOrder"_s));
        QVERIFY(!box->isReadOnly());
        QVERIFY(box->text().isEmpty());
        box->setText(u"2"_s);
        QCOMPARE(cell(grid, 0, 0), QString());
    }

    void copyAsksToClear_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("yes");
        QTest::newRow("ordered, Yes") << 0 << true;
        QTest::newRow("unordered, No") << 1 << false;
        QTest::newRow("definition, Yes") << 2 << true;
    }

    void copyAsksToClear()
    {
        QFETCH(int, tab);
        QFETCH(bool, yes);
        GuiHarness h;
        frmList *w = openList(h);
        showTab(w, tab);
        const TabControls &t = kTabs[tab];
        child<QLineEdit>(w, t.numItems)->setText(u"1"_s);
        typeCell(child<QTableWidget>(w, t.grid), 0, 0, u"x"_s);
        QVERIFY(click(w, t.build));
        const QString built = child<TagsBox>(w, t.tags)->tags();
        // The answer is queued before Copy, so the recorded platform replies with it when the
        // question comes up.
        h.platform.messageAnswers.push_back(yes ? MsgResult::Yes : MsgResult::No);
        QVERIFY(click(w, t.copy));
        QCOMPARE(h.platform.clipboard, built);
        QCOMPARE(h.platform.messages.size(), 1);
        QCOMPARE(h.platform.messages[0].text, u"Tags copied to clipboard.\r\nClear the form?"_s);
        QCOMPARE(h.platform.messages[0].title, u"Clear Form?"_s);
        QCOMPARE(h.platform.messages[0].icon, MsgIcon::Question);
        QCOMPARE(h.platform.messages[0].buttons, MsgButtons::YesNo);
        // Yes empties the tags, the rows and the count; No leaves all three as they were.
        QCOMPARE(child<TagsBox>(w, t.tags)->tags(), yes ? QString() : built);
        QCOMPARE(child<QTableWidget>(w, t.grid)->rowCount(), yes ? 0 : 1);
        QCOMPARE(child<QLineEdit>(w, t.numItems)->text(), yes ? QString() : u"1"_s);
    }

    void clearCommands()
    {
        GuiHarness h;
        frmList *w = openList(h);
        // Every list tab is filled and built first, so each clear can be checked against tabs that
        // hold content.
        for (int i = 0; i < 3; ++i) {
            showTab(w, i);
            child<QLineEdit>(w, kTabs[i].numItems)->setText(u"2"_s);
            typeCell(child<QTableWidget>(w, kTabs[i].grid), 0, 0, u"x"_s);
            QVERIFY(click(w, kTabs[i].build));
        }
        child<QComboBox>(w, u"cmbTypeUnOrder"_s)->setEditText(u"disc"_s);
        child<QLineEdit>(w, u"txtStartOrder"_s)->setText(u"7"_s);
        // One tab's button clears that tab only.
        QVERIFY(click(w, u"cmdClearUnOrder"_s));
        QCOMPARE(child<QComboBox>(w, u"cmbTypeUnOrder"_s)->currentText(), u"(Default)"_s);
        QCOMPARE(child<QTableWidget>(w, u"grdUnListInput"_s)->rowCount(), 0);
        QCOMPARE(child<QTableWidget>(w, u"grdOrListInput"_s)->rowCount(), 2);
        QVERIFY(!child<TagsBox>(w, u"txtTagsDef"_s)->tags().isEmpty());
        // Edit "Clear Form" clears them all.
        QVERIFY(trigger(w, u"mnuClear"_s));
        for (const TabControls &t : kTabs) {
            QCOMPARE(child<QTableWidget>(w, t.grid)->rowCount(), 0);
            QVERIFY(child<TagsBox>(w, t.tags)->tags().isEmpty());
            QVERIFY(!child<QPushButton>(w, t.build)->isEnabled());
        }
        QVERIFY(child<QLineEdit>(w, u"txtStartOrder"_s)->text().isEmpty());
    }
};

QTEST_MAIN(ListScreenTest)
#include "tst_list.moc"
