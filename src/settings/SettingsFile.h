#pragma once

// Finding and opening the settings database.

#include "settings/SettingsStore.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace mivo {

// The settings file: $MIVO_SETTINGS when set, otherwise settings.sqlite in
// the program's folder under the user's XDG config folder.
QString settingsFilePath();

// True when `path` names the settings file or one of the files SQLite keeps
// beside it (-wal, -shm, -journal). Such a file must not be opened for
// anything else: closing any descriptor of it drops the locks the process
// holds on it.
bool isSettingsFile(const QString &path);

struct OpenedSettings
{
    std::unique_ptr<SettingsStore> store;
    QString path;
    bool readOnly = false;
    // Where a damaged file was moved to, when it was.
    QString setAsidePath;
    // A sentence for the author when the file could not be used as it is.
    QString problem;
};

enum class SettingsAccess { ReadWrite, ReadOnly };

// Opens the settings file: looks at what is there, creates nothing (a
// missing file reads as an empty store and is made by the first save) and
// keeps no connection open. A damaged file, or a database of another
// program, is renamed unchanged with a timestamp and fresh settings are
// started, except in ReadOnly access, which never changes anything on disk.
// A folder, FIFO or device at the path is refused at once. When no file can
// be used, the store is an empty one that refuses writes, so the program
// keeps working. A file locked by another program is not a problem here:
// it is used once the lock is gone.
OpenedSettings openSettings(const QString &path, SettingsAccess access = SettingsAccess::ReadWrite);

// The program's settings for one session. An existing settings file is
// looked at (its kind, its tables, its integrity) when the session first
// loads or saves a section, not at start: a session that only shows the
// main menu never runs the database code. `noticed` is told once, when the
// file had to be set aside or cannot be used.
class SessionSettings final : public SettingsStore
{
public:
    using Notice = std::function<void(const OpenedSettings &)>;

    explicit SessionSettings(QString path, Notice noticed = {});

    // Null until the file has been looked at.
    const OpenedSettings *opened() const { return m_opened ? &*m_opened : nullptr; }
    // Looks at the file now, when that has not been done yet.
    const OpenedSettings &open();
    // Looks at the file now when that needs no database: it is missing,
    // empty, or no regular file at all.
    void openIfNoDatabaseNeeded();

    long createKey(quint32 root, const QString &path, KeyDisposition *disposition) override;
    long openKey(quint32 root, const QString &path) override;
    long readKey(quint32 root, const QString &path, QList<StoredValue> *values, QStringList *subKeys) override;
    long setValue(quint32 root, const QString &path, const StoredValue &value) override;
    long deleteValue(quint32 root, const QString &path, const QString &name) override;
    long deleteKey(quint32 root, const QString &path) override;
    long beginBatch(BatchKind kind) override;
    long endBatch() override;

private:
    SettingsStore &store() { return *open().store; }

    QString m_path;
    Notice m_noticed;
    std::optional<OpenedSettings> m_opened;
};

} // namespace mivo
