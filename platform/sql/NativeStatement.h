#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sql/Value.h"

namespace mavu::sql {

class BackendStatement;

/// A statement in the backend's own dialect, prepared on a Database's connection and run untranslated
/// (Database::prepareNative): the raw side of the benchmarks' pairs. Its calls are not serialised with the
/// database's others, and it must not outlive its Database. Parameters are numbered from 1.
class NativeStatement {
public:
    explicit NativeStatement(std::unique_ptr<BackendStatement> statement);
    NativeStatement(NativeStatement&&) noexcept;
    NativeStatement& operator=(NativeStatement&&) noexcept;
    ~NativeStatement();

    int parameterCount() const;
    /// The parameter's name as written (":name", "?3", "@1"); nullptr for a bare "?".
    const char* parameterName(int index) const;
    /// Binds a value; a text is bound without a copy, so the value must outlive the statement's run.
    void bind(int index, const Value& v);
    /// Binds a text without a copy: it must outlive the statement's run.
    void bindText(int index, std::string_view text);

    /// Steps to the next row: false once there is none. Raises SqlError.
    bool step();
    /// Makes the statement reusable; its bindings stay.
    void reset();

    size_t columnCount() const;
    std::string columnName(size_t column) const;
    /// A cell of the current row: its storage type, and its value read as each type.
    Value::Type type(size_t column) const;
    int64_t integer(size_t column) const;
    double real(size_t column) const;
    /// Valid until the statement steps or is reset.
    std::string_view text(size_t column) const;

private:
    std::unique_ptr<BackendStatement> d;
};

} // namespace mavu::sql
