#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/Catalog.h"
#include "platform/sql/Dialect.h"
#include "platform/sql/lexer/Token.h"

namespace mavu::sql {

enum class StatementKind { Select, Insert, Update, Delete, Ddl, Truncate, Block };

/// One statement translated to SQLite (or, for Dialect::Postgres, to PostgreSQL: `sqlite` holds the server's
/// text with its lifted literals and its binds as $N, `bindNames` naming them).
/// Parameters in `sqlite`: `@N` (N = 1..liftedCount) are the literals of a select or DML statement
/// lifted out of the text (see `shapeOf`), but for those in `keptLiterals`; every bind of the text (`:name`, `:1`) is
/// written as
/// `:name` in lower case. The engine binds a `:name` from the caller's named binds, and the
/// others from the caller's positional binds in order of first appearance.
///
/// Functions the SQLite text calls besides SQLite's own: the Oracle functions registered by
/// `registerOracleFunctions` (ora_*), ora_seq_next('name') / ora_seq_curr('name') for
/// sequences, ora_rownum(slot, ...) for row numbers (arguments after the slot are ignored:
/// they only tie the call to the joined row), and the registered database functions.
/// `create sequence` becomes an INSERT into mavu_sequences whose next_value is the value the
/// next ora_seq_next hands out.
struct Statement {
    StatementKind kind = StatementKind::Select;
    std::string sqlite;
    int liftedCount = 0;
    /// The literals (1-based ordinals among the literal tokens) the translation keeps in its text:
    /// those whose value it depends on (rownum limits, masks, order by positions, ...). A text of
    /// the same shape shares the translation only when these are the same.
    std::vector<int> keptLiterals;
    std::vector<std::string> keptTexts; ///< the tokens' texts of `keptLiterals`, as written
    bool usesSequences = false;         ///< draws sequence values: run inside a write transaction
    std::vector<int> rownumCounters;    ///< counter slots to reset before each run (ora_rownum)
    /// A select's result columns that hold dates as far as the translator knows (see typeDates), by
    /// position; columns past its end are not known to it.
    std::vector<bool> dateColumns;
    /// Dialect::Postgres: what $1, $2, … are: a bind's name (lower case), or "@N" for the lifted literal N.
    std::vector<std::string> bindNames;
};

/// The cache key of a statement. For SELECT, INSERT, UPDATE and DELETE the literals are lifted
/// out (texts that differ only in their literals share one translation and one prepared
/// statement): the literal tokens, in order, are then the parameters @1..@N. The key tells a
/// text literal, the empty text and a number apart. Other statements are keyed by their whole text.
struct Shape {
    std::string key;
    bool lifted = false;
};
Shape shapeOf(std::string_view source, std::span<const Token> tokens);
/// True when the tokens have the shape `key` (of `shapeOf`): the same text but for the literals.
bool hasShape(std::string_view key, std::string_view source, std::span<const Token> tokens);
/// True when the tokens (a statement's, or all its literal tokens in order) hold the statement's
/// kept literals.
bool keepsLiterals(const Statement& statement, std::string_view source, std::span<const Token> literals);
/// The cache key of a text of shape `key` whose literals at the statement's kept ordinals are its own:
/// the key of its own translation when the one found under `key` keeps other values.
std::string keptShape(std::string_view key, const Statement& statement, std::string_view source,
                      std::span<const Token> tokens);
/// True for the statements whose literals `shapeOf` lifts (SELECT, WITH, INSERT, UPDATE, DELETE),
/// but for those with more than a thousand literals.
bool isLiftedStatement(std::string_view source, std::span<const Token> tokens);
/// The value of a Number token's text: an integer when it is one that fits, else a double (0 for
/// one too small for a double; SqlError ORA-01426 for one too large). A number of at most 38 digits
/// that NUMBER holds exactly and neither an integer nor a double shows with every digit (a whole one
/// beyond int64, one of more than 15 significant digits with a fraction) also gives its text
/// (Value::exactNumber); only a literal longer than kShortNumberLiteral characters may be one.
struct NumberLiteral {
    bool integral;
    int64_t integer;
    double real;
    std::string exact;
};
NumberLiteral numberLiteral(std::string_view text);

/// A PL/SQL anonymous block as the module writes them:
/// [declare <unused declarations>] begin <steps> [exception when others then <steps>] end;
/// A step may itself be such a block (the module joins several blocks into one text).
/// The parser hands each step to a visitor as it reads it; the tokens it passes are valid only
/// during the call, so a block of any length is read with the tokens of one step in memory.
class BlockVisitor {
public:
    enum class Control { Commit, Rollback, Raise, Null };

    virtual ~BlockVisitor() = default;
    /// A block begins (the outermost one too); its steps follow, then `endBlock`.
    virtual void beginBlock() = 0;
    /// The current block's "exception when others then": the handler's steps follow.
    virtual void beginHandler() = 0;
    virtual void endBlock() = 0;
    /// A SQL statement (tokens without ';').
    virtual void statement(std::span<const Token> tokens) = 0;
    /// A statement right after a statement whose literals are lifted, with the same text but for
    /// its literals: only its literal tokens, in order. False when the visitor takes it as a
    /// statement of its own: it is then handed to `statement`.
    virtual bool repeatStatement(std::span<const Token> literals) = 0;
    /// A procedure call: lower-case name and each argument expression's tokens.
    virtual void call(const std::string& procedure, std::span<const std::span<const Token>> arguments) = 0;
    virtual void control(Control kind) = 0;
};

/// True when the text starts a PL/SQL block (begin or declare).
bool isBlock(std::string_view text);
/// Reads a block; raises UnsupportedSql for any other PL/SQL construct.
void parseBlock(std::string_view source, BlockVisitor& visitor);

/// Translates one statement (tokens without a trailing ';', End excluded or included). With `lift` the literals
/// of a statement `isLiftedStatement` tells print as parameters; without, every literal stays in the text.
/// Raises UnsupportedSql naming the construct and quoting the text near it.
Statement translateStatement(std::string_view source, std::span<const Token> tokens, const Catalog& catalog,
                             Dialect dialect = Dialect::Sqlite, bool lift = true);

/// Translates one expression (a procedure argument) to SQLite expression text.
std::string translateExpression(std::string_view source, std::span<const Token> tokens, const Catalog& catalog);

} // namespace mavu::sql
