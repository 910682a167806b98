/*
 * Finds the settings database and recognises it, and its SQLite side files, by canonical path. It
 * opens it through openSettings, which lets SqliteStore::open classify the file. In read-write
 * access an unusable file is renamed aside with a timestamp and a fresh file is started. When
 * nothing usable is left, openSettings falls back to a read-only MemoryStore. SessionSettings
 * wraps the result as a SettingsStore that opens lazily: each store call goes through open(),
 * which runs openSettings once, caches the result and calls the notice only when a problem
 * sentence was set.
 */
#include "settings/SettingsFile.h"

#include "settings/MemoryStore.h"
#include "settings/SqliteStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace mivo {

QString settingsFilePath()
{
    const QString fromEnv = qEnvironmentVariable("MIVO_SETTINGS");
    // A variable that is set but empty counts as unset and falls through to the config folder.
    if (!fromEnv.isEmpty())
        return fromEnv;
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Used when Qt reports no writable config location.
    if (config.isEmpty())
        config = QDir::homePath() + u"/.config"_s;
    return config + u"/htmltagmivo/settings.sqlite"_s;
}

bool isSettingsFile(const QString &path)
{
    // Resolved without opening anything; links and ".." lead to the same name.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    // A path that does not exist has an empty canonical path. Returning here also keeps a missing
    // settings file, whose canonical path is empty as well, from matching it.
    if (wanted.isEmpty())
        return false;
    const QString settings = settingsFilePath();
    // The empty suffix checks the database itself, and the others check the files SQLite keeps
    // beside it.
    for (const QString &suffix : {QString(), u"-wal"_s, u"-shm"_s, u"-journal"_s}) {
        if (QFileInfo(settings + suffix).canonicalFilePath() == wanted)
            return true;
    }
    return false;
}

namespace {

std::unique_ptr<SettingsStore> refusingStore()
{
    auto store = std::make_unique<MemoryStore>();
    store->setReadOnly(true);
    return store;
}

// Moves a file that cannot be used, with its journal files, out of the way
// without changing it; returns the new name ("" when it could not be moved).
QString setAside(const QString &path, const QString &why)
{
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    const QString base = path + u'.' + why + u'-' + stamp;
    QString target = base;
    // When the stamped name is taken, "-2", "-3" and so on are tried until a free name is found.
    for (int n = 2; QFile::exists(target); ++n)
        target = base + u'-' + QString::number(n);
    // If the database itself cannot be renamed, nothing moves, and the caller goes on with the
    // original open result.
    if (!QFile::rename(path, target))
        return {};
    // The -wal and -shm files follow the database to its new name so its journal content stays
    // with it. A failed rename of either is not reported.
    for (const QString &suffix : {u"-wal"_s, u"-shm"_s}) {
        if (QFile::exists(path + suffix))
            QFile::rename(path + suffix, target + suffix);
    }
    return target;
}

} // namespace

OpenedSettings openSettings(const QString &path, SettingsAccess access)
{
    OpenedSettings result;
    result.path = path;
    const bool readOnly = access == SettingsAccess::ReadOnly;
    const QString shown = QDir::toNativeSeparators(path);

    // Nothing is created here: a missing file reads as an empty store and
    // is made by the first save.
    auto sqlite = std::make_unique<SqliteStore>();
    SqliteStore::OpenResult opened = sqlite->open(path, readOnly);

    const bool unusable = opened == SqliteStore::OpenResult::NotDatabase
        || opened == SqliteStore::OpenResult::Foreign;
    // In ReadOnly access an unusable file stays where it is and falls to the failure cases below.
    if (unusable && !readOnly) {
        const bool foreign = opened == SqliteStore::OpenResult::Foreign;
        result.setAsidePath = setAside(path, foreign ? u"foreign"_s : u"damaged"_s);
        if (!result.setAsidePath.isEmpty()) {
            const QString what = foreign ? u"belongs to another program"_s : u"could not be read"_s;
            result.problem = u"The settings file %1 %2. It has been kept unchanged as %3, and HTML Tag Mivo "
                             "starts with fresh settings."_s.arg(shown, what,
                                                                 QDir::toNativeSeparators(result.setAsidePath));
            // The path is now free, so this open sees a missing file and yields Opened, or Failed
            // when the folder cannot be written.
            opened = sqlite->open(path, false);
        }
    }

    switch (opened) {
    case SqliteStore::OpenResult::Opened:
        result.store = std::move(sqlite);
        return result;
    case SqliteStore::OpenResult::ReadOnly:
        result.store = std::move(sqlite);
        result.readOnly = true;
        // A read-only result is only a problem when writing was asked for.
        if (!readOnly)
            result.problem = u"The settings file %1 cannot be written. Saved settings can be used, "
                             "but changes will not be kept."_s.arg(shown);
        return result;
    // Reached only in ReadOnly access or when the file could not be set aside.
    case SqliteStore::OpenResult::Foreign:
        result.problem = u"The settings file %1 belongs to another program and is left alone. "
                         "No settings can be read from it."_s.arg(shown);
        break;
    case SqliteStore::OpenResult::NotAFile:
        result.problem = u"The settings file cannot be used: %1. Settings will not be kept."_s.arg(
            sqlite->lastError());
        break;
    case SqliteStore::OpenResult::NotDatabase:
    case SqliteStore::OpenResult::Failed:
        result.problem = u"The settings file %1 cannot be used (%2). Settings will not be kept."_s.arg(
            shown, sqlite->lastError());
        break;
    }
    // Every case that breaks out of the switch ends here with a store that refuses writes.
    result.store = refusingStore();
    result.readOnly = true;
    return result;
}

SessionSettings::SessionSettings(QString path, Notice noticed)
    : m_path(std::move(path)), m_noticed(std::move(noticed))
{
}

void SessionSettings::openIfNoDatabaseNeeded()
{
    const QFileInfo info(m_path);
    // A missing path, one that is no regular file, or a zero-size file is classified without
    // SQLite opening anything.
    if (!info.isFile() || info.size() == 0)
        open();
}

const OpenedSettings &SessionSettings::open()
{
    // The result is cached for the session, so openSettings runs once and m_noticed is called at
    // most once.
    if (!m_opened) {
        m_opened = openSettings(m_path);
        if (!m_opened->problem.isEmpty() && m_noticed)
            m_noticed(*m_opened);
    }
    return *m_opened;
}

// Each forwarding method reaches the store through store(), so the first call of any kind triggers
// the lazy open.
long SessionSettings::createKey(quint32 root, const QString &path, KeyDisposition *disposition)
{
    return store().createKey(root, path, disposition);
}

long SessionSettings::openKey(quint32 root, const QString &path)
{
    return store().openKey(root, path);
}

long SessionSettings::readKey(quint32 root, const QString &path, QList<StoredValue> *values,
                              QStringList *subKeys)
{
    return store().readKey(root, path, values, subKeys);
}

long SessionSettings::setValue(quint32 root, const QString &path, const StoredValue &value)
{
    return store().setValue(root, path, value);
}

long SessionSettings::deleteValue(quint32 root, const QString &path, const QString &name)
{
    return store().deleteValue(root, path, name);
}

long SessionSettings::deleteKey(quint32 root, const QString &path)
{
    return store().deleteKey(root, path);
}

long SessionSettings::beginBatch(BatchKind kind)
{
    return store().beginBatch(kind);
}

long SessionSettings::endBatch()
{
    return store().endBatch();
}

} // namespace mivo
