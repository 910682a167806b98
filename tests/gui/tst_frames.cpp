// The frameset builder and its attribute grid: the count boxes, the
// orientation buttons, the grid laid out for either orientation, editing it
// with the keyboard, the default combos, building, and going back.

#include "builders/frames/frmFrame.h"
#include "builders/frames/frmFrameAttribs.h"
#include "support/GuiHarness.h"
#include "widgets/GridCellEditor.h"
#include "widgets/RotatedLabel.h"
#include "widgets/TagsBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// Opens the frameset builder through the navigator and returns it as the harness's current screen.
// The messages recorded on opening are emptied, so a later count of messages starts at zero.
// openGrid treats a null result as a failure.
frmFrame *openFrame(GuiHarness &h)
{
    h.navigator.open(BuilderId::Frame);
    h.platform.messages.clear(); // the first visit's "Resetting saved settings."
    return h.current<frmFrame>();
}

// The attribute grid for counts typed into the frameset builder.
frmFrameAttribs *openGrid(GuiHarness &h, const QString &rows, const QString &columns, bool rowsFirst,
                          bool noFrames = false)
{
    // The counts are set as whole strings rather than typed, the way a paste would place them. So
    // values such as "-3" or ".4" reach the builder without the per-key filtering that countBoxes
    // exercises.
    frmFrame *w = openFrame(h);
    if (!w)
        return nullptr;
    child<QLineEdit>(w, u"txtNumRows"_s)->setText(rows);
    child<QLineEdit>(w, u"txtNumColumns"_s)->setText(columns);
    child<QCheckBox>(w, u"chkNoFrames"_s)->setChecked(noFrames);
    // A failed click returns null. A count pair the builder refuses also yields null, because
    // attributeScreen then has no grid; orientationButtons relies on exactly that.
    if (!click(w, rowsFirst ? u"cmdRows"_s : u"cmdColumns"_s))
        return nullptr;
    return w->attributeScreen();
}

// Cells without an item read as an empty string, so untouched cells compare equal to QString().
QString cell(frmFrameAttribs *g, int row, int column)
{
    const QTableWidgetItem *item = child<QTableWidget>(g, u"fgAttributes"_s)->item(row, column);
    return item ? item->text() : QString();
}

// Sends the key to whichever widget holds the focus at that moment, so it follows the focus as
// cell editors open and close.
void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), k, mods);
}

