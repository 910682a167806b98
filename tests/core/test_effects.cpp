// The letter-by-letter font effects: what a letter is, the four generators,
// the coaster size patterns and the FONTSPEC section.

#include "CoreTestSupport.h"

#include "builders/effects/FontEffects.h"
#include "builders/effects/FontEffectsSettings.h"
#include "builders/effects/Letters.h"
#include "settings/SavedSettings.h"
#include "shell/Random.h"
#include "support/FakePlatform.h"
#include "support/SectionTest.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

// Draws the given numbers in turn, over and over.
class ScriptedRandom : public RandomSource
{
public:
    // Hands out the values in a loop. The index grows on each call and is taken modulo the count,
    // so the list must not be empty. With three values and three draws per colour, every colour
    // comes out the same.
    explicit ScriptedRandom(std::vector<double> values) : m_values(std::move(values)) {}
    double next() override { return m_values[m_next++ % m_values.size()]; }

private:
    std::vector<double> m_values;
    size_t m_next = 0;
};

// letterBounds gives the start of each letter followed by the end of the text. So n letters come
// as n + 1 offsets, and each letter is the slice between neighbouring offsets.
QStringList lettersOf(const QString &text)
{
    const std::vector<qsizetype> b = letterBounds(text);
    QStringList out;
    // The condition k + 1 < size also covers a bounds list with zero or one entries, which yields
    // no letters.
    for (size_t k = 0; k + 1 < b.size(); ++k)
        out.append(text.mid(b[k], b[k + 1] - b[k]));
    return out;
}

TEST(Letters, AreWhatTheReaderSeesExceptThatCrAndLfAreTwo)
{
    // A letter is what the reader sees as one: a base with its combining marks, a surrogate pair,
    // a skin-tone or joined emoji sequence, a flag pair, or a conjunct. The only split is CR LF,
    // which becomes two letters.
    const std::pair<QString, QStringList> cases[] = {
        {u""_s, {}},
        {u"ab c"_s, {u"a"_s, u"b"_s, u" "_s, u"c"_s}},
        {u"e\u0301t\u00e9"_s, {u"e\u0301"_s, u"t"_s, u"\u00e9"_s}},
        {u"a\r\nb"_s, {u"a"_s, u"\r"_s, u"\n"_s, u"b"_s}},
        {u"\r\n\r\n"_s, {u"\r"_s, u"\n"_s, u"\r"_s, u"\n"_s}},
        {u"a\nb"_s, {u"a"_s, u"\n"_s, u"b"_s}},
        {u"𝄞x"_s, {u"𝄞"_s, u"x"_s}},
        {u"👍🏽👨‍👩‍👧"_s, {u"👍🏽"_s, u"👨‍👩‍👧"_s}},
        {u"🇩🇪🇫🇷"_s, {u"🇩🇪"_s, u"🇫🇷"_s}},
        {u"क्षa"_s, {u"क्ष"_s, u"a"_s}},
    };
    for (const auto &[text, letters] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(lettersOf(text), letters);
        // letterCount must agree with the number of slices from letterBounds.
        EXPECT_EQ(letterCount(text), letters.size());
    }
}

// --- Colour gradation ---------------------------------------------------

GradationForm gradation(const QString &input)
{
    // A default form with only the input text set.
    GradationForm f;
    f.input = input;
    return f;
}

// Each case changes a default form and gives the whole expected output.
struct GradationCase
{
    const char *what;
    std::function<void(GradationForm &)> change;
    QString tags;
};

