// The settings key object, run on the in-memory store and on the SQLite file
// store alike.

#include "CoreTestSupport.h"

#include "settings/CRegistry.h"
#include "shell/Version.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

using test::StoreKind;

// A path several levels deep, so that setting it on a fresh store has to create every missing
// level, and so that Create can be given it as a name equal to the current key.
const QString kBase = u"SOFTWARE\\Quarnel\\VORUDazMivo"_s;

// Parameterised on StoreKind, so every TEST_P below runs once against the in-memory store and once
// against the SQLite store.
class RegistryTest : public ::testing::TestWithParam<StoreKind>
{
protected:
    // Each test builds a new store from makeStore, so no key or value written in one test or one
    // store kind is seen by another.
    void SetUp() override { holder = test::makeStore(GetParam()); }

    // The helpers below use the store directly rather than a CRegistry, so they show what was
    // really written and not what a key object has cached.
    SettingsStore &store() { return holder->store(); }

    // A key object on HKEY_CURRENT_USER.
    CRegistry make()
    {
        CRegistry reg(store(), platform);
        // Setting the root before any key means the object starts with an empty key path; without
        // it the root would stay HKEY_LOCAL_MACHINE, as NewObjectDefaults shows.
        reg.setRoot(HKEY_CURRENT_USER);
        return reg;
    }

    // Only a Success result counts as present; any other error code, not just a missing key, reads
    // as absent.
    bool exists(const QString &path) { return store().openKey(HKEY_CURRENT_USER, path) == regerr::Success; }

    // Returns the values in stored order; a failed read is recorded as a test failure, and the
    // list then comes back empty.
    QList<StoredValue> storedValues(const QString &path)
    {
        QList<StoredValue> values;
        EXPECT_EQ(store().readKey(HKEY_CURRENT_USER, path, &values, nullptr), regerr::Success);
        return values;
    }

    // An ASSERT inside a void helper returns only from the helper; the calling test goes on,
    // though the failure is still recorded.
    void createKey(const QString &path)
    {
        ASSERT_EQ(store().createKey(HKEY_CURRENT_USER, path, nullptr), regerr::Success);
    }

    // The key is created first on every call, and tests call put several times on one path, so
    // creating an existing key must also succeed.
    void put(const QString &path, const QString &name, const QString &data,
             ValueType type = ValueType::String)
    {
        createKey(path);
        ASSERT_EQ(store().setValue(HKEY_CURRENT_USER, path, {name, type, data}), regerr::Success);
    }

    // holder owns the store for the whole test; platform records each message CRegistry shows, and
    // tests inspect platform.messages.
    std::unique_ptr<test::StoreHolder> holder;
    test::FakePlatform platform;
};

// The action has to throw a RuntimeError, and all three fields are compared; if it returns
// normally a failure is added, and any other exception type passes out of this function.
void expectError(const std::function<void()> &action, qint32 number, const QString &source,
                 const QString &description)
{
    try {
        action();
        ADD_FAILURE() << "no error raised";
    } catch (const RuntimeError &e) {
        EXPECT_EQ(e.number, number);
        EXPECT_EQ(e.source, source);
        EXPECT_EQ(e.description, description);
    }
}

// A new object keeps root HKEY_LOCAL_MACHINE, an empty key, AutoCreate on and empty caches;
// setDefault leaves Default() empty.
TEST_P(RegistryTest, NewObjectDefaults)
{
    CRegistry reg(store(), platform);
    EXPECT_EQ(reg.root(), HKEY_LOCAL_MACHINE);
    EXPECT_TRUE(reg.key().isEmpty());
    EXPECT_TRUE(reg.AutoCreate);
    EXPECT_EQ(reg.AccessMask, 31u);
    EXPECT_EQ(reg.ValueCount(), 0);
    EXPECT_EQ(reg.SubKeyCount(), 0);
    reg.setDefault(u"x"_s);
    EXPECT_TRUE(reg.Default().isEmpty());
}

// With AutoCreate on, assigning the key creates each missing level and shows no message; the new
// key starts with no values.
TEST_P(RegistryTest, SettingTheKeyCreatesAMissingKey)
{
    CRegistry reg = make();
    reg.setKey(kBase + u"\\FONT"_s);
    EXPECT_TRUE(exists(kBase + u"\\FONT"_s));
    EXPECT_EQ(reg.ValueCount(), 0);
    EXPECT_TRUE(platform.messages.isEmpty());
}

