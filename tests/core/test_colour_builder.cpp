// The colour builder without its widgets: the named colours, what knobs,
// boxes, grey lock, increment, random and dialog colours do, and the COLOR
// section.

#include "CoreTestSupport.h"

#include "colour/ColorBuilder.h"
#include "settings/SavedSettings.h"
#include "shell/Random.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

// Short names for the three channels. The tables below show that int(R), int(G) and int(B) are 0,
// 1 and 2, which is how the knob arrays and the six-digit text are indexed.
constexpr Channel R = Channel::Red;
constexpr Channel G = Channel::Green;
constexpr Channel B = Channel::Blue;

// The name box's entry of a named colour.
QString entry(const QString &name)
{
    // Callers pass only names that are in the list, because findColorNameEntry answers -1 for any
    // other name. Matching ignores case and outer blanks, so "White" finds its padded entry.
    return colorNameEntries().at(findColorNameEntry(name));
}

std::array<int, 3> knobs(const ColorMixer &m)
{
    // Red, green and blue come back in that order, so the result compares directly with the knob
    // arrays in the case tables.
    return {m.knob(R), m.knob(G), m.knob(B)};
}

// Everything the screen shows of one channel, and the colour.
void expectShows(const ColorMixer &m, std::array<int, 3> k, const QString &hex)
{
    // Checks every place a colour shows in one call: the knobs, the six-digit text, the swatch and
    // the three hex boxes.
    EXPECT_EQ(knobs(m), k);
    EXPECT_EQ(m.colorHex(), hex);
    // The swatch is built from the expected knob values, not from the hex text, so a disagreement
    // between the knobs and the digits also fails here.
    EXPECT_EQ(m.swatch(), quint32(colorNumber(k[0], k[1], k[2])));
    for (Channel c : kChannels) {
        SCOPED_TRACE(int(c));
        // Each hex box holds its channel's two digits of the six: red at 0-1, green at 2-3 and
        // blue at 4-5. With "F0F8FF", the green box must read "F8".
        EXPECT_EQ(m.hexBox(c), hex.mid(int(c) * 2, 2));
    }
}

TEST(NamedColors, EntriesAreNamePaddedTo25ThenSixDigits)
{
    const QStringList &entries = colorNameEntries();
    // One "(None)" entry, followed by the named colours.
    ASSERT_EQ(entries.size(), 176);
    EXPECT_EQ(entries.first(), u"(None)"_s);
    // "Alice Blue" is 10 characters, so 15 blanks fill the name field to 25, and the six digits
    // end the entry at 31.
    EXPECT_EQ(entries.at(1), u"Alice Blue"_s + QString(15, u' ') + u"F0F8FF"_s);
    EXPECT_EQ(entries.last(), u"Yellow Green             9ACD32"_s);
    for (qsizetype i = 1; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].toStdString());
        EXPECT_EQ(entries[i].size(), 31);
        EXPECT_NE(entries[i][0], u' ');
        // Index 24 is the last place of the 25-wide name field, so no name is longer than 24
        // characters.
        EXPECT_EQ(entries[i][24], u' ') << "the name leaves a blank before the digits";
        // Only upper-case hex digits are allowed here. The hex box test shows that lower-case
        // letters would read as 0.
        for (QChar d : entries[i].right(6))
            EXPECT_TRUE((d >= u'0' && d <= u'9') || (d >= u'A' && d <= u'F'));
    }
}

