#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "platform/sql/Catalog.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dialect.h"
#include "platform/sql/ResultSet.h"
#include "platform/sql/Value.h"
#include "platform/sql/lexer/Token.h"

// What the engine asks of the database it runs on. The engine plans, caches and binds; a backend
// prepares and steps statements of its own dialect, keeps transactions and the catalogue, and
// reports its failures in its own terms.

namespace mavu::sql {

/// A failure as a backend reports it: its own code and text, and what Oracle's message will name.
struct BackendError {
    enum class Kind : uint8_t {
        UniqueKey,
        NotNull,
        NotNumber,
        Interrupted,
        Busy,
        NoTable,
        NoColumn,
        TooLarge,       ///< a number beyond its column's precision
        Overflow,       ///< a computed number beyond the backend's numbers
        OutOfDomain,    ///< a function's argument outside its domain (a root or logarithm of a negative number)
        DateOutOfRange, ///< a date beyond the years a DATE holds
        TooLong,        ///< a text beyond its column's length
        MoreThanOneRow, ///< a single-row sub-select gave more
        DivideByZero,
        Deadlock,
        NoCurrentValue, ///< a sequence's current value read before its first draw of the session
        RolledBack,     ///< a commit the database answered by rolling the transaction back
        Other
    };
    Kind kind = Kind::Other;
    int code = 0;        ///< the backend's own code
    std::string message; ///< the backend's own text
    /// UniqueKey: the key's table; NotNull: the column's; NoTable: the missing table; NoColumn: the missing
    /// column as written ("t.c" or "c"); NoCurrentValue: the sequence.
    std::string object;
    std::vector<std::string> columns; ///< UniqueKey: the key's columns; NotNull: the column
    std::string constraint;           ///< UniqueKey: the key's name, when it has one
};

/// Raised by a backend's calls; the engine gives it Oracle's words (oracleError).
class BackendFailure : public std::exception {
public:
    explicit BackendFailure(BackendError error) : m_error(std::move(error)) {}
    const BackendError& error() const { return m_error; }
    const char* what() const noexcept override { return m_error.message.c_str(); }

private:
    BackendError m_error;
};

/// One statement of the backend's dialect, prepared. Parameters are numbered from 1.
class BackendStatement {
public:
    virtual ~BackendStatement() = default;

    virtual int parameterCount() const = 0;
    /// The parameter's name as written (":name", "?3", "@1"); nullptr for a bare "?".
    virtual const char* parameterName(int index) const = 0;
    /// Binds a value; a text is bound without a copy, so the value must outlive the statement's run.
    virtual void bind(int index, const Value& v) = 0;
    /// Binds a text without a copy: it must outlive the statement's run.
    virtual void bindText(int index, std::string_view text) = 0;
    /// Binds a String or Number token of `source`; a text without doubled quotes is bound in place.
    virtual void bindLiteral(int index, std::string_view source, const Token& t) = 0;

    /// Steps to the next row: false once there is none. Raises BackendFailure.
    virtual bool step() = 0;
    /// Runs a statement that gives no rows, as stepping it through does; the backend may hold it back until
    /// Backend::flushQueued, which then raises its failure. `alone`: that failure undoes this statement alone;
    /// without, it may undo the statements queued with it too (the caller undoes more than them).
    virtual void queue(bool /*alone*/) {
        while (step()) {
        }
    }
    /// Makes the statement reusable; its bindings are dropped unless `keepBindings`.
    virtual void reset(bool keepBindings) = 0;
    /// True while it is being stepped (not yet reset).
    virtual bool busy() const = 0;

