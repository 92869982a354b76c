/*
 * Serves cash operation packets for three service names through one handler, ServeCashOperation,
 * which branches on c_check_flag: "2" enters a new operation, "3" and "4" review a stored one.
 * Both branches work on the same row type, filled from the packet by entryOf or from tcashbusiness
 * by pendingRow. When balances are to change, both hand that row to applyEffect, which asks the
 * cash ledger first and the multiplier table second. In the table's branch tassetday must be
 * updated before the journal row is written, because the journal copies the resulting cash.
 * Refusals are thrown as MavuError, some of them after a statement has run, and nothing here
 * commits or rolls back. The list of switched codes is the one state shared between packets.
 */
#include "platform/middleware/CashServices.h"

#include <array>
#include <optional>

#include <QStringList>

#include "platform/base/MavuError.h"
#include "platform/middleware/CashLedger.h"
#include "platform/middleware/MoveAssetServices.h"
#include "platform/middleware/ServiceLog.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

/// The codes each service serves.
const std::array<std::pair<const char*, QStringList>, 3> kServiceCodes = {{
    {"svc_change_ast", {"101", "102", "108", "109", "110", "111", "121", "122", "123", "124", "131", "132",
                        "141", "142", "143", "151", "152", "155", "156", "161", "162", "171", "172"}},
    {"svc_fro_asset", {"103", "104"}},
    {"svc_cancelfro", {"105", "106"}},
}};

/// The codes that can wait for the cash window's review.
const QStringList kReviewedCodes = {"108", "109", "110", "111", "151", "152", "171", "172", "112"};
/// The parameters that show the cash window's review page.
constexpr std::array<int, 5> kReviewParameters = {30206, 30207, 30212, 30215, 30223};

/// The effect of a code on the unit's cash figures: the amount's multiplier per column.
struct Effect {
    // A multiplier of 1 adds the amount to the column, -1 takes it away and 0 leaves the balance
    // as it was.
    const char* code;
    int cash;
    int frozen;
    int futures;
    int futuresFrozen;
};

// The codes come in pairs that undo each other. With an amount of 500, "108" adds 500 to the
// frozen and the futures balance and leaves cash alone, and "109" takes the same 500 off both. A
// code added here is accepted for direct entry at once, since enter asks effectOf.
constexpr std::array<Effect, 8> kEffects = {{
    {"108", 0, 1, 1, 0},
    {"109", 0, -1, -1, 0},
    {"110", 0, 0, 1, 0},
    {"111", 0, 0, -1, 0},
    {"151", 1, 1, 1, 0},
    {"152", -1, -1, -1, 0},
    {"171", 0, 0, 0, 1},
    {"172", 0, 0, 0, -1},
}};

using Operation = CashOperationRow;

constexpr AmountColumn kCashColumn = {"tassetday", "en_current_cash"};
constexpr AmountColumn kShareColumn = {"tfundasset", "en_fund_share"};

/// The codes switched to wait for review whatever the window shows.
QStringList& switchedCodes() {
    // One list for the whole process, built on first use. It has no lock of its own, so a change
    // while another thread reads it needs synchronisation outside.
    static QStringList codes;
    return codes;
}

// No value means only that this table lacks the code; the cash ledger may still serve it, so
// callers ask LedgerServes as well.
std::optional<Effect> effectOf(const QString& code) {
    for (const Effect& effect : kEffects) {
        if (code == QLatin1String(effect.code)) {
            return effect;
        }
    }
    return std::nullopt;
}

