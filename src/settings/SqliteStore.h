#pragma once

#include "settings/SettingsStore.h"

#include <QHash>

#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace mivo {

// The settings store kept in one SQLite database file. Every write is a
// transaction in SQLite's write-ahead journal, so a process killed at any
// moment leaves the file whole; a batch of writes costs one commit.
class SqliteStore : public SettingsStore
{
public:
    enum class OpenResult {
        Opened,      // the file was opened (or created) for reading and writing
        ReadOnly,    // the file can be read but not written
        NotDatabase, // the file is damaged or not a settings database
        Failed       // the file cannot be opened or created
    };

    SqliteStore();
    ~SqliteStore() override;

    // Opens or creates the database. With readOnly the file is never written.
    OpenResult open(const QString &path, bool readOnly = false);
    bool isOpen() const { return m_db != nullptr; }
    bool isReadOnly() const { return m_readOnly; }
    QString lastError() const { return m_lastError; }
    void close();

    long createKey(quint32 root, const QString &path, KeyDisposition *disposition) override;
    long openKey(quint32 root, const QString &path) override;
    long readKey(quint32 root, const QString &path, QList<StoredValue> *values,
                 QStringList *subKeys) override;
    long setValue(quint32 root, const QString &path, const StoredValue &value) override;
    long deleteValue(quint32 root, const QString &path, const QString &name) override;
    long deleteKey(quint32 root, const QString &path) override;

    void beginBatch() override;
    long endBatch() override;

private:
    enum Stmt {
        FindKey,
        InsertKey,
        ListValues,
        ListSubKeys,
        UpsertValue,
        DeleteValue,
        CountChildren,
        DeleteKeyRow,
        StmtCount
    };

    sqlite3_stmt *statement(Stmt which);
    bool exec(const char *sql);
    long errorCode(int sqliteResult) const;
    // Resolves a key to its row id; creates missing parts when create is set.
    long resolve(quint32 root, const QString &path, bool create, qint64 *id, bool *created);
    long write(Stmt which, const std::function<void(sqlite3_stmt *)> &bind);
    bool initialiseSchema();

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmts[StmtCount] = {};
    QHash<QString, qint64> m_keyIds; // folded "root\path" -> row id
    unsigned int m_dataVersion = 0;
    int m_batchDepth = 0;
    bool m_batchOpen = false;
    bool m_readOnly = false;
    QString m_lastError;
};

} // namespace mivo
