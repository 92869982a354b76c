#include "platform/sql/libpq/PgSession.h"

#include <poll.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include <libpq-fe.h>

#include "platform/sql/backend/Backend.h"
#include "platform/sql/libpq/PostgresErrors.h"

namespace mavu::sql {

namespace {

/// How long a wait for the server lasts before the stop check is asked again.
constexpr int kStopCheckMs = 20;
/// Waits after a cancel before it is sent again.
constexpr int kCancelAgainTicks = 5;
/// The most runs queued before they are sent.
constexpr size_t kQueuedRuns = 4096;
/// The savepoint each statement of a transaction that holds work runs under, its release and its undoing.
const std::string kStatementSavepoint = "SAVEPOINT mavu_statement";
const std::string kStatementRelease = "RELEASE SAVEPOINT mavu_statement";
const std::string kStatementUndo = "ROLLBACK TO SAVEPOINT mavu_statement; RELEASE SAVEPOINT mavu_statement";

/// Lets the stop check cancel what the server runs meanwhile: a statement, never the commands that undo one.
struct Stoppable {
    explicit Stoppable(bool& flag) : flag(flag) { flag = true; }
    ~Stoppable() { flag = false; }
    Stoppable(const Stoppable&) = delete;
    Stoppable& operator=(const Stoppable&) = delete;
    bool& flag;
};

bool failed(const pg_result* result) {
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_FATAL_ERROR || status == PGRES_BAD_RESPONSE || status == PGRES_NONFATAL_ERROR;
}

} // namespace

void PgResultClear::operator()(pg_result* result) const {
    PQclear(result);
}

PgSession::PgSession(pg_conn* connection, const std::function<QDateTime()>* clock)
    : m_conn(connection), m_cancel(PQgetCancel(connection)), m_clock(clock) {}

PgSession::~PgSession() {
    PQfreeCancel(m_cancel);
    PQfinish(m_conn);
}

void PgSession::awaitResult() {
    int ticksSinceCancel = kCancelAgainTicks;
    while (PQisBusy(m_conn)) {
        pollfd socket{PQsocket(m_conn), POLLIN, 0};
        const bool readable = poll(&socket, 1, kStopCheckMs) > 0;
        // Asked while the server is silent and while a long result streams in. A cancel that reached the server
        // before the statement did is lost: it is sent again while the stop check holds.
        if (m_stoppable && m_stop && m_stop(m_stopContext) && ++ticksSinceCancel > kCancelAgainTicks) {
            interrupt();
            ticksSinceCancel = 0;
        }
        if (readable && !PQconsumeInput(m_conn))
            return; // PQgetResult reports the broken connection
    }
}

int PgSession::exchange(std::span<const PgCommand> commands, std::vector<PgResult>& results) {
    if (PQenterPipelineMode(m_conn) != 1)
        throw BackendFailure(connectionError(PQerrorMessage(m_conn)));
    bool sent = true;
    for (const PgCommand& c : commands) {
        const std::string text(c.text);
        switch (c.kind) {
        case PgCommand::Kind::Text:
            sent =
                sent && PQsendQueryParams(m_conn, text.c_str(), c.count, nullptr, c.values, c.lengths, nullptr, 0) == 1;
            break;
        case PgCommand::Kind::Prepare:
            sent = sent && PQsendPrepare(m_conn, c.name, text.c_str(), c.count, c.types) == 1;
            break;
        case PgCommand::Kind::Describe:
            sent = sent && PQsendDescribePrepared(m_conn, c.name) == 1;
            break;
        case PgCommand::Kind::Run:
            sent = sent && PQsendQueryPrepared(m_conn, c.name, c.count, c.values, c.lengths, nullptr, 0) == 1;
            break;
        }
    }
    if (!sent || PQpipelineSync(m_conn) != 1 || PQflush(m_conn) != 0) {
        const BackendError error = connectionError(PQerrorMessage(m_conn));
        PQexitPipelineMode(m_conn);
        throw BackendFailure(error);
    }
    int firstFailure = -1;
    results.clear();
    results.resize(commands.size());
    for (size_t i = 0; i < commands.size(); ++i) {
        for (;;) {
            awaitResult();
            PgResult result(PQgetResult(m_conn));
            if (!result)
                break;
            if (!results[i])
                results[i] = std::move(result);
        }
        if (firstFailure < 0 && (!results[i] || failed(results[i].get())))
            firstFailure = static_cast<int>(i);
    }
    for (;;) { // up to the sync's own result
        awaitResult();
        const PgResult result(PQgetResult(m_conn));
        if (!result || PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC)
            break;
    }
    PQexitPipelineMode(m_conn);
    collectNotifications();
    return firstFailure;
}

std::string PgSession::clockCommand() {
    // The engine's clock stands in for the local time in tests; the server reads it from mavu.clock.
    if (!m_clockReplaced)
        return {};
    const QDateTime now = (*m_clock)();
    const bool local = std::abs(now.msecsTo(QDateTime::currentDateTime())) < 1000;
    const std::string setting =
        local ? std::string() : now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString();
    if (m_clockKnown && setting == m_clockSet)
        return {};
    m_clockSet = setting;
    m_clockKnown = true;
    return "SELECT set_config('mavu.clock', '" + setting + "', false)";
}

void PgSession::undone() {
    m_clockKnown = false;
}

std::vector<PgResult> PgSession::run(std::span<const PgCommand> commands) {
    flushQueued();
    std::vector<std::string> before = std::move(m_closing);
    m_closing.clear();
    const std::span<const PgCommand> statement[] = {commands};
    return send(std::move(before), statement, true);
}

void PgSession::queueRun(const std::string& name, std::vector<std::string> values, std::vector<char> null, bool alone) {
    m_queued.push_back(QueuedRun{name, std::move(values), std::move(null)});
    m_queuedAlone = m_queuedAlone || alone;
    if (!m_inTransaction || m_queued.size() >= kQueuedRuns)
        flushQueued();
}

void PgSession::flushQueued() {
    if (m_queued.empty())
        return;
    const std::vector<QueuedRun> runs = std::move(m_queued);
    const bool eachAlone = std::exchange(m_queuedAlone, false);
    m_queued.clear();
    std::vector<std::vector<const char*>> values(runs.size());
    std::vector<PgCommand> commands;
    commands.reserve(runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        for (size_t v = 0; v < runs[i].values.size(); ++v)
            values[i].push_back(runs[i].null[v] ? nullptr : runs[i].values[v].c_str());
        commands.push_back(PgCommand{PgCommand::Kind::Run,
                                     {},
                                     runs[i].name.c_str(),
                                     static_cast<int>(values[i].size()),
                                     nullptr,
                                     values[i].data(),
                                     nullptr});
    }
    std::vector<std::span<const PgCommand>> statements;
    statements.reserve(commands.size());
    for (const PgCommand& c : commands)
        statements.emplace_back(&c, 1);
    // A statement dropped meanwhile may be one the runs name: it is dropped with the next round trip.
    const std::vector<PgResult> results = send({}, statements, eachAlone);
    noteChanges(results.back().get());
}

void PgSession::dropQueued() {
    m_queued.clear();
    m_queuedAlone = false;
}

void PgSession::noteChanges(const pg_result* result) {
    const std::string_view status = PQcmdStatus(const_cast<pg_result*>(result));
    if (!status.starts_with("INSERT") && !status.starts_with("UPDATE") && !status.starts_with("DELETE"))
        return;
    const std::string_view count = PQcmdTuples(const_cast<pg_result*>(result));
    m_changes = 0;
    std::from_chars(count.data(), count.data() + count.size(), m_changes);
}

std::vector<PgResult> PgSession::send(std::vector<std::string> before,
                                      std::span<const std::span<const PgCommand>> statements, bool eachAlone) {
    before.insert(before.end(), m_waiting.begin(), m_waiting.end());
    if (std::string clock = clockCommand(); !clock.empty())
        before.push_back(std::move(clock));

    std::vector<PgCommand> pipeline;
    pipeline.reserve(before.size() + statements.size() * 3);
    for (const std::string& text : before)
        pipeline.push_back(PgCommand{PgCommand::Kind::Text, text});
    /// The statements' commands in the pipeline, and the stretches of it one savepoint (or none) undoes.
    std::vector<size_t> own;
    own.reserve(statements.size());
    struct Stretch {
        size_t to;
        bool guarded;
    };
    std::vector<Stretch> stretches;
    bool holdsWork = m_holdsWork;
    for (size_t s = 0; s < statements.size(); ++s) {
        const bool opens = eachAlone || s == 0;
        const bool guarded = opens ? m_inTransaction && holdsWork : stretches.back().guarded;
        if (opens && guarded)
            pipeline.push_back(PgCommand{PgCommand::Kind::Text, kStatementSavepoint});
        own.push_back(pipeline.size());
        pipeline.insert(pipeline.end(), statements[s].begin(), statements[s].end());
        const bool closes = eachAlone || s + 1 == statements.size();
        if (closes && guarded)
            pipeline.push_back(PgCommand{PgCommand::Kind::Text, kStatementRelease});
        if (opens)
            stretches.push_back(Stretch{0, guarded});
        stretches.back().to = pipeline.size();
        holdsWork = true;
    }

    std::vector<PgResult> results;
    const int failure = [&] {
        const Stoppable stoppable(m_stoppable);
        return exchange(pipeline, results);
    }();
    if (failure < 0) {
        if (m_inTransaction) {
            m_begun = true;
            m_holdsWork = true;
        }
        m_waiting.clear();
        std::vector<PgResult> theirs;
        for (size_t s = 0; s < statements.size(); ++s)
            for (size_t i = 0; i < statements[s].size(); ++i)
                theirs.push_back(std::move(results[own[s] + i]));
        return theirs;
    }
    // A failure undoes the clock's setting with the rest (outside a transaction the pipeline ran as one of its own).
    undone();
    const auto at = static_cast<size_t>(failure);
    const pg_result* result = results[at].get();
    if (!result || at < before.size() || PQstatus(m_conn) != CONNECTION_OK) {
        // The connection or a transaction command failed: the transaction is lost whole.
        if (PQstatus(m_conn) == CONNECTION_OK && PQtransactionStatus(m_conn) != PQTRANS_IDLE)
            PQclear(PQexec(m_conn, "ROLLBACK"));
        m_inTransaction = m_begun = m_holdsWork = false;
        m_waiting.clear();
        if (!result)
            throw BackendFailure(connectionError(PQerrorMessage(m_conn)));
        fail(result);
    }
    if (m_inTransaction) {
        m_waiting.clear();
        const auto failed =
            std::find_if(stretches.begin(), stretches.end(), [&](const Stretch& s) { return at < s.to; });
        if (failed->guarded) {
            execute(kStatementUndo);
            m_begun = true;
            m_holdsWork = true;
        } else {
            restart();
        }
    }
    fail(result);
}

void PgSession::restart() {
    // The transaction held nothing before the statement that failed: it starts again.
    execute("ROLLBACK");
    m_waiting = {"BEGIN"};
    m_begun = false;
}

PgResult PgSession::query(std::string_view text, std::span<const std::string> parameters) {
    std::vector<const char*> values;
    for (const std::string& p : parameters)
        values.push_back(p.c_str());
    const PgCommand command{PgCommand::Kind::Text, text, "", static_cast<int>(values.size()), nullptr, values.data()};
    return std::move(run(std::span(&command, 1)).front());
}

void PgSession::fail(const pg_result* result) {
    throw BackendFailure(postgresError(result));
}

void PgSession::execute(const std::string& text) {
    if (PQsendQuery(m_conn, text.c_str()) != 1)
        throw BackendFailure(connectionError(PQerrorMessage(m_conn)));
    PgResult failure;
    bool any = false;
    for (;;) { // a result for each statement of the text; the first failure ends it
        awaitResult();
        PgResult result(PQgetResult(m_conn));
        if (!result)
            break;
        any = true;
        if (!failure && failed(result.get()))
            failure = std::move(result);
    }
    collectNotifications();
    if (failure)
        fail(failure.get());
    if (!any)
        throw BackendFailure(connectionError(PQerrorMessage(m_conn)));
}

std::vector<PgResult> PgSession::control(std::vector<std::string> texts) {
    std::vector<PgCommand> commands;
    for (const std::string& text : texts)
        commands.push_back(PgCommand{PgCommand::Kind::Text, text});
    std::vector<PgResult> results;
    const int failure = exchange(commands, results);
    if (failure >= 0) {
        if (!results[static_cast<size_t>(failure)])
            throw BackendFailure(connectionError(PQerrorMessage(m_conn)));
        fail(results[static_cast<size_t>(failure)].get());
    }
    return results;
}

void PgSession::begin() {
    m_inTransaction = true;
    m_begun = false;
    m_holdsWork = false;
    m_waiting = {"BEGIN"};
}

void PgSession::commit() {
    flushQueued();
    if (!m_begun) { // nothing reached the server
        m_waiting.clear();
        m_inTransaction = false;
        listenWaiting();
        return;
    }
    std::vector<std::string> texts = std::move(m_waiting);
    m_waiting.clear();
    texts.push_back("COMMIT");
    m_inTransaction = m_begun = m_holdsWork = false;
    std::vector<PgResult> results;
    try {
        results = control(std::move(texts));
    } catch (const BackendFailure&) {
        undone();
        if (PQtransactionStatus(m_conn) != PQTRANS_IDLE)
            PQclear(PQexec(m_conn, "ROLLBACK"));
        throw;
    }
    // A transaction the server had aborted answers COMMIT with ROLLBACK: its work is lost, which is no success.
    if (std::string_view(PQcmdStatus(results.back().get())) == "ROLLBACK") {
        undone();
        BackendError error;
        error.kind = BackendError::Kind::RolledBack;
        error.message = "the server rolled the transaction back";
        throw BackendFailure(error);
    }
    listenWaiting();
}

void PgSession::rollback() {
    dropQueued();
    const bool begun = m_begun;
    m_waiting.clear();
    m_inTransaction = m_begun = m_holdsWork = false;
    if (begun) {
        undone();
        control({"ROLLBACK"});
    }
    listenWaiting();
}

void PgSession::savepoint(const std::string& name) {
    flushQueued();
    m_waiting.push_back("SAVEPOINT " + name);
    m_holdsWork = true;
}

void PgSession::releaseSavepoint(const std::string& name) {
    flushQueued();
    if (!m_waiting.empty() && m_waiting.back() == "SAVEPOINT " + name)
        m_waiting.pop_back(); // nothing ran under it
    else
        m_waiting.push_back("RELEASE SAVEPOINT " + name);
}

void PgSession::rollbackToSavepoint(const std::string& name) {
    dropQueued(); // they came after the last savepoint (savepoint sends them first): the rollback undoes them
    const std::string opening = "SAVEPOINT " + name;
    for (size_t i = m_waiting.size(); i-- > 0;)
        if (m_waiting[i] == opening) { // nothing ran under it yet
            m_waiting.resize(i);
            return;
        }
    std::vector<std::string> texts = std::move(m_waiting);
    m_waiting.clear();
    texts.push_back("ROLLBACK TO SAVEPOINT " + name);
    texts.push_back("RELEASE SAVEPOINT " + name);
    undone();
    control(std::move(texts));
}

void PgSession::executeText(const std::string& text) {
    flushQueued();
    // A text of several statements goes by the simple protocol, which has no pipeline: the waiting commands go first.
    const bool guarded = m_inTransaction && m_holdsWork;
    std::vector<std::string> texts = std::move(m_closing);
    m_closing.clear();
    texts.insert(texts.end(), m_waiting.begin(), m_waiting.end());
    m_waiting.clear();
    if (guarded)
        texts.push_back(kStatementSavepoint);
    if (!texts.empty())
        control(std::move(texts));
    if (m_inTransaction)
        m_begun = true;
    try {
        const Stoppable stoppable(m_stoppable);
        execute(text);
    } catch (const BackendFailure&) {
        if (guarded)
            execute(kStatementUndo);
        else if (m_inTransaction)
            restart();
        undone();
        throw;
    }
    if (guarded)
        execute(kStatementRelease);
    if (m_inTransaction)
        m_holdsWork = true;
}

void PgSession::notify(const std::string& channel, const std::string& payload) {
    const std::string parameters[] = {channel, payload};
    query("SELECT pg_notify($1, $2)", parameters);
}

void PgSession::listen(const std::string& channel) {
    // A LISTEN inside a transaction would end with it when it rolls back: it waits for the transaction's end.
    m_listening.push_back("LISTEN \"" + channel + '"');
    if (!m_inTransaction)
        listenWaiting();
}

void PgSession::listenWaiting() {
    if (m_listening.empty())
        return;
    std::vector<std::string> texts = std::move(m_listening);
    m_listening.clear();
    control(std::move(texts));
}

int PgSession::socket() const {
    return PQsocket(m_conn);
}

bool PgSession::readNotifications() {
    const size_t before = m_notifications.size();
    while (PGnotify* n = PQnotifies(m_conn)) {
        m_notifications.push_back(BackendAlert{n->relname, n->extra});
        PQfreemem(n);
    }
    return m_notifications.size() > before;
}

void PgSession::collectNotifications() {
    if (readNotifications() && m_notified)
        m_notified();
}

bool PgSession::takeNotifications(std::vector<BackendAlert>& out) {
    // Between round trips only notifications and notices wait on the socket: reading them costs no round trip.
    const bool connected = PQconsumeInput(m_conn) == 1;
    readNotifications();
    out.insert(out.end(), std::make_move_iterator(m_notifications.begin()),
               std::make_move_iterator(m_notifications.end()));
    m_notifications.clear();
    return connected;
}

void PgSession::interrupt() {
    char message[256];
    PQcancel(m_cancel, message, sizeof message);
}

} // namespace mavu::sql
