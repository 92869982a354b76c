/*
 * Opens a libpq session and presents it to the engine as a Backend. Opening checks the connection
 * text, connects, applies the session settings in one batch, and only then hands the raw
 * connection to the session object. From there on the backend adds almost no state: statements,
 * transactions, sequences and alerts all go through that one session, and table descriptions come
 * from catalogue queries run over it. Functions and aggregates the engine registers are accepted
 * and dropped, because the statements run on the server.
 */
#include "platform/sql/libpq/PostgresBackend.h"

#include <QRegularExpression>

#include <libpq-fe.h>

#include "platform/sql/SqlError.h"
#include "platform/sql/libpq/PgSession.h"
#include "platform/sql/libpq/PostgresCatalog.h"
#include "platform/sql/libpq/PostgresStatement.h"

namespace mavu::sql {

namespace {

// PQconninfoParse returns an array that libpq allocated, so it must go back through PQconninfoFree
// and not through delete.
struct OptionsFree {
    void operator()(PQconninfoOption* options) const { PQconninfoFree(options); }
};

/// Refuses a connection text that cannot be read or that holds a password, which would then stand on a command
/// line, in an ini file or in a log.
void checkConnectionText(const std::string& text) {
    // libpq fills this only on failure and leaves freeing it to the caller, so its text is copied
    // into `why` before PQfreemem. It stays null when memory ran out.
    char* error = nullptr;
    const std::unique_ptr<PQconninfoOption, OptionsFree> options(PQconninfoParse(text.c_str(), &error));
    if (!options) {
        const QString why = QString::fromUtf8(error ? error : "out of memory").trimmed();
        PQfreemem(error);
        throw SqlError(QStringLiteral("the database connection cannot be read: %1").arg(why));
    }
    // The array ends at an entry with a null keyword and lists every option libpq knows, set or
    // not. That is why the value is tested too: "host=db password=" passes, "host=db password=x"
    // is refused.
    for (const PQconninfoOption* o = options.get(); o->keyword; ++o)
        if (std::string_view(o->keyword) == "password" && o->val && *o->val)
            throw SqlError(QStringLiteral("the database connection names a password: keep it in ~/.pgpass (mode "
                                          "0600), the file PGPASSFILE names, or a service file instead"));
}

// Returns an open connection that the caller must take over. Each failure after libpq has given a
// handle finishes that handle before throwing, so nothing is left open.
pg_conn* connect(const QString& connection, const OpenOptions& options) {
    const std::string text = connection.toStdString();
    checkConnectionText(text);
    // The final argument 1 below lets libpq expand dbname as a whole connection string or URI.
    // Entries after dbname override the same keyword in the text, so client_encoding is UTF8
    // whatever the text asks, as the fromUtf8 calls need. An application_name in the text still
    // wins over the fallback.
    const char* keywords[] = {"dbname", "fallback_application_name", "client_encoding", nullptr};
    const char* values[] = {text.c_str(), "mavu", "UTF8", nullptr};
    pg_conn* conn = PQconnectdbParams(keywords, values, 1);
    if (!conn)
        throw SqlError(QStringLiteral("the database server cannot be reached: out of memory"));
    // A failed connect still gives a handle, and the handle owns the message: copy the message
    // first, then finish.
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString why = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw SqlError(QStringLiteral("the database server cannot be reached: %1").arg(why));
    }
    // The mavu schema after the schemas the database and role name; dates as ISO text; Oracle's default
    // isolation; the busy timeout is how long a statement waits for another session's lock.
    const std::string setup = "SELECT set_config('search_path', current_setting('search_path') || ', mavu', false); "
                              "SET default_transaction_isolation = 'read committed'; SET DateStyle = 'ISO, YMD'; "
                              "SET IntervalStyle = 'iso_8601'; SET lock_timeout = " +
                              std::to_string(std::max(options.busyTimeoutMs, 1));
    // PQexec returns the last statement's result, or the failed one's, so one status check covers
    // the whole batch. A busy timeout of 0 or less was raised to 1 ms, because a lock_timeout of 0
    // would switch the limit off.
    PGresult* result = PQexec(conn, setup.c_str());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
    const QString why = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    PQclear(result);
    if (!ok) {
        PQfinish(conn);
        throw SqlError(QStringLiteral("the database session cannot be set up: %1").arg(why));
    }
    return conn;
}

class PostgresBackend final : public Backend {
public:
    // The connection is made while m_session is being initialized, so a failed connect throws
    // before a session exists. When the tsysteminfo check throws, m_session is already built and
    // is destroyed on the way out.
    PostgresBackend(const QString& connection, const OpenOptions& options, const std::function<QDateTime()>* clock)
        : m_session(connect(connection, options), clock) {
        if (options.installation && postgresTable(m_session, "tsysteminfo").names.empty())
            throw SqlError(QStringLiteral("%1 is not a mavu database: it has no table tsysteminfo").arg(connection));
    }

