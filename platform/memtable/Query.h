#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <QString>
#include <QStringList>
#include <QVariantMap>

class TQmDataSet;

namespace mavu::sql {
struct Binds;
class Database;
} // namespace mavu::sql

namespace mavu::memtable {

/// The module's database (the "Z92Database" component's); raises SqlError as a query on it would.
mavu::sql::Database& moduleDatabase();

/// Runs a block that makes a row where it is missing and then changes it, once more when another host made that row
/// at the same moment (on a server the block then meets the row's key once that host commits).
void executeMakingRow(mavu::sql::Database& db, const std::string& block, mavu::sql::Binds& binds);

/// Runs a select on the module's database with `binds` (`:name` → value) and calls `row` for each record.
void selectRows(const QString& sql, const QVariantMap& binds, const std::function<void(const TQmDataSet&)>& row);
/// Runs a statement or block on the module's database with `binds`.
void execute(const QString& sql, const QVariantMap& binds);

/// A column of a cached row: its name and the row member it fills.
template <typename Row> struct Column {
    const char* name;
    std::variant<int Row::*, QString Row::*, double Row::*> member;
};
template <typename Row> using Columns = std::vector<Column<Row>>;

/// The select list of `columns`, in their order.
template <typename Row> QString selectList(const Columns<Row>& columns) {
    QStringList names;
    for (const Column<Row>& column : columns) {
        names.append(QString::fromLatin1(column.name));
    }
    return names.join(QStringLiteral(", "));
}

int integerAt(const TQmDataSet& record, int field);
QString textAt(const TQmDataSet& record, int field);
double realAt(const TQmDataSet& record, int field);

/// The current record of a select over `selectList(columns)` as a row.
template <typename Row> Row readRow(const TQmDataSet& record, const Columns<Row>& columns) {
    Row row;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        std::visit(
            [&](auto member) {
                using Field = std::remove_reference_t<decltype(row.*member)>;
                if constexpr (std::is_same_v<Field, int>) {
                    row.*member = integerAt(record, i);
                } else if constexpr (std::is_same_v<Field, double>) {
                    row.*member = realAt(record, i);
                } else {
                    row.*member = textAt(record, i);
                }
            },
            columns[static_cast<size_t>(i)].member);
    }
    return row;
}

} // namespace mavu::memtable
