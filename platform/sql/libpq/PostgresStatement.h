#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sql/backend/Backend.h"
#include "platform/sql/libpq/PgSession.h"

namespace mavu::sql {

/// The Oracle type a column of the server's type `oid` (with its type modifier) was declared with, as the schema
/// writes it ("number(18,2)", "varchar2(32)", "date"); empty for a type the schema does not use.
std::string oracleTypeOf(unsigned oid, int modifier);

/// One statement of the server, prepared by name on first run for the types then bound (and again when a run
/// binds another type), its rows read whole. Numbers are bound typed, texts as of unknown type, so that the server
/// reads a text as the type its place needs; results arrive as texts, turned into integers, doubles or exact numbers
/// by the number's digits, and timestamps into dates.
class PostgresStatement final : public BackendStatement {
public:
    PostgresStatement(PgSession& session, std::string_view text);
    ~PostgresStatement() override;

    int parameterCount() const override { return m_parameterCount; }
    /// The server numbers its parameters $1, $2, …: the translation names them.
    const char* parameterName(int) const override { return nullptr; }
    void bind(int index, const Value& v) override;
    void bindText(int index, std::string_view text) override;
    void bindLiteral(int index, std::string_view source, const Token& t) override;
    bool step() override;
    /// Inside a transaction the run waits for the session's next round trip (PgSession::queueRun).
    void queue(bool alone) override;
    void reset(bool keepBindings) override;
    bool busy() const override;
    size_t columnCount() const override;
    std::string columnName(size_t column) const override;
    std::optional<std::string> declaredType(size_t column) const override;
    Value value(size_t column) const override;
    Value::Type type(size_t column) const override;
    int64_t integer(size_t column) const override;
    double real(size_t column) const override;
    std::string_view text(size_t column) const override;
    size_t appendRow(ResultSet& out, size_t count, Value::Type* noted) override;

    enum class Cell : uint8_t { Integer, Number, Real, Date, Boolean, Text };

private:
    void set(int index, std::string value, unsigned type);
    /// The type a value of `type` is bound as to parameter `i` (m_widened).
    unsigned widened(size_t i, unsigned type) const;
    /// Before a preparation for other types: parameters that were bound numbers of two types take numerics.
    void widenNumbers();
    /// Prepares the statement for the types bound unless it is; `andRun` runs it in the same round trip.
    void prepare(bool andRun);
    bool preparedForBinds() const;
    /// Runs the commands; a text parameter the server cannot type as unknown is typed text and they run again.
    std::vector<PgResult> runTyping(std::span<const PgCommand> commands);
    void takeResult(PgResult result);
    const pg_result* description() const;
    bool isNull(size_t column) const;

    PgSession& m_session;
    std::string m_text;
    int m_parameterCount;
    std::string m_name; ///< empty until prepared
    std::vector<unsigned> m_preparedTypes;
    std::vector<std::string> m_values;
    std::vector<char> m_null;
    std::vector<unsigned> m_types;
    /// Per parameter: text once the server told no type for a text of unknown type there; numeric once both an
    /// integer and a numeric were bound there; else 0.
    std::vector<unsigned> m_widened;
    std::vector<Cell> m_cells; ///< each result column's kind, from the description
    PgResult m_description;
    PgResult m_result;
    int m_row = -1;
    int m_rows = 0;
};

} // namespace mavu::sql