/// '6' (not yet mirrored to the counter) for the codes 101 to 106 of a fund linked to the counter while the
/// linkage is on (60301), else '0'.
QString linkedStatus(mavu::sql::Database& db, const Operation& op) {
    // A code that is not a number becomes 0, falls outside the range and ends as "0". The range is
    // tested first, so the parameter is not read for other codes.
    const int code = op.code.toInt();
    if (code < 101 || code > 106 || ServiceParameter(db, 60301) != u"1") {
        return QStringLiteral("0");
    }
    Binds binds;
    binds.set("fund", Value::integer(op.fund));
    const mavu::sql::ResultSet fund = db.query("select c_gx_cash_linked from tfundinfo where l_fund_id = :fund", binds);
    // A fund without a row, a null column and any value but "1" all count as not linked.
    return fund.rowCount() > 0 && !fund.isNull(0, 0) && fund.text(0, 0) == "1" ? QStringLiteral("6")
                                                                               : QStringLiteral("0");
}

// Service and code must match within the same table entry: "103" sent to svc_change_ast is refused
// although svc_fro_asset serves it.
void checkServes(const ServiceContext& context, const QString& code) {
    for (const auto& [service, codes] : kServiceCodes) {
        if (context.service == QLatin1String(service) && codes.contains(code)) {
            return;
        }
    }
    throw MavuError(context.service + QStringLiteral("：业务类别[") + code + QStringLiteral("]不由本服务处理"));
}

/// A cash addition or reduction of nothing and a share change of no shares are refused with their dialogs' texts.
void checkSomethingChanges(const Operation& op) {
    // The two pairs test different figures: "101" and "102" need an amount, "131" and "132" need
    // shares. A zero under any other code passes this function.
    if ((op.code == u"101" || op.code == u"102") && AmountSignOf(op.amount) == 0) {
        throw MavuError(QStringLiteral("请输入调整金额"));
    }
    if ((op.code == u"131" || op.code == u"132") && AmountSignOf(op.share) == 0) {
        throw MavuError(QStringLiteral("请输入调整份额."));
    }
}

// Builds the operation from the packet alone and leaves businNo and batchNo unset; enter fills
// them once the serial is drawn.
Operation entryOf(const ServiceContext& context) {
    Operation op;
    op.code = RequestText(context, QStringLiteral("vc_busin_opflag"));
    op.date = RequestInteger(context, QStringLiteral("l_date"), QStringLiteral("发生日期"));
    op.fund = RequestInteger(context, QStringLiteral("l_fund_id"), QStringLiteral("基金序号"));
    op.asset = RequestInteger(context, QStringLiteral("l_asset_id"), QStringLiteral("资产单元序号"));
    op.currency = RequestText(context, QStringLiteral("vc_currency_no"));
    // The code has to be read before this line, because the sign rule for the amount depends on
    // it. An empty amount is refused for every code, so a share change must send this field too.
    op.amount = RequestItemAmount(context, "en_occur_balance", QStringLiteral("发生金额"), kCashColumn,
                                  AmountRule(op.code), WhenEmpty::Refused);
    // Unlike the amount, an empty share counts as zero, since most codes have no use for it; "131"
    // and "132" are then stopped by checkSomethingChanges.
    op.share = RequestItemAmount(context, "en_occur_share", QStringLiteral("发生份额"), kShareColumn,
                                 AmountSign::NotNegative, WhenEmpty::Zero);
    // Optional numbers are converted without a refusal: an empty or unreadable text gives 0, here
    // and for the frozen number below.
    op.enableDate = RequestText(context, QStringLiteral("l_operate_enable_date")).toInt();
    op.disableDate = RequestText(context, QStringLiteral("l_operate_disable_date")).toInt();
    op.enableFlag = RequestText(context, QStringLiteral("c_enable_flag"));
    op.frozenNo = RequestText(context, QStringLiteral("l_frozen_no")).toLongLong();
    op.memo = RequestText(context, QStringLiteral("vc_memo"));
    op.operatorNo = context.operatorNo;
    checkSomethingChanges(op);
    Binds binds;
    binds.set("asset", Value::integer(op.asset));
    binds.set("fund", Value::integer(op.fund));
    // The unit must belong to the fund named with it. The balance update later finds its row by
    // unit and currency only, while the journal takes the fund from this operation, so a
    // mismatched pair would book one fund's cash under another.
    if (context.database.query("select count(*) from tasset where l_asset_id = :asset and l_fund_id = :fund", binds)
            .integer(0, 0) == 0) {
        throw MavuError(QStringLiteral("资产单元[%1]不属于基金[%2]").arg(op.asset).arg(op.fund));
    }
    return op;
}

