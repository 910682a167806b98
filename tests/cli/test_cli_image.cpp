// `mivo image`: the IMG tag from NAME=VALUE pairs, the path option and alias
// box, the anchor, --file with real pictures, --saved, and its errors.

#include "CliRunner.h"

#include "../support/PictureFiles.h"

#include "settings/CRegistry.h"
#include "settings/SavedSettings.h"
#include "settings/SqliteStore.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// Runs the image builder through CliRunner with NAME=VALUE pairs, --file, and --saved, and checks
// the single IMG tag it prints. expectTags puts "image" in front of each case's arguments and
// requires status 0, the exact tag with no line end, and empty stderr. The file test writes real
// pictures with the PictureFiles helpers into a temporary folder whose name has a space, and
// expects their pixel sizes in the tag. The saved test seeds the IMAGE section of the settings
// file before running, and the errors test checks status 1 refusals against status 2 misuse.
struct Case
{
    QStringList args;
    QByteArray out;
};

// A success here means status 0 and empty stderr, so warnings fail a case too.
void expectTags(const CliRunner &cli, std::initializer_list<Case> cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        // The builder name is added here, so cases list only their own arguments.
        const CliRun r = cli.run(QStringList{u"image"_s} + c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

} // namespace

TEST(MivoImage, PrintsExactlyTheTag)
{
    CliRunner cli;
    // Traces: IMAGEDIR is put before IMAGEFILE, and FOLDER=0 drops it. BORDER left unset prints
    // BORDER=0, an empty BORDER= prints no BORDER, and BORDER=-2 prints 2. PATHKIND=alias takes
    // ALIASPATH as the prefix. With ANCHOR=1 the two anchor values are joined into HREF, giving
    // mailto: followed by me.
    expectTags(cli,
               {
                   {{u"IMAGEFILE=back.gif"_s, u"IMAGEDIR=web/img/"_s, u"WIDTH=40"_s, u"HEIGHT=30"_s,
                     u"ALIGN=Left"_s, u"ALT=Logo"_s},
                    "<IMG SRC=\"web/img/back.gif\" ALIGN=\"Left\" BORDER=0 WIDTH=40 HEIGHT=30 ALT=\"Logo\">"},
                   {{u"IMAGEFILE=back.gif"_s, u"IMAGEDIR=web/img/"_s, u"FOLDER=0"_s, u"BORDER="_s},
                    "<IMG SRC=\"back.gif\">"},
                   {{u"IMAGEFILE=back.gif"_s, u"PATHKIND=alias"_s, u"ALIASPATH=/pics/"_s, u"BORDER=-2"_s},
                    "<IMG SRC=\"/pics/back.gif\" BORDER=2>"},
                   {{u"IMAGEFILE=a.gif"_s, u"ANCHOR=1"_s, u"ANCHORVALUE1=mailto:"_s, u"ANCHORVALUE2=me"_s,
                     u"TARGET=_blank"_s, u"NAME=n"_s},
                    "<A HREF=\"mailto:me\"><IMG SRC=\"a.gif\" BORDER=0 NAME=\"n\" TARGET=\"_blank\"></A>"},
                   // The anchor values count only with ANCHOR=1.
                   {{u"IMAGEFILE=a.gif"_s, u"ANCHORVALUE1=http://"_s, u"ANCHORVALUE2=x.org"_s},
                    "<IMG SRC=\"a.gif\" BORDER=0>"},
               });
}

TEST(MivoImage, ErrorsAndMisuse)
{
    CliRunner cli;
    // Without IMAGEFILE, the builder refuses with its screen message and status 1.
    CliRun r = cli.run({u"image"_s, u"ALT=x"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err, "There is no file selected!\n");

    // An unknown PATHKIND, an ALIGN value it does not take, an ANCHOR other than 0 or 1, and an
    // unknown value name are misuse, which is status 2 with nothing printed.
    for (const QString &bad : {u"PATHKIND=folder"_s, u"ALIGN=Middle"_s, u"ANCHOR=7"_s, u"SIZE=4"_s}) {
        r = cli.run({u"image"_s, u"IMAGEFILE=a.gif"_s, bad});
        EXPECT_EQ(r.status, 2) << bad.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }

    // A missing --file picture is a refusal (status 1), not misuse, and the message quotes the
    // path.
    r = cli.run({u"image"_s, u"--file"_s, u"/no/such/picture.gif"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "mivo: image: no such file: '/no/such/picture.gif'\n");
}

TEST(MivoImage, FileGivesNameFolderAndSizeOfRealPictures)
{
    // QTemporaryDir removes the folder and its pictures when the test ends.
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"Web Pics"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    // The upper-case name and extension check that the path is passed through without changing
    // letter case.
    ASSERT_TRUE(writeGif(folder + u"/Back.GIF"_s, 7, 5));
    ASSERT_TRUE(writePicture(folder + u"/photo.jpg"_s, 64, 48, "JPEG"));
    ASSERT_TRUE(writeSvg(folder + u"/logo.svg"_s, 120, 45));
    // The folder as a web path: the root dropped, the letter case kept.
    const QByteArray web = (QDir(folder).absolutePath().mid(1) + u'/').toUtf8();

    CliRunner cli;
    // GIF, JPEG and SVG all give their sizes. An SVG is sized from its declared width and height.
    expectTags(cli, {
                        {{u"--file"_s, folder + u"/Back.GIF"_s},
                         "<IMG SRC=\"" + web + "Back.GIF\" BORDER=0 WIDTH=7 HEIGHT=5>"},
                        {{u"--file"_s, folder + u"/photo.jpg"_s, u"FOLDER=0"_s},
                         "<IMG SRC=\"photo.jpg\" BORDER=0 WIDTH=64 HEIGHT=48>"},
                        {{u"--file"_s, folder + u"/logo.svg"_s, u"FOLDER=0"_s},
                         "<IMG SRC=\"logo.svg\" BORDER=0 WIDTH=120 HEIGHT=45>"},
                        // Sizes given win over the picture's.
                        {{u"--file"_s, folder + u"/photo.jpg"_s, u"FOLDER=0"_s, u"WIDTH=32"_s},
                         "<IMG SRC=\"photo.jpg\" BORDER=0 WIDTH=32 HEIGHT=48>"},
                    });

    // A file that is no picture still gives its name; the sizes stay empty.
    ASSERT_TRUE(writeBytes(folder + u"/notes.txt"_s, "plain text"));
    // A file that cannot be read as a picture still builds with status 0. The warning goes to
    // stderr, and WIDTH and HEIGHT are omitted.
    const CliRun r = cli.run({u"image"_s, u"--file"_s, folder + u"/notes.txt"_s, u"FOLDER=0"_s});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "<IMG SRC=\"notes.txt\" BORDER=0>");
    EXPECT_TRUE(r.err.startsWith("mivo: image: cannot show ")) << r.err.toStdString();
}

TEST(MivoImage, SavedStartsFromTheSectionAndTheFirstAlias)
{
    // The store block ends before the runs, so the command reads a settings file no longer held
    // open here.
    CliRunner cli;
    {
        SqliteStore store;
        ASSERT_EQ(store.open(cli.settingsPath()), SqliteStore::OpenResult::Opened);
        const QString path = settingsRootPath() + u"\\IMAGE"_s;
        ASSERT_EQ(store.createKey(HKEY_CURRENT_USER, path, nullptr), regerr::Success);
        // TARGET "(None)" and the empty NAME, ALT, WIDTH and HEIGHT values print nothing.
        // ALIASDIR1 is the first alias, which PATHKIND=alias uses.
        const QList<QPair<QString, QString>> values = {
            {u"SAVEEXIT"_s, u"False"_s},  {u"IMAGEFILE"_s, u"back.gif"_s}, {u"IMAGEDIR"_s, u"web/img/"_s},
            {u"IMAGEFULL"_s, u""_s},      {u"ANCHOR"_s, u"1"_s},           {u"ANCHORVALUE1"_s, u"ftp://"_s},
            {u"ANCHORVALUE2"_s, u"f.org"_s}, {u"FOLDER"_s, u"1"_s},        {u"BORDER"_s, u"1"_s},
            {u"HEIGHT"_s, u""_s},         {u"WIDTH"_s, u""_s},             {u"NAME"_s, u""_s},
            {u"TARGET"_s, u"(None)"_s},   {u"ALT"_s, u""_s},               {u"ALIGN"_s, u"Right"_s},
            {u"ALIASDIR1"_s, u"/pics/"_s},
        };
        for (const auto &[name, data] : values)
            ASSERT_EQ(store.setValue(HKEY_CURRENT_USER, path, {name, ValueType::String, data}), regerr::Success);
    }
    // The first run takes ANCHOR=1 and its values from the section. The second run overrides them:
    // ANCHOR=0 drops the link, and PATHKIND=alias swaps the folder for ALIASDIR1.
    expectTags(cli, {
                        {{u"--saved"_s},
                         "<A HREF=\"ftp://f.org\"><IMG SRC=\"web/img/back.gif\" ALIGN=\"Right\" BORDER=1></A>"},
                        {{u"--saved"_s, u"PATHKIND=alias"_s, u"ANCHOR=0"_s},
                         "<IMG SRC=\"/pics/back.gif\" ALIGN=\"Right\" BORDER=1>"},
                    });
}
