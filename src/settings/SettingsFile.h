#pragma once

// Finding and opening the settings database.

#include "settings/SettingsStore.h"

#include <QString>

#include <memory>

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

} // namespace mivo
