/*
 * Implements the key object over a SettingsStore. setKey opens or creates the key and fills the
 * caches of string values and subkey names; reads use those caches, while writes reopen the key
 * and go straight to the store. Store return codes become RuntimeError with the class's error
 * numbers, though some failures are shown through the platform's message box instead. DeleteKey
 * walks the subtree depth first, removing children before their parent.
 */
#include "settings/CRegistry.h"

#include "platform/Platform.h"
#include "shell/Version.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace mivo {

CRegistry::CRegistry(SettingsStore &store, Platform &platform) : m_store(store), m_platform(platform)
{
}

void CRegistry::setRoot(quint32 root)
{
    // Reopens only when a path is already set; with AutoCreate this creates the key under the new
    // root.
    m_root = root;
    if (!m_key.isEmpty())
        OpenKey();
}

void CRegistry::setKey(const QString &key)
{
    m_key = key;
    GetKeyInfo();
}

void CRegistry::setValueCount(qint16)
{
    throw RuntimeError(ErrLetNotAvailable, u"CRegistry.Let ValueCount"_s,
                       u"The Let Property is not available"_s);
}

KeyDisposition CRegistry::CreateEx()
{
    // Preset so a store that leaves the disposition untouched reports an existing key.
    KeyDisposition disposition = KeyDisposition::OpenedExisting;
    const long rc = m_store.createKey(m_root, m_key, &disposition);
    // BadKey becomes ErrCannotOpen; any other failure carries the store's raw code in the message
    // text.
    if (rc == regerr::BadKey)
        throw RuntimeError(ErrCannotOpen, u"CreateEx"_s, u"Cannot Open Parent Key"_s);
    if (rc != regerr::Success)
        throw RuntimeError(ErrUnknown, u"CreateEx"_s, u"Unknown Error: "_s + QString::number(rc));
    return disposition;
}

bool CRegistry::OpenKey()
{
    // An empty path or a zero root counts as not open without asking the store.
    if (m_key.isEmpty() || m_root == 0)
        return false;
    // With AutoCreate, any successful CreateEx counts as open, and its failures escape as
    // RuntimeError rather than false.
    if (AutoCreate) {
        const KeyDisposition d = CreateEx();
        return d == KeyDisposition::CreatedNew || d == KeyDisposition::OpenedExisting;
    }
    return m_store.openKey(m_root, m_key) == regerr::Success;
}

void CRegistry::GetKeyInfo()
{
    // Without AutoCreate a missing key raises ErrCannotOpen; with it, any CreateEx error is
    // rethrown as ErrCreateKey (1000), dropping the original number.
    if (!AutoCreate) {
        if (m_store.openKey(m_root, m_key) != regerr::Success)
            throw RuntimeError(ErrCannotOpen, u"GetKeyInfo"_s, u"Unable to open Key"_s);
    } else {
        try {
            CreateEx();
        } catch (const RuntimeError &) {
            throw RuntimeError(ErrCreateKey, u"GetKeyInfo"_s, u"Unable to create Key"_s);
        }
    }

    QList<StoredValue> stored;
    QStringList subKeys;
    const long rc = m_store.readKey(m_root, m_key, &stored, &subKeys);
    if (rc != regerr::Success)
        throw RuntimeError(ErrCannotOpen, u"GetKeyInfo"_s, u"Unable to open Key"_s);

    // Reached only after a successful read, so a failure above leaves the previous caches in
    // place.
    m_values.clear();
    for (const StoredValue &v : stored) {
        // Only string values are kept; values of other types are skipped.
        if (v.type == ValueType::String)
            m_values.append({v.name, v.data});
    }
    m_subKeys = subKeys;
    // The counts are qint16, so more than 32767 values or subkeys raise overflow; by then the
    // caches have already been replaced.
    constexpr qsizetype limit = std::numeric_limits<qint16>::max();
    if (m_values.size() > limit || m_subKeys.size() > limit)
        throw RuntimeError::overflow(u"GetKeyInfo"_s);
    m_valueCount = qint16(m_values.size());
    m_subKeyCount = qint16(m_subKeys.size());
}

QString CRegistry::GetValue(const QString &name)
{
    for (const auto &v : std::as_const(m_values)) {
        // Linear, case-insensitive search over the cache; with duplicate names the first match
        // wins.
        if (v.first.compare(name, Qt::CaseInsensitive) == 0)
            return v.second;
    }
    return {};
}

