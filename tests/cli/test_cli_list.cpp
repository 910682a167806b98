// `mivo list` and `mivo imagelist`: the lists the list builder's tabs build,
// their refusals, and the image list of a temporary folder.

#include "CliRunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace mivo::test;

namespace {

// Runs the list and imagelist builders through CliRunner and checks their CR LF line output or
// their refusal. Each Case gives the arguments, the expected status, and either the output or a
// part of stderr. lines expands the compact "|"-joined form, and runCases compares the output
// exactly on success and by substring on failure. The image list test creates a temporary folder
// of empty files, so only the file names decide what gets listed.
struct Case
{
    QStringList args;
    int status;
    QByteArray out; // lines joined by "|", each ending in CR LF; for a failure, a part of stderr
};

// Each "|" becomes CR LF and one more is added at the end. For example, "a||b" becomes
// "a\r\n\r\nb\r\n", so "||" stands for an empty line.
QByteArray lines(const QByteArray &joined)
{
    return joined.split('|').join("\r\n") + "\r\n";
}

void runCases(const CliRunner &cli, const QList<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = cli.run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        // On success the output must match exactly and stderr must be empty. On failure stdout
        // must be empty and stderr only has to contain the given text.
        if (c.status == 0) {
            EXPECT_EQ(r.out, lines(c.out));
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        } else {
            EXPECT_TRUE(r.out.isEmpty());
            EXPECT_TRUE(r.err.contains(c.out)) << r.err.toStdString();
        }
    }
}

TEST(CliList, BuildsAndRefuses)
{
    CliRunner cli;
    // Traces: START=-4 prints START=4, and an empty ITEM still gives an empty LI. In a definition
    // list, a lone DEF gets an empty DT and a trailing TERM gets an empty DD. START is refused for
    // unordered lists, ITEM for definition lists, and TERM for ordered lists.
    runCases(
        cli,
        {
            {{u"list"_s, u"KIND=ordered"_s, u"TYPE=A"_s, u"START=3"_s, u"ITEM=One"_s, u"ITEM=Two"_s},
             0,
             "<OL TYPE=A START=3>||  <LI>One|  <LI>Two||</OL>"},
            {{u"list"_s, u"kind=Ordered"_s, u"START=-4"_s, u"COMPACT=1"_s, u"ITEM=a"_s, u"ITEM="_s, u"ITEM=c"_s},
             0,
             "<OL START=4 COMPACT>||  <LI>a|  <LI>|  <LI>c||</OL>"},
            {{u"list"_s, u"KIND=unordered"_s, u"TYPE=square"_s, u"ITEM=Grüße 😀"_s},
             0,
             "<UL TYPE=square>||  <LI>Gr\xc3\xbc\xc3\x9f" "e \xf0\x9f\x98\x80||</UL>"},
            {{u"list"_s, u"KIND=definition"_s, u"TERM=HTML"_s, u"DEF=markup"_s, u"TERM=CSS"_s, u"DEF=style"_s},
             0,
             "<DL>||  <DT>HTML|  <DD>markup|  <DT>CSS|  <DD>style||</DL>"},
            // A definition without its term, a term without its definition.
            {{u"list"_s, u"KIND=definition"_s, u"COMPACT=1"_s, u"DEF=alone"_s, u"TERM=t"_s},
             0,
             "<DL COMPACT>||  <DT>|  <DD>alone|  <DT>t|  <DD>||</DL>"},
            {{u"list"_s, u"ITEM=a"_s}, 2, "KIND"},
            {{u"list"_s, u"KIND=numbered"_s, u"ITEM=a"_s}, 2, "KIND='numbered'"},
            {{u"list"_s, u"KIND=ordered"_s}, 2, "ITEM"},
            {{u"list"_s, u"KIND=unordered"_s, u"START=2"_s, u"ITEM=a"_s}, 2, "START"},
            {{u"list"_s, u"KIND=definition"_s, u"ITEM=a"_s}, 2, "TERM"},
            {{u"list"_s, u"KIND=ordered"_s, u"TERM=a"_s}, 2, "ITEM"},
            {{u"list"_s, u"KIND=ordered"_s, u"COMPACT=yes"_s, u"ITEM=a"_s}, 2, "COMPACT"},
            {{u"list"_s, u"--saved"_s, u"KIND=ordered"_s, u"ITEM=a"_s}, 2, "no saved settings"},
        });
}

