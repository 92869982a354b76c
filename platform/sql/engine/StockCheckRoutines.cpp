// sp_stock_checkdata: the checking procedure of the share-capital import, which applies the staged rows of
// tstockinfo_import to the security master.
#include "platform/sql/engine/StockCheckRoutines.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"

namespace mavu::sql {

namespace {

// How a staged text is converted before it is bound. Number and Integer can refuse a text, Text
// takes it as it is.
enum class Kind { Text, Number, Integer };

/// A staged column and the security column its value updates.
struct Mapped {
    // Key into StagedRow, hence lower-case, and also the name of the bind in the update.
    const char* staged;
    // Goes into updates of both tstockinfo and thisstockinfo, so both tables need the column.
    const char* column;
    Kind kind;
    // Names the value in the refusal of an invalid number; empty for Text, whose conversion cannot
    // fail.
    const char* caption;
};

// The size must equal the number of rows: spare elements would hold null pointers, which
// mappedValues would follow. The two issuer columns are Text because issuerId replaces their text
// with an id first.
constexpr std::array<Mapped, 40> kMapped{{
    {"zgb", "l_total_amount", Kind::Integer, "总股本"},
    {"ltgb", "l_turnover_amount", Kind::Integer, "流通股本"},
    {"syl", "en_repay_year", Kind::Number, "市盈率"},
    {"kdgb", "l_near_amount", Kind::Integer, "靠档股本"},
    {"ckjg", "en_reference_price", Kind::Number, "参考价格"},
    {"zxfl", "vc_mixed_type", Kind::Text, ""},
    {"gyj2", "en_fair_price2", Kind::Number, "公允价2"},
    {"fxrq", "l_publish_date", Kind::Integer, "发行日期"},
    {"ssrq", "l_listing_date", Kind::Integer, "网上上市日期"},
    {"ltrq", "l_turnover_date", Kind::Integer, "可流通日期"},
    {"zgxe", "l_uplimited_amount", Kind::Integer, "最高数量限额"},
    {"zdxe", "l_downlimited_amount", Kind::Integer, "最低数量限额"},
    {"pbdm", "vc_bloomberg_code", Kind::Text, ""},
    {"wxss", "l_wx_listing_date", Kind::Integer, "网下上市日期"},
    {"ltdm", "vc_ric_code", Kind::Text, ""},
    {"gjdm", "vc_international_code", Kind::Text, ""},
    {"mgdm", "vc_cusip_code", Kind::Text, ""},
    {"ygdm", "vc_sedol_code", Kind::Text, ""},
    {"zqbz", "vc_currency_no", Kind::Text, ""},
    {"zcgj", "vc_issue_country", Kind::Text, ""},
    {"fxgj", "vc_risk_country", Kind::Text, ""},
    {"mrdw", "l_buy_unit", Kind::Integer, "最小买入数量单位"},
    {"mcdw", "l_sale_unit", Kind::Integer, "最小卖出数量单位"},
    {"zclb", "c_asset_class", Kind::Text, ""},
    {"zqjc", "vc_stock_name", Kind::Text, ""},
    {"zqqc", "vc_stock_fullname", Kind::Text, ""},
    {"cxjg", "l_underwriter_id", Kind::Text, ""},
    {"jydm", "vc_contractid_id", Kind::Text, ""},
    {"zdyfl", "vc_custom_class", Kind::Text, ""},
    {"ckgz", "vc_reference_fa_code", Kind::Text, ""},
    {"jyhy", "c_trade_active", Kind::Text, ""},
    {"jydywfl", "vc_busin_classes", Kind::Text, ""},
    {"cqtpbz", "c_long_stop_flag", Kind::Text, ""},
    {"wsygzql", "en_venueestimate_prob", Kind::Number, "网上预估中签率"},
    {"cbxjygzql", "en_initestimate_prob", Kind::Number, "初步询价预估中签率"},
    {"ljxjygzql", "en_estimate_prob", Kind::Number, "累计询价预估中签率"},
    {"hzjybz", "c_hzjy_flag", Kind::Text, ""},
    {"zqfezl", "c_stock_fee_type", Kind::Text, ""},
    {"fxr", "l_company_id", Kind::Text, ""},
    {"ysqy", "l_mother_company_id", Kind::Text, ""},
}};

const QString kTaskName = QStringLiteral("股本信息导入");

/// One staged row by lower-case column name (trimmed texts; absent for NULL).
using StagedRow = std::map<std::string, QString>;

// Rows marked '0' are left out. Those marked '2' by applyRow for an unknown security are read
// again by the next call. The order matters when two rows name the same security, since the later
// one overwrites the earlier. The rows are copied out before applyRow changes the staging table.
std::vector<StagedRow> stagedRows(Database& db) {
    const ResultSet rows =
        db.query("select * from tstockinfo_import where c_check is null or c_check <> '0' order by row_num");
    std::vector<StagedRow> staged;
    for (size_t r = 0; r < rows.rowCount(); ++r) {
        StagedRow& row = staged.emplace_back();
        for (size_t c = 0; c < rows.columnCount(); ++c) {
            const QString text = cellString(rows, r, c).trimmed();
            // An empty text counts as NULL, so a blank in the import leaves the security's column
            // unchanged instead of clearing it.
            if (!text.isEmpty()) {
                row[QString::fromStdString(rows.columns()[c].name).toLower().toStdString()] = text;
            }
        }
    }
    return staged;
}

QString valueOf(const StagedRow& row, const char* column) {
    const auto found = row.find(column);
    return found == row.end() ? QString() : found->second;
}

/// The columns tstockmarketinfo copies from tstockinfo.
std::string marketInfoColumns(Database& db) {
    // One list serves as both the target and the source columns of the copy, so the two sides
    // cannot get out of step.
    const ResultSet columns = db.query(
        "select a.column_name from user_tab_columns a, user_tab_columns b where a.table_name = 'TSTOCKMARKETINFO' "
        "and b.table_name = 'TSTOCKINFO' and a.column_name = b.column_name order by a.column_id");
    QStringList names;
    for (size_t r = 0; r < columns.rowCount(); ++r) {
        names << cellString(columns, r, 0);
    }
    return names.join(u',').toStdString();
}

/// Runs the procedure's work; refusals are collected in `refused`.
class StockCheck {
public:
    StockCheck(Database& db, bool sjsPrice, bool issuerByCode)
        : m_db(db), m_sjsPrice(sjsPrice), m_issuerByCode(issuerByCode) {
        // Read once, so that the rows of a run are judged against the same day. The system record
        // must exist, as the row count is not checked.
        m_today = db.query("select l_init_date from tsysteminfo").integer(0, 0);
        const ResultSet types = db.query("select vc_value from tsysparameter where l_serial_no = 60413");
        if (types.rowCount() > 0 && !types.isNull(0, 0)) {
            // "1,2,,3" gives the three types 1, 2 and 3. Without the parameter the list stays
            // empty and no row changes a stock type.
            m_types = cellString(types, 0, 0).split(u',', Qt::SkipEmptyParts);
        }
    }