QString CRegistry::GetValue(qint16 index)
{
    // Example: with three cached values, index 3 or -1 shows the message and returns "".
    if (index < 0 || index >= m_values.size()) {
        m_platform.messageBox(u"Subscript out of range"_s, u"CRegistry.GetValue"_s, MsgButtons::Ok,
                              MsgIcon::None);
        return {};
    }
    return m_values[index].second;
}

bool CRegistry::writeValue(const QString &name, const QString &data)
{
    // OpenKey may create the key under AutoCreate, and may throw from CreateEx instead of
    // returning false.
    if (!OpenKey())
        return false;
    const long rc = m_store.setValue(m_root, m_key, StoredValue{name, ValueType::String, data});
    if (rc != regerr::Success) {
        // A store failure is shown to the author and reported as false rather than raised.
        m_platform.messageBox(u"Darn!!  Couldn't write new value."_s, programTitle(), MsgButtons::Ok,
                              MsgIcon::None);
        return false;
    }
    return true;
}

bool CRegistry::SetValue(const QString &name, const QString &data)
{
    return writeValue(name, data);
}

bool CRegistry::SetValue(qint16 index, const QString &data)
{
    // An index outside the cache gives an empty name, which is then written as a value with that
    // empty name.
    return writeValue(GetName(index), data);
}

bool CRegistry::Create(const QString &name)
{
    // Each call appends: with key "A", Create("B") makes it "A\B", and a later Create("C") makes
    // "A\B\C"; passing the current path itself leaves it unchanged.
    if (name != m_key)
        m_key = m_key + u'\\' + name;
    // Creates even when AutoCreate is off; the caches are not refreshed here.
    CreateEx();
    return m_store.openKey(m_root, m_key) == regerr::Success;
}

bool CRegistry::Create(const QString &name, const QString &valueName, const QString &data)
{
    if (name != m_key)
        m_key = m_key + u'\\' + name;
    CreateEx();
    // A failed write is reported but does not change the result, which only tells whether the key
    // opens.
    if (!SetValue(valueName, data))
        m_platform.messageBox(u"Could not set value"_s, programTitle(), MsgButtons::Ok, MsgIcon::None);
    return m_store.openKey(m_root, m_key) == regerr::Success;
}

bool CRegistry::DeleteValue(const QString &name)
{
    try {
        if (!OpenKey())
            return false;
        // The caches are refreshed after the delete; if that refresh throws, the result is false
        // even when the value was removed.
        const bool deleted = m_store.deleteValue(m_root, m_key, name) == regerr::Success;
        GetKeyInfo();
        return deleted;
    } catch (const RuntimeError &) {
        return false;
    }
}

qint16 CRegistry::DeleteKey(const QString &name)
{
    return DeleteKeyTree(name);
}

qint16 CRegistry::DeleteKeyTree(const QString &name)
{
    // An empty name is no subkey: its path would name the current key itself.
    if (name.isEmpty())
        return -1;
    // Saved because the recursion points m_key at this key so that child names resolve below it.
    const QString saved = m_key;
    const QString path = m_key.isEmpty() ? name : m_key + u'\\' + name;
    if (m_store.openKey(m_root, path) != regerr::Success)
        return -1;
    // Each pass deletes one child subtree and rereads the list; once no children remain, this key
    // is deleted and the store's code returned as qint16.
    for (;;) {
        QStringList children;
        m_store.readKey(m_root, path, nullptr, &children);
        if (children.isEmpty())
            return qint16(m_store.deleteKey(m_root, path));
        m_key = path;
        const qint16 child = DeleteKeyTree(children.first());
        m_key = saved;
        // A child that will not go would otherwise be asked for forever.
        if (child != 0)
            return child;
    }
}

QString CRegistry::GetName(qint16 index) const
{
    // Out-of-range indices give "" silently, unlike GetValue(index), which shows a message.
    return index >= 0 && index < m_values.size() ? m_values[index].first : QString();
}

QString CRegistry::GetSubKey(qint16 index) const
{
    return index >= 0 && index < m_subKeys.size() ? m_subKeys[index] : QString();
}

} // namespace mivo
