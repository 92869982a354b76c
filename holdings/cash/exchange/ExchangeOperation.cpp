/*
 * Turns currency exchanges of business code 501 into service packets and holds the arithmetic and
 * database checks that go with them. A new entry runs from TExchangeRecord through
 * ExchangeEntryPacket to SendExchangePacket; a stored record takes the same way through
 * ExchangeReviewPacket with the reviewer's decision. The arithmetic works on the texts of edits
 * and answers unreadable input with a fixed value instead of an error. No state is kept between
 * calls, and sending runs none of the checks itself, so a caller has to make them first.
 */
#include "holdings/cash/exchange/ExchangeOperation.h"

#include <QLocale>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/cash/operation/CashOperation.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/Tuxedo.h"

namespace {

// The limit counts bytes, not characters: a Chinese character takes more than one byte, and the
// business name in front uses part of the room.
constexpr int kMemoBytes = 64;

/// Fields 1 to 7: numbers, date, fund, unit, maker and reviewer.
void addHead(TqmPackage& packet, const TExchangeRecord& record, const QString& maker, const QString& reviewer) {
    // Both packets open with these twelve fields in this order, so a change here reaches entry and
    // review alike. Maker and reviewer come from the arguments and not from record.OperatorNo,
    // because the login operator is the maker of an entry but the reviewer of a stored row.
    packet.Add(QStringLiteral("l_busin_no"), record.BusinNo);
    packet.Add(QStringLiteral("l_batch_no"), record.BatchNo);
    packet.Add(QStringLiteral("l_date"), record.Date);
    packet.Add(QStringLiteral("l_fund_id"), record.FundId);
    packet.Add(QStringLiteral("l_asset_id"), record.AssetId);
    packet.Add(QStringLiteral("l_operator_no"), maker);
    packet.Add(QStringLiteral("l_check_operator"), reviewer);
    packet.Add(QStringLiteral("l_unit_amount"), record.UnitAmount);
    packet.Add(QStringLiteral("en_exchange_price"), record.Rate);
    packet.Add(QStringLiteral("en_source_balance"), record.SourceBalance);
    packet.Add(QStringLiteral("en_target_balance"), record.TargetBalance);
    packet.Add(QStringLiteral("en_fee"), record.Fee);
}

// Drops outer blanks and thousands separators before converting, so "1,000.50" gives 1000.5. An
// empty or malformed text returns false, which lets a caller tell a missing value from a typed 0.
bool numberOf(const QString& text, double& value) {
    bool ok = false;
    value = RemoveThousandSep(text.trimmed()).toDouble(&ok);
    return ok;
}

} // namespace

QString ExchangeMemo(const QString& text) {
    const QString name = GetBusinOpFlagName(501, 0);
    // The name stands first, so the cut takes the end of the remark before it touches the name.
    // Without a remark the colon is left out too.
    return CutStrByBytes(text.isEmpty() ? name : name + u':' + text, kMemoBytes);
}

TqmPackage ExchangeEntryPacket(const TExchangeRecord& entry, const QString& remark) {
    TqmPackage packet;
    addHead(packet, entry, GetLoginOperNo(), QStringLiteral("0"));
    // The record lists show flag "2" as 无需复核, and ExchangeQuerySQL selects it together with the
    // passed records.
    packet.Add(QStringLiteral("c_check_flag"), QStringLiteral("2"));
    packet.Add(QStringLiteral("vc_currency_source"), entry.SourceCurrency);
    packet.Add(QStringLiteral("vc_currency_target"), entry.TargetCurrency);
    packet.Add(QStringLiteral("vc_busin_opflag"), QStringLiteral("501"));
    packet.Add(QStringLiteral("vc_memo"), ExchangeMemo(remark));
    packet.Add(QStringLiteral("vc_check_memo"), QString());
    AddPacketIdentity(packet);
    return packet;
}

