// Number, text and web-path helpers shared by the builders.

#include "CoreTestSupport.h"

#include "shell/RuntimeError.h"
#include "shell/mdlSupportMivo.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

// One row of the Val table: the UTF-16 input text and the number Val must return for it.
struct ValCase
{
    const char16_t *text;
    double expected;
};

// Val reads the longest number at the start of the text after blanks or tabs: an optional sign,
// digits, an optional point, and an exponent only when digits follow the "e". The rest of the text
// is ignored, and a text with no number gives 0. For example, "  -3.5abc" skips two blanks, reads
// "-3.5" and stops at "a".
TEST(Val, ReadsTheLeadingNumber)
{
    // The last three rows hold the overflow rule. "1e999" reads as plus or minus infinity, never
    // as 0, even with trailing text. "1e-999" underflows to 0.
    const ValCase cases[] = {
        {u"", 0},
        {u"42", 42},
        {u"   12", 12},
        {u"\t7", 7},
        {u"  -3.5abc", -3.5},
        {u"+4", 4},
        {u".5", 0.5},
        {u"+.5", 0.5},
        {u"5.", 5},
        {u"-3.x", -3},
        {u"-.25", -0.25},
        {u"1.2.3", 1.2},
        {u"12 34", 12},
        {u"255,128", 255},
        {u"1e3", 1000},
        {u"2E-2x", 0.02},
        {u"1.5e+2", 150},
        {u"7e", 7},   // an exponent without digits is not part of the number
        {u"7e+", 7},
        {u"abc", 0},
        {u"x12", 0},
        {u"-", 0},
        {u".", 0},
        {u"- 5", 0},
        {u"0x1F", 0},
        {u"1e999", std::numeric_limits<double>::infinity()}, // too large for any field, never 0
        {u"-1e999x", -std::numeric_limits<double>::infinity()},
        {u"1e-999", 0},
    };
    for (const auto &c : cases) {
        // SCOPED_TRACE tags any failure inside the loop with the input text, so a failing row can
        // be found among the many.
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf16(c.text)), c.expected);
    }
}

// ParseNumber, unlike Val, succeeds only when the whole text apart from outer blanks is one
// number. It returns false for "12a", "1 2", a lone sign, an empty text or a blank text.
TEST(ParseNumber, AcceptsOnlyAWholeNumber)
{
    struct Case
    {
        const char16_t *text;
        bool ok;
        double value;
    } const cases[] = {
        {u"12", true, 12},        {u"  -7.5 ", true, -7.5}, {u"1e2", true, 100},
        {u"12a", false, 0},       {u"", false, 0},          {u"  ", false, 0},
        {u"1 2", false, 0},       {u"True", false, 0},      {u"+", false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        // v starts at -999, so a success that never writes the result fails the value check. On
        // failure v is not looked at.
        double v = -999;
        EXPECT_EQ(ParseNumber(QString::fromUtf16(c.text), &v), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value);
        }
    }
}

