// The link builder: the anchor it writes and its LINK section.

#include "CoreTestSupport.h"

#include "builders/text/LinkBuilder.h"
#include "settings/SavedSettings.h"
#include "support/FakePlatform.h"
#include "support/SectionTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

using Prefix = LinkForm::Prefix;

// The texts are char16_t literals, so each case is a constant that can go into testing::Values.
// The test converts them with fromUtf16.
struct LinkCase
{
    const char *what;
    Prefix prefix;
    const char16_t *url, *link, *desc;
    const char16_t *tag;
};

// Names each parameter in test output by its description instead of raw bytes.
void PrintTo(const LinkCase &c, std::ostream *os)
{
    *os << c.what;
}

class LinkTagTest : public ::testing::TestWithParam<LinkCase>
{
};

TEST_P(LinkTagTest, BuildsOneLine)
{
    const LinkCase &c = GetParam();
    LinkForm form;
    form.prefix = c.prefix;
    form.url = QString::fromUtf16(c.url);
    form.link = QString::fromUtf16(c.link);
    form.desc = QString::fromUtf16(c.desc);
    EXPECT_EQ(buildLinkTag(form), QString::fromUtf16(c.tag));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkTagTest,
    ::testing::Values(
        LinkCase{"empty form", Prefix::Http, u"", u"", u"", u"<A HREF=\"HTTP://\"></A>"},
        LinkCase{"mail with follow text", Prefix::Mailto, u"me@x.org", u"Write", u"F",
                 u"<A HREF=\"MAILTO:me@x.org\">Write</A>F"},
        LinkCase{"web address", Prefix::Http, u"www.x.org/a.htm", u"Home", u"",
                 u"<A HREF=\"HTTP://www.x.org/a.htm\">Home</A>"},
        LinkCase{"ftp with spaced follow text", Prefix::Ftp, u"ftp.x.org", u"Files", u" (big)",
                 u"<A HREF=\"FTP://ftp.x.org\">Files</A> (big)"},
        LinkCase{"local file as typed", Prefix::None, u"pics/a.gif", u"Picture", u"",
                 u"<A HREF=\"pics/a.gif\">Picture</A>"},
        LinkCase{"own prefix is doubled", Prefix::Http, u"http://x.org", u"x", u"",
                 u"<A HREF=\"HTTP://http://x.org\">x</A>"},
        LinkCase{"own mail prefix is doubled", Prefix::Mailto, u"MAILTO:a@b", u"a", u"",
                 u"<A HREF=\"MAILTO:MAILTO:a@b\">a</A>"},
        LinkCase{"nothing trimmed or escaped", Prefix::None, u" a b ", u"say \"hi\" & <b>", u"  ",
                 u"<A HREF=\" a b \">say \"hi\" & <b></A>  "}));

// Wraps the LINK section and the linkSettings() table in the shared SectionTest fixture.
class LinkSettingsTest : public test::SectionTest<LinkForm>
{
protected:
    LinkSettingsTest() : SectionTest(u"LINK"_s, linkSettings()) {}
};

// After SAVEEXIT, one True/False value is written per prefix, with only the chosen prefix True.
// The three texts follow, trimmed at both ends.
TEST_F(LinkSettingsTest, SaveWritesTheTableInOrder)
{
    LinkForm form;
    form.prefix = Prefix::Mailto;
    form.url = u"  me@x.org "_s;
    form.link = u" Write me"_s;
    form.desc = u" and more  "_s;
    settings().save(form, false);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(section(), (QList<std::pair<QString, QString>>{{u"SAVEEXIT"_s, u"False"_s},
                                                             {u"HTTP"_s, u"False"_s},
                                                             {u"FTP"_s, u"False"_s},
                                                             {u"MAILTO"_s, u"True"_s},
                                                             {u"NONE"_s, u"False"_s},
                                                             {u"URL"_s, u"me@x.org"_s},
                                                             {u"LINK"_s, u"Write me"_s},
                                                             {u"TEXT"_s, u"and more"_s}}));
}

TEST_F(LinkSettingsTest, RoundTripGivesTrimmedTexts)
{
    // Runs once per prefix so each option value is shown to restore its own choice.
    for (Prefix prefix : {Prefix::Http, Prefix::Ftp, Prefix::Mailto, Prefix::None}) {
        SCOPED_TRACE(int(prefix));
        LinkForm saved;
        saved.prefix = prefix;
        saved.url = u" www.x.org "_s;
        saved.link = u"  Home"_s;
        saved.desc = u" follows"_s; // its leading space does not survive
        settings().save(saved, true);

        LinkForm back; // a cleared form: HTTP selected
        bool saveExit = false;
        settings().load(back, saveExit);
        EXPECT_TRUE(saveExit);
        EXPECT_EQ(back.prefix, prefix);
        EXPECT_EQ(back.url, u"www.x.org"_s);
        EXPECT_EQ(back.link, u"Home"_s);
        EXPECT_EQ(back.desc, u"follows"_s);
    }
    EXPECT_TRUE(platform.messages.isEmpty());
}

// When every stored option is False, load keeps the prefix the form already had, Ftp here.
// SAVEEXIT "False" clears saveExit, and no message appears.
TEST_F(LinkSettingsTest, AllOptionsFalseLeaveTheFormsChoice)
{
    test::NamedTexts stored;
    for (const QString &name : {u"SAVEEXIT"_s, u"HTTP"_s, u"FTP"_s, u"MAILTO"_s, u"NONE"_s})
        stored.append({name, u"False"_s});
    storeSection(stored);
    LinkForm form;
    form.prefix = Prefix::Ftp;
    bool saveExit = true;
    settings().load(form, saveExit);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_FALSE(saveExit);
    EXPECT_EQ(form.prefix, Prefix::Ftp);
}

} // namespace
} // namespace mivo
