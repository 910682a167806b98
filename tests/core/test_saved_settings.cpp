// How a builder keeps its section: the load-time read, LoadSettings,
// SaveSettings and their repair and error messages, on a small form.

#include "CoreTestSupport.h"

#include "settings/SavedSettings.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

// The form has a boolean, two texts, a two-entry option group and two check values, which is one
// field of each kind the table below maps; the defaulted == lets tests compare whole forms.
struct SampleForm
{
    // Third has no entry in the table, so it can only stay in pick when both stored options are
    // False.
    enum class Pick { First, Second, Third };

    bool flag = false;
    QString name;
    Pick pick = Pick::First;
    CheckValue box = 0;
    CheckValue plain = 0;
    QString note;

    friend bool operator==(const SampleForm &, const SampleForm &) = default;
};

// The table is built once and kept. Its order is the order the values follow SAVEEXIT whenever a
// section is reset or saved, as the section() checks below show.
const SettingsTable<SampleForm> &sampleTable()
{
    using P = SampleForm::Pick;
    static const SettingsTable<SampleForm> table = {
        textform::boolean(u"FLAG"_s, &SampleForm::flag),
        textform::text(u"NAME"_s, &SampleForm::name),
        textform::option(u"FIRST"_s, &SampleForm::pick, P::First),
        textform::option(u"SECOND"_s, &SampleForm::pick, P::Second),
        textform::check(u"BOX"_s, &SampleForm::box, textform::CheckStyle::Blank),
        textform::check(u"PLAIN"_s, &SampleForm::plain, textform::CheckStyle::Plain),
        textform::text(u"NOTE"_s, &SampleForm::note),
    };
    return table;
}

// The full path of the section that SavedSettings builds from the name "SAMPLE" passed in
// settings().
const QString kSection = settingsRootPath() + u"\\SAMPLE"_s;

using Pair = std::pair<QString, QString>;

// This fixture always uses a MemoryStore; the SQLite case is the separate test at the end.
class SavedSettingsTest : public ::testing::Test
{
protected:
    // Each call makes a new SavedSettings over the same store and platform, as a new screen would.
    SavedSettings<SampleForm> settings() { return {store, platform, u"SAMPLE"_s, sampleTable()}; }

    // The section's values as (name, data), in stored order.
    QList<Pair> section()
    {
        QList<StoredValue> values;
        EXPECT_EQ(store.readKey(HKEY_CURRENT_USER, kSection, &values, nullptr), regerr::Success);
        QList<Pair> out;
        for (const auto &v : values)
            out.append({v.name, v.data});
        return out;
    }

    // Values are written as strings in the order given, so a test controls both data and stored
    // order.
    void putSection(const QList<Pair> &values)
    {
        ASSERT_EQ(store.createKey(HKEY_CURRENT_USER, kSection, nullptr), regerr::Success);
        for (const auto &[name, data] : values)
            ASSERT_EQ(store.setValue(HKEY_CURRENT_USER, kSection, {name, ValueType::String, data}),
                      regerr::Success);
    }

    // Exactly one message is allowed: the information box titled "Settings" with an Ok button.
    void expectOnlyResetting()
    {
        ASSERT_EQ(platform.messages.size(), 1) << platform.messageTexts().join(u" | "_s).toStdString();
        const auto &m = platform.messages[0];
        EXPECT_EQ(m.text, u"Resetting saved settings."_s);
        EXPECT_EQ(m.title, u"Settings"_s);
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
        EXPECT_EQ(m.icon, MsgIcon::Information);
    }

    // The spaces around name and note let tests see the trimming on save, and pick Second gives
    // FIRST False and SECOND True.
    static SampleForm filled()
    {
        SampleForm f;
        f.flag = true;
        f.name = u"  Jane Doe  "_s;
        f.pick = SampleForm::Pick::Second;
        f.box = 1;
        f.plain = 1;
        f.note = u" after"_s;
        return f;
    }

    MemoryStore store;
    test::FakePlatform platform;
};

// A missing section fails the read. It is reset once from the form and flag given, SAVEEXIT first
// and then the table entries in order; the default pick First gives FIRST True, and the read
// returns false.
TEST_F(SavedSettingsTest, FirstReadOfAFreshSectionResetsItOnce)
{
    SavedSettings<SampleForm> s = settings();
    EXPECT_FALSE(s.readSaveExitAtLoad(SampleForm{}, false));
    expectOnlyResetting();
    EXPECT_EQ(section(), (QList<Pair>{{u"SAVEEXIT"_s, u"False"_s},
                                      {u"FLAG"_s, u"False"_s},
                                      {u"NAME"_s, u""_s},
                                      {u"FIRST"_s, u"True"_s},
                                      {u"SECOND"_s, u"False"_s},
                                      {u"BOX"_s, u" 0"_s},
                                      {u"PLAIN"_s, u"0"_s},
                                      {u"NOTE"_s, u""_s}}));

    // Later visits read silently, with a new key object as a new screen has.
    platform.messages.clear();
    // The second read finds the stored "False" and returns it, though true was passed in, showing
    // nothing; the section still holds eight values.
    EXPECT_FALSE(settings().readSaveExitAtLoad(filled(), true));
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(section().size(), 8);
}

