// The image tag builder's screen: "Get Image" with real pictures and the
// display, the size boxes, the path lists and their settings, the anchor
// dialog, building and copying, and the IMAGE section.

#include "builders/images/frmImageAnchor.h"
#include "builders/images/frmImageDisplay.h"
#include "builders/images/frmImageTag.h"
#include "support/GuiHarness.h"
#include "support/PictureFiles.h"
#include "support/StoreProbe.h"
#include "widgets/TagsBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

// Drives the image tag builder window through a GuiHarness whose platform fakes record file
// dialogs, message boxes and the clipboard, and whose memory holds the stored IMAGE section that
// storedValue reads. Each test opens the builder with openImage, which also activates the window
// so that focus and key input reach it. Each test then answers "Get Image" by queuing a path in
// platform.fileAnswers before clicking the button. Some tests write real GIF, JPEG, PNG or SVG
// files into a QTemporaryDir so that real decoding runs, while others pass plain Windows-style
// paths. Results are read back through named child widgets, the display and anchor dialog
// accessors, and the text of the built tag.
class ImageScreenTest : public QObject
{
    Q_OBJECT

    static frmImageTag *openImage(GuiHarness &h)
    {
        // Opens the Image builder through the navigator; if h.current finds no frmImageTag,
        // activation is skipped and the caller receives the null pointer.
        h.navigator.open(BuilderId::Image);
        frmImageTag *w = h.current<frmImageTag>();
        if (w)
            activate(w);
        return w;
    }

    static void activate(QWidget *w)
    {
        w->activateWindow();
        // A window that never becomes active only produces a warning, so the test goes on and any
        // later focus check is where it fails.
        if (!QTest::qWaitForWindowActive(w))
            qWarning("%s did not become active", qPrintable(w->objectName()));
    }

    // "Get Image" with the dialog answering `path` ("" for Cancel).
    static void getImage(GuiHarness &h, frmImageTag *w, const QString &path)
    {
        // The answer has to be queued before the click, because the fake dialog takes its reply
        // while the click is being handled; each call queues one answer.
        h.platform.fileAnswers.push_back(path);
        QVERIFY(click(w, u"cmdGetImage"_s));
    }

    static QLineEdit *box(QWidget *w, const QString &name) { return child<QLineEdit>(w, name); }
    static QComboBox *combo(QWidget *w, const QString &name) { return child<QComboBox>(w, name); }

    // Collects every item in order, empty ones included, so that the five-slot lists can be
    // compared slot by slot.
    static QStringList entries(QWidget *w, const QString &name)
    {
        QStringList texts;
        QComboBox *c = combo(w, name);
        for (int i = 0; i < c->count(); ++i)
            texts << c->itemText(i);
        return texts;
    }

    // Types into a box and leaves it with Tab, as the author would.
    static void typeAndLeave(QWidget *target, const QString &text)
    {
        // TabFocusReason makes the box behave as if the author arrived by keyboard, which is what
        // makes its text get selected on entry.
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        // Selecting everything first makes the typed text replace the old value instead of adding
        // to it; a combo box is edited through its line edit.
        if (auto *edit = qobject_cast<QLineEdit *>(target))
            edit->selectAll();
        else if (auto *c = qobject_cast<QComboBox *>(target))
            c->lineEdit()->selectAll();
        QTest::keyClicks(target, text);
        QTest::keyClick(target, Qt::Key_Tab);
        // Leaving with Tab is what runs the box's leave handling, so the helper polls until the
        // focus has really moved on.
        QTRY_VERIFY(!target->hasFocus());
    }

