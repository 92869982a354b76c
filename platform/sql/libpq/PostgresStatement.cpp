/*
 * Runs one SQL text as a prepared statement on the server and turns the text cells of its result
 * into the engine's values. Binding only stores a text, a null flag and a type for each parameter.
 * The first run or question about columns prepares the statement, and later runs reuse it while
 * the bound types still match; otherwise it is prepared again under a new name. step moves the row
 * cursor that the column readers and appendRow depend on, and reset drops the rows but keeps the
 * preparation.
 */
#include "platform/sql/libpq/PostgresStatement.h"

#include <charconv>

#include <libpq-fe.h>

#include "platform/sql/emit/PostgresEmitter.h"
#include "platform/sql/functions/Decimal.h"
#include "platform/sql/functions/JulianDay.h"
#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/translate/Translator.h"

namespace mavu::sql {

namespace {

// The server's type oids the engine reads.
constexpr unsigned kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701,
                   kVarchar = 1043, kBpchar = 1042, kText = 25, kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184,
                   kNumeric = 1700;
/// A parameter of unknown type: the server reads it as its place needs.
constexpr unsigned kUnknown = 0;
/// A type modifier's offset (the server adds the header's four bytes).
constexpr int kModifierHeader = 4;

/// The highest $N of a text, outside its quoted texts, names and comments.
int highestParameter(std::string_view text) {
    // The result sizes the binding arrays, so a $N inside a quoted text must not count: SELECT $2,
    // '$9' gives 2.
    int highest = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            const size_t close = text.find(c, i + 1);
            i = close == std::string_view::npos ? text.size() : close; // a doubled quote closes and opens again
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            const size_t end = text.find('\n', i);
            i = end == std::string_view::npos ? text.size() : end;
        } else if (c == '$' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
            // The inner loop leaves i on the last digit, and the outer ++i then passes it. For
            // $12, n becomes 1 and then 12.
            int n = 0;
            while (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9')
                n = n * 10 + (text[++i] - '0');
            highest = std::max(highest, n);
        }
    }
    return highest;
}

// Decides how a column's text is read by value, type and appendRow. A type not listed here is
// handed on as text.
PostgresStatement::Cell cellOf(unsigned oid) {
    using Cell = PostgresStatement::Cell;
    switch (oid) {
    case kInt8:
    case kInt2:
    case kInt4:
    case kOid:
        return Cell::Integer;
    case kNumeric:
        return Cell::Number;
    case kFloat4:
    case kFloat8:
        return Cell::Real;
    case kDate:
    case kTimestamp:
    case kTimestampTz:
        return Cell::Date;
    case kBool:
        return Cell::Boolean;
    default:
        return Cell::Text;
    }
}

/// The index of the parameter the server could not tell a type for ("could not determine data type of parameter
/// $N": 42P18, or 42P08 where the places it stands in tell none); SIZE_MAX for another failure.
size_t untypedParameter(const BackendError& error) {
    // BackendError keeps a SQLSTATE as the number its five characters make in base 36, so the
    // states are converted the same way before comparing.
    static const int kIndeterminateType = static_cast<int>(std::stoul("42P18", nullptr, 36));
    static const int kAmbiguousParameter = static_cast<int>(std::stoul("42P08", nullptr, 36));
    // The parameter's number follows the last dollar sign and counts from 1: "parameter $3" gives
    // index 2.
    const size_t dollar = error.message.rfind('$');
    if ((error.code != kIndeterminateType && error.code != kAmbiguousParameter) || dollar == std::string::npos)
        return SIZE_MAX;
    size_t n = 0;
    const char* const end = error.message.data() + error.message.size();
    if (std::from_chars(error.message.data() + dollar + 1, end, n).ec != std::errc() || n == 0)
        return SIZE_MAX;
    return n - 1;
}

// from_chars ignores the locale and leaves v at 0 when the text is no integer or does not fit.
int64_t integerOf(std::string_view text) {
    int64_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

/// Two digits of a timestamp's text at `at`.
int digitsAt(std::string_view text, size_t at, size_t count) {
    int v = 0;
    for (size_t i = at; i < at + count && i < text.size(); ++i)
        v = v * 10 + (text[i] - '0');
    return v;
}

/// The Julian day of the server's "YYYY-MM-DD[ HH:MI:SS[.ffffff]]"; nullopt for another text (BC, infinity).
std::optional<double> julianDayOfText(std::string_view text) {
    // The dashes must stand behind a four-digit year, so "infinity" and a five-digit year end
    // here, and value() then passes the server's text on.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const QDate day(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    if (!day.isValid())
        return std::nullopt;
    int64_t msecs = 0;
    if (text.size() >= 19 && text[10] == ' ' && text[13] == ':' && text[16] == ':') {
        // 10:30:15 gives (10 * 60 + 30) * 60 + 15 = 37815 seconds, so 37815000 ms. A plain date
        // skips this and stays at midnight.
        msecs = ((digitsAt(text, 11, 2) * 60 + digitsAt(text, 14, 2)) * 60 + digitsAt(text, 17, 2)) * 1000LL;
        int fraction = 0;
        int digits = 0;
        // At most three digits are read, and fewer are padded below: ".5" gives 5, then 50, then
        // 500 ms, while ".123456" is cut to 123.
        for (size_t i = 20; text.size() > 19 && text[19] == '.' && i < text.size() && digits < 3; ++i, ++digits)
            fraction = fraction * 10 + (text[i] - '0');
        for (; digits > 0 && digits < 3; ++digits)
            fraction *= 10;
        msecs += fraction;
    }
    return julianDayOf(day, msecs);
}

/// A number's text by the engine's digit rule: an integer when whole and it fits, else the double showing every
/// digit, else the exact text.
Value numberOfText(std::string_view text) {
    // A text that parseDecimal refuses stays text, so even a numeric column can yield a text
    // value.
    const std::optional<Decimal> d = parseDecimal(text);
    if (!d)
        return Value::text(std::string(text));
    if (std::string exact = exactTextOf(*d); !exact.empty())
        return Value::exactNumber(std::move(exact));
    const Number n = numberOf(*d);
    return n.isInteger ? Value::integer(n.integer) : Value::real(n.real);
}

double realOf(std::string_view text) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

} // namespace

std::string oracleTypeOf(unsigned oid, int modifier) {
    // The server reports -1 for no modifier, which the cases below catch by comparing with the
    // header. For number(10,2) it reports (10 << 16 | 2) + 4 = 655366: taking off 4 leaves
    // precision 10 in the high half and scale 2 in the low one. A varchar(20) has 24.
    const int m = modifier - kModifierHeader;
    switch (oid) {
    case kNumeric:
        return modifier < kModifierHeader
                   ? "number"
                   : "number(" + std::to_string(m >> 16) + "," + std::to_string(m & 0xffff) + ")";
    case kVarchar:
        return modifier < kModifierHeader ? "varchar2" : "varchar2(" + std::to_string(m) + ")";
    case kBpchar:
        return modifier < kModifierHeader ? "char" : "char(" + std::to_string(m) + ")";
    case kInt2:
    case kInt4:
    case kInt8:
        return "integer";
    case kFloat4:
    case kFloat8:
        return "float";
    case kDate:
    case kTimestamp:
    case kTimestampTz:
        return "date";
    case kText:
        return "clob";
    default:
        return {};
    }
}

// The arrays take their size from m_parameterCount, so the class must declare it before them.
// Parameters start as nulls of unknown type, and one that is never bound goes to the server as
// NULL.
PostgresStatement::PostgresStatement(PgSession& session, std::string_view text)
    : m_session(session), m_text(text), m_parameterCount(highestParameter(text)),
      m_values(static_cast<size_t>(m_parameterCount)), m_null(static_cast<size_t>(m_parameterCount), 1),
      m_types(static_cast<size_t>(m_parameterCount), kUnknown), m_widened(static_cast<size_t>(m_parameterCount), 0) {}

// An empty name means nothing was prepared. The session must still exist at this point.
PostgresStatement::~PostgresStatement() {
    if (!m_name.empty())
        m_session.closeStatement(m_name);
}

// `index` counts from 1, as $N does. An index beyond the text's parameters is ignored, and so is
// 0, which wraps to a huge position.
void PostgresStatement::set(int index, std::string value, unsigned type) {
    const auto i = static_cast<size_t>(index - 1);
    if (i >= m_values.size())
        return;
    m_values[i] = std::move(value);
    m_null[i] = 0;
    m_types[i] = widened(i, type);
}

// Applies what earlier preparations taught about parameter i. Only an unknown type turns into text
// and only an integer into numeric; other types go as bound.
unsigned PostgresStatement::widened(size_t i, unsigned type) const {
    if (m_widened[i] == kText && type == kUnknown)
        return kText;
    if (m_widened[i] == kNumeric && (type == kInt4 || type == kInt8))
        return kNumeric;
    return type;
}

// Needs an earlier preparation to compare with. Prepared with an integer and now bound to 1.5, a
// parameter becomes numeric for good; when 7 comes next, set() makes it numeric too and the
// preparation still fits.
void PostgresStatement::widenNumbers() {
    // A parameter bound an integer and a number with a fraction in turn would have the statement prepared anew
    // each time: from now on its integers go as numerics too.
    const auto number = [](unsigned type) { return type == kInt4 || type == kInt8 || type == kNumeric; };
    for (size_t i = 0; i < m_types.size(); ++i)
        if (!m_null[i] && m_types[i] != m_preparedTypes[i] && number(m_types[i]) && number(m_preparedTypes[i])) {
            m_widened[i] = kNumeric;
            m_types[i] = kNumeric;
        }
}

void PostgresStatement::bind(int index, const Value& v) {
    switch (v.type()) {
    case Value::Type::Null:
        // Only the flag changes. The type stays, so a null between two values does not cause a new
        // preparation.
        if (const auto i = static_cast<size_t>(index - 1); i < m_null.size())
            m_null[i] = 1;
        return;
    case Value::Type::Integer:
        return set(index, std::to_string(v.toInt()), kInt8);
    case Value::Type::Real:
        // A date is a Real as well, so it must be recognized first or its day number would go out
        // as a plain numeric. Likewise the exact text comes before the double, which may hold
        // fewer digits.
        if (v.isDate())
            return set(index, formatOracleDate(v.toReal()), kTimestamp);
        if (!v.exactText().empty())
            return set(index, std::string(v.exactText()), kNumeric);
        return set(index, formatOracleNumber(v.toReal()), kNumeric);
    case Value::Type::Text:
        return set(index, std::string(v.textView()), kUnknown);
    }
}

void PostgresStatement::bindText(int index, std::string_view text) {
    if (text.empty())
        return bind(index, Value());
    set(index, std::string(text), kUnknown);
}

void PostgresStatement::bindLiteral(int index, std::string_view source, const Token& t) {
    // A number has the type the server gives it written in the text.
    if (t.kind == TokenKind::Number) {
        const std::string_view text = t.text(source);
        numberLiteral(text); // refuses one no number holds
        // The type can change the result: on the server 7 / 2 is 3 between integers but 3.5
        // between numerics.
        return set(index, std::string(text), isServerInteger(text) ? kInt4 : kNumeric);
    }
    bindText(index, unquote(source, t)); // Oracle's '' is NULL
}

bool PostgresStatement::preparedForBinds() const {
    if (m_name.empty())
        return false;
    // Nulls are skipped because a null fits whatever type was prepared.
    for (size_t i = 0; i < m_types.size(); ++i)
        if (!m_null[i] && m_types[i] != m_preparedTypes[i])
            return false;
    return true;
}

// Puts the preparation, the description and, with andRun, the run into one batch. The members
// describing the preparation change only after the batch succeeded, so a failure leaves the
// earlier preparation in place.
void PostgresStatement::prepare(bool andRun) {
    // These pointers lead into m_values, which must not change until the batch has run.
    std::vector<const char*> values(m_values.size());
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = m_null[i] ? nullptr : m_values[i].c_str();
    const bool prepared = preparedForBinds();
    if (!prepared && !m_name.empty())
        widenNumbers();
    // The commands keep pointers to this string's characters, so it is moved into m_name only
    // after they have run.
    std::string name = prepared ? m_name : m_session.nextStatementName();
    std::vector<PgCommand> commands;
    if (!prepared) {
        commands.push_back(PgCommand{PgCommand::Kind::Prepare, m_text, name.c_str(), m_parameterCount, m_types.data()});
        commands.push_back(PgCommand{PgCommand::Kind::Describe, {}, name.c_str()});
    }
    if (andRun)
        commands.push_back(
            PgCommand{PgCommand::Kind::Run, {}, name.c_str(), m_parameterCount, nullptr, values.data(), nullptr});
    std::vector<PgResult> results = runTyping(commands);
    if (!prepared) {
        // The old statement is closed only now that its replacement exists.
        if (!m_name.empty())
            m_session.closeStatement(m_name);
        m_name = std::move(name);
        m_preparedTypes = m_types;
        // Results come in the order of the commands: 0 is the preparation, 1 the description, and
        // the last one the run.
        m_description = std::move(results[1]);
        m_cells.clear();
        for (int c = 0; c < PQnfields(m_description.get()); ++c)
            m_cells.push_back(cellOf(PQftype(m_description.get(), c)));
    }
    if (andRun)
        takeResult(std::move(results.back()));
}

std::vector<PgResult> PostgresStatement::runTyping(std::span<const PgCommand> commands) {
    // A text in a place that tells no type (a selected value, `x is null`, concat's arguments) is text, as the
    // server reads a quoted text there.
    for (;;) {
        try {
            return m_session.run(commands);
        } catch (const BackendFailure& failure) {
            const size_t i = untypedParameter(failure.error());
            // Any other failure arrives as SIZE_MAX and is passed on. A parameter already widened
            // to text is not tried again, so the loop ends after at most one retry for each
            // parameter.
            if (i >= m_types.size() || m_widened[i] == kText)
                throw;
            m_widened[i] = kText;
            // The Prepare command points at the array of m_types itself, so this change is what
            // the next attempt sends.
            m_types[i] = widened(i, m_types[i]);
        }
    }
}

void PostgresStatement::queue(bool alone) {
    // The first run for the types bound goes with its statement's preparation.
    if (!preparedForBinds())
        return prepare(true);
    // This path leaves m_result as it was; only a run through prepare stores rows here.
    m_session.queueRun(m_name, m_values, m_null, alone);
}

void PostgresStatement::takeResult(PgResult result) {
    m_session.noteChanges(result.get());
    m_rows = PQntuples(result.get());
    // The cursor stands before the first row until step moves it.
    m_row = -1;
    m_result = std::move(result);
}

// Runs the statement if there is no result yet. With two rows the cursor goes 0, 1, 2 and the
// calls give true, true, false; it then stays at 2, so further calls give false without running
// again until reset.
bool PostgresStatement::step() {
    if (!m_result)
        prepare(true);
    if (m_row < m_rows)
        ++m_row;
    return m_row < m_rows;
}

void PostgresStatement::reset(bool keepBindings) {
    m_result.reset();
    m_row = -1;
    m_rows = 0;
    // Only the flags are set: the old values and types remain but are not used while a parameter
    // is null.
    if (!keepBindings)
        std::fill(m_null.begin(), m_null.end(), 1);
}

// True from the run until step has passed the last row, so even a result without rows counts as
// busy until step has returned false once.
bool PostgresStatement::busy() const {
    return m_result && m_row < m_rows;
}

const pg_result* PostgresStatement::description() const {
    // Asking for columns may therefore contact the server and throw, although the method is const.
    // The pointer belongs to m_description and is valid until the statement is prepared again.
    if (!m_description)
        const_cast<PostgresStatement*>(this)->prepare(false);
    return m_description.get();
}

size_t PostgresStatement::columnCount() const {
    return static_cast<size_t>(PQnfields(description()));
}

std::string PostgresStatement::columnName(size_t column) const {
    return PQfname(description(), static_cast<int>(column));
}

std::optional<std::string> PostgresStatement::declaredType(size_t column) const {
    const pg_result* d = description();
    const int c = static_cast<int>(column);
    const unsigned oid = PQftype(d, c);
    // A table's column has its declared type, also through sub-selects and unions, where the server keeps the
    // column's modifier (an expression's text or number has none); an expression that gives a timestamp gives a
    // date. As on the embedded database, any other expression is typed by its name or values.
    const int modifier = PQfmod(d, c);
    // A concatenation has no table and no modifier, so it gives nullopt. A varchar(20) column seen
    // through a union still has modifier 24 and gives varchar2(20).
    if (PQftable(d, c) == InvalidOid && cellOf(oid) != Cell::Date && modifier < kModifierHeader)
        return std::nullopt;
    std::string type = oracleTypeOf(oid, modifier);
    return type.empty() ? std::nullopt : std::optional<std::string>(std::move(type));
}

// Like the other readers of a row, this needs a step that has just returned true.
bool PostgresStatement::isNull(size_t column) const {
    return PQgetisnull(m_result.get(), m_row, static_cast<int>(column)) != 0;
}

// The view points into m_result: copy it before the next reset or run.
std::string_view PostgresStatement::text(size_t column) const {
    const int c = static_cast<int>(column);
    return std::string_view(PQgetvalue(m_result.get(), m_row, c),
                            static_cast<size_t>(PQgetlength(m_result.get(), m_row, c)));
}

Value PostgresStatement::value(size_t column) const {
    if (isNull(column))
        return Value();
    const std::string_view t = text(column);
    switch (m_cells[column]) {
    case Cell::Integer:
        return Value::integer(integerOf(t));
    case Cell::Number:
        return numberOfText(t);
    case Cell::Real:
        return Value::real(realOf(t));
    case Cell::Date:
        // A date without a Julian day, such as infinity, is given as the server's text.
        if (const std::optional<double> day = julianDayOfText(t))
            return Value::dateOfJulianDay(*day);
        return Value::text(std::string(t));
    case Cell::Boolean:
        return Value::integer(t == "t" ? 1 : 0);
    case Cell::Text:
        break;
    }
    return Value::text(std::string(t));
}

Value::Type PostgresStatement::type(size_t column) const {
    if (isNull(column))
        return Value::Type::Null;
    switch (m_cells[column]) {
    case Cell::Integer:
    case Cell::Boolean:
        return Value::Type::Integer;
    case Cell::Number:
        // A numeric cell may turn out an integer, a real or a text, so its type is known only
        // after reading it.
        return value(column).type();
    case Cell::Real:
    case Cell::Date:
        return Value::Type::Real;
    case Cell::Text:
        break;
    }
    // Oracle does not tell an empty text from NULL, so it is typed as Null here, though isNull is
    // false for it and value() gives a text.
    return text(column).empty() ? Value::Type::Null : Value::Type::Text;
}

int64_t PostgresStatement::integer(size_t column) const {
    return isNull(column) ? 0 : value(column).toInt();
}

double PostgresStatement::real(size_t column) const {
    return isNull(column) ? 0 : value(column).toReal();
}

// Appends the first `count` cells of the current row to `out`. With `noted`, which is carried from
// row to row, it returns how many columns have not yet shown a type; without it the result is 0.
size_t PostgresStatement::appendRow(ResultSet& out, size_t count, Value::Type* noted) {
    size_t untyped = 0;
    for (size_t c = 0; c < count; ++c) {
        Value::Type type = Value::Type::Null;
        if (isNull(c)) {
            out.appendNull();
        } else {
            const std::string_view t = text(c);
            switch (m_cells[c]) {
            case Cell::Integer:
                out.appendInteger(integerOf(t));
                type = Value::Type::Integer;
                break;
            case Cell::Boolean:
                out.appendInteger(t == "t" ? 1 : 0);
                type = Value::Type::Integer;
                break;
            case Cell::Real:
                out.appendReal(realOf(t));
                type = Value::Type::Real;
                break;
            case Cell::Number:
            case Cell::Date: {
                const Value v = value(c);
                type = v.type();
                // The order matters: an exact number is also a Real, so its text is looked for
                // before the double is taken. The last branch takes what stayed text, such as an
                // infinite date.
                if (v.type() == Value::Type::Integer)
                    out.appendInteger(v.toInt());
                else if (!v.exactText().empty())
                    out.appendExactNumber(v.exactText().data(), v.exactText().size());
                else if (v.type() == Value::Type::Real)
                    out.appendReal(v.toReal());
                else
                    out.appendText(t.data(), t.size());
                break;
            }
            case Cell::Text:
                out.appendText(t.data(), t.size());
                type = t.empty() ? Value::Type::Null : Value::Type::Text;
                break;
            }
        }
        if (noted) {
            // The first type seen stays: a numeric column giving NULL, 1 and 2.5 is noted as
            // Integer at the second row and keeps that.
            if (noted[c] == Value::Type::Null)
                noted[c] = type;
            untyped += noted[c] == Value::Type::Null;
        }
    }
    return untyped;
}

} // namespace mavu::sql
