/*
 * Hands out a statement's rows one at a time, either by stepping it on the connection or by
 * walking rows already held in memory; a null stmt marks the second case. Database::cursor opens
 * the state, and next() must have returned true before value() reads a row. Reaching the end, or
 * an error while stepping, releases the statement.
 */
#include "platform/sql/Cursor.h"

#include "platform/sql/engine/DatabaseImpl.h"

namespace mavu::sql {

// The state refers to the Database's mutex and flags, so an unfinished cursor must be destroyed
// before its Database.
Cursor::State::~State() {
    if (stmt) {
        std::lock_guard lock(mutex);
        finish();
    }
}

void Cursor::State::finish() {
    // The select's run is over: an interrupt requested during it has been met or came too late.
    if (interruptRequested.load(std::memory_order_relaxed))
        interruptRequested = false;
    // Reset comes first, while entry or temporary still keeps the statement alive. The inCursor
    // mark is cleared only when the entry's own statement was used.
    stmt->reset(false);
    stmt = nullptr;
    if (!temporary)
        entry->inCursor = false;
    temporary.reset();
    entry.reset();
}

Cursor::Cursor(std::unique_ptr<State> state) : d(std::move(state)) {}

Cursor::Cursor(Cursor&&) noexcept = default;

Cursor& Cursor::operator=(Cursor&&) noexcept = default;

Cursor::~Cursor() = default;

Cursor::Verb Cursor::verb() const {
    return d->verb;
}

const std::vector<ColumnInfo>& Cursor::columns() const {
    return d->columns;
}

bool Cursor::next() {
    if (!d->stmt) {
        if (d->nextHeld >= d->held.rowCount())
            return false;
        // Ends one past the current row, which is why value() reads nextHeld - 1.
        ++d->nextHeld;
        return true;
    }
    std::lock_guard lock(d->mutex);
    const RowNumbers::Run numbering(d->rowNumbers, d->rowNumbering);
    try {
        if (oracleErrors([&] { return d->stmt->step(); }))
            return true;
    } catch (...) {
        d->finish();
        throw;
    }
    d->finish();
    return false;
}

Value Cursor::value(size_t column) const {
    std::lock_guard lock(d->mutex);
    if (d->stmt) {
        Value v = d->stmt->value(column);
        return d->columns[column].isDate && v.isNumber() && v.exactText().empty() ? Value::dateOfJulianDay(v.toReal())
                                                                                  : v;
    }
    return d->held.value(d->nextHeld - 1, column);
}

int64_t Cursor::changes() const {
    return d->changes;
}

const Binds& Cursor::binds() const {
    return d->binds;
}

Cursor Database::cursor(std::string_view sql, const Binds& binds) {
    std::lock_guard lock(d->mutex);
    const Impl::Call call(*d);
    return Cursor(d->openCursor(sql, binds));
}

} // namespace mavu::sql
