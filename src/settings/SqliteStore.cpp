/*
 * Implements SettingsStore on an SQLite file: a keys table holds the tree as rows linked by parent
 * id under a folded name, and a vals table holds each key's values. open() only inspects the file.
 * It refuses paths that are no regular file, checks write access to folder and file, connects
 * read-only, classifies the schema, runs an integrity check and disconnects, so no connection
 * stays open between batches. Work runs in batches: beginBatch connects and starts a read or
 * immediate write transaction, endBatch commits and disconnects, and use() gives a lone call its
 * own batch. resolve() walks key paths one row at a time and caches ids per connection. write()
 * turns a failure that rolled the transaction back into an error for the whole batch.
 */
#include "settings/SqliteStore.h"

#include "shell/FileKind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// Written into meta when the tables are made, and nothing here reads it back.
constexpr int kSchemaVersion = 1;

// Looked up as kStatements[which] by statement(), so the order must match the Stmt values. The
// upsert keeps an existing row's id, so an overwritten value keeps its place in id order.
const char *const kStatements[] = {
    "SELECT id FROM keys WHERE parent = ?1 AND fold = ?2",
    "INSERT INTO keys(parent, name, fold) VALUES(?1, ?2, ?3)",
    "SELECT name, type, data FROM vals WHERE key = ?1 ORDER BY id",
    "SELECT name FROM keys WHERE parent = ?1 ORDER BY fold",
    ("INSERT INTO vals(key, name, fold, type, data) VALUES(?1, ?2, ?3, ?4, ?5) "
     "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data"),
    "DELETE FROM vals WHERE key = ?1 AND fold = ?2",
    "SELECT count(*) FROM keys WHERE parent = ?1",
    "DELETE FROM keys WHERE id = ?1",
};

// Our tables and their columns, in order.
struct TableShape
{
    const char *name;
    const char *columns;
};
// classify compares each table's column names joined by commas in cid order, so these strings have
// no spaces.
const TableShape kTables[] = {
    {"meta", "name,value"},
    {"keys", "id,parent,name,fold"},
    {"vals", "id,key,name,fold,type,data"},
};

const char *const kCreateSchema[] = {
    "CREATE TABLE IF NOT EXISTS meta("
    " name TEXT PRIMARY KEY,"
    " value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS keys("
    " id INTEGER PRIMARY KEY,"
    " parent INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " fold TEXT NOT NULL,"
    " UNIQUE(parent, fold))",
    "CREATE TABLE IF NOT EXISTS vals("
    " id INTEGER PRIMARY KEY,"
    " key INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE,"
    " name TEXT NOT NULL,"
    " fold TEXT NOT NULL,"
    " type INTEGER NOT NULL,"
    " data TEXT NOT NULL,"
    " UNIQUE(key, fold))",
};

