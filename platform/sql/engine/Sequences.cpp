/*
 * Draws sequence values from the backend under Oracle's rules for NEXTVAL and CURRVAL. The SQL
 * functions lead to next, which records the value it hands out, and to current, which only reads
 * that record and so throws until next has succeeded for the name. The functions capture this
 * object, so it must stay in place for as long as they can be called.
 */
#include "platform/sql/engine/Sequences.h"

#include <QString>

#include "platform/sql/SqlError.h"
#include "platform/sql/engine/OracleErrors.h"

namespace mavu::sql {

namespace {

std::string nameArgument(const FunctionCall& call) {
    return call.arguments().front().toText();
}

} // namespace

Sequences::Sequences(Backend& backend) : m_backend(backend) {
    backend.createFunction(
        "ora_seq_next", 1, [this](FunctionCall& call) { return Value::integer(next(nameArgument(call))); }, false);
    backend.createFunction(
        "ora_seq_curr", 1, [this](FunctionCall& call) { return Value::integer(current(nameArgument(call))); }, false);
}

int64_t Sequences::next(const std::string& name) {
    const std::optional<SequenceDraw> draw = oracleErrors([&] { return m_backend.advanceSequence(name); });
    if (!draw)
        throw SqlError(QStringLiteral("ORA-02289: sequence does not exist"));
    int64_t value = draw->value;
    const int64_t increment = draw->increment;
    // A bound that is not set never exhausts the sequence. With maximum 3 and increment 1, a draw
    // of 3 passes and a draw of 4 is exhausted.
    const bool exhausted =
        increment >= 0 ? draw->maxValue && value > *draw->maxValue : draw->minValue && value < *draw->minValue;
    if (exhausted) {
        // An exhausted sequence without CYCLE stays exhausted, so its advance above does no harm.
        if (!draw->cycle)
            throw SqlError(QStringLiteral("ORA-08004: sequence %1.NEXTVAL %2 and cannot be instantiated")
                               .arg(upperName(name), increment >= 0 ? QStringLiteral("exceeds MAXVALUE")
                                                                    : QStringLiteral("goes below MINVALUE")));
        // Oracle restarts an ascending sequence at MINVALUE (default 1), a descending one at MAXVALUE (default -1).
        value = increment >= 0 ? draw->minValue.value_or(1) : draw->maxValue.value_or(-1);
        // This call hands out the restart value itself, so the backend goes on one step later:
        // restarting at 1 with increment 1 stores 2.
        oracleErrors([&] { m_backend.restartSequence(name, value + increment); });
    }
    // Set after the checks, so a failed draw leaves CURRVAL as it was.
    m_current[name] = value;
    return value;
}

int64_t Sequences::current(const std::string& name) const {
    const auto it = m_current.find(name);
    if (it == m_current.end())
        throw SqlError(
            QStringLiteral("ORA-08002: sequence %1.CURRVAL is not yet defined in this session").arg(upperName(name)));
    return it->second;
}

} // namespace mavu::sql