    void run() {
        for (const StagedRow& row : stagedRows(m_db)) {
            // A refused row does not stop the run; its reason is kept under its row number and the
            // next row follows.
            const QString refusal = applyRow(row);
            if (!refusal.isEmpty()) {
                m_refused << QStringLiteral("第") + valueOf(row, "row_num") + QStringLiteral("行:") + refusal;
            }
        }
    }

    QStringList refused() const { return m_refused; }

private:
    // Returns an empty text when the row was dealt with, else the reason for refusing it. The
    // refusals come before the first write, so a refused row changes nothing and stays staged. A
    // row of an earlier day goes to the history, one of an unknown security is marked, and the
    // others update the security and its market row.
    QString applyRow(const StagedRow& row) {
        const QString code = valueOf(row, "zqdm");
        const QString market = valueOf(row, "jysc");
        if (code.isEmpty() || market.isEmpty()) {
            return QStringLiteral("证券代码或交易市场为空");
        }
        Binds key;
        key.set("code", Value::text(code.toStdString()));
        key.set("market", Value::text(market.toStdString()));
        if (m_db.query("select 1 from tmarketinfo where c_market_no = :market", key).rowCount() == 0) {
            return QStringLiteral("交易市场[") + market + QStringLiteral("]不存在");
        }
        const ResultSet stock = m_db.query("select vc_inter_code, c_asset_class from tstockinfo where "
                                           "vc_report_code = :code and c_market_no = :market",
                                           key);
        const QString rq = valueOf(row, "rq");
        // Dates compare as yyyymmdd numbers: with a business date of 20240108, a row dated
        // 20240105 is history, while one with no date or "0" counts as 20240108.
        const int64_t date = rq.isEmpty() || rq == u"0" ? m_today : rq.toLongLong();
        QStringList sets;
        Binds values;
        const QString failure =
            mappedValues(row, stock.rowCount() > 0 && cellString(stock, 0, 1) == u"3" && market == u"1", date < m_today,
                         sets, values);
        if (!failure.isEmpty()) {
            return failure;
        }
        const Value interCode = stock.rowCount() > 0 ? stock.value(0, 0) : Value();
        // The same binds serve the statements below; the delete and the insert name only the day
        // and the code, or the code alone.
        values.set("inter_code", interCode);
        values.set("day", Value::integer(date));
        if (date < m_today) {
            // The staged row moves to the history even when the security is unknown or there is
            // nothing to set; only the update depends on those.
            moveToHistory(row);
            if (!interCode.isNull() && !sets.isEmpty()) {
                m_db.execute(("update thisstockinfo set " + sets.join(u',').toStdString() +
                              " where vc_inter_code = :inter_code and l_date = :day"),
                             &values);
            }
            return QString();
        }
        // No security is created here: the row stays staged with the mark '2', and this is not
        // reported as a refusal.
        if (interCode.isNull()) {
            Binds num;
            num.set("row_num", Value::integer(valueOf(row, "row_num").toLongLong()));
            m_db.execute("update tstockinfo_import set c_check = '2' where row_num = :row_num", &num);
            return QString();
        }
        if (!sets.isEmpty()) {
            m_db.execute(
                ("update tstockinfo set " + sets.join(u',').toStdString() + " where vc_inter_code = :inter_code"),
                &values);
        }
        // The day's row is replaced, not updated: the old one is deleted, then tstockinfo is
        // copied. The copy has to come after the update above to carry the new values.
        m_db.execute("delete from tstockmarketinfo where vc_inter_code = :inter_code and l_date = :day", &values);
        // The dictionary is asked at the first row that needs the list, and the answer is kept for
        // the rest of the run.
        if (m_marketColumns.empty()) {
            m_marketColumns = marketInfoColumns(m_db);
        }
        m_db.execute("insert into tstockmarketinfo (" + m_marketColumns + ") select " + m_marketColumns +
                         " from tstockinfo where vc_inter_code = :inter_code",
                     &values);
        return QString();
    }

