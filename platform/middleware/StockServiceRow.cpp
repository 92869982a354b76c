/*
 * Turns a service request into typed tstockbusiness rows, inserts them and reads them back. For a
 * request, one column table settles the packet name and the kind of each value; a batch starts
 * from the packet's row and lays each record item over it. Stored rows take their columns from the
 * result set instead, so they also carry ones a request cannot set, such as l_busin_no. Both sorts
 * are the same name-to-value map, and callers get at them through the Row readers, which turn a
 * missing column into 0 or an empty text.
 */
#include "platform/middleware/StockServiceRow.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include <QStringList>

#include "platform/base/MavuError.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/sql/Database.h"

namespace {

using mavu::sql::Value;

// Selects the conversion in valueOf: Text is kept as sent, Real goes through the amount checks,
// Integer is parsed on the spot. A blank Integer or Real becomes 0, while a blank Text stays
// empty.
enum class Kind { Integer, Real, Text };

/// A column of the row and the packet field that carries it.
struct Field {
    const char* column;
    // Differs from the column for vc_adjust_invest, which the packet carries as c_adjust_invest.
    // Refusals quote this name, as it is the one the sender used.
    const char* packetName;
    Kind kind;
};

// The size has to equal the number of entries: one entry too many does not compile, one too few
// leaves a last Field with null names that packetRow would still visit.
constexpr std::array<Field, 39> kFields = {{
    {"l_date", "l_date", Kind::Integer},
    {"vc_busin_opflag", "vc_busin_opflag", Kind::Text},
    {"l_fund_id", "l_fund_id", Kind::Integer},
    {"l_basecombi_id", "l_basecombi_id", Kind::Integer},
    {"vc_stockholder_id", "vc_stockholder_id", Kind::Text},
    {"vc_bind_seat", "vc_bind_seat", Kind::Text},
    {"c_invest_type", "c_invest_type", Kind::Text},
    {"vc_inter_code", "vc_inter_code", Kind::Text},
    {"l_target_fund", "l_target_fund", Kind::Integer},
    {"l_target_combi", "l_target_combi", Kind::Integer},
    {"c_target_invest_type", "c_target_invest_type", Kind::Text},
    {"en_occur_amount", "en_occur_amount", Kind::Real},
    {"en_price", "en_price", Kind::Real},
    {"vc_adjust_invest", "c_adjust_invest", Kind::Text},
    {"en_occur_cost", "en_occur_cost", Kind::Real},
    {"en_occur_profit", "en_occur_profit", Kind::Real},
    {"en_occur_cost_hk", "en_occur_cost_hk", Kind::Real},
    {"en_occur_profit_hk", "en_occur_profit_hk", Kind::Real},
    {"en_occur_cost_new", "en_occur_cost_new", Kind::Real},
    {"en_occur_profit_new", "en_occur_profit_new", Kind::Real},
    {"vc_adjust_profit", "vc_adjust_profit", Kind::Text},
    {"en_occur_intinvest", "en_occur_intinvest", Kind::Real},
    {"en_occur_intprofit", "en_occur_intprofit", Kind::Real},
    {"vc_adjust_intinvest", "vc_adjust_intinvest", Kind::Text},
    {"vc_adjust_intprofit", "vc_adjust_intprofit", Kind::Text},
    {"l_operate_enable_date", "l_operate_enable_date", Kind::Integer},
    {"l_operate_disable_date", "l_operate_disable_date", Kind::Integer},
    {"vc_memo", "vc_memo", Kind::Text},
    {"l_frozen_no", "l_frozen_no", Kind::Integer},
    {"vc_target_stock", "vc_target_stock", Kind::Text},
    {"c_position_flag", "c_position_flag", Kind::Text},
    {"c_influence_std_available", "c_influence_std_available", Kind::Text},
    {"l_detail_id", "l_detail_id", Kind::Integer},
    {"l_open_date", "l_open_date", Kind::Integer},
    {"l_open_time", "l_open_time", Kind::Integer},
    {"l_trade_date", "l_trade_date", Kind::Integer},
    {"vc_deal_no", "vc_deal_no", Kind::Text},
    {"l_return_date", "l_return_date", Kind::Integer},
    {"c_return_point", "c_return_point", Kind::Text},
}};

/// The fields of a record item in their order: vc_record_<i> and new_vc_record_<i>.
const QStringList kRecordFields = {"l_fund_id",         "l_basecombi_id", "c_invest_type", "vc_bind_seat",
                                   "vc_stockholder_id", "l_target_combi", "vc_inter_code", "en_occur_amount",
                                   "en_occur_cost",     "en_occur_profit"};
// Has l_target_fund at index 5, where kRecordFields has l_target_combi, so reading an item by the
// wrong list would shift every value from there on.
const QStringList kNewRecordFields = {"l_fund_id",         "l_basecombi_id", "c_invest_type",   "vc_bind_seat",
                                      "vc_stockholder_id", "l_target_fund",  "l_target_combi",  "vc_inter_code",
                                      "en_occur_amount",   "en_occur_cost",  "en_occur_profit", "c_position_flag"};

/// The position column an operation's figure is booked into, beyond its own column of tstockbusiness.
AmountColumn bookedColumn(const char* column) {
    // The table is part of the answer because column names repeat: en_occur_cost goes to
    // tunitstock.en_untransfered_invest, en_occur_cost_hk to the column of that name in
    // tsettleunitstock.
    const std::array<std::pair<std::string_view, AmountColumn>, 7> booked = {{
        {"en_occur_amount", {"tunitstock", "l_current_amount"}},
        {"en_occur_cost", {"tunitstock", "en_untransfered_invest"}},
        {"en_occur_cost_new", {"tunitstock", "en_untransfered_invest_new"}},
        {"en_occur_profit", {"tunitstock", "en_accumulate_profit"}},
        {"en_occur_profit_new", {"tunitstock", "en_accumulate_profit_new"}},
        {"en_occur_cost_hk", {"tsettleunitstock", "en_untransfered_invest"}},
        {"en_occur_profit_hk", {"tsettleunitstock", "en_accumulate_profit"}},
    }};
    for (const auto& [name, target] : booked) {
        if (name == column) {
            return target;
        }
    }
    // en_price, for one, is not in the list and comes back as tstockbusiness.en_price, the column
    // valueOf has just checked it against.
    return {"tstockbusiness", column};
}

Value valueOf(const ServiceContext& context, const Field& field, const QString& text) {
    if (field.kind == Kind::Text) {
        return Value::text(text.toStdString());
    }
    const QString what = QString::fromLatin1(field.packetName);
    if (field.kind == Kind::Real) {
        // The result is dropped, as this call only checks the figure against the operation's own
        // column. The next one checks it against the column it is later added to, so
        // en_occur_amount has to suit both tstockbusiness.en_occur_amount and
        // tunitstock.l_current_amount.
        RequestAmount(context, text, what, {"tstockbusiness", field.column}, AmountSign::Any, WhenEmpty::Zero);
        return RequestAmount(context, text, what, bookedColumn(field.column), AmountSign::Any, WhenEmpty::Zero);
    }
    if (text.isEmpty()) {
        return Value::integer(0);
    }
    bool ok = false;
    // toLongLong clears ok for trailing characters and for overflow alike, so "12a" is refused
    // instead of being read as 12.
    const Value value = Value::integer(text.toLongLong(&ok));
    if (!ok) {
        throw MavuError(context.service + QStringLiteral("：") + QString::fromLatin1(field.packetName) +
                        QStringLiteral("[") + text + QStringLiteral("]有误"));
    }
    return value;
}

// The reference points into the static table and stays valid. A name in one of the record lists
// that kFields lacks ends in the exception below, at the first batch item that reaches it.
const Field& fieldOfColumn(const QString& column) {
    for (const Field& field : kFields) {
        if (column == QLatin1String(field.column)) {
            return field;
        }
    }
    throw MavuError(QStringLiteral("未知的证券业务字段") + column);
}

StockRow packetRow(const ServiceContext& context) {
    StockRow row;
    for (const Field& field : kFields) {
        // Sets every column of the table, blank ones included, so an insert of this row names them
        // all and their database defaults do not come into play.
        row.set(field.column, valueOf(context, field, RequestText(context, QString::fromLatin1(field.packetName))));
    }
    return row;
}

/// The record item `index` over the packet's row; an item of the wrong field count is refused.
StockRow recordRow(const ServiceContext& context, const StockRow& base, const QString& prefix,
                   const QStringList& fields, int index) {
    const QString item = RequestText(context, prefix + QString::number(index));
    // split keeps empty parts, so "5||1" gives three values and the positions hold. An empty item
    // gives a single empty part and fails the count test.
    const QStringList values = item.split(u'|');
    if (values.size() < fields.size()) {
        throw MavuError(context.service + QStringLiteral("：") + prefix + QString::number(index) + QStringLiteral("[") +
                        item + QStringLiteral("]有误"));
    }
    StockRow row = base;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Field& field = fieldOfColumn(fields[i]);
        // A blank part replaces the packet's value too: with l_fund_id 5 in the packet and an
        // empty first part, the row gets l_fund_id 0, not 5.
        row.set(field.column, valueOf(context, field, values[i].trimmed()));
    }
    return row;
}