TEST(Gradation, WritesOneColourElementPerLetter)
{
    // Default forms open with this line, so the default face is Times New Roman with its FONT tag
    // on.
    const QString face = u"<FONT FACE=\"Times New Roman\">\r\n"_s;
    // Colours are written with the number's low byte first. So start and end 0x336699 print as
    // #996633, and end 0xFF8000 prints as #0080FF. A single letter takes the end colour.
    const GradationCase cases[] = {
        {"black to white over two letters",
         [](GradationForm &f) {
             // Black to white over two letters gives 7F then FE, not FF. The steps come from the
             // colour object, as the fade-steps test below checks.
             f.input = u"Hi"_s;
             f.endColor = 0xFFFFFF;
         },
         face + u"<FONT COLOR=\"#7F7F7F\">H</FONT><FONT COLOR=\"#FEFEFE\">i</FONT>\r\n</FONT>\r\n"_s},
        {"size is quoted",
         [](GradationForm &f) {
             f.input = u"Hi"_s;
             f.endColor = 0xFFFFFF;
             // The gradation tag quotes SIZE, unlike the waveform and random-colour tags.
             f.fontSize = u"+2"_s;
         },
         u"<FONT FACE=\"Times New Roman\" SIZE=\"+2\">\r\n"
         "<FONT COLOR=\"#7F7F7F\">H</FONT><FONT COLOR=\"#FEFEFE\">i</FONT>\r\n</FONT>\r\n"_s},
        {"no face and size 0 still opens a FONT tag",
         [](GradationForm &f) {
             f.input = u"a"_s;
             // With the face off and the default size, the tag is a bare <FONT>, but it is still
             // written.
             f.faces.fontTag = 0;
         },
         u"<FONT>\r\n<FONT COLOR=\"#000000\">a</FONT>\r\n</FONT>\r\n"_s},
        {"one letter gets the end colour",
         [](GradationForm &f) {
             f.input = u"x"_s;
             f.startColor = 0x0000FF;
             f.endColor = 0xFF8000;
         },
         face + u"<FONT COLOR=\"#0080FF\">x</FONT>\r\n</FONT>\r\n"_s},
        {"equal start and end",
         [](GradationForm &f) {
             f.input = u"abc"_s;
             f.startColor = f.endColor = 0x336699;
         },
         face + u"<FONT COLOR=\"#996633\">a</FONT><FONT COLOR=\"#996633\">b</FONT>"
                "<FONT COLOR=\"#996633\">c</FONT>\r\n</FONT>\r\n"_s},
        {"a line break is two letters",
         [](GradationForm &f) {
             f.input = u"a\r\nb"_s;
             // White to the default black over four letters steps BF, 7F, 3F, 00. CR and LF each
             // take one step.
             f.startColor = 0xFFFFFF;
         },
         face + u"<FONT COLOR=\"#BFBFBF\">a</FONT><FONT COLOR=\"#7F7F7F\">\r</FONT>"
                "<FONT COLOR=\"#3F3F3F\">\n</FONT><FONT COLOR=\"#000000\">b</FONT>\r\n</FONT>\r\n"_s},
        {"a combining accent stays with its letter",
         [](GradationForm &f) {
             f.input = u"e\u0301!"_s;
             f.endColor = 0x0000FF;
         },
         face + u"<FONT COLOR=\"#7F0000\">e\u0301</FONT><FONT COLOR=\"#FE0000\">!</FONT>\r\n</FONT>\r\n"_s},
        {"alternates follow the face",
         [](GradationForm &f) {
             f.input = u"a"_s;
             f.faces.font = u"Arial"_s;
             f.faces.altSelected = {u"(None)"_s, u"Arial"_s, u"Verdana"_s, u"Tahoma"_s};
         },
         u"<FONT FACE=\"Arial,Verdana,Tahoma\">\r\n<FONT COLOR=\"#000000\">a</FONT>\r\n</FONT>\r\n"_s},
    };
    // The output is the opening tag and CR LF, then one FONT COLOR element per letter, then CR LF,
    // </FONT> and CR LF. No case may raise a message. In the last case, "(None)" drops out of the
    // alternates and Arial, the face, appears once.
    for (const GradationCase &c : cases) {
        SCOPED_TRACE(c.what);
        GradationForm form;
        c.change(form);
        const EffectOutcome out = buildGradationTags(form);
        EXPECT_TRUE(out.message.isEmpty());
        EXPECT_EQ(out.tags, c.tags);
    }
}

TEST(Gradation, EmptyInputBuildsNothingButGathersTheAlternates)
{
    // Even with no text, the selected alternates come back joined in altFontList, while the tags
    // stay empty and a message and title are set.
    GradationForm form = gradation(QString());
    form.faces.altSelected = {u"Verdana"_s};
    const EffectOutcome out = buildGradationTags(form);
    EXPECT_EQ(out.message, u"No text was entered!"_s);
    EXPECT_EQ(out.title, u"No Text"_s);
    EXPECT_TRUE(out.tags.isEmpty());
    EXPECT_EQ(out.altFontList, u"Verdana"_s);
}

