#pragma once

// A persistent tree of keys holding named values, addressed by a root (hive)
// number and a backslash-separated path. Key paths and value names match
// without regard to letter case; values enumerate in the order they were
// first written, subkeys by name. Results are the classic registry error
// codes (0 = success), so the key object can report them as it always did.

#include <QList>
#include <QString>
#include <QStringList>

namespace mivo {

namespace regerr {
inline constexpr long Success = 0;
inline constexpr long FileNotFound = 2;
inline constexpr long AccessDenied = 5;
inline constexpr long InvalidHandle = 6;
inline constexpr long DiskFull = 112;
inline constexpr long Busy = 170;
inline constexpr long NoMoreItems = 259;
inline constexpr long BadKey = 1010;
inline constexpr long IoFailed = 1016;
} // namespace regerr

enum class ValueType : int { String = 1, Dword = 4 };

struct StoredValue
{
    QString name;
    ValueType type = ValueType::String;
    QString data;

    friend bool operator==(const StoredValue &, const StoredValue &) = default;
};

enum class KeyDisposition { CreatedNew = 1, OpenedExisting = 2 };

class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // Creates the key and any missing parents, or opens it.
    virtual long createKey(quint32 root, const QString &path, KeyDisposition *disposition) = 0;
    // Success when the key exists, FileNotFound otherwise.
    virtual long openKey(quint32 root, const QString &path) = 0;
    // The key's values (in first-written order) and subkey names (by name).
    virtual long readKey(quint32 root, const QString &path, QList<StoredValue> *values,
                         QStringList *subKeys) = 0;
    // Writes a value into an existing key; the value keeps its place when overwritten.
    virtual long setValue(quint32 root, const QString &path, const StoredValue &value) = 0;
    virtual long deleteValue(quint32 root, const QString &path, const QString &name) = 0;
    // Deletes a key that has no subkeys (AccessDenied when it has some).
    virtual long deleteKey(quint32 root, const QString &path) = 0;

    // Groups the calls between the two into one use of the store: one
    // transaction, so a whole section costs one commit and is seen by others
    // whole or not at all. A Save batch takes the write lock at once and
    // returns the reason when it cannot (then every write in it is refused
    // and nothing is written); a Load batch only reads unless one of its
    // calls must create something. Calls may nest; the outermost endBatch
    // ends the batch and returns the commit's result.
    enum class BatchKind { Load, Save };
    virtual long beginBatch(BatchKind kind = BatchKind::Save)
    {
        (void)kind;
        return regerr::Success;
    }
    virtual long endBatch() { return regerr::Success; }
};

// Holds a batch open until commit() or the end of its scope.
class StoreBatch
{
public:
    explicit StoreBatch(SettingsStore &store, SettingsStore::BatchKind kind = SettingsStore::BatchKind::Save)
        : m_store(&store), m_started(store.beginBatch(kind))
    {
    }
    ~StoreBatch() { commit(); }
    StoreBatch(const StoreBatch &) = delete;
    StoreBatch &operator=(const StoreBatch &) = delete;

    // Success, or why the batch could not begin (the store is locked by
    // another program, say).
    long started() const { return m_started; }

    // Ends the batch; returns the commit's result (Success when nothing was pending).
    long commit()
    {
        if (!m_store)
            return regerr::Success;
        const long rc = m_store->endBatch();
        m_store = nullptr;
        return rc;
    }

private:
    SettingsStore *m_store;
    long m_started;
};

// Splits a key path at "\". An empty path names the root itself; an empty
// part anywhere else makes the path invalid (returns false).
bool splitKeyPath(const QString &path, QStringList *parts);

// Case-insensitive form of a key or value name.
QString foldName(const QString &name);

} // namespace mivo