    /// The assignments of the row's non-empty values; a refusal text for a value that cannot be taken.
    QString mappedValues(const StagedRow& row, bool shanghaiBond, bool history, QStringList& sets, Binds& values) {
        // Each assignment is added together with its bind. A zgb of "1000" gives "l_total_amount =
        // :zgb" with zgb bound to 1000.
        for (const Mapped& mapped : kMapped) {
            QString text = valueOf(row, mapped.staged);
            const std::string column = mapped.column;
            // The fee type is written to the current security only, never to a history row.
            if (text.isEmpty() || (history && column == "c_stock_fee_type")) {
                continue;
            }
            // The id takes the place of the name or code; the refusal quotes the staged text,
            // which the user can find in his file.
            if (column == "l_company_id" || column == "l_mother_company_id") {
                text = issuerId(text);
                if (text.isEmpty()) {
                    return (column == "l_company_id" ? QStringLiteral("发行人[") : QStringLiteral("原始权益人[")) +
                           valueOf(row, mapped.staged) + QStringLiteral("]不存在");
                }
            }
            // Stays true for Text. A zgb of "12.5" is no integer and refuses the whole row with
            // 总股本[12.5]不是有效的数值.
            bool ok = true;
            const Value value = mapped.kind == Kind::Integer  ? Value::integer(text.toLongLong(&ok))
                                : mapped.kind == Kind::Number ? Value::real(text.toDouble(&ok))
                                                              : Value::text(text.toStdString());
            if (!ok) {
                return QString::fromUtf8(mapped.caption) + u'[' + text + QStringLiteral("]不是有效的数值");
            }
            sets << QString::fromLatin1(mapped.column) + QStringLiteral(" = :") + QString::fromLatin1(mapped.staged);
            values.set(mapped.staged, value);
        }
        const QString type = valueOf(row, "zqlb");
        // A type outside the configured list is passed over without a refusal, and the rest of the
        // row is still applied.
        if (!type.isEmpty() && m_types.contains(type)) {
            sets << QStringLiteral("c_stock_type = :zqlb");
            values.set("zqlb", Value::text(type.toStdString()));
        }
        const QString price = valueOf(row, "gyj");
        bool ok = false;
        const double last = price.toDouble(&ok);
        // Unlike the mapped numbers, a missing or invalid price is ignored here. It is taken only
        // when the caller asked for it and the security has asset class '3' on market '1'.
        if (m_sjsPrice && shanghaiBond && ok) {
            sets << QStringLiteral("en_last_price = :gyj");
            values.set("gyj", Value::real(last));
        }
        return QString();
    }

