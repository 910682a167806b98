// What the mivo command says when something is wrong, a builder's own help,
// and values taken from files.

#include "CliRunner.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace mivo::test;

namespace {

// Runs the command with bad arguments, asks for a builder's help, and passes values through
// --value-file, checking exactly what reaches stdout and stderr. Misuse cases expect status 2, no
// stdout, and a one-line message followed by a hint that names the matching --help. The help test
// matches the help text against patterns for a few value lines. The value-file test writes its
// inputs into a temporary folder and also feeds standard input through CliRunner's second
// argument.
TEST(MivoMessages, NameTheProblemOnOneLine)
{
    const std::pair<QStringList, QByteArray> cases[] = {
        {{u"font"_s, u"BOLDD=1"_s}, "mivo: font: unknown value name 'BOLDD'\nTry 'mivo font --help'.\n"},
        {{u"fnt"_s}, "mivo: unknown builder 'fnt'\nTry 'mivo --help'.\n"},
        {{u"link"_s, u"--bogus"_s}, "mivo: link: unknown option '--bogus'\nTry 'mivo link --help'.\n"},
        // Control characters are shown, never sent to the terminal.
        {{u"font"_s, u"BOLD=9\x1b[2J\u202e\u0085"_s},
         "mivo: font: BOLD='9\\e[2J\\u202E\\x85': Invalid property value\nTry 'mivo font --help'.\n"},
        {{u"link"_s, u"a\nb"_s}, "mivo: link: expected NAME=VALUE, got 'a\\nb'\nTry 'mivo link --help'.\n"},
        // Too large a number is refused as 1e308 is, never read as 0.
        {{u"color"_s, u"RED=1e999"_s}, "mivo: color: RED='1e999': Overflow\nTry 'mivo color --help'.\n"},
        {{u"color"_s, u"RED=1e308"_s}, "mivo: color: RED='1e308': Overflow\nTry 'mivo color --help'.\n"},
        {{u"font"_s, u"BOLD=1e999"_s}, "mivo: font: BOLD='1e999': Invalid property value\nTry 'mivo font --help'.\n"},
        {{u"special"_s, u"--x"_s}, "mivo: special: unknown option '--x'\nTry 'mivo special --help'.\n"},
    };
    CliRunner cli;
    for (const auto &[args, message] : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun r = cli.run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err, message);
    }
}

TEST(MivoMessages, ALongValueIsCutInTheMessage)
{
    CliRunner cli;
    // A 100000-character value must not be echoed in full.
    const CliRun r = cli.run({u"color"_s, u"COLORNAME="_s + QString(100000, u'x')});
    EXPECT_EQ(r.status, 2);
    // The whole message stays below 300 bytes. It keeps the quoted start, then adds "..." and the
    // full length before the reason.
    EXPECT_LT(r.err.size(), 300) << r.err.left(300).toStdString();
    EXPECT_TRUE(r.err.contains("xxx'... (100000 characters): Invalid property value\n")) << r.err.toStdString();
}

TEST(MivoHelp, ABuilderListsItsValuesFormsAndDefaults)
{
    CliRunner cli;
    const CliRun r = cli.run({u"font"_s, u"--help"_s});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.isEmpty());
    const QString out = QString::fromUtf8(r.out);
    EXPECT_TRUE(out.startsWith(u"Usage: mivo font "_s)) << r.out.toStdString();
    // Each pattern is one help line: two spaces, the value name, its form, and its default in
    // quotes. The help also documents --value-file.
    const QRegularExpression lines[] = {
        QRegularExpression(u"\\n  BOLD +check box: 0 or 1 \\(2 greyed\\) +default ' 0'\\n"_s),
        QRegularExpression(u"\\n  FACE +check box.* +default ' 1'\\n"_s),
        QRegularExpression(u"\\n  CURFONT +text +default 'Times New Roman'\\n"_s),
        QRegularExpression(u"\\n  COLOR +hex colour RRGGBB +default '000000'\\n"_s),
        QRegularExpression(u"--value-file NAME=PATH"_s),
    };
    for (const QRegularExpression &line : lines)
        EXPECT_TRUE(line.match(out).hasMatch()) << line.pattern().toStdString() << "\n" << r.out.toStdString();

    const CliRun page = cli.run({u"page"_s, u"--help"_s});
    EXPECT_EQ(page.status, 0);
    // The page builder's help lists the ADVANCED value and the --write option.
    EXPECT_TRUE(page.out.contains("  ADVANCED ")) << page.out.toStdString();
    EXPECT_TRUE(page.out.contains("--write FILE")) << page.out.toStdString();
}

TEST(MivoValueFile, TakesAValueFromAFileOrStandardInput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Writes the bytes to a file in the temporary folder and returns its path. It uses EXPECT
    // rather than ASSERT because ASSERT cannot be used in a function that returns a value.
    auto file = [&](const QString &name, const QByteArray &bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    // Beyond the 128 KiB one argument can hold.
    const QByteArray big(200000, 'y');
    const struct
    {
        QStringList args;
        QByteArray input;
        // Traces: the file's LF line ends become CR LF in the tag, and one final newline is
        // dropped, so "x\n\n" gives "x\r\n". A path of "-" reads standard input, and its value
        // replaces the earlier URL=a.
        QByteArray out;
    } cases[] = {
        {{u"link"_s, u"--value-file"_s, u"LINK="_s + file(u"lines"_s, "Gr\xc3\xbc\xc3\x9f" "e\nzwei\n")},
         {},
         "<A HREF=\"HTTP://\">Gr\xc3\xbc\xc3\x9f" "e\r\nzwei</A>"},
        {{u"link"_s, u"--value-file"_s, u"LINK="_s + file(u"big"_s, big)}, {}, "<A HREF=\"HTTP://\">" + big + "</A>"},
        {{u"link"_s, u"URL=a"_s, u"--value-file"_s, u"URL=-"_s}, "from input\r\n", "<A HREF=\"HTTP://from input\"></A>"},
        {{u"link"_s, u"--value-file"_s, u"TEXT="_s + file(u"two"_s, "x\n\n")}, {}, "<A HREF=\"HTTP://\"></A>x\r\n"},
    };
    CliRunner cli;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').left(200).toStdString());
        // The second argument is written to the command's standard input.
        const CliRun r = cli.run(c.args, c.input);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
    }

    // A missing file, bytes that are not UTF-8, a value without "=", two values read from standard
    // input, and an unknown name are all misuse (status 2).
    const std::pair<QStringList, QByteArray> failures[] = {
        {{u"link"_s, u"--value-file"_s, u"LINK="_s + dir.filePath(u"missing"_s)}, "cannot read '"},
        {{u"link"_s, u"--value-file"_s, u"LINK="_s + file(u"latin1"_s, "Caf\xe9")}, "is not UTF-8 text"},
        {{u"link"_s, u"--value-file"_s, u"LINK"_s}, "--value-file needs NAME=PATH"},
        {{u"link"_s, u"--value-file"_s, u"LINK=-"_s, u"--value-file"_s, u"URL=-"_s}, "only one value"},
        {{u"link"_s, u"--value-file"_s, u"LONK="_s + file(u"x"_s, "x")}, "unknown value name 'LONK'"},
    };
    for (const auto &[args, message] : failures) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun r = cli.run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith("mivo: link: ")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(message)) << r.err.toStdString();
    }
}

} // namespace
