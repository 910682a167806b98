/*
 * Holds settings keys as one tree of nodes per root number, created on demand. Paths are split on
 * backslashes, and every name lookup compares case-folded names, so "Body" and "BODY" are the same
 * key or value. find resolves a root and path to a node and sets the store's error code; the
 * public calls build on it, and the writes check the read-only flag. Subkey names come back
 * sorted, while values keep their insertion order.
 */
#include "settings/MemoryStore.h"

#include <algorithm>

namespace mivo {

struct MemoryStore::Node
{
    QString name;
    QList<StoredValue> values;
    std::vector<std::unique_ptr<Node>> children;

    Node *child(const QString &childName)
    {
        // Linear scan; folding both sides makes the lookup ignore letter case.
        const QString folded = foldName(childName);
        for (auto &c : children) {
            if (foldName(c->name) == folded)
                return c.get();
        }
        return nullptr;
    }
};

MemoryStore::MemoryStore() = default;
MemoryStore::~MemoryStore() = default;

MemoryStore::Node *MemoryStore::find(quint32 root, const QString &path, long *error)
{
    // Every path through find sets *error before returning, success included.
    QStringList parts;
    if (root == 0) {
        *error = regerr::InvalidHandle;
        return nullptr;
    }
    if (!splitKeyPath(path, &parts)) {
        *error = regerr::BadKey;
        return nullptr;
    }
    auto it = m_roots.find(root);
    // An unknown root is made only for the empty path, so openKey(root, "") succeeds on a fresh
    // store and leaves an empty root behind.
    if (it == m_roots.end()) {
        *error = parts.isEmpty() ? regerr::Success : regerr::FileNotFound;
        if (parts.isEmpty()) {
            // An untouched root exists, empty.
            it = m_roots.emplace(root, std::make_unique<Node>()).first;
            return it->second.get();
        }
        return nullptr;
    }
    Node *node = it->second.get();
    for (const QString &part : parts) {
        node = node->child(part);
        if (!node) {
            *error = regerr::FileNotFound;
            return nullptr;
        }
    }
    *error = regerr::Success;
    return node;
}

long MemoryStore::createKey(quint32 root, const QString &path, KeyDisposition *disposition)
{
    QStringList parts;
    if (root == 0)
        return regerr::InvalidHandle;
    if (!splitKeyPath(path, &parts))
        return regerr::BadKey;
    // operator[] inserts a null entry for a new root, filled just below; this happens even when
    // read-only.
    auto &rootNode = m_roots[root];
    if (!rootNode)
        rootNode = std::make_unique<Node>();
    Node *node = rootNode.get();
    bool created = false;
    for (const QString &part : parts) {
        Node *next = node->child(part);
        if (!next) {
            // Read-only refuses only new nodes, so creating a path that already exists still
            // succeeds.
            if (m_readOnly)
                return regerr::AccessDenied;
            auto fresh = std::make_unique<Node>();
            fresh->name = part;
            next = fresh.get();
            node->children.push_back(std::move(fresh));
            // Disposition is CreatedNew when any segment was added, e.g. creating A\B when only A
            // exists.
            created = true;
        }
        node = next;
    }
    if (disposition)
        *disposition = created ? KeyDisposition::CreatedNew : KeyDisposition::OpenedExisting;
    return regerr::Success;
}

long MemoryStore::openKey(quint32 root, const QString &path)
{
    long error = 0;
    find(root, path, &error);
    return error;
}

long MemoryStore::readKey(quint32 root, const QString &path, QList<StoredValue> *values,
                          QStringList *subKeys)
{
    long error = 0;
    Node *node = find(root, path, &error);
    if (!node)
        return error;
    if (values)
        *values = node->values;
    if (subKeys) {
        subKeys->clear();
        for (const auto &c : node->children)
            subKeys->append(c->name);
        // Sorted by folded name, but each name is returned in its stored spelling.
        std::sort(subKeys->begin(), subKeys->end(), [](const QString &a, const QString &b) {
            return foldName(a) < foldName(b);
        });
    }
    return regerr::Success;
}

long MemoryStore::setValue(quint32 root, const QString &path, const StoredValue &value)
{
    long error = 0;
    Node *node = find(root, path, &error);
    if (!node)
        return error;
    // Checked after the lookup, so a missing key reports FileNotFound before AccessDenied.
    if (m_readOnly)
        return regerr::AccessDenied;
    const QString folded = foldName(value.name);
    for (StoredValue &v : node->values) {
        if (foldName(v.name) == folded) {
            // An existing value keeps its first spelling of the name; only type and data are
            // replaced.
            v.type = value.type;
            v.data = value.data;
            return regerr::Success;
        }
    }
    node->values.append(value);
    return regerr::Success;
}

long MemoryStore::deleteValue(quint32 root, const QString &path, const QString &name)
{
    long error = 0;
    Node *node = find(root, path, &error);
    if (!node)
        return error;
    const QString folded = foldName(name);
    for (qsizetype i = 0; i < node->values.size(); ++i) {
        if (foldName(node->values[i].name) == folded) {
            // Read-only is checked only once a match is found, so deleting a missing value gives
            // FileNotFound.
            if (m_readOnly)
                return regerr::AccessDenied;
            node->values.removeAt(i);
            return regerr::Success;
        }
    }
    return regerr::FileNotFound;
}

long MemoryStore::deleteKey(quint32 root, const QString &path)
{
    QStringList parts;
    if (!splitKeyPath(path, &parts))
        return regerr::BadKey;
    if (parts.isEmpty())
        return regerr::AccessDenied; // a root cannot be deleted
    const QString leaf = parts.takeLast();
    long error = 0;
    // The parent path is rebuilt without any trailing backslash: "A\B\" gives leaf "B" under "A".
    Node *parent = find(root, parts.join(u'\\'), &error);
    if (!parent)
        return error;
    const QString folded = foldName(leaf);
    for (auto it = parent->children.begin(); it != parent->children.end(); ++it) {
        if (foldName((*it)->name) == folded) {
            // Only leaf keys are deleted; a key with children gives AccessDenied, which is why
            // CRegistry::DeleteKeyTree removes children first.
            if (!(*it)->children.empty() || m_readOnly)
                return regerr::AccessDenied;
            parent->children.erase(it);
            return regerr::Success;
        }
    }
    return regerr::FileNotFound;
}

bool splitKeyPath(const QString &path, QStringList *parts)
{
    parts->clear();
    // An empty path means the root itself, with no parts.
    if (path.isEmpty())
        return true;
    // One trailing "\" is tolerated ("BODY\SCHEMES\").
    *parts = (path.endsWith(u'\\') ? path.chopped(1) : path).split(u'\\');
    // Any empty segment fails: a doubled backslash, a leading backslash, or a path that is just
    // "\".
    return std::none_of(parts->cbegin(), parts->cend(), [](const QString &p) { return p.isEmpty(); });
}

QString foldName(const QString &name)
{
    // Full Unicode case folding, so comparisons ignore letter case beyond ASCII as well.
    return name.toCaseFolded();
}

} // namespace mivo
