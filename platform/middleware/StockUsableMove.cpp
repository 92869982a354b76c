/*
 * Moves usable quantity between two positions by raising one figure on each side, and takes such a
 * move back later. ServeUsableMove picks usableMove or giveBack by the request's code. Both check
 * the session's operator and his rights before they write, change the figures through
 * StockPositions and store their row through storeProcessed. The stored 261 row links the two:
 * usableMove leaves its c_return_deal_flag at '0', and giveBack reverses a row only while that '0'
 * is there.
 */
#include "platform/middleware/StockUsableMove.h"

#include "platform/base/MavuError.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/middleware/StockCover.h"
#include "platform/middleware/StockPositions.h"
#include "platform/middleware/StockServiceRow.h"
#include "platform/middleware/StockServices.h"
#include "platform/sql/Database.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

void requireRights(ServiceContext& context, const StockRow& row) {
    RequireStockOperateRight(context, "1", RowInteger(row, "l_fund_id"));
    RequireStockOperateRight(context, "3", RowInteger(row, "l_basecombi_id"));
    RequireStockOperateRight(context, "3", RowInteger(row, "l_target_combi"));
}

/// The 261 row's figures are still there to reverse: the source's frozen and the target's unfrozen quantity cover
/// its amount, and so does the target's usable quantity.
bool reversible(StockPositions& positions, const StockRow& move, const Value& amount) {
    const PositionKey source = SourceKey(move);
    const PositionKey target = TargetKey(move);
    // With an amount of 100, a source frozen 100, a target unfrozen 100 and a target usable 60,
    // the last comparison fails and nothing is reversed, because the target can no longer hand
    // back the full 100.
    return CompareAmounts(positions.FigureOrZero("tunitstock", source, "l_frozen_amount"), amount) >= 0 &&
           CompareAmounts(positions.FigureOrZero("tunitstock", target, "l_unfrozen_amount"), amount) >= 0 &&
           CompareAmounts(positions.FigureOrZero("tunitstock", target, kUsableUnits), amount) >= 0;
}

/// Stores the row as a processed operation of the session's operator in the batch (its own when 0).
qint64 storeProcessed(ServiceContext& context, StockRow& row, qint64 batchNo) {
    const qint64 businNo = context.database.query("select seqbusinno.nextval from dual").integer(0, 0);
    // A batch number of 0 makes the row its own batch: business number 812 is stored with batch
    // 812. The numbers are stamped into the caller's row, which is where usableMove reads them for
    // the reply; the false says that the row does not wait for review.
    StampStockRow(context, row, businNo, batchNo == 0 ? businNo : batchNo, false);
    InsertStockRow(context.database, row);
    return businNo;
}

int usableMove(ServiceContext& context) {
    RequireStockSessionOperator(context);
    StockRow row = RequestRows(context).front();
    requireRights(context, row);
    const Value amount = RowAmount(row, "en_occur_amount");
    // Zero is refused as well as a negative amount, which would lower the figures instead of
    // raising them.
    if (AmountSignOf(amount) <= 0) {
        throw MavuError(QStringLiteral("划转数量不合法!"));
    }
    StockPositions positions(context.database);
    // The cover is judged before the row is stored and the figures rise, so on the position as it
    // was before this move.
    CheckStockCover(positions, row);
    row.set("c_return_deal_flag", Value::text("0"));
    storeProcessed(context, row, RequestInteger(context, QStringLiteral("l_batch_no"), QStringLiteral("批次号")));
    positions.AddUnit(SourceKey(row), {{"l_frozen_amount", amount}});
    positions.AddUnit(TargetKey(row), {{"l_unfrozen_amount", amount}});
    context.reply.Add(QStringLiteral("c_check"), QStringLiteral("0"));
    context.reply.Add(QStringLiteral("l_busin_no"), QString::number(RowInteger(row, "l_busin_no")));
    context.reply.Add(QStringLiteral("l_batch_no"), QString::number(RowInteger(row, "l_batch_no")));
    WriteStockServiceLog(context, row, QStringLiteral("已处理"));
    return 0;
}

int giveBack(ServiceContext& context) {
    RequireStockSessionOperator(context);
    const qint64 moveNo = RequestInteger(context, QStringLiteral("l_busin_no"), QStringLiteral("业务序号"));
    const std::optional<StockRow> stored = StoredRow(context.database, moveNo);
    if (!stored || RowText(*stored, "vc_busin_opflag") != u"261" || RowText(*stored, "c_del_status") == u"1") {
        throw MavuError(QStringLiteral("证券可用划转[%1]不存在").arg(moveNo));
    }
    requireRights(context, *stored);
    const Value amount = RowAmount(*stored, "en_occur_amount");
    StockPositions positions(context.database);
    context.reply.Add(QStringLiteral("l_busin_no"), QString::number(moveNo));
    // These cases are an answer, not an error: the call still returns 0, and the caller has to
    // read en_move_amount to learn whether anything moved.
    if (RowText(*stored, "c_return_deal_flag") != u"0" || !reversible(positions, *stored, amount)) {
        context.reply.Add(QStringLiteral("en_move_amount"), QStringLiteral("0"));
        return 0;
    }
    positions.AddUnit(SourceKey(*stored), {{"l_frozen_amount", NegatedAmount(amount)}});
    positions.AddUnit(TargetKey(*stored), {{"l_unfrozen_amount", NegatedAmount(amount)}});
    Binds binds;
    binds.set("busin", Value::integer(moveNo));
    binds.set("date", Value::integer(positions.BusinessDate(RowInteger(*stored, "l_fund_id"))));
    context.database.execute("update tstockbusiness set c_return_deal_flag = '1', l_return_date = :date "
                             "where l_busin_no = :busin",
                             &binds);
    // The 262 row keeps the positions and the amount of the 261 row, but not its time, memo or
    // give-back state, and the 0 passed below puts it in a batch of its own.
    StockRow back = *stored;
    back.named.erase("d_datetime");
    back.set("vc_busin_opflag", Value::text("262"));
    back.set("vc_memo", RequestTextValue(context, "vc_memo"));
    back.set("l_return_date", Value());
    back.set("c_return_deal_flag", Value());
    storeProcessed(context, back, 0);
    context.reply.Add(QStringLiteral("en_move_amount"), amount.toReal(), 2);
    WriteStockServiceLog(context, back, QStringLiteral("已处理"));
    return 0;
}

} // namespace

bool IsUsableMoveRequest(const ServiceContext& context) {
    const QString code = RequestText(context, QStringLiteral("vc_busin_opflag"));
    return context.service == u"svc_move_stock" && (code == u"261" || code == u"262");
}

int ServeUsableMove(ServiceContext& context) {
    // Any code but 261 goes to giveBack, so IsUsableMoveRequest must have been true for the
    // request.
    return RequestText(context, QStringLiteral("vc_busin_opflag")) == u"261" ? usableMove(context) : giveBack(context);
}
