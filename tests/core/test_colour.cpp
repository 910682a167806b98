// The colour conversion object: conversions both ways, storage rules,
// random colours and colour fades.

#include "CoreTestSupport.h"

#include "colour/dgColorcls.h"
#include "shell/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

using test::text;

struct ConvertCase
{
    // DynValue can hold text, an integer or a double, so a case can feed any of the three kinds
    // and expect any kind back.
    DynValue input;
    DynValue expected;
    const char *what;
};

// gtest finds this overload in the same namespace and prints only the label for a failing case.
void PrintTo(const ConvertCase &c, std::ostream *os)
{
    *os << c.what;
}

// ConvertColor, colour number to text.
class ConvertColorToHex : public ::testing::TestWithParam<ConvertCase>
{
};

TEST_P(ConvertColorToHex, Converts)
{
    // With Convert2Hex on, ConvertColor turns a colour number into red, green and blue pairs, with
    // red taken from the low byte. So 0x123456 gives "563412".
    dgColorcls colour;
    colour.setConvert2Hex(true);
    EXPECT_EQ(colour.ConvertColor(GetParam().input), GetParam().expected);
}

// Black gives the number 0 instead of text. Text input is read as a leading decimal number: "255"
// counts, but "FF0000" has no leading digits and gives 0. Doubles round half to even, so 2.5 gives
// 2 and 3.5 gives 4. 16777216 is 0x1000000, whose blue part is 256, written as "100", so the text
// has seven characters. 4294967296 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertColorToHex,
    ::testing::Values(
        ConvertCase{255, text(u"FF0000"), "pure red"},
        ConvertCase{16777215, text(u"FFFFFF"), "white"},
        ConvertCase{65280, text(u"00FF00"), "pure green"},
        ConvertCase{16711680, text(u"0000FF"), "pure blue"},
        ConvertCase{1, text(u"010000"), "one-digit red is padded"},
        ConvertCase{0x123456, text(u"563412"), "channels in red, green, blue order"},
        // Black gives the number 0, not text.
        ConvertCase{0, DynValue(0), "black"},
        ConvertCase{text(u""), DynValue(0), "empty text"},
        ConvertCase{text(u"abc"), DynValue(0), "text without a number"},
        ConvertCase{text(u"FF0000"), DynValue(0), "hex text reads as no number"},
        ConvertCase{text(u"255"), text(u"FF0000"), "number as text"},
        ConvertCase{text(u"  65280xyz"), text(u"00FF00"), "leading number of a text"},
        ConvertCase{2.5, text(u"020000"), "half rounds to even (down)"},
        ConvertCase{3.5, text(u"040000"), "half rounds to even (up)"},
        ConvertCase{16777216, text(u"0000100"), "above white: blue has three digits"},
        ConvertCase{4294967296.0, DynValue(0), "overflow is trapped"}));

// ConvertColor, text to colour number.
class ConvertColorToNumber : public ::testing::TestWithParam<ConvertCase>
{
};

TEST_P(ConvertColorToNumber, Converts)
{
    // In number mode exactly six characters are read as three pairs, red first into the low byte.
    dgColorcls colour;
    colour.setConvert2Hex(false);
    EXPECT_EQ(colour.ConvertColor(GetParam().input), GetParam().expected);
}

// Only upper-case hex digits count; any other character is 0. So "fF0000" has red pair 0 and 15,
// giving 15. "GG10ZZ" keeps only green "10" = 16, giving 16 × 256. Any length other than six gives
// 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertColorToNumber,
    ::testing::Values(ConvertCase{text(u"FF0000"), DynValue(255), "red"},
                      ConvertCase{text(u"00FF00"), DynValue(65280), "green"},
                      ConvertCase{text(u"0000FF"), DynValue(16711680), "blue"},
                      ConvertCase{text(u"FFFFFF"), DynValue(16777215), "white"},
                      ConvertCase{text(u"563412"), DynValue(0x123456), "channel order"},
                      ConvertCase{text(u"000000"), DynValue(0), "black"},
                      ConvertCase{text(u"ff0000"), DynValue(0), "lower case reads as 0"},
                      ConvertCase{text(u"fF0000"), DynValue(15), "lower-case high digit only"},
                      ConvertCase{text(u"FFF"), DynValue(0), "three characters"},
                      ConvertCase{text(u"FF00000"), DynValue(0), "seven characters"},
                      ConvertCase{text(u""), DynValue(0), "empty"},
                      ConvertCase{text(u"GG10ZZ"), DynValue(16 * 256), "non-digits read as 0"}));

