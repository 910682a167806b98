// SaveSettings of a 40-value section into the SQLite settings file, then a
// read-back of the whole section, as a builder does on "Save Settings Now"
// and "Use Saved Settings".

#include "settings/SavedSettings.h"
#include "settings/SqliteStore.h"
#include "support/WideSection.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace mivo;

namespace {

using test::WideForm;
using test::wideTable;
constexpr int kValues = test::kWideValues;

// Messages would mean a failure; the benchmark stops on the first.
class SilentPlatform : public HeadlessPlatform
{
public:
    QString failure;

protected:
    void report(const QString &text, const QString &) override { failure = text; }
};

void SaveAndReadBack40Values(benchmark::State &state)
{
    QTemporaryDir dir;
    SqliteStore store;
    if (store.open(dir.filePath(u"settings.sqlite"_s)) != SqliteStore::OpenResult::Opened) {
        state.SkipWithError("cannot open the settings file");
        return;
    }
    SilentPlatform platform;
    SavedSettings<WideForm> settings(store, platform, u"WIDE"_s, wideTable());
    WideForm form;
    for (int i = 0; i < kValues; ++i)
        form.texts[i] = u"  value number %1 of the section  "_s.arg(i);
    int round = 0;
    for (auto _ : state) {
        form.texts[0] = QString::number(++round);
        settings.save(form, true);
        WideForm back;
        bool saveExit = false;
        settings.load(back, saveExit);
        benchmark::DoNotOptimize(back.texts[kValues - 1]);
        if (!platform.failure.isEmpty()) {
            state.SkipWithError(platform.failure.toUtf8().constData());
            return;
        }
    }
}

} // namespace

BENCHMARK(SaveAndReadBack40Values)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
