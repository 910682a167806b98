// The directory screen through a temporary folder: the folder tree, the file
// list and its patterns, the typed folder, and how each way of closing it
// sets the directory-cancelled flag.

#include "builders/tables/frmTableDirLoad.h"
#include "support/FakePlatform.h"
#include "support/GuiHarness.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// Reads each row of the visible list in display order, so a test can compare what the user sees
// against files().
QStringList shownFiles(frmTableDirLoad &screen)
{
    QStringList names;
    QListWidget *list = child<QListWidget>(&screen, u"fileDirLoad"_s);
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->text());
    return names;
}

// Runs `whileShown` once the modal screen is up, then returns choose()'s result.
bool chooseWith(frmTableDirLoad &screen, std::function<void()> whileShown)
{
    // choose() returns only after the screen closes, so the actions are queued as a zero-delay
    // timer that fires inside choose()'s own event loop. QTRY_VERIFY then polls until the screen
    // is visible, so no click lands on a window that is not yet shown.
    QTimer::singleShot(0, &screen, [&screen, whileShown] {
        QTRY_VERIFY(screen.isVisible());
        whileShown();
    });
    return screen.choose();
}

void typeFolder(frmTableDirLoad &screen, const QString &text)
{
    // selectAll() first, so the typed text replaces the folder already in the box instead of being
    // appended to it; Return then commits it.
    QLineEdit *box = child<QLineEdit>(&screen, u"txtDirLoad"_s);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class TableDirLoadTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_pics;
    QString m_other;

private Q_SLOTS:
    void initTestCase()
    {
        // Builds root/Site/Pics with four empty files and root/Other with one. The names mix
        // extension case (A.GIF, c.Gif) and include a non-image (notes.txt), so the pattern must
        // match regardless of case and must leave out other types. Each QFile closes when it goes
        // out of scope.
        QVERIFY(m_dir.isValid());
        QDir root(m_dir.path());
        QVERIFY(root.mkpath(u"Site/Pics"_s));
        QVERIFY(root.mkpath(u"Other"_s));
        m_pics = root.filePath(u"Site/Pics"_s);
        m_other = root.filePath(u"Other"_s);
        for (const char16_t *name : {u"b.jpg", u"A.GIF", u"notes.txt", u"c.Gif"}) {
            QFile f(QDir(m_pics).filePath(QString::fromUtf16(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFile other(QDir(m_other).filePath(u"z.jpg"_s));
        QVERIFY(other.open(QIODevice::WriteOnly));
    }

    void theFolderListMovesTheBoxAndTheFiles()
    {
        FakePlatform platform;
        frmTableDirLoad screen(platform);
        QVERIFY(screen.setFolder(m_pics));
        QCOMPARE(screen.folder(), m_pics);
        QCOMPARE(child<QLineEdit>(&screen, u"txtDirLoad"_s)->text(), m_pics);
        // notes.txt is dropped, while the upper-case and mixed-case GIF names still match the
        // pattern.
        QCOMPARE(screen.files(), (QStringList{u"A.GIF"_s, u"b.jpg"_s, u"c.Gif"_s}));
        QCOMPARE(shownFiles(screen), screen.files());

        // Choosing a folder in the tree is a folder change like any other.
        QTreeView *tree = child<QTreeView>(&screen, u"dirDirLoad"_s);
        // The tree's model is asked for the index of the Other folder; making that index current
        // is the only step taken, and the box and the file list must follow it.
        tree->setCurrentIndex(qobject_cast<QFileSystemModel *>(tree->model())->index(m_other));
        QCOMPARE(screen.folder(), m_other);
        QCOMPARE(child<QLineEdit>(&screen, u"txtDirLoad"_s)->text(), m_other);
        QCOMPARE(screen.files(), QStringList{u"z.jpg"_s});

        // A missing folder makes setFolder() report false and leaves the current folder as it was.
        QVERIFY(!screen.setFolder(m_dir.filePath(u"missing"_s)));
        QCOMPARE(screen.folder(), m_other);
    }

    void theTwoBoxesMakeThePattern_data()
    {
        QTest::addColumn<bool>("gif");
        QTest::addColumn<bool>("jpg");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("files");
        // Each row unticks the boxes whose flag is false. With both ticked, the pattern lists jpg
        // first. With neither ticked, the pattern is empty and no file is listed.
        QTest::newRow("both") << true << true << u"*.jpg;*.gif"_s << QStringList{u"A.GIF"_s, u"b.jpg"_s, u"c.Gif"_s};
        QTest::newRow("gif") << true << false << u"*.gif"_s << QStringList{u"A.GIF"_s, u"c.Gif"_s};
        QTest::newRow("jpg") << false << true << u"*.jpg"_s << QStringList{u"b.jpg"_s};
        QTest::newRow("none") << false << false << QString() << QStringList{};
    }

    void theTwoBoxesMakeThePattern()
    {
        QFETCH(bool, gif);
        QFETCH(bool, jpg);
        QFETCH(QString, pattern);
        QFETCH(QStringList, files);
        FakePlatform platform;
        frmTableDirLoad screen(platform);
        QVERIFY(screen.setFolder(m_pics));
        // Both boxes start ticked, so a single click unticks a box.
        const bool chosen = chooseWith(screen, [&] {
            if (!gif)
                QTest::mouseClick(child<QCheckBox>(&screen, u"chkGIF"_s), Qt::LeftButton);
            if (!jpg)
                QTest::mouseClick(child<QCheckBox>(&screen, u"chkJPG"_s), Qt::LeftButton);
            QTest::mouseClick(child<QAbstractButton>(&screen, u"cmdOK"_s), Qt::LeftButton);
        });
        QVERIFY(chosen);
        // Leaving by OK clears the flag and hides the screen.
        QVERIFY(!screen.DirCancelled);
        QVERIFY(!screen.isVisible());
        QCOMPARE(screen.pattern(), pattern);
        QCOMPARE(screen.files(), files);
        QCOMPARE(shownFiles(screen), files);

        // The next showing ticks both boxes again.
        QVERIFY(chooseWith(screen, [&] { QTest::mouseClick(child<QAbstractButton>(&screen, u"cmdOK"_s), Qt::LeftButton); }));
        QVERIFY(child<QCheckBox>(&screen, u"chkGIF"_s)->isChecked());
        QVERIFY(child<QCheckBox>(&screen, u"chkJPG"_s)->isChecked());
        QCOMPARE(screen.pattern(), u"*.jpg;*.gif"_s);
        // With the pattern back to both extensions, all three image files are listed again.
        QCOMPARE(screen.files().size(), 3);
    }

    void everyWayOutButOkCancels_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("ok") << u"ok"_s;
        QTest::newRow("cancel") << u"cancel"_s;
        QTest::newRow("escape") << u"escape"_s;
        // close() stands in for the window frame's close button.
        QTest::newRow("window frame") << u"close"_s;
    }

    void everyWayOutButOkCancels()
    {
        QFETCH(QString, way);
        FakePlatform platform;
        frmTableDirLoad screen(platform);
        QVERIFY(screen.setFolder(m_pics));
        screen.DirCancelled = true; // a cancelled earlier showing does not count
        const bool chosen = chooseWith(screen, [&] {
            if (way == u"ok"_s)
                QTest::mouseClick(child<QAbstractButton>(&screen, u"cmdOK"_s), Qt::LeftButton);
            else if (way == u"cancel"_s)
                QTest::mouseClick(child<QAbstractButton>(&screen, u"cmdCancel"_s), Qt::LeftButton);
            else if (way == u"escape"_s)
                QTest::keyClick(&screen, Qt::Key_Escape);
            else
                screen.close();
        });
        // Only OK makes choose() return true, and the flag is exactly the opposite of that result.
        // Whichever way the screen is left, the folder set before it was shown is kept.
        QCOMPARE(chosen, way == u"ok"_s);
        QCOMPARE(screen.DirCancelled, way != u"ok"_s);
        QVERIFY(!screen.isVisible());
        QCOMPARE(screen.folder(), m_pics);
    }

    void aTypedFolderMovesTheFolderList()
    {
        FakePlatform platform;
        frmTableDirLoad screen(platform);
        QVERIFY(screen.setFolder(m_pics));
        const bool chosen = chooseWith(screen, [&] {
            typeFolder(screen, m_other);
            // Enter moved the lists and did not close the screen.
            QVERIFY(screen.isVisible());
            QCOMPARE(screen.folder(), m_other);
            QCOMPARE(screen.files(), QStringList{u"z.jpg"_s});

            // A relative name is taken inside the current folder.
            typeFolder(screen, u"../Site/Pics"_s);
            // From root/Other, "../Site/Pics" resolves to root/Site/Pics, so folder() equals the
            // absolute path m_pics.
            QCOMPARE(screen.folder(), m_pics);
            QCOMPARE(screen.files().size(), 3);

            // A folder that does not exist raises one exclamation message that quotes the typed
            // text and empties the file list. folder() still keeps the last valid folder.
            typeFolder(screen, m_dir.filePath(u"nowhere"_s));
            QVERIFY(platform.messages.size() == 1);
            QCOMPARE(platform.messages.at(0).text, u"There is no folder \"%1\"."_s.arg(m_dir.filePath(u"nowhere"_s)));
            QCOMPARE(platform.messages.at(0).icon, MsgIcon::Exclamation);
            QVERIFY(screen.files().isEmpty());
            QVERIFY(shownFiles(screen).isEmpty());
            QCOMPARE(screen.folder(), m_pics);
            QTest::mouseClick(child<QAbstractButton>(&screen, u"cmdOK"_s), Qt::LeftButton);
        });
        // OK still counts as chosen, and the emptied list is what the caller gets back.
        QVERIFY(chosen);
        QVERIFY(screen.files().isEmpty());
    }
};

QTEST_MAIN(TableDirLoadTest)
#include "tst_tabledirload.moc"