// The stored SAVEEXIT wins over the argument, and "false" in lower case is still read as a
// boolean.
TEST_F(SavedSettingsTest, LoadTimeReadGivesTheStoredSaveExit)
{
    putSection({{u"SAVEEXIT"_s, u"True"_s}});
    EXPECT_TRUE(settings().readSaveExitAtLoad(SampleForm{}, false));
    putSection({{u"SAVEEXIT"_s, u"false"_s}});
    EXPECT_FALSE(settings().readSaveExitAtLoad(SampleForm{}, true));
    EXPECT_TRUE(platform.messages.isEmpty());
    // Nothing but SAVEEXIT is touched by a good read.
    EXPECT_EQ(section(), (QList<Pair>{{u"SAVEEXIT"_s, u"false"_s}}));
}

// "maybe" is no boolean, so the section is reset from filled() and the passed true. NAME keeps its
// second place with new trimmed data, and the read still returns false.
TEST_F(SavedSettingsTest, ResetAtLoadWritesTheFieldsAsTheyStand)
{
    putSection({{u"SAVEEXIT"_s, u"maybe"_s}, {u"NAME"_s, u"old"_s}});
    EXPECT_FALSE(settings().readSaveExitAtLoad(filled(), true));
    expectOnlyResetting();
    const QList<Pair> got = section();
    ASSERT_EQ(got.size(), 8);
    EXPECT_EQ(got[0], Pair(u"SAVEEXIT"_s, u"True"_s));
    EXPECT_EQ(got[1], Pair(u"NAME"_s, u"Jane Doe"_s)); // kept its place, data rewritten
}

// BOX " 1" and PLAIN "1" both load as 1, and SECOND True selects Pick::Second.
TEST_F(SavedSettingsTest, LoadReadsEveryValueIntoTheForm)
{
    putSection({{u"SAVEEXIT"_s, u"True"_s},
                {u"FLAG"_s, u"True"_s},
                {u"NAME"_s, u"Jane"_s},
                {u"FIRST"_s, u"False"_s},
                {u"SECOND"_s, u"True"_s},
                {u"BOX"_s, u" 1"_s},
                {u"PLAIN"_s, u"1"_s},
                {u"NOTE"_s, u"n"_s}});
    SampleForm form;
    bool saveExit = false;
    settings().load(form, saveExit);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_TRUE(saveExit);
    SampleForm expected;
    expected.flag = true;
    expected.name = u"Jane"_s;
    expected.pick = SampleForm::Pick::Second;
    expected.box = 1;
    expected.plain = 1;
    expected.note = u"n"_s;
    EXPECT_EQ(form, expected);
}

// With both options False, neither sets the group, so Third survives; saveExit is set to the
// stored False.
TEST_F(SavedSettingsTest, OptionStoredFalseLeavesTheGroupAlone)
{
    putSection({{u"SAVEEXIT"_s, u"False"_s},
                {u"FLAG"_s, u"False"_s},
                {u"NAME"_s, u""_s},
                {u"FIRST"_s, u"False"_s},
                {u"SECOND"_s, u"False"_s},
                {u"BOX"_s, u"0"_s},
                {u"PLAIN"_s, u"0"_s},
                {u"NOTE"_s, u""_s}});
    SampleForm form;
    form.pick = SampleForm::Pick::Third;
    bool saveExit = true;
    settings().load(form, saveExit);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_FALSE(saveExit);
    EXPECT_EQ(form.pick, SampleForm::Pick::Third);
}

