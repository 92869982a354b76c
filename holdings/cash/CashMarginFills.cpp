// The futures and options members of the availability fills: keyed answers of the batch margin services.
#include <memory>

#include <QHash>
#include <QSet>
#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/cash/CashAvailFills.h"
#include "holdings/cash/CashAvailRows.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

namespace cashfills {

namespace {

constexpr int kRecordsPerCall = 400;

/// A failure of the service itself: its reply text is the message.
class TServiceFailure : public MavuError {
public:
    using MavuError::MavuError;
};

/// The available amount by asset id and currency joined with '|'.
using TKeyedAvailable = QHash<QString, double>;

// Reply records and list rows both go through this function; a difference in spacing or case would
// otherwise make the lookup miss.
QString assetCurrencyKey(const QString& asset, const QString& currency) {
    return asset.trimmed() + u'|' + currency.trimmed().toUpper();
}

/// Sends one packet of `count` records and adds the reply's records to `answers`.
void sendRecords(const QString& service, TqmPackage& packet, int count, TKeyedAvailable& answers) {
    packet.Add(QStringLiteral("vc_query_type"), QStringLiteral("ENTRUSTENABLE"));
    // The count has to equal the number of record items the caller has put in the packet.
    packet.Add(QStringLiteral("l_query_count"), count);
    QString replyText;
    if (Tuxedo::CallService(service, packet.GetText(), replyText) < 0) {
        // A type of its own lets a caller tell the service's refusal from other errors. It leaves
        // queryKeyed at once, so the answers of earlier batches are dropped as well.
        throw TServiceFailure(replyText);
    }
    const TqmPackage reply(replyText);
    int returned = 0;
    reply.GetItem(QStringLiteral("l_return_count"), returned);
    for (int n = 0; n < returned; ++n) {
        QString record;
        reply.GetItem(QStringLiteral("record") + QString::number(n), record);
        const QStringList fields = record.split(u'|');
        // A record "12|cny|350.5" stores 350.5 under "12|CNY". Missing parts read as empty text,
        // and a missing amount as 0.
        answers.insert(assetCurrencyKey(fields.value(0), fields.value(1)), fields.value(2).toDouble());
    }
    // Emptied so that the next batch can start again at record0, in step with the caller's count.
    packet.Clear();
}

/// Asks `service` for the asset units, at most 400 records a call.
TKeyedAvailable queryKeyed(const QString& service, const QStringList& assets) {
    TKeyedAvailable answers;
    TqmPackage packet;
    int count = 0;
    for (const QString& asset : assets) {
        // The item takes the old count, so names run from record0 to record399 in a full packet.
        packet.Add(QStringLiteral("record") + QString::number(count++), asset + QStringLiteral("|0"));
        if (count == kRecordsPerCall) {
            sendRecords(service, packet, count, answers);
            count = 0;
        }
    }
    // Sends the rest: 950 units make calls of 400, 400 and 150. With no units, or an exact
    // multiple of 400, no empty call is made.
    if (count > 0) {
        sendRecords(service, packet, count, answers);
    }
    return answers;
}

/// The fund may trade index futures: its markets hold one of the futures exchanges.
bool tradesIndexFutures(const QString& permitMarkets) {
    for (const QChar market : QStringLiteral("3479k")) {
        // One matching character is enough; an empty market text gives false.
        if (permitMarkets.contains(market)) {
            return true;
        }
    }
    return false;
}

/// The asset units of the operator's right whose fund trades index futures, in business-date order.
QStringList indexFuturesUnits(const QString& chosenFundIds) {
    // The column order matters to the loop below, which reads the fund as field 1 and the asset
    // unit as field 2, counted from 0.
    QString sql = QStringLiteral("select a.l_business_date, a.l_fund_id, b.l_asset_id from tfundinfo a, tasset b "
                                 "where a.l_fund_id = b.l_fund_id and a.c_fund_status not in ('4','5') and "
                                 "a.c_market_type <> '1' and b.c_credit_asset = 'A' and ") +
                  qmAssetRightLimitSQL(QStringLiteral("b.l_asset_id"), QStringLiteral("1"));
    sql += finpubfunc::IdsCondition(QStringLiteral(" and a.l_fund_id in ("), chosenFundIds);
    sql += QStringLiteral(" order by a.l_business_date, a.l_fund_id, b.l_asset_id");
    const std::unique_ptr<TQMQuery> units = ExecuteSQLQuery(sql);
    QHash<int, bool> fundTrades;
    QStringList assets;
    for (; !units->Eof(); units->Next()) {
        const int fund = int(units->Fields(1)->AsInteger());
        // The answer is kept per fund, so a fund with several asset units is looked up through
        // FundInfoA only once.
        auto found = fundTrades.find(fund);
        if (found == fundTrades.end()) {
            found = fundTrades.insert(fund, tradesIndexFutures(FundInfoA(fund).vc_permit_market));
        }
        if (*found) {
            assets.append(units->Fields(2)->AsString());
        }
    }
    return assets;
}

// The date is not part of this key: rows of one asset unit and currency on different dates receive
// the same answer.
QString rowKey(const TQmDataSet& list, int recNo) {
    return assetCurrencyKey(RowText(list, recNo, "L_ASSET_ID"), RowText(list, recNo, "VC_CURRENCY_NO"));
}

bool optionUnit(const TQmDataSet& list, int recNo) {
    return RowText(list, recNo, "C_CREDIT_ASSET").contains(u'3');
}

} // namespace

// The service is asked before anything is written, so a failure is logged and shown while the list
// keeps its values.
void FillIndexFuturesAvailable(TQmDataSet& list, const QString& chosenFundIds) {
    if (!list.Active() || list.IsEmpty()) {
        return;
    }
    TKeyedAvailable answers;
    try {
        answers = queryKeyed(QStringLiteral("svc_qryif_blnc"), indexFuturesUnits(chosenFundIds));
    } catch (const TServiceFailure& failure) {
        WriteHostLog(0, QStringLiteral("取境内期货可用失败!") + failure.message());
        ShowInfoBox(QStringLiteral("取境内期货可用失败!") + u'\n' + failure.message());
        return;
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("取境内期货可用失败!") + errorMessage(error));
        ShowInfoBox(QStringLiteral("取境内期货可用失败!") + errorMessage(error));
        return;
    }
    TKeepCurrentRow keep(list);
    for (int recNo = 1; recNo <= list.RecordCount(); ++recNo) {
        const auto found = answers.constFind(rowKey(list, recNo));
        if (found == answers.constEnd()) {
            // A row without an answer gets 0 available, and its EN_OCCUPYFUTURE stays as it was.
            SetRowNumber(list, recNo, "EN_FUTURES_ENABLE", 0);
            continue;
        }
        SetRowNumber(list, recNo, "EN_FUTURES_ENABLE", *found);
        // Works on the amount already in the list, which therefore has to be filled beforehand:
        // 1000 with 300 available becomes 700. Running the fill again on the same rows would
        // subtract again.
        SetRowNumber(list, recNo, "EN_OCCUPYFUTURE", RowNumber(list, recNo, "EN_OCCUPYFUTURE") - *found);
    }
}

