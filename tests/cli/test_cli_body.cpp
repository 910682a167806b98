// `mivo body` prints the BODY tag; SCHEME=NAME takes a stored scheme's
// colours; --list-schemes lists the stored schemes.

#include "CliRunner.h"

#include "builders/body/BodySchemes.h"
#include "platform/Platform.h"
#include "settings/CRegistry.h"
#include "settings/SavedSettings.h"
#include "settings/SqliteStore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// A headless platform whose report does nothing, so nothing the scheme store reports reaches the
// test's output.
class SilentPlatform : public HeadlessPlatform
{
protected:
    void report(const QString &, const QString &) override {}
};

// Stores the built-in schemes and one of the author's, as the screen would.
void storeSchemes(const QString &path)
{
    SqliteStore store;
    ASSERT_EQ(store.open(path), SqliteStore::OpenResult::Opened);
    SilentPlatform platform;
    // Every scheme is written through BodySchemeStore into the file at `path`.
    BodySchemeStore schemes(store, platform);
    for (const BuiltInScheme &s : builtInSchemes())
        schemes.write(s.name, s.colours);
    // Five colours in the order BGCOLOR, TEXT, LINK, ALINK, VLINK, as the MY SITE run below shows;
    // the lowercase ffffff comes out as FFFFFF.
    schemes.write(u"MY SITE"_s, {u"000000"_s, u"ffffff"_s, u"FFFF00"_s, u"00FF00"_s, u"808080"_s});
}

} // namespace

TEST(MivoBody, PrintsTheTag)
{
    CliRunner cli;
    // INCLUDETAG=0 drops the CR LF and the closing </BODY>. Lowercase names and hex digits are
    // taken. With FOLDER=0 only the file name is kept, lowercased; without it, the path loses its
    // leading slash and keeps its case. --list-schemes takes no values, and scheme names match
    // whatever their case.
    expectRuns(cli,
             {
                 {{u"body"_s}, 0,
                  "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" "
                  "VLINK=\"#800080\">\r\n</BODY>"},
                 {{u"body"_s, u"INCLUDETAG=0"_s, u"textcolor=ff8000"_s}, 0,
                  "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#FF8000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" VLINK=\"#800080\">"},
                 // The image box follows the file and the folder choice in either order.
                 {{u"body"_s, u"BGCOLOR=False"_s, u"IMAGEFILE=C:\\Web\\Img\\Back.GIF"_s, u"FOLDER=0"_s,
                   u"INCLUDETAG=0"_s},
                  0, "<BODY BACKGROUND=\"back.gif\" TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" VLINK=\"#800080\">"},
                 {{u"body"_s, u"BGCOLOR=False"_s, u"IMAGEFILE=/srv/Site/Tile.PNG"_s, u"INCLUDETAG=0"_s}, 0,
                  "<BODY BACKGROUND=\"srv/Site/Tile.PNG\" TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" "
                  "VLINK=\"#800080\">"},
                 {{u"body"_s, u"BGCOLOR=perhaps"_s}, 2, ""},
                 {{u"body"_s, u"COLOUR=1"_s}, 2, ""},
                 {{u"body"_s, u"--list-schemes"_s, u"INCLUDETAG=0"_s}, 2, ""},
                 // Nothing stored yet: the two schemes the screen starts with.
                 {{u"body"_s, u"--list-schemes"_s}, 0, "NONE\nPLUM\n"},
                 {{u"body"_s, u"SCHEME=plum"_s, u"INCLUDETAG=0"_s}, 0,
                  "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#800080\" LINK=\"#000090\" ALINK=\"#8000FF\" VLINK=\"#FF00FF\">"},
                 {{u"body"_s, u"SCHEME=VIOLET"_s}, 2, ""},
             });
}

TEST(MivoBody, SchemesGiveTheirColoursAndLaterValuesWin)
{
    CliRunner cli;
    storeSchemes(cli.settingsPath());
    // MY SITE is listed alongside the two built-ins. A LINKCOLOR after its scheme replaces the
    // scheme's FFFF00 with 123456. Before a scheme, the value is overwritten, so SCHEME=NONE
    // brings LINK back to 0000FF. VIOLET is not stored, so naming it is misuse.
    expectRuns(cli,
             {
                 {{u"body"_s, u"--list-schemes"_s}, 0, "MY SITE\nNONE\nPLUM\n"},
                 {{u"body"_s, u"SCHEME=plum"_s, u"INCLUDETAG=0"_s}, 0,
                  "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#800080\" LINK=\"#000090\" ALINK=\"#8000FF\" VLINK=\"#FF00FF\">"},
                 {{u"body"_s, u"SCHEME=MY SITE"_s, u"LINKCOLOR=123456"_s, u"INCLUDETAG=0"_s}, 0,
                  "<BODY BGCOLOR=\"#000000\" TEXT=\"#FFFFFF\" LINK=\"#123456\" ALINK=\"#00FF00\" VLINK=\"#808080\">"},
                 // A value before the scheme is overwritten by it.
                 {{u"body"_s, u"LINKCOLOR=123456"_s, u"SCHEME=NONE"_s, u"INCLUDETAG=0"_s}, 0,
                  "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" VLINK=\"#800080\">"},
                 {{u"body"_s, u"SCHEME=VIOLET"_s}, 2, ""},
             });
}
