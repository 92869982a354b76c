/*
 * Finds translated statements by several kinds of key, with one recency list holding the nodes and
 * an index per kind pointing into it. Every new key goes through alias, which also evicts, so a
 * statement filed under two keys takes up two places of the capacity.
 */
#include "platform/sql/engine/StatementCache.h"

namespace mavu::sql {

CachedStatementPtr StatementCache::find(KeyKind kind, std::string_view key) {
    Index& index = m_index[static_cast<size_t>(kind)];
    const auto it = index.find(key);
    if (it == index.end())
        return nullptr;
    // Splicing moves the node without copying it, so the iterator and the key view in the index
    // stay valid.
    m_lru.splice(m_lru.begin(), m_lru, it->second);
    return it->second->entry;
}

StatementCache::TextHit StatementCache::findText(std::string_view text) {
    Index& index = m_index[static_cast<size_t>(KeyKind::Text)];
    const auto it = index.find(text);
    if (it == index.end())
        return {};
    m_lru.splice(m_lru.begin(), m_lru, it->second);
    return {it->second->entry, it->second->literals};
}

void StatementCache::aliasText(std::string text, CachedStatementPtr entry, std::vector<Token> literals) {
    alias(KeyKind::Text, std::move(text), std::move(entry));
    // alias has just put the new node at the front.
    m_lru.front().literals = std::move(literals);
}

CachedStatementPtr StatementCache::insert(KeyKind kind, std::string key, Statement statement) {
    auto entry =
        std::make_shared<CachedStatement>(CachedStatement{std::move(statement), nullptr, {}, {}, 0, false, false, {}});
    alias(kind, std::move(key), entry);
    return entry;
}

void StatementCache::alias(KeyKind kind, std::string key, CachedStatementPtr entry) {
    Index& index = m_index[static_cast<size_t>(kind)];
    if (const auto it = index.find(key); it != index.end()) {
        const auto node = it->second;
        // The index entry goes before the node, because its key is a view of the node's string.
        index.erase(it);
        m_lru.erase(node);
    }
    while (m_lru.size() >= m_capacity) {
        const Node& last = m_lru.back();
        m_index[static_cast<size_t>(last.kind)].erase(last.key);
        m_lru.pop_back();
    }
    m_lru.push_front(Node{kind, std::move(key), std::move(entry), {}});
    // The view must be taken from the string inside the list, as the parameter has been moved
    // from.
    index.emplace(m_lru.front().key, m_lru.begin());
}

void StatementCache::clear() {
    for (Index& index : m_index)
        index.clear();
    m_lru.clear();
}

} // namespace mavu::sql