// Item 0 alone decides for the whole batch, and new_vc_record_ wins when a request carries both
// forms.
QString recordPrefix(const ServiceContext& context) {
    return RequestText(context, QStringLiteral("new_vc_record_0")).isEmpty() ? QStringLiteral("vc_record_")
                                                                             : QStringLiteral("new_vc_record_");
}

StockRow rowOf(const mavu::sql::ResultSet& rows, size_t r) {
    StockRow row;
    for (size_t c = 0; c < rows.columnCount(); ++c) {
        row.set(rows.columns()[c].name, rows.value(r, c));
    }
    return row;
}

} // namespace

// A missing column reads as 0, the same value a blank integer field is given, so callers can take
// 0 as "not given" without asking which it was.
qint64 RowInteger(const StockRow& row, const char* column) {
    const Value* value = row.find(column);
    return value ? value->toInt() : 0;
}

Value RowAmount(const StockRow& row, const char* column) {
    const Value* value = row.find(column);
    return value && !value->isNull() ? *value : Value::integer(0);
}

QString RowText(const StockRow& row, const char* column) {
    const Value* value = row.find(column);
    return value && !value->isNull() ? QString::fromStdString(value->toText()) : QString();
}

// Needs both the count and a first item; a count alone leaves the request a single operation.
// Verdict calls use the same test to choose between one stored row and its batch.
bool HasBatchRecords(const ServiceContext& context) {
    return !RequestText(context, QStringLiteral("vc_batch_count")).isEmpty() &&
           (!RequestText(context, QStringLiteral("vc_record_0")).isEmpty() ||
            !RequestText(context, QStringLiteral("new_vc_record_0")).isEmpty());
}

