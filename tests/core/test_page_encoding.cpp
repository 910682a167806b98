// The page file's bytes: the character set the content-type line names, and
// numeric references for what that set cannot hold.

#include "CoreTestSupport.h"

#include "builders/head/MetaBuilder.h"
#include "builders/head/PageEncoding.h"
#include "builders/head/PageFile.h"
#include "builders/head/PageSkeleton.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

struct EncodingCase
{
    const char *name;
    const char16_t *contentType;
    const char16_t *text;
    QByteArray bytes;
};

TEST(PageEncoding, WritesWhatTheContentTypeNames)
{
    // The charset in the content type picks the bytes; an empty content type or one without a
    // charset gives windows-1252. Matching ignores case, blanks and quotes, and accepts "utf8". An
    // unknown set falls back to ASCII. A character the set cannot hold becomes a decimal reference
    // to its full code point: the euro sign in ISO-8859-1 gives "&#8364;", and a lone surrogate
    // gives the replacement character's reference.
    const EncodingCase cases[] = {
        {"Latin-1 letters in ISO-8859-1", u"text/html; charset=iso-8859-1", u"Caf\u00e9 \u00fcber", "Caf\xe9 \xfc" "ber"},
        {"euro sign has no ISO-8859-1 byte", u"text/html; charset=ISO-8859-1", u"5 \u20ac", "5 &#8364;"},
        {"euro sign in windows-1252", u"text/html; charset=windows-1252", u"5 \u20ac \u2019", "5 \x80 \x92"},
        {"no content type: windows-1252", u"", u"\u00e9\u20ac", "\xe9\x80"},
        {"content type without a charset: windows-1252", u"text/html", u"\u00e9", "\xe9"},
        {"CJK text in ISO-8859-1", u"text/html; charset=iso-8859-1", u"\u6771\u4eac", "&#26481;&#20140;"},
        {"a character beyond 16 bits is one reference", u"text/html; charset=iso-8859-1", u"a\U0001F600b",
         "a&#128512;b"},
        {"UTF-8 content type", u"text/html; charset=UTF-8", u"Caf\u00e9 \u20ac \u6771", "Caf\xc3\xa9 \xe2\x82\xac \xe6\x9d\xb1"},
        {"quoted charset with blanks", u"text/html; charset = \"utf8\"", u"\u00e9", "\xc3\xa9"},
        {"US-ASCII", u"text/html; charset=us-ascii", u"\u00e9", "&#233;"},
        {"unknown set: plain ASCII", u"text/html; charset=shift_jis", u"\u00e9\u6771", "&#233;&#26481;"},
        {"half a surrogate pair", u"text/html; charset=iso-8859-1", u"a\xd800", "a&#65533;"},
        {"CR LF and markup pass unchanged", u"", u"<HTML>\r\n</HTML>", "<HTML>\r\n</HTML>"},
    };
    for (const EncodingCase &c : cases) {
        EXPECT_EQ(encodePage(QString::fromUtf16(c.text), QString::fromUtf16(c.contentType)), c.bytes) << c.name;
    }
}

TEST(PageEncoding, FindsTheContentTypeLine)
{
    // pageContentType takes the content value of a META http-equiv content-type line, with names
    // matched in any case. It returns empty when there is no such line, including when the same
    // text only appears inside the TITLE line.
    const struct
    {
        const char16_t *page;
        const char16_t *contentType;
    } cases[] = {
        {u"<HTML>\r\n<META http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\r\n</HTML>",
         u"text/html; charset=utf-8"},
        {u"<HTML>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html\">\r\n", u"text/html"},
        {u"<HTML>\r\n<META name=\"generator\" content=\"x\">\r\n</HTML>", u""},
        // The same words inside the title are not the line.
        {u"<HTML>\r\n<TITLE>a <META http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"></TITLE>\r\n",
         u""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pageContentType(QString::fromUtf16(c.page)), QString::fromUtf16(c.contentType));
}

// The page skeleton's own text, written to a file, reads back in the set it declares.
TEST(PageEncoding, WrittenPageReadsBackInItsDeclaredSet)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MetaForm meta{};
    meta.title = u"Caf\u00e9 \u20ac"_s;
    MetaAdvForm adv{};
    const QString path = dir.filePath(u"page.htm"_s);

    // Advanced off: no content-type line, so windows-1252.
    QString page = buildPageText(meta, adv, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    // writePageFile returns an error or nullopt, so ASSERT_FALSE means the write succeeded. The
    // encoding comes from the page's own content-type line, so the same title is written as
    // windows-1252 bytes here and as UTF-8 below.
    ASSERT_FALSE(writePageFile(path, page));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("<TITLE>Caf\xe9 \x80</TITLE>\r\n"));
    f.close();

    adv.advanced = 1;
    adv.content = u"text/html; charset=utf-8"_s;
    page = buildPageText(meta, adv, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    ASSERT_FALSE(writePageFile(path, page));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file holds the page text plus exactly one trailing CRLF.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), page + u"\r\n"_s);
}

} // namespace
} // namespace mivo
