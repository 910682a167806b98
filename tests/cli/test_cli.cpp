// The mivo command: builders from NAME=VALUE pairs, --saved, the settings
// listing, and how misuse and screen errors are reported.

#include "CliRunner.h"

#include "settings/CRegistry.h"
#include "settings/SavedSettings.h"
#include "settings/SqliteStore.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// Writes each NAME=VALUE pair as a string value under the section's key in the settings file
// `file`, in the order given. Each ASSERT only ends this helper on failure; the calling test goes
// on with the failure recorded.
void saveSection(const QString &file, const QString &section, const QList<QPair<QString, QString>> &values)
{
    SqliteStore store;
    ASSERT_EQ(store.open(file), SqliteStore::OpenResult::Opened);
    // Keys are joined with a backslash, registry style, so the section sits one level under the
    // settings root.
    const QString path = settingsRootPath() + u'\\' + section;
    ASSERT_EQ(store.createKey(HKEY_CURRENT_USER, path, nullptr), regerr::Success);
    for (const auto &[name, data] : values)
        ASSERT_EQ(store.setValue(HKEY_CURRENT_USER, path, {name, ValueType::String, data}), regerr::Success);
}

// One `mivo link` run that must exit with status 0: its arguments and exact standard output.
struct LinkCase
{
    QStringList args;
    QByteArray out;
};

} // namespace

TEST(MivoLink, PrintsExactlyTheTag)
{
    const LinkCase cases[] = {
        {{u"link"_s, u"MAILTO=True"_s, u"URL=me@example.org"_s, u"LINK=Me"_s},
         "<A HREF=\"MAILTO:me@example.org\">Me</A>"},
        {{u"link"_s}, "<A HREF=\"HTTP://\"></A>"},
        {{u"link"_s, u"none=true"_s, u"url=pics/a.gif"_s, u"link=A"_s}, "<A HREF=\"pics/a.gif\">A</A>"},
        {{u"link"_s, u"FTP=True"_s, u"URL=f.org"_s, u"TEXT= after"_s}, "<A HREF=\"FTP://f.org\"></A> after"},
        {{u"link"_s, u"HTTP=False"_s, u"URL=x"_s}, "<A HREF=\"HTTP://x\"></A>"},
        {{u"link"_s, u"LINK=two\nlines"_s}, "<A HREF=\"HTTP://\">two\r\nlines</A>"},
        {{u"link"_s, u"LINK=Grüße ✓"_s}, "<A HREF=\"HTTP://\">Grüße ✓</A>"},
    };
    CliRunner cli;
    for (const LinkCase &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = cli.run(c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

TEST(MivoLink, SavedStartsFromTheSavedSectionAndValuesOverride)
{
    CliRunner cli;
    // MAILTO is the saved scheme choice, so --saved alone must rebuild the MAILTO: link from the
    // saved URL and LINK.
    saveSection(cli.settingsPath(), u"LINK"_s,
                {{u"SAVEEXIT"_s, u"True"_s}, {u"HTTP"_s, u"False"_s}, {u"FTP"_s, u"False"_s},
                 {u"MAILTO"_s, u"True"_s}, {u"NONE"_s, u"False"_s}, {u"URL"_s, u"me@example.org"_s},
                 {u"LINK"_s, u"Me"_s}, {u"TEXT"_s, u""_s}});
    CliRun r = cli.run({u"link"_s, u"--saved"_s});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "<A HREF=\"MAILTO:me@example.org\">Me</A>");
    // A pair given after --saved replaces just that saved value; the saved MAILTO and URL stay.
    r = cli.run({u"link"_s, u"--saved"_s, u"LINK=Write"_s});
    EXPECT_EQ(r.out, "<A HREF=\"MAILTO:me@example.org\">Write</A>");
    // Without --saved the saved section is not read.
    r = cli.run({u"link"_s, u"LINK=Write"_s});
    EXPECT_EQ(r.out, "<A HREF=\"HTTP://\">Write</A>");
}

TEST(MivoLink, SavedWithNothingSavedWarnsAndUsesTheClearedForm)
{
    CliRunner cli;
    const CliRun r = cli.run({u"link"_s, u"--saved"_s, u"URL=a"_s});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "<A HREF=\"HTTP://a\"></A>");
    EXPECT_TRUE(r.err.contains("no saved LINK section"));
    EXPECT_FALSE(QFile::exists(cli.settingsPath())); // looking never creates the file
}

TEST(MivoMisuse, GivesStatusTwoAndOneLineWithAHint)
{
    // Each case is a different kind of misuse: no arguments, an unknown builder, an unknown name,
    // a value that is not a boolean, an argument without '=', an unknown option, and two sections
    // given to settings.
    const QStringList cases[] = {
        {},
        {u"nosuchbuilder"_s},
        {u"link"_s, u"COLOUR=red"_s},
        {u"link"_s, u"HTTP=perhaps"_s},
        {u"link"_s, u"justtext"_s},
        {u"link"_s, u"--bogus"_s},
        {u"settings"_s, u"LINK"_s, u"FONT"_s},
    };
    CliRunner cli;
    for (const QStringList &args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun r = cli.run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith("mivo: ")) << r.err.toStdString();
        // Exactly two line feeds: the error line and the hint line pointing to --help.
        EXPECT_EQ(r.err.count('\n'), 2) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith(" --help'.\n")) << r.err.toStdString();
    }
}

