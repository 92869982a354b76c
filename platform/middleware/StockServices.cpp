/*
 * Serves the security operations of six services through one handler, which tells them apart by
 * the service name in the context. A call without an operation number records new rows; a call
 * with one passes or rejects rows that wait for review. Both ways meet in applyChecked, which
 * changes positions: at once when no review is required, otherwise when the verdict passes. Each
 * way checks operator, codes and rights for all its rows before it writes the first. Refusals are
 * thrown as MavuError, and nothing here commits or rolls back, so the transaction is left to the
 * caller.
 */
#include "platform/middleware/StockServices.h"

#include <array>
#include <vector>

#include <QStringList>

#include "platform/base/MavuError.h"
#include "platform/middleware/ServiceLog.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/middleware/StockCover.h"
#include "platform/middleware/StockEffects.h"
#include "platform/middleware/StockServiceRow.h"
#include "platform/middleware/StockUsableMove.h"
#include "platform/sql/Database.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

// One answer for every row a verdict cannot act on: unknown number, already judged, deleted or
// already dealt with.
const QString kDone = QStringLiteral("该记录已经被操作,不能再次进行操作!");

/// The codes each service serves.
const std::array<std::pair<const char*, QStringList>, 6> kServiceCodes = {{
    {"svc_mavu_changestock", {"201", "202", "209", "211", "212", "213", "214", "215", "216", "217",
                              "218", "219", "220", "225", "226", "241", "242", "252", "253", "254"}},
    {"svc_frozen_stk", {"203", "204"}},
    {"svc_canclfrostk", {"205", "206"}},
    {"svc_move_stock", {"207", "208", "210", "224", "251"}},
    {"svc_uptrade_stk", {"221", "222", "223"}},
    {"svc_move_codes", {"231"}},
}};

/// The review parameter of a code; single transfers and transfer batches have one each.
int reviewParameter(const QString& code, size_t batchRows) {
    // 207 with one row reads parameter 30213, with two or more 60189; 224 reads 60189 whatever the
    // number of rows. A text that is no number becomes 0 and falls through to the last line.
    const int value = code.toInt();
    if (value == 207 || value == 208 || value == 210 || value == 251) {
        return batchRows >= 2 ? 60189 : 30213;
    }
    if (value == 224) {
        return 60189;
    }
    if (value >= 203 && value <= 206) {
        return 30209;
    }
    if (value >= 221 && value <= 223) {
        return 30214;
    }
    // The codes that checkServes lets through and that get this far are 231 and those of
    // svc_mavu_changestock, which share 30208.
    return value == 231 ? 30219 : 30208;
}

// A parameter that is empty or "0" switches the review off; any other text switches it on.
bool waitsForReview(ServiceContext& context, const QString& code, size_t batchRows) {
    const QString value = ServiceParameter(context.database, reviewParameter(code, batchRows));
    return !value.isEmpty() && value != u"0";
}

// Service and code have to match in the same entry: 207 is a known code, yet svc_frozen_stk
// refuses it because only svc_move_stock lists it.
void checkServes(const ServiceContext& context, const QString& code) {
    for (const auto& [service, codes] : kServiceCodes) {
        if (context.service == QLatin1String(service) && codes.contains(code)) {
            return;
        }
    }
    throw MavuError(context.service + QStringLiteral("：业务类别[") + code + QStringLiteral("]不由本服务处理"));
}

/// The packet's operator field must name the session's operator.
void checkSessionOperator(const ServiceContext& context, const char* field) {
    // Compared as text, so an empty field or "007" for operator 7 is refused. The field differs by
    // call: l_operator_no when recording, l_check_operator when judging.
    const QString named = RequestText(context, QString::fromLatin1(field));
    if (named != QString::number(context.operatorNo)) {
        throw MavuError(QStringLiteral("操作员[") + named + QStringLiteral("]不是登录操作员[") +
                        QString::number(context.operatorNo) + QStringLiteral("]"));
    }
}

// The layer is "1" for a fund and "3" for a combi, the right '2' to operate and '3' to review. The
// first character of the layer also picks the noun of the message.
void checkRight(ServiceContext& context, const char* layer, qint64 id, char right) {
    if (!OperatorHoldsRight(context, layer, int(id), right)) {
        const QString what = *layer == '1' ? QStringLiteral("基金") : QStringLiteral("组合");
        throw MavuError(QStringLiteral("操作员[%1]没有%2[%3]的%4权限")
                            .arg(context.operatorNo)
                            .arg(what)
                            .arg(id)
                            .arg(right == '3' ? QStringLiteral("复核") : QStringLiteral("操作")));
    }
}

