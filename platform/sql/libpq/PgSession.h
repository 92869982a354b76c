#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QDateTime>

#include "platform/sql/backend/Backend.h"

struct pg_conn;
struct pg_result;
struct pg_cancel;

namespace mavu::sql {

struct PgResultClear {
    void operator()(pg_result* result) const;
};
using PgResult = std::unique_ptr<pg_result, PgResultClear>;

/// One command of a pipeline: a text with its parameters as texts, a statement to prepare or describe, or a prepared
/// statement's run with its parameters as texts (nullptr: NULL).
struct PgCommand {
    enum class Kind : uint8_t { Text, Prepare, Describe, Run };
    Kind kind = Kind::Text;
    std::string_view text; ///< Text, Prepare: the SQL
    const char* name = ""; ///< Prepare, Describe, Run: the statement's name
    int count = 0;         ///< parameters
    const unsigned* types = nullptr;
    const char* const* values = nullptr;
    const int* lengths = nullptr;
};

/// A connection to the server and its transaction as the engine sees it. Transaction commands wait and go
/// with the next statement in one pipeline; inside a transaction that holds work every statement runs under
/// a savepoint of its own, so that a failing one undoes itself alone, as on Oracle.
class PgSession {
public:
    /// Takes the open connection; `clock` gives sysdate (the session's mavu.clock when it is not the local time).
    PgSession(pg_conn* connection, const std::function<QDateTime()>* clock);
    ~PgSession();
    PgSession(const PgSession&) = delete;
    PgSession& operator=(const PgSession&) = delete;

    /// Runs the commands in one round trip, after the transaction commands waiting and the runs queued; returns each
    /// one's result. Raises BackendFailure for the first that fails: inside a transaction its work is undone, the
    /// transaction's before it kept.
    std::vector<PgResult> run(std::span<const PgCommand> commands);
    /// Inside a transaction holds a run of the prepared statement `name` back (its parameters' texts, `null` marking
    /// the NULL ones) for `flushQueued`; outside one it runs at once. `alone`: its failure must undo it alone.
    void queueRun(const std::string& name, std::vector<std::string> values, std::vector<char> null, bool alone);
    /// Sends the runs queued in one pipeline, each a statement of its own. Raises the failure of the first that
    /// fails; those after it do not run. A run queued `alone` is undone alone (under a savepoint of its own, as `run`
    /// runs one); others are undone with the runs sent with them (under one savepoint).
    void flushQueued();
    /// The rows of one statement with its parameters $1, $2, … as texts.
    PgResult query(std::string_view text, std::span<const std::string> parameters);
    /// Runs a text of one or more statements as one statement of the transaction.
    void executeText(const std::string& text);

    bool inTransaction() const { return m_inTransaction; }
    void begin();
    void commit();
    void rollback();
    void savepoint(const std::string& name);
    void releaseSavepoint(const std::string& name);
    void rollbackToSavepoint(const std::string& name);

    /// Rows the last INSERT, UPDATE or DELETE changed.
    int64_t changes() const { return m_changes; }
    /// Notes the rows a statement's result tells it changed, when it is an INSERT, UPDATE or DELETE.
    void noteChanges(const pg_result* result);

    /// From now on the engine's clock is read before each round trip.
    void clockReplaced() { m_clockReplaced = true; }

    /// Asks the server to stop the statement running. Safe from another thread and a signal handler.
    void interrupt();
    void setStopCheck(int (*stop)(void*), void* context) {
        m_stop = stop;
        m_stopContext = context;
    }

    // Notifications (LISTEN/NOTIFY), which carry the engine's signals between sessions.
    /// Sends a notification on `channel` when the transaction commits.
    void notify(const std::string& channel, const std::string& payload);
    /// Has the session receive the notifications of `channel` (a name the caller checked), from the end of the
    /// transaction open now.
    void listen(const std::string& channel);
    int socket() const;
    /// Moves the notifications received to `out`, reading what waits on the socket; false once the connection is lost.
    bool takeNotifications(std::vector<BackendAlert>& out);
    /// Has `received` called when a round trip brought notifications along.
    void setNotificationHook(std::function<void()> received) { m_notified = std::move(received); }

    /// A unique name for a prepared statement of the session.
    std::string nextStatementName() { return "mavu_s" + std::to_string(++m_statements); }
    /// Drops a prepared statement with the next round trip.
    void closeStatement(const std::string& name) { m_closing.push_back("DEALLOCATE " + name); }

private:
    struct QueuedRun {
        std::string name;
        std::vector<std::string> values;
        std::vector<char> null;
    };
    /// Forgets the runs queued: what is undone before they are sent.
    void dropQueued();
    /// Sends `before`, the transaction commands waiting and each statement's commands in one pipeline, inside a
    /// transaction that holds work each statement under a savepoint of its own (`eachAlone`) or all under one;
    /// returns the statements' results in order, or raises the first failure as `run` does.
    std::vector<PgResult> send(std::vector<std::string> before, std::span<const std::span<const PgCommand>> statements,
                               bool eachAlone);
    /// Sends the pipeline and reads every result; the index of the first that failed, or -1.
    int exchange(std::span<const PgCommand> commands, std::vector<PgResult>& results);
    void awaitResult();
    /// Runs a text by the simple protocol, as it stands.
    void execute(const std::string& text);
    /// Runs texts at once in one pipeline (transaction control), raising the first failure; returns each one's result.
    std::vector<PgResult> control(std::vector<std::string> texts);
    /// The command that sets the session's clock when it must change; empty when it need not.
    std::string clockCommand();
    /// Rolls back a transaction that held no work before a failure and opens it again.
    void restart();
    /// Forgets what a rollback may have undone.
    void undone();
    [[noreturn]] void fail(const pg_result* result);
    /// Sends the LISTENs that waited for the transaction's end.
    void listenWaiting();
    /// Keeps the notifications libpq has read; true when there were any.
    bool readNotifications();
    /// Keeps the notifications libpq read with the results of a round trip and tells the hook.
    void collectNotifications();

    pg_conn* m_conn;
    pg_cancel* m_cancel;
    const std::function<QDateTime()>* m_clock;
    bool m_inTransaction = false;
    bool m_begun = false;               ///< BEGIN reached the server
    bool m_holdsWork = false;           ///< the transaction holds work or a savepoint that a failure must leave
    std::vector<std::string> m_waiting; ///< transaction commands for the next round trip
    std::vector<std::string> m_closing; ///< statements to drop
    std::vector<QueuedRun> m_queued;    ///< runs held back for flushQueued
    bool m_queuedAlone = false;         ///< one of them must be undone alone
    std::string m_clockSet;             ///< the session's mavu.clock as last set: empty for the local time
    bool m_clockKnown = true;           ///< false once a rollback may have undone m_clockSet
    bool m_clockReplaced = false;       ///< the engine's clock may differ from the local time
    int64_t m_changes = 0;
    uint64_t m_statements = 0;
    bool m_stoppable = false; ///< the stop check may cancel what runs now
    int (*m_stop)(void*) = nullptr;
    void* m_stopContext = nullptr;
    std::vector<BackendAlert> m_notifications; ///< received, by channel
    std::vector<std::string> m_listening;      ///< LISTENs waiting for the transaction's end
    std::function<void()> m_notified;
};

} // namespace mavu::sql
