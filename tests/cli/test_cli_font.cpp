// mivo font, gradation, waveform, randomcolors and rollercoaster: the
// markup from NAME=VALUE pairs, the messages for an empty text, and the
// saved FONTSPEC section.

#include "CliRunner.h"

#include "settings/CRegistry.h"
#include "settings/SavedSettings.h"
#include "settings/SqliteStore.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// One run that must succeed with an empty standard error: its arguments and exact output.
struct CliCase
{
    QStringList args;
    QByteArray out;
};

// Runs the cases from begin up to end on one runner, checking status 0, the exact output and an
// empty standard error for each.
void expectOutputs(const CliCase *begin, const CliCase *end)
{
    CliRunner cli;
    for (const CliCase *c = begin; c != end; ++c) {
        SCOPED_TRACE(c->args.join(u' ').toStdString());
        const CliRun r = cli.run(c->args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c->out);
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

// The values of the letter elements' attribute `name` ("COLOR" or "SIZE").
QStringList attributes(const QByteArray &out, const QString &pattern)
{
    QStringList found;
    const QRegularExpression re(pattern);
    // Each match's first capture is appended in the order the matches appear in the output.
    for (auto it = re.globalMatch(QString::fromUtf8(out)); it.hasNext();)
        found.append(it.next().captured(1));
    return found;
}

} // namespace

TEST(MivoFont, PrintsTheFontTag)
{
    // The text INCLUDE=1 puts inside the tag when no TEXT is given.
    const QByteArray sample = "The Quick Brown Fox Jumped Over The Lazy Black Dog";
    // By default FACE is "Times New Roman", and FACE=0 drops it with or without a leading space.
    // COLOR=0 prints #000000, and SIZE is unquoted and comes before COLOR. CURFONT Arial with
    // ALTFONT (None),Arial,Verdana,Tahoma gives FACE Arial,Verdana,Tahoma. CENTER wraps SUP, and a
    // line feed in TEXT becomes CR LF.
    const CliCase cases[] = {
        {{u"font"_s, u"BOLD=1"_s, u"INCLUDE=1"_s, u"COLOR=FF0000"_s},
         "<FONT FACE=\"Times New Roman\" COLOR=\"#FF0000\">\r\n<B>" + sample + "</B>\r\n</FONT>\r\n"},
        {{u"font"_s, u"FACE=0"_s}, "<FONT>\r\n\r\n</FONT>\r\n"},
        {{u"font"_s, u"FACE= 0"_s, u"COLOR=0"_s, u"FONTSIZE=+3"_s}, "<FONT SIZE=+3 COLOR=\"#000000\">\r\n\r\n</FONT>\r\n"},
        {{u"font"_s, u"CURFONT=Arial"_s, u"ALTFONT=(None),Arial,Verdana,Tahoma"_s},
         "<FONT FACE=\"Arial,Verdana,Tahoma\">\r\n\r\n</FONT>\r\n"},
        {{u"font"_s, u"FACE=0"_s, u"SUP=1"_s, u"CENTER=1"_s, u"INCLUDE=1"_s, u"TEXT=Grüße\nzwei"_s},
         "<FONT>\r\n<CENTER><SUP>Grüße\r\nzwei</SUP></CENTER>\r\n</FONT>\r\n"},
        // Subscript and Superscript never stand together: the later one wins.
        {{u"font"_s, u"FACE=0"_s, u"SUB=1"_s, u"SUP=1"_s, u"INCLUDE=1"_s, u"TEXT=x"_s},
         "<FONT>\r\n<SUP>x</SUP>\r\n</FONT>\r\n"},
        {{u"font"_s, u"FACE=0"_s, u"SUP=1"_s, u"SUB=1"_s, u"INCLUDE=1"_s, u"TEXT=x"_s},
         "<FONT>\r\n<SUB>x</SUB>\r\n</FONT>\r\n"},
        // A size the size box does not list leaves it empty: no SIZE.
        {{u"font"_s, u"FACE=0"_s, u"FONTSIZE=3"_s}, "<FONT>\r\n\r\n</FONT>\r\n"},
        {{u"font"_s, u"FACE=0"_s, u"FONTSIZE=+8"_s}, "<FONT>\r\n\r\n</FONT>\r\n"},
    };
    expectOutputs(std::begin(cases), std::end(cases));
}

TEST(MivoFont, ACheckValueThatDoesNotFitIsMisuse)
{
    CliRunner cli;
    const CliRun r = cli.run({u"font"_s, u"BOLD=3"_s});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.isEmpty());
    // A check value outside what the box takes is refused, and the message quotes the name and
    // value as given.
    EXPECT_TRUE(r.err.contains("BOLD='3'")) << r.err.toStdString();
}

