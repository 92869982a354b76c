#pragma once

#include <QString>

#include "platform/middleware/QmPackage.h"

// The foreign-currency exchange (code 501) as its dialog and window send it to svc_mavu_Exchange: the record, the
// packets in their order, the memos, the dialog's arithmetic and checks on the database.

/// One exchange: an entry's values, or a stored texchangebusiness row's as the review list shows them. Amounts
/// and the rate travel as plain decimal texts.
struct TExchangeRecord {
    QString BusinNo = QStringLiteral("0");
    QString BatchNo = QStringLiteral("0");
    QString Date;
    QString FundId;
    QString AssetId;
    QString OperatorNo; ///< the maker of a stored row
    QString UnitAmount;
    QString Rate;
    QString SourceBalance;
    QString TargetBalance;
    QString Fee;
    QString SourceCurrency;
    QString TargetCurrency;
};

/// The stored record of a review row, read field by field (the review list's columns).
template <typename Read> TExchangeRecord StoredExchangeRecord(const Read& read) {
    TExchangeRecord record;
    record.BusinNo = read("l_busin_no");
    record.BatchNo = read("l_batch_no");
    record.Date = read("l_date");
    record.FundId = read("l_fund_id");
    record.AssetId = read("l_asset_id");
    record.OperatorNo = read("l_operator_no");
    record.UnitAmount = read("l_unit_amount");
    record.Rate = read("en_exchange_price");
    record.SourceBalance = read("en_source_balance");
    record.TargetBalance = read("en_target_balance");
    record.Fee = read("en_fee");
    record.SourceCurrency = read("vc_currency_source");
    record.TargetCurrency = read("vc_currency_target");
    return record;
}

/// "外币兑换(手工)", then ":" and `text` when it is not empty, cut to 64 bytes at a character boundary.
QString ExchangeMemo(const QString& text);
/// The packet of a new exchange: business and batch number "0", the login operator as maker, no reviewer,
/// c_check_flag "2", the memo of the remark, the workstation's identity.
TqmPackage ExchangeEntryPacket(const TExchangeRecord& entry, const QString& remark);
/// The packet that passes ("3"), refuses ("4") or voids ("5") the stored record, the login operator as reviewer,
/// vc_memo and vc_check_memo both the memo of the reason.
TqmPackage ExchangeReviewPacket(const TExchangeRecord& stored, const QString& checkFlag, const QString& reason);
/// Sends a packet to svc_mavu_Exchange; below 0 is a failure with the middleware's text in `reply`.
int SendExchangePacket(const TqmPackage& packet, QString& reply);

/// rate × source ÷ unit as "#,##0.00"; "0.00" when a value is missing or not a number, or the unit is zero.
QString ExchangeTargetBalance(const QString& rate, const QString& source, const QString& unit);
/// target × unit ÷ source as "#,##0.000000000"; "" when a value is missing or not a number, or source is zero.
QString ExchangeRateOfTarget(const QString& target, const QString& unit, const QString& source);
/// A value of an edit as a number: thousands separators dropped; 0 for an empty text or one that is not a number.
double ExchangeNumber(const QString& text);

/// The stored rate of the pair on the date in the fund's rate set: the statement of the dialog.
QString ExchangeRateSQL(const QString& fundId, const QString& source, const QString& target, const QString& date);
/// The overdraft check before sending: "" when the unit may overdraw (c_overdraft '1' or empty) or holds a cash row
/// in the source currency on the date (tassetday on the fund's business date, else thisassetday), else the
/// refusal text.
QString ExchangeOverdraftRefusal(const QString& fundId, const QString& assetId, const QString& source,
                                 const QString& date);
/// The re-entry comparison with the stored record `businNo` (all but rate, unit and remark): "" when they agree,
/// else the mismatch text, each difference on its own line ("找不到原有的待复核记录" when there is no record).
QString ExchangeReentryMismatch(const QString& businNo, const TExchangeRecord& entered);
/// The current review flag of the stored record.
QString ExchangeRecordFlag(const QString& businNo);