void bindText(sqlite3_stmt *stmt, int index, const QString &text)
{
    // The length is in bytes. SQLITE_TRANSIENT makes SQLite copy the text, so the QString may go
    // away once the bind returns.
    sqlite3_bind_text16(stmt, index, text.utf16(), int(text.size() * sizeof(char16_t)),
                        SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt *stmt, int column)
{
    const auto *data = static_cast<const char16_t *>(sqlite3_column_text16(stmt, column));
    const int bytes = sqlite3_column_bytes16(stmt, column);
    // Dividing the byte count by two gives UTF-16 code units, and a NULL column gives a null
    // QString.
    return data ? QString::fromUtf16(data, bytes / int(sizeof(char16_t))) : QString();
}

bool isDamaged(int rc)
{
    // Extended result codes are switched on per connection, so the primary code is taken from the
    // low byte.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool isBusy(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Resets a statement when it leaves scope, whatever path is taken.
struct StmtGuard
{
    sqlite3_stmt *stmt;
    ~StmtGuard()
    {
        if (stmt) {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
    }
};

// The nearest folder on the way to `path` that exists.
QString nearestExistingFolder(const QString &path)
{
    QString folder = QFileInfo(path).absolutePath();
    // Walks upward until a folder exists. The loop stops at the filesystem root, where
    // absolutePath returns the folder unchanged.
    while (!QFileInfo(folder).exists()) {
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder)
            break;
        folder = up;
    }
    return folder;
}

bool canWriteFolder(const QString &folder)
{
    // Creating a file in a folder needs both write and search permission on it.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

} // namespace

SqliteStore::SqliteStore() = default;

SqliteStore::~SqliteStore()
{
    close();
}

// Clearing the batch depth and error as well means a store that is opened again starts with no
// batch pending.
void SqliteStore::close()
{
    disconnect();
    m_path.clear();
    m_batchDepth = 0;
    m_batchError = regerr::Success;
}

SqliteStore::OpenResult SqliteStore::open(const QString &path, bool readOnly)
{
    close();
    m_lastError.clear();
    m_readOnly = readOnly;
    m_immutable = false;
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();

    // A non-empty kind means the path holds something other than a regular file, and it is refused
    // before anything opens it.
    if (const QString kind = notARegularFile(absolute); !kind.isEmpty()) {
        m_lastError = u"%1 is %2, not a file"_s.arg(QDir::toNativeSeparators(absolute), kind);
        return OpenResult::NotAFile;
    }
    const QString folder = info.absolutePath();
    if (!info.exists()) {
        // Created at the first save; the folder too.
        if (!m_readOnly && !canWriteFolder(nearestExistingFolder(absolute))) {
            m_lastError = u"The folder %1 cannot be written."_s.arg(QDir::toNativeSeparators(folder));
            return OpenResult::Failed;
        }
        m_path = absolute;
        return m_readOnly ? OpenResult::ReadOnly : OpenResult::Opened;
    }

    // The journal needs a writable folder as well as a writable file.
    const bool canWrite = canWriteFolder(folder)
        && ::access(QFile::encodeName(absolute).constData(), W_OK) == 0;
    if (!canWrite) {
        m_readOnly = true;
        // A read-only file in a writable folder still opens normally in read-only mode. Only an
        // unwritable folder, where SQLite could create no side files, switches connect to the
        // immutable URI.
        m_immutable = !canWriteFolder(folder);
    }
    m_path = absolute;

    // Look at what is there without changing it: read-only, whatever the access.
    m_deadline = std::chrono::steady_clock::now() + m_lockWait;
    // In checking mode the connection is opened read-only and a foreign file is let through, so it
    // can be classified without being changed.
    const long rc = connect(false, true);
    OpenResult result = m_readOnly ? OpenResult::ReadOnly : OpenResult::Opened;
    // Busy keeps Opened or ReadOnly along with m_path, so the file is tried again at the first
    // batch.
    if (rc == regerr::Busy) {
        // Another program holds the file: it is checked again at each use.
    } else if (rc != regerr::Success) {
        result = m_damaged ? OpenResult::NotDatabase : OpenResult::Failed;
    } else if (m_db) {
        if (m_kind == FileKind::Foreign) {
            result = OpenResult::Foreign;
        } else {
            // The whole check, indexes too: a settings file is small, and an
            // index that misses rows would hide saved sections.
            sqlite3_stmt *check = nullptr;
            // With a limit of 1 the check stops at the first problem. A sound file yields one row
            // reading "ok", and any other row text is a damage report.
            int qrc = sqlite3_prepare_v2(m_db, "PRAGMA integrity_check(1)", -1, &check, nullptr);
            bool ok = false;
            if (qrc == SQLITE_OK) {
                qrc = sqlite3_step(check);
                ok = qrc == SQLITE_ROW
                    && qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(check, 0)), "ok") == 0;
            }
            sqlite3_finalize(check);
            // A busy file during the check is not taken for damage, and the result stays usable.
            if (!ok && !isBusy(qrc)) {
                m_lastError = isDamaged(qrc) || qrc == SQLITE_ROW ? u"The settings file is damaged."_s
                                                                 : QString::fromUtf8(sqlite3_errmsg(m_db));
                result = isDamaged(qrc) || qrc == SQLITE_ROW ? OpenResult::NotDatabase : OpenResult::Failed;
            }
        }
    }
    disconnect();
    if (result == OpenResult::Foreign)
        m_lastError = u"It is not a settings file of this program."_s;
    // Only usable results keep m_path. With it cleared, every later connect returns IoFailed.
    if (result != OpenResult::Opened && result != OpenResult::ReadOnly)
        m_path.clear();
    return result;
}