/// The packet's value of a column the row keeps as sent; "" when absent.
void storeEntry(ServiceContext& context, const Operation& op, const QString& checkFlag) {
    // Figures that were checked come from op. The optional columns are bound from the packet
    // instead, because op does not carry all of them and holds 0 where a date or frozen number was
    // left empty.
    Binds binds;
    binds.set("busin", Value::integer(op.businNo));
    binds.set("batch", Value::integer(op.batchNo));
    binds.set("ldate", Value::integer(op.date));
    binds.set("code", Value::text(op.code.toStdString()));
    binds.set("fund", Value::integer(op.fund));
    binds.set("asset", Value::integer(op.asset));
    binds.set("tfund", RequestIntegerValue(context, "l_target_fund"));
    binds.set("tasset", RequestIntegerValue(context, "l_target_asset"));
    binds.set("amount", op.amount);
    binds.set("share", op.share);
    binds.set("currency", Value::text(op.currency.toStdString()));
    binds.set("enable", RequestIntegerValue(context, "l_operate_enable_date"));
    binds.set("point", RequestTextValue(context, "c_enable_point"));
    binds.set("disable", RequestIntegerValue(context, "l_operate_disable_date"));
    binds.set("eflag", RequestTextValue(context, "c_enable_flag"));
    binds.set("t0", RequestTextValue(context, "c_influence_t0"));
    binds.set("frozen", RequestIntegerValue(context, "l_frozen_no"));
    binds.set("op", Value::integer(context.operatorNo));
    binds.set("memo", RequestTextValue(context, "vc_memo"));
    binds.set("flag", Value::text(checkFlag.toStdString()));
    binds.set("rdate", RequestIntegerValue(context, "l_return_date"));
    binds.set("rpoint", RequestTextValue(context, "c_return_point"));
    binds.set("paper", RequestTextValue(context, "c_print_payment_paper"));
    binds.set("linked", Value::text(linkedStatus(context.database, op).toStdString()));
    // The review columns start at zero or empty, and the deal and delete flags at '0'. pendingRow
    // and RequireOwnOpenBatch look for exactly those two flags together with check flag '1', so a
    // row stored as '2' can never be picked up for review.
    context.database.execute(
        "insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id, "
        "l_target_fund, l_target_asset, en_occur_balance, en_occur_share, vc_currency_no, l_operate_enable_date, "
        "c_enable_point, l_operate_disable_date, c_enable_flag, c_influence_t0, l_frozen_no, l_operator_no, vc_memo, "
        "c_check_flag, l_check_date, l_check_time, l_check_operator, vc_check_memo, c_deal_flag, c_del_status, "
        "l_return_date, c_return_point, c_return_deal_flag, c_print_payment_paper, c_gx_cash_linked_status) values "
        "(:busin, :batch, :ldate, sf_get_inttime, :code, :fund, :asset, :tfund, :tasset, :amount, :share, :currency, "
        ":enable, :point, :disable, :eflag, :t0, :frozen, :op, :memo, :flag, 0, 0, 0, '', '0', '0', :rdate, :rpoint, "
        "'0', :paper, :linked)",
        &binds);
}

