#pragma once

// Shared bits of the core tests: readable failure output for Qt strings and
// colour results, and the stores the settings tests run on.

#include "colour/DynValue.h"
#include "settings/MemoryStore.h"
#include "settings/SqliteStore.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mivo {

inline void PrintTo(const DynValue &v, std::ostream *os)
{
    if (v.isText())
        *os << "text \"" << v.toText().toStdString() << '"';
    else if (v.isInteger())
        *os << "integer " << v.toInteger();
    else
        *os << "double " << v.toNumber();
}

inline void PrintTo(const StoredValue &v, std::ostream *os)
{
    *os << '{' << v.name.toStdString() << ", type " << int(v.type) << ", \""
        << v.data.toStdString() << "\"}";
}

namespace test {

inline DynValue text(const char16_t *s)
{
    return DynValue(QString::fromUtf16(s));
}

// A store of one kind, living as long as the test: in memory, or an SQLite
// file in a temporary folder that goes away with it.
class StoreHolder
{
public:
    virtual ~StoreHolder() = default;
    virtual SettingsStore &store() = 0;
    // Makes every further write fail the way this kind of store refuses it.
    virtual void makeReadOnly() = 0;
};

class MemoryHolder : public StoreHolder
{
public:
    SettingsStore &store() override { return m_store; }
    void makeReadOnly() override { m_store.setReadOnly(true); }

private:
    MemoryStore m_store;
};

class SqliteHolder : public StoreHolder
{
public:
    SqliteHolder()
    {
        EXPECT_TRUE(m_dir.isValid());
        EXPECT_EQ(m_store.open(path()), SqliteStore::OpenResult::Opened) << m_store.lastError().toStdString();
    }
    SettingsStore &store() override { return m_store; }
    void makeReadOnly() override
    {
        m_store.close();
        EXPECT_EQ(m_store.open(path(), true), SqliteStore::OpenResult::ReadOnly)
            << m_store.lastError().toStdString();
    }
    QString path() const { return m_dir.filePath(QStringLiteral("settings.sqlite")); }

private:
    QTemporaryDir m_dir;
    SqliteStore m_store;
};

enum class StoreKind { Memory, Sqlite };

inline std::unique_ptr<StoreHolder> makeStore(StoreKind kind)
{
    if (kind == StoreKind::Memory)
        return std::make_unique<MemoryHolder>();
    return std::make_unique<SqliteHolder>();
}

inline void PrintTo(StoreKind kind, std::ostream *os)
{
    *os << (kind == StoreKind::Memory ? "MemoryStore" : "SqliteStore");
}

inline std::string storeKindName(const ::testing::TestParamInfo<StoreKind> &info)
{
    return info.param == StoreKind::Memory ? "Memory" : "Sqlite";
}

} // namespace test
} // namespace mivo