int SqliteStore::onBusy(void *self, int)
{
    auto *store = static_cast<SqliteStore *>(self);
    const auto now = std::chrono::steady_clock::now();
    // Returning 0 makes SQLite give up with SQLITE_BUSY. Returning 1 retries after a sleep of at
    // most 10 ms that never passes the deadline, so with 25 ms left the sleeps are 10, 10 and 5
    // ms.
    if (now >= store->m_deadline)
        return 0;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(store->m_deadline - now);
    std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(10)));
    return 1;
}

int SqliteStore::classify(FileKind *kind)
{
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "PRAGMA application_id", -1, &stmt, nullptr);
    int appId = 0;
    // A fresh database reports application_id 0, and classify counts that as this program's.
    if (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW)
        appId = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    // Any failure here, whether busy, not a database or damaged, is returned for connect to sort
    // out.
    if (rc != SQLITE_ROW)
        return rc;

    rc = sqlite3_prepare_v2(m_db,
                            "SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                            -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    QSet<QByteArray> tables;
    bool others = false;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const QByteArray type = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
        const QByteArray name = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1));
        if (type == "table")
            tables.insert(name);
        else
            others = true;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        return rc;

    const bool idOurs = appId == kApplicationId || appId == 0;
    // A database with no objects is Empty when its id is ours or unset, and Foreign otherwise.
    if (tables.isEmpty() && !others) {
        *kind = idOurs ? FileKind::Empty : FileKind::Foreign;
        return SQLITE_OK;
    }
    *kind = FileKind::Foreign;
    // A file is Foreign unless its id fits and it holds exactly the three tables and nothing else.
    if (!idOurs || others || tables.size() != int(std::size(kTables)))
        return SQLITE_OK;
    for (const TableShape &table : kTables) {
        if (!tables.contains(table.name))
            return SQLITE_OK;
        rc = sqlite3_prepare_v2(m_db, "SELECT name FROM pragma_table_info(?1) ORDER BY cid", -1, &stmt,
                                nullptr);
        if (rc != SQLITE_OK)
            return rc;
        sqlite3_bind_text(stmt, 1, table.name, -1, SQLITE_STATIC);
        QByteArrayList columns;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            columns.append(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            return rc;
        // The columns must match exactly, in order, or the file is Foreign.
        if (columns.join(',') != table.columns)
            return SQLITE_OK;
    }
    *kind = appId == kApplicationId ? FileKind::Ours : FileKind::OursWithoutId;
    return SQLITE_OK;
}

