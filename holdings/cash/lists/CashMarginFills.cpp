// The futures and options members of the availability fills: keyed answers of the batch margin services.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QHash>
#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/cash/lists/CashAvailFills.h"
#include "holdings/cash/lists/CashAvailRows.h"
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

// Upper bound on the records in one packet: queryKeyed splits 850 records into calls of 400, 400
// and 50.
constexpr int kRecordsPerCall = 400;

/// A failure of the service itself: its reply text is the message.
class TServiceFailure : public MavuError {
public:
    using MavuError::MavuError;
};

/// Each answered reply record by its asset id and currency; its fields are read where they stand.
using TKeyedAnswers = QHash<TRowKey, QString>;

/// The field of a '|'-separated record (0-based); empty beyond its end.
QStringView recordField(QStringView record, int index) {
    // Moves `start` past one separator per skipped field. In "12|0|350.5" index 2 moves it from 0
    // to 3 to 5 and gives "350.5", while index 3 finds no further separator and gives an empty
    // view. The result points into `record`, so the record's text must outlive it.
    qsizetype start = 0;
    for (int i = 0; i < index; ++i) {
        const qsizetype separator = record.indexOf(u'|', start);
        if (separator < 0) {
            return {};
        }
        start = separator + 1;
    }
    const qsizetype end = record.indexOf(u'|', start);
    return record.sliced(start, (end < 0 ? record.size() : end) - start);
}

/// Sends one packet of `count` records and adds the reply's records to `answers`.
void sendRecords(const QString& service, TqmPackage& packet, int count, const QString& needExchange,
                 TKeyedAnswers& answers) {
    // The packet arrives with its numbered record fields already added by queryKeyed; the fields
    // common to the whole call are added here, just before sending.
    packet.Add(QStringLiteral("vc_query_type"), QStringLiteral("ENTRUSTENABLE"));
    packet.Add(QStringLiteral("l_query_count"), count);
    if (!needExchange.isEmpty()) {
        packet.Add(QStringLiteral("c_need_exchange"), needExchange);
    }
    QString replyText;
    const int result = Tuxedo::CallService(service, packet.GetText(), replyText);
    // Cleared before the result is tested, so that a failed call also leaves the packet empty.
    // Otherwise the next batch, which goes on when a failure handler is given, would start with
    // the old records still inside.
    packet.Clear();
    if (result < 0) {
        throw TServiceFailure(replyText);
    }
    const TqmPackage reply(replyText);
    int returned = 0;
    reply.GetItem(QStringLiteral("l_return_count"), returned);
    const QString prefix = QStringLiteral("record");
    for (int n = 0; n < returned; ++n) {
        QString record;
        reply.GetItem(prefix + QString::number(n), record);
        // Field 0 is the asset id and field 1 the currency. A record whose first field is no
        // integer is skipped, because no row could be matched to it.
        bool ok = false;
        const int asset = recordField(record, 0).trimmed().toInt(&ok);
        if (ok) {
            // An insert on a key already present replaces its value, so the last record for a unit
            // and currency wins. FillForeignFuturesAvailable relies on this to overwrite its empty
            // entries.
            answers.insert(TRowKey(0, asset, recordField(record, 1).toString()), record);
        }
    }
}

/// Asks `service` for the records, at most 400 a call, adding the answers to `answers`. A failing call raises
/// TServiceFailure, unless `failed` is given: it then gets the reply and the next call goes on.
void queryKeyed(const QString& service, const QStringList& records, const QString& needExchange, TKeyedAnswers& answers,
                const std::function<void(const QString& reply)>& failed = {}) {
    // One packet serves all batches: sendRecords empties it and `send` resets the count, so field
    // names start again at "record0" in each call.
    TqmPackage packet;
    int count = 0;
    const auto send = [&] {
        try {
            sendRecords(service, packet, count, needExchange, answers);
        } catch (const TServiceFailure& failure) {
            // Without a handler the failure leaves here and the remaining batches are not sent;
            // answers of earlier batches stay in `answers`, and the caller decides whether to use
            // them.
            if (!failed) {
                throw;
            }
            failed(failure.message());
        }
        count = 0;
    };
    for (const QString& record : records) {
        // The old count names the field and the raised one is tested, so the 400th record goes in
        // as "record399" and triggers the call.
        packet.Add(QStringLiteral("record") + QString::number(count++), record);
        if (count == kRecordsPerCall) {
            send();
        }
    }
    // Sends the remainder. With exactly 400 records the loop has already sent them and the count
    // is back at 0, so no empty packet follows.
    if (count > 0) {
        send();
    }
}

/// The record of an asset unit in the index-futures and options packets.
QStringList unitRecords(const QStringList& assets) {
    QStringList records;
    for (const QString& asset : assets) {
        records.append(asset + QStringLiteral("|0"));
    }
    return records;
}