/// Applies the effect to the unit's cash row and writes the journal row; returns its serial.
qint64 applyEffect(mavu::sql::Database& db, const Operation& op) {
    // Has to stay ahead of both branches, so that the cover is judged on the balances before this
    // operation changes them.
    CheckCashCover(db, op);
    // The ledger takes precedence: a code known to both the ledger and the table would never reach
    // the multipliers below.
    if (LedgerServes(op.code)) {
        return ApplyLedgerEffect(db, op);
    }
    const std::optional<Effect> effect = effectOf(op.code);
    // A direct entry was already tested for this in enter. The case that gets here is the passing
    // of a stored row whose code was allowed to wait without having an effect.
    if (!effect) {
        throw MavuError(QStringLiteral("业务类别[") + op.code + QStringLiteral("]的资金处理尚未开通"));
    }
    Binds binds;
    // One statement covers every code, as each column moves by amount times multiplier. Code "152"
    // with 200 lowers cash, frozen and futures balance by 200 each and adds 0 to the frozen
    // futures balance.
    binds.set("amount", op.amount);
    binds.set("cash", Value::integer(effect->cash));
    binds.set("frozen", Value::integer(effect->frozen));
    binds.set("futures", Value::integer(effect->futures));
    binds.set("ffrozen", Value::integer(effect->futuresFrozen));
    binds.set("asset", Value::integer(op.asset));
    binds.set("currency", Value::text(op.currency.toStdString()));
    // nvl lets a balance that was never set count as zero; without it the sum would stay null. No
    // updated row means the unit has no record in this currency, and that is refused rather than
    // answered by creating one.
    if (db.execute("update tassetday set en_current_cash = nvl(en_current_cash, 0) + :amount * :cash, "
                   "en_frozen_balance = nvl(en_frozen_balance, 0) + :amount * :frozen, en_futures_balance = "
                   "nvl(en_futures_balance, 0) + :amount * :futures, en_future_frozen_balance = "
                   "nvl(en_future_frozen_balance, 0) + :amount * :ffrozen where l_asset_id = :asset and "
                   "vc_currency_no = :currency",
                   &binds) == 0) {
        throw MavuError(QStringLiteral("资产单元[%1]没有币种[%2]的资金记录").arg(op.asset).arg(op.currency));
    }
    // Must follow the update, because the journal reads the cash back from the row. With cash at
    // 1000, code "151" and amount 200 book a post balance of 1200, while "108" books 1000.
    return BookCashJournal(db, op);
}

/// A packet joins only a batch of the sender's own whose every row still waits for review.
void RequireOwnOpenBatch(ServiceContext& context, qint64 batchNo) {
    // Fetches two counts in one query: the rows of the batch, and those among them that are the
    // sender's own, pending, not deleted and not processed. The nvl is needed because a sum over
    // no rows is null.
    Binds binds;
    binds.set("batch", Value::integer(batchNo));
    binds.set("op", Value::integer(context.operatorNo));
    const mavu::sql::ResultSet rows = context.database.query(
        "select count(*), nvl(sum(case when l_operator_no = :op and c_check_flag = '1' and nvl(c_del_status, '0') = "
        "'0' and nvl(c_deal_flag, '0') = '0' then 1 else 0 end), 0) from tcashbusiness where l_batch_no = :batch",
        binds);
    // Three rows of which one is already reviewed give 3 and 2 and are refused. An unknown batch
    // gives 0 and 0, which would pass as equal, hence the separate test for zero.
    if (rows.integer(0, 0) == 0 || rows.integer(0, 0) != rows.integer(0, 1)) {
        throw MavuError(QStringLiteral("批号[%1]不是本人未复核的批次,不能加入").arg(batchNo));
    }
}