long SqliteStore::connect(bool forWriting, bool checking)
{
    // Each connect starts from a fresh connection, which also drops the statements and key cache
    // of the previous one.
    disconnect();
    m_damaged = false;
    if (m_path.isEmpty())
        return regerr::IoFailed;
    const QByteArray fileName = QFile::encodeName(m_path);
    struct stat st {};
    int flags = 0;
    if (::stat(fileName.constData(), &st) != 0) {
        if (errno != ENOENT) {
            m_lastError = QString::fromLocal8Bit(std::strerror(errno));
            return regerr::IoFailed;
        }
        if (!forWriting)
            return regerr::Success; // nothing saved yet: reads find nothing
        if (m_readOnly)
            return regerr::AccessDenied;
        // Missing folders on the way to the file are made only here, at the first write.
        if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
            return regerr::AccessDenied;
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    } else if (!S_ISREG(st.st_mode)) {
        // Never opened: a FIFO would wait for a writer.
        m_lastError = u"%1 is %2, not a file"_s.arg(QDir::toNativeSeparators(m_path), notARegularFile(m_path));
        return regerr::IoFailed;
    } else if (st.st_size == 0 && !forWriting) {
        // Empty (or killed while it was being made): nothing to read, and
        // nothing to open: a journal left by that kill is rolled back by
        // the first write.
        return regerr::Success;
    } else {
        // Checking opens read-only even in read-write access, so open() never changes the file.
        flags = m_readOnly || checking ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    }

    int rc;
    if (m_immutable) {
        // An immutable open takes no locks and needs no side files, which makes it the only way to
        // read from a folder that cannot be written.
        const QByteArray uri = QUrl::fromLocalFile(m_path).toEncoded() + "?immutable=1";
        rc = sqlite3_open_v2(uri.constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    } else {
        rc = sqlite3_open_v2(fileName.constData(), &m_db, flags, nullptr);
    }
    if (rc != SQLITE_OK) {
        m_lastError = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
        if (m_db)
            sqlite3_close(m_db);
        m_db = nullptr;
        // An open failure is AccessDenied when writing was asked for and IoFailed when only
        // reading.
        return forWriting ? regerr::AccessDenied : regerr::IoFailed;
    }
    sqlite3_extended_result_codes(m_db, 1);
    // The handler reads m_deadline, so every caller sets the deadline before connecting, as open,
    // beginBatch and ensureWriting do.
    sqlite3_busy_handler(m_db, &SqliteStore::onBusy, this);
    // A commit in the write-ahead journal stays whole without waiting for
    // the disk; only the newest saves could be lost to a power cut.
    exec("PRAGMA synchronous=NORMAL");

    FileKind kind = FileKind::Foreign;
    rc = classify(&kind);
    if (rc != SQLITE_OK) {
        // A read-only connection cannot roll back a hot journal. In checking with write access,
        // the file counts as usable with no connection, so the first writing connection recovers
        // it.
        if (checking && !m_readOnly
            && (rc == SQLITE_READONLY_ROLLBACK || rc == SQLITE_READONLY_RECOVERY)) {
            // A program was killed while writing: the first connection that
            // may write rolls its journal back before using the file.
            disconnect();
            return regerr::Success;
        }
        m_damaged = isDamaged(rc);
        if (m_damaged)
            m_lastError = u"The settings file is damaged or no database."_s;
        // Busy is kept apart so that open() treats a locked file as usable later; every other
        // failure becomes IoFailed.
        const long code = isBusy(rc) ? regerr::Busy : regerr::IoFailed;
        disconnect();
        return code;
    }
    m_kind = kind;
    if (kind == FileKind::Foreign) {
        // Never written to, whatever is asked; open() only looks.
        if (checking)
            return regerr::Success;
        m_lastError = u"%1 is not a settings file of this program."_s.arg(QDir::toNativeSeparators(m_path));
        disconnect();
        return regerr::IoFailed;
    }
    // An Empty file has no tables yet, so startWriting must create them. m_needsId makes it stamp
    // the id.
    m_schema = kind != FileKind::Empty;
    m_needsId = kind == FileKind::OursWithoutId;
    exec("PRAGMA foreign_keys=ON");
    return regerr::Success;
}

void SqliteStore::disconnect()
{
    for (auto &stmt : m_stmts) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    // Key ids never outlive the connection they were read under, because another program may
    // change the file between batches.
    m_keyIds.clear();
    m_schema = false;
    m_needsId = false;
    m_kind = FileKind::Empty;
    m_txn = Txn::None;
}

bool SqliteStore::exec(const char *sql)
{
    return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

long SqliteStore::lastSqliteError()
{
    // Without a connection the error is always reported as IoFailed.
    return m_db ? errorCode(sqlite3_errcode(m_db)) : regerr::IoFailed;
}

// Takes the write lock; a new file gets its journal mode and tables in the
// same transaction as its first values.
long SqliteStore::startWriting()
{
    if (!m_schema) {
        // Only possible outside a transaction; harmless when another
        // process has just done the same.
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr) != SQLITE_OK)
            return lastSqliteError();
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        // Setting the journal mode returns one row naming the mode, so anything but a row is a
        // failure.
        if (rc != SQLITE_ROW)
            return errorCode(rc);
    }
    // BEGIN IMMEDIATE takes the write lock now, waiting through onBusy until the deadline.
    if (!exec("BEGIN IMMEDIATE"))
        return lastSqliteError();
    m_txn = Txn::Write;
    // Tables, application id and schema version go into the same transaction as the first values,
    // so a failure rolls the file back to how it was.
    if (!m_schema || m_needsId) {
        bool ok = true;
        for (const char *sql : kCreateSchema)
            ok = ok && exec(sql);
        ok = ok
            && exec(QByteArray("PRAGMA application_id=" + QByteArray::number(kApplicationId)).constData())
            && exec(QByteArray("INSERT OR IGNORE INTO meta(name, value) VALUES('schema', '"
                               + QByteArray::number(kSchemaVersion) + "')")
                        .constData());
        if (!ok) {
            const long code = lastSqliteError();
            exec("ROLLBACK");
            m_txn = Txn::None;
            return code;
        }
        m_schema = true;
        m_needsId = false;
    }
    return regerr::Success;
}

