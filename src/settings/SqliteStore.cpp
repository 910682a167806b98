#include "settings/SqliteStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

constexpr int kSchemaVersion = 1;

const char *const kStatements[] = {
    "SELECT id FROM keys WHERE parent = ?1 AND fold = ?2",
    "INSERT INTO keys(parent, name, fold) VALUES(?1, ?2, ?3)",
    "SELECT name, type, data FROM vals WHERE key = ?1 ORDER BY id",
    "SELECT name FROM keys WHERE parent = ?1 ORDER BY fold",
    "INSERT INTO vals(key, name, fold, type, data) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data",
    "DELETE FROM vals WHERE key = ?1 AND fold = ?2",
    "SELECT count(*) FROM keys WHERE parent = ?1",
    "DELETE FROM keys WHERE id = ?1",
};

void bindText(sqlite3_stmt *stmt, int index, const QString &text)
{
    sqlite3_bind_text16(stmt, index, text.utf16(), int(text.size() * sizeof(char16_t)),
                        SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt *stmt, int column)
{
    const auto *data = static_cast<const char16_t *>(sqlite3_column_text16(stmt, column));
    const int bytes = sqlite3_column_bytes16(stmt, column);
    return data ? QString::fromUtf16(data, bytes / int(sizeof(char16_t))) : QString();
}

bool isDamaged(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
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

} // namespace

SqliteStore::SqliteStore() = default;

SqliteStore::~SqliteStore()
{
    close();
}

void SqliteStore::close()
{
    for (auto &stmt : m_stmts) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    m_keyIds.clear();
    m_batchDepth = 0;
    m_batchOpen = false;
}

SqliteStore::OpenResult SqliteStore::open(const QString &path, bool readOnly)
{
    close();
    m_lastError.clear();
    const QFileInfo info(path);
    const bool exists = info.exists();
    m_readOnly = readOnly;

    if (!m_readOnly)
        QDir().mkpath(info.absolutePath());
    const QFileInfo dir(info.absolutePath());
    // The journal needs a writable folder as well as a writable file.
    const bool canWrite = dir.isWritable() && (!exists || info.isWritable());
    if (!m_readOnly && !canWrite) {
        if (!exists) {
            m_lastError = u"The folder %1 cannot be written."_s.arg(info.absolutePath());
            return OpenResult::Failed;
        }
        m_readOnly = true;
    }
    if (m_readOnly && !exists) {
        m_lastError = u"The file %1 does not exist."_s.arg(path);
        return OpenResult::Failed;
    }

    int rc = SQLITE_OK;
    const QByteArray fileName = QFile::encodeName(info.absoluteFilePath());
    if (!m_readOnly) {
        rc = sqlite3_open_v2(fileName.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    } else if (canWrite) {
        // Reading only, but the journal files may be used as usual.
        rc = sqlite3_open_v2(fileName.constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    } else {
        // immutable: read without the journal files, which a read-only
        // folder could not hold.
        const QByteArray uri = QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded() + "?immutable=1";
        rc = sqlite3_open_v2(uri.constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    if (rc != SQLITE_OK) {
        m_lastError = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : u"cannot open"_s;
        close();
        return OpenResult::Failed;
    }
    sqlite3_busy_timeout(m_db, 3000);
    sqlite3_extended_result_codes(m_db, 1);

    auto fail = [this](int code) {
        m_lastError = QString::fromUtf8(sqlite3_errmsg(m_db));
        close();
        return isDamaged(code) ? OpenResult::NotDatabase : OpenResult::Failed;
    };

    // A damaged file or one that is no database shows itself here.
    sqlite3_stmt *check = nullptr;
    rc = sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    rc = sqlite3_step(check);
    const bool ok = rc == SQLITE_ROW
        && QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(check, 0))) == u"ok"_s;
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return fail(rc);
    if (!ok) {
        m_lastError = u"The settings file is damaged."_s;
        close();
        return OpenResult::NotDatabase;
    }

    if (!m_readOnly) {
        if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL"))
            return fail(sqlite3_errcode(m_db));
        if (!initialiseSchema())
            return fail(sqlite3_errcode(m_db));
    }
    exec("PRAGMA foreign_keys=ON");

    for (int i = 0; i < StmtCount; ++i) {
        rc = sqlite3_prepare_v3(m_db, kStatements[i], -1, SQLITE_PREPARE_PERSISTENT, &m_stmts[i], nullptr);
        if (rc != SQLITE_OK) {
            // A file of another program, or of a newer one with other tables.
            m_lastError = QString::fromUtf8(sqlite3_errmsg(m_db));
            close();
            return OpenResult::NotDatabase;
        }
    }
    return m_readOnly ? OpenResult::ReadOnly : OpenResult::Opened;
}

bool SqliteStore::exec(const char *sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteStore::initialiseSchema()
{
    if (!exec("BEGIN IMMEDIATE"))
        return false;
    const bool ok = exec("CREATE TABLE IF NOT EXISTS meta("
                         " name TEXT PRIMARY KEY,"
                         " value TEXT NOT NULL)")
        && exec("CREATE TABLE IF NOT EXISTS keys("
                " id INTEGER PRIMARY KEY,"
                " parent INTEGER NOT NULL,"
                " name TEXT NOT NULL,"
                " fold TEXT NOT NULL,"
                " UNIQUE(parent, fold))")
        && exec("CREATE TABLE IF NOT EXISTS vals("
                " id INTEGER PRIMARY KEY,"
                " key INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE,"
                " name TEXT NOT NULL,"
                " fold TEXT NOT NULL,"
                " type INTEGER NOT NULL,"
                " data TEXT NOT NULL,"
                " UNIQUE(key, fold))")
        && exec(QByteArray("INSERT OR IGNORE INTO meta(name, value) VALUES('schema', '"
                           + QByteArray::number(kSchemaVersion) + "')")
                    .constData());
    if (!ok) {
        exec("ROLLBACK");
        return false;
    }
    return exec("COMMIT");
}

sqlite3_stmt *SqliteStore::statement(Stmt which)
{
    return m_stmts[which];
}

long SqliteStore::errorCode(int rc) const
{
    switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
        return regerr::Success;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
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
    if (!m_db)
        return regerr::IoFailed;
    if (root == 0)
        return regerr::InvalidHandle;
    QStringList parts;
    if (!splitKeyPath(path, &parts))
        return regerr::BadKey;

    // Another process may have changed the file since the ids were learnt.
    unsigned int version = 0;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_DATA_VERSION, &version) == SQLITE_OK
        && version != m_dataVersion) {
        m_keyIds.clear();
        m_dataVersion = version;
    }

    const QString rootName = u"#"_s + QString::number(root, 16);
    const QString cacheKey = foldName(rootName + u'\\' + parts.join(u'\\'));
    if (auto it = m_keyIds.constFind(cacheKey); it != m_keyIds.cend()) {
        *id = it.value();
        return regerr::Success;
    }
    if (create && m_readOnly) {
        // Creating nothing new is still allowed: the key may exist.
        const long found = resolve(root, path, false, id, nullptr);
        return found == regerr::FileNotFound ? regerr::AccessDenied : found;
    }

    // The root itself is a row whose parent is 0.
    qint64 current = 0;
    QStringList walk = parts;
    walk.prepend(rootName);
    for (qsizetype i = 0; i < walk.size(); ++i) {
        const QString &part = walk[i];
        const QString folded = foldName(part);
        sqlite3_stmt *find = statement(FindKey);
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
                if (i == 0 && parts.isEmpty()) {
                    *id = 0; // a root never written to: exists, and is empty
                    return regerr::Success;
                }
                return regerr::FileNotFound;
            }
            const long rc = write(InsertKey, [&](sqlite3_stmt *insert) {
                sqlite3_bind_int64(insert, 1, current);
                bindText(insert, 2, part);
                bindText(insert, 3, folded);
            });
            if (rc != regerr::Success)
                return rc;
            next = sqlite3_last_insert_rowid(m_db);
            if (created && i > 0)
                *created = true;
        }
        current = next;
    }
    m_keyIds.insert(cacheKey, current);
    *id = current;
    return regerr::Success;
}

