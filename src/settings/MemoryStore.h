#pragma once

#include "settings/SettingsStore.h"

#include <map>
#include <memory>
#include <vector>

namespace mivo {

// A settings store held in memory, for tests and as the stand-in when no
// settings file can be opened. It can be made to refuse every write.
class MemoryStore : public SettingsStore
{
public:
    MemoryStore();
    ~MemoryStore() override;

    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }

    long createKey(quint32 root, const QString &path, KeyDisposition *disposition) override;
    long openKey(quint32 root, const QString &path) override;
    long readKey(quint32 root, const QString &path, QList<StoredValue> *values,
                 QStringList *subKeys) override;
    long setValue(quint32 root, const QString &path, const StoredValue &value) override;
    long deleteValue(quint32 root, const QString &path, const QString &name) override;
    long deleteKey(quint32 root, const QString &path) override;

private:
    struct Node;
    Node *find(quint32 root, const QString &path, long *error);

    std::map<quint32, std::unique_ptr<Node>> m_roots;
    bool m_readOnly = false;
};

} // namespace mivo