// Lookup accepts the whole padded entry or just the name, in any case and with outer blanks. It
// answers the entry's index, 0 for "(None)", and -1 when nothing matches. The -1 cases include
// bare digits, a longer word such as "Reddish", and empty text.
TEST(NamedColors, FoundWholeOrByNameInAnyCase)
{
    struct Case
    {
        QString text;
        int index;
    } cases[] = {
        {u"Red                      FF0000"_s, 144},
        {u"Red"_s, 144},
        {u"  red "_s, 144},
        {u"light goldenrod yellow"_s, 83},
        {u"(None)"_s, 0},
        {u"(none)"_s, 0},
        {u"Dark Green 2"_s, 32},
        {u"Reddish"_s, -1},
        {u"FF0000"_s, -1},
        {u""_s, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(findColorNameEntry(c.text), c.index);
    }
    // Ties the indices used above to their names, so a shift in the list fails here instead of
    // passing by chance.
    EXPECT_TRUE(colorNameEntries().at(144).startsWith(u"Red "_s));
    EXPECT_TRUE(colorNameEntries().at(83).startsWith(u"Light Goldenrod Yellow "_s));
}

// Picking each name shows its own digits: the three channels are all read
// from hex, although turning the first knob switches the colour object to
// hex output.
TEST(ColorMixer, EveryNamedColourShowsItsDigits)
{
    // mid(1) skips "(None)". Every other entry is picked on its own fresh mixer.
    for (const QString &entry : colorNameEntries().mid(1)) {
        SCOPED_TRACE(entry.toStdString());
        ColorMixer m;
        m.pickName(entry);
        // The expected knobs come from the entry's own last six characters read in base 16. For
        // example, "F0F8FF" gives 240, 248 and 255.
        const QString hex = entry.right(6);
        expectShows(m, {hex.mid(0, 2).toInt(nullptr, 16), hex.mid(2, 2).toInt(nullptr, 16),
                        hex.mid(4, 2).toInt(nullptr, 16)},
                    hex);
        EXPECT_EQ(m.copyText(), u"#"_s + hex);
        // The mixer keeps the full padded entry as its name, not the bare name.
        EXPECT_EQ(m.colorName(), entry);
    }
}

TEST(ColorMixer, KnobsShowTheirValueEverywhere)
{
    struct Case
    {
        Channel channel;
        int value;
        std::array<int, 3> knobs;
        const char16_t *hex;
        const char16_t *decimal;
    } cases[] = {
        {R, 255, {255, 0, 0}, u"FF0000", u" 255"},
        {G, 128, {0, 128, 0}, u"008000", u" 128"},
        {B, 9, {0, 0, 9}, u"000009", u" 9"},
        // The knob keeps to its range.
        {R, 300, {255, 0, 0}, u"FF0000", u" 255"},
        {G, -5, {0, 0, 0}, u"000000", u"00"},
    };
    // Each case starts on a fresh mixer at 0, 0, 0. A knob that moves rewrites its decimal box as
    // a blank followed by the number. Green at -5 clamps to 0 and does not move, so its box keeps
    // the starting "00" seen in the reset test.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        ColorMixer m;
        m.setKnob(c.channel, c.value);
        expectShows(m, c.knobs, QString::fromUtf16(c.hex));
        EXPECT_EQ(m.decimalBox(c.channel), QString::fromUtf16(c.decimal));
        // channelValue reads the same number that the knob shows for that channel.
        EXPECT_EQ(m.channelValue(c.channel), c.knobs[int(c.channel)]);
    }
}