/// The right on the row's fund and combi and on its target fund and combi; a cancellation names a freeze record
/// of the row's own fund and combi.
void checkRights(ServiceContext& context, const StockRow& row, char right) {
    checkRight(context, "1", RowInteger(row, "l_fund_id"), right);
    checkRight(context, "3", RowInteger(row, "l_basecombi_id"), right);
    // 0 stands for "no target", the value a blank field gets, so operations within one fund or
    // combi skip these tests.
    if (RowInteger(row, "l_target_fund") != 0) {
        checkRight(context, "1", RowInteger(row, "l_target_fund"), right);
    }
    if (RowInteger(row, "l_target_combi") != 0) {
        checkRight(context, "3", RowInteger(row, "l_target_combi"), right);
    }
    const QString code = RowText(row, "vc_busin_opflag");
    if (code != u"205" && code != u"206") {
        return;
    }
    Binds binds;
    binds.set("serial", Value::integer(RowInteger(row, "l_frozen_no")));
    const mavu::sql::ResultSet record = context.database.query(
        "select l_fund_id, l_basecombi_id from tstockfrozendetail where l_serial_no = :serial", binds);
    // The rights above were tested on the fund and combi the row names, while l_frozen_no points
    // to a record with its own. Without this comparison, a right on one combi would be enough to
    // name a freeze of another.
    if (record.rowCount() > 0 && (record.integer(0, 0) != RowInteger(row, "l_fund_id") ||
                                  record.integer(0, 1) != RowInteger(row, "l_basecombi_id"))) {
        throw MavuError(QStringLiteral("冻结记录[%1]不属于组合[%2]")
                            .arg(RowInteger(row, "l_frozen_no"))
                            .arg(RowInteger(row, "l_basecombi_id")));
    }
}

// On a verdict the packet is the reviewer's, so its own memo goes first and the stored row's
// vc_memo, written at recording, is the fallback.
QString frozenMemoOf(const ServiceContext& context, const StockRow& row) {
    const QString memo = RequestText(context, QStringLiteral("vc_frozen_memo"));
    return memo.isEmpty() ? RowText(row, "vc_memo") : memo;
}

// The database's clock, through the same function that fills l_check_time, so making and review
// times compare regardless of the application host.
qint64 serverTime(mavu::sql::Database& db) {
    return db.query("select sf_get_inttime from dual").integer(0, 0);
}

/// The operation-log row of a call on the operation of `row`.
void writeLog(ServiceContext& context, const StockRow& row, const QString& remarks, int checkOperator) {
    WriteServiceLog(context, RowText(row, "vc_busin_opflag"), remarks, checkOperator);
}

QString operationText(const StockRow& row) {
    return QStringLiteral("证券业务[") + RowText(row, "vc_busin_opflag") + QStringLiteral("]操作[") +
           QString::number(RowInteger(row, "l_busin_no")) + QStringLiteral("]批次[") +
           QString::number(RowInteger(row, "l_batch_no")) + QStringLiteral("]");
}

/// The server's columns of a new row: numbers, maker, time and its review state.
void stampNewRow(ServiceContext& context, StockRow& row, qint64 businNo, qint64 batchNo, bool waits) {
    row.set("l_busin_no", Value::integer(businNo));
    row.set("l_batch_no", Value::integer(batchNo));
    row.set("l_time", Value::integer(serverTime(context.database)));
    row.set("l_operator_no", Value::integer(context.operatorNo));
    // "1" with deal flag "0" is the one state judgedRows accepts. A row that needs no review
    // starts as "2" and "1", so a later verdict on it is refused.
    row.set("c_check_flag", Value::text(waits ? "1" : "2"));
    row.set("c_deal_flag", Value::text(waits ? "0" : "1"));
    row.set("c_del_status", Value::text("0"));
    row.set("l_check_date", Value::integer(0));
    row.set("l_check_time", Value::integer(0));
    row.set("l_check_operator", Value::integer(0));
    // Only rows with a return date get the flag. The others do not hold the column, so their
    // insert leaves it at its default.
    if (RowInteger(row, "l_return_date") > 0) {
        row.set("c_return_deal_flag", Value::text("0"));
    }
}

/// Applies the row once its position covers what it takes.
void applyChecked(ServiceContext& context, const StockRow& row) {
    StockPositions positions(context.database);
    // The check has to come before the change, as it reads the very position that is about to be
    // altered. Rows pass here one at a time: with 100 held and two rows taking 60 each, the second
    // is measured against the 40 left.
    CheckStockCover(positions, row);
    ApplyStockRow(context.database, row, frozenMemoOf(context, row));
}