long SqliteStore::beginBatch(BatchKind kind)
{
    // Only the outermost call connects. Nested calls return the outer batch's result, so depth 0
    // to 1 connects and 1 to 2 only returns m_batchError.
    if (m_batchDepth++ > 0)
        return m_batchError;
    m_deadline = std::chrono::steady_clock::now() + m_lockWait;
    // In a read-only store a Save batch becomes a read transaction, and its writes are refused
    // later by ensureWriting.
    const bool writing = kind == BatchKind::Save && !m_readOnly;
    long rc = connect(writing);
    // With no connection, because nothing is saved yet, the batch succeeds without a transaction.
    if (rc == regerr::Success && m_db) {
        if (writing) {
            rc = startWriting();
        } else if (exec("BEGIN")) {
            m_txn = Txn::Read;
        } else {
            rc = lastSqliteError();
        }
    }
    if (rc != regerr::Success)
        disconnect();
    // The result is kept so nested batches and ensureWriting report the same failure.
    m_batchError = rc;
    return rc;
}

long SqliteStore::endBatch()
{
    // An endBatch with no batch open does nothing. Only the outermost endBatch commits.
    if (m_batchDepth == 0 || --m_batchDepth > 0)
        return regerr::Success;
    long result = regerr::Success;
    // Autocommit is on when no transaction is open, as after a write failure that SQLite already
    // rolled back, and then there is nothing to commit.
    if (m_db && !sqlite3_get_autocommit(m_db)) {
        const int rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            result = errorCode(rc);
            exec("ROLLBACK");
        }
    }
    disconnect();
    // Cleared so the next batch starts without the old failure.
    m_batchError = regerr::Success;
    return result;
}

long SqliteStore::ensureWriting()
{
    // Once a batch has failed, every write in it is refused with the same code.
    if (m_batchError != regerr::Success)
        return m_batchError;
    if (m_readOnly)
        return regerr::AccessDenied;
    if (m_txn == Txn::Write)
        return regerr::Success;
    // A load that has to create something: its reading ends here and the
    // writing starts afresh under the write lock.
    if (m_db && !sqlite3_get_autocommit(m_db))
        exec("COMMIT");
    m_deadline = std::chrono::steady_clock::now() + m_lockWait;
    // Reconnecting for writing also drops the key cache, so ids are read again under the write
    // lock.
    long rc = connect(true);
    if (rc == regerr::Success)
        rc = startWriting();
    if (rc != regerr::Success) {
        disconnect();
        m_batchError = rc;
    }
    return rc;
}

long SqliteStore::use(bool writes, const std::function<long()> &body)
{
    // A call outside any batch gets its own batch. Inside one, the batch's stored result decides
    // whether the call runs.
    const bool own = m_batchDepth == 0;
    long rc = own ? beginBatch(writes ? BatchKind::Save : BatchKind::Load) : m_batchError;
    if (rc == regerr::Success && writes)
        rc = ensureWriting();
    if (rc == regerr::Success)
        rc = body();
    if (own) {
        const long committed = endBatch();
        // The body's own error takes precedence over the commit result.
        if (rc == regerr::Success)
            rc = committed;
    }
    return rc;
}

sqlite3_stmt *SqliteStore::statement(Stmt which)
{
    // Prepared once per connection and finalized in disconnect. The result is null when there is
    // no connection or the prepare fails, and callers check for that.
    if (!m_stmts[which] && m_db)
        sqlite3_prepare_v3(m_db, kStatements[which], -1, SQLITE_PREPARE_PERSISTENT, &m_stmts[which], nullptr);
    return m_stmts[which];
}

long SqliteStore::errorCode(int rc) const
{
    // Only the primary code counts, so an extended busy code such as SQLITE_BUSY_SNAPSHOT maps to
    // Busy.
    switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
        return regerr::Success;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
        return regerr::AccessDenied;
    case SQLITE_FULL:
        return regerr::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return regerr::Busy;
    default:
        return regerr::IoFailed;
    }
}

