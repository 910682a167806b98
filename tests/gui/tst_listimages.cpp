// The list builder's image tab and the image list display, through a
// temporary folder: the kind buttons and the controls they show, the
// directory screen, the two "Build List" messages, the display's grid with
// its editable descriptions, and the lists it builds.

#include "builders/lists/frmList.h"
#include "builders/lists/frmListImgDisp.h"
#include "builders/tables/frmTableDirLoad.h"
#include "support/GuiHarness.h"
#include "support/KeyInput.h"
#include "widgets/TagsBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// Splits on "|" and ends every piece, the last one too, with CRLF, so "a||b" becomes
// "a\r\n\r\nb\r\n"; an empty piece between two bars gives a blank line, which is how the expected
// tags below write their blank lines.
QString lines(const QString &joined)
{
    return joined.split(u'|').join(u"\r\n"_s) + u"\r\n"_s;
}

// Reads column c of every row top to bottom; a cell with no item gives an empty string, so the
// result has exactly rowCount() entries and row positions stay aligned with the grid.
QStringList column(QTableWidget *grid, int c)
{
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r)
        texts << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
    return texts;
}

// The web path of a folder from "/": its root dropped, its case kept.
QString webFolder(const QString &folder)
{
    // For example "/tmp/x/Web Pics" gives "tmp/x/Web Pics"; only the first character is cut, so
    // the input must be an absolute path with a one-character root.
    return folder.mid(1);
}

} // namespace

class ListImagesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_pics;  // Cat.GIF, b.jpg, notes.txt
    QString m_texts; // only notes.txt

    // Opens the list builder through the harness navigator and switches its element tabs to index
    // 3, the image controls used by every test here.
    frmList *openImageTab(GuiHarness &h)
    {
        h.navigator.open(BuilderId::List);
        frmList *w = h.current<frmList>();
        child<QTabWidget>(w, u"sstListElements"_s)->setCurrentIndex(3);
        w->activateWindow();
        // Typed keys and key clicks reach only the active window, so this waits for it; a timeout
        // only warns, and the tests that depend on focus check the active window themselves.
        if (!QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }))
            qWarning("the list builder did not become the active window");
        return w;
    }

    // Presses "&Build List" and runs `whileShown` on the display once it is
    // up; the display is closed afterwards if `whileShown` left it open.
    // Returns whether a display was shown.
    bool withDisplay(frmList *w, const std::function<void(frmListImgDisp *)> &whileShown)
    {
        bool shown = false;
        // The zero-delay timer is queued before the click, so it runs only once events are
        // processed after the button's handler has started; by then a display that the handler
        // built can be found through imageDisplay(), and a refused build leaves it null and shown
        // false.
        QTimer::singleShot(0, w, [w, &shown, whileShown] {
            frmListImgDisp *d = w->imageDisplay();
            if (!d)
                return;
            shown = true;
            d->activateWindow();
            if (!QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }))
                qWarning("the image list display did not become the active window");
            whileShown(d);
            // whileShown may already have closed the display (the display test presses its
            // Cancel), so the builder is asked again before rejecting.
            if (w->imageDisplay())
                d->reject();
        });
        click(w, u"cmdImgBuildList"_s);
        return shown;
    }

