// The table builder: building a table of 100,000 and 800,000 image entries
// in five columns ("per_cell" is the time per data cell), listing a folder
// of 10,000 images, and "Load Directory" on that folder from the click to
// the filled image list (the directory screen shown and accepted).
//
// The allocator is set up as the program sets it at start: big blocks are
// mapped fresh and go back to the system when freed, so both table sizes
// pay for touching new pages, as they do in the program. (Left to its own
// rules, the C library would reuse warm memory for the 25 MiB table but not
// for the 200 MiB one, and the two sizes would not compare.)

#include "builders/tables/FolderListing.h"
#include "builders/tables/TableBuilder.h"
#include "builders/tables/frmTable.h"
#include "builders/tables/frmTableDirLoad.h"
#include "settings/MemoryStore.h"
#include "shell/AppContext.h"
#include "shell/Application.h"
#include "shell/Clock.h"
#include "shell/Random.h"
#include "support/FakePlatform.h"

#include <QAbstractButton>
#include "BenchApplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace mivo;

namespace {

void BM_TableTags(benchmark::State &state)
{
    returnBigBlocksAtOnce();
    TableForm form;
    form.columns0 = u"5"_s;
    const qsizetype entries = state.range(0);
    form.files.reserve(entries);
    for (qsizetype i = 0; i < entries; ++i)
        form.files.append(u"images/gallery/photo%1.jpg"_s.arg(i, 6, 10, QChar(u'0')));
    qsizetype chars = 0;
    for (auto _ : state) {
        const TableOutcome out = buildTableTags(form);
        chars = out.tags.size();
        benchmark::DoNotOptimize(out.tags.constData());
    }
    state.counters["per_cell"] = benchmark::Counter(double(entries), benchmark::Counter::kIsIterationInvariantRate |
                                                                         benchmark::Counter::kInvert);
    state.counters["MiB"] = double(chars) * 2 / (1024 * 1024);
    state.SetComplexityN(entries);
}
BENCHMARK(BM_TableTags)->Arg(100000)->Arg(800000)->Unit(benchmark::kMillisecond);

// A folder of 10,000 images (GIF and JPEG in mixed case) and 500 other files.
const QString &imageFolder()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        for (int i = 0; i < 10000; ++i) {
            QFile f(dir.filePath(i % 2 ? u"Photo%1.JPG"_s.arg(i) : u"pic%1.gif"_s.arg(i)));
            if (!f.open(QIODevice::WriteOnly))
                return false;
        }
        for (int i = 0; i < 500; ++i) {
            QFile f(dir.filePath(u"notes%1.txt"_s.arg(i)));
            if (!f.open(QIODevice::WriteOnly))
                return false;
        }
        return true;
    }();
    static const QString path = made ? dir.path() : QString();
    return path;
}

void BM_ListFolder(benchmark::State &state)
{
    const QString folder = imageFolder();
    qsizetype files = 0;
    for (auto _ : state)
        files = listFolderFiles(folder, imagePattern(true, true)).names.size();
    state.counters["files"] = double(files);
}
BENCHMARK(BM_ListFolder)->Unit(benchmark::kMillisecond);

using bench::ensureApplication;

// "Load Directory" from the click to the filled list: the directory screen
// shown modally (listing the folder again, as every showing does), "&OK",
// and the 10,000 entries added to the image list.
void BM_LoadDirectory(benchmark::State &state)
{
    ensureApplication();
    test::FakePlatform platform;
    MemoryStore store;
    SeededRandom random{1};
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(9, 0))};
    AppContext ctx{platform, store, random, clock};
    frmTable table(ctx);
    frmTableDirLoad *screen = table.directoryScreen();
    screen->setFolder(imageFolder());
    QListWidget *list = table.findChild<QListWidget *>(u"lstFiles"_s);
    for (auto _ : state) {
        state.PauseTiming();
        list->clear();
        state.ResumeTiming();
        QTimer::singleShot(0, screen, [screen] {
            screen->findChild<QAbstractButton *>(u"cmdOK"_s)->click();
        });
        table.cmdMassLoad_Click();
    }
    state.counters["entries"] = double(list->count());
}
BENCHMARK(BM_LoadDirectory)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