// Key by key to whichever control has the focus (the first key may open an editor).
void typeText(const QString &text)
{
    // One keyClicks call per character. Once the first key has opened an editor and moved the
    // focus into it, the remaining characters go to that editor instead of the grid.
    for (QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

QString tags(QWidget *w)
{
    return child<TagsBox>(w, u"txtTags"_s)->tags();
}

// Expected output for a 1 by 1 grid whose only frame has the name "a", an empty source, zero
// border and margins and AUTO scrolling. Every line ends in CRLF.
const QString kOnlyFrameNamed = u"<FRAMESET ROWS=\"*\" BORDER=\"0\">\r\n  <FRAMESET COLS=\"*\">\r\n"
                                "    <FRAME SRC=\"\" NAME=\"a\" MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\" SCROLLING=\"AUTO\">\r\n"
                                "  </FRAMESET>\r\n</FRAMESET>\r\n"_s;

} // namespace

class FramesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each case gives the text typed, the text shown while the box still has the focus, and the
    // text once Tab has left it. For example, "x3" shows "3" because the letter is refused, and
    // leaving turns it into " 3" with a leading space. "-" and "0" leave the box empty.
    void countBoxes()
    {
        GuiHarness h;
        frmFrame *w = openFrame(h);
        QVERIFY(w);
        w->show();
        // The window must really be active, or Tab would not move the focus between controls and
        // the reformatting on leaving would never run.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QLineEdit *rows = child<QLineEdit>(w, u"txtNumRows"_s);
        const struct
        {
            const char16_t *typed, *shown, *afterLeaving;
        } cases[] = {
            {u"-", u"", u""}, {u"0", u"", u""}, {u"x3", u"3", u" 3"}, {u"12", u"12", u" 12"}, {u"2.5", u"2.5", u" 2.5"},
        };
        for (const auto &c : cases) {
            rows->setFocus();
            rows->clear();
            QTest::keyClicks(rows, QString::fromUtf16(c.typed));
            QCOMPARE(rows->text(), QString::fromUtf16(c.shown));
            key(Qt::Key_Tab);
            QVERIFY(!rows->hasFocus());
            // The leading space appears only after leaving, so the shown text and the left text
            // differ by that space for every count that is kept.
            QCOMPARE(rows->text(), QString::fromUtf16(c.afterLeaving));
        }
        // Pasted whole, a negative count stays until the box is left.
        rows->setFocus();
        rows->clear();
        rows->insert(u"-3"_s);
        QCOMPARE(rows->text(), u"-3"_s);
        key(Qt::Key_Tab);
        // Leaving drops the sign and adds the same leading space that typed counts get.
        QCOMPARE(rows->text(), u" 3"_s);
    }

    // "message" expects exactly one error box and "opens" expects the attribute grid to appear. An
    // 11 on either side is refused with the message while 10 by 10 opens. ".4" counts as no frame.
    // An empty box refuses silently, and a pasted "-3" opens.
    void orientationButtons_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<bool>("message");
        QTest::addColumn<bool>("opens");
        QTest::newRow("3 by 11") << u"3"_s << u"11"_s << true << false;
        QTest::newRow("11 by 3") << u"11"_s << u"3"_s << true << false;
        QTest::newRow("rounds to no frame") << u".4"_s << u"3"_s << true << false;
        QTest::newRow("empty rows") << QString() << u"2"_s << false << false;
        QTest::newRow("empty columns") << u"2"_s << QString() << false << false;
        QTest::newRow("10 by 10") << u"10"_s << u"10"_s << false << true;
        QTest::newRow("pasted -3 by 2") << u"-3"_s << u"2"_s << false << true;
    }

    void orientationButtons()
    {
        QFETCH(QString, rows);
        QFETCH(QString, columns);
        QFETCH(bool, message);
        QFETCH(bool, opens);
        // A fresh harness for each button, so recorded messages and the open screen do not carry
        // over from the other orientation.
        for (bool rowsFirst : {true, false}) {
            GuiHarness h;
            frmFrameAttribs *g = openGrid(h, rows, columns, rowsFirst, true);
            frmFrame *w = h.current<frmFrame>();
            QCOMPARE(g != nullptr, opens);
            QCOMPARE(h.platform.messages.size(), message ? 1 : 0);
            if (message) {
                const RecordedMessage &m = h.platform.messages.first();
                QCOMPARE(m.text, u"Improper number of rows/columns entered, please try again."_s);
                QCOMPARE(m.title, u"Error in Input"_s);
                QCOMPARE(m.icon, MsgIcon::Exclamation);
            }
            // The builder is hidden exactly when the grid opened, and stays shown when the counts
            // were refused.
            QCOMPARE(w->isHidden(), opens);
            if (opens) {
                QCOMPARE(w->RowColSwitch, rowsFirst);
                QVERIFY(g->isVisible());
                // Each outer line takes one heading row plus one row per inner frame. For 10 by 10
                // that is 10 * (10 + 1) = 110 rows in either orientation.
                QCOMPARE(g->TotalRows, rowsFirst ? g->NumRows * (g->NumCols + 1) : g->NumCols * (g->NumRows + 1));
            }
        }
    }

    void gridLayout_data()
    {
        QTest::addColumn<bool>("rowsFirst");
        QTest::addColumn<QString>("caption");
        // Rows and columns swap every caption between the two orientations, while lblHead(7) keeps
        // the same text in both.
        QTest::addColumn<QStringList>("texts"); // lblAcross, rtVertical, lblHead(0), (3), (11), (12)
        QTest::addColumn<QString>("tip0");
        QTest::addColumn<QString>("innerLabel10");
        QTest::newRow("rows first") << true << u"Rows By Columns"_s
                                    << QStringList{u"Columns"_s, u"Rows"_s, u"Height"_s, u"Width"_s, u"Row:"_s,
                                                   u"Column:"_s}
                                    << u"Height of Row"_s << u"Colmn #10"_s;
        QTest::newRow("columns first") << false << u"Columns By Rows"_s
                                       << QStringList{u"Rows"_s, u"Columns"_s, u"Width"_s, u"Height"_s,
                                                      u"Column:"_s, u"Row:"_s}
                                       << u"Width of Column"_s << u"Row #10"_s;
    }

    void gridLayout()
    {
        QFETCH(bool, rowsFirst);
        QFETCH(QString, caption);
        QFETCH(QStringList, texts);
        QFETCH(QString, tip0);
        QFETCH(QString, innerLabel10);
        GuiHarness h;
        // Ten frames to each outer line, two outer lines.
        frmFrameAttribs *g = openGrid(h, rowsFirst ? u"2"_s : u"10"_s, rowsFirst ? u"10"_s : u"2"_s, rowsFirst);
        QVERIFY(g);
        QCOMPARE(g->windowTitle(), caption);
        QCOMPARE(child<QLabel>(g, u"lblAcross"_s)->text(), texts[0]);
        QCOMPARE(child<RotatedLabel>(g, u"rtVertical"_s)->text(), texts[1]);
        QCOMPARE(child<QLabel>(g, u"lblHead(0)"_s)->text(), texts[2]);
        QCOMPARE(child<QLabel>(g, u"lblHead(0)"_s)->toolTip(), tip0);
        QCOMPARE(child<QLabel>(g, u"lblHead(3)"_s)->text(), texts[3]);
        QCOMPARE(child<QLabel>(g, u"lblHead(11)"_s)->text(), texts[4]);
        QCOMPARE(child<QLabel>(g, u"lblHead(12)"_s)->text(), texts[5]);
        QCOMPARE(child<QLabel>(g, u"lblHead(7)"_s)->text(), u"Mar.\nHght"_s);

        auto *grid = child<QTableWidget>(g, u"fgAttributes"_s);
        // 22 rows = 2 outer lines * (10 frames + 1 heading row). Row 0 heads the first outer line,
        // rows 1 to 10 hold its frames and row 11 heads the second line. Nine columns: column 0
        // for the line labels and columns 1 to 8 for the attributes.
        QCOMPARE(grid->rowCount(), 22);
        QCOMPARE(grid->columnCount(), 9);
        QCOMPARE(cell(g, 10, 0), innerLabel10);
        QCOMPARE(cell(g, 11, 0), rowsFirst ? u"Row #2"_s : u"Column #2"_s);
        QCOMPARE(grid->font().family(), u"Times New Roman"_s);
        QCOMPARE(grid->font().pointSize(), 8);
        const QColor grey(0x80, 0x80, 0x80);
        for (int column = 1; column < 9; ++column) {
            const QTableWidgetItem *outer = grid->item(11, column);
            // On an outer line's row, columns 4 to 8 have background and text in the same grey,
            // while columns 1 to 3 do not. Row 12 is a frame row and carries no background brush
            // at all.
            QCOMPARE(outer->background().color() == grey, column >= 4);
            QCOMPARE(outer->foreground().color() == grey, column >= 4);
            QVERIFY(grid->item(12, column)->background().style() == Qt::NoBrush);
        }
        // Headings stand over their columns: "Name" and "Border Size" over column 3, "Resize" over 8.
        for (const auto &[head, column] : {std::pair{5, 3}, std::pair{10, 8}, std::pair{2, 3}}) {
            // The label's x is measured from the grid's outer edge while columnViewportPosition is
            // measured inside the viewport, so the frame width is taken off before comparing.
            const QRect r = child<QLabel>(g, u"lblHead(%1)"_s.arg(head))->geometry();
            QCOMPARE(r.x() - grid->frameWidth(), grid->columnViewportPosition(column));
            QCOMPARE(r.width(), grid->columnWidth(column));
        }
        QCOMPARE(child<QLabel>(g, u"lblHead(10)"_s)->toolTip(), u"Allow user resize - YES/NO"_s);
        // Every heading's text fits the width of its column.
        for (int head = 0; head <= 10; ++head) {
            const QLabel *label = child<QLabel>(g, u"lblHead(%1)"_s.arg(head));
            QVERIFY2(QFontMetrics(label->font()).size(0, label->text()).width() <= label->width(),
                     qPrintable(label->text()));
        }
    }

    void keyboardEditing_data()
    {
        QTest::addColumn<bool>("rowsFirst");
        QTest::newRow("rows by columns") << true;
        QTest::newRow("columns by rows") << false;
    }

    // One outer line with two frames, filled in with the keyboard only.
    void keyboardEditing()
    {
        QFETCH(bool, rowsFirst);
        GuiHarness h;
        frmFrameAttribs *g = openGrid(h, rowsFirst ? u"1"_s : u"2"_s, rowsFirst ? u"2"_s : u"1"_s, rowsFirst);
        QVERIFY(g);
        QVERIFY(QTest::qWaitForWindowActive(g));
        auto *grid = child<QTableWidget>(g, u"fgAttributes"_s);
        // The grid takes the focus as soon as it opens, on column 1 of row 0.
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->currentColumn(), 1);
        QCOMPARE(cell(g, 1, 0), rowsFirst ? u"Column #1"_s : u"Row #1"_s);
        const auto editorName = [g] {
            QWidget *e = g->cellEditor()->activeEditor();
            return e ? e->objectName() : QString();
        };

        // Down and two Rights reach row 1, column 3. The first typed letter opens the text editor
        // there.
        key(Qt::Key_Down);
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        typeText(u"left"_s);
        QCOMPARE(editorName(), u"txtEdit"_s);
        key(Qt::Key_Return); // stores, and moves to the source
        QCOMPARE(grid->currentColumn(), 4);
        typeText(u"a.htm"_s);
        // Return moves from column 4 to 5, Down goes to row 2 and Left goes back to its source
        // cell in column 4.
        key(Qt::Key_Return);
        key(Qt::Key_Down);
        key(Qt::Key_Left);
        typeText(u"b.htm"_s);
        key(Qt::Key_Return);
        // After the Return in column 4 the current cell is column 5, so two Lefts land on the name
        // in column 3.
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        typeText(u"right"_s);
        key(Qt::Key_Tab); // Tab drops what was typed
        QCOMPARE(cell(g, 2, 3), QString());
        // Tab moved on to column 4 as Enter would, so one Left returns to the still-empty name
        // cell.
        key(Qt::Key_Left);
        typeText(u"right"_s);
        key(Qt::Key_Return);
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Right);
        QCOMPARE(grid->currentColumn(), 8);
        // In column 8 the first key opens the yes/no combo, and "O" completes "NO".
        typeText(u"N"_s);
        QCOMPARE(editorName(), u"cmbEditYesNo"_s);
        typeText(u"O"_s);
        key(Qt::Key_Return); // the last column wraps to column 1 of the next line (none here)
        QCOMPARE(cell(g, 2, 8), u"NO"_s);
        QCOMPARE(grid->currentRow(), 2);
        QCOMPARE(grid->currentColumn(), 1);

        // Up returns to row 1, column 1, and six Rights reach the scrolling column 7. Escape must
        // leave its default AUTO in place.
        key(Qt::Key_Up);
        for (int i = 0; i < 6; ++i)
            key(Qt::Key_Right);
        key(Qt::Key_Space); // the cell's own text
        QCOMPARE(editorName(), u"cmbEditScroll"_s);
        key(Qt::Key_Escape);
        QCOMPARE(cell(g, 1, 7), u"AUTO"_s);
        // Five Lefts go from column 7 to column 2, which also opens the yes/no combo on Space.
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        QCOMPARE(grid->currentColumn(), 2);
        key(Qt::Key_Space);
        QCOMPARE(editorName(), u"cmbEditYesNo"_s);
        key(Qt::Key_Escape);
        // Five Rights from column 2 reach column 7, and "YES" is typed into its combo while the
        // edit stays open.
        for (int i = 0; i < 5; ++i)
            key(Qt::Key_Right);
        typeText(u"YES"_s);
        // What the "&Build Tags" access key does: the focus stays in the editor.
        QVERIFY(g->cellEditor()->isEditing());
        g->cmdBuildTags_Click();
        // The build calls that read the grid must take the open editor's text first, otherwise the
        // cell would still say AUTO.
        QCOMPARE(cell(g, 1, 7), u"YES"_s);

        const QString outerAttr = rowsFirst ? u"ROWS"_s : u"COLS"_s;
        const QString innerAttr = rowsFirst ? u"COLS"_s : u"ROWS"_s;
        // The outer frameset has one "*" and the inner one "*, *" for its two frames. The second
        // frame carries NORESIZE because its resize cell was set to NO, and it keeps AUTO
        // scrolling.
        QCOMPARE(tags(g), u"<FRAMESET %1=\"*\" BORDER=\"0\">\r\n  <FRAMESET %2=\"*, *\">\r\n"
                          "    <FRAME SRC=\"a.htm\" NAME=\"left\" MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\" SCROLLING=\"YES\">\r\n"
                          "    <FRAME SRC=\"b.htm\" NAME=\"right\" MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\" SCROLLING=\"AUTO\" NORESIZE>\r\n"
                          "  </FRAMESET>\r\n</FRAMESET>\r\n"_s.arg(outerAttr, innerAttr));

        QVERIFY(click(g, u"cmdCopy"_s));
        // The copy goes to the harness's recorded clipboard, not the system one.
        QCOMPARE(h.platform.clipboard, tags(g));
        QVERIFY(trigger(g, u"mnuClearTags"_s));
        QCOMPARE(tags(g), QString());
    }

    // A 2 by 2 grid laid out rows first has 2 * (2 + 1) = 6 rows. Choosing a default must fill the
    // matching column on all six, heading rows included. End followed by Return picks the combo's
    // last item, which is "NO" for all three combos.
    void defaultCombosFillWholeColumns()
    {
        GuiHarness h;
        frmFrameAttribs *g = openGrid(h, u"2"_s, u"2"_s, true);
        QVERIFY(g);
        const struct
        {
            const char16_t *combo;
            int column;
            const char16_t *text;
        } cases[] = {{u"cmbEqualDefault", 2, u"NO"}, {u"cmbScrollDefault", 7, u"NO"}, {u"cmbResizeDefault", 8, u"NO"}};
        for (const auto &c : cases) {
            auto *combo = child<QComboBox>(g, QString::fromUtf16(c.combo));
            combo->setFocus();
            combo->showPopup();
            QTest::keyClick(combo->view(), Qt::Key_End);
            QTest::keyClick(combo->view(), Qt::Key_Return);
            QCOMPARE(combo->currentText(), QString::fromUtf16(c.text));
            for (int line = 0; line < 6; ++line)
                QCOMPARE(cell(g, line, c.column), QString::fromUtf16(c.text));
        }
        // Clear brings the scrolling default back to AUTO and writes it into the cells again.
        QVERIFY(click(g, u"cmdClear"_s));
        QCOMPARE(child<QComboBox>(g, u"cmbScrollDefault"_s)->currentText(), u"AUTO"_s);
        QCOMPARE(cell(g, 1, 7), u"AUTO"_s);
    }

    void missingNameAndLargeBorder()
    {
        GuiHarness h;
        // A 1 by 1 grid: row 0 is the outer line, whose column 3 is the border size, and row 1 is
        // the frame, whose column 3 is the name and column 5 a margin.
        frmFrameAttribs *g = openGrid(h, u"1"_s, u"1"_s, true);
        QVERIFY(g);
        auto *grid = child<QTableWidget>(g, u"fgAttributes"_s);
        grid->item(1, 3)->setText(u"a"_s);
        grid->item(1, 5)->setText(QString());
        grid->item(0, 3)->setText(QString());
        QVERIFY(click(g, u"cmdBuildTags"_s));
        QCOMPARE(tags(g), kOnlyFrameNamed);
        QCOMPARE(cell(g, 0, 3), u"0"_s); // empty border and margin cells now say 0
        QCOMPARE(cell(g, 1, 5), u"0"_s);

        // A border of 251 stops the build with no message, so the earlier tags stay as they were.
        grid->item(0, 3)->setText(u"251"_s);
        QVERIFY(click(g, u"cmdBuildTags"_s));
        QCOMPARE(tags(g), kOnlyFrameNamed); // nothing built, nothing said
        QVERIFY(h.platform.messages.isEmpty());

        // 250 passes the border check: the next build gets as far as the empty name and fails
        // there instead.
        grid->item(0, 3)->setText(u"250"_s);
        grid->item(1, 3)->setText(QString());
        grid->setCurrentCell(1, 6);
        QVERIFY(click(g, u"cmdBuildTags"_s));
        QCOMPARE(h.platform.messageTexts(), QStringList{u"Invalid 'Name' for page!"_s});
        QCOMPARE(h.platform.messages.first().title, u"Invalid Input!"_s);
        QCOMPARE(h.platform.messages.first().icon, MsgIcon::Critical);
        QCOMPARE(tags(g), QString());
        // The failed build also moves the current cell from (1, 6) to the offending name cell (1,
        // 3).
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(grid->currentColumn(), 3);
    }

    void noFramesSectionAndBack()
    {
        GuiHarness h;
        frmFrame *w = openFrame(h);
        QVERIFY(w);
        child<QLineEdit>(w, u"txtNumRows"_s)->setText(u"1"_s);
        child<QLineEdit>(w, u"txtNumColumns"_s)->setText(u"1"_s);
        // chkNoFrames is left at its default, which clearFormDefaults shows is checked, so the
        // NOFRAMES section is written.
        child<QPlainTextEdit>(w, u"txtNoFrames"_s)->setPlainText(u"Old\nbrowser"_s);
        QVERIFY(click(w, u"cmdColumns"_s));
        frmFrameAttribs *g = w->attributeScreen();
        QVERIFY(g);
        child<QTableWidget>(g, u"fgAttributes"_s)->item(1, 3)->setText(u"a"_s);
        QVERIFY(click(g, u"cmdBuildTags"_s));
        // The section follows the framesets after a blank line. The first line of the message gets
        // a two-space indent, and each newline in it becomes CRLF.
        QVERIFY(tags(g).endsWith(u"</FRAMESET>\r\n\r\n<NOFRAMES>\r\n  <BODY>\r\n  Old\r\nbrowser\r\n  </BODY>\r\n</NOFRAMES>\r\n"_s));

        // Cancel on the grid brings the builder back as the current screen with no grid attached.
        QVERIFY(click(g, u"cmdCancel"_s));
        QVERIFY(w->isVisible());
        QVERIFY(!w->attributeScreen());
        QCOMPARE(h.current<frmFrame>(), w);
        // Back from the builder itself takes the grid's leftovers along.
        QVERIFY(click(w, u"cmdRows"_s));
        QVERIFY(w->attributeScreen());
        // Held as a QPointer because mnuCancel may delete the screen it belongs to, which would
        // leave a plain pointer dangling.
        QPointer<frmFrameAttribs> second = w->attributeScreen();
        QVERIFY(trigger(second, u"mnuCancel"_s));
        QVERIFY(!w->attributeScreen());
    }

    // The screen opens on its defaults, and both clear commands bring them back.
    void clearFormDefaults()
    {
        GuiHarness h;
        frmFrame *w = openFrame(h);
        QVERIFY(w);
        const auto expectDefaults = [w] {
            for (const char16_t *name : {u"txtPageTitle", u"txtNumRows", u"txtNumColumns"})
                QCOMPARE(child<QLineEdit>(w, QString::fromUtf16(name))->text(), QString());
            QCOMPARE(child<QCheckBox>(w, u"chkNoFrames"_s)->checkState(), Qt::Checked);
            QCOMPARE(child<QPlainTextEdit>(w, u"txtNoFrames"_s)->toPlainText(),
                     u"Message to display in browsers that do not handle forms"_s);
            QVERIFY(!w->useSavedChecked());
        };
        expectDefaults();
        for (const char16_t *command : {u"cmdClear", u"mnuClear"}) {
            child<QLineEdit>(w, u"txtPageTitle"_s)->setText(u"Home"_s);
            child<QLineEdit>(w, u"txtNumRows"_s)->setText(u"2"_s);
            child<QLineEdit>(w, u"txtNumColumns"_s)->setText(u"3"_s);
            child<QCheckBox>(w, u"chkNoFrames"_s)->setChecked(false);
            child<QPlainTextEdit>(w, u"txtNoFrames"_s)->setPlainText(u"Other"_s);
            QVERIFY(trigger(w, u"mnuSaveNow"_s));
            QVERIFY(trigger(w, u"mnuUseReg"_s));
            const QString name = QString::fromUtf16(command);
            // Names starting with "cmd" are buttons to click; the others are menu actions to
            // trigger.
            QVERIFY(name.startsWith(u"cmd"_s) ? click(w, name) : trigger(w, name));
            expectDefaults();
        }
    }

    void editsClearTheSavedMark_data()
    {
        QTest::addColumn<QString>("control");
        for (const char *name : {"txtPageTitle", "txtNumRows", "txtNumColumns", "chkNoFrames", "txtNoFrames"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void editsClearTheSavedMark()
    {
        QFETCH(QString, control);
        GuiHarness h;
        frmFrame *w = openFrame(h);
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        child<QLineEdit>(w, u"txtNumRows"_s)->setText(u"4"_s);
        QVERIFY(trigger(w, u"mnuSaveNow"_s));
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        QVERIFY(w->useSavedChecked());
        // Leaving a count box that shows the saved number is no edit.
        child<QLineEdit>(w, u"txtNumRows"_s)->setFocus();
        child<QLineEdit>(w, u"txtPageTitle"_s)->setFocus();
        QCOMPARE(child<QLineEdit>(w, u"txtNumRows"_s)->text(), u" 4"_s);
        QVERIFY(w->useSavedChecked());
        // For the no-frames text, moving the focus into it is enough to clear the mark. The count
        // and title boxes get a typed "7", and the check box gets a click.
        if (control == u"chkNoFrames"_s)
            QVERIFY(click(w, control));
        else if (control == u"txtNoFrames"_s)
            child<QPlainTextEdit>(w, control)->setFocus();
        else
            QTest::keyClicks(child<QLineEdit>(w, control), u"7"_s);
        QVERIFY(!w->useSavedChecked());
    }
};

QTEST_MAIN(FramesTest)
#include "tst_frames.moc"