/// The maker passes or refuses his own operation only while 30301 allows it and its measure (the amount, or with
/// 60138 at "1" the amount as a percentage of the fund's net value) is within the limit 30221 (default 0).
void RequireOwnReviewWithinLimit(ServiceContext& context, int fund, const Value& amount) {
    // Refuses outright when own reviews are switched off, so the limit matters only after this
    // call returns.
    RequireOwnReviewAllowed(context.database);
    const QString limit = ServiceParameter(context.database, 30221).trimmed();
    const bool percent = ServiceParameter(context.database, 60138).trimmed() == u"1";
    Binds binds;
    binds.set("fund", Value::integer(fund));
    binds.set("amount", amount);
    binds.set("limit", Value::text(limit.isEmpty() ? "0" : limit.toStdString()));
    // The comparison is strict and uses the absolute amount: 300 against a net value of 10000
    // measures 3 percent, which passes a limit of 3 and fails a limit of 2. A net value of zero is
    // turned into null to avoid a division by zero, and nvl then makes the measure 0. The outer
    // join keeps a fund without a value row, which also measures 0, and max yields one row in each
    // case.
    const mavu::sql::ResultSet measure = context.database.query(
        percent ? "select case when nvl(max(abs(:amount) / decode(v.en_fund_value, 0, null, v.en_fund_value) * 100), "
                  "0) > to_number(:limit) then 1 else 0 end, max(f.vc_fund_name) from tfundinfo f, vfundasset v "
                  "where f.l_fund_id = :fund and v.l_fund_id (+) = f.l_fund_id"
                : "select case when abs(:amount) > to_number(:limit) then 1 else 0 end, null from dual",
        binds);
    if (measure.integer(0, 0) == 0) {
        return;
    }
    // The number is converted only for the message, so that "5.00" is shown as 5; the decision
    // above was made by the database on the text itself.
    const QString shown = QString::number((limit.isEmpty() ? QStringLiteral("0") : limit).toDouble());
    throw MavuError(
        percent ? QStringLiteral("大于") + mavu::sql::cellString(measure, 0, 1) + QStringLiteral("的基金净值") + shown +
                      QStringLiteral("%的资金调整类复核操作需要其他操作员进行复核!")
                : QStringLiteral("大于") + shown + QStringLiteral("元的资金调整类复核操作需要其他操作员进行复核!"));
}

// Runs the checks on packet, service, right, batch and code before the row is stored. An entry
// that need not wait is then applied in the same call.
int enter(ServiceContext& context) {
    Operation op = entryOf(context);
    checkServes(context, op.code);
    RequireAssetRight(context, op.asset, '2');
    op.businNo = context.database.query("select seqbusinno.nextval from dual").integer(0, 0);
    const qint64 packetBatch = RequestText(context, QStringLiteral("l_batch_no")).toLongLong();
    // Without a batch of its own the operation becomes one, numbered like itself: serial 501 gives
    // batch 501. With c_batch_move "1" and l_batch_no 480 it joins batch 480, while a missing or
    // non-positive batch number falls back to 501.
    op.batchNo =
        RequestText(context, QStringLiteral("c_batch_move")) == u"1" && packetBatch > 0 ? packetBatch : op.businNo;
    // A new batch has no rows yet and would be refused as empty, so the check is made only for a
    // batch being joined.
    if (op.batchNo != op.businNo) {
        RequireOwnOpenBatch(context, op.batchNo);
    }
    // Decided once and used for the stored flag, the reply and the booking below, so the three
    // cannot disagree even if a parameter changes meanwhile.
    const bool waits = CashEntryWaits(context.database, op.code);
    CheckLedgerEntry(context.database, op);
    // A code without an effect is refused only when it would be applied now. A waiting one is
    // stored, and applyEffect refuses it when it is passed.
    if (!waits && !effectOf(op.code) && !LedgerServes(op.code)) {
        throw MavuError(QStringLiteral("业务类别[") + op.code + QStringLiteral("]的资金处理尚未开通"));
    }
    // The stored flag and the reply use different values for the same decision: an entry applied
    // at once is stored as "2" but answered with c_check "0".
    storeEntry(context, op, waits ? QStringLiteral("1") : QStringLiteral("2"));
    context.reply.Add(QStringLiteral("c_check"), waits ? QStringLiteral("1") : QStringLiteral("0"));
    context.reply.Add(QStringLiteral("l_busin_no"), QString::number(op.businNo));
    context.reply.Add(QStringLiteral("l_batch_no"), QString::number(op.batchNo));
    if (!waits) {
        context.reply.Add(QStringLiteral("l_current_no"), QString::number(applyEffect(context.database, op)));
    }
    return 0;
}

