#pragma once

// A builder's settings section in a memory store: what its value table
// saves, and a hand-made section for it to load.

#include "settings/MemoryStore.h"
#include "settings/SavedSettings.h"
#include "support/FakePlatform.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <utility>

namespace mivo::test {

using NamedTexts = QList<std::pair<QString, QString>>;

template <typename Form>
class SectionTest : public ::testing::Test
{
protected:
    SectionTest(QString name, const SettingsTable<Form> &table)
        : m_name(std::move(name)), m_path(settingsRootPath() + u'\\' + m_name), m_table(table)
    {
    }

    SavedSettings<Form> settings() { return {store, platform, m_name, m_table}; }

    // The section's values as stored, in the order they were first written.
    NamedTexts section()
    {
        QList<StoredValue> values;
        EXPECT_EQ(store.readKey(HKEY_CURRENT_USER, m_path, &values, nullptr), regerr::Success);
        NamedTexts out;
        for (const auto &v : values)
            out.append({v.name, v.data});
        return out;
    }

    // Writes `values` (as strings) into the section, making it when needed.
    void storeSection(const NamedTexts &values)
    {
        ASSERT_EQ(store.createKey(HKEY_CURRENT_USER, m_path, nullptr), regerr::Success);
        for (const auto &[name, data] : values)
            ASSERT_EQ(store.setValue(HKEY_CURRENT_USER, m_path, {name, ValueType::String, data}), regerr::Success);
    }

    MemoryStore store;
    FakePlatform platform;

private:
    QString m_name;
    QString m_path;
    const SettingsTable<Form> &m_table;
};

} // namespace mivo::test