// ConvertSingle, channel number to two digits.
class ConvertSingleToHex : public ::testing::TestWithParam<ConvertCase>
{
};

TEST_P(ConvertSingleToHex, Converts)
{
    dgColorcls colour;
    colour.setConvert2Hex(true);
    EXPECT_EQ(colour.ConvertSingle(GetParam().input), GetParam().expected);
}

// Numbers are clamped to 0..255 and padded in front to two digits: -1 gives "00" and 256 gives
// "FF". Text is read as a number and may carry blanks. "abc", "12abc" and the empty text give the
// number 0, not text, while "-5abc" and "300x" clamp to "00" and "FF" as shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertSingleToHex,
    ::testing::Values(ConvertCase{-1, text(u"00"), "below range"},
                      ConvertCase{256, text(u"FF"), "above range"},
                      ConvertCase{9, text(u"09"), "one digit padded"},
                      ConvertCase{15, text(u"0F"), "padding goes in front"},
                      ConvertCase{200, text(u"C8"), "two digits"},
                      ConvertCase{0, text(u"00"), "zero"},
                      ConvertCase{255, text(u"FF"), "top"},
                      ConvertCase{text(u"200"), text(u"C8"), "number as text"},
                      ConvertCase{text(u" 10 "), text(u"0A"), "number text with blanks"},
                      ConvertCase{text(u"-5abc"), text(u"00"), "negative leading number"},
                      ConvertCase{text(u"300x"), text(u"FF"), "large leading number"},
                      ConvertCase{2.5, text(u"02"), "half rounds to even (down)"},
                      ConvertCase{text(u"3.5"), text(u"04"), "half rounds to even (up)"},
                      ConvertCase{text(u"abc"), DynValue(0), "not a number"},
                      ConvertCase{text(u"12abc"), DynValue(0), "number followed by junk"},
                      ConvertCase{text(u""), DynValue(0), "empty text"}));

// ConvertSingle, two digits to a channel number.
class ConvertSingleToNumber : public ::testing::TestWithParam<ConvertCase>
{
};

TEST_P(ConvertSingleToNumber, Converts)
{
    dgColorcls colour;
    colour.setConvert2Hex(false);
    EXPECT_EQ(colour.ConvertSingle(GetParam().input), GetParam().expected);
}

// A pair is high digit × 16 plus low digit, and a bad digit counts as 0: "1G" gives 16 and "G1"
// gives 1. One character serves as both digits, so "9" is 0x99 = 153. Three characters give the
// text "00". The number 12 is read as the digits "12", which is 0x12 = 18.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertSingleToNumber,
    ::testing::Values(ConvertCase{text(u"C8"), DynValue(200), "two digits"},
                      ConvertCase{text(u"FF"), DynValue(255), "top"},
                      ConvertCase{text(u"0A"), DynValue(10), "low digit only"},
                      ConvertCase{text(u"1G"), DynValue(16), "bad low digit"},
                      ConvertCase{text(u"G1"), DynValue(1), "bad high digit"},
                      ConvertCase{text(u"F"), DynValue(255), "one character is both digits"},
                      ConvertCase{text(u"9"), DynValue(153), "one digit character"},
                      ConvertCase{text(u"ff"), DynValue(0), "lower case"},
                      ConvertCase{text(u""), DynValue(0), "empty"},
                      ConvertCase{text(u"ABC"), text(u"00"), "three characters give text"},
                      ConvertCase{DynValue(12), DynValue(18), "a number is read as its digits"}));

TEST(ColourObject, NewObjectHasEmptyDefaults)
{
    const dgColorcls colour;
    // A new object has not started a fade and is in number mode, with every numeric field at 0.
    EXPECT_FALSE(colour.ColorInit());
    EXPECT_FALSE(colour.Convert2Hex());
    EXPECT_EQ(colour.StepValue(), 0);
    EXPECT_EQ(colour.ColorStart(), 0);
    EXPECT_EQ(colour.ColorEnd(), 0);
    EXPECT_EQ(colour.DecimalColor(), 0);
    // Empty, not "000000", until something is stored.
    EXPECT_TRUE(colour.HexColor().isEmpty());
    EXPECT_TRUE(colour.HexRed().isEmpty());
    EXPECT_TRUE(colour.HexGreen().isEmpty());
    EXPECT_TRUE(colour.HexBlue().isEmpty());
    EXPECT_EQ(colour.DecimalRed(), 0);
    EXPECT_EQ(colour.DecimalGreen(), 0);
    EXPECT_EQ(colour.DecimalBlue(), 0);
}