TEST_F(SavedSettingsTest, LoadFailureRewritesTheSectionKeepingWhatWasRead)
{
    // SECOND is no boolean: FLAG, NAME and FIRST are read before it fails.
    putSection({{u"SAVEEXIT"_s, u"True"_s},
                {u"FLAG"_s, u"True"_s},
                {u"NAME"_s, u"Loaded"_s},
                {u"FIRST"_s, u"True"_s},
                {u"SECOND"_s, u"perhaps"_s},
                {u"BOX"_s, u" 1"_s},
                {u"PLAIN"_s, u"1"_s},
                {u"NOTE"_s, u"stored note"_s}});
    SampleForm form;
    form.pick = SampleForm::Pick::Third;
    form.note = u"on screen"_s;
    bool saveExit = false;
    // FIRST True sets pick to First before SECOND fails. Loading stops there, so BOX, PLAIN and
    // NOTE keep the form's values, and that partly loaded form is what gets written back.
    settings().load(form, saveExit);
    expectOnlyResetting();

    EXPECT_TRUE(saveExit);
    EXPECT_TRUE(form.flag);
    EXPECT_EQ(form.name, u"Loaded"_s);
    EXPECT_EQ(form.pick, SampleForm::Pick::First);
    EXPECT_EQ(form.box, 0);            // never reached
    EXPECT_EQ(form.note, u"on screen"_s);

    EXPECT_EQ(section(), (QList<Pair>{{u"SAVEEXIT"_s, u"True"_s},
                                      {u"FLAG"_s, u"True"_s},
                                      {u"NAME"_s, u"Loaded"_s},
                                      {u"FIRST"_s, u"True"_s},
                                      {u"SECOND"_s, u"False"_s},
                                      {u"BOX"_s, u" 0"_s},
                                      {u"PLAIN"_s, u"0"_s},
                                      {u"NOTE"_s, u"on screen"_s}}));
}