std::vector<StockRow> RequestRows(const ServiceContext& context) {
    // Built before the batch test, so a malformed number in the packet itself refuses a batch even
    // where each item would replace that field.
    const StockRow base = packetRow(context);
    if (!HasBatchRecords(context)) {
        return {base};
    }
    const int count =
        RequestCount(context, QStringLiteral("vc_batch_count"), QStringLiteral("批量记录数"), context.request.Count());
    const QString prefix = recordPrefix(context);
    const QStringList& fields = prefix == u"vc_record_" ? kRecordFields : kNewRecordFields;
    std::vector<StockRow> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back(recordRow(context, base, prefix, fields, i));
    }
    return rows;
}

void InsertStockRow(mavu::sql::Database& db, const StockRow& row) {
    QStringList columns;
    QStringList values;
    // Names go into the statement's text and values only into binds, so names must come from code,
    // as those of kFields do. A row with l_date and l_fund_id gives "(l_date, l_fund_id,
    // d_datetime) values (:l_date, :l_fund_id, sysdate)". The row must not hold d_datetime itself,
    // or the column would be listed twice.
    for (const auto& [name, value] : row.named) {
        columns.append(QString::fromStdString(name));
        values.append(u':' + QString::fromStdString(name));
    }
    // execute takes its binds by non-const pointer; the copy keeps the caller's row as it was.
    StockRow binds = row;
    db.execute((QStringLiteral("insert into tstockbusiness (") + columns.join(QStringLiteral(", ")) +
                QStringLiteral(", d_datetime) values (") + values.join(QStringLiteral(", ")) +
                QStringLiteral(", sysdate)"))
                   .toStdString(),
               &binds);
}

std::optional<StockRow> StoredRow(mavu::sql::Database& db, qint64 businNo) {
    StockRow binds;
    binds.set("busin", Value::integer(businNo));
    const mavu::sql::ResultSet rows = db.query("select * from tstockbusiness where l_busin_no = :busin", binds);
    if (rows.rowCount() == 0) {
        return std::nullopt;
    }
    return rowOf(rows, 0);
}

std::vector<StockRow> BatchRows(mavu::sql::Database& db, qint64 batchNo) {
    StockRow binds;
    binds.set("batch", Value::integer(batchNo));
    // The order matters to a verdict, which applies the rows one after another: numbers are drawn
    // in item order, so the batch is replayed as it was recorded.
    const mavu::sql::ResultSet rows =
        db.query("select * from tstockbusiness where l_batch_no = :batch order by l_busin_no", binds);
    std::vector<StockRow> list;
    for (size_t r = 0; r < rows.rowCount(); ++r) {
        list.push_back(rowOf(rows, r));
    }
    return list;
}