TEST(ColourObject, ChannelTextIsValidatedCharacterByCharacter)
{
    using Setter = void (dgColorcls::*)(const QString &);
    using Getter = QString (dgColorcls::*)() const;
    // Member pointers let the three channel setters share one table of cases.
    const std::pair<Setter, Getter> channels[] = {
        {&dgColorcls::setHexRed, &dgColorcls::HexRed},
        {&dgColorcls::setHexGreen, &dgColorcls::HexGreen},
        {&dgColorcls::setHexBlue, &dgColorcls::HexBlue},
    };
    // Each channel keeps at most two characters. Any character that is not an upper-case hex digit
    // becomes '0', and short input is padded with '0' at the end: "g7" gives "07", "F" gives "F0",
    // "3c" gives "30" and "ABC" gives "AB".
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"3C", u"3C"}, {u"g7", u"07"}, {u"F", u"F0"},   {u"", u"00"},
        {u"3c", u"30"}, {u"ABC", u"AB"}, {u"zz", u"00"}, {u"09", u"09"},
    };
    for (std::size_t ch = 0; ch < std::size(channels); ++ch) {
        for (const auto &[in, stored] : cases) {
            SCOPED_TRACE(testing::Message() << "channel " << ch << " <- "
                                            << QString::fromUtf16(in).toStdString());
            // A fresh object for every pair, so no earlier value can leak into the check.
            dgColorcls colour;
            (colour.*channels[ch].first)(QString::fromUtf16(in));
            EXPECT_EQ((colour.*channels[ch].second)(), QString::fromUtf16(stored));
        }
    }
}

TEST(ColourObject, HexColorKeepsOnlySixCharacterText)
{
    // Six-character text is stored without checking its digits. Any other length stores "000000".
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"123456", u"123456"}, {u"zzzzzz", u"zzzzzz"}, // unchecked
        {u"ABC", u"000000"},    {u"", u"000000"},       {u"1234567", u"000000"},
    };
    for (const auto &[in, stored] : cases) {
        SCOPED_TRACE(QString::fromUtf16(in).toStdString());
        dgColorcls colour;
        colour.setHexColor(QString::fromUtf16(in));
        EXPECT_EQ(colour.HexColor(), QString::fromUtf16(stored));
    }
}

TEST(ColourObject, NegativeStepValueStoresZero)
{
    // Negative steps store 0; zero and positive values up to the qint16 maximum are kept as given.
    const std::pair<qint16, qint16> cases[] = {{-3, 0}, {-32768, 0}, {0, 0}, {10, 10}, {32767, 32767}};
    for (const auto &[in, stored] : cases) {
        SCOPED_TRACE(in);
        dgColorcls colour;
        colour.setStepValue(in);
        EXPECT_EQ(colour.StepValue(), stored);
    }
}

// Each holder stores only what was set on it: setting HexColor does not fill DecimalColor, and
// setting one channel leaves the others empty or 0.
TEST(ColourObject, StorageHoldersAreIndependent)
{
    dgColorcls colour;
    colour.setHexColor(u"ABCDEF"_s);
    colour.setDecimalColor(123);
    colour.setHexRed(u"11"_s);
    colour.setDecimalGreen(7);
    EXPECT_EQ(colour.HexColor(), u"ABCDEF"_s);
    EXPECT_EQ(colour.DecimalColor(), 123);
    EXPECT_EQ(colour.HexRed(), u"11"_s);
    EXPECT_TRUE(colour.HexGreen().isEmpty());
    EXPECT_EQ(colour.DecimalRed(), 0);
    EXPECT_EQ(colour.DecimalGreen(), 7);

    // Conversions neither read nor fill them.
    colour.setConvert2Hex(true);
    EXPECT_EQ(colour.ConvertColor(255), text(u"FF0000"));
    EXPECT_EQ(colour.HexColor(), u"ABCDEF"_s);
    EXPECT_EQ(colour.DecimalColor(), 123);
}