// Lookup by name ignores letter case in all three spellings, and an unknown name gives a null
// QString with no error raised.
TEST_P(RegistryTest, GetValueIgnoresLetterCase)
{
    put(u"K"_s, u"SaveExit"_s, u"True"_s);
    CRegistry reg = make();
    reg.setKey(u"k"_s);
    EXPECT_EQ(reg.GetValue(u"SAVEEXIT"_s), u"True"_s);
    EXPECT_EQ(reg.GetValue(u"saveexit"_s), u"True"_s);
    EXPECT_EQ(reg.GetValue(u"SaveExit"_s), u"True"_s);
    EXPECT_EQ(reg.GetValue(u"missing"_s), QString());
}

TEST_P(RegistryTest, CacheKeepsOldDataUntilRefreshed)
{
    CRegistry reg = make();
    reg.setKey(u"K"_s);
    // SetValue writes to the store at once but leaves the cache alone, so the next two checks
    // still see the state of the last read.
    ASSERT_TRUE(reg.SetValue(u"A"_s, u"1"_s));
    // Written straight through, but the cache is as old as the last read.
    EXPECT_EQ(storedValues(u"K"_s), (QList<StoredValue>{{u"A"_s, ValueType::String, u"1"_s}}));
    EXPECT_EQ(reg.GetValue(u"A"_s), QString());
    EXPECT_EQ(reg.ValueCount(), 0);

    reg.Refresh();
    EXPECT_EQ(reg.GetValue(u"A"_s), u"1"_s);
    EXPECT_EQ(reg.ValueCount(), 1);

    ASSERT_TRUE(reg.SetValue(u"A"_s, u"2"_s));
    EXPECT_EQ(reg.GetValue(u"A"_s), u"1"_s);
    // Assigning the same path again rereads the key, so it refreshes the cache just as Refresh
    // does.
    reg.setKey(u"K"_s);
    EXPECT_EQ(reg.GetValue(u"A"_s), u"2"_s);
}

TEST_P(RegistryTest, ValuesEnumerateInFirstWrittenOrder)
{
    CRegistry reg = make();
    reg.setKey(u"K"_s);
    // Zeta, Alpha, Mid is not sorted, so the checks below can tell first-written order from
    // alphabetical order.
    for (const QString &name : {u"Zeta"_s, u"Alpha"_s, u"Mid"_s})
        ASSERT_TRUE(reg.SetValue(name, name.toLower()));
    // Overwriting, in another letter case, keeps the value's place and name.
    ASSERT_TRUE(reg.SetValue(u"ALPHA"_s, u"new"_s));
    reg.Refresh();

    ASSERT_EQ(reg.ValueCount(), 3);
    EXPECT_EQ(reg.GetName(0), u"Zeta"_s);
    EXPECT_EQ(reg.GetName(1), u"Alpha"_s);
    EXPECT_EQ(reg.GetName(2), u"Mid"_s);
    // The qint16 overload picks by position: index 1 is Alpha, which now holds "new".
    EXPECT_EQ(reg.GetValue(qint16(1)), u"new"_s);
    // Positions past the end or below zero give an empty name.
    EXPECT_EQ(reg.GetName(3), QString());
    EXPECT_EQ(reg.GetName(-1), QString());
}

// The position is resolved through the cached names, so index 1 writes under "Second" and leaves
// "First" as it was.
TEST_P(RegistryTest, SetValueByPositionUsesTheCachedName)
{
    put(u"K"_s, u"First"_s, u"a"_s);
    put(u"K"_s, u"Second"_s, u"b"_s);
    CRegistry reg = make();
    reg.setKey(u"K"_s);
    ASSERT_TRUE(reg.SetValue(qint16(1), u"changed"_s));
    reg.Refresh();
    EXPECT_EQ(reg.GetValue(u"Second"_s), u"changed"_s);
    EXPECT_EQ(reg.GetValue(u"First"_s), u"a"_s);
}

// Reading by position inside the cache is silent. One place past it returns an empty string and
// shows a single "Subscript out of range" message instead of raising.
TEST_P(RegistryTest, GetValueOutsideTheCacheShowsAMessage)
{
    put(u"K"_s, u"Only"_s, u"x"_s);
    CRegistry reg = make();
    reg.setKey(u"K"_s);
    EXPECT_EQ(reg.GetValue(qint16(0)), u"x"_s);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(reg.GetValue(qint16(1)), QString());
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].text, u"Subscript out of range"_s);
}

