// Start-up with the real settings file: a damaged file is set aside and the
// program still opens; settings survive a restart.

#include "builders/text/frmLink.h"
#include "settings/SqliteStore.h"
#include "shell/Application.h"
#include "support/GuiHarness.h"
#include "support/StoreProbe.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

class StartupTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aDamagedSettingsFileIsSetAsideWhenFirstUsed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"settings.sqlite"_s);
        const QByteArray junk = QByteArray("this is no database\n").repeated(300);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(junk);
        }

        FakePlatform platform;
        Application program(platform, path);
        program.navigator().setQuitHandler([] {});
        program.start();
        QVERIFY(program.navigator().mainMenu()->isVisible());
        // The main menu alone does not look inside the file.
        QVERIFY(platform.messages.isEmpty());
        QVERIFY(!program.settings().opened());
        QVERIFY(QFile::exists(path));

        // The first builder reads its section: the author is told once, and
        // the old file is kept as it was.
        program.navigator().open(BuilderId::Link);
        QVERIFY(program.navigator().current());
        QVERIFY(!platform.messages.isEmpty());
        QCOMPARE(platform.messages.first().icon, MsgIcon::Exclamation);
        QCOMPARE(platform.messages.first().title, u"Settings"_s);
        QVERIFY(platform.messages.first().text.contains(u"could not be read"_s));
        QVERIFY(program.settings().opened());
        const QString aside = program.settings().opened()->setAsidePath;
        QVERIFY(!aside.isEmpty());
        QVERIFY(platform.messages.first().text.contains(QDir::toNativeSeparators(aside)));
        QFile kept(aside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), junk);

        // The fresh store works: the first visit repairs the section as usual.
        QCOMPARE(platform.count(u"Resetting saved settings."_s), 1);
        QCOMPARE(storedValue(program.context().store, u"LINK"_s, u"HTTP"_s), u"True"_s);

        // Later visits are not told again.
        program.navigator().back(program.navigator().current());
        program.navigator().open(BuilderId::Font);
        QVERIFY(program.navigator().current());
        const auto toldOfTheFile = std::count_if(platform.messages.cbegin(), platform.messages.cend(),
                                                 [](const auto &m) { return m.text.contains(u"could not be read"_s); });
        QCOMPARE(toldOfTheFile, 1);
    }

    void closingTheMenuWhileItsFontsAreListedEndsTheProgram()
    {
        QTemporaryDir dir;
        FakePlatform platform;
        Application program(platform, dir.filePath(u"settings.sqlite"_s));
        // The window's close comes while the font list fills, before the
        // event loop runs.
        QTimer close;
        close.setSingleShot(true);
        QObject::connect(&close, &QTimer::timeout, [&program] { program.navigator().mainMenu()->close(); });
        close.start(0);
        // Had the end been lost, the loop would run on with no window: this
        // ends it with another code.
        QTimer lost;
        lost.setSingleShot(true);
        QObject::connect(&lost, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        lost.start(3000);

        QCOMPARE(program.run(), 0);
        QVERIFY(program.navigator().mainMenu()->FontListCount > 0); // the close came during the list
        QVERIFY(!close.isActive());
        QVERIFY(!program.navigator().mainMenu()->isVisible());
    }

    void aSettingsPathThatIsNoFileIsToldAtStart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"settings.sqlite"_s);
        QVERIFY(QDir(dir.path()).mkdir(u"settings.sqlite"_s));

        FakePlatform platform;
        Application program(platform, path);
        program.navigator().setQuitHandler([] {});
        program.start();
        QVERIFY(program.navigator().mainMenu()->isVisible());
        QCOMPARE(platform.messages.size(), 1);
        QCOMPARE(platform.messages.first().title, u"Settings"_s);
        QVERIFY(platform.messages.first().text.contains(u"not a file"_s));
        QVERIFY(program.settings().opened());
        QVERIFY(program.settings().opened()->readOnly);
    }

    void settingsSurviveARestart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"settings.sqlite"_s);
        {
            FakePlatform platform;
            Application program(platform, path);
            program.navigator().setQuitHandler([] {});
            program.start();
            program.navigator().open(BuilderId::Link);
            BuilderWindow *link = program.navigator().current();
            QVERIFY(trigger(link, u"mnuSaveExit"_s));
            child<QLineEdit>(link, u"txtURL"_s)->setText(u"kept.example.org"_s);
            QVERIFY(trigger(link, u"mnuExit"_s));
        }
        FakePlatform platform;
        Application program(platform, path);
        program.navigator().setQuitHandler([] {});
        program.start();
        program.navigator().open(BuilderId::Link);
        BuilderWindow *link = program.navigator().current();
        QVERIFY(platform.messages.isEmpty());
        QVERIFY(child<QAction>(link, u"mnuSaveExit"_s)->isChecked());
        QVERIFY(trigger(link, u"mnuUseReg"_s));
        QCOMPARE(child<QLineEdit>(link, u"txtURL"_s)->text(), u"kept.example.org"_s);
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
