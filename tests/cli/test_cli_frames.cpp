// mivo frames: the FRAMESET markup from the counts, the orientation and the
// grid's cells; the screens' messages; the saved FRAME section; and what an
// HTML parser makes of the FRAME tags.

#include "CliRunner.h"

#include "settings/CRegistry.h"
#include "settings/SavedSettings.h"
#include "settings/SqliteStore.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// Runs the frames builder through CliRunner and checks the exit status, the exact stdout and the
// stderr of each run. Each test gives NAME=VALUE arguments and compares CliRun's status, out and
// err fields. In these cases status 0 means the markup was built, 1 a refusal with a screen
// message, and 2 a misuse of the command line. The saved test first writes a FRAME section into
// the settings file CliRunner uses, then runs with --saved. The last test feeds the markup to
// python3's html.parser and is skipped when python3 cannot start.
TEST(MivoFrames, PrintsTheFrameset)
{
    // Each case pairs its arguments with the exact bytes expected on stdout, CR LF line ends
    // included, so any change in spacing or attribute order fails.
    const struct
    {
        QStringList args;
        QByteArray out;
    } cases[] = {
        {{u"frames"_s, u"ROWS=1"_s, u"COLUMNS=2"_s, u"ORIENT=rows"_s, u"NOFRAME=0"_s, u"NAME1.1=left"_s,
          u"NAME1.2=right"_s, u"SRC1.1=a.htm"_s, u"SRC1.2=b.htm"_s},
         "<FRAMESET ROWS=\"*\" BORDER=\"0\">\r\n"
         "  <FRAMESET COLS=\"*, *\">\r\n"
         "    <FRAME SRC=\"a.htm\" NAME=\"left\" MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\" SCROLLING=\"AUTO\">\r\n"
         "    <FRAME SRC=\"b.htm\" NAME=\"right\" MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\" SCROLLING=\"AUTO\">\r\n"
         "  </FRAMESET>\r\n"
         "</FRAMESET>\r\n"},
        // Columns first, counts as the boxes may hold them (" 2.5" rounds to 2, "-1" is 1).
        {{u"frames"_s, u"ROWS= 2.5"_s, u"COLUMNS=-1"_s, u"orient=Columns"_s, u"TEXT=Sorry\nno frames"_s,
          u"name1.1=top"_s, u"NAME1.2=foot"_s, u"EQUAL1.2=NO"_s, u"SIZE1.2=60"_s, u"SCROLL1.2=NO"_s,
          u"RESIZE1.2=NO"_s, u"MARGINH1.1=-8"_s, u"BORDER=12"_s},
         "<FRAMESET COLS=\"*\" BORDER=\"12\">\r\n"
         "  <FRAMESET ROWS=\"60, *\">\r\n"
         "    <FRAME SRC=\"\" NAME=\"top\" MARGINHEIGHT=\"8\" MARGINWIDTH=\"0\" SCROLLING=\"AUTO\">\r\n"
         "    <FRAME SRC=\"\" NAME=\"foot\" MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\" SCROLLING=\"NO\" NORESIZE>\r\n"
         "  </FRAMESET>\r\n"
         "</FRAMESET>\r\n"
         "\r\n<NOFRAMES>\r\n  <BODY>\r\n  Sorry\r\nno frames\r\n  </BODY>\r\n</NOFRAMES>\r\n"},
    };
    // The first case sets NOFRAME=0 and gets no NOFRAMES block. The second leaves NOFRAME unset
    // and gets one holding TEXT, with its newline turned into CR LF. It also shows that value
    // names and ORIENT are read regardless of letter case, and that MARGINH1.1=-8 prints as 8.
    CliRunner cli;
    for (const auto &c : cases) {
        // SCOPED_TRACE names the failing case's arguments, since every case runs inside one test.
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = cli.run(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.out);
        // A successful build writes nothing to stderr, warnings included.
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

TEST(MivoFrames, RefusalsSayWhyOnStandardError)
{
    // A valid one-frame grid that each misuse case extends with a single bad value, so that value
    // is the only fault in the run.
    const QStringList oneFrame{u"frames"_s, u"ROWS=1"_s, u"COLUMNS=1"_s, u"ORIENT=rows"_s, u"NAME1.1=a"_s};
    // Traces: 3 by 11 is refused, and ROWS=0.4 rounds to 0, so it is refused as well. Two rows
    // with only NAME1.1 set fail on NAME2.1. BORDER accepts up to 250. SIZE2 names a second line
    // that a 1 by 1 grid does not have.
    const struct
    {
        QStringList args;
        int status;
        QByteArray err;
    } cases[] = {
        {{u"frames"_s, u"ROWS=3"_s, u"COLUMNS=11"_s, u"ORIENT=rows"_s}, 1,
         "Improper number of rows/columns entered, please try again.\n"},
        {{u"frames"_s, u"ROWS=0.4"_s, u"COLUMNS=2"_s, u"ORIENT=columns"_s}, 1,
         "Improper number of rows/columns entered, please try again.\n"},
        {{u"frames"_s, u"ROWS=2"_s, u"COLUMNS=1"_s, u"ORIENT=rows"_s, u"NAME1.1=a"_s}, 1,
         "Invalid 'Name' for page!\nmivo: frames: NAME2.1 is empty\n"},
        {oneFrame + QStringList{u"BORDER=251"_s}, 1, "mivo: frames: the border size 251 is above 250; nothing is built\n"},
        {{u"frames"_s, u"ROWS=2"_s, u"COLUMNS=2"_s}, 2, "ORIENT"},
        {{u"frames"_s, u"COLUMNS=2"_s, u"ORIENT=rows"_s}, 2, "ROWS and COLUMNS"},
        {oneFrame + QStringList{u"ORIENT=diagonal"_s}, 2, "ORIENT takes rows or columns"},
        {oneFrame + QStringList{u"SIZE2=5"_s}, 2, "SIZE2: no such line in a grid of 1 rows by 1 columns"},
        {oneFrame + QStringList{u"NAME1=x"_s}, 2, "unknown value name 'NAME1'"},
        {oneFrame + QStringList{u"NOFRAME=7"_s}, 2, "NOFRAME='7'"},
    };
    CliRunner cli;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = cli.run(c.args);
        EXPECT_EQ(r.status, c.status);
        // A refusal prints no partial markup.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        // Status 1 messages are the screens' own text, so they are compared whole. For status 2
        // only the key phrase is checked, and the rest of the usage message is left unchecked.
        if (c.status == 1)
            EXPECT_EQ(r.err, c.err);
        else
            EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
    }
}

TEST(MivoFrames, SavedStartsFromTheSavedSection)
{
    CliRunner cli;
    {
        // The store lives in its own block, so it is destroyed before the command runs against the
        // same settings file.
        SqliteStore store;
        ASSERT_EQ(store.open(cli.settingsPath()), SqliteStore::OpenResult::Opened);
        // The section path joins the settings root and FRAME with a backslash, in registry style.
        const QString path = settingsRootPath() + u"\\FRAME"_s;
        ASSERT_EQ(store.createKey(HKEY_CURRENT_USER, path, nullptr), regerr::Success);
        // Every value is stored as String. ROWS=2 and COLUMNS=1 set the grid, while NOFRAME=1 and
        // TEXT give the NOFRAMES block.
        const QList<QPair<QString, QString>> values = {
            {u"SAVEEXIT"_s, u"False"_s}, {u"TITLE"_s, u"t"_s},  {u"ROWS"_s, u"2"_s},
            {u"COLUMNS"_s, u"1"_s},      {u"NOFRAME"_s, u"1"_s}, {u"TEXT"_s, u"Old browser"_s},
        };
        for (const auto &[name, data] : values)
            ASSERT_EQ(store.setValue(HKEY_CURRENT_USER, path, {name, ValueType::String, data}), regerr::Success);
    }
    // Only ORIENT and the two names come from arguments. The grid size and the no-frames text must
    // come from the section.
    const CliRun r = cli.run({u"frames"_s, u"--saved"_s, u"ORIENT=rows"_s, u"NAME1.1=a"_s, u"NAME2.1=b"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The saved ROWS=2 with ORIENT=rows gives two "*" entries in the outer frameset.
    EXPECT_TRUE(r.out.startsWith("<FRAMESET ROWS=\"*, *\" BORDER=\"0\">\r\n")) << r.out.toStdString();
    EXPECT_TRUE(r.out.endsWith("\r\n  Old browser\r\n  </BODY>\r\n</NOFRAMES>\r\n")) << r.out.toStdString();
}

// What a browser's kind of parser reads from the FRAME tags: the margins and
// NORESIZE are attributes of their own.
TEST(MivoFrames, AnHtmlParserReadsTheMarginsAndNoresize)
{
    CliRunner cli;
    const CliRun r = cli.run({u"frames"_s, u"ROWS=1"_s, u"COLUMNS=2"_s, u"ORIENT=rows"_s, u"NAME1.1=left"_s,
                              u"NAME1.2=right"_s, u"SRC1.1=a.htm"_s, u"MARGINH1.1=4"_s, u"MARGINW1.1=6"_s,
                              u"RESIZE1.2=NO"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();

    // The script prints one line for each frame tag: k=v for each attribute, or a bare k for one
    // without a value such as NORESIZE. html.parser reports attribute names in lower case.
    const QString script = uR"(import sys, html.parser
class FrameTags(html.parser.HTMLParser):
    def handle_starttag(self, tag, attrs):
        if tag == "frame":
            print(" ".join(k if v is None else k + "=" + v for k, v in attrs))
p = FrameTags()
p.feed(sys.stdin.read())
p.close()
)"_s;
    QProcess python;
    python.start(u"python3"_s, {u"-c"_s, script});
    // If python3 cannot be launched within 10 seconds, the test is skipped rather than failed.
    if (!python.waitForStarted(10000))
        GTEST_SKIP() << "python3 is not installed";
    python.write(r.out);
    // Closing the write channel gives the script end of input, so sys.stdin.read() returns.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // MARGINH and MARGINW land on the first frame only. RESIZE1.2=NO shows up as a separate
    // valueless noresize on the second frame, whose SRC stays empty.
    EXPECT_EQ(python.readAllStandardOutput(),
              "src=a.htm name=left marginheight=4 marginwidth=6 scrolling=AUTO\n"
              "src= name=right marginheight=0 marginwidth=0 scrolling=AUTO noresize\n");
}

} // namespace
