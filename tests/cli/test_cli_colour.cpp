// `mivo color` prints what the colour builder's "Copy" would put on the
// clipboard; `mivo special` lists the special characters table or prints one
// row's entity name or code.

#include "CliRunner.h"

#include "settings/CRegistry.h"
#include "settings/SavedSettings.h"
#include "settings/SqliteStore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

TEST(MivoColor, PrintsWhatCopyWouldPutOnTheClipboard)
{
    CliRunner cli;
    // Output is a single #RRGGBB with no line feed. For example, RED=255, GREEN= 128 (a leading
    // space is allowed) and BLUE=1 give FF 80 01. Knobs out of range are clamped: 300 to FF and -4
    // to 00. A colour name may carry its hex after it and matches whatever its case. INCREMENT=25
    // is taken and leaves the colour alone, while 300 is refused. An unknown colour name or value
    // name is misuse.
    expectRuns(cli, {
                      {{u"color"_s}, 0, "#000000"},
                      {{u"color"_s, u"COLORNAME=Red"_s}, 0, "#FF0000"},
                      {{u"color"_s, u"colorname=alice blue"_s}, 0, "#F0F8FF"},
                      {{u"color"_s, u"COLORNAME=Light Goldenrod Yellow   FAFAD2"_s}, 0, "#FAFAD2"},
                      {{u"color"_s, u"RED=255"_s, u"GREEN= 128"_s, u"BLUE=1"_s}, 0, "#FF8001"},
                      // The knobs keep to 0..255.
                      {{u"color"_s, u"RED=300"_s, u"BLUE=-4"_s}, 0, "#FF0000"},
                      // A name puts its own colour over the knobs, as loading does.
                      {{u"color"_s, u"GREEN=100"_s, u"COLORNAME=Navy Blue"_s}, 0, "#000080"},
                      // With the grey lock the last knob set carries the others.
                      {{u"color"_s, u"GRAY=1"_s, u"BLUE=128"_s}, 0, "#808080"},
                      {{u"color"_s, u"INCREMENT=25"_s}, 0, "#000000"},
                      {{u"color"_s, u"COLORNAME=Mauve"_s}, 2, ""},
                      {{u"color"_s, u"INCREMENT=300"_s}, 2, ""},
                      {{u"color"_s, u"ALPHA=1"_s}, 2, ""},
                  });
}

TEST(MivoColor, SavedStartsFromTheSavedSection)
{
    CliRunner cli;
    {
        SqliteStore store;
        ASSERT_EQ(store.open(cli.settingsPath()), SqliteStore::OpenResult::Opened);
        const QString path = settingsRootPath() + u"\\COLOR"_s;
        ASSERT_EQ(store.createKey(HKEY_CURRENT_USER, path, nullptr), regerr::Success);
        // RED 18, GREEN 52 and BLUE 86 are hex 12, 34 and 56, so --saved gives #123456. COLORNAME
        // (None) puts no colour over them, and the numbers keep a leading space.
        const QList<QPair<QString, QString>> values = {
            {u"SAVEEXIT"_s, u"True"_s}, {u"GRAY"_s, u" 0"_s},        {u"RED"_s, u" 18"_s},
            {u"GREEN"_s, u" 52"_s},     {u"BLUE"_s, u" 86"_s},       {u"COLORNAME"_s, u"(None)"_s},
            {u"INCREMENT"_s, u" 5"_s}};
        for (const auto &[name, data] : values)
            ASSERT_EQ(store.setValue(HKEY_CURRENT_USER, path, {name, ValueType::String, data}), regerr::Success);
    }
    // A knob after --saved replaces only BLUE. Without --saved the other knobs start at 0, giving
    // #0000FF.
    expectRuns(cli, {
                      {{u"color"_s, u"--saved"_s}, 0, "#123456"},
                      {{u"color"_s, u"--saved"_s, u"BLUE=255"_s}, 0, "#1234FF"},
                      {{u"color"_s, u"BLUE=255"_s}, 0, "#0000FF"},
                  });
}

TEST(MivoSpecial, ListsTheTableOneRowToALine)
{
    CliRunner cli;
    const CliRun r = cli.run({u"special"_s});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.isEmpty());
    // The output is split on line feeds, so the final line feed leaves an empty last piece.
    const QStringList lines = QString::fromUtf8(r.out).split(u'\n');
    // 102 table rows plus that empty piece.
    ASSERT_EQ(lines.size(), 103); // every row ends in a line feed
    EXPECT_EQ(lines.last(), QString());
    EXPECT_EQ(lines.first(), u"quotation mark                    \"     &#34;     &quot;"_s);
    EXPECT_EQ(lines.at(101), u"small y, dieresis or umlaut mark  \u00ff     &#255;    &yuml;"_s);
    // Every row has 56 UTF-16 units, the character included, so the columns line up as they do in
    // the first and last rows.
    for (int i = 0; i < 102; ++i)
        EXPECT_EQ(lines.at(i).size(), 56) << i;
    // Line ends are LF only, unlike the CR LF the builders put inside their markup.
    EXPECT_FALSE(r.out.contains('\r'));
}

TEST(MivoSpecial, PrintsOneRowsEntityNameOrCode)
{
    CliRunner cli;
    // A row is chosen by its 1-based number or by its character, with --code before or after it.
    // Row 1 is the quotation mark, so 0 and 103 are out of range and give status 1, as does A,
    // which no row holds. Rows 14 and 55 have a name but no code. A lone --code, two rows or an
    // unknown option is misuse.
    expectRuns(cli, {
                      {{u"special"_s, u"1"_s}, 0, "&quot;"},
                      {{u"special"_s, u"--code"_s, u"1"_s}, 0, "&#34;"},
                      {{u"special"_s, u"1"_s, u"--code"_s}, 0, "&#34;"},
                      {{u"special"_s, u"--code"_s, u"\u00a0"_s}, 0, "&#160;"},
                      {{u"special"_s, u"\u00e9"_s}, 0, "&eacute;"},
                      {{u"special"_s, u"<"_s}, 0, "&lt;"},
                      {{u"special"_s, u"55"_s}, 0, "&Dstrok;"},
                      // A character in two rows names the first.
                      {{u"special"_s, u"\u00d0"_s}, 0, "&ETH;"},
                      {{u"special"_s, u"--code"_s, u"\u00a8"_s}, 0, "&#168;"},
                      // The two alternate rows have no code.
                      {{u"special"_s, u"--code"_s, u"14"_s}, 1, ""},
                      {{u"special"_s, u"--code"_s, u"55"_s}, 1, ""},
                      {{u"special"_s, u"0"_s}, 1, ""},
                      {{u"special"_s, u"103"_s}, 1, ""},
                      {{u"special"_s, u"A"_s}, 1, ""},
                      {{u"special"_s, u"--code"_s}, 2, ""},
                      {{u"special"_s, u"1"_s, u"2"_s}, 2, ""},
                      {{u"special"_s, u"--name"_s, u"1"_s}, 2, ""},
                  });
}