// RoundHalfEven sends an exact half to the even integer and everything else to the nearest one. So
// 254.5 gives 254, 255.5 gives 256 and -2.5 gives -2.
TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour)
{
    const std::pair<double, double> cases[] = {
        {2.5, 2},   {3.5, 4},   {0.5, 0},  {1.5, 2},  {-2.5, -2}, {-3.5, -4},
        {2.4, 2},   {2.6, 3},   {-2.6, -3}, {7, 7},   {254.5, 254}, {255.5, 256},
    };
    for (const auto &[in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_DOUBLE_EQ(RoundHalfEven(in), out);
    }
}

// NumberText writes a blank where a minus sign would go, for zero and positive numbers, both for
// qint64 and for double. Whole doubles show no point.
TEST(NumberText, NonNegativeNumbersGetALeadingBlank)
{
    EXPECT_EQ(NumberText(qint64(0)), u" 0"_s);
    EXPECT_EQ(NumberText(qint64(1)), u" 1"_s);
    EXPECT_EQ(NumberText(qint64(255)), u" 255"_s);
    EXPECT_EQ(NumberText(qint64(-4)), u"-4"_s);
    EXPECT_EQ(NumberText(3.0), u" 3"_s);
    EXPECT_EQ(NumberText(-12.0), u"-12"_s);
    EXPECT_EQ(NumberText(1.5), u" 1.5"_s);
    // Fractions below one are written without the zero.
    EXPECT_EQ(NumberText(0.5), u" .5"_s);
    EXPECT_EQ(NumberText(-0.25), u"-.25"_s);
}

// Trim, LTrim and RTrim remove only the ASCII space character. Tabs, CR and LF count as text, so "
// \r\n" keeps "\r\n".
TEST(Trim, RemovesOnlyOuterSpaces)
{
    struct Case
    {
        const char16_t *in, *both, *left, *right;
    } const cases[] = {
        {u"  a b  ", u"a b", u"a b  ", u"  a b"},
        {u"", u"", u"", u""},
        {u"    ", u"", u"", u""},
        {u"x", u"x", u"x", u"x"},
        // Tabs and line breaks are not blanks here.
        {u"\t x \t", u"\t x \t", u"\t x \t", u"\t x \t"},
        {u" \r\n", u"\r\n", u"\r\n", u" \r\n"},
    };
    for (const auto &c : cases) {
        const QString in = QString::fromUtf16(c.in);
        SCOPED_TRACE(in.toStdString());
        EXPECT_EQ(Trim(in), QString::fromUtf16(c.both));
        EXPECT_EQ(LTrim(in), QString::fromUtf16(c.left));
        EXPECT_EQ(RTrim(in), QString::fromUtf16(c.right));
    }
}

// CBool accepts True or False in any letter case, with outer blanks, or any number. A number that
// is not zero gives true ("-1", "2.5"), and zero gives false ("0", "0.0").
TEST(CBool, ReadsTrueFalseInAnyCaseAndNumbers)
{
    const std::pair<const char16_t *, bool> cases[] = {
        {u"True", true},  {u"true", true},   {u"TRUE", true},  {u" True ", true},
        {u"False", false}, {u"fALSE", false}, {u"1", true},    {u"0", false},
        {u"-1", true},    {u"2.5", true},    {u"0.0", false},  {u" 1", true},
    };
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        EXPECT_EQ(CBool(QString::fromUtf16(text)), expected);
    }
}

// Every other text, including empty and blank ones, must throw RuntimeError with number 13 and the
// description "Type mismatch".
TEST(CBool, OtherTextIsATypeMismatch)
{
    for (const char16_t *text : {u"", u"yes", u"T", u"1a", u"Truth", u"  "}) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        try {
            CBool(QString::fromUtf16(text));
            // Reached only when CBool returns normally, which counts as a failure for these
            // inputs.
            ADD_FAILURE() << "no error raised";
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number, 13);
            EXPECT_EQ(e.description, u"Type mismatch"_s);
        }
    }
}

// ToCrLf turns a lone CR and a lone LF each into CRLF and leaves an existing CRLF alone. In
// "a\r\r\nb" the first CR stands alone and the next two form a pair, so the result has two CRLFs.
TEST(ToCrLf, EveryLineBreakBecomesCrLf)
{
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"", u""},
        {u"abc", u"abc"},
        {u"a\nb", u"a\r\nb"},
        {u"a\r\nb", u"a\r\nb"},
        {u"a\rb", u"a\r\nb"},
        {u"a\n\nb", u"a\r\n\r\nb"},
        {u"a\r\r\nb", u"a\r\n\r\nb"},
        {u"\n", u"\r\n"},
        {u"end\r", u"end\r\n"},
    };
    for (const auto &[in, out] : cases) {
        SCOPED_TRACE(QString::fromUtf16(in).toStdString());
        EXPECT_EQ(ToCrLf(QString::fromUtf16(in)), QString::fromUtf16(out));
    }
}

