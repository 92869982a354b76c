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

const QStringList kLedgerCodes = {"101", "102", "103", "104", "105", "106", "121",
                                  "122", "123", "124", "131", "132", "155", "156"};

/// The cash columns a code moves, each with the multiplier of the amount.
struct CashColumns {
    const char* code;
    std::initializer_list<std::pair<const char*, int>> columns;
};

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

const CashColumns* columnsOf(const QString& code) {
    for (const CashColumns& entry : kCashColumns) {
        if (code == QLatin1String(entry.code)) {
            return &entry;
        }
    }
    return nullptr;
}

/// Adds the amount times each multiplier to the unit's row of the currency.
void moveUnit(mavu::sql::Database& db, const CashOperationRow& op, const CashColumns& moved, double amount) {
    QString sets;
    for (const auto& [column, multiplier] : moved.columns) {
        sets += (sets.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1String(column) +
                QStringLiteral(" = nvl(") + QLatin1String(column) + QStringLiteral(", 0) + :amount * ") +
                QString::number(multiplier);
    }
    Binds binds;
    binds.set("amount", Value::real(amount));
    binds.set("asset", Value::integer(op.asset));
    binds.set("currency", Value::text(op.currency.toStdString()));
    if (db.execute((QStringLiteral("update tassetday set ") + sets +
                    QStringLiteral(" where l_asset_id = :asset and vc_currency_no = :currency"))
                       .toStdString(),
                   &binds) == 0) {
        throw MavuError(QStringLiteral("资产单元[%1]没有币种[%2]的资金记录").arg(op.asset).arg(op.currency));
    }
}

int effectiveDate(const CashOperationRow& op) {
    return op.enableDate > 0 ? op.enableDate : op.date;
}

void recordFreeze(mavu::sql::Database& db, const CashOperationRow& op) {
    Binds binds;
    binds.set("serial", Value::integer(db.query("select seqcashfrozendetail.nextval from dual").integer(0, 0)));
    binds.set("ldate", Value::integer(effectiveDate(op)));
    binds.set("busin", Value::integer(op.businNo));
    binds.set("fund", Value::integer(op.fund));
    binds.set("asset", Value::integer(op.asset));
    binds.set("currency", Value::text(op.currency.toStdString()));
    binds.set("back", Value::text(op.code == u"103" ? "1" : "2"));
    binds.set("amount", Value::real(op.amount));
    binds.set("expire", Value::integer(op.disableDate));
    binds.set("eflag", Value::text(op.enableFlag.toStdString()));
    binds.set("op", Value::integer(op.operatorNo));
    binds.set("flag", Value::integer(CashBusinessFlag(op.code, QString::number(op.disableDate), op.amount)));
    binds.set("memo", Value::text(op.memo.toStdString()));
    db.execute("insert into tcashfrozendetail (l_serial_no, l_date, l_busin_no, l_fund_id, l_asset_id, vc_currency_no, "
               "c_cash_back_flag, en_bail_balance, l_cash_expire_date, c_enable_flag, c_status, l_cash_cancel_date, "
               "l_operator_no, l_busin_flag, c_busin_type, vc_remarks) values (:serial, :ldate, :busin, :fund, "
               ":asset, :currency, :back, :amount, :expire, :eflag, '1', 0, :op, :flag, '4', :memo)",
               &binds);
}

/// The record a cancellation names: its kind, amount, date and state.
struct FrozenRecord {
    QString back;
    double amount = 0;
    int date = 0;
    QString status;
    int asset = 0;
    QString currency;
};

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
            row.real(0, 1),
            static_cast<int>(row.integer(0, 2)),
            QString::fromStdString(std::string(row.text(0, 3))),
            static_cast<int>(row.integer(0, 4)),
            QString::fromStdString(std::string(row.text(0, 5)))};
}

double cancelRecord(mavu::sql::Database& db, const CashOperationRow& op) {
    const FrozenRecord record = frozenRecord(db, op.frozenNo);
    Binds binds;
    binds.set("serial", Value::integer(op.frozenNo));
    binds.set("cdate", Value::integer(effectiveDate(op)));
    db.execute("update tcashfrozendetail set c_status = '2', l_cash_cancel_date = :cdate where l_serial_no = :serial",
               &binds);
    if (record.date <= FundBusinessDate(db, op.fund)) {
        CashOperationRow reversed = op;
        reversed.asset = record.asset;
        reversed.currency = record.currency;
        moveUnit(db, reversed, *columnsOf(op.code == u"105" ? QStringLiteral("103") : QStringLiteral("104")),
                 -record.amount);
    }
    return record.amount;
}

void moveShare(mavu::sql::Database& db, const CashOperationRow& op) {
    Binds fund;
    fund.set("fund", Value::integer(op.fund));
    const mavu::sql::ResultSet info =
        db.query("select nvl(c_asset_share, '0') from tfundinfo where l_fund_id = :fund", fund);
    const bool perUnit = info.rowCount() > 0 && info.text(0, 0) == "1";
    Binds binds;
    binds.set("share", Value::real(op.code == u"131" ? op.share : -op.share));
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
    if (changed == 0) {
        throw MavuError(perUnit ? QStringLiteral("资产单元[%1]没有币种[%2]的资金记录").arg(op.asset).arg(op.currency)
                                : QStringLiteral("基金[%1]没有币种[%2]的资产记录").arg(op.fund).arg(op.currency));
    }
}

} // namespace

bool LedgerServes(const QString& code) {
    return kLedgerCodes.contains(code);
}

bool AmountAccepted(const QString& code, double amount, double share) {
    if (code == u"103" || code == u"104") {
        return amount != 0;
    }
    if (code == u"131" || code == u"132") {
        return share >= 0;
    }
    return LedgerServes(code) ? amount >= 0 : amount > 0;
}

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

void CheckLedgerEntry(mavu::sql::Database& db, const CashOperationRow& op) {
    if (op.code != u"105" && op.code != u"106") {
        return;
    }
    const FrozenRecord record = frozenRecord(db, op.frozenNo);
    if (record.status == u"2") {
        throw MavuError(QStringLiteral("冻结解冻记录[%1]已经被取消,不能再次取消").arg(op.frozenNo));
    }
    if ((op.code == u"105") != (record.back == u"1")) {
        throw MavuError(QStringLiteral("冻结解冻记录[%1]与业务类别[%2]不符").arg(op.frozenNo).arg(op.code));
    }
}

qint64 ApplyLedgerEffect(mavu::sql::Database& db, const CashOperationRow& op) {
    CheckLedgerEntry(db, op);
    double journalAmount = op.amount;
    if (op.code == u"105" || op.code == u"106") {
        journalAmount = cancelRecord(db, op);
    } else if (op.code == u"131" || op.code == u"132") {
        moveShare(db, op);
    } else {
        if (op.code == u"103" || op.code == u"104") {
            recordFreeze(db, op);
        }
        if ((op.code != u"103" && op.code != u"104") || effectiveDate(op) <= FundBusinessDate(db, op.fund)) {
            moveUnit(db, op, *columnsOf(op.code), op.amount);
        }
    }
    CashJournalEntry journal = op;
    journal.amount = journalAmount;
    return BookCashJournal(db, journal);
}
