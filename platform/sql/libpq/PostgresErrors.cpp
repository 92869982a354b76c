#include "platform/sql/libpq/PostgresErrors.h"

#include <string>
#include <string_view>

#include <libpq-fe.h>

// The server's failures classified from their SQLSTATE, with the names its error fields give.

namespace mavu::sql {

namespace {

using Kind = BackendError::Kind;

std::string field(const pg_result* result, int code) {
    const char* text = PQresultErrorField(result, code);
    return text ? text : std::string();
}

/// The text between the first `open` and the next `close` after it; empty when there is none.
std::string_view between(std::string_view text, std::string_view open, std::string_view close) {
    const size_t start = text.find(open);
    if (start == std::string_view::npos)
        return {};
    const size_t from = start + open.size();
    const size_t end = text.find(close, from);
    return end == std::string_view::npos ? std::string_view() : text.substr(from, end - from);
}

std::string unquoted(std::string_view name) {
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = name.substr(1, name.size() - 2);
    return std::string(name);
}

/// The columns of the detail "Key (a, b)=(…) already exists.".
std::vector<std::string> keyColumns(std::string_view detail) {
    std::vector<std::string> columns;
    std::string_view list = between(detail, "Key (", ")=");
    while (!list.empty()) {
        const size_t comma = list.find(',');
        columns.push_back(unquoted(list.substr(0, comma)));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return columns;
}

/// A key's name the schema gave it; empty for one the server named itself (t_pkey, t_a_b_key).
std::string givenName(const std::string& constraint, const std::string& table) {
    const std::string_view name(constraint);
    const bool serverNamed = name.starts_with(table + "_") && (name.ends_with("_pkey") || name.ends_with("_key"));
    return serverNamed ? std::string() : constraint;
}

Kind kindOf(std::string_view state, std::string_view message) {
    struct Mapping {
        std::string_view state;
        Kind kind;
    };
    static constexpr Mapping kMappings[] = {
        {"23505", Kind::UniqueKey},      {"23502", Kind::NotNull},      {"22P02", Kind::NotNumber},
        {"57014", Kind::Interrupted},    {"55P03", Kind::Busy},         {"42P01", Kind::NoTable},
        {"42703", Kind::NoColumn},       {"22003", Kind::TooLarge},     {"22001", Kind::TooLong},
        {"21000", Kind::MoreThanOneRow}, {"22012", Kind::DivideByZero}, {"40P01", Kind::Deadlock},
        {"2201E", Kind::OutOfDomain},    {"2201F", Kind::OutOfDomain},  {"22008", Kind::DateOutOfRange},
    };
    // The mavu library's own refusals speak Oracle's words already.
    if (message.starts_with("ORA-"))
        return Kind::Other;
    // Numeric value out of range: a value for a column of lower precision, or a computation's result.
    if (state == "22003" && !message.starts_with("numeric field overflow"))
        return Kind::Overflow;
    for (const Mapping& m : kMappings)
        if (m.state == state)
            return m.kind;
    // Object not in prerequisite state: of a sequence, its current value drawn before its next.
    if (state == "55000" && message.find("currval of sequence") != std::string_view::npos)
        return Kind::NoCurrentValue;
    return Kind::Other;
}

} // namespace

BackendError postgresError(const pg_result* result) {
    BackendError error;
    const std::string state = field(result, PG_DIAG_SQLSTATE);
    error.message = field(result, PG_DIAG_MESSAGE_PRIMARY);
    if (error.message.empty())
        error.message = PQresultErrorMessage(result);
    error.kind = kindOf(state, error.message);
    error.code = static_cast<int>(std::stoul(state.empty() ? "0" : state, nullptr, 36));
    switch (error.kind) {
    case Kind::UniqueKey:
        error.object = field(result, PG_DIAG_TABLE_NAME);
        error.columns = keyColumns(field(result, PG_DIAG_MESSAGE_DETAIL));
        error.constraint = givenName(field(result, PG_DIAG_CONSTRAINT_NAME), error.object);
        break;
    case Kind::NotNull:
        error.object = field(result, PG_DIAG_TABLE_NAME);
        error.columns = {field(result, PG_DIAG_COLUMN_NAME)};
        break;
    case Kind::NoTable: // relation "t" does not exist
        error.object = std::string(between(error.message, "\"", "\""));
        break;
    case Kind::NoColumn: { // column "c" does not exist, column t.c does not exist, column "c" of relation "t" …
        const std::string_view named = between(error.message, "column ", " does not exist");
        error.object = unquoted(named.substr(0, named.find(" of relation ")));
        break;
    }
    case Kind::NoCurrentValue: // currval of sequence "s" is not yet defined in this session
        error.object = std::string(between(error.message, "\"", "\""));
        break;
    default:
        break;
    }
    return error;
}

BackendError connectionError(const char* message) {
    BackendError error;
    error.message = message ? message : "the connection to the database server failed";
    while (!error.message.empty() && (error.message.back() == '\n' || error.message.back() == ' '))
        error.message.pop_back();
    return error;
}

} // namespace mavu::sql
