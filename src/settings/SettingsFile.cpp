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
    if (!fromEnv.isEmpty())
        return fromEnv;
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        config = QDir::homePath() + u"/.config"_s;
    return config + u"/htmltagmivo/settings.sqlite"_s;
}

bool isSettingsFile(const QString &path)
{
    // Resolved without opening anything; links and ".." lead to the same name.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    if (wanted.isEmpty())
        return false;
    const QString settings = settingsFilePath();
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

// Moves the damaged file and its journal files aside; returns the new name.
QString setAside(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString target = path + u".damaged-"_s + stamp;
    for (int n = 2; QFile::exists(target); ++n)
        target = path + u".damaged-"_s + stamp + u'-' + QString::number(n);
    if (!QFile::rename(path, target))
        return {};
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

    if (readOnly && !QFile::exists(path)) {
        // Nothing saved yet: an empty store reads as such.
        result.store = refusingStore();
        result.readOnly = true;
        return result;
    }

    auto sqlite = std::make_unique<SqliteStore>();
    SqliteStore::OpenResult opened = sqlite->open(path, readOnly);

    if (opened == SqliteStore::OpenResult::NotDatabase && !readOnly) {
        result.setAsidePath = setAside(path);
        if (!result.setAsidePath.isEmpty()) {
            result.problem = u"The settings file %1 could not be read. It has been kept as %2, "
                             "and HTML Tag Mivo starts with fresh settings."_s
                                 .arg(QDir::toNativeSeparators(path),
                                      QDir::toNativeSeparators(result.setAsidePath));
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
        if (!readOnly)
            result.problem = u"The settings file %1 cannot be written. Saved settings can be used, "
                             "but changes will not be kept."_s.arg(QDir::toNativeSeparators(path));
        return result;
    case SqliteStore::OpenResult::NotDatabase:
    case SqliteStore::OpenResult::Failed:
        break;
    }
    result.store = refusingStore();
    result.readOnly = true;
    result.problem = u"The settings file %1 cannot be used (%2). Settings will not be kept."_s
                             .arg(QDir::toNativeSeparators(path), sqlite->lastError());
    return result;
}

} // namespace mivo
