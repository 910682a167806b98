#pragma once

#include "settings/SettingsStore.h"

#include <QHash>

#include <chrono>
#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace mivo {

// The settings store kept in one SQLite database file.
//
// The file is open only for the length of one batch (one load or one save)
// or one single call: open, one transaction, close. No connection lives
// between two saves, so nothing else in the process (a file dialog looking
// into the folder, say) can drop its locks by opening and closing the file,
// and another copy of the program always sees and respects every save.
// Every save is one transaction in SQLite's write-ahead journal, so a process
// killed at any moment leaves the file whole, holding the section either as
// it was or as it was saved.
//
// The file is created at the first write; until then, and while it is empty
// (a file of 0 bytes, or one killed before its first commit), it reads as an
// empty store. A database that is not one of ours (another program's, or one
// with our table names but other columns) is never written to.
class SqliteStore : public SettingsStore
{
public:
    enum class OpenResult {
        Opened,      // ready for reading and writing (the file may not exist yet)
        ReadOnly,    // can be read but not written
        NotDatabase, // the file is damaged or no database
        Foreign,     // a database, but not a settings file of this program
        NotAFile,    // a folder, FIFO, device or socket is at the path
        Failed       // the file cannot be opened or created
    };

    // What a settings file of ours carries in its header.
    static constexpr int kApplicationId = 0x4D69766F; // "Mivo"

    SqliteStore();
    ~SqliteStore() override;

    // Takes the path and checks what is there (a damaged or foreign file is
    // reported, not changed). Nothing is created and no connection is kept.
    // With readOnly the file is never written.
    OpenResult open(const QString &path, bool readOnly = false);
    bool isOpen() const { return !m_path.isEmpty(); }
    bool isReadOnly() const { return m_readOnly; }
    QString lastError() const { return m_lastError; }
    void close();

    // How long one batch may wait, in all, for another program's lock on
    // the file before it gives up (about 2 s unless set).
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

    long createKey(quint32 root, const QString &path, KeyDisposition *disposition) override;
    long openKey(quint32 root, const QString &path) override;
    long readKey(quint32 root, const QString &path, QList<StoredValue> *values,
                 QStringList *subKeys) override;
    long setValue(quint32 root, const QString &path, const StoredValue &value) override;
    long deleteValue(quint32 root, const QString &path, const QString &name) override;
    long deleteKey(quint32 root, const QString &path) override;

    long beginBatch(BatchKind kind = BatchKind::Save) override;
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
    enum class Txn { None, Read, Write };
    enum class FileKind { Empty, Ours, OursWithoutId, Foreign };

    sqlite3_stmt *statement(Stmt which);
    bool exec(const char *sql);
    long errorCode(int sqliteResult) const;
    long lastSqliteError();

    // One call, on the batch's connection or, outside a batch, in one of its own.
    long use(bool writes, const std::function<long()> &body);
    long connect(bool forWriting, bool checking = false);
    void disconnect();
    long startWriting();
    long ensureWriting();
    int classify(FileKind *kind);
    static int onBusy(void *self, int count);

    // Resolves a key to its row id; creates missing parts when create is set.
    long resolve(quint32 root, const QString &path, bool create, qint64 *id, bool *created);
    long write(Stmt which, const std::function<void(sqlite3_stmt *)> &bind);

    QString m_path;
    bool m_readOnly = false;
    bool m_immutable = false; // read without journal files (the folder cannot hold them)
    QString m_lastError;
    std::chrono::milliseconds m_lockWait{2000};
    std::chrono::steady_clock::time_point m_deadline;

    // The connection of the current batch.
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmts[StmtCount] = {};
    bool m_schema = false;     // the file holds our tables
    bool m_needsId = false;    // ours, from before files carried the application id
    FileKind m_kind = FileKind::Empty; // what the connection found
    bool m_damaged = false;    // the last connection found no database, or a damaged one
    Txn m_txn = Txn::None;
    int m_batchDepth = 0;
    long m_batchError = regerr::Success;
    QHash<QString, qint64> m_keyIds; // folded "root\path" -> row id, for this batch only
};

} // namespace mivo