TqmPackage ExchangeReviewPacket(const TExchangeRecord& stored, const QString& checkFlag, const QString& reason) {
    TqmPackage packet;
    // The stored maker is passed on unchanged while the login operator fills the reviewer's field,
    // so the record needs its OperatorNo, which an entry packet does not use.
    addHead(packet, stored, stored.OperatorNo, GetLoginOperNo());
    packet.Add(QStringLiteral("vc_currency_source"), stored.SourceCurrency);
    packet.Add(QStringLiteral("vc_currency_target"), stored.TargetCurrency);
    // The flag follows the currencies here but precedes them in the entry packet. Because the
    // orders differ, these fields cannot move into addHead without changing one of the packets.
    packet.Add(QStringLiteral("c_check_flag"), checkFlag);
    packet.Add(QStringLiteral("vc_busin_opflag"), QStringLiteral("501"));
    const QString memo = ExchangeMemo(reason);
    packet.Add(QStringLiteral("vc_memo"), memo);
    packet.Add(QStringLiteral("vc_check_memo"), memo);
    AddPacketIdentity(packet);
    return packet;
}

int SendExchangePacket(const TqmPackage& packet, QString& reply) {
    return Tuxedo::CallService(QStringLiteral("svc_mavu_Exchange"), packet.GetText(), reply);
}

double ExchangeNumber(const QString& text) {
    double value = 0;
    // A result of 0 can mean a real zero or an unreadable text; code that must tell them apart
    // needs numberOf.
    return numberOf(text, value) ? value : 0;
}

QString ExchangeTargetBalance(const QString& rate, const QString& source, const QString& unit) {
    double r = 0;
    double s = 0;
    double u = 0;
    // The unit is the divisor, so a zero is caught before the division. With rate 710, source
    // 1,000.00 and unit 100 the result is 710 × 1000 ÷ 100 = 7,100.00.
    if (!numberOf(rate, r) || !numberOf(source, s) || !numberOf(unit, u) || FloatEqual(u, 0)) {
        return QStringLiteral("0.00");
    }
    return FormatAmount(false, r * s / u);
}

QString ExchangeRateOfTarget(const QString& target, const QString& unit, const QString& source) {
    double t = 0;
    double s = 0;
    double u = 0;
    // Here the source amount divides, so it is the value tested for zero.
    if (!numberOf(target, t) || !numberOf(source, s) || !numberOf(unit, u) || FloatEqual(s, 0)) {
        return QString();
    }
    // This inverts ExchangeTargetBalance: target 7,100.00, unit 100 and source 1,000.00 give
    // 710.000000000. The fixed English locale keeps point and comma the same whatever the
    // workstation's settings, and numberOf drops the commas when the text is read back.
    return QLocale(QLocale::English).toString(t * u / s, 'f', 9);
}

QString ExchangeRateSQL(const QString& fundId, const QString& source, const QString& target, const QString& date) {
    QString msg;
    // The one date is passed as both ends of the range, so the table is chosen for that day alone.
    const QString table =
        GetHisTableName(QStringLiteral("tcurrencyrate"), fundId, date.toInt(), date.toInt(), msg, false);
    // The fund is joined only for its L_SET_NO, which picks the rate set. nvl turns a null price
    // or unit into 0, but a pair without a stored rate still gives no row, so the reader of the
    // result has both cases to handle.
    return QStringLiteral("select nvl(EN_MID_PRICE,0) en_mid_price, nvl(L_UNIT_AMOUNT,0) l_unit_amount from ") + table +
           QStringLiteral(" cr,tfundinfo fi where fi.l_fund_id=") + QString::number(fundId.toLongLong()) +
           QStringLiteral(" and cr.L_SET_NO = fi.L_SET_NO and VC_CURRENCY_SOURCE=") + QuotedStr(source) +
           QStringLiteral(" and VC_CURRENCY_TARGET=") + QuotedStr(target) + QStringLiteral(" and l_date=") +
           QString::number(date.toLongLong());
}