// A fade over the given colours, already set up.
class ColourFade : public ::testing::Test
{
protected:
    // Clearing ColorInit makes the next ColorFade start a new fade from the start colour.
    void setUpFade(qint32 start, qint32 end, qint16 steps, bool hex)
    {
        colour.setColorStart(start);
        colour.setColorEnd(end);
        colour.setStepValue(steps);
        colour.setConvert2Hex(hex);
        colour.setColorInit(false);
    }
    // Each ColorFade call advances the fade one step and returns that step's colour.
    std::vector<DynValue> run(int calls)
    {
        std::vector<DynValue> out;
        for (int i = 0; i < calls; ++i)
            out.push_back(colour.ColorFade());
        return out;
    }

    dgColorcls colour;
};

TEST_F(ColourFade, BlackToWhiteFallsShortOfWhite)
{
    // Each step adds 255 / 10 = 25.5 to every channel and floors the result, so the half is lost
    // each time. 25.5 gives 25, 50.5 gives 50, and so on up to 250.5, which gives 250 (FA).
    setUpFade(0, 16777215, 10, true);
    const std::vector<DynValue> expected = {
        text(u"191919"), text(u"323232"), text(u"4B4B4B"), text(u"646464"), text(u"7D7D7D"),
        text(u"969696"), text(u"AFAFAF"), text(u"C8C8C8"), text(u"E1E1E1"), text(u"FAFAFA"),
    };
    EXPECT_EQ(run(10), expected);
    // The fade has started, so ColorInit is now set.
    EXPECT_TRUE(colour.ColorInit());
    // Past the end the channels are clamped at 255.
    EXPECT_EQ(colour.ColorFade(), text(u"FFFFFF"));
}

TEST_F(ColourFade, WhiteToBlackOvershootsAndIsClamped)
{
    // The step is -25.5 and each result is floored: 229.5 gives 229 (E5), then 203.5 gives 203
    // (CB). The tenth step reaches -4.5, which floors to -5 and is clamped to 0.
    setUpFade(16777215, 0, 10, true);
    const std::vector<DynValue> expected = {
        text(u"E5E5E5"), text(u"CBCBCB"), text(u"B1B1B1"), text(u"979797"), text(u"7D7D7D"),
        text(u"636363"), text(u"494949"), text(u"2F2F2F"), text(u"151515"), text(u"000000"),
    };
    EXPECT_EQ(run(10), expected);
}

TEST_F(ColourFade, NumberModeGivesColourNumbers)
{
    setUpFade(0, 16777215, 10, false);
    const std::vector<DynValue> got = run(2);
    // 65793 is 1 + 256 + 65536, so 25 × 65793 is the colour with 25 in each channel.
    EXPECT_EQ(got[0], DynValue(25 * 65793));
    EXPECT_EQ(got[1], DynValue(50 * 65793));
}

TEST_F(ColourFade, ChannelsMoveIndependently)
{
    // Red falls, blue rises, green stays 0.
    setUpFade(255, 16711680, 5, true);
    // The step is 255 / 5 = 51: red drops 255, 204 (CC), 153 and so on, while blue climbs 0, 51
    // (33) and so on, reaching exactly 0000FF.
    const std::vector<DynValue> expected = {text(u"CC0033"), text(u"990066"), text(u"660099"),
                                            text(u"3300CC"), text(u"0000FF")};
    EXPECT_EQ(run(5), expected);
}

TEST_F(ColourFade, ZeroStepsGiveZeroAndDoNotAdvance)
{
    setUpFade(0, 16777215, 0, true);
    // With zero steps every call gives the number 0 and the current channels stay where they were.
    EXPECT_EQ(colour.ColorFade(), DynValue(0));
    EXPECT_EQ(colour.ColorFade(), DynValue(0));
    EXPECT_EQ(colour.CurrentRed(), 0);
    // With steps set again the fade goes on from where it stood: the first step.
    colour.setStepValue(10);
    EXPECT_EQ(colour.ColorFade(), text(u"191919"));
}

TEST_F(ColourFade, StartChangesWaitForANewFade)
{
    setUpFade(0, 16777215, 10, true);
    EXPECT_EQ(colour.ColorFade(), text(u"191919"));
    colour.setColorStart(16777215);
    // Changing the start in mid-fade does not touch the current channels, so the second step still
    // moves from 25 to 50.
    EXPECT_EQ(colour.ColorFade(), text(u"323232"));
    // Clearing ColorInit starts over from the (new) start colour.
    colour.setColorInit(false);
    // Start and end are both white now, so the fade stays white.
    EXPECT_EQ(colour.ColorFade(), text(u"FFFFFF"));
}