// The Dword value is left out of the cache: only two values are counted, positions close up around
// it, and reading it by name gives an empty string.
TEST_P(RegistryTest, NumberValuesAreSkipped)
{
    put(u"K"_s, u"Before"_s, u"1"_s);
    put(u"K"_s, u"Count"_s, u"5"_s, ValueType::Dword);
    put(u"K"_s, u"After"_s, u"2"_s);
    CRegistry reg = make();
    reg.setKey(u"K"_s);
    ASSERT_EQ(reg.ValueCount(), 2);
    EXPECT_EQ(reg.GetName(0), u"Before"_s);
    EXPECT_EQ(reg.GetName(1), u"After"_s);
    EXPECT_EQ(reg.GetValue(u"Count"_s), QString());
    EXPECT_EQ(reg.GetValue(u"After"_s), u"2"_s);
}

// Only direct children are counted, so Deeper under Beta is not among them. The list comes back
// ordered without regard to letter case: alpha, Beta, Zed.
TEST_P(RegistryTest, SubKeysAreListedByName)
{
    for (const QString &sub : {u"Zed"_s, u"alpha"_s, u"Beta"_s})
        createKey(u"K\\"_s + sub);
    createKey(u"K\\Beta\\Deeper"_s);
    CRegistry reg = make();
    reg.setKey(u"K"_s);
    ASSERT_EQ(reg.SubKeyCount(), 3);
    EXPECT_EQ(reg.subKeys(), (QStringList{u"alpha"_s, u"Beta"_s, u"Zed"_s}));
    EXPECT_EQ(reg.GetSubKey(1), u"Beta"_s);
    EXPECT_EQ(reg.GetSubKey(3), QString());

    // The count can be overwritten until the key is read again.
    reg.setSubKeyCount(9);
    // Unlike the value count, which raises when assigned, the subkey count takes the new number;
    // Refresh replaces it with the three read from the store.
    EXPECT_EQ(reg.SubKeyCount(), 9);
    reg.Refresh();
    EXPECT_EQ(reg.SubKeyCount(), 3);
}

// A name equal to the current path is not taken as relative: the key stays kBase, and no copy of
// kBase is nested under itself.
TEST_P(RegistryTest, CreateWithTheCurrentPathKeepsThePath)
{
    CRegistry reg = make();
    reg.setKey(kBase);
    EXPECT_TRUE(reg.Create(kBase));
    EXPECT_EQ(reg.key(), kBase);
    EXPECT_FALSE(exists(kBase + u"\\"_s + kBase));
}

// Create with a relative name moves key() to the child but does not reread, so the caches keep
// serving the parent's values.
TEST_P(RegistryTest, CreateMovesToTheSubkeyWithoutReadingIt)
{
    put(kBase, u"AtBase"_s, u"x"_s);
    put(kBase + u"\\LINK"_s, u"URL"_s, u"old"_s);
    CRegistry reg = make();
    reg.setKey(kBase);
    ASSERT_EQ(reg.ValueCount(), 1);

    EXPECT_TRUE(reg.Create(u"LINK"_s));
    EXPECT_EQ(reg.key(), kBase + u"\\LINK"_s);
    // The caches still describe the parent.
    EXPECT_EQ(reg.GetValue(u"AtBase"_s), u"x"_s);
    EXPECT_EQ(reg.GetValue(u"URL"_s), QString());

    CRegistry other = make();
    other.setKey(kBase);
    // The three-argument form also writes one string value into the new key, under the name
    // exactly as given.
    EXPECT_TRUE(other.Create(u"NEW"_s, u"SAVEEXIT"_s, u"True"_s));
    EXPECT_EQ(storedValues(kBase + u"\\NEW"_s),
              (QList<StoredValue>{{u"SAVEEXIT"_s, ValueType::String, u"True"_s}}));
    EXPECT_TRUE(platform.messages.isEmpty());
}

// The doubled backslash leaves an empty segment in the path. Create raises from "CreateEx", while
// setKey raises a different number from "GetKeyInfo".
TEST_P(RegistryTest, CreateWithABadPathRaisesCannotOpenParent)
{
    CRegistry reg = make();
    reg.setKey(u"K"_s);
    expectError([&] { reg.Create(u"A\\\\B"_s); }, CRegistry::ErrCannotOpen, u"CreateEx"_s,
                u"Cannot Open Parent Key"_s);
    // Setting such a path reports it as a key that cannot be created.
    expectError([&] { reg.setKey(u"A\\\\B"_s); }, CRegistry::ErrCreateKey, u"GetKeyInfo"_s,
                u"Unable to create Key"_s);
}

