#pragma once

// The four letter-by-letter font effects: colour gradation, waveform,
// random colours and rollercoaster sizes. Each page has a form model, and a
// generator that turns it into markup (lines ending in CR LF).

#include "builders/text/FontBuilder.h"
#include "colour/dgColorcls.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace mivo {

class RandomSource;

// What every page has: the face, its alternates and the face-tag box.
struct EffectFaces
{
    QString font = defaultFace();
    // The selected entries of the page's alternate-face list, in list order;
    // "(None)" stands for entry 0.
    QStringList altSelected = {noneEntry()};
    // The alternate faces last gathered by a build of the page, or loaded.
    QString altFontList;
    CheckValue fontTag = 1;
};

// Page 0: every letter in its own colour, fading from start to end.
struct GradationForm
{
    EffectFaces faces;
    QString fontSize = QStringLiteral("0");
    // The hex boxes as shown, and the colours of their buttons (the fade
    // runs from startColor to endColor; backColor is the preview's).
    QString startHex = QStringLiteral("000000");
    QString endHex = QStringLiteral("000000");
    QString backHex = QStringLiteral("000000");
    quint32 startColor = 0;
    quint32 endColor = 0;
    quint32 backColor = 0;
    QString input = QStringLiteral("<Input text here>");
};

// Page 1: letters raised and lowered in a cycle of four.
struct WaveformForm
{
    EffectFaces faces;
    QString fontSize = QStringLiteral("0");
    CheckValue random = 0;
    QString colorHex = QStringLiteral("000000");
    quint32 color = 0;
    QString waveType = QStringLiteral("Start Wave at Crest");
    CheckValue include = 1;
    QString input;
};

// Page 2: every letter in a random colour.
struct RandomColorsForm
{
    EffectFaces faces;
    QString fontSize = QStringLiteral("0");
    QString input;
};

// Page 3: font sizes rising and falling letter by letter.
struct RollercoasterForm
{
    EffectFaces faces;
    CheckValue random = 0;
    QString colorHex = QStringLiteral("000000");
    quint32 color = 0;
    QString coasterType = QStringLiteral("Down - Up (Rolling)");
    QString input;
};

// What a build of a page gives.
struct EffectOutcome
{
    QString tags;
    // Non-empty when nothing was built: the message box's text and title.
    QString message;
    QString title;
    // The page's alternate faces after the build, when the build gathered
    // them (also when it then stopped at an empty input).
    std::optional<QString> altFontList;
};

// "No text was entered!" (title "No Text"); the other pages say "Input text
// is blank!" (title "No Text!").
EffectOutcome buildGradationTags(const GradationForm &form);
EffectOutcome buildWaveformTags(const WaveformForm &form, RandomSource &random);
EffectOutcome buildRandomColorTags(const RandomColorsForm &form, RandomSource &random);
EffectOutcome buildRollercoasterTags(const RollercoasterForm &form, RandomSource &random);

// The colours of a fade over a text of `letters` letters: letter k (from 1)
// gets fade step k, so the first letter is already one step from the start.
class LetterFade
{
public:
    LetterFade(quint32 start, quint32 end, qsizetype letters);
    // The colour number of the next letter.
    quint32 next();

private:
    dgColorcls m_colour;
};

// The colour of every letter of a text of `letters` letters, as the
// preview shows them: the same fade as the markup.
std::vector<quint32> gradationColours(quint32 start, quint32 end, qsizetype letters);

// The four wave types and the six coaster types, in list order.
const QStringList &waveTypeList();
const QStringList &coasterTypeList();

enum class WavePosition { Raised, Level, Lowered };

// The cycle of four a wave type writes; none for any other text.
std::optional<std::array<WavePosition, 4>> waveCycle(const QString &waveType);

// The FONT SIZE of each letter of a text of a given length, letter after
// letter, along one of the six coaster types.
class CoasterSizes
{
public:
    // None for a text that is not one of the six coaster types. The two
    // rolling types do not depend on the number of letters.
    static std::optional<CoasterSizes> forType(const QString &coasterType, qsizetype letters);

    // The size of the next letter.
    int next();

private:
    CoasterSizes(int type, qsizetype letters);

    int m_type;
    qsizetype m_done = 0;
    int m_size = 0;
    int m_direction = 1;
    qsizetype m_half = 0;  // where the two-stretch types turn
    qsizetype m_width = 0; // letters per step of the stepped types
    qsizetype m_counter = 0;
};

// The sizes of all letters of a text of `letters` letters; none for a text
// that is not one of the six coaster types.
std::optional<std::vector<int>> coasterSizes(const QString &coasterType, qsizetype letters);

} // namespace mivo