TEST(MivoHelp, HelpAndVersionGoToStandardOutput)
{
    CliRunner cli;
    CliRun r = cli.run({u"--help"_s});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.contains("mivo link"));
    EXPECT_TRUE(r.out.contains("HTTP FTP MAILTO NONE URL LINK TEXT"));
    r = cli.run({u"--version"_s});
    EXPECT_EQ(r.status, 0);
    // The exact version line, ending in a line feed, goes to standard output and not to standard
    // error.
    EXPECT_EQ(r.out, "mivo (HTML Tag Mivo) V2.99\n");
}

// A builder's help offers --saved only when the builder keeps a saved
// section; the list builders keep none and refuse it.
TEST(MivoHelp, SavedIsOfferedWhereItIsTaken)
{
    CliRunner cli;
    // link and table keep a saved section; list and imagelist do not, yet all four offer
    // --value-file.
    for (const auto &[builder, keepsSection] : {std::pair{u"link"_s, true}, std::pair{u"table"_s, true},
                                                std::pair{u"list"_s, false}, std::pair{u"imagelist"_s, false}}) {
        SCOPED_TRACE(builder.toStdString());
        const CliRun help = cli.run({builder, u"--help"_s});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.contains("--saved"), keepsSection) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains("--value-file"));
        if (!keepsSection) {
            // Asking a list builder for --saved is misuse (status 2), not an empty start.
            EXPECT_EQ(cli.run({builder, u"--saved"_s}).status, 2);
        }
    }
}

TEST(MivoSettings, ListsSectionsAndValuesInStoredOrder)
{
    CliRunner cli;
    // LINK is saved before FONT, and each section's SAVEEXIT is written before its other value.
    saveSection(cli.settingsPath(), u"LINK"_s, {{u"SAVEEXIT"_s, u"False"_s}, {u"URL"_s, u"a.org"_s}});
    saveSection(cli.settingsPath(), u"FONT"_s, {{u"SAVEEXIT"_s, u"True"_s}, {u"TEXT"_s, u"one\r\ntwo"_s}});

    CliRun r = cli.run({u"settings"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // FONT is listed before LINK although it was saved second. Within a section, values keep their
    // written order. A blank line separates sections, and the CR LF inside TEXT comes out as a
    // line feed followed by a tab.
    EXPECT_EQ(r.out, "[FONT]\nSAVEEXIT=True\nTEXT=one\n\ttwo\n\n[LINK]\nSAVEEXIT=False\nURL=a.org\n");

    // The section name is matched whatever its case: link finds LINK.
    r = cli.run({u"settings"_s, u"link"_s});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "[LINK]\nSAVEEXIT=False\nURL=a.org\n");

    r = cli.run({u"settings"_s, u"TABLE"_s});
    // A section that is not saved is a failure (status 1), not misuse.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("no saved section 'TABLE'"));
}

TEST(MivoSettings, ADamagedFileIsReportedButLeftAlone)
{
    CliRunner cli;
    {
        QFile f(cli.settingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' make a file that exists but holds nothing the store can read.
        f.write(QByteArray(4096, 'x'));
    }
    const CliRun r = cli.run({u"settings"_s});
    // The damage is reported on standard error, yet the run still exits with status 0 and lists
    // nothing.
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_FALSE(r.err.isEmpty());
    QFile f(cli.settingsPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file must come back byte for byte, so reading neither rewrote nor cleared it.
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'x'));
}

namespace {

// Runs plain SQL on a settings file, as another program (or a hand) would.
void runSql(const QString &file, const QStringList &statements)
{
    sqlite3 *db = nullptr;
    // sqlite3_open opens for reading, writing and creating, so a missing path gets a new database
    // file here.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    for (const QString &sql : statements) {
        char *error = nullptr;
        // A failing statement is reported with its SQL and SQLite's message, and the later
        // statements still run.
        EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
            << sql.toStdString() << ": " << (error ? error : "");
        // sqlite3_free accepts the null left behind when a statement succeeded.
        sqlite3_free(error);
    }
    sqlite3_close(db);
}

} // namespace