// Deletion matches the name without regard to case and rereads the key, so the count drops at
// once; a second delete of the same value returns false.
TEST_P(RegistryTest, DeleteValueRemovesItAndRereadsTheKey)
{
    put(u"K"_s, u"A"_s, u"1"_s);
    put(u"K"_s, u"B"_s, u"2"_s);
    CRegistry reg = make();
    reg.setKey(u"K"_s);
    EXPECT_TRUE(reg.DeleteValue(u"a"_s));
    EXPECT_EQ(reg.ValueCount(), 1);
    EXPECT_EQ(reg.GetName(0), u"B"_s);
    EXPECT_FALSE(reg.DeleteValue(u"A"_s));
}

// The tree mixes keys with values and an empty key (D) at several depths; DeleteKey returns 0,
// removes all of them, keeps the current key at Top and leaves the sibling Kept alone.
TEST_P(RegistryTest, DeleteKeyRemovesTheWholeTree)
{
    put(u"Top\\Doomed"_s, u"V"_s, u"1"_s);
    put(u"Top\\Doomed\\B\\C"_s, u"V"_s, u"2"_s);
    createKey(u"Top\\Doomed\\B\\D"_s);
    put(u"Top\\Doomed\\E"_s, u"V"_s, u"3"_s);
    put(u"Top\\Kept"_s, u"V"_s, u"4"_s);

    CRegistry reg = make();
    reg.setKey(u"Top"_s);
    EXPECT_EQ(reg.DeleteKey(u"Doomed"_s), 0);
    EXPECT_EQ(reg.key(), u"Top"_s);
    for (const QString &gone : {u"Top\\Doomed"_s, u"Top\\Doomed\\B"_s, u"Top\\Doomed\\B\\C"_s,
                                u"Top\\Doomed\\B\\D"_s, u"Top\\Doomed\\E"_s}) {
        EXPECT_FALSE(exists(gone)) << gone.toStdString();
    }
    EXPECT_EQ(storedValues(u"Top\\Kept"_s).size(), 1);

    // A key made again under the old name starts empty.
    reg.setKey(u"Top\\Doomed"_s);
    EXPECT_EQ(reg.ValueCount(), 0);
    EXPECT_EQ(reg.SubKeyCount(), 0);
}

TEST_P(RegistryTest, DeleteKeyOfANameThatIsNoSubkeyGivesMinusOne)
{
    // An empty name names no subkey: it must not take the current key and
    // everything below it.
    struct Case
    {
        const char *what;
        QString name;
        QString below; // a subkey of the current key, or none
    } const cases[] = {
        {"missing name", u"Missing"_s, u"Kept"_s},
        {"empty name, key with a subkey", QString(), u"Kept"_s},
        {"empty name, key with values only", QString(), QString()},
    };
    // Each case works on its own key under Top, named after the case text, so the three cases
    // never touch each other's keys within the one store.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString current = u"Top\\"_s + QString::fromLatin1(c.what);
        put(current, u"V"_s, u"1"_s);
        if (!c.below.isEmpty())
            createKey(current + u'\\' + c.below);
        CRegistry reg = make();
        reg.setKey(current);
        // Every case returns -1, and the checks after it show that neither the current key, its
        // value nor its subkey was removed.
        EXPECT_EQ(reg.DeleteKey(c.name), -1);
        ASSERT_TRUE(exists(current));
        EXPECT_EQ(storedValues(current).size(), 1);
        if (!c.below.isEmpty()) {
            EXPECT_TRUE(exists(current + u'\\' + c.below));
        }
    }
}

// Assigning the value count raises the fixed number shown, from source "CRegistry.Let ValueCount",
// and the count stays at 0.
TEST_P(RegistryTest, ValueCountCannotBeAssigned)
{
    CRegistry reg = make();
    expectError([&] { reg.setValueCount(3); }, qint32(0x80040207u), u"CRegistry.Let ValueCount"_s,
                u"The Let Property is not available"_s);
    EXPECT_EQ(reg.ValueCount(), 0);
}

