#pragma once

#include <array>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sql/ResultSet.h"
#include "platform/sql/backend/Backend.h"
#include "platform/sql/translate/Translator.h"

namespace mavu::sql {

/// Where the value of one parameter of the backend's statement comes from.
struct Parameter {
    int literal = -1; ///< index of the lifted literal, or -1 for a caller's bind
    std::string name; ///< the caller's bind name (normalised); empty for a positional one
};

/// A translated statement and its prepared statement of the backend (prepared on first run).
struct CachedStatement {
    Statement statement;
    BackendStatementPtr prepared;
    std::vector<Parameter> parameters; ///< by parameter index - 1, known once prepared
    /// The parameter index of each literal, in token order; 0 for one kept in the text.
    std::vector<int> literalSlots;
    size_t liftedSlots = 0; ///< the parameters that are lifted literals
    bool inCursor = false;  ///< `prepared` belongs to an open cursor, stepped or not
    bool described = false; ///< `columns` are known
    /// The result columns (describeColumns) with the first types of its last result, which the results
    /// that have the same share.
    std::shared_ptr<std::vector<ColumnInfo>> columns;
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

    /// An entry found by a statement's own text, and the literal tokens of that text its lifted
    /// literals are bound from (none when its literals are not lifted).
    struct TextHit {
        CachedStatementPtr entry;
        std::span<const Token> literals;
    };

    /// The entry for the key, made the most recently used; nullptr when there is none.
    CachedStatementPtr find(KeyKind kind, std::string_view key);
    /// The entry filed under a statement's own text.
    TextHit findText(std::string_view text);
    CachedStatementPtr insert(KeyKind kind, std::string key, Statement statement);
    /// Files an entry that is already cached under another key too.
    void alias(KeyKind kind, std::string key, CachedStatementPtr entry);
    /// Files a statement whose literals are lifted under its own text too, with its literal tokens.
    void aliasText(std::string text, CachedStatementPtr entry, std::vector<Token> literals);
    void clear();

private:
    struct Node {
        KeyKind kind;
        std::string key;
        CachedStatementPtr entry;
        std::vector<Token> literals; ///< of a Text key whose statement's literals are lifted
    };
    using Index = std::unordered_map<std::string_view, std::list<Node>::iterator>;

    size_t m_capacity;
    std::list<Node> m_lru; ///< most recently used first; the index keys view the nodes' key strings
    std::array<Index, 4> m_index;
};

} // namespace mavu::sql