TEST(MivoEffects, PrintTheLetterMarkup)
{
    // From the default start colour, two letters ending at FFFFFF come out 7F7F7F then FEFEFE.
    // FONTTAG0=0 drops FACE but keeps SIZE, quoted here. Letters are user-perceived characters: e
    // with a combining accent is one, and the thumbs-up with its skin-tone modifier is another,
    // each kept whole in its own tag. Waveform runs SUP, plain, SUB, plain by default, and starts
    // level then goes down with the other wave type. Rollercoaster sizes climb 1, 2, 3, and with
    // Up - Down (Linear) fall from 6 to 0 over seven letters.
    const CliCase cases[] = {
        {{u"gradation"_s, u"INPUTTEXT0=Hi"_s, u"ENDCOLOR0=FFFFFF"_s},
         "<FONT FACE=\"Times New Roman\">\r\n<FONT COLOR=\"#7F7F7F\">H</FONT><FONT COLOR=\"#FEFEFE\">i</FONT>\r\n"
         "</FONT>\r\n"},
        {{u"gradation"_s, u"INPUTTEXT0=Hi"_s, u"ENDCOLOR0=FFFFFF"_s, u"FONTSIZE0=+2"_s, u"FONTTAG0=0"_s},
         "<FONT SIZE=\"+2\">\r\n<FONT COLOR=\"#7F7F7F\">H</FONT><FONT COLOR=\"#FEFEFE\">i</FONT>\r\n</FONT>\r\n"},
        // é written with a combining accent and a thumbs-up with its skin tone: two letters.
        {{u"gradation"_s, u"INPUTTEXT0=e\u0301👍🏽"_s, u"STARTCOLOR0=FF0000"_s, u"ENDCOLOR0=0000FF"_s,
          u"FONT0=Arial"_s, u"ALTFONT0=Verdana,Tahoma"_s},
         "<FONT FACE=\"Arial,Verdana,Tahoma\">\r\n<FONT COLOR=\"#7F007F\">e\xcc\x81</FONT>"
         "<FONT COLOR=\"#0000FE\">\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd</FONT>\r\n</FONT>\r\n"},
        {{u"waveform"_s, u"INPUTTEXT1=abcde"_s, u"FONTINCLUDE1=0"_s},
         "<SUP>a</SUP>b<SUB>c</SUB>d<SUP>e</SUP>\r\n"},
        {{u"waveform"_s, u"INPUTTEXT1=abcde"_s, u"FONTINCLUDE1=0"_s, u"WAVETYPE1=Start Wave Level - Down"_s},
         "a<SUB>b</SUB>c<SUP>d</SUP>e\r\n"},
        {{u"waveform"_s, u"INPUTTEXT1=ab"_s, u"FONTSIZE1=+1"_s, u"FONTCOLOR1=FF0000"_s},
         "<FONT FACE=\"Times New Roman\" SIZE=+1 COLOR=\"#FF0000\">\r\n<SUP>a</SUP>b\r\n</FONT>\r\n"},
        {{u"rollercoaster"_s, u"INPUTTEXT3=abc"_s, u"FONTTAG3=0"_s, u"FONTCOLOR3=00FF00"_s},
         "<FONT COLOR=\"#00FF00\">\r\n<FONT SIZE=1>a</FONT><FONT SIZE=2>b</FONT><FONT SIZE=3>c</FONT>\r\n</FONT>\r\n"},
        {{u"rollercoaster"_s, u"INPUTTEXT3=abcdefg"_s, u"COASTERTYPE3=Up - Down (Linear)"_s},
         "<FONT FACE=\"Times New Roman\" COLOR=\"#000000\">\r\n<FONT SIZE=6>a</FONT><FONT SIZE=5>b</FONT>"
         "<FONT SIZE=4>c</FONT><FONT SIZE=3>d</FONT><FONT SIZE=2>e</FONT><FONT SIZE=1>f</FONT>"
         "<FONT SIZE=0>g</FONT>\r\n</FONT>\r\n"},
    };
    expectOutputs(std::begin(cases), std::end(cases));
}