// With AutoCreate off, a missing key raises "Unable to open Key" from "GetKeyInfo", and no level
// of the path is created.
TEST_P(RegistryTest, MissingKeyWithoutAutoCreateCannotBeOpened)
{
    CRegistry reg = make();
    reg.AutoCreate = false;
    expectError([&] { reg.setKey(u"Nowhere\\Key"_s); }, qint32(0x80040201u), u"GetKeyInfo"_s,
                u"Unable to open Key"_s);
    EXPECT_FALSE(exists(u"Nowhere"_s));
    // Nor is it created by a write: the write just fails, without a message.
    EXPECT_FALSE(reg.SetValue(u"A"_s, u"1"_s));
    EXPECT_FALSE(exists(u"Nowhere"_s));
    EXPECT_TRUE(platform.messages.isEmpty());

    // An existing key opens as usual.
    put(u"There"_s, u"A"_s, u"1"_s);
    // Assigning an existing key reads it at once, so GetValue sees A with no Refresh.
    reg.setKey(u"There"_s);
    EXPECT_EQ(reg.GetValue(u"A"_s), u"1"_s);
}

// A new object's key is made under HKEY_LOCAL_MACHINE only. Changing the root then opens the same
// path under HKEY_CURRENT_USER, and with AutoCreate on this creates it there.
TEST_P(RegistryTest, SettingTheRootOpensTheKeyThere)
{
    CRegistry reg(store(), platform);
    reg.setKey(u"Shared"_s);
    EXPECT_EQ(store().openKey(HKEY_LOCAL_MACHINE, u"Shared"_s), regerr::Success);
    EXPECT_NE(store().openKey(HKEY_CURRENT_USER, u"Shared"_s), regerr::Success);
    reg.setRoot(HKEY_CURRENT_USER);
    EXPECT_TRUE(exists(u"Shared"_s));
}

// On a store that refuses writes, SetValue returns false and shows one message with the program
// title, an Ok button and no icon; the stored "old" is unchanged.
TEST_P(RegistryTest, RefusedWriteShowsDarnAndReturnsFalse)
{
    put(u"K"_s, u"A"_s, u"old"_s);
    holder->makeReadOnly();
    CRegistry reg = make();
    reg.setKey(u"K"_s);
    EXPECT_FALSE(reg.SetValue(u"A"_s, u"new"_s));
    ASSERT_EQ(platform.messages.size(), 1);
    const auto &m = platform.messages[0];
    EXPECT_EQ(m.text, u"Darn!!  Couldn't write new value."_s);
    EXPECT_EQ(m.title, programTitle());
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(m.icon, MsgIcon::None);
    reg.Refresh();
    EXPECT_EQ(reg.GetValue(u"A"_s), u"old"_s);

    // A value written through Create is reported twice.
    platform.messages.clear();
    // Create on the existing key still returns true, even though its value write was refused and
    // reported twice.
    EXPECT_TRUE(reg.Create(u"K"_s, u"B"_s, u"x"_s));
    EXPECT_EQ(platform.messageTexts(),
              (QStringList{u"Darn!!  Couldn't write new value."_s, u"Could not set value"_s}));
    EXPECT_EQ(platform.messages[1].title, programTitle());
}

// The current-user values do not show up under HKEY_LOCAL_MACHINE; with AutoCreate off, an empty
// key on an untouched root reads zero values and zero subkeys.
TEST_P(RegistryTest, UntouchedRootReadsAsEmpty)
{
    put(u"SOFTWARE\\Other"_s, u"A"_s, u"1"_s);
    CRegistry reg(store(), platform);
    reg.AutoCreate = false;
    reg.setRoot(HKEY_LOCAL_MACHINE);
    reg.setKey(QString());
    EXPECT_EQ(reg.ValueCount(), 0);
    // The streamed list names any subkeys found, should the count check fail.
    EXPECT_EQ(reg.SubKeyCount(), 0) << reg.subKeys().join(u", "_s).toStdString();
}

// A refused create raises ErrUnknown from "CreateEx", with the store's error code appended to the
// description, and leaves no subkey behind.
TEST_P(RegistryTest, RefusedCreateRaisesUnknownError)
{
    createKey(u"K"_s);
    holder->makeReadOnly();
    CRegistry reg = make();
    reg.setKey(u"K"_s);
    expectError([&] { reg.Create(u"Sub"_s); }, CRegistry::ErrUnknown, u"CreateEx"_s,
                u"Unknown Error: "_s + QString::number(regerr::AccessDenied));
    EXPECT_FALSE(exists(u"K\\Sub"_s));
}

// storeKindName gives each instantiated test a suffix naming its store kind.
INSTANTIATE_TEST_SUITE_P(Stores, RegistryTest,
                         ::testing::Values(StoreKind::Memory, StoreKind::Sqlite),
                         test::storeKindName);

} // namespace
} // namespace mivo