    Dialect dialect() const override { return Dialect::Postgres; }

    // Nothing is sent yet: the statement prepares itself on its first run or when its columns are
    // asked for. It uses m_session even in its destructor, so it must not outlive this backend.
    BackendStatementPtr prepare(std::string_view text, bool) override {
        return std::make_unique<PostgresStatement>(m_session, text);
    }
    void executeNative(const std::string& text) override { m_session.executeText(text); }
    int64_t changes() const override { return m_session.changes(); }
    void flushQueued() override { m_session.flushQueued(); }

    bool inTransaction() const override { return m_session.inTransaction(); }
    void begin() override { m_session.begin(); }
    void commit() override { m_session.commit(); }
    void rollback() override { m_session.rollback(); }
    void savepoint(const std::string& name) override { m_session.savepoint(name); }
    void releaseSavepoint(const std::string& name) override { m_session.releaseSavepoint(name); }
    void rollbackToSavepoint(const std::string& name) override { m_session.rollbackToSavepoint(name); }

    TableDescription describeTable(std::string_view lowerName) override { return postgresTable(m_session, lowerName); }
    std::vector<std::string> tableNames() override { return postgresTableNames(m_session); }
    /// The server's mavu schema holds them, which the translations name.
    void createDictionaryViews() override {}

    std::optional<SequenceDraw> advanceSequence(const std::string& name) override {
        // The server's sequences apply their own bounds and cycle.
        const std::string parameters[] = {'"' + name + '"'};
        // to_regclass gives NULL for an unknown name where a cast would fail; the WHERE then drops
        // the row and the caller gets nullopt.
        const PgResult rows =
            m_session.query("SELECT nextval(s) FROM (SELECT to_regclass($1) AS s) q WHERE s IS NOT NULL", parameters);
        if (PQntuples(rows.get()) == 0)
            return std::nullopt;
        return SequenceDraw{std::stoll(PQgetvalue(rows.get(), 0, 0)), 1, std::nullopt, std::nullopt, false};
    }
    // The false tells setval that the value is not drawn yet: after a restart at 50 the next draw
    // gives 50, not 51. An unknown name fails here, in the cast to regclass.
    void restartSequence(const std::string& name, int64_t next) override {
        const std::string parameters[] = {'"' + name + '"', std::to_string(next)};
        m_session.query("SELECT setval($1::regclass, $2, false)", parameters);
    }

    // The server's texts call the functions of its mavu schema: a function of the engine is not callable there.
    void createFunction(const std::string&, int, NativeFunction, bool) override {}
    void createAggregate(const std::string&, int, AggregateFactory) override {}
    void createConcatAggregate(const std::string&) override {}

    void clockReplaced() override { m_session.clockReplaced(); }

    void interrupt() override { m_session.interrupt(); }
    void setStopCheck(int (*stop)(void*), void* context) override { m_session.setStopCheck(stop, context); }

    void signalAlert(const std::string& name, const std::string& message) override { m_session.notify(name, message); }
    bool listenAlerts(const std::string& name) override {
        m_session.listen(name);
        return true;
    }
    int alertSocket() const override { return m_session.socket(); }
    bool takeAlerts(std::vector<BackendAlert>& out) override { return m_session.takeNotifications(out); }
    void setAlertHook(std::function<void()> received) override { m_session.setNotificationHook(std::move(received)); }

private:
    PgSession m_session;
};

} // namespace

bool isPostgresConnection(const QString& description) {
    // Built once and anchored at the start: "host=db" and " service = mavu" match, "/data/mavu.db"
    // does not.
    static const QRegularExpression form(QStringLiteral("^\\s*([A-Za-z_]+\\s*=|postgres(ql)?://)"));
    return form.match(description).hasMatch();
}

std::unique_ptr<Backend> openPostgresBackend(const QString& connection, const OpenOptions& options,
                                             const std::function<QDateTime()>* clock) {
    return std::make_unique<PostgresBackend>(connection, options, clock);
}

} // namespace mavu::sql