long SqliteStore::write(Stmt which, const std::function<void(sqlite3_stmt *)> &bind)
{
    if (m_readOnly)
        return regerr::AccessDenied;
    sqlite3_stmt *stmt = statement(which);
    StmtGuard guard{stmt};
    bind(stmt);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE)
        return regerr::Success;
    // A failed statement may have rolled the batch back: the key ids known
    // from it can no longer be trusted.
    m_keyIds.clear();
    if (m_batchOpen && sqlite3_get_autocommit(m_db))
        m_batchOpen = false;
    return errorCode(rc);
}

long SqliteStore::createKey(quint32 root, const QString &path, KeyDisposition *disposition)
{
    qint64 id = 0;
    bool created = false;
    const long rc = resolve(root, path, true, &id, &created);
    if (rc == regerr::Success && disposition)
        *disposition = created ? KeyDisposition::CreatedNew : KeyDisposition::OpenedExisting;
    return rc;
}

long SqliteStore::openKey(quint32 root, const QString &path)
{
    qint64 id = 0;
    return resolve(root, path, false, &id, nullptr);
}

long SqliteStore::readKey(quint32 root, const QString &path, QList<StoredValue> *values,
                          QStringList *subKeys)
{
    qint64 id = 0;
    const long found = resolve(root, path, false, &id, nullptr);
    if (found != regerr::Success)
        return found;
    if (id == 0) {
        // A root never written to holds nothing; the rows with parent 0 are
        // the other roots, not its subkeys.
        if (values)
            values->clear();
        if (subKeys)
            subKeys->clear();
        return regerr::Success;
    }
    if (values) {
        values->clear();
        sqlite3_stmt *stmt = statement(ListValues);
        StmtGuard guard{stmt};
        sqlite3_bind_int64(stmt, 1, id);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            values->append(StoredValue{columnText(stmt, 0),
                                       static_cast<ValueType>(sqlite3_column_int(stmt, 1)),
                                       columnText(stmt, 2)});
        }
        if (rc != SQLITE_DONE)
            return errorCode(rc);
    }
    if (subKeys) {
        subKeys->clear();
        sqlite3_stmt *stmt = statement(ListSubKeys);
        StmtGuard guard{stmt};
        sqlite3_bind_int64(stmt, 1, id);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            subKeys->append(columnText(stmt, 0));
        if (rc != SQLITE_DONE)
            return errorCode(rc);
    }
    return regerr::Success;
}