int record(ServiceContext& context) {
    checkSessionOperator(context, "l_operator_no");
    std::vector<StockRow> rows = RequestRows(context);
    // A loop of its own, so a bad last item refuses the request before a number is drawn or a row
    // inserted.
    for (const StockRow& row : rows) {
        checkServes(context, RowText(row, "vc_busin_opflag"));
        CheckStockAmountSign(context, row);
        checkRights(context, row, '2');
    }
    // Settled once for the request, so its rows either all wait or are all applied.
    const bool waits = waitsForReview(context, RowText(rows.front(), "vc_busin_opflag"), rows.size());
    qint64 batchNo = 0;
    for (StockRow& row : rows) {
        const qint64 businNo = context.database.query("select seqbusinno.nextval from dual").integer(0, 0);
        // The first operation number doubles as the batch number: with 501 and 502 drawn, both
        // rows get batch 501, and a single row has its own number as batch. 0 means none has been
        // drawn yet.
        batchNo = batchNo == 0 ? businNo : batchNo;
        stampNewRow(context, row, businNo, batchNo, waits);
        InsertStockRow(context.database, row);
        // A waiting row is only stored; its position stays untouched until judge passes it.
        if (!waits) {
            applyChecked(context, row);
        }
    }
    context.reply.Add(QStringLiteral("c_check"), waits ? QStringLiteral("1") : QStringLiteral("0"));
    context.reply.Add(QStringLiteral("l_busin_no"), QString::number(RowInteger(rows.front(), "l_busin_no")));
    context.reply.Add(QStringLiteral("l_batch_no"), QString::number(batchNo));
    writeLog(context, rows.front(),
             operationText(rows.front()) + (waits ? QStringLiteral("进入复核队列") : QStringLiteral("已处理")), 0);
    return 0;
}

/// The rows a verdict acts on, each checked before any is changed.
std::vector<StockRow> judgedRows(ServiceContext& context) {
    const qint64 businNo = RequestInteger(context, QStringLiteral("l_busin_no"), QStringLiteral("业务序号"));
    const std::optional<StockRow> stored = StoredRow(context.database, businNo);
    if (!stored) {
        throw MavuError(kDone);
    }
    // Record items in a verdict only signal that the whole batch is meant. Their contents are not
    // read; the rows come from the table under the batch number of the named operation.
    std::vector<StockRow> rows = HasBatchRecords(context)
                                     ? BatchRows(context.database, RowInteger(*stored, "l_batch_no"))
                                     : std::vector{*stored};
    for (const StockRow& row : rows) {
        // One row out of the waiting state refuses the entire verdict, which keeps a batch from
        // being judged in part.
        if (RowText(row, "c_check_flag") != u"1" || RowText(row, "c_del_status") == u"1" ||
            RowText(row, "c_deal_flag") == u"1") {
            throw MavuError(kDone);
        }
        checkServes(context, RowText(row, "vc_busin_opflag"));
        checkRights(context, row, '3');
        // Asked only when maker and reviewer are the same operator; a verdict on someone else's
        // row needs just the review right.
        if (RowInteger(row, "l_operator_no") == context.operatorNo) {
            RequireOwnReviewAllowed(context.database);
        }
    }
    return rows;
}

int judge(ServiceContext& context, const QString& verdict) {
    checkSessionOperator(context, "l_check_operator");
    const std::vector<StockRow> rows = judgedRows(context);
    // The dispatcher lets through "3" and "4" only, so whatever is not a pass here is a rejection.
    const bool pass = verdict == u"3";
    for (const StockRow& row : rows) {
        Binds binds;
        binds.set("busin", Value::integer(RowInteger(row, "l_busin_no")));
        binds.set("flag", Value::text(verdict.toStdString()));
        // A pass marks the row as dealt with, a rejection leaves "0". Either way c_check_flag
        // moves off "1", so the row cannot be judged a second time.
        binds.set("deal", Value::text(pass ? "1" : "0"));
        binds.set("op", Value::integer(context.operatorNo));
        binds.set("memo", RequestTextValue(context, "vc_check_memo"));
        context.database.execute(
            "update tstockbusiness set c_check_flag = :flag, c_deal_flag = :deal, l_check_date = sf_init_date, "
            "l_check_time = sf_get_inttime, l_check_operator = :op, vc_check_memo = :memo where l_busin_no = :busin",
            &binds);
        if (pass) {
            // Works on the row as read before the update, so its flags in memory are still those
            // of a waiting row. A row that fails its cover check ends the loop by exception, after
            // earlier rows have been applied.
            applyChecked(context, row);
        }
    }
    // Carries the verdict itself, "3" or "4", whereas a recording call answers "1" for waiting and
    // "0" for done.
    context.reply.Add(QStringLiteral("c_check"), verdict);
    context.reply.Add(QStringLiteral("l_busin_no"), QString::number(RowInteger(rows.front(), "l_busin_no")));
    context.reply.Add(QStringLiteral("l_batch_no"), QString::number(RowInteger(rows.front(), "l_batch_no")));
    writeLog(context, rows.front(),
             operationText(rows.front()) + (pass ? QStringLiteral("复核通过") : QStringLiteral("复核拒绝")),
             context.operatorNo);
    return 0;
}

