/*
 * Books manual cash operations on the day rows and answers whether a unit's cash covers them.
 * Tables map a code to the columns it moves and to the figure it draws on, so most codes need no
 * branch of their own. ApplyLedgerEffect checks a cancellation, applies the effect and writes the
 * journal row; it does not test cover, which the caller asks for separately through the Check
 * functions. A freeze or unfreeze dated ahead only leaves its record, and BookDueCashEffects moves
 * the balance once the fund's business date arrives. Refusals are thrown as MavuError, some after
 * an update has run, so callers need a transaction to roll back.
 */
#include "platform/middleware/CashLedger.h"

#include <array>
#include <initializer_list>
#include <utility>

#include <QStringList>

#include "platform/base/MavuError.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

// Each code here needs either an entry in kCashColumns or a branch of its own in
// ApplyLedgerEffect, as 105, 106, 131 and 132 have; the result of columnsOf is dereferenced there
// without a test.
const QStringList kLedgerCodes = {"101", "102", "103", "104", "105", "106", "121",
                                  "122", "123", "124", "131", "132", "155", "156"};

/// The cash columns a code moves, each with the multiplier of the amount.
struct CashColumns {
    const char* code;
    std::initializer_list<std::pair<const char*, int>> columns;
};

// A pay-out (122) of 100 lowers the cash by 100 and raises both pay-out columns by 100; its
// reduction (124) carries the opposite multipliers and restores all three. An unfreeze raises
// en_unfrozen_balance and leaves en_frozen_balance alone: 1000 cash with 300 frozen and 100
// unfrozen leaves 800 usable.
const std::array<CashColumns, 10> kCashColumns = {{
    {"101", {{"en_current_cash", 1}}},
    {"102", {{"en_current_cash", -1}}},
    {"155", {{"en_current_cash", 1}}},
    {"156", {{"en_current_cash", -1}}},
    {"121", {{"en_current_cash", 1}, {"en_payin_balance", 1}, {"en_payin_total", 1}}},
    {"122", {{"en_current_cash", -1}, {"en_payout_balance", 1}, {"en_payout_total", 1}}},
    {"123", {{"en_current_cash", -1}, {"en_payin_balance", -1}, {"en_payin_total", -1}}},
    {"124", {{"en_current_cash", 1}, {"en_payout_balance", -1}, {"en_payout_total", -1}}},
    {"103", {{"en_frozen_balance", 1}}},
    {"104", {{"en_unfrozen_balance", 1}}},
}};

// Null for a code without an entry, such as 105 or 131.
const CashColumns* columnsOf(const QString& code) {
    for (const CashColumns& entry : kCashColumns) {
        if (code == QLatin1String(entry.code)) {
            return &entry;
        }
    }
    return nullptr;
}