    /// The issuer's id by name, or by code when the file gives codes; "" when there is none.
    QString issuerId(const QString& text) {
        Binds binds;
        binds.set("issuer", Value::text(text.toStdString()));
        const ResultSet found =
            m_db.query(m_issuerByCode ? "select l_issuer_id from tissuer where vc_issuer_code = :issuer"
                                      : "select l_issuer_id from tissuer where vc_issuer_name = :issuer",
                       binds);
        // If several issuers match, the first row found decides.
        return found.rowCount() > 0 ? cellString(found, 0, 0) : QString();
    }

    // Copies first and deletes second, both by row number. Since the insert uses "select *", the
    // two import tables must have matching columns in the same order.
    void moveToHistory(const StagedRow& row) {
        Binds binds;
        binds.set("row_num", Value::integer(valueOf(row, "row_num").toLongLong()));
        m_db.execute("insert into thisstockinfo_import select * from tstockinfo_import where row_num = :row_num",
                     &binds);
        m_db.execute("delete from tstockinfo_import where row_num = :row_num", &binds);
    }

    Database& m_db;
    bool m_sjsPrice;
    bool m_issuerByCode;
    // The business date as a yyyymmdd number.
    int64_t m_today = 0;
    QStringList m_types;
    QStringList m_refused;
    // Empty until a row first needs it.
    std::string m_marketColumns;
};

// Reasons of one call share one load count, the day's highest plus one: 1 when nothing is logged
// yet, 5 after 4.
void writeErrors(Database& db, const QStringList& reasons) {
    Binds binds;
    binds.set("task", Value::text(kTaskName.toStdString()));
    const ResultSet count =
        db.query("select nvl(max(l_load_count), 0) + 1 from timporterrorlog where l_date = sf_init_date");
    binds.set("load_count", count.value(0, 0));
    for (const QString& reason : reasons) {
        binds.set("reason", Value::text(reason.toStdString()));
        db.execute("insert into timporterrorlog (l_date, l_load_count, vc_task_name, vc_error_reason) values "
                   "(sf_init_date, :load_count, :task, :reason)",
                   &binds);
    }
}

// Runs the check in one transaction and reports through the error log and the fourth argument.
// Refused rows do not undo the others, but an exception rolls back the whole run and leaves its
// message as the single reason.
void stockCheckData(ProcedureCall& call) {
    Database& db = call.database();
    // An argument that was not passed counts as off.
    const auto flag = [&](size_t i) { return call.argumentCount() > i && call.argument(i).toText() == "1"; };
    QStringList refused;
    db.begin();
    try {
        StockCheck check(db, flag(0), flag(1));
        check.run();
        db.commit();
        // Taken over only after the commit, so a failure up to there is reported by its own
        // message alone.
        refused = check.refused();
    } catch (const std::exception& error) {
        db.rollback();
        refused = QStringList{QStringLiteral("执行存储过程失败:") + QString::fromUtf8(error.what())};
    }
    if (!refused.isEmpty()) {
        // Logged after the transaction has ended, so the rollback of a failed run does not take
        // the log rows with it.
        writeErrors(db, refused);
    }
    // The result is 1 as soon as one row was refused, even if others were applied. It is set only
    // if the caller passed a bind to receive it.
    if (call.argumentCount() > 3 && call.isBind(3)) {
        call.setOut(3, Value::integer(refused.isEmpty() ? 0 : 1));
    }
}

} // namespace

void registerStockCheckRoutines(Database& db) {
    db.registerProcedure("sp_stock_checkdata", stockCheckData);
}

} // namespace mavu::sql