private Q_SLOTS:
    // Builds two folders under the temporary root: "Web Pics" holds two images with differently
    // cased names and extensions plus a text file, and "Texts" holds only a text file.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDir root(m_dir.path());
        QVERIFY(root.mkpath(u"Web Pics"_s));
        QVERIFY(root.mkpath(u"Texts"_s));
        m_pics = root.filePath(u"Web Pics"_s);
        m_texts = root.filePath(u"Texts"_s);
        // The files are created empty; only their names and extensions matter to the list.
        for (const QString &path : {m_pics + u"/Cat.GIF"_s, m_pics + u"/b.jpg"_s, m_pics + u"/notes.txt"_s,
                                    m_texts + u"/notes.txt"_s}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    void kindButtonsShowTheirControls_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("shown");
        // An empty option stands for pressing the clear button instead of choosing a kind, after
        // which none of the kind controls may show.
        QTest::newRow("none") << QString() << QStringList{};
        QTest::newRow("ordered") << u"optImgOrder"_s
                                 << QStringList{u"lblTypeOrder(2)"_s, u"cmbImgOrType"_s, u"lblImgStartNum"_s,
                                                u"txtImgStartNum"_s, u"chkImgOrCom"_s};
        QTest::newRow("unordered") << u"optImgUnOrder"_s
                                   << QStringList{u"lblTypeOrder(3)"_s, u"cmbImgUnType"_s, u"chkImgUnCom"_s};
        QTest::newRow("definition") << u"optImgDef"_s << QStringList{u"chkImgDefCom"_s};
    }

    void kindButtonsShowTheirControls()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, shown);
        GuiHarness h;
        frmList *w = openImageTab(h);
        // Another kind first, so the chosen one has to hide its controls.
        QVERIFY(click(w, option == u"optImgDef"_s ? u"optImgOrder"_s : u"optImgDef"_s));
        // Clearing is pressed after a kind was chosen, so the row checks that clearing hides
        // controls a kind had shown.
        if (option.isEmpty())
            QVERIFY(click(w, u"cmdImageClear"_s));
        else
            QVERIFY(click(w, option));
        const QStringList all{u"lblTypeOrder(2)"_s, u"cmbImgOrType"_s, u"lblImgStartNum"_s, u"txtImgStartNum"_s,
                              u"chkImgOrCom"_s, u"lblTypeOrder(3)"_s, u"cmbImgUnType"_s, u"chkImgUnCom"_s,
                              u"chkImgDefCom"_s};
        // Each control must be visible exactly when its row lists it; the name is passed as the
        // failure text so a mismatch says which control.
        for (const QString &name : all)
            QVERIFY2(child<QWidget>(w, name)->isVisible() == shown.contains(name), qPrintable(name));
        // The directory button is enabled only while a kind is chosen.
        QCOMPARE(child<QPushButton>(w, u"cmdImgGetDir"_s)->isEnabled(), !option.isEmpty());
        if (option.isEmpty()) {
            for (const QString &o : {u"optImgOrder"_s, u"optImgUnOrder"_s, u"optImgDef"_s})
                QVERIFY(!child<QRadioButton>(w, o)->isChecked());
            // After clearing, the start number reads "1", "Use folder names:" is checked again and
            // the folder box is empty.
            QCOMPARE(child<QLineEdit>(w, u"txtImgStartNum"_s)->text(), u"1"_s);
            QVERIFY(child<QCheckBox>(w, u"chkImgFolder"_s)->isChecked());
            QVERIFY(child<QLineEdit>(w, u"txtImgDir"_s)->text().isEmpty());
            // "Use folder names:" stands under the folder's label, not across the tab.
            QWidget *folderNames = child<QWidget>(w, u"chkImgFolder"_s);
            QWidget *folderLabel = child<QWidget>(w, u"lblImgDir"_s);
            QCOMPARE(folderNames->mapTo(w, QPoint()).x(), folderLabel->mapTo(w, QPoint()).x());
        }
    }

    void getDirectory()
    {
        GuiHarness h;
        frmList *w = openImageTab(h);
        QVERIFY(click(w, u"optImgUnOrder"_s));
        frmTableDirLoad *screen = w->dirScreen();
        // The screen's folder is set before the button is pressed, and the queued timer presses OK
        // once the screen is up, so the box receives exactly m_pics.
        QVERIFY(screen->setFolder(m_pics));
        QTimer::singleShot(0, screen, [screen] { click(screen, u"cmdOK"_s); });
        QVERIFY(click(w, u"cmdImgGetDir"_s));
        QCOMPARE(child<QLineEdit>(w, u"txtImgDir"_s)->text(), m_pics);
        // Cancel leaves the folder box alone.
        QTimer::singleShot(0, screen, [screen, this] {
            screen->setFolder(m_texts);
            click(screen, u"cmdCancel"_s);
        });
        QVERIFY(click(w, u"cmdImgGetDir"_s));
        QCOMPARE(child<QLineEdit>(w, u"txtImgDir"_s)->text(), m_pics);
        // ... and the list still comes from the folder the box names.
        QStringList sources;
        QVERIFY(withDisplay(w, [&sources](frmListImgDisp *d) {
            // Column 1 holds the descriptions, which start as the bare file names.
            sources = column(child<QTableWidget>(d, u"fgListImg"_s), 1);
        }));
        // notes.txt is left out, and b.jpg comes before Cat.GIF, the reverse of a case-sensitive
        // character order.
        QCOMPARE(sources, (QStringList{u"b.jpg"_s, u"Cat.GIF"_s}));
    }

    void buildListRefuses_data()
    {
        // Only the empty and "texts" values are used by the rows below.
        QTest::addColumn<QString>("folder"); // "pics", "texts", "missing" or empty
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::newRow("no folder, though the directory screen lists images")
            << QString() << u"Invalid Directory, Please input a directory of Images!"_s << int(MsgIcon::Critical);
        QTest::newRow("no GIF or JPG files")
            << u"texts"_s
            << u"There are no images in the directory, please select a directory with images."_s
            << int(MsgIcon::Exclamation);
    }

    void buildListRefuses()
    {
        QFETCH(QString, folder);
        QFETCH(QString, message);
        QFETCH(int, icon);
        GuiHarness h;
        frmList *w = openImageTab(h);
        QVERIFY(click(w, u"optImgOrder"_s));
        // The directory screen is given a folder but OK is never pressed, so the folder box stays
        // empty; the first row shows the box, not the screen, decides.
        QVERIFY(w->dirScreen()->setFolder(m_pics));
        if (folder == u"texts"_s)
            child<QLineEdit>(w, u"txtImgDir"_s)->setText(m_texts);
        // A refused build shows no display; exactly one message is recorded by the harness
        // platform, and its icon is compared as an int because the column holds an int.
        QVERIFY(!withDisplay(w, [](frmListImgDisp *) {}));
        QCOMPARE(h.platform.messages.size(), 1);
        QCOMPARE(h.platform.messages[0].text, message);
        QCOMPARE(h.platform.messages[0].title, u"Invalid Input"_s);
        QCOMPARE(int(h.platform.messages[0].icon), icon);
    }

    void aFolderThatIsNotThere()
    {
        GuiHarness h;
        frmList *w = openImageTab(h);
        QVERIFY(click(w, u"optImgDef"_s));
        // The folder is named under the temporary root but never created.
        child<QLineEdit>(w, u"txtImgDir"_s)->setText(m_dir.filePath(u"gone"_s));
        QVERIFY(!withDisplay(w, [](frmListImgDisp *) {}));
        QCOMPARE(h.platform.messages.size(), 1);
        // Only the missing folder's name is checked in the message, not its full wording.
        QVERIFY(h.platform.messages[0].text.contains(u"gone"_s));
    }

    // A folder typed relative to the working folder (or with "." and ".."
    // in it) gives the same sources as the folder picked on the directory
    // screen, not a path cut three characters into its name.
    void aTypedFolderIsMadeWhole_data()
    {
        // Rows that use %1 get the temporary root through arg(); rows without %1 are relative to
        // the current folder set below.
        QTest::addColumn<QString>("typed"); // %1: the temporary folder
        QTest::newRow("relative") << u"Web Pics"_s;
        QTest::newRow("relative, trailing slash") << u"./Web Pics/"_s;
        QTest::newRow("with ..") << u"%1/Texts/../Web Pics"_s;
    }

    void aTypedFolderIsMadeWhole()
    {
        QFETCH(QString, typed);
        const QString before = QDir::currentPath();
        // The working folder becomes the temporary root so the relative rows resolve to "Web
        // Pics".
        QVERIFY(QDir::setCurrent(m_dir.path()));
        GuiHarness h;
        frmList *w = openImageTab(h);
        QVERIFY(click(w, u"optImgUnOrder"_s));
        child<QLineEdit>(w, u"txtImgDir"_s)->setText(typed.arg(m_dir.path()));
        QStringList sources;
        const bool shown = withDisplay(w, [&sources](frmListImgDisp *d) {
            sources = column(child<QTableWidget>(d, u"fgListImg"_s), 0);
        });
        // The working folder is restored before the first QVERIFY, since a failing check returns
        // at once and would leave it changed for later tests.
        QDir::setCurrent(before);
        QVERIFY(shown);
        const QString web = webFolder(m_pics);
        // Column 0 holds the sources; each is the folder's web path and file name, so every row,
        // however the folder was typed, must give the same two paths.
        QCOMPARE(sources, (QStringList{web + u"/b.jpg"_s, web + u"/Cat.GIF"_s}));
    }

    void display_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("folders");
        // Left empty for the unordered and definition rows, which keep the box's default.
        QTest::addColumn<QString>("start");   // ordered: the start number box
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>("edit");    // typed over the first description, Enter
        QTest::addColumn<bool>("fullHtml");
        QTest::addColumn<QStringList>("sources");
        // The tag text is written with "|" for line breaks and expanded with lines() in the test.
        QTest::addColumn<QString>("tags");    // %1: the folder's web path

        QTest::newRow("unordered with folder names")
            << u"optImgUnOrder"_s << true << QString() << false << QString() << false
            << QStringList{u"%1/b.jpg"_s, u"%1/Cat.GIF"_s}
            << u"<UL>||  <LI><A HREF=\"%1/b.jpg\">b.jpg</A> - b.jpg|"
               u"  <LI><A HREF=\"%1/Cat.GIF\">Cat.GIF</A> - Cat.GIF||</UL>"_s;
        // A start of 3 and the compact box give "<OL START=3 COMPACT>"; the edited description
        // replaces both the link text and the text after " - " of the first item only.
        QTest::newRow("ordered, start 3, compact, bare names, edited description")
            << u"optImgOrder"_s << false << u"3"_s << true << u"Black cat"_s << false
            << QStringList{u"b.jpg"_s, u"Cat.GIF"_s}
            << u"<OL START=3 COMPACT>||  <LI><A HREF=\"b.jpg\">Black cat</A> - Black cat|"
               u"  <LI><A HREF=\"Cat.GIF\">Cat.GIF</A> - Cat.GIF||</OL>"_s;
        // With the full-HTML box checked the list is wrapped in an HTML page whose TITLE element
        // is empty.
        QTest::newRow("definition in a page with an empty title")
            << u"optImgDef"_s << false << QString() << false << QString() << true
            << QStringList{u"b.jpg"_s, u"Cat.GIF"_s}
            << u"<HTML>|<HEAD>|<TITLE></TITLE>|</HEAD>||<BODY>||<DL>||"
               u"  <DT><A HREF=\"b.jpg\">b.jpg</A>|  <DD>b.jpg|  <DT><A HREF=\"Cat.GIF\">Cat.GIF</A>|  <DD>Cat.GIF||"
               u"</DL>|</BODY>||</HTML>"_s;
    }

    void display()
    {
        QFETCH(QString, option);
        QFETCH(bool, folders);
        QFETCH(QString, start);
        QFETCH(bool, compact);
        QFETCH(QString, edit);
        QFETCH(bool, fullHtml);
        QFETCH(QStringList, sources);
        QFETCH(QString, tags);
        // Fills the web folder into the expected sources; the unordered row expects it because its
        // folder-names box is checked.
        for (QString &s : sources)
            s = s.arg(webFolder(m_pics));
        // Fills the web folder and turns the bars into CRLF lines, so the expected text matches
        // the display's tag box character for character.
        tags = lines(tags.arg(webFolder(m_pics)));

        GuiHarness h;
        frmList *w = openImageTab(h);
        QVERIFY(click(w, option));
        child<QCheckBox>(w, u"chkImgFolder"_s)->setChecked(folders);
        if (!start.isEmpty())
            child<QLineEdit>(w, u"txtImgStartNum"_s)->setText(start);
        // The rows that ask for compact use the ordered kind, whose compact box is the one
        // visible.
        if (compact)
            QVERIFY(click(w, u"chkImgOrCom"_s));
        child<QLineEdit>(w, u"txtImgDir"_s)->setText(m_pics);

        QStringList shownSources, shownDescriptions;
        QString built, copied;
        // -1 is outside any count, so if the callback never ran the count comparison fails.
        int count = -1;
        QVERIFY(withDisplay(w, [&](frmListImgDisp *d) {
            QTableWidget *grid = child<QTableWidget>(d, u"fgListImg"_s);
            shownSources = column(grid, 0);
            shownDescriptions = column(grid, 1);
            count = d->ImageCount;
            // The grid's current cell is put on the first description and focused; the typed text
            // then goes to whatever widget has focus, which is why the display must be the active
            // window first.
            if (!edit.isEmpty()) {
                grid->setCurrentCell(0, 1);
                grid->setFocus();
                QCOMPARE(QApplication::activeWindow(), d);
                type(nullptr, edit);
                // Return commits the cell editor so the edit reaches the grid before the tags are
                // built.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            if (fullHtml)
                QTest::mouseClick(child<QCheckBox>(d, u"chkFullHTML"_s), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(d, u"cmdBuildTags"_s), Qt::LeftButton);
            built = child<TagsBox>(d, u"txtTags"_s)->tags();
            QTest::mouseClick(child<QPushButton>(d, u"cmdCopy"_s), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(d, u"cmdCancel"_s), Qt::LeftButton);
        }));
        QCOMPARE(count, 2);
        QCOMPARE(shownSources, sources);
        // The descriptions were read before the edit, so they still show the bare file names.
        QCOMPARE(shownDescriptions, (QStringList{u"b.jpg"_s, u"Cat.GIF"_s}));
        QCOMPARE(built, tags);
        // Copy puts the same built text on the harness clipboard, CRLF endings included.
        QCOMPARE(h.platform.clipboard, tags);
        QVERIFY(h.platform.messages.isEmpty());
        // Cancel closed the display, so the builder no longer holds one.
        QVERIFY(!w->imageDisplay());

        // A fresh display: the edit did not survive "Ba&ck".
        QVERIFY(withDisplay(w, [&](frmListImgDisp *d) {
            shownDescriptions = column(child<QTableWidget>(d, u"fgListImg"_s), 1);
        }));
        QCOMPARE(shownDescriptions, (QStringList{u"b.jpg"_s, u"Cat.GIF"_s}));
    }

    void displayCaptions()
    {
        GuiHarness h;
        frmList *w = openImageTab(h);
        QVERIFY(click(w, u"optImgUnOrder"_s));
        child<QLineEdit>(w, u"txtImgDir"_s)->setText(m_pics);
        QVERIFY(withDisplay(w, [](frmListImgDisp *d) {
            // The display has an empty window title.
            QCOMPARE(d->windowTitle(), QString());
            QCOMPARE(child<QWidget>(d, u"rtImgLabel"_s)->property("text").toString(), u"Images to be Listed"_s);
            QCOMPARE(child<QWidget>(d, u"rtTags"_s)->property("text").toString(), u"Tags"_s);
            // Drawn upright-turned: taller than wide.
            QWidget *rotated = child<QWidget>(d, u"rtImgLabel"_s);
            QVERIFY(rotated->height() > rotated->width());
            // The two column captions are labels above the grid, while the grid itself has two
            // columns.
            QCOMPARE(child<QLabel>(d, u"lblSource"_s)->text(), u"Source"_s);
            QCOMPARE(child<QLabel>(d, u"lblDescr"_s)->text(), u"Description"_s);
            QCOMPARE(child<QCheckBox>(d, u"chkFullHTML"_s)->text(), u"Include Full HTML header info"_s);
            QCOMPARE(child<QTableWidget>(d, u"fgListImg"_s)->columnCount(), 2);
            QVERIFY(d->isModal());
        }));
    }
};

QTEST_MAIN(ListImagesTest)
#include "tst_listimages.moc"
