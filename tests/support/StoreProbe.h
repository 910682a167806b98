#pragma once

#include "settings/CRegistry.h"
#include "settings/SavedSettings.h"
#include "settings/SettingsStore.h"

#include <QMap>

namespace mivo::test {

// The values of a settings section as stored, by name (nullopt-like empty map
// when the section is missing).
inline QList<StoredValue> storedSection(SettingsStore &store, const QString &section, bool *exists = nullptr)
{
    QList<StoredValue> values;
    const long rc = store.readKey(HKEY_CURRENT_USER, settingsRootPath() + u'\\' + section, &values, nullptr);
    if (exists)
        *exists = rc == regerr::Success;
    return values;
}

inline QString storedValue(SettingsStore &store, const QString &section, const QString &name)
{
    for (const StoredValue &v : storedSection(store, section)) {
        if (v.name.compare(name, Qt::CaseInsensitive) == 0)
            return v.data;
    }
    return QStringLiteral("<missing>");
}

inline QStringList storedNames(SettingsStore &store, const QString &section)
{
    QStringList names;
    for (const StoredValue &v : storedSection(store, section))
        names.append(v.name);
    return names;
}

// Writes a whole section as the program would have saved it.
inline void writeSection(SettingsStore &store, const QString &section,
                         const QList<QPair<QString, QString>> &values)
{
    const QString path = settingsRootPath() + u'\\' + section;
    store.createKey(HKEY_CURRENT_USER, path, nullptr);
    for (const auto &[name, data] : values)
        store.setValue(HKEY_CURRENT_USER, path, StoredValue{name, ValueType::String, data});
}

} // namespace mivo::test