// Asks row by row instead of in batches. An exception goes to the caller with the earlier rows
// already written; keep still restores the current row on the way out.
void FillForeignFuturesAvailable(TQmDataSet& list) {
    if (!list.Active() || list.IsEmpty()) {
        return;
    }
    TKeepCurrentRow keep(list);
    for (int recNo = 1; recNo <= list.RecordCount(); ++recNo) {
        double enable = 0;
        double occupied = 0;
        if (!FinGetmavuFutures(RowText(list, recNo, "VC_CURRENCY_NO"), RowText(list, recNo, "L_ASSET_ID"), enable,
                               occupied, false)) {
            // A failed call may have set one of the two amounts, so both are reset.
            enable = occupied = 0;
        }
        SetRowNumbers(list, recNo, {"EN_FUTURES_ENABLE", "EN_OCCUPYFUTURE"}, {enable, occupied});
    }
}

// Touches only the rows optionUnit accepts. The same test picks the units to ask for and the rows
// to write, so the two passes have to stay in agreement.
void FillOptionsAvailable(TQmDataSet& list) {
    if (!list.Active() || list.IsEmpty()) {
        return;
    }
    QStringList assets;
    for (int recNo = 1; recNo <= list.RecordCount(); ++recNo) {
        if (optionUnit(list, recNo)) {
            assets.append(RowText(list, recNo, "L_ASSET_ID"));
        }
    }
    // Without option units the service is not called.
    if (assets.isEmpty()) {
        return;
    }
    TKeyedAvailable answers;
    try {
        answers = queryKeyed(QStringLiteral("svc_qryqq_blnc"), assets);
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("取期权可用失败!") + errorMessage(error));
        ShowInfoBox(QStringLiteral("取期权可用失败!") + u'\n' + errorMessage(error));
        return;
    }
    // Declared outside the try block, so the row is restored after a failed write too.
    TKeepCurrentRow keep(list);
    try {
        for (int recNo = 1; recNo <= list.RecordCount(); ++recNo) {
            if (!optionUnit(list, recNo)) {
                continue;
            }
            const auto found = answers.constFind(rowKey(list, recNo));
            // An option row without an answer gets 0 here but keeps its other amounts; the four
            // fields below are zeroed only when an answer was found.
            SetRowNumber(list, recNo, "EN_USABLE_CASH", found == answers.constEnd() ? 0 : *found);
            if (found != answers.constEnd()) {
                for (const char* zeroed : {"EN_T1_CASH", "EN_T0INS_CASH", "EN_T1INS_CASH", "EN_FUTURES_ENABLE"}) {
                    SetRowNumber(list, recNo, zeroed, 0);
                }
            }
        }
    } catch (const std::exception& error) {
        // The first failing write ends the loop. Rows before it keep their new values, and the
        // error goes to the log without a message box.
        WriteHostLog(0, QStringLiteral("期权可用赋值失败!") + errorMessage(error));
    }
}

} // namespace cashfills
