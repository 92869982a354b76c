#pragma once

#include <array>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sql/ResultSet.h"
#include "platform/sql/engine/Sqlite.h"
#include "platform/sql/translate/Translator.h"

namespace mavu::sql {

/// Where the value of one SQLite parameter comes from.
struct Parameter {
    int literal = -1; ///< index of the lifted literal, or -1 for a caller's bind
    std::string name; ///< the caller's bind name (normalised); empty for a positional one
};

/// A translated statement and its prepared SQLite statement (prepared on first run).
struct CachedStatement {
    Statement statement;
    PreparedStatement prepared;
    std::vector<Parameter> parameters; ///< by SQLite parameter index - 1, known once prepared
    /// SQLite parameter index of each literal, in token order; 0 for one kept in the text.
    std::vector<int> literalSlots;
    size_t liftedSlots = 0;          ///< the parameters that are lifted literals
    bool inCursor = false;           ///< `prepared` belongs to an open cursor, stepped or not
    bool described = false;          ///< `columns` are known
    std::vector<ColumnInfo> columns; ///< the result columns (describeColumns)
};
/// Shared so that a statement being run survives its eviction from the cache.
using CachedStatementPtr = std::shared_ptr<CachedStatement>;

/// Translated statements, least recently used evicted first.
class StatementCache {
public:
    /// What a key is: a statement's own text, the shape of a DML text, a procedure argument, or a
    /// text with its literals masked (scanLiterals).
    enum class KeyKind : uint8_t { Text, Shape, Expression, Masked };

    explicit StatementCache(size_t capacity) : m_capacity(capacity == 0 ? 1 : capacity) {}

    /// The entry for the key, made the most recently used; nullptr when there is none.
    CachedStatementPtr find(KeyKind kind, std::string_view key);
    CachedStatementPtr insert(KeyKind kind, std::string key, Statement statement);
    /// Files an entry that is already cached under another key too.
    void alias(KeyKind kind, std::string key, CachedStatementPtr entry);
    void clear();

private:
    struct Node {
        KeyKind kind;
        std::string key;
        CachedStatementPtr entry;
    };
    using Index = std::unordered_map<std::string_view, std::list<Node>::iterator>;

    size_t m_capacity;
    std::list<Node> m_lru; ///< most recently used first; the index keys view the nodes' key strings
    std::array<Index, 4> m_index;
};

} // namespace mavu::sql