bool isEtfRequest(const ServiceContext& context) {
    return context.service == u"svc_move_stock" && RequestText(context, QStringLiteral("vc_busin_opflag")) == u"0" &&
           RequestText(context, QStringLiteral("vc_isfutures")) == u"0";
}

/// The request names only the fund and its ETF combi; which holdings move is not this module's to say.
int etfRequest(ServiceContext& context) {
    checkSessionOperator(context, "l_operator_no");
    Binds binds;
    binds.set("fund", Value::integer(RequestInteger(context, QStringLiteral("l_fund_id"), QStringLiteral("基金序号"))));
    binds.set("combi",
              Value::integer(RequestInteger(context, QStringLiteral("l_basecombi_id"), QStringLiteral("组合序号"))));
    // The count is 0 both for an unknown combi and for one of another fund, so the two get the
    // same refusal.
    if (context.database.query("select count(*) from tcombi where l_combi_id = :combi and l_fund_id = :fund", binds)
            .integer(0, 0) == 0) {
        throw MavuError(QStringLiteral("组合[%1]不属于基金[%2]")
                            .arg(binds.find("combi")->toInt())
                            .arg(binds.find("fund")->toInt()));
    }
    context.reply.Add(QStringLiteral("c_check"), QStringLiteral("0"));
    WriteServiceLog(context, QString(),
                    QStringLiteral("ETF主动组合证券划转到被动组合:基金[%1]组合[%2]")
                        .arg(binds.find("fund")->toInt())
                        .arg(binds.find("combi")->toInt()),
                    0);
    return 0;
}

} // namespace

int ServeStockOperation(ServiceContext& context) {
    if (IsUsableMoveRequest(context)) {
        return ServeUsableMove(context);
    }
    // Has to be asked before record: this request carries code "0", which no service lists, and
    // checkServes would refuse it.
    if (isEtfRequest(context)) {
        return etfRequest(context);
    }
    const QString businNo = RequestText(context, QStringLiteral("l_busin_no"));
    // A number that is missing or "0" marks a new operation; any other is taken as the row to be
    // judged.
    if (businNo.isEmpty() || businNo == u"0") {
        return record(context);
    }
    const QString verdict = RequestText(context, QStringLiteral("c_check_flag"));
    if (verdict == u"3" || verdict == u"4") {
        return judge(context, verdict);
    }
    // Reached with an operation number but no usable verdict, an empty c_check_flag included.
    throw MavuError(context.service + QStringLiteral("：复核标志[") + verdict + QStringLiteral("]有误"));
}

// All names share one handler, so a new service needs only an entry in kServiceCodes to be
// registered, removed and checked against its codes.
void registerStockServices() {
    for (const auto& service : kServiceCodes) {
        ServiceRegistry::instance().registerService(QString::fromLatin1(service.first), ServeStockOperation);
    }
}

void unregisterStockServices() {
    for (const auto& service : kServiceCodes) {
        ServiceRegistry::instance().unregisterService(QString::fromLatin1(service.first));
    }
}

// Together with the functions below, opens the file-local helpers to other modules, so that
// operations recorded elsewhere follow the same operator, right and stamping rules.
void RequireStockSessionOperator(const ServiceContext& context) {
    checkSessionOperator(context, "l_operator_no");
}

void RequireStockOperateRight(ServiceContext& context, const char* layer, qint64 id) {
    checkRight(context, layer, id, '2');
}

// The caller draws the numbers and decides on the review. Stamping comes before InsertStockRow,
// which writes only the columns the row holds.
void StampStockRow(ServiceContext& context, StockRow& row, qint64 businNo, qint64 batchNo, bool waits) {
    stampNewRow(context, row, businNo, batchNo, waits);
}

// The row must be stamped already, as the text quotes its operation and batch numbers and would
// show 0 for both. The 0 passed on stands for "no reviewer".
void WriteStockServiceLog(ServiceContext& context, const StockRow& row, const QString& outcome) {
    writeLog(context, row, operationText(row) + outcome, 0);
}