QString ExchangeOverdraftRefusal(const QString& fundId, const QString& assetId, const QString& source,
                                 const QString& date) {
    const QString asset = QString::number(assetId.toLongLong());
    const QString overdraft =
        ExecuteSQL(QStringLiteral("select nvl(c_overdraft,'1') cOverDraft from tasset where l_asset_id=") + asset)
            .toString()
            .trimmed();
    // nvl has already turned a null flag into '1', so such a unit leaves here as well and no cash
    // row is looked for.
    if (overdraft == u"1") {
        return {};
    }
    // tassetday is read without a date condition, which fits only the fund's current business
    // date; for another day the row is looked up in thisassetday by its l_date.
    const QString count = date.toInt() == GetFundBusinessDate(fundId.toInt())
                              ? QStringLiteral("select count(*) icount from tassetday a where a.l_asset_id=") + asset +
                                    QStringLiteral(" and vc_currency_no=") + QuotedStr(source)
                              : QStringLiteral("select count(*) icount from thisassetday a where a.l_date=") +
                                    QString::number(date.toLongLong()) + QStringLiteral(" and a.l_asset_id=") + asset +
                                    QStringLiteral(" and vc_currency_no=") + QuotedStr(source);
    // Only the existence of a cash row counts, not its balance: one row is enough for an empty
    // answer.
    return ExecuteSQL(count).toInt() < 1
               ? QStringLiteral("该资产单元不允许透支,且不存在该币种的资金信息,\r\n不允许进行操作!")
               : QString();
}

QString ExchangeReentryMismatch(const QString& businNo, const TExchangeRecord& entered) {
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.SQL().Add(QStringLiteral("select l_date,L_FUND_ID, L_ASSET_ID, VC_CURRENCY_SOURCE, VC_CURRENCY_TARGET, "
                                   "EN_SOURCE_BALANCE, EN_TARGET_BALANCE, EN_FEE from texchangebusiness  where "
                                   "L_BUSIN_NO=") +
                    QuotedStr(businNo));
    query.Open();
    // Without a stored record there is nothing to compare, so this text is returned alone and
    // without the leading line break the differences carry.
    if (query.IsEmpty()) {
        return QStringLiteral("找不到原有的待复核记录");
    }
    const auto text = [&query](const char* field) {
        return query.FieldByName(QLatin1String(field))->AsString().trimmed();
    };
    const auto amount = [&query](const char* field) { return query.FieldByName(QLatin1String(field))->AsFloat(); };
    QString mismatch;
    // Differences are collected instead of ending at the first, so the reviewer sees them
    // together; the text stays empty only when no comparison fails.
    const auto differ = [&mismatch](bool differs, const QString& what) {
        if (differs) {
            mismatch += QStringLiteral("\r\n") + QStringLiteral("复核确认的") + what + QStringLiteral("不符;");
        }
    };
    // Ids, date and currencies are compared as exact texts. Only the stored side is trimmed, so
    // the entry has to bring its values without blanks.
    differ(text("l_fund_id") != entered.FundId, GetFundCaption());
    differ(text("l_date") != entered.Date, QStringLiteral("日期"));
    differ(text("l_asset_id") != entered.AssetId, QStringLiteral("资产单元"));
    differ(text("vc_currency_source") != entered.SourceCurrency, QStringLiteral("源币种"));
    differ(text("vc_currency_target") != entered.TargetCurrency, QStringLiteral("目标币种"));
    // Amounts are compared as numbers, so an entered "1,000.00" agrees with a stored 1000. An
    // empty entry counts as 0, so a fee left blank agrees with a stored fee of 0.
    differ(!FloatEqual(amount("en_source_balance"), ExchangeNumber(entered.SourceBalance)),
           QStringLiteral("源币种金额"));
    differ(!FloatEqual(amount("en_target_balance"), ExchangeNumber(entered.TargetBalance)),
           QStringLiteral("目标币种金额"));
    differ(!FloatEqual(amount("en_fee"), ExchangeNumber(entered.Fee)), QStringLiteral("手续费"));
    return mismatch;
}

// Queries the database at each call, so the answer can differ from the flag in a list that was
// opened earlier.
QString ExchangeRecordFlag(const QString& businNo) {
    return ExecuteSQL(QStringLiteral("select c_check_flag from tExchangeBusiness where l_busin_no=") +
                      QString::number(businNo.toLongLong()))
        .toString()
        .trimmed();
}
