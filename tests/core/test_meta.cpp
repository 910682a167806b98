// The META builder's forms: the META and METAADV sections and the language list.

#include "CoreTestSupport.h"

#include "builders/head/MetaBuilder.h"
#include "settings/SavedSettings.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

using Values = QList<std::pair<QString, QString>>;

class MetaSettingsTest : public ::testing::Test
{
protected:
    // Reads one saved section back from the in-memory store under the settings root, as name/data
    // pairs in the store's order, so a test can compare a whole section at once. A failed read is
    // recorded by EXPECT_EQ, and the test goes on with whatever list came back.
    Values section(const QString &name)
    {
        QList<StoredValue> values;
        EXPECT_EQ(store.readKey(HKEY_CURRENT_USER, settingsRootPath() + u'\\' + name, &values, nullptr),
                  regerr::Success);
        Values out;
        for (const auto &v : values)
            out.append({v.name, v.data});
        return out;
    }

    // Every SavedSettings built in a test shares this store and fake platform. The platform's
    // collected messages show whether a load or a save complained.
    MemoryStore store;
    test::FakePlatform platform;
};

TEST_F(MetaSettingsTest, MetaSectionHoldsTrimmedTextsInOrder)
{
    SavedSettings<MetaForm> settings(store, platform, u"META"_s, metaSettings());
    MetaForm form;
    form.title = u" Home "_s;
    form.keywords = u"a, b "_s;
    form.descr = u" first line\r\nsecond line  "_s;
    form.author = u"Grüße"_s;
    settings.save(form, true);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(section(u"META"_s), (Values{{u"SAVEEXIT"_s, u"True"_s},
                                          {u"TITLE"_s, u"Home"_s},
                                          {u"KEYWORDS"_s, u"a, b"_s},
                                          {u"DESCR"_s, u"first line\r\nsecond line"_s},
                                          {u"AUTHOR"_s, u"Grüße"_s},
                                          {u"COPYRIGHT"_s, u""_s}}));

    MetaForm back;
    bool saveExit = false;
    // Load reads the trimmed texts back and restores the save-exit flag from SAVEEXIT.
    settings.load(back, saveExit);
    EXPECT_TRUE(saveExit);
    EXPECT_EQ(back.title, u"Home"_s);
    EXPECT_EQ(back.descr, u"first line\r\nsecond line"_s);
    EXPECT_EQ(back.author, u"Grüße"_s);
}

TEST_F(MetaSettingsTest, AdvancedSectionWritesItsTextForms)
{
    SavedSettings<MetaAdvForm> settings(store, platform, u"METAADV"_s, metaAdvSettings());
    // A default form saved with the flag off shows each field's stored form. ADVANCED is written
    // with a leading blank (" 0"), while TIME and NOW are plain digits. CONTENT, EXPIRES and
    // LANGUAGE carry their default texts.
    settings.save(MetaAdvForm{}, false);
    EXPECT_EQ(section(u"METAADV"_s), (Values{{u"SAVEEXIT"_s, u"False"_s},
                                             {u"ADVANCED"_s, u" 0"_s},
                                             {u"CONTENT"_s, u"text/html; charset=iso-8859-1"_s},
                                             {u"REPLY"_s, u""_s},
                                             {u"REFRESH"_s, u""_s},
                                             {u"TIME"_s, u"0"_s},
                                             {u"EXPIRES"_s, u"MM/DD/YYYY HH:MM:SS GMT"_s},
                                             {u"NOW"_s, u"0"_s},
                                             {u"LANGUAGE"_s, u"EN    English"_s},
                                             {u"TARGET"_s, u""_s}}));

    MetaAdvForm form;
    form.advanced = 1;
    form.now = 1;
    form.time = u" 5 "_s;
    form.reply = u" me@example.org "_s;
    form.language = u"FR    French "_s;
    settings.save(form, true);
    // Indexes follow the section order above: 1 ADVANCED, 2 CONTENT, 3 REPLY, 5 TIME, 7 NOW, 8
    // LANGUAGE.
    const Values stored = section(u"METAADV"_s);
    EXPECT_EQ(stored.at(1), std::pair(u"ADVANCED"_s, u" 1"_s));
    EXPECT_EQ(stored.at(2), std::pair(u"CONTENT"_s, u"text/html; charset=iso-8859-1"_s));
    EXPECT_EQ(stored.at(3), std::pair(u"REPLY"_s, u"me@example.org"_s));
    EXPECT_EQ(stored.at(5), std::pair(u"TIME"_s, u"5"_s));
    EXPECT_EQ(stored.at(7), std::pair(u"NOW"_s, u"1"_s));
    // Inner spaces of the language entry stay.
    EXPECT_EQ(stored.at(8), std::pair(u"LANGUAGE"_s, u"FR    French"_s));

    MetaAdvForm back;
    bool saveExit = false;
    settings.load(back, saveExit);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_TRUE(saveExit);
    EXPECT_EQ(back.advanced, 1);
    EXPECT_EQ(back.now, 1);
    EXPECT_EQ(back.time, u"5"_s);
    EXPECT_EQ(back.language, u"FR    French"_s);
}

