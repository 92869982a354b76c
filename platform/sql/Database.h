#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QDateTime>
#include <QString>

#include "platform/sql/Binds.h"
#include "platform/sql/Cursor.h"
#include "platform/sql/Dialect.h"
#include "platform/sql/NativeStatement.h"
#include "platform/sql/ResultSet.h"
#include "platform/sql/SqlError.h"
#include "platform/sql/Value.h"

class QObject;

namespace mavu::sql {

class Backend;
class Database;

/// A database function written in C++ (`sf_...`), callable from any SQL text.
using ScalarFunction = std::function<Value(Database& db, std::span<const Value> args)>;

/// State of one aggregate evaluation (one group).
class Aggregate {
public:
    virtual ~Aggregate() = default;
    virtual void step(std::span<const Value> args) = 0;
    virtual Value result() = 0;
};
using AggregateFactory = std::function<std::unique_ptr<Aggregate>()>;

/// One call of a stored procedure from a block: its arguments and its out-values.
class ProcedureCall {
public:
    virtual ~ProcedureCall() = default;
    virtual Database& database() = 0;
    virtual const std::string& name() const = 0;
    virtual size_t argumentCount() const = 0;
    virtual const Value& argument(size_t i) const = 0;
    /// True when the argument is a `:name` bind, which can receive an out-value.
    virtual bool isBind(size_t i) const = 0;
    /// Sets an out-value; raises SqlError when the argument is not a bind.
    virtual void setOut(size_t i, Value v) = 0;
};
/// A stored procedure written in C++ (`sp_...`). It runs inside the calling block's
/// transaction and may run SQL through `call.database()`; an exception fails the block.
using Procedure = std::function<void(ProcedureCall& call)>;

struct OpenOptions {
    bool create = true; ///< create the file when it is missing
    /// Open only an installation's database (one made from the schema): a missing or empty file, a
    /// file of another kind or a database without the schema is refused with SqlError, left as it was.
    bool installation = false;
    int busyTimeoutMs = 10000;   ///< how long to wait for another connection's write lock
    size_t cacheCapacity = 2048; ///< translated statements kept (LRU)
};

/// The database, spoken to in Oracle's dialect, on the backend its connection description names: the path of an
/// embedded SQLite file (in WAL mode), or a PostgreSQL server's connection string.
/// Each text is translated once (cached by shape for selects and DML, by text otherwise) and run on prepared
/// statements. A call that is not inside `begin()`/`commit()` is its own transaction:
/// committed when it succeeds, rolled back when it fails. A PL/SQL block is one transaction
/// whose `commit;` and `rollback;` steps end it and start the next.
/// Safe to use from several threads one at a time (calls are serialised).
class Database {
public:
    /// Opens the database the connection description `path` names.
    explicit Database(const QString& path, OpenOptions options = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString path() const;

    /// Runs any statement or block and returns its rows (empty for statements without rows).
    /// Out-values of procedure calls are written back into `binds`.
    ResultSet run(std::string_view sql, Binds* binds = nullptr);
    ResultSet query(std::string_view sql, const Binds& binds = {});
    /// Runs any statement or block; a select's rows are read as the cursor steps (see Cursor).
    Cursor cursor(std::string_view sql, const Binds& binds = {});
    /// Runs a statement or block; returns the rows changed by the last statement.
    int64_t execute(std::string_view sql, Binds* binds = nullptr);
    /// Runs a script of ';'-terminated statements (schema and seed files) in one transaction.
    void executeScript(std::string_view script);
    /// The backend's text a statement translates to (blocks: one line per step).
    std::string translate(std::string_view sql);
    /// The PostgreSQL text of one statement, translated against this database's tables; its binds print as $N,
    /// named in order in `binds`.
    std::string translateForServer(std::string_view sql, std::vector<std::string>* binds = nullptr);

    /// Transactions spanning several calls; they nest (only the outermost commits).
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    void registerFunction(const std::string& name, int argCount, ScalarFunction fn, bool deterministic = false);
    void registerAggregate(const std::string& name, int argCount, AggregateFactory factory);
    void registerProcedure(const std::string& name, Procedure proc);
    bool hasProcedure(std::string_view name) const;

    /// Bounds each statement or block a caller runs (not those it runs in turn): one still running `ms`
    /// after it started, the rows read through its cursor included, stops with ORA-01013 and its work is
    /// rolled back. 0 (the default): no bound.
    void setStatementTimeout(int ms);
    /// Stops the statement or block running now with ORA-01013, its work rolled back; when none runs, the
    /// next one to start. Safe from another thread and from a signal handler.
    void interrupt();

    /// The clock behind sysdate and systimestamp (local time); tests may replace it.
    void setClock(std::function<QDateTime()> clock);
    QDateTime now() const;

    /// Has `arrived(message)` called in `context`'s thread for every signal of `name` that a session of the database
    /// (this one too) commits from now on, as soon as this connection receives it: `dbms_alert.signal(name, message)`
    /// in a block sends one when the block's transaction commits, none when it rolls back. Again for the same name
    /// and context replaces `arrived`; the watch ends with the context or the database. False, and nothing watched,
    /// on a backend that carries no signals (SQLite: hosts poll). Called in `context`'s thread, which runs an event
    /// loop and in which the database is destroyed; `arrived` must not throw.
    bool watchAlerts(const std::string& name, QObject* context,
                     std::function<void(const std::string& message)> arrived);

    /// What a text in the backend's own dialect may do to the schema that the translations were made against.
    enum class SchemaChange {
        Possible, ///< the translations and table descriptions made before are dropped after it
        None,     ///< a lock, a setting: they stay
    };
    /// Runs a text in the backend's own dialect, untranslated (statements separated by ';'); raises SqlError.
    void executeNative(const std::string& text, SchemaChange change = SchemaChange::Possible);
    /// Prepares a statement in the backend's own dialect, untranslated; raises SqlError.
    NativeStatement prepareNative(const std::string& text);
    /// The dialect of the backend's own texts.
    Dialect dialect() const;
    /// Statements stepped since the database was opened (those that functions and procedures ran included).
    std::uint64_t statementsRun() const;
    /// Backend statements prepared for translated texts since the database was opened: a text whose shape is
    /// cached prepares none.
    std::uint64_t statementsPrepared() const;
    /// The schema's tables (not the engine's own), by name.
    std::vector<std::string> tables();
    /// What every connection description of one existing database gives (a file's canonical path, a server's
    /// connection string), so that they can share one Database; empty when the description names no database.
    static QString connectionKey(const QString& path);
    /// Removes the database file the connection description names, with the files its backend keeps beside it
    /// (a server's database is left to its administrator).
    static void remove(const QString& path);
    /// True when the description is a PostgreSQL server's libpq connection string ("service=mavu",
    /// "host=… dbname=…") or URI rather than a file's path.
    static bool isServerConnection(const QString& description);

private:
    /// The backend under the database, for the backend's own units (and benchmarks of its native API).
    friend Backend& backendOf(Database& database);

    class Impl;
    std::unique_ptr<Impl> d;
};

} // namespace mavu::sql