/// Adds the amount times each multiplier to the unit's row of the currency.
void moveUnit(mavu::sql::Database& db, const CashOperationRow& op, const CashColumns& moved, const Value& amount) {
    // All columns of a code change in one statement, so none can move without the others. The nvl
    // matters because an empty column plus an amount would stay empty.
    QString sets;
    for (const auto& [column, multiplier] : moved.columns) {
        sets += (sets.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1String(column) +
                QStringLiteral(" = nvl(") + QLatin1String(column) + QStringLiteral(", 0) + :amount * ") +
                QString::number(multiplier);
    }
    Binds binds;
    binds.set("amount", amount);
    binds.set("asset", Value::integer(op.asset));
    binds.set("currency", Value::text(op.currency.toStdString()));
    // No row is created here: a unit that has no row in the currency is refused, since the amount
    // would otherwise vanish while the journal still recorded it.
    if (db.execute((QStringLiteral("update tassetday set ") + sets +
                    QStringLiteral(" where l_asset_id = :asset and vc_currency_no = :currency"))
                       .toStdString(),
                   &binds) == 0) {
        throw MavuError(QStringLiteral("资产单元[%1]没有币种[%2]的资金记录").arg(op.asset).arg(op.currency));
    }
}

// The day the operation takes effect: its enable date when one is given, else its own date.
int effectiveDate(const CashOperationRow& op) {
    return op.enableDate > 0 ? op.enableDate : op.date;
}

// Stores the detail record only; the balance is moved by the caller or, for a later date, by
// BookDueCashEffects.
void recordFreeze(mavu::sql::Database& db, const CashOperationRow& op) {
    Binds binds;
    binds.set("serial", Value::integer(db.query("select seqcashfrozendetail.nextval from dual").integer(0, 0)));
    // The effective date, not the entry date, goes into l_date: cancelRecord and
    // BookDueCashEffects compare it with the fund's business date to tell whether the balance is
    // due.
    binds.set("ldate", Value::integer(effectiveDate(op)));
    binds.set("busin", Value::integer(op.businNo));
    binds.set("fund", Value::integer(op.fund));
    binds.set("asset", Value::integer(op.asset));
    binds.set("currency", Value::text(op.currency.toStdString()));
    // '1' marks a freeze and '2' an unfreeze; CheckLedgerEntry relies on it to match a
    // cancellation with its kind.
    binds.set("back", Value::text(op.code == u"103" ? "1" : "2"));
    binds.set("amount", op.amount);
    binds.set("expire", Value::integer(op.disableDate));
    binds.set("eflag", Value::text(op.enableFlag.toStdString()));
    binds.set("op", Value::integer(op.operatorNo));
    binds.set("flag",
              Value::integer(CashBusinessFlag(op.code, QString::number(op.disableDate), AmountSignOf(op.amount))));
    binds.set("memo", Value::text(op.memo.toStdString()));
    db.execute("insert into tcashfrozendetail (l_serial_no, l_date, l_busin_no, l_fund_id, l_asset_id, vc_currency_no, "
               "c_cash_back_flag, en_bail_balance, l_cash_expire_date, c_enable_flag, c_status, l_cash_cancel_date, "
               "l_operator_no, l_busin_flag, c_busin_type, vc_remarks) values (:serial, :ldate, :busin, :fund, "
               ":asset, :currency, :back, :amount, :expire, :eflag, '1', 0, :op, :flag, '4', :memo)",
               &binds);
}

/// The record a cancellation names: its kind, amount, date, state and unit.
struct FrozenRecord {
    QString back;
    Value amount;
    int date = 0;
    QString status;
    int asset = 0;
    QString currency;
};

// Throws when the serial names no record, so callers can use the result without a test.
FrozenRecord frozenRecord(mavu::sql::Database& db, qint64 serial) {
    Binds binds;
    binds.set("serial", Value::integer(serial));
    const mavu::sql::ResultSet row = db.query("select c_cash_back_flag, en_bail_balance, l_date, c_status, l_asset_id, "
                                              "vc_currency_no from tcashfrozendetail where l_serial_no = :serial",
                                              binds);
    if (row.rowCount() == 0) {
        throw MavuError(QStringLiteral("冻结解冻记录[%1]不存在").arg(serial));
    }
    return {QString::fromStdString(std::string(row.text(0, 0))),
            row.value(0, 1),
            static_cast<int>(row.integer(0, 2)),
            QString::fromStdString(std::string(row.text(0, 3))),
            static_cast<int>(row.integer(0, 4)),
            QString::fromStdString(std::string(row.text(0, 5)))};
}

// Returns the record's own amount, which the journal takes instead of the packet's. The status is
// not tested here, so CheckLedgerEntry must have passed first, or a second cancellation would
// reverse the balance twice.
Value cancelRecord(mavu::sql::Database& db, const CashOperationRow& op) {
    const FrozenRecord record = frozenRecord(db, op.frozenNo);
    Binds binds;
    binds.set("serial", Value::integer(op.frozenNo));
    binds.set("cdate", Value::integer(effectiveDate(op)));
    db.execute("update tcashfrozendetail set c_status = '2', l_cash_cancel_date = :cdate where l_serial_no = :serial",
               &binds);
    // A record dated after the business date has not touched the balance, so there is nothing to
    // reverse. The date stands for "already booked", so due records must have gone through
    // BookDueCashEffects before. The reversal uses the columns of the original code with the
    // amount negated: cancelling a freeze of 300 adds -300 to en_frozen_balance.
    if (record.date <= FundBusinessDate(db, op.fund)) {
        moveUnit(db, op, *columnsOf(op.code == u"105" ? QStringLiteral("103") : QStringLiteral("104")),
                 NegatedAmount(record.amount));
    }
    return record.amount;
}

void moveShare(mavu::sql::Database& db, const CashOperationRow& op) {
    Binds fund;
    fund.set("fund", Value::integer(op.fund));
    const mavu::sql::ResultSet info =
        db.query("select nvl(c_asset_share, '0') from tfundinfo where l_fund_id = :fund", fund);
    // A fund without a tfundinfo row, or with an empty flag, keeps its shares at fund level.
    const bool perUnit = info.rowCount() > 0 && info.text(0, 0) == "1";
    Binds binds;
    binds.set("share", op.code == u"131" ? op.share : NegatedAmount(op.share));
    binds.set("fund", Value::integer(op.fund));
    binds.set("asset", Value::integer(op.asset));
    binds.set("currency", Value::text(op.currency.toStdString()));
    const int changed = perUnit
                            ? db.execute("update tassetday set en_asset_share = nvl(en_asset_share, 0) + :share where "
                                         "l_asset_id = :asset and vc_currency_no = :currency",
                                         &binds)
                            : db.execute("update tfundasset set en_fund_share = nvl(en_fund_share, 0) + :share where "
                                         "l_fund_id = :fund and vc_currency_no = :currency",
                                         &binds);
    // An update that meets no row would lose the share change silently, so it is refused.
    if (changed == 0) {
        throw MavuError(perUnit ? QStringLiteral("资产单元[%1]没有币种[%2]的资金记录").arg(op.asset).arg(op.currency)
                                : QStringLiteral("基金[%1]没有币种[%2]的资产记录").arg(op.fund).arg(op.currency));
    }
    // The sign is tested on the stored result, after the update: 500 shares less 600 leave -100
    // and are refused. The throw itself does not undo the update; that is left to the caller's
    // rollback.
    const mavu::sql::ResultSet negative =
        perUnit ? db.query("select count(*) from tassetday where l_asset_id = :asset and vc_currency_no = :currency "
                           "and en_asset_share < 0",
                           binds)
                : db.query("select count(*) from tfundasset where l_fund_id = :fund and vc_currency_no = :currency "
                           "and en_fund_share < 0",
                           binds);
    if (negative.integer(0, 0) > 0) {
        throw MavuError(QStringLiteral("基金份额不能调整成负数"));
    }
}

/// The figure an operation takes from, what it may not take beyond, and the texts of its refusal.
struct Cover {
    const char* code;
    int sign;           ///< the amount's sign that takes from the figure
    const char* figure; ///< an expression over the unit's tassetday row
    const char* name;   ///< the figure's name in the texts
    const char* tail;   ///< the end of the texts
    bool overdraws;     ///< a unit that may overdraw passes
};

constexpr const char* kUsable = "en_current_cash - en_frozen_balance + en_unfrozen_balance";
constexpr const char* kMargin = "en_futures_balance - en_future_frozen_balance";

// A code and sign pair appears once, so one entry at most applies. 103 has two: a freeze
// (positive) draws on usable cash, a forced decrease (negative) on the frozen amount. 104 is
// listed for its decrease only, as an unfreeze adds to usable cash. An entry without a name gets
// the fixed text in CheckCashCover.
const std::array<Cover, 12> kCovers = {{
    {"102", 1, kUsable, "可用金额", "不允许继续进行资金减少操作!", true},
    {"122", 1, kUsable, "可用金额", "不允许继续进行资金支取操作!", true},
    {"123", 1, kUsable, "可用金额", "不允许继续进行资金投入减少操作!", true},
    {"156", 1, kUsable, "可用金额", "不允许继续进行质押资金划出操作!", true},
    {"108", 1, kUsable, "可用金额", "不允许继续进行期货保证金增加操作!", true},
    {"109", 1, kMargin, "可用期货保证金", "不允许继续进行期货保证金减少操作!", true},
    {"171", 1, kMargin, "可用期货保证金", "不允许继续进行期货保证金减少操作!", true},
    {"111", 1, "en_futures_balance", "股指期货保证金账户余额", "不允许继续进行期货保证金调减操作!", true},
    {"172", 1, "en_future_frozen_balance", nullptr, nullptr, false},
    {"103", 1, kUsable, "可用金额", "不允许继续冻结!", true},
    {"103", -1, "en_frozen_balance", "冻结金额", "不允许继续冻结!", false},
    {"104", -1, "en_unfrozen_balance", "解冻金额", "不允许继续解冻!", false},
}};

/// 2 when the figure of the unit's row is already below 0, 1 when it is below the amount, else 0; a unit without
/// the row holds 0.
int shortfallOf(mavu::sql::Database& db, int asset, const QString& currency, const char* figure, const Value& amount) {
    // With a figure of 50, an amount of 80 gives 1 and an amount of 50 gives 0; a figure of -5
    // gives 2 whatever the amount, because that case is tested first.
    Binds binds;
    binds.set("asset", Value::integer(asset));
    binds.set("currency", Value::text(currency.toStdString()));
    binds.set("amount", amount);
    // The sum turns a missing row into one null result, which the outer nvl reads as 0; the query
    // thus returns a row in every case.
    const std::string sum = std::string("nvl(sum(nvl(") + figure + ", 0)), 0)";
    return static_cast<int>(db.query("select case when " + sum + " < 0 then 2 when " + sum +
                                         " < :amount then 1 else 0 end from tassetday where l_asset_id = :asset and "
                                         "vc_currency_no = :currency",
                                     binds)
                                .integer(0, 0));
}

// An empty flag reads as allowed, but a unit missing from tasset may not overdraw.
bool mayOverdraw(mavu::sql::Database& db, int asset) {
    Binds binds;
    binds.set("asset", Value::integer(asset));
    const mavu::sql::ResultSet row =
        db.query("select nvl(c_overdraft, '1') from tasset where l_asset_id = :asset", binds);
    return row.rowCount() > 0 && row.text(0, 0) == "1";
}

} // namespace

