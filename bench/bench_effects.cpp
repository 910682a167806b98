// The FONT tag and the four letter-by-letter effects over long texts (128
// KiB, 1 MiB and 8 MiB of input), and the gradation preview painting 10,000
// letters. "per_char" is the time per input character.

#include "builders/effects/FontEffects.h"
#include "builders/text/FontBuilder.h"
#include "shell/Random.h"
#include "builders/effects/Letters.h"
#include "widgets/GradationPreview.h"

#include "BenchApplication.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace mivo;

namespace {

// Prose with line breaks, accented letters (one written with a combining
// accent) and an emoji now and then, `chars` UTF-16 units long.
QString sampleText(qsizetype chars)
{
    static const QString line = u"The Quick Brown Fox Jumped Over The Lazy Black Dog, café "
                                u"na\u0308ive 👍🏽 Grüße!\r\n"_s;
    QString text;
    text.reserve(chars + line.size());
    while (text.size() < chars)
        text += line;
    // Never cut a surrogate pair or a CR LF in two.
    qsizetype end = chars;
    while (end > 0 && (text[end - 1].isHighSurrogate() || text[end - 1] == u'\r'))
        --end;
    text.truncate(end);
    return text;
}

void perChar(benchmark::State &state, qsizetype chars)
{
    state.counters["per_char"] = benchmark::Counter(double(chars), benchmark::Counter::kIsIterationInvariantRate |
                                                                       benchmark::Counter::kInvert);
    state.SetComplexityN(chars);
}

void BM_FontTag(benchmark::State &state)
{
    FontForm form;
    form.bold = form.italic = form.include = 1;
    form.colorHex = u"FF0000"_s;
    form.text = sampleText(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(buildFontTag(form));
    perChar(state, form.text.size());
}

void BM_Gradation(benchmark::State &state)
{
    GradationForm form;
    form.startColor = 0xFF0000;
    form.endColor = 0x00FFFF;
    form.input = sampleText(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(buildGradationTags(form));
    perChar(state, form.input.size());
}

void BM_Waveform(benchmark::State &state)
{
    SeededRandom random(1);
    WaveformForm form;
    form.random = 1;
    form.input = sampleText(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(buildWaveformTags(form, random));
    perChar(state, form.input.size());
}

void BM_RandomColors(benchmark::State &state)
{
    SeededRandom random(1);
    RandomColorsForm form;
    form.input = sampleText(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(buildRandomColorTags(form, random));
    perChar(state, form.input.size());
}

void BM_Rollercoaster(benchmark::State &state)
{
    SeededRandom random(1);
    RollercoasterForm form;
    form.random = 1;
    form.coasterType = u"Down - Up - Down"_s;
    form.input = sampleText(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(buildRollercoasterTags(form, random));
    perChar(state, form.input.size());
}

constexpr qint64 kKiB = 1024;

#define MIVO_TEXT_SIZES ->Arg(128 * kKiB)->Arg(1024 * kKiB)->Arg(8 * 1024 * kKiB)->Unit(benchmark::kMillisecond)

BENCHMARK(BM_FontTag) MIVO_TEXT_SIZES;
BENCHMARK(BM_Gradation) MIVO_TEXT_SIZES;
BENCHMARK(BM_Waveform) MIVO_TEXT_SIZES;
BENCHMARK(BM_RandomColors) MIVO_TEXT_SIZES;
BENCHMARK(BM_Rollercoaster) MIVO_TEXT_SIZES;

// The preview needs fonts and widgets: an application, off screen.
using bench::ensureApplication;

// A preview showing the first `letters` letters of the sample text.
void showPreview(GradationPreview &preview, qsizetype letters)
{
    const QString text = sampleText(letters * 2);
    std::vector<qsizetype> bounds = letterBounds(text);
    bounds.resize(size_t(letters) + 1);
    preview.showLetters(text, std::move(bounds), gradationColours(0xFF0000, 0x0000FF, letters),
                        QFont(u"Sans"_s, 10));
    preview.resize(preview.sizeHint());
}

// What the "Preview Text" command costs before anything is painted: the
// letters, their fade colours and their places.
void BM_GradationPreviewLayout(benchmark::State &state)
{
    ensureApplication();
    GradationPreview preview;
    for (auto _ : state)
        showPreview(preview, state.range(0));
    state.counters["letters"] = double(preview.letterCount());
}
BENCHMARK(BM_GradationPreviewLayout)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Painting every letter of the preview (the whole width, not only what a
// window would show).
void BM_GradationPreviewPaint(benchmark::State &state)
{
    ensureApplication();
    GradationPreview preview;
    showPreview(preview, state.range(0));
    QImage image(preview.size(), QImage::Format_RGB32);
    for (auto _ : state)
        preview.render(&image);
    state.counters["letters"] = double(preview.letterCount());
    state.counters["width_px"] = double(preview.width());
}
BENCHMARK(BM_GradationPreviewPaint)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