TEST(Gradation, TextsLongerThanTheColourObjectsStepCountStillFade)
{
    // 40,000 letters: more steps than the colour object holds. Red falls
    // from 200 by one per letter to 0; green rises by less than one per
    // letter, so the flooring keeps it at its start.
    GradationForm form = gradation(QString(40000, u'x'));
    // Letter k, counting from 0, should show red max(199 - k, 0): C7 first, and 00 from letter 199
    // on. Green stays 00 and blue stays 07 throughout.
    form.startColor = colorNumber(200, 0, 7);
    form.endColor = colorNumber(10, 255, 7);
    const EffectOutcome out = buildGradationTags(form);
    ASSERT_TRUE(out.message.isEmpty());
    static const QRegularExpression element(u"<FONT COLOR=\"#([0-9A-F]{6})\">x</FONT>"_s);
    qsizetype k = 0;
    // k counts the matching letters. The loop stops at the first mismatch, so one fault gives one
    // failure, and k then falls short of 40000.
    for (auto it = element.globalMatch(out.tags); it.hasNext(); ++k) {
        const QString expected = hexChannel(std::max<int>(200 - int(k) - 1, 0)) + u"0007"_s;
        const QString got = it.next().captured(1);
        if (got != expected) {
            ADD_FAILURE() << "letter " << k << ": " << got.toStdString() << " instead of "
                          << expected.toStdString();
            break;
        }
    }
    EXPECT_EQ(k, 40000);
}

TEST(Gradation, ColoursAreTheColourObjectsFadeSteps)
{
    // Letter counts on both sides of 255 and 256, and up to 1000.
    for (int letters : {3, 10, 255, 256, 1000}) {
        SCOPED_TRACE(letters);
        dgColorcls colour;
        colour.setColorStart(colorNumber(255, 0, 12));
        colour.setColorEnd(colorNumber(0, 200, 250));
        // The step count is the letter count, and each ColorFade call gives the next step. Calling
        // it once per letter therefore rebuilds what the builder should write.
        colour.setStepValue(qint16(letters));
        colour.setConvert2Hex(true);
        QString expected = u"<FONT>\r\n"_s;
        for (int k = 0; k < letters; ++k)
            expected += u"<FONT COLOR=\"#"_s + colour.ColorFade().toText() + u"\">x</FONT>"_s;
        expected += u"\r\n</FONT>\r\n"_s;

        GradationForm form = gradation(QString(letters, u'x'));
        // fontTag 0 keeps the opening line a bare <FONT>, to match the expected text.
        form.faces.fontTag = 0;
        form.startColor = colorNumber(255, 0, 12);
        form.endColor = colorNumber(0, 200, 250);
        EXPECT_EQ(buildGradationTags(form).tags, expected);
    }
}

// --- Waveform ----------------------------------------------------------

WaveformForm wave(const QString &input, const QString &type, bool include)
{
    // include becomes the check value 1 or 0 that switches the enclosing FONT tag on or off.
    WaveformForm f;
    f.input = input;
    f.waveType = type;
    f.include = include ? 1 : 0;
    return f;
}