bool LedgerServes(const QString& code) {
    return kLedgerCodes.contains(code);
}

AmountSign AmountRule(const QString& code) {
    if (code == u"103" || code == u"104") {
        return AmountSign::NotZero;
    }
    return LedgerServes(code) ? AmountSign::NotNegative : AmountSign::Positive;
}

// An end date other than 99991231 decides the flag alone, whatever the amount's sign. Without one
// the sign decides: a freeze of 5 gives 40241, a forced decrease of 5 gives 40242.
int CashBusinessFlag(const QString& code, const QString& endDate, double amount) {
    const bool freeze = code == u"103";
    if (freeze || code == u"104") {
        if (endDate != u"99991231") {
            return freeze ? 60101 : 60103;
        }
        return amount > 0 ? (freeze ? 40241 : 40243) : (freeze ? 40242 : 40244);
    }
    const std::pair<const char16_t*, int> others[] = {
        {u"101", 40101}, {u"102", 40102}, {u"105", 60102}, {u"106", 60104}};
    for (const auto& [other, flag] : others) {
        if (code == QStringView(other)) {
            return flag;
        }
    }
    return 0;
}

// Only cancellations are checked; any other code returns at once. ApplyLedgerEffect calls this
// before it changes anything.
void CheckLedgerEntry(mavu::sql::Database& db, const CashOperationRow& op) {
    if (op.code != u"105" && op.code != u"106") {
        return;
    }
    const FrozenRecord record = frozenRecord(db, op.frozenNo);
    if (record.status == u"2") {
        throw MavuError(QStringLiteral("冻结解冻记录[%1]已经被取消,不能再次取消").arg(op.frozenNo));
    }
    // Both sides must agree: 105 needs a freeze record ('1'), 106 one that is not a freeze.
    if ((op.code == u"105") != (record.back == u"1")) {
        throw MavuError(QStringLiteral("冻结解冻记录[%1]与业务类别[%2]不符").arg(op.frozenNo).arg(op.code));
    }
    // The reversal goes to the unit and currency of the packet, so a mismatch would correct the
    // wrong row.
    if (record.asset != op.asset || record.currency != op.currency) {
        throw MavuError(QStringLiteral("冻结解冻记录[%1]不属于资产单元[%2]的币种[%3]")
                            .arg(op.frozenNo)
                            .arg(op.asset)
                            .arg(op.currency));
    }
}

