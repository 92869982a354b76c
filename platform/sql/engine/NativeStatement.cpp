/*
 * Forwards a prepared statement's calls to the backend's statement object, which it holds from
 * construction on. A statement comes from Database::prepareNative; its parameters are bound,
 * step() is called while it returns true, and the columns are read after each such step. reset()
 * makes it ready to run again.
 */
#include "platform/sql/NativeStatement.h"

#include "platform/sql/engine/DatabaseImpl.h"

namespace mavu::sql {

NativeStatement::NativeStatement(std::unique_ptr<BackendStatement> statement) : d(std::move(statement)) {}

NativeStatement::NativeStatement(NativeStatement&&) noexcept = default;

NativeStatement& NativeStatement::operator=(NativeStatement&&) noexcept = default;

NativeStatement::~NativeStatement() = default;

int NativeStatement::parameterCount() const {
    return d->parameterCount();
}

const char* NativeStatement::parameterName(int index) const {
    return d->parameterName(index);
}

void NativeStatement::bind(int index, const Value& v) {
    d->bind(index, v);
}

void NativeStatement::bindText(int index, std::string_view text) {
    d->bindText(index, text);
}

bool NativeStatement::step() {
    // Running can fail in the database just as preparing can, so both go through oracleErrors.
    return oracleErrors([&] { return d->step(); });
}

void NativeStatement::reset() {
    d->reset(true);
}

size_t NativeStatement::columnCount() const {
    return d->columnCount();
}

std::string NativeStatement::columnName(size_t column) const {
    return d->columnName(column);
}

Value::Type NativeStatement::type(size_t column) const {
    return d->type(column);
}

int64_t NativeStatement::integer(size_t column) const {
    return d->integer(column);
}

double NativeStatement::real(size_t column) const {
    return d->real(column);
}

std::string_view NativeStatement::text(size_t column) const {
    return d->text(column);
}

NativeStatement Database::prepareNative(const std::string& text) {
    // The lock is held while the statement is prepared and released on return; the statement's own
    // methods do not take it.
    std::lock_guard lock(d->mutex);
    return NativeStatement(oracleErrors([&] { return d->backend->prepare(text, false); }));
}

} // namespace mavu::sql