TEST(CliList, AtMost255Items)
{
    CliRunner cli;
    QStringList args{u"list"_s, u"KIND=unordered"_s};
    // 255 items are accepted, and one more is refused.
    for (int i = 0; i < 255; ++i)
        args << u"ITEM=%1"_s.arg(i);
    const CliRun ok = cli.run(args);
    EXPECT_EQ(ok.status, 0);
    // Counting LI tags checks that all 255 items are printed, without writing out the whole list.
    EXPECT_EQ(ok.out.count("<LI>"), 255);
    args << u"ITEM=one too many"_s;
    const CliRun refused = cli.run(args);
    // Too many items is a refusal (status 1) with the screen's message, not misuse.
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_EQ(refused.err, "Too many items!  Maximum of 255 items.\n");
}

TEST(CliImageList, ListsTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir root(dir.path());
    ASSERT_TRUE(root.mkpath(u"My Pics"_s));
    ASSERT_TRUE(root.mkpath(u"Texts"_s));
    // The files are left empty. The expected lists contain only b.jpg and Cat.GIF, so c.png and
    // the .txt file are not listed.
    for (const QString &name : {u"My Pics/Cat.GIF"_s, u"My Pics/b.jpg"_s, u"My Pics/c.png"_s, u"Texts/a.txt"_s}) {
        QFile f(root.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString pics = root.filePath(u"My Pics"_s);
    // With the leading slash dropped, "/tmp/x/My Pics" becomes "tmp/x/My Pics".
    const QByteArray web = pics.mid(1).toUtf8(); // its root dropped, its case kept
    const QString folder = u"FOLDER="_s + pics;

    CliRunner cli;
    // b.jpg comes before Cat.GIF, which a byte-by-byte comparison would reverse. DESCn is numbered
    // from 1 in that order and replaces both the link text and the text after the dash. An empty
    // DESC1 blanks both, while DESC0 and DESC3 fall outside the two images. FULLHTML wraps the
    // list in a page skeleton. A blank FOLDER, a folder without images and a missing folder are
    // refusals.
    runCases(
        cli,
        {
            {{u"imagelist"_s, folder, u"KIND=unordered"_s},
             0,
             "<UL>||  <LI><A HREF=\"" + web + "/b.jpg\">b.jpg</A> - b.jpg|  <LI><A HREF=\"" + web +
                 "/Cat.GIF\">Cat.GIF</A> - Cat.GIF||</UL>"},
            {{u"imagelist"_s, folder, u"KIND=ordered"_s, u"USEFOLDERS=0"_s, u"COMPACT=1"_s, u"DESC2=Black cat"_s},
             0,
             "<OL START=1 COMPACT>||  <LI><A HREF=\"b.jpg\">b.jpg</A> - b.jpg|"
             "  <LI><A HREF=\"Cat.GIF\">Black cat</A> - Black cat||</OL>"},
            {{u"imagelist"_s, folder, u"KIND=ordered"_s, u"USEFOLDERS=0"_s, u"START=3"_s, u"TYPE=i"_s,
              u"DESC1="_s},
             0,
             "<OL TYPE=i START=3>||  <LI><A HREF=\"b.jpg\"></A> - |  <LI><A HREF=\"Cat.GIF\">Cat.GIF</A> - "
             "Cat.GIF||</OL>"},
            {{u"imagelist"_s, folder, u"KIND=definition"_s, u"USEFOLDERS=0"_s, u"FULLHTML=1"_s},
             0,
             "<HTML>|<HEAD>|<TITLE></TITLE>|</HEAD>||<BODY>||<DL>||  <DT><A HREF=\"b.jpg\">b.jpg</A>|  <DD>b.jpg|"
             "  <DT><A HREF=\"Cat.GIF\">Cat.GIF</A>|  <DD>Cat.GIF||</DL>|</BODY>||</HTML>"},
            {{u"imagelist"_s, u"KIND=ordered"_s}, 1, "Invalid Directory, Please input a directory of Images!"},
            {{u"imagelist"_s, u"FOLDER=  "_s, u"KIND=ordered"_s},
             1,
             "Invalid Directory, Please input a directory of Images!"},
            {{u"imagelist"_s, u"FOLDER="_s + root.filePath(u"Texts"_s), u"KIND=ordered"_s},
             1,
             "There are no images in the directory, please select a directory with images."},
            {{u"imagelist"_s, u"FOLDER="_s + root.filePath(u"gone"_s), u"KIND=ordered"_s}, 1, "gone"},
            {{u"imagelist"_s, folder, u"KIND=ordered"_s, u"DESC3=x"_s}, 2, "DESC3"},
            {{u"imagelist"_s, folder, u"KIND=ordered"_s, u"DESC0=x"_s}, 2, "DESC0"},
            {{u"imagelist"_s, folder}, 2, "KIND"},
            {{u"imagelist"_s, folder, u"KIND=definition"_s, u"TYPE=A"_s}, 2, "TYPE"},
        });
}

} // namespace