TEST(Waveform, RaisesAndLowersLettersInACycleOfFour)
{
    // Letters follow a cycle of four places: raised, level, lowered, level. Crest starts raised
    // and trough starts lowered. The two level types start level and rise or fall next. Any other
    // type writes no letters, only the closing CR LF.
    const struct
    {
        QString type;
        QString input;
        QString tags;
    } cases[] = {
        {u"Start Wave at Crest"_s, u"abcde"_s, u"<SUP>a</SUP>b<SUB>c</SUB>d<SUP>e</SUP>\r\n"_s},
        {u"Start Wave at Trough"_s, u"abcde"_s, u"<SUB>a</SUB>b<SUP>c</SUP>d<SUB>e</SUB>\r\n"_s},
        {u"Start Wave Level - Up"_s, u"abcde"_s, u"a<SUP>b</SUP>c<SUB>d</SUB>e\r\n"_s},
        {u"Start Wave Level - Down"_s, u"abcde"_s, u"a<SUB>b</SUB>c<SUP>d</SUP>e\r\n"_s},
        {u"Start Wave at Crest"_s, u"x"_s, u"<SUP>x</SUP>\r\n"_s},
        {u"Start Wave at Trough"_s, u"x"_s, u"<SUB>x</SUB>\r\n"_s},
        {u"Start Wave Level - Up"_s, u"x"_s, u"x\r\n"_s},
        {u"Start Wave Level - Down"_s, u"x"_s, u"x\r\n"_s},
        // Blanks and line breaks take their places in the wave.
        {u"Start Wave at Crest"_s, u" a\r\nb"_s, u"<SUP> </SUP>a<SUB>\r</SUB>\n<SUP>b</SUP>\r\n"_s},
        {u"Start Wave at Crest"_s, u"👍🏽é̂"_s, u"<SUP>👍🏽</SUP>é̂\r\n"_s},
        {u"Start at the top"_s, u"abc"_s, u"\r\n"_s},
    };
    // One source serves every case. With random colours off, none of these outputs holds a colour.
    ScriptedRandom random({0.5});
    for (const auto &c : cases) {
        SCOPED_TRACE((c.type + u" / "_s + c.input).toStdString());
        // Each letter from letterBounds takes one place in the cycle, including an emoji with its
        // modifier and a letter with two accents.
        const EffectOutcome out = buildWaveformTags(wave(c.input, c.type, false), random);
        EXPECT_TRUE(out.message.isEmpty());
        EXPECT_EQ(out.tags, c.tags);
        // Without the FONT tag the alternate faces are not gathered.
        EXPECT_FALSE(out.altFontList.has_value());
    }
}

TEST(Waveform, EnclosingTagCarriesFaceSizeAndColour)
{
    ScriptedRandom random({0.5});
    WaveformForm f = wave(u"ab"_s, u"Start Wave at Crest"_s, true);
    f.fontSize = u"+1"_s;
    f.colorHex = u"FF0000"_s;
    f.faces.altSelected = {u"Arial"_s};
    EffectOutcome out = buildWaveformTags(f, random);
    // With include on, the tag carries the face with its alternates, SIZE without quotes, and
    // COLOR as "#" plus the hex text. The alternates also come back in altFontList.
    EXPECT_EQ(out.tags, u"<FONT FACE=\"Times New Roman,Arial\" SIZE=+1 COLOR=\"#FF0000\">\r\n"
                        "<SUP>a</SUP>b\r\n</FONT>\r\n"_s);
    EXPECT_EQ(out.altFontList, u"Arial"_s);

    // Black picked in the dialog shows "0", and the tag carries that text.
    f.colorHex = u"0"_s;
    f.fontSize = u"0"_s;
    f.faces.fontTag = 0;
    out = buildWaveformTags(f, random);
    // With the face off and size "0", only COLOR stays in the tag.
    EXPECT_EQ(out.tags, u"<FONT COLOR=\"#0\">\r\n<SUP>a</SUP>b\r\n</FONT>\r\n"_s);
}

TEST(Waveform, RandomColoursWrapEveryLetter)
{
    // Channels are floor(x * 255): 0, 127 and 254.
    ScriptedRandom random({0.0, 0.5, 0.9999});
    WaveformForm f = wave(u"abc"_s, u"Start Wave at Crest"_s, true);
    f.random = 1;
    f.colorHex = u"FF0000"_s;
    // With random on, each letter's raise or lower tag sits inside its own FONT COLOR element. The
    // enclosing tag keeps the face but drops the form's colour, so FF0000 never appears. Three
    // draws make one colour, so the repeating script gives 007FFE to every letter.
    const EffectOutcome out = buildWaveformTags(f, random);
    EXPECT_EQ(out.tags, u"<FONT FACE=\"Times New Roman\">\r\n"
                        "<FONT COLOR=\"#007FFE\"><SUP>a</SUP></FONT>"
                        "<FONT COLOR=\"#007FFE\">b</FONT>"
                        "<FONT COLOR=\"#007FFE\"><SUB>c</SUB></FONT>\r\n</FONT>\r\n"_s);
}