TEST_F(ColourFade, InitializeSplitsTheStartColour)
{
    setUpFade(0x123456, 0x654321, 4, false);
    // InitializeColorFade loads the current channels from the start colour, red from the low byte,
    // and sets ColorInit.
    colour.InitializeColorFade();
    EXPECT_TRUE(colour.ColorInit());
    EXPECT_EQ(colour.CurrentRed(), 0x56);
    EXPECT_EQ(colour.CurrentGreen(), 0x34);
    EXPECT_EQ(colour.CurrentBlue(), 0x12);
    // One step adds a quarter of each distance and floors: red 86 - 13.25,
    // green 52 + 3.75, blue 18 + 20.75.
    EXPECT_EQ(colour.ColorFade(), DynValue(colorNumber(72, 55, 38)));
}

// A generator that gives the numbers it was handed, in order.
class ScriptedRandom : public RandomSource
{
public:
    // Values are handed out front first; each test gives exactly as many as it draws.
    explicit ScriptedRandom(std::deque<double> values) : m_values(std::move(values)) {}
    double next() override
    {
        const double v = m_values.front();
        m_values.pop_front();
        return v;
    }

private:
    std::deque<double> m_values;
};

TEST(RandomColor, DrawsRedGreenBlueAndNeverReaches255)
{
    const double almostOne = std::nextafter(1.0, 0.0);
    ScriptedRandom hexDraws({0.0, 0.5, almostOne});
    dgColorcls colour;
    colour.setRandomSource(&hexDraws);
    colour.setConvert2Hex(true);
    // Draws are taken in red, green, blue order, and each channel is the floor of draw × 255. So 0
    // gives 00, 0.5 gives 127.5, floored to 7F, and the value just below 1 gives 254 (FE). No draw
    // below 1 can reach 255.
    EXPECT_EQ(colour.RandomColor(), text(u"007FFE"));

    ScriptedRandom numberDraws({almostOne, 0.0, 0.5});
    colour.setRandomSource(&numberDraws);
    colour.setConvert2Hex(false);
    // In number mode the same rule gives red 254, green 0 and blue 127, packed with red in the low
    // byte.
    EXPECT_EQ(colour.RandomColor(), DynValue(254 + 0 * 256 + 127 * 65536));
}

TEST(RandomColor, SeededColoursStayInRangeAndDiffer)
{
    // A fixed seed makes the 500 draws the same on every run.
    SeededRandom seeded(20240601);
    dgColorcls colour;
    colour.setRandomSource(&seeded);

    colour.setConvert2Hex(true);
    // previous starts as a default DynValue, so the first colour is compared against that.
    DynValue previous;
    for (int i = 0; i < 500; ++i) {
        const DynValue c = colour.RandomColor();
        ASSERT_TRUE(c.isText());
        const QString t = c.toText();
        ASSERT_EQ(t.size(), 6) << t.toStdString();
        for (int ch = 0; ch < 3; ++ch) {
            bool ok = false;
            const int v = t.mid(ch * 2, 2).toInt(&ok, 16);
            ASSERT_TRUE(ok) << t.toStdString();
            // Hex digits must come out upper case, matching what ConvertColor writes.
            ASSERT_EQ(t.mid(ch * 2, 2), t.mid(ch * 2, 2).toUpper());
            ASSERT_LT(v, 255) << t.toStdString();
        }
        ASSERT_NE(c, previous) << "two calls in a row gave the same colour";
        previous = c;
    }

    colour.setConvert2Hex(false);
    for (int i = 0; i < 500; ++i) {
        const DynValue c = colour.RandomColor();
        ASSERT_TRUE(c.isInteger());
        const qint64 n = c.toInteger();
        // Every channel of the number must be below 255 too, and the number is never negative.
        ASSERT_LT(n & 0xFF, 255);
        ASSERT_LT((n >> 8) & 0xFF, 255);
        ASSERT_LT(n >> 16, 255);
        ASSERT_GE(n, 0);
    }
}

TEST(RandomColor, ObjectsMadeTogetherGetDifferentColours)
{
    // Screens colour letter after letter within one clock tick; each call
    // must still give a colour of its own.
    std::vector<DynValue> colours;
    for (int i = 0; i < 8; ++i) {
        // No source is set here, so each new object uses its own default one.
        dgColorcls colour;
        colour.setConvert2Hex(false);
        colours.push_back(colour.RandomColor());
        colours.push_back(colour.RandomColor());
    }
    for (std::size_t i = 1; i < colours.size(); ++i)
        EXPECT_NE(colours[i], colours[i - 1]) << "call " << i;
}

} // namespace
} // namespace mivo
