/*
 * Sends SQL over one libpq connection that is opened in the constructor and closed in the
 * destructor, so a transaction or setting begun by one call is still in force for the next. run
 * hands a failure back as text and records its SQLSTATE; the other calls throw and leave that
 * state untouched. Each result is owned by a Result, which clears it on every way out, exceptions
 * included.
 */
#include "tests/platform/sql/postgres/PgClient.h"

#include <memory>
#include <stdexcept>

#include <libpq-fe.h>

namespace mavu::test {

namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// A query that finds no rows still counts as a success. A null result, which libpq reports as a
// fatal error, counts as a failure.
bool succeeded(const PGresult* result) {
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

} // namespace

PgClient::PgClient(const std::string& connection) : m_conn(PQconnectdb(connection.c_str())) {
    if (PQstatus(m_conn) != CONNECTION_OK) {
        // The text belongs to the connection, so it is copied before PQfinish frees it. The
        // destructor does not run when the constructor throws, hence the PQfinish here.
        const std::string message = PQerrorMessage(m_conn);
        PQfinish(m_conn);
        throw std::runtime_error("cannot connect to " + connection + ": " + message);
    }
    // Without this, libpq prints the server's notices to stderr.
    PQsetNoticeProcessor(
        m_conn, [](void*, const char*) {}, nullptr);
}

PgClient::~PgClient() {
    PQfinish(m_conn);
}

std::string PgClient::run(const std::string& sql) {
    // PQexec returns the last statement's result; a failure stops the text there.
    const Result result(PQexec(m_conn, sql.c_str()), &PQclear);
    m_state = "00000";
    if (succeeded(result.get()))
        return {};
    // The field is null when the failure did not come from the server, such as a lost connection;
    // the state is then empty.
    const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
    m_state = state ? state : "";
    const char* primary = PQresultErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY);
    return primary ? primary : PQerrorMessage(m_conn);
}

std::vector<std::vector<std::string>> PgClient::rows(const std::string& sql) {
    const Result result(PQexec(m_conn, sql.c_str()), &PQclear);
    if (!succeeded(result.get()))
        throw std::runtime_error(sql + ": " + PQresultErrorMessage(result.get()));
    std::vector<std::vector<std::string>> out(size_t(PQntuples(result.get())));
    for (size_t r = 0; r < out.size(); ++r)
        for (int c = 0; c < PQnfields(result.get()); ++c)
            out[r].push_back(PQgetisnull(result.get(), int(r), c) ? "NULL" : PQgetvalue(result.get(), int(r), c));
    return out;
}

PgRows PgClient::execute(const std::string& sql, const std::vector<std::optional<std::string>>& parameters) {
    // Borrows the characters of the caller's strings, which outlive the call below; a null pointer
    // is sent as SQL NULL.
    std::vector<const char*> values;
    for (const std::optional<std::string>& p : parameters)
        values.push_back(p ? p->c_str() : nullptr);
    const Result result(
        PQexecParams(m_conn, sql.c_str(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0), &PQclear);
    if (!succeeded(result.get())) {
        const char* primary = PQresultErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY);
        throw std::runtime_error(primary ? primary : PQerrorMessage(m_conn));
    }
    PgRows out;
    for (int c = 0; c < PQnfields(result.get()); ++c)
        out.types.push_back(PQftype(result.get(), c));
    out.rows.resize(size_t(PQntuples(result.get())));
    for (size_t r = 0; r < out.rows.size(); ++r)
        for (int c = 0; c < PQnfields(result.get()); ++c)
            out.rows[r].push_back(PQgetisnull(result.get(), int(r), c)
                                      ? std::nullopt
                                      : std::optional<std::string>(PQgetvalue(result.get(), int(r), c)));
    return out;
}

std::string PgClient::value(const std::string& sql) {
    const auto found = rows(sql);
    if (found.size() != 1 || found[0].size() != 1)
        throw std::runtime_error(sql + ": not one value");
    return found[0][0];
}

} // namespace mavu::test