// Operations without an entry for their code and sign pass unchecked, and so does an amount of 0,
// whose sign matches no entry.
void CheckCashCover(mavu::sql::Database& db, const CashOperationRow& op) {
    const int sign = AmountSignOf(op.amount);
    for (const Cover& cover : kCovers) {
        if (op.code != QLatin1String(cover.code) || sign != cover.sign) {
            continue;
        }
        // The comparison needs a positive amount: a forced freeze decrease of -30 is tested as 30,
        // and is refused when only 20 are frozen.
        const Value taken = sign > 0 ? op.amount : NegatedAmount(op.amount);
        const int shortfall = shortfallOf(db, op.asset, op.currency, cover.figure, taken);
        // The overdraft flag is read only after a shortfall and only for entries that allow it, so
        // frozen figures stay strict even for a unit that may overdraw.
        if (shortfall == 0 || (cover.overdraws && mayOverdraw(db, op.asset))) {
            return;
        }
        if (!cover.name) {
            throw MavuError(QStringLiteral("该资产单元的期货保证金冻结金额将小于0，不允许进行操作!"));
        }
        throw MavuError(QStringLiteral("该资产单元的") + QString::fromUtf8(cover.name) +
                        (shortfall == 2 ? QStringLiteral("已小于零,") : QStringLiteral("不足,")) +
                        QString::fromUtf8(cover.tail));
    }
}