TEST(MivoSettings, AnEmptyStoreHasNoSavedSettings)
{
    const struct
    {
        const char *what;
        std::function<void(const QString &)> make;
    } cases[] = {
        {"no file", [](const QString &) {}},
        {"0 bytes", [](const QString &path) { QFile f(path); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }},
        {"killed before its first commit",
         [](const QString &path) { runSql(path, {u"PRAGMA journal_mode=WAL"_s}); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh runner for each case, so each gets its own temporary folder and settings path.
        CliRunner cli;
        c.make(cli.settingsPath());
        // Recorded so the run can be checked to neither create the file nor remove it.
        const bool existed = QFile::exists(cli.settingsPath());
        const CliRun r = cli.run({u"settings"_s});
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.out.isEmpty());
        // Having no saved settings is a note on standard error, not a failure: status 0 and
        // nothing listed.
        EXPECT_TRUE(r.err.startsWith("mivo: no saved settings")) << r.err.toStdString();
        EXPECT_EQ(QFile::exists(cli.settingsPath()), existed);
    }
}

TEST(MivoSettings, ACraftedStoreIsListedAsFarAsItCanBe)
{
    CliRunner cli;
    saveSection(cli.settingsPath(), u"LINK"_s, {{u"SAVEEXIT"_s, u"False"_s}, {u"URL"_s, u"a.org"_s}});
    saveSection(cli.settingsPath(), u"BIG"_s, {{u"SAVEEXIT"_s, u"False"_s}});
    // A subquery for the id of the key whose fold column equals the text put in for %1.
    const QString under = u"(SELECT id FROM keys WHERE fold = '%1')"_s;
    // Three edits: a key named '' under the key folded as 'vorudazmivo', a key named a\b under
    // LINK, and 32768 values V1 to V32768 under BIG, counted out by a recursive query.
    runSql(cli.settingsPath(),
           {u"INSERT INTO keys(parent, name, fold) VALUES(%1, '', '')"_s.arg(under.arg(u"vorudazmivo"_s)),
            u"INSERT INTO keys(parent, name, fold) VALUES(%1, 'a\\b', 'a\\b')"_s.arg(under.arg(u"link"_s)),
            u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32768) "
            "INSERT INTO vals(key, name, fold, type, data) SELECT %1, 'V' || i, 'v' || i, 1, 'x' FROM n"_s.arg(
                under.arg(u"big"_s))});
    const CliRun r = cli.run({u"settings"_s});
    // Status 1 because some parts could not be listed. LINK is still printed in full despite its
    // odd key, while BIG, with 32769 values counting SAVEEXIT, is left out.
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_EQ(r.out, "[LINK]\nSAVEEXIT=False\nURL=a.org\n");
    EXPECT_TRUE(r.err.contains("[BIG] cannot be read (it holds more than 32767 values or keys)")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("[LINK] holds a key named 'a\\b'")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("a section is named ''")) << r.err.toStdString();
}

TEST(MivoSettings, WhatIsNoFileIsRefusedAtOnce)
{
    CliRunner cli;
    // A named pipe is made where the settings file belongs.
    ASSERT_EQ(mkfifo(QFile::encodeName(cli.settingsPath()).constData(), 0600), 0);
    for (const QStringList &args : {QStringList{u"settings"_s}, QStringList{u"link"_s, u"--saved"_s}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun r = cli.run(args);
        EXPECT_NE(r.status, -1); // ended by itself, not left waiting on the pipe
        // Both commands that read the settings file must name the pipe on standard error.
        EXPECT_TRUE(r.err.contains("named pipe")) << r.err.toStdString();
    }
}