TEST(MivoEffects, RandomColoursAreSixDigitsAndDifferFromLetterToLetter)
{
    CliRunner cli;
    // The line feed in the text comes out as CR LF, and CR and LF each get their own coloured
    // element.
    CliRun r = cli.run({u"randomcolors"_s, u"FONTTAG2=0"_s, u"INPUTTEXT2=a\nb"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // a, CR, LF, b: four elements and no enclosing tag.
    const QStringList colours = attributes(r.out, u"<FONT COLOR=\"#([0-9A-F]{6})\">"_s);
    ASSERT_EQ(colours.size(), 4);
    EXPECT_TRUE(r.out.startsWith("<FONT COLOR=\"#"));
    EXPECT_TRUE(r.out.endsWith(">b</FONT>\r\n"));
    EXPECT_TRUE(r.out.contains(">\r</FONT><FONT COLOR=\"#"));
    // removeDuplicates returns how many it dropped, so 0 means all four colours differ. It runs on
    // a copy, so colours stays intact.
    EXPECT_EQ(QStringList(colours).removeDuplicates(), 0) << colours.join(u' ').toStdString();

    // With RANDOM3=1 each element gets a colour before SIZE, while the sizes still go 1 up to 7,
    // back down to 1 and up again over fourteen letters.
    r = cli.run({u"rollercoaster"_s, u"RANDOM3=1"_s, u"FONTTAG3=0"_s, u"INPUTTEXT3=abcdefghijklmn"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(attributes(r.out, u"<FONT COLOR=\"#[0-9A-F]{6}\" SIZE=(-?\\d+)>"_s),
              (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"6"_s, u"5"_s, u"4"_s, u"3"_s,
                           u"2"_s, u"1"_s, u"2"_s}));
    // Only the last letter's </FONT> ends the output, because FONTTAG3=0 leaves no enclosing tag.
    EXPECT_TRUE(r.out.endsWith("</FONT>\r\n") && !r.out.endsWith("</FONT>\r\n</FONT>\r\n"));
}

TEST(MivoEffects, EmptyTextPrintsThePagesMessage)
{
    // Gradation's empty-text message differs from the other three pages' message. A page given no
    // INPUTTEXT at all gets the same message as an empty one, alone on standard error with status
    // 1.
    const std::pair<QStringList, QByteArray> cases[] = {
        {{u"gradation"_s, u"INPUTTEXT0="_s}, "No text was entered!\n"},
        {{u"waveform"_s}, "Input text is blank!\n"},
        {{u"randomcolors"_s, u"INPUTTEXT2="_s}, "Input text is blank!\n"},
        {{u"rollercoaster"_s}, "Input text is blank!\n"},
    };
    CliRunner cli;
    for (const auto &[args, message] : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun r = cli.run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err, message);
    }
}

TEST(MivoEffects, EachPageTakesOnlyItsOwnNames)
{
    CliRunner cli;
    // The digit after a name picks the page. INPUTTEXT0 belongs to gradation, so waveform refuses
    // it as misuse and names it.
    const CliRun r = cli.run({u"waveform"_s, u"INPUTTEXT0=Hi"_s});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("INPUTTEXT0")) << r.err.toStdString();
}

TEST(MivoEffects, SavedStartsFromTheSavedPage)
{
    CliRunner cli;
    {
        SqliteStore store;
        ASSERT_EQ(store.open(cli.settingsPath()), SqliteStore::OpenResult::Opened);
        const QString path = settingsRootPath() + u"\\FONTSPEC"_s;
        ASSERT_EQ(store.createKey(HKEY_CURRENT_USER, path, nullptr), regerr::Success);
        // The page's values carry the 0 suffix. FONTSIZE0 "0" prints no SIZE, and FONTTAG0 " 1",
        // leading space and all, keeps FACE.
        const QList<QPair<QString, QString>> values = {
            {u"SAVEEXIT"_s, u"False"_s},    {u"FONT0"_s, u"Verdana"_s},      {u"FONTSIZE0"_s, u"0"_s},
            {u"FONTTAG0"_s, u" 1"_s},       {u"ALTFONT0"_s, u""_s},          {u"STARTCOLOR0"_s, u"FF0000"_s},
            {u"ENDCOLOR0"_s, u"0000FF"_s},  {u"BACKCOLOR0"_s, u"000000"_s},  {u"INPUTTEXT0"_s, u"Hi"_s},
        };
        for (const auto &[name, data] : values)
            ASSERT_EQ(store.setValue(HKEY_CURRENT_USER, path, {name, ValueType::String, data}), regerr::Success);
    }
    CliRun r = cli.run({u"gradation"_s, u"--saved"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The saved text Hi, running from FF0000 to 0000FF, gives 7F007F then 0000FE.
    EXPECT_EQ(r.out, "<FONT FACE=\"Verdana\">\r\n<FONT COLOR=\"#7F007F\">H</FONT><FONT COLOR=\"#0000FE\">i</FONT>\r\n"
                     "</FONT>\r\n");
    r = cli.run({u"gradation"_s, u"--saved"_s, u"INPUTTEXT0=x"_s});
    // A single letter takes the end colour 0000FF outright.
    EXPECT_EQ(r.out, "<FONT FACE=\"Verdana\">\r\n<FONT COLOR=\"#0000FF\">x</FONT>\r\n</FONT>\r\n");
}