    virtual size_t columnCount() const = 0;
    virtual std::string columnName(size_t column) const = 0;
    /// The type a table's column was declared with; nullopt for a column of an expression.
    virtual std::optional<std::string> declaredType(size_t column) const = 0;
    /// A value of the current row.
    virtual Value value(size_t column) const = 0;
    /// A cell of the current row by its storage type, read without making a Value.
    virtual Value::Type type(size_t column) const = 0;
    virtual int64_t integer(size_t column) const = 0;
    virtual double real(size_t column) const = 0;
    /// Valid until the statement steps or is reset.
    virtual std::string_view text(size_t column) const = 0;
    /// Appends the current row's first `count` cells to `out`. With `noted` it also notes in `noted` each
    /// column's first non-NULL type and returns how many columns have none yet; without, it returns 0.
    virtual size_t appendRow(ResultSet& out, size_t count, Value::Type* noted) = 0;
};
using BackendStatementPtr = std::unique_ptr<BackendStatement>;

/// A call of a function the engine gave the backend: its arguments, and what the call may keep for the
/// rest of the statement while an argument is the same constant of it.
class FunctionCall {
public:
    virtual ~FunctionCall() = default;
    virtual std::span<const Value> arguments() const = 0;
    /// What a call of this statement kept for argument `argument`; nullptr when none did.
    virtual void* kept(int argument) const = 0;
    /// Keeps `data` (destroyed by `destroy`, which may happen at once) for argument `argument`.
    virtual void keep(int argument, void* data, void (*destroy)(void*)) = 0;
};
using NativeFunction = std::function<Value(FunctionCall& call)>;

/// A table's or view's columns as the catalogue has them: names and declared types in lower case.
struct TableDescription {
    std::vector<std::string> names;
    std::vector<std::string> types;       ///< as declared; empty for a view's expression column
    std::vector<std::string> oracleTypes; ///< `types`, and a view's expression columns' Oracle types
    TableKeys keys;
};

/// A signal between sessions (dbms_alert) as a connection received it.
struct BackendAlert {
    std::string name;
    std::string message;
};

/// A sequence's row as one draw of NEXTVAL left it: `value` is the value drawn, before any bound is applied.
struct SequenceDraw {
    int64_t value = 0;
    int64_t increment = 1;
    std::optional<int64_t> minValue;
    std::optional<int64_t> maxValue;
    bool cycle = false;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual Dialect dialect() const = 0;
    /// Prepares one statement of the backend's dialect; `persistent` when it will be run many times.
    virtual BackendStatementPtr prepare(std::string_view text, bool persistent) = 0;
    /// Runs a text of the backend's dialect (statements separated by ';'), untranslated.
    virtual void executeNative(const std::string& text) = 0;
    /// Rows changed by the last INSERT, UPDATE or DELETE.
    virtual int64_t changes() const = 0;
    /// Runs the statements queued (BackendStatement::queue) in order: raises the failure of the first that fails,
    /// which alone is undone; those after it do not run.
    virtual void flushQueued() {}

    /// True while a transaction is open (the backend may end one by itself after some failures).
    virtual bool inTransaction() const = 0;
    /// Opens the transaction, taking the write lock up front.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual void savepoint(const std::string& name) = 0;
    virtual void releaseSavepoint(const std::string& name) = 0;
    /// Undoes the work since the savepoint and releases it.
    virtual void rollbackToSavepoint(const std::string& name) = 0;

    /// A table's or view's columns and keys; no names for one that does not exist.
    virtual TableDescription describeTable(std::string_view lowerName) = 0;
    /// The schema's tables (not the engine's own nor the backend's), by name.
    virtual std::vector<std::string> tableNames() = 0;
    /// Makes this connection's views of Oracle's data dictionary (user_tab_columns, all_tab_columns,
    /// col, user_synonyms) over the schema's tables and views.
    virtual void createDictionaryViews() = 0;
    /// Draws the sequence's next value; nullopt when there is no such sequence.
    virtual std::optional<SequenceDraw> advanceSequence(const std::string& name) = 0;
    /// Sets the value the sequence's next draw gives.
    virtual void restartSequence(const std::string& name, int64_t next) = 0;

    /// Makes `fn` callable by name from SQL (argCount -1: any number of arguments).
    virtual void createFunction(const std::string& name, int argCount, NativeFunction fn, bool deterministic) = 0;
    /// Makes an aggregate callable by name; each group gets its own Aggregate.
    virtual void createAggregate(const std::string& name, int argCount, AggregateFactory factory) = 0;
    /// Makes `name(x)` Oracle's wm_concat: the group's non-NULL values joined by ',' in input order.
    virtual void createConcatAggregate(const std::string& name) = 0;

    /// The clock given at opening may now stand in for the local time (Database::setClock).
    virtual void clockReplaced() = 0;

    /// Stops the statement running now. Safe from another thread and from a signal handler.
    virtual void interrupt() = 0;
    /// Has a running statement call `stop(context)` now and then; non-zero stops it (Interrupted).
    virtual void setStopCheck(int (*stop)(void*), void* context) = 0;

    // Signals between sessions (dbms_alert). A backend without them (SQLite) sends and receives none: the hosts poll.
    /// Sends `message` under `name` when the transaction commits; nothing when it rolls back.
    virtual void signalAlert(const std::string& /*name*/, const std::string& /*message*/) {}
    /// Has the connection receive the signals of `name` from now on; false when the backend receives none.
    virtual bool listenAlerts(const std::string& /*name*/) { return false; }
    /// The descriptor that turns readable when a signal may have come.
    virtual int alertSocket() const { return -1; }
    /// Moves the signals received to `out`, reading what waits on the connection without a round trip; false once
    /// the connection is lost.
    virtual bool takeAlerts(std::vector<BackendAlert>& /*out*/) { return true; }
    /// Has `received` called (under the caller's lock) when a round trip brought signals along.
    virtual void setAlertHook(std::function<void()> /*received*/) {}
};

} // namespace mavu::sql
