// The page skeleton: the page text from both forms, the expiry date and the
// refresh seconds.

#include "CoreTestSupport.h"

#include "builders/head/PageSkeleton.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

// A fixed clock passed into buildPageText and expiryValue, so the expires-now cases give one known
// text instead of reading the system time.
const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 5, 7));
// The generator line every page carries, with the default version label.
// GeneratorLineCarriesTheVersionLabel shows the label can be passed in.
const QString kGenerator = u"<META name=\"generator\" content=\"HTML Tag Mivo V2.99\">\r\n"_s;
// Every page ends with three CRLFs and the closing tag, directly after the last head line.
const QString kEnd = u"\r\n\r\n\r\n</HTML>"_s;

// One table row holds a trace name, a function that changes the two default forms, and the whole
// expected page.
struct PageCase
{
    const char *what;
    std::function<void(MetaForm &, MetaAdvForm &)> fill;
    QString page;
};

const PageCase kPageCases[] = {
    {"all fields empty", [](MetaForm &, MetaAdvForm &) {}, u"<HTML>\r\n"_s + kGenerator + kEnd},
    {"title and keywords",
     [](MetaForm &m, MetaAdvForm &) {
         m.title = u"Home"_s;
         m.keywords = u"a, b"_s;
     },
     u"<HTML>\r\n<TITLE>Home</TITLE>\r\n"_s + kGenerator + u"<META name=\"keywords\" content=\"a, b\">\r\n"_s
         + kEnd},
    {"every basic field; the title untrimmed, the rest trimmed",
     [](MetaForm &m, MetaAdvForm &) {
         // The title is written as typed, blanks and non-Latin-1 characters included, while the
         // other basic fields are trimmed first.
         m.title = u" Grüße 📄 "_s;
         m.keywords = u" a,b "_s;
         m.descr = u" one\r\ntwo "_s;
         m.author = u" Me "_s;
         m.copyright = u"(c) 2026 "_s;
     },
     u"<HTML>\r\n<TITLE> Grüße 📄 </TITLE>\r\n"_s + kGenerator
         + u"<META name=\"keywords\" content=\"a,b\">\r\n"
           "<META name=\"description\" content=\"one\r\ntwo\">\r\n"
           "<META name=\"author\" content=\"Me\">\r\n"
           "<META name=\"copyright\" content=\"(c) 2026\">\r\n"_s
         + kEnd},
    {"fields of blanks still write their lines, empty",
     [](MetaForm &m, MetaAdvForm &) {
         // A field of blanks trims to empty but still writes its line; an untouched field writes
         // none, as the first case shows.
         m.keywords = u"  "_s;
         m.author = u" "_s;
     },
     u"<HTML>\r\n"_s + kGenerator
         + u"<META name=\"keywords\" content=\"\">\r\n<META name=\"author\" content=\"\">\r\n"_s + kEnd},
    {"nothing escaped",
     [](MetaForm &m, MetaAdvForm &) { m.title = u"a \"b\" & <c>"_s; },
     u"<HTML>\r\n<TITLE>a \"b\" & <c></TITLE>\r\n"_s + kGenerator + kEnd},
    {"advanced fields unused while the switch is off",
     [](MetaForm &, MetaAdvForm &a) {
         // With advanced at 0, target, refresh, reply and now are all ignored and no advanced line
         // appears.
         a.target = u"_top"_s;
         a.refresh = u"next.htm"_s;
         a.reply = u"me@example.org"_s;
         a.now = 1;
     },
     u"<HTML>\r\n"_s + kGenerator + kEnd},
    {"advanced defaults",
     [](MetaForm &, MetaAdvForm &a) { a.advanced = 1; },
     u"<HTML>\r\n<META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-1\">\r\n"_s + kGenerator
         + kEnd},
    {"advanced with an empty content type",
     [](MetaForm &, MetaAdvForm &a) {
         // With advanced on, the content-type line is written even when its content is empty.
         a.advanced = 1;
         a.content.clear();
     },
     u"<HTML>\r\n<META http-equiv=\"content-type\" content=\"\">\r\n"_s + kGenerator + kEnd},
    {"language on keywords and description only",
     [](MetaForm &m, MetaAdvForm &a) {
         // The default language "EN    English" gives lang="en", and it is added to keywords and
         // description only; title and author get no lang.
         a.advanced = 1;
         m.title = u"T"_s;
         m.keywords = u" k "_s;
         m.descr = u"d"_s;
         m.author = u"A"_s;
     },
     u"<HTML>\r\n<TITLE>T</TITLE>\r\n"
     "<META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-1\">\r\n"_s
         + kGenerator
         + u"<META name=\"keywords\" lang=\"en\" content=\"k\">\r\n"
           "<META name=\"description\" lang=\"en\" content=\"d\">\r\n"
           "<META name=\"author\" content=\"A\">\r\n"_s
         + kEnd},
    {"every advanced line in order",
     [](MetaForm &m, MetaAdvForm &a) {
         a.advanced = 1;
         a.content = u"text/html; charset=utf-8"_s;
         // The target keeps its leading blank, and its line has its own spacing ("content =" and a
         // blank before the CRLF).
         a.target = u" _top"_s;
         // "DE    German" gives lang="de": the first two letters, lower-cased.
         a.language = u"DE    German"_s;
         m.keywords = u"k"_s;
         m.descr = u"d"_s;
         // "010" becomes 10 in the refresh line, followed by "; URL=" and the address.
         a.time = u"010"_s;
         a.refresh = u"http://example.org/next.htm"_s;
         // A readable typed date is rewritten in English long form, with weekday and month in full
         // and two blanks before the time.
         a.expires = u"12/31/2026 23:59:59"_s;
         a.reply = u" me@example.org "_s;
         m.author = u"A"_s;
         m.copyright = u"C"_s;
     },
     u"<HTML>\r\n<META http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\r\n"_s + kGenerator
         + u"<META http-equiv=\"Window-target\" content =\" _top\" > \r\n"
           "<META name=\"keywords\" lang=\"de\" content=\"k\">\r\n"
           "<META name=\"description\" lang=\"de\" content=\"d\">\r\n"
           "<META http-equiv=\"refresh\" content=\"10; URL=http://example.org/next.htm\">\r\n"
           "<META http-equiv=\"expires\" content=\"Thursday, 31 December, 2026  23:59:59\">\r\n"
           "<META name=\"reply-to\" content=\"me@example.org\">\r\n"
           "<META name=\"author\" content=\"A\">\r\n"
           "<META name=\"copyright\" content=\"C\">\r\n"_s
         + kEnd},
    {"refresh seconds that are no number write 0",
     [](MetaForm &, MetaAdvForm &a) {
         a.advanced = 1;
         a.content.clear();
         // Time text that is no number gives 0 seconds; the line is still written because an
         // address is present.
         a.time = u"soon"_s;
         a.refresh = u"next.htm"_s;
     },
     u"<HTML>\r\n<META http-equiv=\"content-type\" content=\"\">\r\n"_s + kGenerator
         + u"<META http-equiv=\"refresh\" content=\"0; URL=next.htm\">\r\n"_s + kEnd},
    {"no refresh line without an address",
     [](MetaForm &, MetaAdvForm &a) {
         a.advanced = 1;
         a.content.clear();
         // Seconds alone write nothing; the refresh line needs an address.
         a.time = u"10"_s;
     },
     u"<HTML>\r\n<META http-equiv=\"content-type\" content=\"\">\r\n"_s + kGenerator + kEnd},
    {"expires now takes the clock, whatever the typed text",
     [](MetaForm &, MetaAdvForm &a) {
         a.advanced = 1;
         a.content.clear();
         // now = 1 puts the clock's time in place of the typed expiry. The hour 9 is not padded,
         // while minutes and seconds are.
         a.now = 1;
         a.expires = u"1/1/2030"_s;
     },
     u"<HTML>\r\n<META http-equiv=\"content-type\" content=\"\">\r\n"_s + kGenerator
         + u"<META http-equiv=\"expires\" content=\"Saturday, 12 December, 2026  9:05:07\">\r\n"_s + kEnd},
    {"an expiry that is no date is written unchanged",
     [](MetaForm &, MetaAdvForm &a) {
         a.advanced = 1;
         a.content.clear();
         // Text that readExpiryDate rejects goes onto the page as typed rather than being dropped.
         a.expires = u"Thu, 01 Dec 1994 16:00:00 GMT"_s;
     },
     u"<HTML>\r\n<META http-equiv=\"content-type\" content=\"\">\r\n"_s + kGenerator
         + u"<META http-equiv=\"expires\" content=\"Thu, 01 Dec 1994 16:00:00 GMT\">\r\n"_s + kEnd},
    {"an emptied expiry still writes its line",
     [](MetaForm &, MetaAdvForm &a) {
         a.advanced = 1;
         a.content.clear();
         // An emptied expiry still writes an empty content line, whereas the default placeholder
         // writes none (see PlaceholderMeansNoExpiryUnlessExpiresNow).
         a.expires.clear();
     },
     u"<HTML>\r\n<META http-equiv=\"content-type\" content=\"\">\r\n"_s + kGenerator
         + u"<META http-equiv=\"expires\" content=\"\">\r\n"_s + kEnd},
    {"a typed language shorter than two letters",
     [](MetaForm &m, MetaAdvForm &a) {
         a.advanced = 1;
         a.content.clear();
         // A one-letter entry gives a one-letter lang value, lower-cased, neither padded nor
         // refused.
         a.language = u"F"_s;
         m.keywords = u"k"_s;
     },
     u"<HTML>\r\n<META http-equiv=\"content-type\" content=\"\">\r\n"_s + kGenerator
         + u"<META name=\"keywords\" lang=\"f\" content=\"k\">\r\n"_s + kEnd},
};

