// Drives the program's screens the way an author would and reports memory,
// for bench/roundtrip_memory.sh and bench/bigmarkup_memory.sh.
//
//   screen_memory seed FILE                 writes a settings file with the FONT sections
//   screen_memory roundtrip FILE [TRIPS]    main menu -> FONT -> Special Font Tags -> back,
//                                           anonymous memory after 10 trips and after TRIPS
//   screen_memory bigmarkup FILE [KIB] [BUILDS]
//                                           builds the colour gradation of KIB KiB of text
//                                           BUILDS times; resident memory after each build
//
// Message boxes are answered by the scripted platform of the tests, so nothing
// waits for a click.
#include "builders/effects/frmFontEffects.h"
#include "builders/text/frmFont.h"
#include "shell/Application.h"
#include "shell/BuilderWindow.h"
#include "shell/frmHTML.h"
#include "support/FakePlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QWindow>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace mivo;
using mivo::test::FakePlatform;

namespace {

long statusKib(const char *field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Lets shown windows paint and deleted ones go.
void settle(QWidget *shown = nullptr)
{
    QElapsedTimer waited;
    waited.start();
    while (shown && shown->windowHandle() && !shown->windowHandle()->isExposed() && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

void click(QWidget *screen, const QString &button)
{
    auto *b = screen ? screen->findChild<QAbstractButton *>(button) : nullptr;
    if (!b) {
        std::fprintf(stderr, "screen_memory: no button %s\n", qPrintable(button));
        std::exit(1);
    }
    b->click();
}

// Main menu -> FONT -> Special Font Tags; returns the effects screen.
QWidget *openEffects(Navigator &nav)
{
    nav.open(BuilderId::Font);
    auto *font = qobject_cast<frmFont *>(nav.current());
    settle(font);
    click(font, u"cmdSpecial"_s);
    QWidget *effects = font->specialScreen();
    settle(effects);
    return effects;
}

void backToMenu(Navigator &nav, QWidget *effects)
{
    click(effects, u"cmdCancel"_s);
    settle(nav.current());
    click(nav.current(), u"cmdCancel"_s);
    settle(nav.mainMenu());
}

struct Program
{
    FakePlatform platform;
    Application app;
    explicit Program(const QString &file) : app(platform, file)
    {
        app.navigator().setQuitHandler([] {});
        app.start();
        settle(app.navigator().mainMenu());
    }
};

int seed(const QString &file)
{
    Program p(file);
    backToMenu(p.app.navigator(), openEffects(p.app.navigator()));
    return QFile::exists(file) ? 0 : 1;
}

int roundTrips(const QString &file, int trips)
{
    Program p(file);
    long afterTen = 0;
    for (int trip = 1; trip <= trips; ++trip) {
        backToMenu(p.app.navigator(), openEffects(p.app.navigator()));
        p.platform.messages.clear();
        if (trip == 10)
            afterTen = statusKib("RssAnon");
    }
    const long atEnd = statusKib("RssAnon");
    std::printf("anon_kib_after_10=%ld anon_kib_after_%d=%ld growth_kib=%ld per_trip_bytes=%.0f\n", afterTen,
                trips, atEnd, atEnd - afterTen, double(atEnd - afterTen) * 1024.0 / (trips - 10));
    return 0;
}

// About `kib` KiB of prose in lines of some 60 letters.
QString bigText(int kib)
{
    const QString line = u"The quick brown fox jumps over the lazy dog, again and again."_s;
    QString text;
    while (text.size() < kib * 1024)
        text += line + u"\r\n"_s;
    text.truncate(kib * 1024);
    return text;
}

int bigMarkup(const QString &file, int kib, int builds)
{
    Program p(file);
    QWidget *effects = openEffects(p.app.navigator());
    auto *input = effects->findChild<QPlainTextEdit *>(u"txtInput(0)"_s);
    if (!input)
        return 1;
    input->setPlainText(bigText(kib));
    settle();
    std::printf("rss_kib_before=%ld\n", statusKib("VmRSS"));
    for (int build = 1; build <= builds; ++build) {
        click(effects, u"cmdBuildTags0"_s);
        settle();
        std::printf("rss_kib_after_build_%d=%ld\n", build, statusKib("VmRSS"));
        std::fflush(stdout);
    }
    auto *tags = effects->findChild<QPlainTextEdit *>(u"txtTags(0)"_s);
    std::printf("markup_chars=%lld\n", tags ? qint64(tags->document()->characterCount()) : -1LL);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString mode = args.value(1);
    const QString file = args.value(2);
    if (file.isEmpty()) {
        std::fprintf(stderr, "usage: screen_memory seed|roundtrip|bigmarkup FILE [...]\n");
        return 2;
    }
    if (mode == u"seed"_s)
        return seed(file);
    if (mode == u"roundtrip"_s)
        return roundTrips(file, qMax(20, args.value(3, u"200"_s).toInt()));
    if (mode == u"bigmarkup"_s)
        return bigMarkup(file, qMax(1, args.value(3, u"200"_s).toInt()), qMax(1, args.value(4, u"4"_s).toInt()));
    std::fprintf(stderr, "screen_memory: unknown mode\n");
    return 2;
}