long SqliteStore::setValue(quint32 root, const QString &path, const StoredValue &value)
{
    qint64 id = 0;
    const long found = resolve(root, path, false, &id, nullptr);
    if (found != regerr::Success)
        return found;
    if (id == 0) {
        // The root's own row appears with its first value.
        const long rc = resolve(root, path, true, &id, nullptr);
        if (rc != regerr::Success)
            return rc;
    }
    return write(UpsertValue, [&](sqlite3_stmt *stmt) {
        sqlite3_bind_int64(stmt, 1, id);
        bindText(stmt, 2, value.name);
        bindText(stmt, 3, foldName(value.name));
        sqlite3_bind_int(stmt, 4, static_cast<int>(value.type));
        bindText(stmt, 5, value.data);
    });
}

long SqliteStore::deleteValue(quint32 root, const QString &path, const QString &name)
{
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
    return sqlite3_changes(m_db) > 0 ? regerr::Success : regerr::FileNotFound;
}

long SqliteStore::deleteKey(quint32 root, const QString &path)
{
    QStringList parts;
    if (!splitKeyPath(path, &parts))
        return regerr::BadKey;
    if (parts.isEmpty())
        return regerr::AccessDenied; // a root cannot be deleted
    qint64 id = 0;
    const long found = resolve(root, path, false, &id, nullptr);
    if (found != regerr::Success)
        return found;
    {
        sqlite3_stmt *stmt = statement(CountChildren);
        StmtGuard guard{stmt};
        sqlite3_bind_int64(stmt, 1, id);
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW)
            return errorCode(rc);
        if (sqlite3_column_int64(stmt, 0) > 0)
            return regerr::AccessDenied;
    }
    const long rc = write(DeleteKeyRow, [&](sqlite3_stmt *stmt) { sqlite3_bind_int64(stmt, 1, id); });
    m_keyIds.clear();
    return rc;
}

void SqliteStore::beginBatch()
{
    if (m_batchDepth++ == 0 && m_db && !m_readOnly)
        m_batchOpen = exec("BEGIN IMMEDIATE");
}

long SqliteStore::endBatch()
{
    if (m_batchDepth == 0 || --m_batchDepth > 0)
        return regerr::Success;
    long result = regerr::Success;
    if (m_batchOpen && m_db && !sqlite3_get_autocommit(m_db)) {
        const int rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            result = errorCode(rc);
            exec("ROLLBACK");
            m_keyIds.clear();
        }
    }
    m_batchOpen = false;
    return result;
}

} // namespace mivo