TEST(PageText, IsBuiltLineByLine)
{
    // Each case starts from default forms, so a fill sets only the fields that differ from the
    // defaults.
    for (const PageCase &c : kPageCases) {
        SCOPED_TRACE(c.what);
        MetaForm meta;
        MetaAdvForm adv;
        c.fill(meta, adv);
        EXPECT_EQ(buildPageText(meta, adv, kNow), c.page);
    }
}

TEST(PageText, GeneratorLineCarriesTheVersionLabel)
{
    // The fourth argument replaces the version label in the generator line; the other tests rely
    // on its default.
    const QString page = buildPageText({}, {}, kNow, u"V3"_s);
    EXPECT_TRUE(page.contains(u"content=\"HTML Tag Mivo V3\">\r\n"_s));
}

struct DateCase
{
    const char16_t *typed;
    const char16_t *formatted; // nullptr: no date
};

TEST(ExpiryDate, ReadsTypedDatesAndFormatsThemInEnglish)
{
    // Accepted: month/day/year with slashes or dashes, two-digit years ("26" gives 2026, "99"
    // gives 1999), optional seconds, AM/PM in either case, ISO dates with T, year/month/day, and
    // month names, with outer blanks trimmed. Rejected: a zone suffix, February 29 of a non-leap
    // year, mixed separators, hour 24, 13 with PM, one-digit minutes, unknown month names, free
    // text and empty text.
    const DateCase cases[] = {
        {u"12/31/2026", u"Thursday, 31 December, 2026  0:00:00"},
        {u"12/31/2026 23:59:59", u"Thursday, 31 December, 2026  23:59:59"},
        {u"  1/5/2027 9:05  ", u"Tuesday, 05 January, 2027  9:05:00"},
        {u"12-31-26 11:30 PM", u"Thursday, 31 December, 2026  23:30:00"},
        {u"1/1/99 12:00 am", u"Friday, 01 January, 1999  0:00:00"},
        {u"02/29/2024 12:15:30PM", u"Thursday, 29 February, 2024  12:15:30"},
        {u"2026-12-31", u"Thursday, 31 December, 2026  0:00:00"},
        {u"2026-12-31T08:00:00", u"Thursday, 31 December, 2026  8:00:00"},
        {u"2026/1/1 17:45", u"Thursday, 01 January, 2026  17:45:00"},
        {u"December 31, 2026", u"Thursday, 31 December, 2026  0:00:00"},
        {u"31 Dec 2026 23:59", u"Thursday, 31 December, 2026  23:59:00"},
        {u"MM/DD/YYYY HH:MM:SS GMT", nullptr},
        {u"12/31/2026 23:59:59 GMT", nullptr},
        {u"2026-12-31T23:59:59Z", nullptr},
        {u"02/29/2026", nullptr},
        {u"13/01/2026", nullptr},
        {u"12/31-2026", nullptr},
        {u"12/31/2026 24:00", nullptr},
        {u"12/31/2026 13:00 PM", nullptr},
        {u"12/31/2026 9:5", nullptr},
        {u"Smarch 3, 2026", nullptr},
        {u"next week", nullptr},
        {u"", nullptr},
    };
    for (const DateCase &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        // readExpiryDate returns nullopt for text it cannot read. A readable date must give the
        // same text through formatExpiryDate and through expiryValue.
        const std::optional<QDateTime> read = readExpiryDate(typed);
        if (!c.formatted) {
            EXPECT_FALSE(read.has_value());
            continue;
        }
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(formatExpiryDate(read->date(), read->time()), QString::fromUtf16(c.formatted));

        // On the page the typed text becomes the formatted date.
        MetaAdvForm adv;
        adv.expires = typed;
        EXPECT_EQ(expiryValue(adv, kNow), QString::fromUtf16(c.formatted));
    }
}

