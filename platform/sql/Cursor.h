#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sql/Binds.h"
#include "platform/sql/ResultSet.h"
#include "platform/sql/Value.h"

namespace mavu::sql {

/// A statement or block run by `Database::cursor`. A select's rows are read as it steps, one at a
/// time, so that a result of any size is read in constant memory; any other statement has run to
/// its end when the cursor is made. A select that draws sequence values runs whole in its own
/// transaction, and its rows are held. A cursor must not outlive its database; a select keeps its
/// read snapshot until its last row is read or the cursor is destroyed.
class Cursor {
public:
    /// What the statement was, for a report of the rows it changed.
    enum class Verb : uint8_t { Select, Insert, Update, Delete, Block, Other };
    struct State;

    explicit Cursor(std::unique_ptr<State> state);
    Cursor(Cursor&&) noexcept;
    Cursor& operator=(Cursor&&) noexcept;
    ~Cursor();

    Verb verb() const;
    /// The result columns (their `firstType` is not known: Null); none for a statement without rows.
    const std::vector<ColumnInfo>& columns() const;
    /// Steps to the next row; false after the last one. Raises SqlError when the step fails.
    bool next();
    /// A value of the current row.
    Value value(size_t column) const;
    /// Rows changed by an INSERT, UPDATE or DELETE, or by a block's last statement; 0 for the others.
    int64_t changes() const;
    /// The binds the statement ran with; a block's procedure calls have written their out-values into them.
    const Binds& binds() const;

private:
    std::unique_ptr<State> d;
};

} // namespace mavu::sql
