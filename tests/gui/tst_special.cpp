// The special characters screen: copying a row's entity name or code, what
// happens without a row or without a code, the reference link, and its
// reduced menus.

#include "builders/text/frmSpecial.h"
#include "support/GuiHarness.h"
#include "support/StoreProbe.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

class SpecialScreenTest : public QObject
{
    Q_OBJECT

    frmSpecial *openSpecial(GuiHarness &h)
    {
        // The screen is opened through the navigator, and the navigator's current window is
        // returned as frmSpecial.
        h.navigator.open(BuilderId::Special);
        return h.current<frmSpecial>();
    }

    // The status label is where the screen reports what it copied or why nothing was copied.
    static QString status(frmSpecial *w) { return child<QLabel>(w, u"lblStatus"_s)->text(); }

private Q_SLOTS:
    void opensWithTheTableAndEntityName()
    {
        GuiHarness h;
        frmSpecial *w = openSpecial(h);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"Special Characters"_s);
        QListWidget *list = child<QListWidget>(w, u"lstCharTable"_s);
        // 102 rows, so the last row is at index 101, the row copy_data uses.
        QCOMPARE(list->count(), 102);
        // A fixed-pitch font: the columns of the rows line up.
        const QFontMetrics fm(list->font());
        // Equal advances for "i" and "M", and for a no-break space and "&", show that the font is
        // fixed-pitch. The row text below relies on padding spaces to line up its columns.
        QCOMPARE(fm.horizontalAdvance(u"i"_s), fm.horizontalAdvance(u"M"_s));
        QCOMPARE(fm.horizontalAdvance(u"\u00a0"_s), fm.horizontalAdvance(u"&"_s));
        // Row 0 holds, in columns, the name, the character, its code and its entity name.
        QCOMPARE(list->item(0)->text(), u"quotation mark                    \"     &#34;     &quot;"_s);
        QVERIFY(child<QRadioButton>(w, u"optEntityName"_s)->isChecked());
        QVERIFY(list->selectedItems().isEmpty());
        // No settings, so no section to repair.
        QVERIFY(h.platform.messages.isEmpty());
        bool exists = true;
        // exists starts as true, so the check below passes only when storedSection reports that
        // SPECIAL is absent.
        storedSection(h.memory, u"SPECIAL"_s, &exists);
        QVERIFY(!exists);
    }

    void copy_data()
    {
        QTest::addColumn<int>("row"); // 0-based
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("copied");
        // Each row gives a 0-based list row, the option clicked before copying, and the exact text
        // that must reach the clipboard.
        QTest::newRow("quotation mark, entity") << 0 << u"optEntityName"_s << u"&quot;"_s;
        QTest::newRow("quotation mark, code") << 0 << u"optCode"_s << u"&#34;"_s;
        QTest::newRow("non-breaking space, code") << 4 << u"optCode"_s << u"&#160;"_s;
        QTest::newRow("alternate Eth, entity") << 54 << u"optEntityName"_s << u"&Dstrok;"_s;
        QTest::newRow("soft hyphen, entity") << 18 << u"optEntityName"_s << u"&shy;"_s;
        QTest::newRow("last row, code") << 101 << u"optCode"_s << u"&#255;"_s;
    }

    void copy()
    {
        QFETCH(int, row);
        QFETCH(QString, option);
        QFETCH(QString, copied);
        GuiHarness h;
        frmSpecial *w = openSpecial(h);
        // The row is made current first, then the option is clicked, then Copy.
        child<QListWidget>(w, u"lstCharTable"_s)->setCurrentRow(row);
        QVERIFY(click(w, option));
        QVERIFY(click(w, u"cmdCopy"_s));
        QCOMPARE(h.platform.clipboard, copied);
        // The status must name what was copied.
        QVERIFY(status(w).contains(copied));
    }

    void enterOnARowCopiesIt()
    {
        GuiHarness h;
        frmSpecial *w = openSpecial(h);
        QListWidget *list = child<QListWidget>(w, u"lstCharTable"_s);
        list->setFocus();
        list->setCurrentRow(0);
        // Two Down presses from row 0 land on row 2. The entity-name option is checked from the
        // start, so Return copies "&lt;".
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(h.platform.clipboard, u"&lt;"_s);
    }

    void nothingIsCopiedWithoutARowOrACode_data()
    {
        QTest::addColumn<int>("row"); // -1: none selected
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("says");
        QTest::newRow("no row, entity") << -1 << u"optEntityName"_s << u"select a row"_s;
        QTest::newRow("no row, code") << -1 << u"optCode"_s << u"select a row"_s;
        // Rows 13 and 54 have an entity name but no code, so with the code option the status says
        // so and nothing is copied.
        QTest::newRow("dieresis alternate, code") << 13 << u"optCode"_s << u"&die; has no code"_s;
        QTest::newRow("Eth alternate, code") << 54 << u"optCode"_s << u"&Dstrok; has no code"_s;
    }

    void nothingIsCopiedWithoutARowOrACode()
    {
        QFETCH(int, row);
        QFETCH(QString, option);
        QFETCH(QString, says);
        GuiHarness h;
        frmSpecial *w = openSpecial(h);
        // The clipboard is preset to "kept", so finding it unchanged proves nothing was copied.
        h.platform.clipboard = u"kept"_s;
        // With row -1 the list keeps no selection, as it has when the screen opens.
        if (row >= 0)
            child<QListWidget>(w, u"lstCharTable"_s)->setCurrentRow(row);
        QVERIFY(click(w, option));
        QVERIFY(click(w, u"cmdCopy"_s));
        QCOMPARE(h.platform.clipboard, u"kept"_s);
        QVERIFY2(status(w).contains(says), qPrintable(status(w)));
    }

    void linkOpensTheReferencePage()
    {
        GuiHarness h;
        frmSpecial *w = openSpecial(h);
        QLabel *link = child<QLabel>(w, u"lblLink"_s);
        QVERIFY(link->text().contains(frmSpecial::referencePage()));
        // The signal is sent with "#", yet the page opened must be referencePage(), so the screen
        // does not open the link text it is given.
        Q_EMIT link->linkActivated(u"#"_s);
        QCOMPARE(h.platform.opened, QStringList{frmSpecial::referencePage()});
    }

    void menusAreReduced()
    {
        GuiHarness h;
        frmSpecial *w = openSpecial(h);
        QStringList menus;
        for (QAction *a : w->menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, (QStringList{u"&File"_s, u"M&ivo"_s, u"&About"_s}));
        QStringList file;
        for (QAction *a : child<QMenu>(w, u"mnuFile"_s)->actions())
            file << (a->isSeparator() ? u"-"_s : a->text());
        QCOMPARE(file, (QStringList{u"Ba&ck To Menu"_s, u"-"_s, u"E&xit"_s}));
        QCOMPARE(child<QAction>(w, u"mnuFramemivo"_s)->text(), u"F&rame Mivo"_s);
        // These actions must be absent from this screen.
        QVERIFY(!w->findChild<QAction *>(u"mnuLinkmivo"_s));
        QVERIFY(!w->findChild<QAction *>(u"mnuClear"_s));
        QVERIFY(!w->findChild<QAction *>(u"mnuUseReg"_s));
    }

    void backAndExit()
    {
        GuiHarness h;
        frmSpecial *w = openSpecial(h);
        // Cancel returns to a visible main menu with no builder current.
        QVERIFY(click(w, u"cmdCancel"_s));
        QVERIFY(h.navigator.mainMenu()->isVisible());
        QVERIFY(!h.navigator.current());
        w = openSpecial(h);
        QVERIFY(trigger(w, u"mnuExit"_s));
        // Exit asks to quit exactly once, and nothing is stored under SPECIAL.
        QCOMPARE(h.quits, 1);
        QVERIFY(storedNames(h.memory, u"SPECIAL"_s).isEmpty());
    }
};

QTEST_MAIN(SpecialScreenTest)
#include "tst_special.moc"
