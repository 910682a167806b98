#pragma once

// The settings key object: one object stands for one key of the settings
// store, named by a root and a path. Setting the path opens the key
// (creating it when allowed) and caches its string values and subkey names;
// values are read from that cache and written straight through to the store.
// Failures are raised as RuntimeError with the numbers the screens report.

#include "settings/SettingsStore.h"
#include "shell/RuntimeError.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace mivo {

class Platform;

inline constexpr quint32 HKEY_CURRENT_USER = 0x80000001u;
inline constexpr quint32 HKEY_LOCAL_MACHINE = 0x80000002u;

class CRegistry
{
public:
    // Error numbers raised by the object.
    static constexpr qint32 ErrCannotOpen = kObjectErrorBase + 513;  // 0x80040201
    static constexpr qint32 ErrLetNotAvailable = kObjectErrorBase + 519; // 0x80040207
    static constexpr qint32 ErrUnknown = kObjectErrorBase + 521;     // 0x80040209
    static constexpr qint32 ErrCreateKey = 1000;

    CRegistry(SettingsStore &store, Platform &platform);

    quint32 root() const { return m_root; }
    // Stores the root and, when a key path is set, opens the key (its result
    // is ignored).
    void setRoot(quint32 root);

    QString key() const { return m_key; }
    // Stores the path and reads the key's values and subkeys into the caches.
    void setKey(const QString &key);

    bool AutoCreate = true;
    quint32 AccessMask = 31;

    qint16 ValueCount() const { return m_valueCount; }
    // Always raises 0x80040207: the count cannot be assigned.
    [[noreturn]] void setValueCount(qint16);
    qint16 SubKeyCount() const { return m_subKeyCount; }
    void setSubKeyCount(qint16 count) { m_subKeyCount = count; }
    QString Default() const { return {}; }
    void setDefault(const QString &) {}

    // The cached value of that name (any letter case), or "".
    QString GetValue(const QString &name);
    // The cached value at that position; outside the cache a message names the error.
    QString GetValue(qint16 index);

    // Writes a string value straight through; the caches keep their old data.
    bool SetValue(const QString &name, const QString &data);
    bool SetValue(qint16 index, const QString &data);

    // Creates (or opens) the subkey `name` of the current key, which then
    // names it; optionally writes one value into it.
    bool Create(const QString &name);
    bool Create(const QString &name, const QString &valueName, const QString &data);

    bool DeleteValue(const QString &name);
    // Deletes the subkey and everything below it; 0 when deleted, -1 when there
    // is no such subkey (an empty name included).
    qint16 DeleteKey(const QString &name);

    QString GetName(qint16 index) const;
    QString GetSubKey(qint16 index) const;
    void Refresh() { GetKeyInfo(); }

    // The caches, for listing a key.
    const QList<QPair<QString, QString>> &values() const { return m_values; }
    const QStringList &subKeys() const { return m_subKeys; }

private:
    bool OpenKey();
    KeyDisposition CreateEx();
    void GetKeyInfo();
    qint16 DeleteKeyTree(const QString &name);
    bool writeValue(const QString &name, const QString &data);

    SettingsStore &m_store;
    Platform &m_platform;
    quint32 m_root = HKEY_LOCAL_MACHINE;
    QString m_key;
    QList<QPair<QString, QString>> m_values;
    QStringList m_subKeys;
    qint16 m_valueCount = 0;
    qint16 m_subKeyCount = 0;
};

} // namespace mivo