/// The stored row, while it is pending, not deleted and not processed.
Operation pendingRow(ServiceContext& context, qint64 businNo) {
    // The state conditions are part of the query, so an unknown, reviewed, deleted or processed
    // operation gives no row and gets the same refusal.
    Binds binds;
    binds.set("busin", Value::integer(businNo));
    const mavu::sql::ResultSet row = context.database.query(
        "select l_batch_no, l_date, vc_busin_opflag, l_fund_id, l_asset_id, vc_currency_no, en_occur_balance, "
        "en_occur_share, l_operate_enable_date, l_operate_disable_date, c_enable_flag, l_frozen_no, vc_memo, "
        "l_operator_no from tcashbusiness where l_busin_no = :busin and c_check_flag = '1' and nvl(c_del_status, '0') "
        "= '0' "
        "and nvl(c_deal_flag, '0') = '0'",
        binds);
    if (row.rowCount() == 0) {
        throw MavuError(QStringLiteral("业务[%1]不是未复核的记录,不能复核").arg(businNo));
    }
    Operation op;
    // Amount and share stay database values and are not turned into floating point, so what is
    // booked is exactly what was stored. The column numbers here and below follow the select list
    // and must change with it.
    op.amount = row.value(0, 6);
    op.share = row.value(0, 7);
    op.businNo = businNo;
    op.batchNo = row.integer(0, 0);
    op.date = static_cast<int>(row.integer(0, 1));
    op.code = QString::fromStdString(std::string(row.text(0, 2)));
    op.fund = static_cast<int>(row.integer(0, 3));
    op.asset = static_cast<int>(row.integer(0, 4));
    op.currency = QString::fromStdString(std::string(row.text(0, 5)));
    op.enableDate = static_cast<int>(row.integer(0, 8));
    op.disableDate = static_cast<int>(row.integer(0, 9));
    op.enableFlag = QString::fromStdString(std::string(row.text(0, 10)));
    op.frozenNo = row.integer(0, 11);
    op.memo = QString::fromStdString(std::string(row.text(0, 12)));
    // This is the operator who made the entry, not the one sending the packet; review compares the
    // two.
    op.operatorNo = static_cast<int>(row.integer(0, 13));
    return op;
}

// The packet supplies only the serial, the verdict and the memo. Fund, unit, code and amount come
// from the stored row, so rights and limits are tested against what will really be booked.
int review(ServiceContext& context, const QString& checkFlag) {
    const qint64 businNo = RequestText(context, QStringLiteral("l_busin_no")).toLongLong();
    const Operation op = pendingRow(context, businNo);
    // The stored code decides here: a row entered with "103" can be reviewed through svc_fro_asset
    // only.
    checkServes(context, op.code);
    RequireAssetRight(context, op.asset, '3');
    // Applies to refusing as well as to passing, since it does not look at the verdict.
    if (op.operatorNo == context.operatorNo) {
        RequireOwnReviewWithinLimit(context, op.fund, op.amount);
    }
    Binds binds;
    binds.set("busin", Value::integer(businNo));
    binds.set("flag", Value::text(checkFlag.toStdString()));
    binds.set("op", Value::integer(context.operatorNo));
    binds.set("cmemo", RequestTextValue(context, "vc_check_memo"));
    binds.set("fund", Value::integer(op.fund));
    // The review date is the business date of the fund, not the calendar date, while the time
    // comes from the database function.
    context.database.execute(
        "update tcashbusiness set c_check_flag = :flag, l_check_date = (select l_business_date from tfundinfo "
        "where l_fund_id = :fund), l_check_time = sf_get_inttime, l_check_operator = :op, vc_check_memo = :cmemo "
        "where l_busin_no = :busin and c_check_flag = '1'",
        &binds);
    context.reply.Add(QStringLiteral("c_check"), checkFlag);
    context.reply.Add(QStringLiteral("l_busin_no"), QString::number(businNo));
    context.reply.Add(QStringLiteral("l_batch_no"), QString::number(op.batchNo));
    // Only a pass books anything, so only its reply carries a journal serial.
    if (checkFlag == u"3") {
        context.reply.Add(QStringLiteral("l_current_no"), QString::number(applyEffect(context.database, op)));
    }
    return 0;
}

} // namespace