struct WebPathCase
{
    const char16_t *path;
    int includeFolders;
    const char16_t *web;
};

// With PrintTo, googletest names a failing parameter by its path and flag instead of dumping the
// struct's bytes.
void PrintTo(const WebPathCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.path).toStdString() << " with folders " << c.includeFolders;
}

class MakeWebPathTest : public ::testing::TestWithParam<WebPathCase>
{
};

TEST_P(MakeWebPathTest, GivesTheWebPath)
{
    const WebPathCase &c = GetParam();
    EXPECT_EQ(MakeWebPath(QString::fromUtf16(c.path), c.includeFolders), QString::fromUtf16(c.web));
}

// For drive paths the drive and the backslash after it are dropped and backslashes become "/".
// With flag 0 only the part after the last separator is kept. A path ending in "\" gives the last
// folder's name with flag 0, or keeps the trailing "/" with flag 1.
INSTANTIATE_TEST_SUITE_P(
    DrivePaths, MakeWebPathTest,
    ::testing::Values(WebPathCase{u"C:\\web\\img\\logo.gif", 1, u"web/img/logo.gif"},
                      WebPathCase{u"C:\\web\\img\\logo.gif", 0, u"logo.gif"},
                      WebPathCase{u"C:\\a\\b.gif", 0, u"b.gif"},
                      WebPathCase{u"C:\\a\\b.gif", 1, u"a/b.gif"},
                      WebPathCase{u"C:\\b.gif", 0, u"b.gif"},
                      WebPathCase{u"C:\\b.gif", 1, u"b.gif"},
                      // A one-character file name after the last "/".
                      WebPathCase{u"C:\\pics\\x", 0, u"x"},
                      // A path ending in "\": the last folder's name.
                      WebPathCase{u"C:\\web\\img\\", 0, u"img"},
                      WebPathCase{u"C:\\web\\", 0, u"web"},
                      WebPathCase{u"C:\\web\\img\\", 1, u"web/img/"},
                      // Letter case is the caller's business.
                      WebPathCase{u"D:\\Web\\Logo.GIF", 1, u"Web/Logo.GIF"},
                      WebPathCase{u"C:\\", 0, u""},
                      WebPathCase{u"C:", 1, u""}));

// Rooted paths follow the same rules. Only the leading "/" is dropped, so "/a.gif" gives "a.gif"
// whatever the flag.
INSTANTIATE_TEST_SUITE_P(
    RootedPaths, MakeWebPathTest,
    ::testing::Values(WebPathCase{u"/home/me/site/a.gif", 1, u"home/me/site/a.gif"},
                      WebPathCase{u"/home/me/site/a.gif", 0, u"a.gif"},
                      WebPathCase{u"/a.gif", 0, u"a.gif"},
                      WebPathCase{u"/a.gif", 1, u"a.gif"},
                      WebPathCase{u"/srv/www/", 0, u"www"},
                      WebPathCase{u"/", 0, u""}));

// WebPathForTag is MakeWebPath plus lower case for drive-letter paths only. Rooted paths keep
// their case.
TEST(WebPathForTag, LowerCasesOnlyDriveLetterPaths)
{
    EXPECT_EQ(WebPathForTag(u"C:\\Web\\Logo.GIF"_s, 1), u"web/logo.gif"_s);
    EXPECT_EQ(WebPathForTag(u"C:\\Web\\Logo.GIF"_s, 0), u"logo.gif"_s);
    EXPECT_EQ(WebPathForTag(u"/home/Me/Photo.JPG"_s, 1), u"home/Me/Photo.JPG"_s);
    EXPECT_EQ(WebPathForTag(u"/home/Me/Photo.JPG"_s, 0), u"Photo.JPG"_s);
}

} // namespace
} // namespace mivo