// Same cover test for any caller's amount, with the caller's own texts. It reads the day row as it
// stands, without the pending moves.
void CheckUsableCash(mavu::sql::Database& db, int asset, const QString& currency, const Value& amount,
                     const QString& belowZero, const QString& shortfall) {
    const int found = shortfallOf(db, asset, currency, kUsable, amount);
    if (found != 0 && !mayOverdraw(db, asset)) {
        throw MavuError(found == 2 ? belowZero : shortfall);
    }
}

// Takes a figure already worked out, so only the overdraft flag is read from the database. An
// amount equal to the figure is covered; a negative figure is refused even for an amount of 0.
void CheckAvailableCovers(mavu::sql::Database& db, int asset, const Value& available, const Value& amount,
                          const QString& belowZero, const QString& shortfall) {
    const bool negative = AmountSignOf(available) < 0;
    if ((negative || CompareAmounts(available, amount) < 0) && !mayOverdraw(db, asset)) {
        throw MavuError(negative ? belowZero : shortfall);
    }
}

// Catches up on freezes and unfreezes whose effect was put off at entry. Safe to repeat, since
// each operation is marked once moved and the query passes over marked ones.
void BookDueCashEffects(mavu::sql::Database& db) {
    // The enable date must lie after the entry date, which leaves out operations booked at once,
    // as these carry no mark. Status '1' drops records cancelled meanwhile, and the amount comes
    // from the detail record.
    const mavu::sql::ResultSet due = db.query(
        "select b.l_busin_no, b.vc_busin_opflag, b.l_fund_id, d.l_asset_id, d.vc_currency_no, d.en_bail_balance from "
        "tcashbusiness b, tcashfrozendetail d, tfundinfo f where b.vc_busin_opflag in ('103', '104') and "
        "b.c_check_flag in ('2', '3') and nvl(b.c_del_status, '0') = '0' and nvl(b.c_deal_flag, '0') = '0' and "
        "b.l_operate_enable_date > b.l_date and d.l_busin_no = b.l_busin_no and d.c_status = '1' and "
        "f.l_fund_id = b.l_fund_id and d.l_date <= f.l_business_date order by b.l_busin_no");
    for (size_t r = 0; r < due.rowCount(); ++r) {
        // Only the fields that moveUnit and the mark use are filled; this row is not fit for the
        // journal.
        CashOperationRow op;
        op.businNo = due.integer(r, 0);
        op.code = QString::fromStdString(std::string(due.text(r, 1)));
        op.fund = static_cast<int>(due.integer(r, 2));
        op.asset = static_cast<int>(due.integer(r, 3));
        op.currency = QString::fromStdString(std::string(due.text(r, 4)));
        moveUnit(db, op, *columnsOf(op.code), due.value(r, 5));
        MarkCashBooked(db, op.businNo);
    }
}

void MarkCashBooked(mavu::sql::Database& db, qint64 businNo) {
    Binds binds;
    binds.set("busin", Value::integer(businNo));
    db.execute("update tcashbusiness set c_deal_flag = '1' where l_busin_no = :busin", &binds);
}

// Expects the caller to hold a transaction: the detail record, balance, mark and journal row
// belong together, and a throw at a late step leaves the earlier ones executed.
qint64 ApplyLedgerEffect(mavu::sql::Database& db, const CashOperationRow& op) {
    CheckLedgerEntry(db, op);
    Value journalAmount = op.amount;
    if (op.code == u"105" || op.code == u"106") {
        journalAmount = cancelRecord(db, op);
    } else if (op.code == u"131" || op.code == u"132") {
        moveShare(db, op);
    } else {
        if (op.code == u"103" || op.code == u"104") {
            recordFreeze(db, op);
        }
        // Freezes and unfreezes wait until the fund's business date reaches their effective date;
        // the other codes move the balance now, whatever their date.
        if ((op.code != u"103" && op.code != u"104") || effectiveDate(op) <= FundBusinessDate(db, op.fund)) {
            moveUnit(db, op, *columnsOf(op.code), op.amount);
            // An operation dated ahead of its entry but already booked would still match the query
            // of BookDueCashEffects if it is a freeze or unfreeze; the mark keeps it from being
            // added twice.
            if (effectiveDate(op) > op.date) {
                MarkCashBooked(db, op.businNo);
            }
        }
    }
    // Copies just the journal part of the operation, then sets the amount, which for a
    // cancellation is that of the cancelled record. The row is written at once even when the
    // balance moves later, and BookDueCashEffects adds no second one.
    CashJournalEntry journal = op;
    journal.amount = journalAmount;
    return BookCashJournal(db, journal);
}
