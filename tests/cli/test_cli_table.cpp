// mivo table: the worked example through the list values, --add and --dir,
// the saved section's list, and the refused Columns value.

#include "CliRunner.h"

#include "settings/CRegistry.h"
#include "settings/SavedSettings.h"
#include "settings/SqliteStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// Runs the table builder through CliRunner and checks the table of images it prints from its list
// values, --add, --dir and the saved section. The byte constants hold the default row, cell, start
// and end markup, and cell and twoColumns build the expected two-column table from a list of image
// paths. The table test creates a temporary folder of empty image files for --dir. The refusals
// test compares only the start of stderr, and the saved test seeds the TABLE section of the
// settings file.
const QByteArray kRow = "  <TR ALIGN=\"Left\" VALIGN=\"Middle\">\r\n";
const QByteArray kCell = "    <TD ALIGN=\"Left\" VALIGN=\"Middle\">";
// The default start includes CENTER, which the saved test turns off with CENTER0=0.
const QByteArray kStart = "<CENTER>\r\n<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\">\r\n";
const QByteArray kEnd = "</TABLE>\r\n</CENTER>\r\n";

// An empty entry gives an empty cell. Any other entry is used as both the SRC and the ALT text.
QByteArray cell(const QByteArray &entry)
{
    if (entry.isEmpty())
        return kCell + "</TD>\r\n";
    return kCell + "<IMG SRC=\"" + entry + "\" ALT=\"" + entry + "\"></TD>\r\n";
}

// Rows of two cells.
QByteArray twoColumns(const QList<QByteArray> &entries)
{
    QByteArray t = kStart;
    // An odd count pads the last row with an empty cell: a, b, c gives rows (a, b) and (c, empty).
    for (qsizetype i = 0; i < entries.size(); i += 2)
        t += kRow + cell(entries[i]) + cell(i + 1 < entries.size() ? entries[i + 1] : QByteArray()) + "  </TR>\r\n";
    return t + kEnd;
}

} // namespace