TEST(ColorMixer, DecimalBoxIsKeptToTheRangeThenMovesItsKnob)
{
    struct Case
    {
        int before;
        const char16_t *typed;
        int knob;
        const char16_t *box;
    } cases[] = {
        {0, u"300", 255, u" 255"},
        {255, u"300", 255, u"255"}, // the knob does not move, so the box keeps the clamped text
        {10, u"-4", 0, u" 0"},
        {0, u"-4", 0, u"00"},
        {0, u"128", 128, u" 128"},
        {0, u" 77px", 77, u" 77"},
        {0, u"12.5", 12, u" 12"}, // halves go to the even neighbour
        {0, u"13.5", 14, u" 14"},
        {40, u"abc", 0, u" 0"},
        {40, u"", 0, u" 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        ColorMixer m;
        m.setKnob(G, c.before);
        m.setDecimalBox(G, QString::fromUtf16(c.typed));
        // Leaving the box reads the typed text. The leading number is taken (" 77px" gives 77) and
        // rounded half to even. It is then clamped to 0..255, and text with no number gives 0.
        m.decimalBoxLeft(G);
        EXPECT_EQ(m.knob(G), c.knob);
        // Where the knob moved, the box reads as a blank and the number, e.g. 40 to 0 gives " 0".
        // Where it stayed put, the box shows "255" or "00" instead.
        EXPECT_EQ(m.decimalBox(G), QString::fromUtf16(c.box));
        // Only green was touched and no grey lock is on, so red and blue stay at 0.
        EXPECT_EQ(m.knob(R), 0);
        EXPECT_EQ(m.knob(B), 0);
    }
}

TEST(ColorMixer, HexBoxSetsTheKnobsOnlyWithSixCharacters)
{
    struct Case
    {
        const char16_t *typed;
        std::array<int, 3> knobs;
    } cases[] = {
        {u"FF8000", {255, 128, 0}},
        {u"0A0B0C", {10, 11, 12}},
        {u"ff0000", {0, 0, 0}}, // lower-case digits read as 0
        {u"fF00F0", {15, 0, 240}},
        {u"G1H2I3", {1, 2, 3}}, // a character that is no digit reads as 0
        {u"FFF", {1, 2, 3}},    // other lengths change nothing
        {u"1234567", {1, 2, 3}},
        {u"", {1, 2, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        ColorMixer m;
        m.setKnob(R, 1);
        m.setKnob(G, 2);
        m.setKnob(B, 3);
        m.setColorHexText(QString::fromUtf16(c.typed));
        // The hex text is read when its box is left. With exactly six characters, each pair sets
        // one knob, and each character counts as its upper-case hex digit or else 0. So "fF00F0"
        // reads 0F, 00, F0 and gives 15, 0 and 240. Any other length leaves the knobs at 1, 2, 3.
        m.colorHexLeft();
        EXPECT_EQ(knobs(m), c.knobs);
    }
}

TEST(ColorMixer, GreyLockMovesAllThreeKnobsTogether)
{
    ColorMixer m;
    m.pickName(u"Red"_s + QString(22, u' ') + u"FF0000"_s);
    // Ticking the lock drops the name to noColorName() but keeps each channel's value.
    m.setGray(true);
    EXPECT_EQ(m.colorName(), noColorName());
    EXPECT_EQ(knobs(m), (std::array<int, 3>{255, 0, 0})) << "ticking the lock changes no channel";

    // With the lock on, one knob drives all three. Blue at 128 therefore moves red and green to
    // 128, and every decimal box shows " 128".
    m.setKnob(B, 128);
    expectShows(m, {128, 128, 128}, u"808080"_s);
    for (Channel c : kChannels)
        EXPECT_EQ(m.decimalBox(c), u" 128"_s);

    // Under the lock, a decimal box also moves all three: 300 clamps to 255 and gives white.
    m.setDecimalBox(G, u"300"_s);
    m.decimalBoxLeft(G);
    expectShows(m, {255, 255, 255}, u"FFFFFF"_s);

    // After unlocking, red moves alone, and green and blue keep their 255.
    m.setGray(false);
    m.setKnob(R, 0);
    expectShows(m, {0, 255, 255}, u"00FFFF"_s);
}

TEST(ColorMixer, TurnAllMovesEachKnobOneIncrement)
{
    struct Case
    {
        int increment;
        bool gray;
        std::array<int, 3> start;
        int direction;
        std::array<int, 3> end;
    } cases[] = {
        {25, false, {0, 0, 0}, 1, {25, 25, 25}},
        {5, false, {10, 20, 30}, 1, {15, 25, 35}},
        {10, false, {250, 100, 0}, 1, {255, 110, 10}}, // the knob stops at 255
        {1, false, {0, 7, 255}, -1, {0, 6, 254}},      // and at 0
        // With the grey lock, one press moves the grey one increment, not three.
        {5, true, {0, 0, 0}, 1, {5, 5, 5}},
        {25, true, {200, 200, 200}, -1, {175, 175, 175}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.increment << (c.gray ? " grey" : "") << " dir " << c.direction);
        ColorMixer m;
        for (Channel ch : kChannels)
            m.setKnob(ch, c.start[int(ch)]);
        // The knobs are set before the lock is ticked, and ticking changes no channel, so each
        // case starts from its own three values.
        m.setGray(c.gray);
        m.chooseIncrement(c.increment);
        // Each knob moves by direction times the increment and stops at 0 or 255. For example, 250
        // + 10 stops at 255 while 100 reaches 110. Under the grey lock, 200 - 25 gives 175 on all
        // three.
        m.turnAll(c.direction);
        EXPECT_EQ(knobs(m), c.end);
        EXPECT_EQ(m.increment(), c.increment);
        // chooseIncrement sets both the value used for turning and the ticked menu item.
        EXPECT_EQ(m.tickedIncrement(), c.increment);
    }
}

TEST(ColorMixer, DialogColourIsShownAsSixDigits)
{
    struct Case
    {
        quint32 chosen;
        std::array<int, 3> knobs;
        const char16_t *hex;
    } cases[] = {
        {0, {0, 0, 0}, u"000000"}, // black converts to the number 0, shown as six zeros
        {0x0000FF, {255, 0, 0}, u"FF0000"},
        {0x00FF80, {128, 255, 0}, u"80FF00"},
        {0xFFFFFF, {255, 255, 255}, u"FFFFFF"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen);
        ColorMixer m;
        // Entry 5 is picked first, so the mixer does not start from black and the named colour
        // must be replaced.
        m.pickName(colorNameEntries().at(5)); // some other colour first
        // prepareDialog drops the name before the dialog answers.
        m.prepareDialog();
        EXPECT_EQ(m.colorName(), noColorName());
        // The dialog number keeps red in its low byte. So 0x00FF80 gives red 0x80 (128), green
        // 0xFF (255) and blue 0.
        m.dialogColorChosen(c.chosen);
        expectShows(m, c.knobs, QString::fromUtf16(c.hex));
    }
}

TEST(ColorMixer, RandomColoursNeverReachFF)
{
    SeededRandom random(2024);
    ColorMixer m;
    // The mixer's colour object draws from the seeded source, so the 500 colours are the same on
    // every run.
    m.colour().setRandomSource(&random);
    for (int i = 0; i < 500; ++i) {
        // Starting from White each time makes any channel still at FF after the draw show up.
        m.pickName(entry(u"White"_s));
        m.randomColor();
        const QString hex = m.colorHex();
        ASSERT_EQ(hex.size(), 6);
        EXPECT_EQ(m.colorName(), noColorName());
        for (Channel c : kChannels) {
            EXPECT_NE(hex.mid(int(c) * 2, 2), u"FF"_s) << hex.toStdString();
            // Random channels lie in 0..254, and each hex pair must equal hexChannel of its knob.
            EXPECT_LE(m.knob(c), 254);
            EXPECT_EQ(hexChannel(m.knob(c)), hex.mid(int(c) * 2, 2));
        }
        EXPECT_EQ(m.swatch(), quint32(colorNumber(m.knob(R), m.knob(G), m.knob(B))));
    }
}

TEST(ColorMixer, RandomColourFollowsTheGivenSource)
{
    // Draws 0.5, 0.0 and 0.999: red 127, green 0, blue 254.
    struct Fixed : RandomSource
    {
        // Exactly three draws, taken front to back, one per channel.
        std::deque<double> draws{0.5, 0.0, 0.999};
        double next() override
        {
            const double d = draws.front();
            draws.pop_front();
            return d;
        }
    } fixed;
    ColorMixer m;
    m.colour().setRandomSource(&fixed);
    // Draws go to red, green and blue in turn, each scaled by 255 and floored. So 0.5 gives 127
    // (7F), 0.0 gives 0 and 0.999 gives 254 (FE).
    m.randomColor();
    expectShows(m, {127, 0, 254}, u"7F00FE"_s);
}

TEST(ColorMixer, ResetBringsBackTheClearedScreen)
{
    ColorMixer m;
    m.pickName(entry(u"Orchid"_s));
    m.setGray(true);
    m.chooseIncrement(25);
    // reset runs after a name, the grey lock and an increment of 25 were all set, so each of them
    // must come back to its starting state.
    m.reset();
    expectShows(m, {0, 0, 0}, u"000000"_s);
    for (Channel c : kChannels) {
        // After reset the boxes show "00", not the " 0" that a knob move writes.
        EXPECT_EQ(m.decimalBox(c), u"00"_s);
        EXPECT_EQ(m.hexBox(c), u"00"_s);
    }
    EXPECT_FALSE(m.gray());
    EXPECT_EQ(m.colorName(), noColorName());
    // The increment returns to 5, and 5 is ticked again even though 25 was chosen.
    EXPECT_EQ(m.increment(), 5);
    EXPECT_EQ(m.tickedIncrement(), 5);
}

TEST(ColorMixer, AuthorCommandsReportAnEdit)
{
    ColorMixer m;
    int edits = 0;
    // The callback only counts calls, and each check below asks for at least one call, not an
    // exact number.
    m.onEdit = [&] { ++edits; };
    m.setKnob(R, 0);
    // Setting a knob to the value it already holds must not call onEdit.
    EXPECT_EQ(edits, 0) << "a knob that does not move reports nothing";
    m.setKnob(R, 10);
    EXPECT_GT(edits, 0);
    // The commands run one after another on the same mixer, with the counter cleared before each.
    // Each must report even after the earlier commands changed the mixer's state. Typing in a
    // decimal box reports without the box being left.
    for (auto command : std::initializer_list<std::function<void(ColorMixer &)>>{
             [](ColorMixer &x) { x.pickName(noColorName()); },
             [](ColorMixer &x) { x.setGray(true); },
             [](ColorMixer &x) { x.randomColor(); },
             [](ColorMixer &x) { x.prepareDialog(); },
             [](ColorMixer &x) { x.chooseIncrement(10); },
             [](ColorMixer &x) { x.setDecimalBox(R, u"1"_s); },
         }) {
        edits = 0;
        command(m);
        EXPECT_GT(edits, 0);
    }
}

// ---- the COLOR section ----

TEST(ColorSettings, WritesLeadingBlankNumbersAndTheTrimmedEntry)
{
    ColorMixer m;
    m.pickName(colorNameEntries().at(1)); // Alice Blue
    m.chooseIncrement(25);
    QStringList written;
    // colorSettings() lists the keys in section order, and each value's write turns the mixer's
    // form into the saved text.
    for (const auto &v : colorSettings())
        written << v.name + u'=' + v.write(m.form());
    // Numbers are written with a leading blank, as in " 240". The name is written as the whole
    // entry, keeping the blanks between name and digits.
    EXPECT_EQ(written, (QStringList{u"GRAY= 0"_s, u"RED= 240"_s, u"GREEN= 248"_s, u"BLUE= 255"_s,
                                    u"COLORNAME=Alice Blue               F0F8FF"_s, u"INCREMENT= 25"_s}));
    // Once the lock is ticked, GRAY, first in the list, writes " 1".
    m.setGray(true);
    EXPECT_EQ(colorSettings().at(0).write(m.form()), u" 1"_s);
}

TEST(ColorSettings, ReadsWhatFitsAndRefusesTheRest)
{
    struct Case
    {
        const char16_t *name;
        const char16_t *text;
        bool fits;
        std::function<bool(const ColorForm &)> check;
    } cases[] = {
        {u"RED", u" 128", true, [](const ColorForm &f) { return f.red == 128; }},
        {u"GREEN", u"300", true, [](const ColorForm &f) { return f.green == 255; }}, // the knob keeps to 255
        {u"BLUE", u"-7", true, [](const ColorForm &f) { return f.blue == 0; }},
        {u"BLUE", u"", true, [](const ColorForm &f) { return f.blue == 0; }},
        {u"RED", u"1e12", false, nullptr},
        {u"GRAY", u" 1", true, [](const ColorForm &f) { return f.gray == 1; }},
        {u"GRAY", u"5", false, nullptr},
        {u"INCREMENT", u" 10", true, [](const ColorForm &f) { return f.increment == 10; }},
        {u"INCREMENT", u"7", true, [](const ColorForm &f) { return f.increment == 7; }},
        {u"INCREMENT", u"256", false, nullptr},
        {u"INCREMENT", u"-1", false, nullptr},
        {u"COLORNAME", u"Red                      FF0000", true,
         [](const ColorForm &f) { return f.colorName.right(6) == u"FF0000"_s; }},
        {u"COLORNAME", u"red", true, [](const ColorForm &f) { return f.colorName.size() == 31; }},
        {u"COLORNAME", u"(None)", true, [](const ColorForm &f) { return f.colorName == noColorName(); }},
        {u"COLORNAME", u"Mauve", false, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString() + "=" + QString::fromUtf16(c.text).toStdString());
        // Every key named in the cases must exist in the section, and each read fills a fresh
        // default form.
        const SettingValue<ColorForm> *v = findSetting(colorSettings(), QString::fromUtf16(c.name));
        ASSERT_TRUE(v);
        ColorForm f;
        // Channel values clamp to 0..255, empty text reads as 0, and text such as "1e12" throws
        // RuntimeError. GRAY takes 0 or 1 and throws on 5. INCREMENT keeps 7 although no menu item
        // has it, and throws on 256 and -1. COLORNAME takes a name in any case and stores the full
        // 31-character entry; an unknown name throws.
        if (c.fits) {
            v->read(f, QString::fromUtf16(c.text));
            EXPECT_TRUE(c.check(f));
        } else {
            EXPECT_THROW(v->read(f, QString::fromUtf16(c.text)), RuntimeError);
        }
    }
}

TEST(ColorSettings, LoadingShowsTheValuesInSectionOrder)
{
    struct Case
    {
        const char *what;
        ColorForm form;
        const char16_t *copy;
        int ticked;
    } cases[] = {
        {"knobs", {0, 1, 2, 3, noColorName(), 10}, u"#010203", 10},
        {"a name puts its colour over the knobs", {0, 1, 2, 3, colorNameEntries().at(144), 5}, u"#FF0000", 5},
        {"grey lock: the last knob set wins", {1, 10, 20, 30, noColorName(), 5}, u"#1E1E1E", 5},
        {"an increment of no menu item ticks none anew", {0, 0, 0, 0, noColorName(), 7}, u"#000000", 5},
    };
    // A ColorForm lists grey, red, green, blue, name and increment in that order. applyForm sets
    // them in section order, so under the lock the last knob, blue at 30, wins (1E1E1E). A name,
    // applied after the knobs, puts its own colour over them.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ColorMixer m;
        m.applyForm(c.form);
        EXPECT_EQ(m.copyText(), QString::fromUtf16(c.copy));
        // colorCopyText works from the form alone and must give the same text as a mixer that
        // applied that form.
        EXPECT_EQ(colorCopyText(c.form), QString::fromUtf16(c.copy));
        EXPECT_EQ(m.increment(), c.form.increment);
        // An increment that matches no menu item is still used, but the ticked item stays at 5.
        EXPECT_EQ(m.tickedIncrement(), c.ticked);
    }
}

// A colour picked by name and then changed on a knob comes back changed,
// not as the named colour: the name is saved only while it still holds.
TEST(ColorSettings, SavedColourComesBackAfterANameWasChanged)
{
    // MemoryStore keeps the saved section in memory, and FakePlatform collects any messages, which
    // the load must not raise.
    MemoryStore store;
    test::FakePlatform platform;
    SavedSettings<ColorForm> settings(store, platform, u"COLOR"_s, colorSettings());

    ColorMixer m;
    m.pickName(entry(u"Red"_s));
    // Moving green after picking Red means the name no longer holds, so only the knob values FF,
    // 64 and 00 are saved.
    m.setKnob(G, 100);
    // The false passed to save is written as the SAVEEXIT flag, which load hands back through
    // saveExit.
    settings.save(m.form(), false);

    ColorMixer loaded;
    ColorForm form;
    bool saveExit = true;
    settings.load(form, saveExit);
    loaded.applyForm(form);
    EXPECT_TRUE(platform.messages.isEmpty());
    // Green 100 is 0x64, so the copy text is #FF6400.
    EXPECT_EQ(loaded.copyText(), u"#FF6400"_s);
    EXPECT_EQ(knobs(loaded), (std::array<int, 3>{255, 100, 0}));

    // A name that still holds is saved and comes back.
    m.pickName(entry(u"Teal"_s));
    settings.save(m.form(), false);
    settings.load(form, saveExit);
    // An unchanged name is saved and loads back as its padded entry.
    EXPECT_TRUE(form.colorName.startsWith(u"Teal "_s));
    loaded.applyForm(form);
    EXPECT_EQ(loaded.copyText(), u"#008080"_s);
    EXPECT_EQ(loaded.colorName(), form.colorName);
}

} // namespace
} // namespace mivo