// Tests the cheapest conditions first: the parameters are read only for a reviewed code that is
// not switched. Code "108" waits as soon as one parameter, say 30212, is "1"; "101" does not wait
// whatever the parameters hold, unless it is switched.
bool CashEntryWaits(mavu::sql::Database& db, const QString& code) {
    if (switchedCodes().contains(code)) {
        return true;
    }
    if (!kReviewedCodes.contains(code)) {
        return false;
    }
    for (const int number : kReviewParameters) {
        const QString value = ServiceParameter(db, number);
        // An empty parameter counts as off just like "0", and any other value counts as on.
        if (!value.isEmpty() && value != u"0") {
            return true;
        }
    }
    return false;
}

// The unit's tassetday row must exist and already hold the new balance when this is called. The
// serial is drawn separately so that it can be handed back to the caller.
qint64 BookCashJournal(mavu::sql::Database& db, const CashJournalEntry& entry) {
    const qint64 serial = db.query("select seqcurrents.nextval from dual").integer(0, 0);
    Binds journal;
    journal.set("serial", Value::integer(serial));
    journal.set("fund", Value::integer(entry.fund));
    journal.set("busin", Value::integer(entry.businNo));
    journal.set("ldate", Value::integer(entry.date));
    journal.set("asset", Value::integer(entry.asset));
    journal.set("currency", Value::text(entry.currency.toStdString()));
    journal.set("code", Value::text(entry.code.toStdString()));
    journal.set("amount", entry.amount);
    // Inserting from a select on tassetday takes the post balance from the row itself, so it need
    // not be computed here. The amount is booked as given, without the multiplier: "152" with 200
    // is journalled as 200 although cash falls by 200.
    db.execute("insert into tcurrents (l_serial_no, l_fund_id, l_busin_no, l_date, l_asset_id, vc_currency_no, "
               "vc_busin_opflag, en_occur_balance, en_post_balance) select :serial, :fund, :busin, :ldate, :asset, "
               ":currency, :code, :amount, en_current_cash from tassetday where l_asset_id = :asset and "
               "vc_currency_no = :currency",
               &journal);
    return serial;
}

int ServeCashOperation(ServiceContext& context) {
    // Comes before the dispatch, so that an entry or a review works on the balances as this call
    // leaves them.
    BookDueCashMoves(context.database);
    const QString checkFlag = RequestText(context, QStringLiteral("c_check_flag"));
    if (checkFlag == u"2") {
        return enter(context);
    }
    if (checkFlag == u"3" || checkFlag == u"4") {
        return review(context, checkFlag);
    }
    throw MavuError(context.service + QStringLiteral("：复核标志[") + checkFlag + QStringLiteral("]有误"));
}

void SetCashCodeWaits(const QString& code, bool waits) {
    // Removing first keeps a code from being listed twice when it is switched on repeatedly, and
    // is all that switching off needs.
    switchedCodes().removeAll(code);
    if (waits) {
        switchedCodes().append(code);
    }
}

// All the names share one handler; it tells them apart by the service name in the context, which
// checkServes looks up in the same table.
void registerCashServices() {
    for (const auto& service : kServiceCodes) {
        ServiceRegistry::instance().registerService(QString::fromLatin1(service.first),
                                                    LoggedCashService(ServeCashOperation, "tcashbusiness"));
    }
}

// Walks the same table as the registration, so a service added there is covered by both.
void unregisterCashServices() {
    for (const auto& service : kServiceCodes) {
        ServiceRegistry::instance().unregisterService(QString::fromLatin1(service.first));
    }
}
