// The table builder's screen: its defaults, the header-row rule, the colour
// swatches and match buttons, the image list, loading a folder through the
// directory screen, the display rebuilt on activation, the refused Columns
// value, and the TABLE section with its list of images.

#include "builders/tables/frmTable.h"
#include "builders/tables/frmTableDirLoad.h"
#include "builders/tables/frmTableDisplay.h"
#include "support/GuiHarness.h"
#include "support/StoreProbe.h"
#include "widgets/ColorSwatch.h"
#include "widgets/TagsBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

frmTable *openTable(GuiHarness &h)
{
    // The Table builder is opened through the navigator, and its frmTable is returned.
    h.navigator.open(BuilderId::Table);
    // The first load finds no SAVEEXIT and says it resets the section.
    if (h.platform.count(u"Resetting saved settings."_s) == 1)
        h.platform.messages.clear();
    return h.current<frmTable>();
}

QWidget *widget(QObject *w, const QString &name)
{
    // These helpers are short forms of child<T> lookups by object name.
    return child<QWidget>(w, name);
}

QLineEdit *edit(QObject *w, const QString &name)
{
    return child<QLineEdit>(w, name);
}

QCheckBox *box(QObject *w, const QString &name)
{
    return child<QCheckBox>(w, name);
}

QComboBox *combo(QObject *w, const QString &name)
{
    return child<QComboBox>(w, name);
}

// Chooses an entry of a combo's list, as the author does with the mouse.
void chooseEntry(QComboBox *c, const QString &text)
{
    // findText returns -1 when no entry has the text, which fails the check.
    const int at = c->findText(text);
    QVERIFY(at >= 0);
    c->setCurrentIndex(at);
    // setCurrentIndex does not send activated, so it is sent by hand, as a mouse choice would send
    // it. The header rule reacts to this.
    Q_EMIT c->activated(at);
}

QStringList entries(frmTable *w)
{
    // Returns the texts of lstFiles in list order.
    QStringList list;
    QListWidget *l = child<QListWidget>(w, u"lstFiles"_s);
    for (int i = 0; i < l->count(); ++i)
        list.append(l->item(i)->text());
    return list;
}

bool activate(QWidget *w)
{
    w->activateWindow();
    // Succeeds only when the window becomes active and is also QApplication::activeWindow. The
    // display rebuilds its markup on activation, so the tests rely on this.
    return QTest::qWaitForWindowActive(w) && QApplication::activeWindow() == w;
}

QString shownTags(frmTable *w)
{
    frmTableDisplay *display = w->displayScreen();
    // Without a display screen the placeholder text is returned, so a comparison fails with a
    // readable value instead of dereferencing null.
    return display ? display->tags() : u"<no display>"_s;
}

// The header-row controls the rule enables and disables, beside the column texts.
const QStringList kHeaderControls = {u"lblHeight(3)"_s, u"txtHeight(3)"_s, u"lblWidth(3)"_s, u"txtWidth(3)"_s,
                                      u"chkNoWrap(3)"_s, u"cmdChangeColor(3)"_s, u"cmdMatch3"_s, u"cmdMatch2"_s,
                                      u"lblBackImage(3)"_s, u"txtBackImage(3)"_s, u"cmdGetImage(3)"_s,
                                      u"chkBackColor(3)"_s, u"chkBorderColor(3)"_s, u"cmdBorderColor(3)"_s};

QString columnsEnabled(frmTable *w)
{
    // Gives one character per header column k = 0..4, '1' when it is enabled. With three columns
    // and the header row on, the result is "11100".
    QString s;
    for (int k = 0; k < 5; ++k) {
        const bool on = widget(w, u"txtHeader3(%1)"_s.arg(k))->isEnabled();
        // The label, text and centre box of a column must agree. If they do not, a message naming
        // the column is returned instead, which fails any comparison.
        if (on != widget(w, u"lblHeader3(%1)"_s.arg(k))->isEnabled() ||
            on != widget(w, u"chkCenter3(%1)"_s.arg(k))->isEnabled())
            return u"label, text and box differ at %1"_s.arg(k);
        s += on ? u'1' : u'0';
    }
    return s;
}

} // namespace

class TableScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clearFormGivesTheDefaults()
    {
        GuiHarness h;
        frmTable *w = openTable(h);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"Table Tag Mivo"_s);
        // Each combo is listed with the text Clear must restore.
        const struct
        {
            QString name, text;
        } texts[] = {{u"cmbBorderSize0"_s, u"0"_s}, {u"cmbColumns0"_s, u"1"_s}, {u"cmbAlign(0)"_s, u"(None)"_s},
                     {u"cmbAlign(1)"_s, u"Left"_s}, {u"cmbVAlign(1)"_s, u"Middle"_s}, {u"cmbAlign(2)"_s, u"Left"_s},
                     {u"cmbVAlign(2)"_s, u"Middle"_s}};
        QTabWidget *tabs = child<QTabWidget>(w, u"sstTableTabs"_s);
        // Clear undoes edits on every tab.
        tabs->setCurrentIndex(3);
        for (const auto &t : texts)
            combo(w, t.name)->setEditText(u"9"_s);
        edit(w, u"txtCaption0"_s)->setText(u"x"_s);
        edit(w, u"txtColorHex(2)"_s)->setText(u"123456"_s);
        box(w, u"chkBackColor(1)"_s)->setChecked(true);
        box(w, u"chkHeaderInclude3"_s)->setChecked(true);
        box(w, u"chkCenter3(4)"_s)->setChecked(false);
        box(w, u"chkFolder"_s)->setChecked(false);
        QVERIFY(trigger(w, u"mnuUseColor"_s));
        QVERIFY(click(w, u"cmdGetImages"_s));
        QVERIFY(click(w, u"cmdClear"_s));

        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(QStringList({tabs->tabText(0), tabs->tabText(1), tabs->tabText(2), tabs->tabText(3)}),
                 (QStringList{u"Table"_s, u"Rows"_s, u"Data"_s, u"Header"_s}));
        for (const auto &t : texts)
            QCOMPARE(combo(w, t.name)->currentText(), t.text);
        QCOMPARE(edit(w, u"txtCaption0"_s)->text(), u"(Optional)"_s);
        QVERIFY(box(w, u"chkCenter0"_s)->isChecked());
        for (int tab = 1; tab <= 3; ++tab) {
            QCOMPARE(edit(w, u"txtColorHex(%1)"_s.arg(tab))->text(), u"C0C0C0"_s);
            // 12632256 is 0xC0C0C0, the same grey as the hex text C0C0C0.
            QCOMPARE(child<ColorButton>(w, u"cmdChangeColor(%1)"_s.arg(tab))->backColor(), 12632256u);
            QCOMPARE(edit(w, u"txtBorderHex(%1)"_s.arg(tab))->text(), u"000000"_s);
            QVERIFY(!box(w, u"chkBackColor(%1)"_s.arg(tab))->isChecked());
            QVERIFY(widget(w, u"cmdChangeColor(%1)"_s.arg(tab))->isHidden());
            QVERIFY(widget(w, u"cmdBorderColor(%1)"_s.arg(tab))->isHidden());
            QVERIFY(!widget(w, u"chkBackColor(%1)"_s.arg(tab))->isHidden());
            QCOMPARE(child<QAbstractButton>(w, u"cmdGetImage(%1)"_s.arg(tab))->text(), u"&File"_s);
        }
        // By default the match buttons are hidden and cmdMatch2 is also disabled.
        QVERIFY(widget(w, u"cmdMatch2"_s)->isHidden());
        QVERIFY(!widget(w, u"cmdMatch2"_s)->isEnabled());
        QVERIFY(widget(w, u"cmdMatch3"_s)->isHidden());
        QVERIFY(!box(w, u"chkHeaderInclude3"_s)->isChecked());
        // With the header row off, all five columns are disabled.
        QCOMPARE(columnsEnabled(w), u"00000"_s);
        for (const QString &name : kHeaderControls)
            QVERIFY2(!widget(w, name)->isEnabled(), qPrintable(name));
        for (int k = 0; k < 5; ++k) {
            QVERIFY(box(w, u"chkCenter3(%1)"_s.arg(k))->isChecked());
            // The label of column k reads "Column k+1:", so k = 0 shows "Column 1:".
            QCOMPARE(child<QLabel>(w, u"lblHeader3(%1)"_s.arg(k))->text(), u"Column %1:"_s.arg(k + 1));
        }
        QVERIFY(child<QAction>(w, u"mnuUseColor"_s)->isChecked());
        QVERIFY(box(w, u"chkFolder"_s)->isChecked());
        QVERIFY(entries(w).isEmpty());
        QVERIFY(!w->useSavedChecked());
    }

    void headerRowRule()
    {
        GuiHarness h;
        frmTable *w = openTable(h);
        QCheckBox *include = box(w, u"chkHeaderInclude3"_s);
        QComboBox *columns = combo(w, u"cmbColumns0"_s);

        include->setChecked(true);
        // The default count is 1, so ticking the header row enables only the first column.
        QCOMPARE(columnsEnabled(w), u"10000"_s);
        for (const QString &name : kHeaderControls)
            QVERIFY2(widget(w, name)->isEnabled(), qPrintable(name));

        chooseEntry(columns, u"3"_s);
        QCOMPARE(columnsEnabled(w), u"11100"_s);
        // Choosing with the keyboard runs the rule too.
        QTest::keyClick(columns, Qt::Key_Down);
        QCOMPARE(columns->currentText(), u"4"_s);
        QCOMPARE(columnsEnabled(w), u"11110"_s);
        chooseEntry(columns, u"3"_s);
        // Typing a count changes nothing; neither does choosing one beyond five.
        columns->setEditText(u"5"_s);
        // Setting the edit text alone does not run the rule, so the columns stay at "11100".
        QCOMPARE(columnsEnabled(w), u"11100"_s);
        columns->setEditText(u"7"_s);
        include->setChecked(false);
        include->setChecked(true);
        // The rule reads the count when the header row is ticked. With 7, which is beyond five, no
        // column is enabled.
        QCOMPARE(columnsEnabled(w), u"00000"_s);
        columns->setEditText(u"5"_s);
        include->setChecked(false);
        include->setChecked(true);
        // With 5 the same toggle enables all five columns.
        QCOMPARE(columnsEnabled(w), u"11111"_s);

        // A table with its own height or width keeps the header's disabled.
        include->setChecked(false);
        edit(w, u"txtHeight(0)"_s)->setText(u"200"_s);
        include->setChecked(true);
        // A table height in txtHeight(0) keeps the header's height controls disabled while its
        // width stays enabled. A table width of "50%" below does the reverse.
        QVERIFY(!widget(w, u"txtHeight(3)"_s)->isEnabled());
        QVERIFY(!widget(w, u"lblHeight(3)"_s)->isEnabled());
        QVERIFY(widget(w, u"txtWidth(3)"_s)->isEnabled());
        include->setChecked(false);
        edit(w, u"txtHeight(0)"_s)->clear();
        edit(w, u"txtWidth(0)"_s)->setText(u"50%"_s);
        include->setChecked(true);
        QVERIFY(widget(w, u"txtHeight(3)"_s)->isEnabled());
        QVERIFY(!widget(w, u"txtWidth(3)"_s)->isEnabled());
    }

    void swatchesAndMatchButtons()
    {
        GuiHarness h;
        frmTable *w = openTable(h);
        box(w, u"chkBackColor(1)"_s)->setChecked(true);
        // A ticked background box shows that tab's swatch button.
        QVERIFY(!widget(w, u"cmdChangeColor(1)"_s)->isHidden());
        QVERIFY(widget(w, u"cmdMatch2"_s)->isHidden());

        box(w, u"chkBackColor(2)"_s)->setChecked(true);
        QVERIFY(!widget(w, u"cmdChangeColor(2)"_s)->isHidden());
        // cmdMatch2 appears once tab 2's background box is ticked. cmdMatch3 waits for the header
        // row to be included and tab 3's box to be ticked.
        QVERIFY(!widget(w, u"cmdMatch2"_s)->isHidden());
        QVERIFY(widget(w, u"cmdMatch3"_s)->isHidden());
        box(w, u"chkHeaderInclude3"_s)->setChecked(true);
        box(w, u"chkBackColor(3)"_s)->setChecked(true);
        QVERIFY(!widget(w, u"cmdMatch3"_s)->isHidden());
        box(w, u"chkBorderColor(3)"_s)->setChecked(true);
        QVERIFY(!widget(w, u"cmdBorderColor(3)"_s)->isHidden());

        // Red for the data cells; black for the header (the hex text shows "0"); Cancel keeps the border colour.
        h.platform.colorAnswers = {0x0000FFu, 0u, std::nullopt};
        QVERIFY(click(w, u"cmdChangeColor(2)"_s));
        QCOMPARE(edit(w, u"txtColorHex(2)"_s)->text(), u"FF0000"_s);
        QVERIFY(click(w, u"cmdChangeColor(3)"_s));
        QCOMPARE(edit(w, u"txtColorHex(3)"_s)->text(), u"0"_s);
        QVERIFY(click(w, u"cmdBorderColor(3)"_s));
        QCOMPARE(edit(w, u"txtBorderHex(3)"_s)->text(), u"0"_s);
        QCOMPARE(h.platform.colorDialogs, 3);

        // Match3 copies the data cells' colour to the header: the text becomes "FF0000" and the
        // swatch 0x0000FF.
        QVERIFY(click(w, u"cmdMatch3"_s));
        QCOMPARE(edit(w, u"txtColorHex(3)"_s)->text(), u"FF0000"_s);
        QCOMPARE(child<ColorButton>(w, u"cmdChangeColor(3)"_s)->backColor(), 0x0000FFu);
        h.platform.colorAnswers = {0x00FF00u};
        QVERIFY(click(w, u"cmdChangeColor(3)"_s));
        // After the header is set to green, Match2 copies it back to the data cells.
        QVERIFY(click(w, u"cmdMatch2"_s));
        QCOMPARE(edit(w, u"txtColorHex(2)"_s)->text(), u"00FF00"_s);
        QCOMPARE(child<ColorButton>(w, u"cmdChangeColor(2)"_s)->backColor(), 0x00FF00u);

        // Unticking tab 2's box hides its swatch and both match buttons.
        box(w, u"chkBackColor(2)"_s)->setChecked(false);
        QVERIFY(widget(w, u"cmdChangeColor(2)"_s)->isHidden());
        QVERIFY(widget(w, u"cmdMatch2"_s)->isHidden());
        QVERIFY(widget(w, u"cmdMatch3"_s)->isHidden());

        // "Use Colors In Table" hides and shows the colour and image controls; their values stay.
        QVERIFY(trigger(w, u"mnuUseColor"_s));
        QVERIFY(!child<QAction>(w, u"mnuUseColor"_s)->isChecked());
        for (const QString &name : {u"txtBackImage(1)"_s, u"chkBackColor(2)"_s, u"cmdChangeColor(3)"_s,
                                    u"cmdBorderColor(3)"_s, u"cmdGetImage(2)"_s, u"cmdMatch2"_s})
            QVERIFY2(widget(w, name)->isHidden(), qPrintable(name));
        QVERIFY(trigger(w, u"mnuUseColor"_s));
        QVERIFY(!widget(w, u"txtBackImage(1)"_s)->isHidden());
        QCOMPARE(edit(w, u"txtColorHex(2)"_s)->text(), u"00FF00"_s);
    }

    void buildShowsTheDisplayAndRebuildsOnActivation()
    {
        GuiHarness h;
        frmTable *w = openTable(h);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Two columns for three images give two rows, the second ending in an empty cell.
        combo(w, u"cmbColumns0"_s)->setEditText(u"2"_s);
        h.platform.fileAnswers = {u"/web/a.gif"_s, u"/web/b.gif"_s, u"/web/c.gif"_s};
        // With chkFolder off, the list shows bare file names such as "a.gif".
        box(w, u"chkFolder"_s)->setChecked(false);
        for (int i = 0; i < 3; ++i)
            QVERIFY(click(w, u"cmdGetImages"_s));
        QCOMPARE(entries(w), (QStringList{u"a.gif"_s, u"b.gif"_s, u"c.gif"_s}));
        QCOMPARE(h.platform.fileDialogs.at(0).title, u"Get Image"_s);
        // The first file dialog is titled "Get Image" and offers three filters.
        QCOMPARE(h.platform.fileDialogs.at(0).filters.size(), 3);

        QVERIFY(click(w, u"cmdBuildTags"_s));
        frmTableDisplay *display = w->displayScreen();
        QVERIFY(display);
        QVERIFY(activate(display));
        const QString row = u"  <TR ALIGN=\"Left\" VALIGN=\"Middle\">\r\n"_s;
        const QString cell = u"    <TD ALIGN=\"Left\" VALIGN=\"Middle\">"_s;
        // The expected markup uses CRLF line ends. Each row and cell is aligned Left and Middle,
        // and the last cell of the second row is empty.
        const QString worked = u"<CENTER>\r\n<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\">\r\n"_s + row +
                               cell + u"<IMG SRC=\"a.gif\" ALT=\"a.gif\"></TD>\r\n"_s + cell +
                               u"<IMG SRC=\"b.gif\" ALT=\"b.gif\"></TD>\r\n  </TR>\r\n"_s + row + cell +
                               u"<IMG SRC=\"c.gif\" ALT=\"c.gif\"></TD>\r\n"_s + cell +
                               u"</TD>\r\n  </TR>\r\n</TABLE>\r\n</CENTER>\r\n"_s;
        QCOMPARE(shownTags(w), worked);
        QVERIFY(click(display, u"cmdCopyClip"_s));
        // Copying from the display puts exactly the shown markup on the clipboard.
        QCOMPARE(h.platform.clipboard, worked);

        // The builder stays usable; the display shows fresh markup when it is active again.
        QVERIFY(activate(w));
        edit(w, u"txtCaption0"_s)->setText(QString());
        QVERIFY(activate(display));
        // After the caption is emptied, reactivating the display shows an empty CAPTION element,
        // so the markup is rebuilt on activation.
        QVERIFY(shownTags(w).contains(u"<CAPTION></CAPTION>\r\n"_s));

        // A count that cannot make a table leaves the open display as it was.
        const QString before = shownTags(w);
        QVERIFY(activate(w));
        combo(w, u"cmbColumns0"_s)->setEditText(u"0"_s);
        QVERIFY(activate(display));
        // A columns value of "0" cannot make a table, so the open display keeps its earlier
        // markup.
        QCOMPARE(shownTags(w), before);

        QVERIFY(click(display, u"cmdReturn"_s));
        // QTRY_VERIFY waits, because the display screen goes away only once the event loop has
        // run.
        QTRY_VERIFY(!w->displayScreen());
    }

    void aColumnsValueThatCannotMakeATableIsRefused_data()
    {
        QTest::addColumn<QString>("columns");
        QTest::newRow("empty") << QString();
        QTest::newRow("zero") << u"0"_s;
        QTest::newRow("not a number") << u"many"_s;
        // 40000 is above 32767, the largest count the message allows.
        QTest::newRow("above 32767") << u"40000"_s;
    }

    void aColumnsValueThatCannotMakeATableIsRefused()
    {
        QFETCH(QString, columns);
        GuiHarness h;
        frmTable *w = openTable(h);
        combo(w, u"cmbColumns0"_s)->setEditText(columns);
        QVERIFY(click(w, u"cmdBuildTags"_s));
        QVERIFY(!w->displayScreen());
        // A refused count opens no display and gives exactly one message.
        QCOMPARE(h.platform.messages.size(), 1);
        QCOMPARE(h.platform.messages.at(0).text, u"Please enter a number of columns from 1 to 32767."_s);
        QCOMPARE(h.platform.messages.at(0).title, u"Bad Input!"_s);
        QCOMPARE(h.platform.messages.at(0).icon, MsgIcon::Exclamation);
    }

    void imageListCommands()
    {
        GuiHarness h;
        frmTable *w = openTable(h);
        h.platform.fileAnswers = {u"/srv/Site/Pics/Cat.GIF"_s, QString()};
        QVERIFY(click(w, u"cmdGetImages"_s));
        QVERIFY(click(w, u"cmdGetImages"_s)); // cancelled: an empty entry, an empty cell
        // The leading "/" is dropped and the case is kept. The cancelled dialog adds an empty
        // entry.
        QCOMPARE(entries(w), (QStringList{u"srv/Site/Pics/Cat.GIF"_s, QString()}));

        QVERIFY(click(w, u"cmdRemoveImage"_s));
        // Removing with no row selected only shows this message and keeps both entries.
        QCOMPARE(h.platform.messageTexts(), QStringList{u"There is no Image selected!"_s});
        QCOMPARE(h.platform.messages.at(0).title, u"No File!"_s);
        QCOMPARE(entries(w).size(), 2);
        child<QListWidget>(w, u"lstFiles"_s)->setCurrentRow(0);
        QVERIFY(click(w, u"cmdRemoveImage"_s));
        // Removing row 0 (Cat) leaves only the empty entry.
        QCOMPARE(entries(w), QStringList{QString()});
        // Nothing is selected after a removal: a second click removes nothing more.
        QVERIFY(click(w, u"cmdRemoveImage"_s));
        QCOMPARE(h.platform.count(u"There is no Image selected!"_s), 2);
        QCOMPARE(entries(w), QStringList{QString()});
        h.platform.fileAnswers = {u"/srv/Site/Pics/Cat.GIF"_s};
        QVERIFY(click(w, u"cmdGetImages"_s));
        child<QListWidget>(w, u"lstFiles"_s)->setCurrentRow(0);
        // Cat is added after the empty entry, so row 0 is the empty one and removing it leaves
        // Cat.
        QVERIFY(click(w, u"cmdRemoveImage"_s));
        QCOMPARE(entries(w), QStringList{u"srv/Site/Pics/Cat.GIF"_s});

        // The first confirmation is answered No, which keeps the list. The second is answered Yes,
        // which clears it.
        h.platform.messageAnswers = {MsgResult::No, MsgResult::Yes};
        QVERIFY(click(w, u"cmdClearFiles"_s));
        QCOMPARE(entries(w).size(), 1);
        QCOMPARE(h.platform.messages.last().text, u"Are you sure you want to clear the images?"_s);
        QCOMPARE(h.platform.messages.last().title, u"Sanity Check"_s);
        QCOMPARE(h.platform.messages.last().buttons, MsgButtons::YesNo);
        QVERIFY(click(w, u"cmdClearFiles"_s));
        QVERIFY(entries(w).isEmpty());
    }

    void loadDirectoryAddsTheListedFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pics = QDir(dir.path()).filePath(u"Site/Pics"_s);
        QVERIFY(QDir().mkpath(pics));
        // read.me is not an image, so the folder load leaves it out.
        for (const char16_t *name : {u"b.jpg", u"A.GIF", u"read.me"}) {
            QFile f(QDir(pics).filePath(QString::fromUtf16(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        GuiHarness h;
        frmTable *w = openTable(h);
        frmTableDirLoad *screen = w->directoryScreen();
        QVERIFY(screen && !screen->isVisible());
        QVERIFY(screen->setFolder(pics));
        // The click is queued with singleShot, so it runs from the event loop while the directory
        // screen is shown during the click on cmdMassLoad. QTRY_VERIFY waits until the screen is
        // visible.
        const auto answer = [screen](const QString &button) {
            QTimer::singleShot(0, screen, [screen, button] {
                QTRY_VERIFY(screen->isVisible());
                QTest::mouseClick(child<QAbstractButton>(screen, button), Qt::LeftButton);
            });
        };
        answer(u"cmdCancel"_s);
        QVERIFY(click(w, u"cmdMassLoad"_s));
        QVERIFY(entries(w).isEmpty());

        answer(u"cmdOK"_s);
        QVERIFY(click(w, u"cmdMassLoad"_s));
        const QString web = pics.mid(1); // the root dropped, the case kept
        // A.GIF is listed before b.jpg, and read.me is left out.
        QCOMPARE(entries(w), (QStringList{web + u"/A.GIF"_s, web + u"/b.jpg"_s}));

        box(w, u"chkFolder"_s)->setChecked(false);
        answer(u"cmdOK"_s);
        QVERIFY(click(w, u"cmdMassLoad"_s));
        // With chkFolder off, the same files are added as bare names after the two earlier
        // entries.
        QCOMPARE(entries(w).mid(2), (QStringList{u"A.GIF"_s, u"b.jpg"_s}));

        // The folder is saved with the builder and set again from its section.
        QVERIFY(trigger(w, u"mnuSaveNow"_s));
        QCOMPARE(storedValue(h.memory, u"TABLE"_s, u"DIRPATH"_s), pics);
        // The screen is first pointed at another folder, so reloading the section is seen to set
        // pics back.
        QVERIFY(screen->setFolder(dir.path()));
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        QCOMPARE(screen->folder(), pics);
    }

    void theSectionKeepsTheListOfImages()
    {
        GuiHarness h;
        frmTable *w = openTable(h);
        h.platform.fileAnswers = {u"/p/a.gif"_s, u"/p/b.gif"_s, u"/p/c.gif"_s};
        for (int i = 0; i < 3; ++i)
            QVERIFY(click(w, u"cmdGetImages"_s));
        box(w, u"chkHeaderInclude3"_s)->setChecked(true);
        combo(w, u"cmbColumns0"_s)->setEditText(u"2"_s);
        // The spaces around "Second" are trimmed when saved. Header column 1 is stored under
        // HEADER3B, and its centre box, checked by default, under CENTER3B.
        edit(w, u"txtHeader3(1)"_s)->setText(u"  Second  "_s);
        box(w, u"chkBackColor(2)"_s)->setChecked(true);
        edit(w, u"txtColorHex(2)"_s)->setText(u"FF8000"_s);
        QVERIFY(trigger(w, u"mnuUseColor"_s)); // colours off
        QVERIFY(trigger(w, u"mnuSaveNow"_s));

        QCOMPARE(storedValue(h.memory, u"TABLE"_s, u"NUMLIST"_s), u"3"_s);
        QCOMPARE(storedValue(h.memory, u"TABLE"_s, u"USECOLORS"_s), u"False"_s);
        QCOMPARE(storedValue(h.memory, u"TABLE"_s, u"HEADER3B"_s), u"Second"_s);
        QCOMPARE(storedValue(h.memory, u"TABLE"_s, u"CENTER3B"_s), u"1"_s);
        const QStringList names = storedNames(h.memory, u"TABLE"_s);
        QCOMPARE(names.first(), u"SAVEEXIT"_s);
        // SAVEEXIT comes first, and the last five names are the folder, the image count and one
        // LISTFILE per image.
        QCOMPARE(names.mid(names.size() - 5),
                 (QStringList{u"DIRPATH"_s, u"NUMLIST"_s, u"LISTFILE0"_s, u"LISTFILE1"_s, u"LISTFILE2"_s}));

        // Read back over a cleared form: the list, the header row rule and the colours hidden.
        QVERIFY(click(w, u"cmdClear"_s));
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        QVERIFY(w->useSavedChecked());
        QCOMPARE(entries(w), (QStringList{u"p/a.gif"_s, u"p/b.gif"_s, u"p/c.gif"_s}));
        QVERIFY(box(w, u"chkHeaderInclude3"_s)->isChecked());
        // Loading HEADERINC3 ran the rule, with the count loaded before it.
        QCOMPARE(columnsEnabled(w), u"11000"_s);
        QCOMPARE(edit(w, u"txtHeader3(1)"_s)->text(), u"Second"_s);
        QCOMPARE(edit(w, u"txtColorHex(2)"_s)->text(), u"FF8000"_s);
        // The hex text FF8000 becomes swatch value 0x0080FF, with bytes in the reverse order, as
        // with red above.
        QCOMPARE(child<ColorButton>(w, u"cmdChangeColor(2)"_s)->backColor(), 0x0080FFu);
        QVERIFY(!child<QAction>(w, u"mnuUseColor"_s)->isChecked());
        QVERIFY(widget(w, u"chkBackColor(2)"_s)->isHidden());
        // With colours off the box is hidden, yet its swatch stays shown because the box is
        // ticked.
        QVERIFY(!widget(w, u"cmdChangeColor(2)"_s)->isHidden()); // its box is ticked

        // A shorter list saved later leaves the longer list's last value in place.
        child<QListWidget>(w, u"lstFiles"_s)->setCurrentRow(0);
        QVERIFY(click(w, u"cmdRemoveImage"_s));
        QVERIFY(!w->useSavedChecked());
        QVERIFY(trigger(w, u"mnuSaveNow"_s));
        QCOMPARE(storedValue(h.memory, u"TABLE"_s, u"NUMLIST"_s), u"2"_s);
        // Only LISTFILE0 and LISTFILE1 are rewritten for two images, so LISTFILE2 still holds
        // p/c.gif.
        QCOMPARE(storedValue(h.memory, u"TABLE"_s, u"LISTFILE2"_s), u"p/c.gif"_s);
    }

    void editsClearTheSavedMark_data()
    {
        QTest::addColumn<QString>("control");
        // The controls cover several tabs and each kind of control: combos, line edits and check
        // boxes.
        for (const char *name : {"cmbBorderSize0", "txtWidth(2)", "chkNoWrap(3)", "txtHeader3(0)", "cmbVAlign(1)",
                                 "txtBackImage(1)", "chkFolder", "chkCenter3(2)"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void editsClearTheSavedMark()
    {
        QFETCH(QString, control);
        GuiHarness h;
        frmTable *w = openTable(h);
        // Loading the saved values sets the mark. The single edit below must clear it.
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        QVERIFY(w->useSavedChecked());
        // A check box is toggled, a line edit is set to "7", and any other control is taken as a
        // combo whose edit text is set to "7".
        if (auto *c = qobject_cast<QCheckBox *>(widget(w, control)))
            c->toggle();
        else if (auto *e = qobject_cast<QLineEdit *>(widget(w, control)))
            e->setText(u"7"_s);
        else
            combo(w, control)->setEditText(u"7"_s);
        QVERIFY(!w->useSavedChecked());
    }
};

QTEST_MAIN(TableScreenTest)
#include "tst_table.moc"
