#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QVariant>

namespace mavu::dataset {

/// A dataset filter expression: comparisons `a op b` (op one of = <> < <= > >=) joined by `and`
/// (binding first) and `or`. An operand is `rownum` (the row's 1-based place in the unfiltered
/// rows), a field name (case-insensitive), a number or a 'quoted' text ('' for a quote).
/// Numbers compare as numbers, anything else by its text; a NULL operand matches nothing.
/// Examples: " rownum >= 3 and rownum <= 5", " 1 = 2 ", "vc_code = '600000' or l_id > 10".
class FilterExpression {
public:
    /// Field index of a name, -1 when the dataset has no such field.
    using FieldLookup = std::function<int(const QString& name)>;
    /// Value of a field of the row under test.
    using FieldReader = std::function<QVariant(int field)>;

    /// Raises MavuError for a text that is no expression or names a missing field.
    FilterExpression(const QString& text, const FieldLookup& lookup);

    bool matches(qlonglong rownum, const FieldReader& field) const;
    /// For a filter of rownum bounds only (comparisons of rownum with numbers joined by `and`), the places
    /// [begin, end) among `rows` rows (from 0) of the rows it admits, which are found without testing each row;
    /// none for any other filter.
    std::optional<std::pair<size_t, size_t>> rownumSlice(size_t rows) const;

private:
    struct Operand {
        enum class Kind { Rownum, Field, Constant } kind = Kind::Constant;
        int field = -1;
        QVariant constant;
    };
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge };
    struct Comparison {
        Operand left;
        Op op = Op::Eq;
        Operand right;
    };
    using Conjunction = std::vector<Comparison>;

    std::vector<Conjunction> m_disjunction;
};

} // namespace mavu::dataset