long SqliteStore::resolve(quint32 root, const QString &path, bool create, qint64 *id, bool *created)
{
    if (created)
        *created = false;
    if (root == 0)
        return regerr::InvalidHandle;
    QStringList parts;
    if (!splitKeyPath(path, &parts))
        return regerr::BadKey;
    // With no tables yet, the empty path naming a root resolves to id 0, and every deeper path is
    // missing.
    if (!m_schema) {
        // Nothing stored yet: only the roots exist, and they are empty.
        if (parts.isEmpty()) {
            *id = 0;
            return regerr::Success;
        }
        return regerr::FileNotFound;
    }

    // A root is stored as a row named "#" and its number in hex, so root 0x80000001 becomes
    // "#80000001".
    const QString rootName = u"#"_s + QString::number(root, 16);
    // The whole path is folded, so spellings that differ only in letter case share one cache
    // entry.
    const QString cacheKey = foldName(rootName + u'\\' + parts.join(u'\\'));
    if (auto it = m_keyIds.constFind(cacheKey); it != m_keyIds.cend()) {
        *id = it.value();
        return regerr::Success;
    }

    // The root itself is a row whose parent is 0.
    qint64 current = 0;
    QStringList walk = parts;
    walk.prepend(rootName);
    for (qsizetype i = 0; i < walk.size(); ++i) {
        const QString &part = walk[i];
        const QString folded = foldName(part);
        sqlite3_stmt *find = statement(FindKey);
        if (!find)
            return lastSqliteError();
        qint64 next = -1;
        {
            StmtGuard guard{find};
            sqlite3_bind_int64(find, 1, current);
            bindText(find, 2, folded);
            const int rc = sqlite3_step(find);
            if (rc == SQLITE_ROW)
                next = sqlite3_column_int64(find, 0);
            else if (rc != SQLITE_DONE)
                return errorCode(rc);
        }
        if (next < 0) {
            if (!create) {
                // A root whose row is not written yet, asked for by the empty path, still
                // resolves, to id 0.
                if (i == 0 && parts.isEmpty()) {
                    *id = 0; // a root never written to: exists, and is empty
                    return regerr::Success;
                }
                return regerr::FileNotFound;
            }
            // Missing parts are inserted only when create is set, which callers do inside
            // use(true), under the write lock.
            const long rc = write(InsertKey, [&](sqlite3_stmt *insert) {
                sqlite3_bind_int64(insert, 1, current);
                bindText(insert, 2, part);
                bindText(insert, 3, folded);
            });
            if (rc != regerr::Success)
                return rc;
            next = sqlite3_last_insert_rowid(m_db);
            // Only parts below the root count, so making a root's row alone never reports
            // CreatedNew.
            if (created && i > 0)
                *created = true;
        }
        current = next;
    }
    // Only the full path is cached, not the parts walked on the way.
    m_keyIds.insert(cacheKey, current);
    *id = current;
    return regerr::Success;
}

long SqliteStore::write(Stmt which, const std::function<void(sqlite3_stmt *)> &bind)
{
    sqlite3_stmt *stmt = statement(which);
    if (!stmt)
        return lastSqliteError();
    StmtGuard guard{stmt};
    bind(stmt);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE)
        return regerr::Success;
    if (sqlite3_get_autocommit(m_db)) {
        // The failure rolled the whole batch back. What follows must not
        // be written piecemeal: the section would end up half old, half new.
        m_keyIds.clear();
        m_txn = Txn::None;
        m_batchError = errorCode(rc);
    }
    // When the transaction is still open, only this statement's change is undone, and the batch
    // goes on.
    return errorCode(rc);
}

long SqliteStore::createKey(quint32 root, const QString &path, KeyDisposition *disposition)
{
    qint64 id = 0;
    bool created = false;
    // Opening an existing key only reads; only a missing one needs the write lock.
    long rc = use(false, [&] { return resolve(root, path, false, &id, nullptr); });
    // A missing key is created in a second pass with writes. Inside a Load batch, ensureWriting
    // upgrades it to a write transaction.
    if (rc == regerr::FileNotFound)
        rc = use(true, [&] { return resolve(root, path, true, &id, &created); });
    if (rc == regerr::Success && disposition)
        *disposition = created ? KeyDisposition::CreatedNew : KeyDisposition::OpenedExisting;
    return rc;
}

long SqliteStore::openKey(quint32 root, const QString &path)
{
    return use(false, [&] {
        qint64 id = 0;
        return resolve(root, path, false, &id, nullptr);
    });
}

