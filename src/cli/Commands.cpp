#include "cli/CliCommand.h"

#include "builders/effects/FontSpecSettings.h"
#include "builders/text/FontBuilder.h"
#include "builders/text/LinkBuilder.h"
#include "shell/Random.h"

using namespace Qt::StringLiterals;

namespace mivo::cli {

namespace {

BuildOutcome effectOutcome(const EffectOutcome &o)
{
    return BuildOutcome{o.tags, o.message};
}

} // namespace

const QList<CliCommand> &commands()
{
    static const QList<CliCommand> list = {
        tableCommand<LinkForm>(u"link"_s, u"LINK"_s, u"an anchor: <A HREF=\"...\">text</A>"_s, linkSettings(),
                               [](const LinkForm &f) { return BuildOutcome{buildLinkTag(f), {}}; }),
        tableCommand<FontForm>(u"font"_s, u"FONT"_s, u"a FONT tag with face, size and colour around style tags"_s,
                               fontSettings(),
                               [](const FontForm &f) { return BuildOutcome{buildFontTag(f), {}}; }),
        // The effects pages: every face named in ALTFONTn counts as one of the screen fonts.
        tableCommand<GradationForm>(u"gradation"_s, u"FONTSPEC"_s,
                                    u"each letter in its own colour, fading from STARTCOLOR0 to ENDCOLOR0"_s,
                                    gradationSettings(),
                                    [](const GradationForm &f) { return effectOutcome(buildGradationTags(f)); }),
        tableCommand<WaveformForm>(u"waveform"_s, u"FONTSPEC"_s, u"letters raised and lowered in a wave"_s,
                                   waveformSettings(), [](const WaveformForm &f) {
                                       return effectOutcome(buildWaveformTags(f, programRandom()));
                                   }),
        tableCommand<RandomColorsForm>(u"randomcolors"_s, u"FONTSPEC"_s, u"each letter in a random colour"_s,
                                       randomColorsSettings(), [](const RandomColorsForm &f) {
                                           return effectOutcome(buildRandomColorTags(f, programRandom()));
                                       }),
        tableCommand<RollercoasterForm>(u"rollercoaster"_s, u"FONTSPEC"_s,
                                        u"font sizes rising and falling letter by letter"_s,
                                        rollercoasterSettings(), [](const RollercoasterForm &f) {
                                            return effectOutcome(buildRollercoasterTags(f, programRandom()));
                                        }),
    };
    return list;
}

} // namespace mivo::cli
