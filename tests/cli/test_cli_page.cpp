// The page command: the page skeleton from META and METAADV values, and
// --write with the messages of "&Write File".

#include "CliRunner.h"

#include "settings/CRegistry.h"
#include "settings/SavedSettings.h"
#include "settings/SqliteStore.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// Runs the page builder through CliRunner and checks the page skeleton built from META and METAADV
// values, the --saved reading of both sections, and --write. kGenerator and kEnd frame every
// expected page: the generator META line appears on each page, and kEnd closes it. The write test
// first fills the target with a longer old file, then tries paths that cannot be written and
// checks that no stray entries are left in the folder. Misuse cases only check that the message
// starts with the builder's prefix and ends with its help hint.
const QByteArray kGenerator = "<META name=\"generator\" content=\"HTML Tag Mivo V2.99\">\r\n";
// Pages written to stdout end here without a final line end. The file written by --write gets one
// more CR LF.
const QByteArray kEnd = "\r\n\r\n\r\n</HTML>";

// Returns a marker instead of the contents when the file cannot be opened, so the comparison fails
// and shows the reason.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return f.readAll();
}

struct PageCase
{
    QStringList args;
    QByteArray out;
};

} // namespace

TEST(MivoPage, PrintsThePageFromBothSections)
{
    // Traces: "descr" is accepted as DESCR, and its newline becomes CR LF. With ADVANCED set,
    // TIME=010 prints as 10, and "DE    German" gives lang="de" on the keywords line. EXPIRES in
    // month/day/year form is rewritten as weekday, day, month name, year, two spaces and the time.
    const PageCase cases[] = {
        {{u"page"_s}, "<HTML>\r\n" + kGenerator + kEnd},
        {{u"page"_s, u"TITLE=Home"_s, u"KEYWORDS=a, b"_s},
         "<HTML>\r\n<TITLE>Home</TITLE>\r\n" + kGenerator + "<META name=\"keywords\" content=\"a, b\">\r\n" + kEnd},
        {{u"page"_s, u"descr=one\ntwo"_s, u"AUTHOR=Grüße"_s},
         "<HTML>\r\n" + kGenerator
             + "<META name=\"description\" content=\"one\r\ntwo\">\r\n<META name=\"author\" content=\"Gr\xC3\xBC\xC3\x9F" "e\">\r\n"
             + kEnd},
        {{u"page"_s, u"ADVANCED= 1"_s, u"KEYWORDS=k"_s, u"LANGUAGE=DE    German"_s, u"TARGET=_top"_s,
          u"TIME=010"_s, u"REFRESH=next.htm"_s, u"EXPIRES=12/31/2026 23:59:59"_s, u"REPLY=me@example.org"_s},
         "<HTML>\r\n<META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-1\">\r\n" + kGenerator
             + "<META http-equiv=\"Window-target\" content =\"_top\" > \r\n"
               "<META name=\"keywords\" lang=\"de\" content=\"k\">\r\n"
               "<META http-equiv=\"refresh\" content=\"10; URL=next.htm\">\r\n"
               "<META http-equiv=\"expires\" content=\"Thursday, 31 December, 2026  23:59:59\">\r\n"
               "<META name=\"reply-to\" content=\"me@example.org\">\r\n"
             + kEnd},
        // Advanced values count only with the switch on.
        {{u"page"_s, u"REPLY=me@example.org"_s, u"CONTENT=text/plain"_s}, "<HTML>\r\n" + kGenerator + kEnd},
    };
    CliRunner cli;
    for (const PageCase &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = cli.run(c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

TEST(MivoPage, ExpiresNowWritesTheCurrentDateInEnglish)
{
    CliRunner cli;
    // NOW=1 replaces EXPIRES with the current date and time.
    const CliRun r = cli.run({u"page"_s, u"ADVANCED=1"_s, u"NOW=1"_s});
    ASSERT_EQ(r.status, 0);
    // The regex requires English day and month names, a two-digit day, and two spaces before the
    // time.
    static const QRegularExpression line(
        u"\r\n<META http-equiv=\"expires\" content=\"(Mon|Tues|Wednes|Thurs|Fri|Satur|Sun)day, \\d\\d "
        "(January|February|March|April|May|June|July|August|September|October|November|December), \\d{4}  "
        "\\d{1,2}:\\d\\d:\\d\\d\">\r\n"_s);
    EXPECT_TRUE(line.match(QString::fromUtf8(r.out)).hasMatch()) << r.out.toStdString();
}

TEST(MivoPage, SavedReadsBothSections)
{
    CliRunner cli;
    {
        SqliteStore store;
        ASSERT_EQ(store.open(cli.settingsPath()), SqliteStore::OpenResult::Opened);
        // The CONTENT value replaces the charset META line. The EXPIRES placeholder with NOW=0
        // prints no expires line, and a METAADV value of ADVANCED " 1" counts as on.
        const QList<std::pair<QString, QList<QPair<QString, QString>>>> sections = {
            {u"META"_s, {{u"SAVEEXIT"_s, u"True"_s}, {u"TITLE"_s, u"Saved"_s}}},
            {u"METAADV"_s,
             {{u"SAVEEXIT"_s, u"False"_s}, {u"ADVANCED"_s, u" 1"_s}, {u"CONTENT"_s, u"text/plain"_s},
              {u"REPLY"_s, u""_s}, {u"REFRESH"_s, u""_s}, {u"TIME"_s, u"0"_s},
              {u"EXPIRES"_s, u"MM/DD/YYYY HH:MM:SS GMT"_s}, {u"NOW"_s, u"0"_s},
              {u"LANGUAGE"_s, u"EN    English"_s}, {u"TARGET"_s, u""_s}}}};
        for (const auto &[section, values] : sections) {
            const QString path = settingsRootPath() + u'\\' + section;
            ASSERT_EQ(store.createKey(HKEY_CURRENT_USER, path, nullptr), regerr::Success);
            for (const auto &[name, data] : values)
                ASSERT_EQ(store.setValue(HKEY_CURRENT_USER, path, {name, ValueType::String, data}), regerr::Success);
        }
    }
    // TITLE and CONTENT come from the saved sections, and AUTHOR comes from the argument.
    const CliRun r = cli.run({u"page"_s, u"--saved"_s, u"AUTHOR=Me"_s});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "<HTML>\r\n<TITLE>Saved</TITLE>\r\n<META http-equiv=\"content-type\" content=\"text/plain\">\r\n"
                         + kGenerator + "<META name=\"author\" content=\"Me\">\r\n" + kEnd)
        << r.out.toStdString();
}

TEST(MivoPage, WriteWritesThePageFileOrSaysWhyNot)
{
    CliRunner cli;
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"sub"_s));
    const QString page = dir.filePath(u"index.htm"_s);
    {
        // An old file longer than the new page checks that --write truncates it instead of leaving
        // its tail behind.
        QFile old(page);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an old page, longer than the new one will be");
    }
    CliRun r = cli.run({u"page"_s, u"TITLE=Home"_s, u"--write"_s, page});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // --write sends the page to the file and nothing to stdout.
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(readAll(page), "<HTML>\r\n<TITLE>Home</TITLE>\r\n" + kGenerator + kEnd + "\r\n");

    // Each unwritable path gets the error number and message of the Write File screen: a missing
    // folder, a directory, and a named pipe.
    const std::pair<QString, QByteArray> failures[] = {
        {dir.filePath(u"missing/index.htm"_s), "76, Path not found\n"},
        {dir.filePath(u"sub"_s), "75, Path/File access error\n"},
        {dir.filePath(u"pipe.htm"_s), "75, Path/File access error (a named pipe (FIFO), not a file)\n"},
    };
    // The FIFO is made before the loop. Opening it for writing could block, so the command has to
    // detect it and refuse it.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(u"pipe.htm"_s)).constData(), 0600), 0);
    for (const auto &[path, message] : failures) {
        SCOPED_TRACE(path.toStdString());
        r = cli.run({u"page"_s, u"--write"_s, path});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err, message);
    }
    // entryList without QDir::System does not list the FIFO. This check makes sure the failed
    // writes created nothing else, such as the missing folder or a temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{u"index.htm"_s, u"sub"_s}));
}

TEST(MivoPage, MisuseGivesStatusTwo)
{
    // An unknown value name, an ADVANCED value other than 0 or 1, and --write without a file are
    // all misuse.
    const QStringList cases[] = {
        {u"page"_s, u"COLOUR=red"_s},
        {u"page"_s, u"ADVANCED=7"_s},
        {u"page"_s, u"--write"_s},
    };
    CliRunner cli;
    for (const QStringList &args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun r = cli.run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith("mivo: page: ")) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith("\nTry 'mivo page --help'.\n")) << r.err.toStdString();
    }
}