TEST(Waveform, EmptyInputKeepsTheTags)
{
    ScriptedRandom random({0.5});
    const EffectOutcome out = buildWaveformTags(wave(QString(), u"Start Wave at Crest"_s, true), random);
    EXPECT_EQ(out.message, u"Input text is blank!"_s);
    EXPECT_EQ(out.title, u"No Text!"_s);
    // With include on, altFontList holds an empty text rather than no value.
    EXPECT_EQ(out.altFontList, QString());
}

// --- Random colours ----------------------------------------------------

TEST(RandomColors, EveryLetterInItsOwnColour)
{
    const struct
    {
        const char *what;
        CheckValue fontTag;
        QString size;
        QString input;
        QString tags;
    } cases[] = {
        {"no face, size 0: no enclosing tag", 0, u"0"_s, u"ab"_s,
         u"<FONT COLOR=\"#00FE7F\">a</FONT><FONT COLOR=\"#00FE7F\">b</FONT>\r\n"_s},
        {"no face, a size", 0, u"+2"_s, u"a"_s, u"<FONT SIZE=+2>\r\n<FONT COLOR=\"#00FE7F\">a</FONT>\r\n</FONT>\r\n"_s},
        {"face and size", 1, u"-1"_s, u"a"_s,
         u"<FONT FACE=\"Times New Roman\" SIZE=-1>\r\n<FONT COLOR=\"#00FE7F\">a</FONT>\r\n</FONT>\r\n"_s},
        {"a line break gives two elements", 0, u"0"_s, u"\r\n"_s,
         u"<FONT COLOR=\"#00FE7F\">\r</FONT><FONT COLOR=\"#00FE7F\">\n</FONT>\r\n"_s},
        {"an emoji sequence is one letter", 0, u"0"_s, u"👨‍👩‍👧"_s, u"<FONT COLOR=\"#00FE7F\">👨‍👩‍👧</FONT>\r\n"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh script for each case. The draws 0.0, 0.9999 and 0.5 give red 00, green FE and
        // blue 7F.
        ScriptedRandom random({0.0, 0.9999, 0.5});
        RandomColorsForm f;
        f.faces.fontTag = c.fontTag;
        f.fontSize = c.size;
        f.input = c.input;
        const EffectOutcome out = buildRandomColorTags(f, random);
        EXPECT_TRUE(out.message.isEmpty());
        // With the face off and size "0" there is no enclosing tag; either one brings it back.
        // SIZE is written without quotes.
        EXPECT_EQ(out.tags, c.tags);
    }
}

TEST(RandomColors, ConsecutiveLettersDifferAndStayBelowFF)
{
    // A fixed seed makes the 200 colours the same on every run.
    SeededRandom random(7);
    RandomColorsForm f;
    f.faces.fontTag = 0;
    f.input = QString(200, u'a');
    const EffectOutcome out = buildRandomColorTags(f, random);
    static const QRegularExpression element(u"<FONT COLOR=\"#([0-9A-F]{6})\">a</FONT>"_s);
    QStringList colours;
    for (auto it = element.globalMatch(out.tags); it.hasNext();)
        colours.append(it.next().captured(1));
    ASSERT_EQ(colours.size(), 200);
    for (qsizetype k = 0; k < colours.size(); ++k) {
        for (int c = 0; c < 6; c += 2)
            EXPECT_NE(colours[k].mid(c, 2), u"FF"_s) << colours[k].toStdString();
        if (k > 0) {
            // No two neighbouring letters may share a colour, and no channel may reach FF.
            EXPECT_NE(colours[k], colours[k - 1]) << "letter " << k;
        }
    }
}

TEST(RandomColors, EmptyInput)
{
    // A default form has no input text, so only the message and title are checked.
    ScriptedRandom random({0.5});
    RandomColorsForm f;
    const EffectOutcome out = buildRandomColorTags(f, random);
    EXPECT_EQ(out.message, u"Input text is blank!"_s);
    EXPECT_EQ(out.title, u"No Text!"_s);
}

// --- Rollercoaster -----------------------------------------------------

std::vector<int> sizesOf(const QString &type, qsizetype n)
{
    // Turns a missing result into {-99}, so it can be compared with the expected lists.
    return coasterSizes(type, n).value_or(std::vector<int>{-99});
}

// Rolling patterns bounce between 1 and 7, one step per letter. Linear patterns hold each size
// over a width of the letter count divided by 7, rounded. The three-part patterns halve the letter
// count first, rounding halves to even.
TEST(Rollercoaster, SizePatterns)
{
    const struct
    {
        QString type;
        qsizetype letters;
        std::vector<int> sizes;
    } cases[] = {
        {u"Down - Up (Rolling)"_s, 14, {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 2}},
        {u"Up - Down (Rolling)"_s, 14, {7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6, 7, 6}},
        {u"Down - Up (Linear)"_s, 7, {2, 3, 4, 5, 6, 7, 8}},
        {u"Down - Up (Linear)"_s, 14, {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8}},
        {u"Up - Down (Linear)"_s, 7, {6, 5, 4, 3, 2, 1, 0}},
        // 8 / 7 rounds to a width of 1: the sizes go below 0.
        {u"Up - Down (Linear)"_s, 8, {6, 5, 4, 3, 2, 1, 0, -1}},
        // 3 / 7 rounds to 0: the size never moves.
        {u"Down - Up (Linear)"_s, 3, {1, 1, 1}},
        {u"Down - Up - Down"_s, 28, {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8,
                                     7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0}},
        // 5 / 2 rounds half to even: 2; then 2 / 7 gives a width of 0.
        {u"Down - Up - Down"_s, 5, {1, 1, 7, 7, 7}},
        {u"Up - Down - Up"_s, 28, {7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0,
                                   1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8}},
        // 7 / 2 rounds to 4 (half to even); 4 / 7 rounds to 1.
        {u"Up - Down - Up"_s, 7, {6, 5, 4, 3, 2, 3, 4}},
        {u"Down - Up (Rolling)"_s, 0, {}},
    };
    // Zero letters give an empty list, while a type outside the table gives no value at all.
    for (const auto &c : cases) {
        SCOPED_TRACE((c.type + u" over "_s + QString::number(c.letters)).toStdString());
        EXPECT_EQ(sizesOf(c.type, c.letters), c.sizes);
    }
    EXPECT_FALSE(coasterSizes(u"Loop the loop"_s, 3).has_value());
}

TEST(Rollercoaster, LetterElementsCarryTheirSize)
{
    const struct
    {
        const char *what;
        CheckValue fontTag;
        CheckValue random;
        QString type;
        QString input;
        QString tags;
    } cases[] = {
        {"one colour: the enclosing tag carries it", 1, 0, u"Down - Up (Rolling)"_s, u"ab"_s,
         u"<FONT FACE=\"Times New Roman\" COLOR=\"#00FF00\">\r\n"
         "<FONT SIZE=1>a</FONT><FONT SIZE=2>b</FONT>\r\n</FONT>\r\n"_s},
        {"no face, one colour: still enclosed", 0, 0, u"Down - Up (Rolling)"_s, u"a"_s,
         u"<FONT COLOR=\"#00FF00\">\r\n<FONT SIZE=1>a</FONT>\r\n</FONT>\r\n"_s},
        {"no face, random colours: no enclosing tag", 0, 1, u"Up - Down (Rolling)"_s, u"ab"_s,
         u"<FONT COLOR=\"#7F0000\" SIZE=7>a</FONT><FONT COLOR=\"#7F0000\" SIZE=6>b</FONT>\r\n"_s},
        {"face and random colours", 1, 1, u"Up - Down (Rolling)"_s, u"a"_s,
         u"<FONT FACE=\"Times New Roman\">\r\n<FONT COLOR=\"#7F0000\" SIZE=7>a</FONT>\r\n</FONT>\r\n"_s},
        {"negative sizes keep their sign", 0, 0, u"Up - Down (Linear)"_s, u"abcdefgh"_s,
         u"<FONT COLOR=\"#00FF00\">\r\n<FONT SIZE=6>a</FONT><FONT SIZE=5>b</FONT><FONT SIZE=4>c</FONT>"
         "<FONT SIZE=3>d</FONT><FONT SIZE=2>e</FONT><FONT SIZE=1>f</FONT><FONT SIZE=0>g</FONT>"
         "<FONT SIZE=-1>h</FONT>\r\n</FONT>\r\n"_s},
        {"a line break is two letters", 0, 0, u"Down - Up (Rolling)"_s, u"\r\n"_s,
         u"<FONT COLOR=\"#00FF00\">\r\n<FONT SIZE=1>\r</FONT><FONT SIZE=2>\n</FONT>\r\n</FONT>\r\n"_s},
        {"an unknown type writes no letters", 0, 0, u"Sideways"_s, u"abc"_s,
         u"<FONT COLOR=\"#00FF00\">\r\n\r\n</FONT>\r\n"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // One colour is drawn per letter, so 0.5, 0.0, 0.0 make 7F0000 each time.
        ScriptedRandom random({0.5, 0.0, 0.0});
        RollercoasterForm f;
        f.faces.fontTag = c.fontTag;
        f.random = c.random;
        f.colorHex = u"00FF00"_s;
        f.coasterType = c.type;
        f.input = c.input;
        const EffectOutcome out = buildRollercoasterTags(f, random);
        EXPECT_TRUE(out.message.isEmpty());
        // Each letter's element carries an unquoted SIZE, and negative sizes keep their sign. With
        // one colour, the enclosing tag is always written and carries COLOR. With random colours,
        // COLOR moves into each letter's element, and the enclosing tag appears only for the face.
        // An unknown type keeps the enclosing tag but writes no letters.
        EXPECT_EQ(out.tags, c.tags);
    }
}

TEST(Rollercoaster, EmptyInput)
{
    ScriptedRandom random({0.5});
    RollercoasterForm f;
    const EffectOutcome out = buildRollercoasterTags(f, random);
    EXPECT_EQ(out.message, u"Input text is blank!"_s);
    EXPECT_EQ(out.title, u"No Text!"_s);
}

// --- FONTSPEC section --------------------------------------------------

class FontSpecSettingsTest : public test::SectionTest<FontSpecForm>
{
protected:
    // Each test gets a fresh fixture for the FONTSPEC section with the font-effects values. The
    // fixture supplies settings(), section(), storeSection() and the fake platform.
    FontSpecSettingsTest() : SectionTest(u"FONTSPEC"_s, fontSpecSettings()) {}
};

TEST_F(FontSpecSettingsTest, SaveWritesThePagesInOrder)
{
    FontSpecForm form;
    // ALTFONT is written from altFontList, with its outer blanks trimmed.
    form.gradation.faces.altFontList = u" Arial,Verdana "_s;
    form.gradation.faces.altSelected = {u"Tahoma"_s}; // saved as last gathered, not from the list
    form.gradation.startHex = u"0"_s;
    form.gradation.endHex = u"FFFFFF"_s;
    // The input loses its outer blanks but keeps the CR LF inside.
    form.gradation.input = u"  two\r\nlines  "_s;
    form.waveform.random = 1;
    form.waveform.faces.fontTag = 0;
    form.rollercoaster.coasterType = u"Up - Down - Up"_s;
    // The false passed to save becomes SAVEEXIT False, written first.
    settings().save(form, false);
    EXPECT_TRUE(platform.messages.isEmpty());
    // Keys run page by page, suffixed 0 to 3. Check values are written with a leading blank, and
    // colours as their hex text. The pages have different key sets: only page 0 has the start, end
    // and back colours, and page 3 has no FONTSIZE.
    EXPECT_EQ(section(), (QList<std::pair<QString, QString>>{
                             {u"SAVEEXIT"_s, u"False"_s},
                             {u"FONT0"_s, u"Times New Roman"_s},
                             {u"FONTSIZE0"_s, u"0"_s},
                             {u"FONTTAG0"_s, u" 1"_s},
                             {u"ALTFONT0"_s, u"Arial,Verdana"_s},
                             {u"STARTCOLOR0"_s, u"0"_s},
                             {u"ENDCOLOR0"_s, u"FFFFFF"_s},
                             {u"BACKCOLOR0"_s, u"000000"_s},
                             {u"INPUTTEXT0"_s, u"two\r\nlines"_s},
                             {u"FONT1"_s, u"Times New Roman"_s},
                             {u"FONTSIZE1"_s, u"0"_s},
                             {u"FONTTAG1"_s, u" 0"_s},
                             {u"FONTCOLOR1"_s, u"000000"_s},
                             {u"ALTFONT1"_s, u""_s},
                             {u"RANDOM1"_s, u" 1"_s},
                             {u"WAVETYPE1"_s, u"Start Wave at Crest"_s},
                             {u"INPUTTEXT1"_s, u""_s},
                             {u"FONTINCLUDE1"_s, u" 1"_s},
                             {u"FONT2"_s, u"Times New Roman"_s},
                             {u"FONTSIZE2"_s, u"0"_s},
                             {u"FONTTAG2"_s, u" 1"_s},
                             {u"ALTFONT2"_s, u""_s},
                             {u"INPUTTEXT2"_s, u""_s},
                             {u"FONT3"_s, u"Times New Roman"_s},
                             {u"FONTTAG3"_s, u" 1"_s},
                             {u"FONTCOLOR3"_s, u"000000"_s},
                             {u"ALTFONT3"_s, u""_s},
                             {u"RANDOM3"_s, u" 0"_s},
                             {u"COASTERTYPE3"_s, u"Up - Down - Up"_s},
                             {u"INPUTTEXT3"_s, u""_s},
                         }));
}

TEST_F(FontSpecSettingsTest, LoadRestoresColoursAlternatesAndChecks)
{
    // Only some keys are stored. Check values load with or without the leading blank, as FONTTAG3
    // "0" shows.
    storeSection({
        {u"SAVEEXIT"_s, u"True"_s},          {u"FONT0"_s, u"Arial"_s},
        {u"FONTSIZE0"_s, u"0"_s},            {u"FONTTAG0"_s, u" 1"_s},
        {u"ALTFONT0"_s, u"Verdana,Tahoma"_s}, {u"STARTCOLOR0"_s, u"FF0000"_s},
        {u"ENDCOLOR0"_s, u"0000FF"_s},        {u"BACKCOLOR0"_s, u"F"_s},
        {u"INPUTTEXT0"_s, u"Hi"_s},           {u"RANDOM1"_s, u" 1"_s},
        {u"FONTCOLOR3"_s, u"ff0000"_s},       {u"FONTTAG3"_s, u"0"_s},
    });
    FontSpecForm form;
    bool saveExit = false;
    // load fills the form and hands back the stored SAVEEXIT through saveExit.
    settings().load(form, saveExit);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_TRUE(saveExit);
    EXPECT_EQ(form.gradation.faces.altFontList, u"Verdana,Tahoma"_s);
    // ALTFONT0 fills both the text and the list split at its commas.
    EXPECT_EQ(form.gradation.faces.altSelected, (QStringList{u"Verdana"_s, u"Tahoma"_s}));
    // Colour numbers keep red in the low byte, so "FF0000" loads as 0x0000FF.
    EXPECT_EQ(form.gradation.startColor, 0x0000FFu);
    EXPECT_EQ(form.gradation.endColor, 0xFF0000u);
    // The back colour keeps the saved text as it was, next to its number.
    EXPECT_EQ(form.gradation.backHex, u"F"_s);
    EXPECT_EQ(form.gradation.backColor, 255u);
    EXPECT_EQ(form.waveform.random, 1);
    EXPECT_EQ(form.rollercoaster.colorHex, u"ff0000"_s);
    EXPECT_EQ(form.rollercoaster.color, 0u); // lower-case digits read as 0
    EXPECT_EQ(form.rollercoaster.faces.fontTag, 0);
    // Values missing from the section load as empty text.
    EXPECT_EQ(form.waveform.waveType, QString());

    // A saved red-to-blue fade builds from red to blue.
    const EffectOutcome out = buildGradationTags(form.gradation);
    // Red to blue over two letters gives 7F007F, then 0000FE. The stored alternates follow the
    // loaded face.
    EXPECT_EQ(out.tags, u"<FONT FACE=\"Arial,Verdana,Tahoma\">\r\n"
                        "<FONT COLOR=\"#7F007F\">H</FONT><FONT COLOR=\"#0000FE\">i</FONT>\r\n</FONT>\r\n"_s);
}

} // namespace
} // namespace mivo