// Each case fails one load, which shows one reset message and rewrites the section; the second
// load of the repaired section is silent.
TEST_F(SavedSettingsTest, LoadFailureCases)
{
    struct Case
    {
        const char *what;
        QList<Pair> stored;
    } const cases[] = {
        {"missing SAVEEXIT", {{u"FLAG"_s, u"True"_s}}},
        {"empty boolean", {{u"SAVEEXIT"_s, u"True"_s}, {u"FLAG"_s, u""_s}}},
        {"check box out of range",
         {{u"SAVEEXIT"_s, u"True"_s}, {u"FLAG"_s, u"True"_s}, {u"FIRST"_s, u"True"_s},
          {u"SECOND"_s, u"False"_s}, {u"BOX"_s, u" 3"_s}}},
        {"negative check box",
         {{u"SAVEEXIT"_s, u"True"_s}, {u"FLAG"_s, u"True"_s}, {u"FIRST"_s, u"True"_s},
          {u"SECOND"_s, u"False"_s}, {u"BOX"_s, u"-1"_s}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A store and platform of its own keep each case apart from the fixture and from the other
        // cases.
        MemoryStore fresh;
        test::FakePlatform shown;
        ASSERT_EQ(fresh.createKey(HKEY_CURRENT_USER, kSection, nullptr), regerr::Success);
        for (const auto &[name, data] : c.stored)
            fresh.setValue(HKEY_CURRENT_USER, kSection, {name, ValueType::String, data});
        SampleForm form;
        bool saveExit = false;
        SavedSettings<SampleForm>(fresh, shown, u"SAMPLE"_s, sampleTable()).load(form, saveExit);
        EXPECT_EQ(shown.messageTexts(), QStringList{u"Resetting saved settings."_s});
        // Repaired: a second load is silent.
        shown.messages.clear();
        SavedSettings<SampleForm>(fresh, shown, u"SAMPLE"_s, sampleTable()).load(form, saveExit);
        EXPECT_TRUE(shown.messages.isEmpty());
    }
}

// Save writes SAVEEXIT and then the table in order, with text trimmed: "  Jane Doe  " becomes
// "Jane Doe" and " after" becomes "after".
TEST_F(SavedSettingsTest, SaveWritesTheTextForms)
{
    settings().save(filled(), true);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(section(), (QList<Pair>{{u"SAVEEXIT"_s, u"True"_s},
                                      {u"FLAG"_s, u"True"_s},
                                      {u"NAME"_s, u"Jane Doe"_s},
                                      {u"FIRST"_s, u"False"_s},
                                      {u"SECOND"_s, u"True"_s},
                                      {u"BOX"_s, u" 1"_s},
                                      {u"PLAIN"_s, u"1"_s},
                                      {u"NOTE"_s, u"after"_s}}));

    // Round trip: the texts come back trimmed, everything else as it was.
    SampleForm back;
    bool saveExit = false;
    settings().load(back, saveExit);
    SampleForm expected = filled();
    expected.name = u"Jane Doe"_s;
    expected.note = u"after"_s;
    EXPECT_EQ(back, expected);
    EXPECT_TRUE(saveExit);
}

// Only spaces are trimmed: the tabs around "Tabbed" stay, and a note of spaces alone is stored
// empty.
TEST_F(SavedSettingsTest, TrimRemovesOnlySpaces)
{
    SampleForm f;
    f.name = u"\tTabbed\t "_s;
    f.note = u"   "_s;
    settings().save(f, false);
    const QList<Pair> got = section();
    ASSERT_EQ(got.size(), 8);
    EXPECT_EQ(got[2], Pair(u"NAME"_s, u"\tTabbed\t"_s));
    EXPECT_EQ(got[7], Pair(u"NOTE"_s, u""_s));
}

// The section exists, so each of the eight writes, SAVEEXIT plus seven table entries, fails on its
// own; none stops the save, and the stored data is unchanged.
TEST_F(SavedSettingsTest, SaveOnARefusingStoreWithTheSectionShowsDarnPerValue)
{
    putSection({{u"SAVEEXIT"_s, u"False"_s}});
    store.setReadOnly(true);
    settings().save(filled(), true);
    // Every refused value is reported and the save goes on to the next.
    EXPECT_EQ(platform.count(u"Darn!!  Couldn't write new value."_s), 8);
    EXPECT_EQ(platform.messages.size(), 8);
    EXPECT_EQ(section(), (QList<Pair>{{u"SAVEEXIT"_s, u"False"_s}}));
}

// With the settings root present but the section missing, creating the section is refused. One
// critical "ERROR!" message with a number and a description follows, and no value writes are
// reported.
TEST_F(SavedSettingsTest, SaveOnARefusingStoreWithoutTheSectionShowsOneError)
{
    ASSERT_EQ(store.createKey(HKEY_CURRENT_USER, settingsRootPath(), nullptr), regerr::Success);
    store.setReadOnly(true);
    settings().save(filled(), true);
    ASSERT_EQ(platform.messages.size(), 1) << platform.messageTexts().join(u" | "_s).toStdString();
    const auto &m = platform.messages[0];
    EXPECT_TRUE(m.text.startsWith(u"-2147220983, "_s)) << m.text.toStdString();
    EXPECT_EQ(m.text, u"-2147220983, Unknown Error: 5"_s);
    EXPECT_EQ(m.title, u"ERROR!"_s);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(store.openKey(HKEY_CURRENT_USER, kSection), regerr::FileNotFound);
}

// With not even the settings root present, the single error carries a different number and text
// from the previous test.
TEST_F(SavedSettingsTest, SaveOnAnEmptyRefusingStoreShowsOneError)
{
    store.setReadOnly(true);
    settings().save(filled(), true);
    ASSERT_EQ(platform.messages.size(), 1) << platform.messageTexts().join(u" | "_s).toStdString();
    EXPECT_EQ(platform.messages[0].text, u"1000, Unable to create Key"_s);
    EXPECT_EQ(platform.messages[0].title, u"ERROR!"_s);
    EXPECT_EQ(platform.messages[0].icon, MsgIcon::Critical);
}

// The reset message comes first and the failed section create second, as a critical error; the
// read returns false.
TEST_F(SavedSettingsTest, LoadTimeReadOnARefusingStoreResetsThenReportsTheFailedWrite)
{
    ASSERT_EQ(store.createKey(HKEY_CURRENT_USER, settingsRootPath(), nullptr), regerr::Success);
    store.setReadOnly(true);
    EXPECT_FALSE(settings().readSaveExitAtLoad(SampleForm{}, false));
    ASSERT_EQ(platform.messages.size(), 2) << platform.messageTexts().join(u" | "_s).toStdString();
    EXPECT_EQ(platform.messages[0].text, u"Resetting saved settings."_s);
    EXPECT_EQ(platform.messages[1].title, u"ERROR!"_s);
    EXPECT_TRUE(platform.messages[1].text.startsWith(u"-2147220983, "_s))
        << platform.messages[1].text.toStdString();
}

// A section written through one SqliteStore is read back by a second one opened on the same file.
TEST(SavedSettingsSqlite, SectionSurvivesTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"settings.sqlite"_s);
    test::FakePlatform platform;
    SampleForm saved;
    saved.flag = true;
    saved.name = u" kept "_s;
    saved.pick = SampleForm::Pick::Second;
    saved.plain = 1;
    {
        SqliteStore store;
        ASSERT_EQ(store.open(path), SqliteStore::OpenResult::Opened);
        SavedSettings<SampleForm> s(store, platform, u"SAMPLE"_s, sampleTable());
        EXPECT_FALSE(s.readSaveExitAtLoad(SampleForm{}, false)); // first visit: reset
        s.save(saved, true);
    }
    SqliteStore store;
    ASSERT_EQ(store.open(path), SqliteStore::OpenResult::Opened);
    SavedSettings<SampleForm> s(store, platform, u"SAMPLE"_s, sampleTable());
    // The saved true comes back, and the load returns the form with name trimmed; the only message
    // in the whole test is the first visit's reset.
    EXPECT_TRUE(s.readSaveExitAtLoad(SampleForm{}, false));
    SampleForm back;
    bool saveExit = false;
    s.load(back, saveExit);
    EXPECT_TRUE(saveExit);
    saved.name = u"kept"_s;
    EXPECT_EQ(back, saved);
    EXPECT_EQ(platform.messageTexts(), QStringList{u"Resetting saved settings."_s});
}

} // namespace
} // namespace mivo