long SqliteStore::readKey(quint32 root, const QString &path, QList<StoredValue> *values,
                          QStringList *subKeys)
{
    return use(false, [&]() -> long {
        qint64 id = 0;
        const long found = resolve(root, path, false, &id, nullptr);
        if (found != regerr::Success)
            return found;
        if (values)
            values->clear();
        if (subKeys)
            subKeys->clear();
        // A root never written to holds nothing; the rows with parent 0 are
        // the other roots, not its subkeys.
        if (id == 0)
            return regerr::Success;
        if (values) {
            sqlite3_stmt *stmt = statement(ListValues);
            if (!stmt)
                return lastSqliteError();
            StmtGuard guard{stmt};
            sqlite3_bind_int64(stmt, 1, id);
            int rc;
            // Rows come in id order, and since the upsert keeps ids this is the order values were
            // first written.
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                values->append(StoredValue{columnText(stmt, 0),
                                           static_cast<ValueType>(sqlite3_column_int(stmt, 1)),
                                           columnText(stmt, 2)});
            }
            if (rc != SQLITE_DONE)
                return errorCode(rc);
        }
        if (subKeys) {
            sqlite3_stmt *stmt = statement(ListSubKeys);
            if (!stmt)
                return lastSqliteError();
            StmtGuard guard{stmt};
            sqlite3_bind_int64(stmt, 1, id);
            int rc;
            // Subkeys come ordered by their folded names.
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
                subKeys->append(columnText(stmt, 0));
            if (rc != SQLITE_DONE)
                return errorCode(rc);
        }
        return regerr::Success;
    });
}

long SqliteStore::setValue(quint32 root, const QString &path, const StoredValue &value)
{
    return use(true, [&]() -> long {
        qint64 id = 0;
        long rc = resolve(root, path, false, &id, nullptr);
        // Id 0 means the root's row does not exist yet, so a second resolve with create inserts it
        // before the value is written.
        if (rc == regerr::Success && id == 0) // the root's own row appears with its first value
            rc = resolve(root, path, true, &id, nullptr);
        if (rc != regerr::Success)
            return rc;
        return write(UpsertValue, [&](sqlite3_stmt *stmt) {
            sqlite3_bind_int64(stmt, 1, id);
            bindText(stmt, 2, value.name);
            bindText(stmt, 3, foldName(value.name));
            sqlite3_bind_int(stmt, 4, static_cast<int>(value.type));
            bindText(stmt, 5, value.data);
        });
    });
}

long SqliteStore::deleteValue(quint32 root, const QString &path, const QString &name)
{
    return use(true, [&]() -> long {
        qint64 id = 0;
        const long found = resolve(root, path, false, &id, nullptr);
        if (found != regerr::Success)
            return found;
        const long rc = write(DeleteValue, [&](sqlite3_stmt *stmt) {
            sqlite3_bind_int64(stmt, 1, id);
            bindText(stmt, 2, foldName(name));
        });
        if (rc != regerr::Success)
            return rc;
        // When no row matched the name, the delete reports FileNotFound.
        return sqlite3_changes(m_db) > 0 ? regerr::Success : regerr::FileNotFound;
    });
}

long SqliteStore::deleteKey(quint32 root, const QString &path)
{
    QStringList parts;
    if (!splitKeyPath(path, &parts))
        return regerr::BadKey;
    // A root is refused before any batch or connection is started.
    if (parts.isEmpty())
        return regerr::AccessDenied; // a root cannot be deleted
    return use(true, [&]() -> long {
        qint64 id = 0;
        const long found = resolve(root, path, false, &id, nullptr);
        if (found != regerr::Success)
            return found;
        {
            sqlite3_stmt *stmt = statement(CountChildren);
            if (!stmt)
                return lastSqliteError();
            StmtGuard guard{stmt};
            sqlite3_bind_int64(stmt, 1, id);
            const int rc = sqlite3_step(stmt);
            if (rc != SQLITE_ROW)
                return errorCode(rc);
            // A key with subkeys is refused. A key without them loses its values through the
            // cascade.
            if (sqlite3_column_int64(stmt, 0) > 0)
                return regerr::AccessDenied;
        }
        const long rc = write(DeleteKeyRow, [&](sqlite3_stmt *stmt) { sqlite3_bind_int64(stmt, 1, id); });
        // The whole cache is cleared because the deleted key's id may be cached under any spelling
        // of its path.
        m_keyIds.clear();
        return rc;
    });
}

} // namespace mivo