TEST(MivoTable, PrintsTheTableOfImages)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pics = QDir(dir.path()).filePath(u"Site/Pics"_s);
    ASSERT_TRUE(QDir().mkpath(pics));
    // The files are empty. The expected --dir lists hold A.GIF, b.jpg and D.Jpg in that order,
    // without c.png.
    for (const char16_t *name : {u"b.jpg", u"A.GIF", u"c.png", u"D.Jpg"}) {
        QFile f(QDir(pics).filePath(QString::fromUtf16(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The folder with its leading slash dropped, as the --dir entries show it.
    const QByteArray web = pics.mid(1).toUtf8();

    const struct
    {
        QStringList args;
        QByteArray out;
    } cases[] = {
        {{u"table"_s, u"COLUMNS0=2"_s, u"NUMLIST=3"_s, u"LISTFILE0=a.gif"_s, u"LISTFILE1=b.gif"_s, u"LISTFILE2=c.gif"_s},
         twoColumns({"a.gif", "b.gif", "c.gif"})},
        {{u"table"_s, u"COLUMNS0=2"_s, u"--add"_s, u"C:\\Web\\Img\\Logo.GIF"_s, u"--add"_s, u"/srv/Site/Cat.GIF"_s,
          u"--add"_s, QString()},
         twoColumns({"web/img/logo.gif", "srv/Site/Cat.GIF", ""})},
        {{u"table"_s, u"COLUMNS0=2"_s, u"FOLDER=0"_s, u"--add"_s, u"C:\\Site\\Pics\\Photo.JPG"_s},
         twoColumns({"photo.jpg"})},
        {{u"table"_s, u"COLUMNS0=2"_s, u"--dir"_s, pics}, twoColumns({web + "/A.GIF", web + "/b.jpg", web + "/D.Jpg"})},
        {{u"table"_s, u"COLUMNS0=2"_s, u"FOLDER=0"_s, u"--dir"_s, pics, u"LISTFILE0=first.gif"_s},
         twoColumns({"first.gif", "A.GIF", "b.jpg", "D.Jpg"})},
        {{u"table"_s}, kStart + kEnd},
    };
    CliRunner cli;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = cli.run(c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

TEST(MivoTable, RefusalsGoToStandardError)
{
    const struct
    {
        QStringList args;
        int status;
        QByteArray err;
    } cases[] = {
        {{u"table"_s, u"COLUMNS0=0"_s}, 1, "Please enter a number of columns from 1 to 32767.\n"},
        {{u"table"_s, u"COLUMNS0="_s, u"--add"_s, u"/a.gif"_s}, 1, "Please enter a number of columns from 1 to 32767.\n"},
        {{u"table"_s, u"--dir"_s, u"/no/such/folder"_s}, 1, "mivo: table: There is no folder \"/no/such/folder\".\n"},
        {{u"table"_s, u"NUMLIST=-1"_s}, 2, "mivo: table: NUMLIST='-1': Invalid property value\n"},
        {{u"table"_s, u"LISTFILE=x"_s}, 2, "mivo: table: unknown value name 'LISTFILE'\n"},
    };
    CliRunner cli;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = cli.run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.out.isEmpty());
        // Only the start of stderr is compared, because misuse messages continue with a help hint.
        EXPECT_TRUE(r.err.startsWith(c.err)) << r.err.toStdString();
    }
}

TEST(MivoTable, SavedStartsFromTheSavedSectionAndItsList)
{
    CliRunner cli;
    {
        SqliteStore store;
        ASSERT_EQ(store.open(cli.settingsPath()), SqliteStore::OpenResult::Opened);
        const QString path = settingsRootPath() + u"\\TABLE"_s;
        ASSERT_EQ(store.createKey(HKEY_CURRENT_USER, path, nullptr), regerr::Success);
        // NUMLIST=2 limits the list to two entries, so LISTFILE2 is ignored. CENTER0=0 drops
        // CENTER from the start.
        const QList<QPair<QString, QString>> values = {
            {u"SAVEEXIT"_s, u"False"_s}, {u"CENTER0"_s, u"0"_s},         {u"COLUMNS0"_s, u"2"_s},
            {u"CAPTION0"_s, u"(Optional)"_s}, {u"BORDERSIZE0"_s, u"0"_s}, {u"ALIGN0"_s, u"(None)"_s},
            {u"ALIGN1"_s, u"Left"_s},     {u"VALIGN1"_s, u"Middle"_s},  {u"ALIGN2"_s, u"Left"_s},
            {u"VALIGN2"_s, u"Middle"_s},
            {u"NUMLIST"_s, u"2"_s},      {u"LISTFILE0"_s, u"x.gif"_s}, {u"LISTFILE1"_s, u"y.gif"_s},
            {u"LISTFILE2"_s, u"left over from a longer list"_s},
        };
        for (const auto &[name, data] : values)
            ASSERT_EQ(store.setValue(HKEY_CURRENT_USER, path, {name, ValueType::String, data}), regerr::Success);
    }
    const QByteArray table = "<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\">\r\n";
    // --add appends z.gif after the two saved entries, which starts a second row that is padded
    // with an empty cell.
    CliRun r = cli.run({u"table"_s, u"--saved"_s, u"--add"_s, u"/z.gif"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, table + kRow + cell("x.gif") + cell("y.gif") + "  </TR>\r\n" + kRow + cell("z.gif") + cell("") +
                         "  </TR>\r\n</TABLE>\r\n");
    // NUMLIST=1 on the command line shortens the saved list to x.gif alone.
    r = cli.run({u"table"_s, u"--saved"_s, u"NUMLIST=1"_s});
    EXPECT_EQ(r.out, table + kRow + cell("x.gif") + cell("") + "  </TR>\r\n</TABLE>\r\n");
}