    static QString build(frmImageTag *w)
    {
        // Returns a readable marker instead of failing, so a QCOMPARE against it shows what went
        // wrong when the button is missing.
        if (!click(w, u"cmdBuildTags"_s))
            return u"<no build button>"_s;
        return child<TagsBox>(w, u"txtTag"_s)->tags();
    }

private Q_SLOTS:
    // One row per format, each with its own width and height, so a wrong decoder or a swapped
    // width and height shows up.
    void getImageReadsRealPictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("GIF") << u"Back.GIF"_s << QSize(150, 90);
        QTest::newRow("JPEG") << u"Photo.jpg"_s << QSize(200, 120);
        QTest::newRow("PNG") << u"shot.png"_s << QSize(130, 100);
        QTest::newRow("SVG") << u"Logo.svg"_s << QSize(180, 60);
    }

    void getImageReadsRealPictures()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        // The folder name has a space and mixed case, so the test can check that both come through
        // into the folder box unchanged.
        const QString folder = dir.filePath(u"Web Site/Pics"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + u'/' + file;
        // The lowercased suffix picks the writer: gif and svg have their own writers, and jpg
        // selects JPEG over PNG for the rest.
        const QString suffix = QFileInfo(file).suffix().toLower();
        if (suffix == u"gif"_s)
            QVERIFY(writeGif(path, size.width(), size.height()));
        else if (suffix == u"svg"_s)
            QVERIFY(writeSvg(path, size.width(), size.height()));
        else
            QVERIFY(writePicture(path, size.width(), size.height(), suffix == u"jpg"_s ? "JPEG" : "PNG"));

        GuiHarness h;
        frmImageTag *w = openImage(h);
        getImage(h, w, path);

        // Exactly one dialog is recorded, and its mode, title, empty defaults and filters are all
        // checked.
        QCOMPARE(h.platform.fileDialogs.size(), 1);
        const RecordedFileDialog &d = h.platform.fileDialogs.first();
        QCOMPARE(d.mode, FileDialogMode::Open);
        QCOMPARE(d.title, u"Get Image"_s);
        QCOMPARE(d.fileName, QString());
        QCOMPARE(d.initialDir, QString());
        QCOMPARE(d.defaultExt, QString());
        QCOMPARE(d.filters.size(), 3);
        // The three filter names and patterns are joined into one string, so a single comparison
        // covers all of them in order.
        QCOMPARE(d.filters[0].name + d.filters[0].pattern + d.filters[1].name + d.filters[1].pattern
                     + d.filters[2].name + d.filters[2].pattern,
                 u"Gif*.gifJPEG*.jpgAll Files*.*"_s);

        // Name, folder and full path keep their letter case.
        QCOMPARE(box(w, u"txtImageFile"_s)->text(), file);
        // The expected folder is the absolute path without its first character and with a slash
        // added: for example "/tmp/x/Web Site/Pics" becomes "tmp/x/Web Site/Pics/".
        const QString web = QDir(folder).absolutePath().mid(1) + u'/';
        QCOMPARE(combo(w, u"cmbImageDirs"_s)->currentText(), web);
        QCOMPARE(w->stFullPath, path);
        QCOMPARE(box(w, u"txtWidth"_s)->text(), QString::number(size.width()));
        QCOMPARE(box(w, u"txtHeight"_s)->text(), QString::number(size.height()));

        // The display: the picture at its size, the window 300 twips (20 pixels) taller.
        frmImageDisplay *display = w->display();
        QVERIFY(display->isVisible());
        // The size read from the file must match the size it was written with, for the picture
        // widget as well.
        QCOMPARE(display->naturalSize(), size);
        QCOMPARE(child<QWidget>(display, u"imgImage"_s)->size(), size);
        // For the GIF row, 150x90 gives a 150x110 window.
        QCOMPARE(display->size(), QSize(size.width(), size.height() + 20));
        // After the display opens, the builder itself must still be the active window.
        QVERIFY(w->isActiveWindow());

        // ALIGN and ALT were never set, so only SRC, BORDER and the two sizes appear; the GIF row
        // expects WIDTH=150 HEIGHT=90.
        QCOMPARE(build(w), u"<IMG SRC=\"%1%2\" BORDER=0 WIDTH=%3 HEIGHT=%4>"_s.arg(web, file)
                               .arg(size.width())
                               .arg(size.height()));
    }

    void aFileThatIsNoPictureKeepsTheSizes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Notes.txt"_s);
        QVERIFY(writeBytes(path, "no picture"));
        GuiHarness h;
        frmImageTag *w = openImage(h);
        // Sizes are set beforehand so the test can prove that a file which cannot be read leaves
        // them alone.
        box(w, u"txtWidth"_s)->setText(u"77"_s);
        box(w, u"txtHeight"_s)->setText(u"66"_s);
        getImage(h, w, path);
        QCOMPARE(box(w, u"txtImageFile"_s)->text(), u"Notes.txt"_s);
        QCOMPARE(combo(w, u"cmbImageDirs"_s)->currentText(), QDir(dir.path()).absolutePath().mid(1) + u'/');
        QCOMPARE(box(w, u"txtWidth"_s)->text(), u"77"_s);
        QCOMPARE(box(w, u"txtHeight"_s)->text(), u"66"_s);
        // The display still opens, showing a note in place of a picture.
        QVERIFY(w->display()->isVisible());
        QVERIFY(!w->display()->hasPicture());
        QVERIFY2(w->display()->note().startsWith(u"Cannot show Notes.txt"_s), qPrintable(w->display()->note()));
    }

    void theSettingsFileIsNeverOpenedAsAPicture()
    {
        // Closing a descriptor of the settings file would drop the store's
        // locks, so it is refused even when it reads as a picture.
        QTemporaryDir dir;
        const QByteArray before = qgetenv("MIVO_SETTINGS");
        // The variable is set before the harness exists, so the store uses this temporary file;
        // its old value is put back at the end.
        qputenv("MIVO_SETTINGS", dir.filePath(u"settings.sqlite"_s).toUtf8());
        GuiHarness h;
        frmImageTag *w = openImage(h);
        // The base file and its -wal and -shm companions are each written as a valid GIF, so only
        // their names can be the reason they are refused.
        for (const QString &suffix : {u""_s, u"-wal"_s, u"-shm"_s}) {
            const QString path = dir.filePath(u"settings.sqlite"_s + suffix);
            QVERIFY(writeGif(path, 10, 10));
            getImage(h, w, path);
            // The name box is still filled in even though the picture itself is refused.
            QCOMPARE(box(w, u"txtImageFile"_s)->text(), u"settings.sqlite"_s + suffix);
            QVERIFY(!w->display()->hasPicture());
            QVERIFY2(w->display()->note().endsWith(u"it is the program's settings file"_s),
                     qPrintable(w->display()->note()));
        }
        // A picture beside it is read as usual.
        QVERIFY(writeGif(dir.filePath(u"settings.gif"_s), 10, 10));
        // settings.gif shares the stem but not the name, so it is read normally.
        getImage(h, w, dir.filePath(u"settings.gif"_s));
        QVERIFY(w->display()->hasPicture());
        qputenv("MIVO_SETTINGS", before);
    }

    void theLinkBuildersImageItemOpensIt()
    {
        GuiHarness h;
        h.navigator.open(BuilderId::Link);
        // The Link builder's menu action switches the navigator to a visible Image builder.
        QVERIFY(trigger(h.navigator.current(), u"mnuImagemivo"_s));
        QVERIFY(h.current<frmImageTag>());
        QVERIFY(h.current<frmImageTag>()->isVisible());
    }

    void theWorkedExampleAndCopy()
    {
        GuiHarness h;
        frmImageTag *w = openImage(h);
        // This Windows-style path names no written file, so only the way the path is split into
        // parts is under test here.
        getImage(h, w, u"C:\\Web\\Img\\Back.gif"_s);
        QCOMPARE(box(w, u"txtImageFile"_s)->text(), u"back.gif"_s);
        // Unlike the written files in the first test, the name and folder come back lowercased,
        // the drive is dropped and backslashes become slashes, while stFullPath keeps the path
        // exactly as answered.
        QCOMPARE(combo(w, u"cmbImageDirs"_s)->currentText(), u"web/img/"_s);
        QCOMPARE(w->stFullPath, u"C:\\Web\\Img\\Back.gif"_s);
        box(w, u"txtWidth"_s)->setText(u"40"_s);
        box(w, u"txtHeight"_s)->setText(u"30"_s);
        combo(w, u"cmbAlign"_s)->setCurrentText(u"Left"_s);
        box(w, u"txtALT"_s)->setText(u"Logo"_s);
        // Attribute order: SRC, ALIGN, BORDER, WIDTH, HEIGHT, ALT.
        const QString tag = u"<IMG SRC=\"web/img/back.gif\" ALIGN=\"Left\" BORDER=0 WIDTH=40 HEIGHT=30 ALT=\"Logo\">"_s;
        QCOMPARE(build(w), tag);

        // Copy puts the tag on the fake clipboard and also selects it in the tag box.
        QVERIFY(click(w, u"cmdCopy"_s));
        QCOMPARE(h.platform.clipboard, tag);
        QCOMPARE(child<TagsBox>(w, u"txtTag"_s)->textCursor().selectedText(), tag);

        // Without a file nothing is built and the tag box keeps its text.
        box(w, u"txtImageFile"_s)->clear();
        QCOMPARE(build(w), tag);
        QCOMPARE(h.platform.messages.size(), 2); // the first visit's reset, then this
        // The last message is the one about the missing file; its text, title, button and icon are
        // all fixed.
        const RecordedMessage &m = h.platform.messages.last();
        QCOMPARE(m.text, u"There is no file selected!"_s);
        QCOMPARE(m.title, u"No File!"_s);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(m.icon, MsgIcon::Exclamation);
    }

    // Each row types into one size box of a 30x20 picture and gives the text expected afterwards
    // and the size the display then shows.
    void sizeBoxesTakeTheirAbsoluteValueOnLeaving_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QSize>("display");
        // Left with Tab, or by "&Build Tag"'s access key, which presses the
        // button without taking the focus.
        QTest::addColumn<bool>("byAccessKey");
        QTest::newRow("negative width") << u"txtWidth"_s << u"-40"_s << u"40"_s << QSize(40, 20) << false;
        QTest::newRow("height without a number") << u"txtHeight"_s << u"abc"_s << u"0"_s << QSize(30, 0) << false;
        // "12.5px" keeps "12.5" in the box, but the display is 12 pixels high.
        QTest::newRow("height with a unit") << u"txtHeight"_s << u"12.5px"_s << u"12.5"_s << QSize(30, 12) << false;
        // An empty box stays empty and the display keeps the picture's own 30x20.
        QTest::newRow("empty box left alone") << u"txtWidth"_s << u""_s << u""_s << QSize(30, 20) << false;
        QTest::newRow("negative width, Alt+B") << u"txtWidth"_s << u"-40"_s << u"40"_s << QSize(40, 20) << true;
        QTest::newRow("height with a unit, Alt+B") << u"txtHeight"_s << u"12.5px"_s << u"12.5"_s << QSize(30, 12)
                                                   << true;
    }

    void sizeBoxesTakeTheirAbsoluteValueOnLeaving()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QSize, display);
        QFETCH(bool, byAccessKey);
        QTemporaryDir dir;
        QVERIFY(writeGif(dir.filePath(u"a.gif"_s), 30, 20));
        GuiHarness h;
        frmImageTag *w = openImage(h);
        getImage(h, w, dir.filePath(u"a.gif"_s));
        // The picture's window takes the focus when it opens; the author comes back.
        static_cast<void>(QTest::qWaitForWindowActive(w->display()));
        activate(w);
        QLineEdit *size = box(w, name);
        size->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(size->hasFocus());
        // Checks that entering the box selected its text, so the Delete that follows clears all of
        // it.
        QTRY_COMPARE(size->selectedText(), size->text()); // entering selects the text
        QTest::keyClick(size, Qt::Key_Delete);
        QTest::keyClicks(size, typed);
        if (byAccessKey) {
            // Alt+B presses the button while the focus stays in the box, so the clean-up must
            // still reach the built tag.
            QTest::keyClick(size, Qt::Key_B, Qt::AltModifier);
            TagsBox *tags = child<TagsBox>(w, u"txtTag"_s);
            // The tag appears a moment after the key press, so the test polls for it.
            QTRY_VERIFY(!tags->tags().isEmpty()); // the button is pressed a moment later
            const QString attribute = name == u"txtWidth"_s ? u" WIDTH="_s : u" HEIGHT="_s;
            // The value must be followed by a space or '>' so that a longer number, such as 400
            // for 40, cannot pass.
            QVERIFY2(tags->tags().contains(attribute + shown + u' ') || tags->tags().contains(attribute + shown + u'>'),
                     qPrintable(tags->tags()));
        } else {
            QTest::keyClick(size, Qt::Key_Tab);
            QTRY_VERIFY(!size->hasFocus());
        }
        QCOMPARE(size->text(), shown);
        QCOMPARE(w->display()->shownSize(), display);
        // An empty box adds no size attribute, so there is nothing to look for.
        if (!shown.isEmpty()) {
            const QString attribute = name == u"txtWidth"_s ? u" WIDTH="_s : u" HEIGHT="_s;
            QVERIFY2(build(w).contains(attribute + shown + u' ') || build(w).contains(attribute + shown + u'>'),
                     qPrintable(build(w)));
        }
    }

    void imageFolderGoesOverTheBoxsEntryOrTheFirstEmptyOne()
    {
        GuiHarness h;
        frmImageTag *w = openImage(h);
        getImage(h, w, u"c:\\web\\img\\a.gif"_s);
        // The first folder picked fills entry 0 of five slots.
        QCOMPARE(entries(w, u"cmbImageDirs"_s), (QStringList{u"web/img/"_s, {}, {}, {}, {}}));
        // The box shows entry 0: the next folder is written over it.
        getImage(h, w, u"c:\\web\\pics\\b.gif"_s);
        QCOMPARE(entries(w, u"cmbImageDirs"_s), (QStringList{u"web/pics/"_s, {}, {}, {}, {}}));
        // With the box emptied first, it goes into the first empty entry.
        combo(w, u"cmbImageDirs"_s)->setEditText({});
        getImage(h, w, u"c:\\web\\more\\c.gif"_s);
        QCOMPARE(entries(w, u"cmbImageDirs"_s), (QStringList{u"web/pics/"_s, u"web/more/"_s, {}, {}, {}}));
        QCOMPARE(combo(w, u"cmbImageDirs"_s)->currentText(), u"web/more/"_s);
        // Picking an entry builds with it.
        combo(w, u"cmbImageDirs"_s)->setCurrentIndex(0);
        // Entry 0 gives the folder, while the file name comes from the last pick, c.gif.
        QCOMPARE(build(w), u"<IMG SRC=\"web/pics/c.gif\" BORDER=0>"_s);
    }

    void aliasPathIsRememberedOnLeavingOnce()
    {
        GuiHarness h;
        frmImageTag *w = openImage(h);
        QComboBox *alias = combo(w, u"cmbAliasPath"_s);
        // Each new value left in the box fills the next slot: "/pics/" goes to slot 0, the URL to
        // slot 1.
        typeAndLeave(alias, u"/pics/"_s);
        typeAndLeave(alias, u"http://x.org/img/"_s);
        QCOMPARE(entries(w, u"cmbAliasPath"_s), (QStringList{u"/pics/"_s, u"http://x.org/img/"_s, {}, {}, {}}));
        // Passing through the box again, or with it empty, pushes nothing out.
        typeAndLeave(alias, u"/pics/"_s);
        typeAndLeave(alias, QString());
        QCOMPARE(entries(w, u"cmbAliasPath"_s), (QStringList{u"/pics/"_s, u"http://x.org/img/"_s, {}, {}, {}}));

        getImage(h, w, u"c:\\web\\img\\logo.gif"_s);
        alias->setCurrentIndex(0);
        // With optAliasPath the SRC uses the alias entry; clicking chkFolder, which starts
        // checked, then drops the folder entirely.
        QVERIFY(click(w, u"optAliasPath"_s));
        QCOMPARE(build(w), u"<IMG SRC=\"/pics/logo.gif\" BORDER=0>"_s);
        QVERIFY(click(w, u"chkFolder"_s));
        QCOMPARE(build(w), u"<IMG SRC=\"logo.gif\" BORDER=0>"_s);
    }

    void saveDirsAndTheClearItems()
    {
        GuiHarness h;
        frmImageTag *w = openImage(h);
        getImage(h, w, u"c:\\web\\img\\a.gif"_s);
        combo(w, u"cmbImageDirs"_s)->setEditText({});
        getImage(h, w, u"c:\\web\\pics\\b.gif"_s);
        typeAndLeave(combo(w, u"cmbAliasPath"_s), u"/pics/"_s);
        // Save Dir stores the slots as IMAGEDIR1 to IMAGEDIR5 and ALIASDIR1 onward, with empty
        // slots stored as empty values.
        QVERIFY(click(w, u"cmdSaveDir"_s));
        QCOMPARE(storedValue(h.memory, u"IMAGE"_s, u"IMAGEDIR1"_s), u"web/img/"_s);
        QCOMPARE(storedValue(h.memory, u"IMAGE"_s, u"IMAGEDIR2"_s), u"web/pics/"_s);
        QCOMPARE(storedValue(h.memory, u"IMAGE"_s, u"IMAGEDIR5"_s), QString());
        QCOMPARE(storedValue(h.memory, u"IMAGE"_s, u"ALIASDIR1"_s), u"/pics/"_s);

        // A fresh visit reads the lists; each box shows its first entry.
        QVERIFY(click(w, u"cmdCancel"_s));
        // Cancel closes the window, and openImage returns a new window that reads its lists back
        // from the store.
        w = openImage(h);
        QCOMPARE(entries(w, u"cmbImageDirs"_s), (QStringList{u"web/img/"_s, u"web/pics/"_s, {}, {}, {}}));
        QCOMPARE(combo(w, u"cmbImageDirs"_s)->currentText(), u"web/img/"_s);
        QCOMPARE(combo(w, u"cmbAliasPath"_s)->currentText(), u"/pics/"_s);

        QCOMPARE(child<QAction>(w, u"mnuClearImageReg"_s)->text(), u"Clear Image Path Settings"_s);
        QCOMPARE(child<QAction>(w, u"mnuClearAliasReg"_s)->text(), u"Clear Alias Path Settings"_s);
        // Clearing the image list empties the slots, the box and the stored keys but leaves the
        // alias list until its own item is triggered.
        QVERIFY(trigger(w, u"mnuClearImageReg"_s));
        QCOMPARE(entries(w, u"cmbImageDirs"_s), (QStringList{{}, {}, {}, {}, {}}));
        QCOMPARE(combo(w, u"cmbImageDirs"_s)->currentText(), QString());
        QCOMPARE(storedValue(h.memory, u"IMAGE"_s, u"IMAGEDIR1"_s), QString());
        QCOMPARE(storedValue(h.memory, u"IMAGE"_s, u"ALIASDIR1"_s), u"/pics/"_s);
        QVERIFY(trigger(w, u"mnuClearAliasReg"_s));
        QCOMPARE(combo(w, u"cmbAliasPath"_s)->currentText(), QString());
        QCOMPARE(storedValue(h.memory, u"IMAGE"_s, u"ALIASDIR1"_s), QString());
    }

    void anchorDialogOkAndCancel_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("close"); // cmdOK, cmdCancel or Escape
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("tag");
        // The bare image tag; an OK row wraps it in an anchor, while Cancel and Escape leave it as
        // it is.
        const QString img = u"<IMG SRC=\"web/img/a.gif\" BORDER=0>"_s;
        QTest::newRow("mailto") << u"optMAILTO"_s << u"me"_s << u"cmdOK"_s << u"mailto:"_s
                                << u"<A HREF=\"mailto:me\">"_s + img + u"</A>"_s;
        QTest::newRow("http") << u"optHTTP"_s << u"x.org/"_s << u"cmdOK"_s << u"http://"_s
                              << u"<A HREF=\"http://x.org/\">"_s + img + u"</A>"_s;
        QTest::newRow("ftp") << u"optFTP"_s << u"f.org"_s << u"cmdOK"_s << u"ftp://"_s
                             << u"<A HREF=\"ftp://f.org\">"_s + img + u"</A>"_s;
        // optNone gives no prefix, so the URL is used as typed.
        QTest::newRow("local file") << u"optNone"_s << u"big.gif"_s << u"cmdOK"_s << QString()
                                    << u"<A HREF=\"big.gif\">"_s + img + u"</A>"_s;
        QTest::newRow("cancel") << u"optFTP"_s << u"f.org"_s << u"cmdCancel"_s << QString() << img;
        QTest::newRow("escape") << u"optMAILTO"_s << u"me"_s << u"Escape"_s << QString() << img;
    }

    void anchorDialogOkAndCancel()
    {
        QFETCH(QString, option);
        QFETCH(QString, url);
        QFETCH(QString, close);
        QFETCH(QString, prefix);
        QFETCH(QString, tag);
        GuiHarness h;
        frmImageTag *w = openImage(h);
        getImage(h, w, u"c:\\web\\img\\a.gif"_s);
        QVERIFY(click(w, u"chkAnchor"_s));
        frmImageAnchor *dialog = w->anchorDialog();
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->windowTitle(), u"Anchor Values"_s);
        // The dialog opens with HTTP selected.
        QVERIFY(child<QRadioButton>(dialog, u"optHTTP"_s)->isChecked());
        QVERIFY(click(dialog, option));
        child<QLineEdit>(dialog, u"txtURL"_s)->setText(url);
        if (close == u"Escape"_s)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QVERIFY(click(dialog, close));
        // The dialog is hidden, not destroyed, so its fields can still be read afterwards.
        QVERIFY(!dialog->isVisible());

        const bool ok = close == u"cmdOK"_s;
        QCOMPARE(child<QCheckBox>(w, u"chkAnchor"_s)->isChecked(), ok);
        QCOMPARE(child<QLineEdit>(dialog, u"txtURLPrefix"_s)->text(), prefix);
        QCOMPARE(dialog->AnchorString, ok ? prefix + url : QString());
        if (!ok) {
            // Cancel and Escape put the option back to HTTP and empty the URL.
            QVERIFY(child<QRadioButton>(dialog, u"optHTTP"_s)->isChecked());
            QCOMPARE(child<QLineEdit>(dialog, u"txtURL"_s)->text(), QString());
        }
        QCOMPARE(build(w), tag);
    }

    void savedSettingsComeBackWithPictureAndAnchor()
    {
        QTemporaryDir dir;
        // The mixed-case folder and the uppercase extension check that the full path and the file
        // name are stored exactly as given.
        const QString path = dir.filePath(u"Mixed Case/Photo.JPG"_s);
        QVERIFY(QDir().mkpath(dir.filePath(u"Mixed Case"_s)));
        QVERIFY(writePicture(path, 90, 60, "JPEG"));
        GuiHarness h;
        frmImageTag *w = openImage(h);
        getImage(h, w, path);
        QVERIFY(click(w, u"chkAnchor"_s));
        QVERIFY(click(w->anchorDialog(), u"optMAILTO"_s));
        child<QLineEdit>(w->anchorDialog(), u"txtURL"_s)->setText(u"me@example.org"_s);
        QVERIFY(click(w->anchorDialog(), u"cmdOK"_s));
        // The window is activated again after the modal dialog, so that typeAndLeave's focus
        // checks can pass.
        activate(w);
        // Only the width is changed; the height stays at the file's 60.
        typeAndLeave(box(w, u"txtWidth"_s), u"45"_s);
        combo(w, u"cmbTarget"_s)->setEditText(u"main"_s);
        const QString tag = build(w);
        // Save Now writes the fields, including the full path, the file name and the anchor's
        // prefix.
        QVERIFY(trigger(w, u"mnuSaveNow"_s));
        QCOMPARE(storedValue(h.memory, u"IMAGE"_s, u"IMAGEFULL"_s), path);
        QCOMPARE(storedValue(h.memory, u"IMAGE"_s, u"IMAGEFILE"_s), u"Photo.JPG"_s);
        QCOMPARE(storedValue(h.memory, u"IMAGE"_s, u"ANCHORVALUE1"_s), u"mailto:"_s);

        // Clear: the defaults; the display hidden and empty; the lists stay.
        QVERIFY(click(w, u"cmdClear"_s));
        QVERIFY(!w->display()->isVisible());
        QVERIFY(!w->display()->hasPicture());
        QCOMPARE(box(w, u"txtImageFile"_s)->text(), QString());
        QCOMPARE(box(w, u"txtBorder"_s)->text(), u"0"_s);
        QCOMPARE(box(w, u"txtWidth"_s)->text(), QString());
        QVERIFY(!child<QCheckBox>(w, u"chkAnchor"_s)->isChecked());
        QVERIFY(child<QCheckBox>(w, u"chkFolder"_s)->isChecked());
        QVERIFY(child<QRadioButton>(w, u"optImagePath"_s)->isChecked());
        QCOMPARE(combo(w, u"cmbTarget"_s)->currentText(), u"(None)"_s);
        QCOMPARE(child<TagsBox>(w, u"txtTag"_s)->tags(), QString());
        QCOMPARE(child<QLineEdit>(w->anchorDialog(), u"txtURL"_s)->text(), QString());
        QCOMPARE(entries(w, u"cmbImageDirs"_s).first(), QDir(dir.filePath(u"Mixed Case"_s)).absolutePath().mid(1) + u'/');

        // Use Saved Settings: the fields, the anchor without its dialog, the picture at the saved size.
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        QVERIFY(w->useSavedChecked());
        QVERIFY(!w->anchorDialog()->isVisible());
        QVERIFY(child<QCheckBox>(w, u"chkAnchor"_s)->isChecked());
        QVERIFY(child<QRadioButton>(w->anchorDialog(), u"optMAILTO"_s)->isChecked());
        QCOMPARE(w->stFullPath, path);
        QCOMPARE(box(w, u"txtWidth"_s)->text(), u"45"_s);
        QCOMPARE(box(w, u"txtHeight"_s)->text(), u"60"_s);
        QVERIFY(w->display()->isVisible());
        QCOMPARE(w->display()->shownSize(), QSize(45, 60));
        QCOMPARE(build(w), tag);
        // Only the two ends are checked, because the folder in the middle depends on the temporary
        // path.
        QVERIFY(tag.startsWith(u"<A HREF=\"mailto:me@example.org\"><IMG SRC=\""_s));
        QVERIFY(tag.endsWith(u"/Photo.JPG\" BORDER=0 WIDTH=45 HEIGHT=60 TARGET=\"main\"></A>"_s));
    }

    void cancelledGetImageChangesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(writeGif(dir.filePath(u"a.gif"_s), 12, 8));
        GuiHarness h;
        frmImageTag *w = openImage(h);
        getImage(h, w, dir.filePath(u"a.gif"_s));
        const QStringList lists = entries(w, u"cmbImageDirs"_s);
        // An empty answer stands for Cancel: the name, path, list and display must all stay as the
        // first pick left them.
        getImage(h, w, QString());
        QCOMPARE(box(w, u"txtImageFile"_s)->text(), u"a.gif"_s);
        QCOMPARE(w->stFullPath, dir.filePath(u"a.gif"_s));
        QCOMPARE(entries(w, u"cmbImageDirs"_s), lists);
        QVERIFY(w->display()->isVisible());
        QCOMPARE(w->display()->naturalSize(), QSize(12, 8));
    }

    void editsClearTheSavedMark_data()
    {
        QTest::addColumn<QString>("control");
        // Each row names one control whose change must clear the Use Saved Settings mark.
        for (const char *name : {"txtALT", "txtBorder", "txtName", "txtWidth", "cmbAlign", "cmbTarget", "chkFolder",
                                 "optAliasPath", "cmdGetImage"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void editsClearTheSavedMark()
    {
        QFETCH(QString, control);
        GuiHarness h;
        frmImageTag *w = openImage(h);
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        QVERIFY(w->useSavedChecked());
        QWidget *c = child<QWidget>(w, control);
        // Buttons are clicked, combo boxes move to index 2, and the other controls are typed into.
        if (qobject_cast<QAbstractButton *>(c)) {
            QVERIFY(click(w, control));
        } else if (auto *list = qobject_cast<QComboBox *>(c)) {
            list->setCurrentIndex(2);
        } else {
            c->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(c, u"5"_s);
        }
        QVERIFY(!w->useSavedChecked());
        // After the edit, the window title is the plain builder title.
        QCOMPARE(w->windowTitle(), u"Image Tag Mivo"_s);
    }
};

// The class is declared in this source file, so its moc output is included here for Q_OBJECT to
// link.
QTEST_MAIN(ImageScreenTest)
#include "tst_image.moc"