TEST_F(MetaSettingsTest, ACheckValueOutOfRangeRepairsTheSection)
{
    const QString path = settingsRootPath() + u"\\METAADV"_s;
    // The section is built by hand with NOW set to 3 and with LANGUAGE and TARGET absent, to see
    // how load treats a check value out of its range.
    ASSERT_EQ(store.createKey(HKEY_CURRENT_USER, path, nullptr), regerr::Success);
    const Values broken = {{u"SAVEEXIT"_s, u"True"_s}, {u"ADVANCED"_s, u" 1"_s}, {u"CONTENT"_s, u"text/plain"_s},
                           {u"REPLY"_s, u""_s},        {u"REFRESH"_s, u""_s},   {u"TIME"_s, u"0"_s},
                           {u"EXPIRES"_s, u""_s},      {u"NOW"_s, u"3"_s}};
    for (const auto &[name, data] : broken)
        store.setValue(HKEY_CURRENT_USER, path, {name, ValueType::String, data});

    SavedSettings<MetaAdvForm> settings(store, platform, u"METAADV"_s, metaAdvSettings());
    MetaAdvForm form;
    bool saveExit = false;
    settings.load(form, saveExit);
    // Load reports exactly one message and rewrites the section whole. All ten values are present
    // again, with NOW back to "0" and TARGET empty.
    EXPECT_EQ(platform.messageTexts(), QStringList{u"Resetting saved settings."_s});
    // What was read before NOW stays, and the section is whole again.
    EXPECT_EQ(form.advanced, 1);
    EXPECT_EQ(form.content, u"text/plain"_s);
    const Values stored = section(u"METAADV"_s);
    ASSERT_EQ(stored.size(), 10);
    EXPECT_EQ(stored.at(7), std::pair(u"NOW"_s, u"0"_s));
    EXPECT_EQ(stored.at(9), std::pair(u"TARGET"_s, u""_s));
}

TEST(MetaLanguages, HoldTheListInItsOrder)
{
    // The list holds 136 entries. Each is a two-letter upper-case code, four blanks, then a name
    // starting at index 6. The default form's language must be one of them, so a change to either
    // side has to keep them in step.
    const QStringList &list = metaLanguages();
    ASSERT_EQ(list.size(), 136);
    EXPECT_EQ(list.first(), u"AB    Abkhazian"_s);
    EXPECT_EQ(list.at(1), u"OM    Afan (Oromo)"_s);
    EXPECT_EQ(list.at(13), u"BN    Bengali;bangla"_s);
    EXPECT_EQ(list.at(29), u"EN    English"_s);
    EXPECT_EQ(list.at(85), u"FA    Persian - Farsi"_s);
    EXPECT_EQ(list.last(), u"ZU    Zulu"_s);
    EXPECT_TRUE(list.contains(MetaAdvForm{}.language));
    for (const QString &entry : list) {
        SCOPED_TRACE(entry.toStdString());
        ASSERT_GT(entry.size(), 6);
        EXPECT_TRUE(entry.at(0).isUpper() && entry.at(1).isUpper());
        EXPECT_EQ(entry.mid(2, 4), u"    "_s);
        EXPECT_NE(entry.at(6), u' ');
    }
}

} // namespace
} // namespace mivo