TEST(ExpiryDate, PlaceholderMeansNoExpiryUnlessExpiresNow)
{
    MetaAdvForm adv;
    // The default expires text is the placeholder saved in METAADV; it reads as no date, so
    // expiryValue returns no value at all.
    EXPECT_EQ(expiryValue(adv, kNow), std::nullopt);
    adv.now = 1;
    EXPECT_EQ(expiryValue(adv, kNow), u"Saturday, 12 December, 2026  9:05:07"_s);
    // Hours from ten on have two digits; minutes and seconds always do.
    EXPECT_EQ(expiryValue(adv, QDateTime(QDate(2027, 7, 4), QTime(23, 0, 0))), u"Sunday, 04 July, 2027  23:00:00"_s);
}

TEST(RefreshSeconds, ArePlainDecimalNumbers)
{
    // The leading decimal number is read after trimming and then written in shortest form. Leading
    // zeros and trailing fraction zeros go, "-0" becomes "0", and anything after the digits is cut
    // ("12abc" gives 12). An exponent is expanded ("1e3" gives 1000), text with no leading number
    // gives "0", and values beyond 32 bits stay exact.
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"10", u"10"},   {u"007", u"7"},     {u" 5 ", u"5"},   {u"2.50", u"2.5"}, {u"-3", u"-3"},
        {u"-0", u"0"},    {u"12abc", u"12"},  {u"soon", u"0"},  {u"", u"0"},       {u"1e3", u"1000"},
        {u"123456789012", u"123456789012"},
    };
    for (const auto &[text, seconds] : cases) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        EXPECT_EQ(refreshSeconds(QString::fromUtf16(text)), QString::fromUtf16(seconds));
    }
}

} // namespace
} // namespace mivo