/// The available amount of an answer of the index-futures and options services.
double availableOf(const QString& answer) {
    // A text that is no number reads as 0 here; use numberOf where the two must be told apart.
    return recordField(answer, 2).toDouble();
}

/// The number of a reply field; empty for a text that is no number.
std::optional<double> numberOf(QStringView text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

/// The fund may trade index futures: its markets hold one of the futures exchanges.
bool tradesIndexFutures(const QString& permitMarkets) {
    // One matching character is enough, and the comparison is case-sensitive.
    for (const QChar market : QStringLiteral("3479k")) {
        if (permitMarkets.contains(market)) {
            return true;
        }
    }
    return false;
}

/// The asset units of the operator's right whose fund trades index futures, in business-date order.
QStringList indexFuturesUnits(const QString& chosenFundIds) {
    // The business date is selected for the ordering; the loop below reads just the fund id
    // (column 1) and the asset id (column 2).
    QString sql = QStringLiteral("select a.l_business_date, a.l_fund_id, b.l_asset_id from tfundinfo a, tasset b "
                                 "where a.l_fund_id = b.l_fund_id and a.c_fund_status not in ('4','5') and "
                                 "a.c_market_type <> '1' and b.c_credit_asset = 'A' and ") +
                  qmAssetRightLimitSQL(QStringLiteral("b.l_asset_id"), QStringLiteral("1"));
    sql += finpubfunc::IdsCondition(QStringLiteral(" and a.l_fund_id in ("), chosenFundIds);
    sql += QStringLiteral(" order by a.l_business_date, a.l_fund_id, b.l_asset_id");
    const std::unique_ptr<TQMQuery> units = ExecuteSQLQuery(sql);
    // Remembers the market test per fund, so a fund with three asset units costs one FundInfoA
    // lookup instead of three.
    QHash<int, bool> fundTrades;
    QStringList assets;
    for (; !units->Eof(); units->Next()) {
        const int fund = int(units->Fields(1)->AsInteger());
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

/// The list's fields that key the margin fills' rows, looked up once.
struct TMarginColumns {
    explicit TMarginColumns(const TQmDataSet& list)
        : asset(FieldIndex(list, "L_ASSET_ID")), currency(FieldIndex(list, "VC_CURRENCY_NO")),
          creditAsset(FieldIndex(list, "C_CREDIT_ASSET")) {}

    // The first part of the key is 0 here and in sendRecords; both must build it alike, or no
    // answer would be found for a row. Record numbers start at 1.
    TRowKey key(const TQmDataSet& list, int recNo) const {
        return TRowKey(0, list.RecordText(recNo, asset).toInt(), list.RecordText(recNo, currency));
    }
    bool optionUnit(const TQmDataSet& list, int recNo) const {
        return list.RecordText(recNo, creditAsset).contains(u'3');
    }

    int asset;
    int currency;
    int creditAsset;
};

} // namespace

// Gathers all answers before the first row is written, so a failed query leaves the list as it
// was. EN_OCCUPYFUTURE is reduced from its present value, so this must run once per loaded list:
// 1000 with 300 available becomes 700, and a second run would make it 400.
void FillIndexFuturesAvailable(TQmDataSet& list, const QString& chosenFundIds) {
    if (!list.Active() || list.IsEmpty()) {
        return;
    }
    TKeyedAnswers answers;
    try {
        // No failure handler is passed, so the first failing batch ends the whole fill: partly
        // answered data would show 0 for units that were never asked.
        queryKeyed(QStringLiteral("svc_qryif_blnc"), unitRecords(indexFuturesUnits(chosenFundIds)), QString(), answers);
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
    const TMarginColumns columns(list);
    const int futuresEnable = FieldIndex(list, "EN_FUTURES_ENABLE");
    const int occupyFuture = FieldIndex(list, "EN_OCCUPYFUTURE");
    for (int recNo = 1; recNo <= list.RecordCount(); ++recNo) {
        const auto found = answers.constFind(columns.key(list, recNo));
        if (found == answers.constEnd()) {
            // A unit without an answer gets 0 available, and its EN_OCCUPYFUTURE keeps the loaded
            // value.
            list.SetRecordValue(recNo, futuresEnable, 0.0);
            continue;
        }
        const double available = availableOf(*found);
        list.SetRecordValue(recNo, futuresEnable, available);
        list.SetRecordValue(recNo, occupyFuture, list.RecordText(recNo, occupyFuture).toDouble() - available);
    }
}

// Unlike the index-futures fill, this one asks for the rows of the list itself, logs failures
// without a message box and still writes the rows afterwards. Both columns are overwritten from
// the reply, so a repeated run does not accumulate.
void FillForeignFuturesAvailable(TQmDataSet& list) {
    if (!list.Active() || list.IsEmpty()) {
        return;
    }
    const TMarginColumns columns(list);
    std::vector<TRowKey> keys;
    keys.reserve(size_t(list.RecordCount()));
    QStringList records;
    // Each key asked once; an answer takes the place of its empty record.
    TKeyedAnswers answers;
    // Keeps the key of row n at keys[n - 1]; the last loop reads them by that position, so the row
    // order must not change in between.
    for (int recNo = 1; recNo <= list.RecordCount(); ++recNo) {
        keys.push_back(columns.key(list, recNo));
        if (!answers.contains(keys.back())) {
            answers.insert(keys.back(), QString());
            records.append(
                FutureBalanceRecord(list.RecordText(recNo, columns.currency), list.RecordText(recNo, columns.asset)));
        }
    }
    const QString failure = FinGetmavuFuturesFailure();
    try {
        // The handler lets later batches go on after a failed one. Keys of the failed batch keep
        // their empty record and end up as 0 below.
        queryKeyed(
            QStringLiteral("svc_mavu_futurebalce"), records, QStringLiteral("1"), answers,
            [&failure](const QString& reply) { finpubfunc::LogQuietly(0, failure + QStringLiteral("\r\n") + reply); });
    } catch (const std::exception& error) {
        // Any other exception stops the remaining batches, yet the answers received so far are
        // still written.
        finpubfunc::LogQuietly(0, failure + errorMessage(error));
    }
    TKeepCurrentRow keep(list);
    const int futuresEnable = FieldIndex(list, "EN_FUTURES_ENABLE");
    const int occupyFuture = FieldIndex(list, "EN_OCCUPYFUTURE");
    for (int recNo = 1; recNo <= list.RecordCount(); ++recNo) {
        // Held in a local variable because recordField returns views into this text.
        const QString answer = answers.value(keys[size_t(recNo - 1)]);
        const std::optional<double> enable = numberOf(recordField(answer, 2));
        const std::optional<double> occupied = numberOf(recordField(answer, 4));
        // The two figures are taken together or not at all: a reply with 500 in field 2 but
        // nothing in field 4 sets both columns to 0.
        const bool answered = enable && occupied;
        list.SetRecordValue(recNo, futuresEnable, answered ? *enable : 0.0);
        list.SetRecordValue(recNo, occupyFuture, answered ? *occupied : 0.0);
    }
}

// Touches the option units alone. It sets EN_FUTURES_ENABLE to 0 on answered rows, a column the
// two futures fills also write, so when several fills run on one list the last one decides that
// value.
void FillOptionsAvailable(TQmDataSet& list) {
    if (!list.Active() || list.IsEmpty()) {
        return;
    }
    const TMarginColumns columns(list);
    QStringList assets;
    for (int recNo = 1; recNo <= list.RecordCount(); ++recNo) {
        if (columns.optionUnit(list, recNo)) {
            assets.append(list.RecordText(recNo, columns.asset));
        }
    }
    // Without an option unit in the list the service is not called.
    if (assets.isEmpty()) {
        return;
    }
    TKeyedAnswers answers;
    try {
        // A failing batch ends the fill before any row has been changed.
        queryKeyed(QStringLiteral("svc_qryqq_blnc"), unitRecords(assets), QString(), answers);
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("取期权可用失败!") + errorMessage(error));
        ShowInfoBox(QStringLiteral("取期权可用失败!") + u'\n' + errorMessage(error));
        return;
    }
    TKeepCurrentRow keep(list);
    try {
        const int usableCash = FieldIndex(list, "EN_USABLE_CASH");
        const std::vector<int> zeroed =
            FieldIndexes(list, {"EN_T1_CASH", "EN_T0INS_CASH", "EN_T1INS_CASH", "EN_FUTURES_ENABLE"});
        for (int recNo = 1; recNo <= list.RecordCount(); ++recNo) {
            if (!columns.optionUnit(list, recNo)) {
                continue;
            }
            const auto found = answers.constFind(columns.key(list, recNo));
            // An unanswered option unit shows 0 usable cash but keeps its other amounts; an
            // answered one takes the service's amount and has the four remaining columns cleared.
            list.SetRecordValue(recNo, usableCash, found == answers.constEnd() ? 0.0 : availableOf(*found));
            if (found != answers.constEnd()) {
                for (const int field : zeroed) {
                    list.SetRecordValue(recNo, field, 0.0);
                }
            }
        }
    } catch (const std::exception& error) {
        // Rows written before the exception keep their new values; the failure goes to the log
        // without a message box.
        WriteHostLog(0, QStringLiteral("期权可用赋值失败!") + errorMessage(error));
    }
}

} // namespace cashfills
