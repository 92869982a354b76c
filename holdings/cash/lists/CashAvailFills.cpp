// The business-date family of the availability fills: one table of members, one walk over the request set.
#include "holdings/cash/lists/CashAvailFills.h"

#include <functional>
#include <memory>
#include <vector>

#include "common/comm/qmComm.h"
#include "common/messaging/AvailableAmount.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/cash/lists/CashAvailRows.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"

namespace cashfills {

namespace {

/// One answer of a service: its keys and the values of the member's columns, in their order.
struct TAnswer {
    int fund = 0;
    int asset = 0;
    QString currency;
    // The position in this list is the link to the table: values[i] goes into TMember::columns[i],
    // so a member's figures and columns must be listed in the same order.
    std::vector<double> values;
};
using TCall = std::function<std::vector<TAnswer>(const TQinputArray&)>;

/// A member of the family: its service call, market code, fund-status condition and target columns.
struct TMember {
    TCall call;
    const char* market;
    // A null pointer does more than drop the status test: requestSet then leaves out the
    // market-type and credit-asset conditions as well, so the value chooses between a narrowed
    // request set and the operator's full one.
    const char* fundStatus;
    std::vector<const char*> columns;
    QString connectCurrency; ///< the stock connects' second row ("HK1"/"HK2"), written beside the CNY row
    QString failure;
    QString startLog;
};

constexpr const char* kActiveFunds = " and a.c_fund_status not in ('4','5')";
constexpr const char* kNotCancelled = " and a.c_fund_status <> '5'";

// Copies the wanted figures out of the replies through pointers to members, so one function serves
// services whose members need different fields of QOUT_BALANCE_NEW. The order of `figures` becomes
// the order of TAnswer::values.
std::vector<TAnswer> answersOf(const TOutputArray& replies, std::vector<double QOUT_BALANCE_NEW::*> figures) {
    std::vector<TAnswer> answers;
    for (const auto& reply : replies) {
        TAnswer answer{reply->l_fund_id, reply->l_asset_id, reply->vc_currency_no, {}};
        for (const auto figure : figures) {
            answer.values.push_back((*reply).*figure);
        }
        answers.push_back(std::move(answer));
    }
    return answers;
}

// The enable point is captured by value because the returned call runs later, from
// FillByBusinessDate, when memberOf's arguments are gone. Each answer carries two values, T0 then
// Tn, which is why members built on this call name two columns in that order.
TCall entrust(const QString& enablePoint) {
    return [enablePoint](const TQinputArray& requests) {
        TOutputArray replies;
        GetEntrustEnableBalances(requests, replies, QStringLiteral("0"), enablePoint, QStringLiteral("1"),
                                 QStringLiteral("0"), QStringLiteral("1"));
        return answersOf(replies, {&QOUT_BALANCE_NEW::en_t0_balance, &QOUT_BALANCE_NEW::en_tn_balance});
    };
}

// The caller picks the figures, since the two instruction members share the service call but not
// the columns: NewT0 takes one figure, Instr two.
TCall instruction(std::vector<double QOUT_BALANCE_NEW::*> figures) {
    return [figures](const TQinputArray& requests) {
        TOutputArray replies;
        GetInstrEnableBalances(requests, replies, QStringLiteral("0"), 0, QString(), QStringLiteral("1"),
                               QStringLiteral("1"));
        return answersOf(replies, figures);
    };
}

// The instruction and entrust T+2 services have the same signature, so the function itself is the
// parameter. An answer holds a single value, matching the single column of the stock-connect
// members.
TCall t2(bool (*query)(const TInputHKStockArray&, TOutputHKStockArray&)) {
    return [query](const TQinputArray& requests) {
        TOutputHKStockArray replies;
        query(requests, replies);
        std::vector<TAnswer> answers;
        for (const auto& reply : replies) {
            answers.push_back({reply->l_fund_id, reply->l_asset_id, reply->vc_currency_no, {reply->en_t2_balance_js}});
        }
        return answers;
    };
}

// Adding a member means keeping three things in step here: the number and order of figures its
// call yields, its columns, and whether connectCurrency is set. A set connectCurrency makes
// applyAnswers ignore the currency of the answer; an empty startLog means no log line at the
// start.
TMember memberOf(TBusinessDateFill fill) {
    const QString failure = QStringLiteral("取可用服务失败!");
    switch (fill) {
    case TBusinessDateFill::Trade:
        return {entrust(QString()), "0", kActiveFunds, {"EN_USABLE_CASH", "EN_T1_CASH"}, {}, failure, {}};
    // Same service call and columns as Trade; only the null status differs, which widens the units
    // asked for in requestSet.
    case TBusinessDateFill::AssetDay:
        return {entrust(QString()), "0", nullptr, {"EN_USABLE_CASH", "EN_T1_CASH"}, {}, failure, {}};
    case TBusinessDateFill::NewT0:
        return {instruction({&QOUT_BALANCE_NEW::en_only_t0_balance}),
                "0",
                kActiveFunds,
                {"EN_NEW_T0_ENABLE"},
                {},
                failure,
                {}};
    case TBusinessDateFill::Instr:
        return {instruction({&QOUT_BALANCE_NEW::en_t0_balance, &QOUT_BALANCE_NEW::en_tn_balance}),
                "0",
                kActiveFunds,
                {"EN_T0INS_CASH", "EN_T1INS_CASH"},
                {},
                QStringLiteral("取境外可用服务失败!"),
                {}};
    case TBusinessDateFill::Interbank:
        return {entrust(QStringLiteral("4")),
                "5",
                kActiveFunds,
                {"EN_BANKTRADET0", "EN_BANKTRADET1"},
                {},
                QStringLiteral("取银行间可用服务失败!"),
                {}};
    case TBusinessDateFill::ShHkInstr:
        return {
            t2(GetInstrT2EnableBalances), "n", kNotCancelled, {"EN_INS_CASH_HK"}, QStringLiteral("HK1"), failure, {}};
    case TBusinessDateFill::ShHkTrade:
        return {t2(GetEntrustT2EnableBalances),
                "n",
                kNotCancelled,
                {"EN_CASH_ENABLE_HK"},
                QStringLiteral("HK1"),
                failure,
                {}};
    case TBusinessDateFill::SzHkInstr:
        return {t2(GetInstrT2EnableBalances),
                "o",
                kNotCancelled,
                {"EN_INS_CASH_HK2"},
                QStringLiteral("HK2"),
                failure,
                QStringLiteral("查询深港通指令端可用.")};
    case TBusinessDateFill::SzHkTrade:
        return {t2(GetEntrustT2EnableBalances),
                "o",
                kNotCancelled,
                {"EN_CASH_ENABLE_HK2"},
                QStringLiteral("HK2"),
                failure,
                QStringLiteral("查询深港通可用.")};
    }
    return {};
}

/// Writes the answers onto the listed rows of their fund's business date.
void applyAnswers(TQmDataSet& list, const QHash<TRowKey, int>& rows, const TMember& member,
                  const std::vector<int>& columns, QHash<int, int>& fundDates, const std::vector<TAnswer>& answers) {
    // Both connect rows receive the same figure. With connectCurrency "HK1", an answer for asset
    // unit 12 of a fund dated 20240105 is written to the rows keyed (20240105, 12, CNY) and
    // (20240105, 12, HK1), whatever currency the answer itself names.
    const QStringList connectCurrencies{QStringLiteral("CNY"), member.connectCurrency};
    for (const TAnswer& answer : answers) {
        // An answer carries no date, so it is taken from its fund. The cache belongs to
        // FillByBusinessDate and is shared by its batches, so FundInfoA is asked once per fund and
        // not once per answer.
        auto date = fundDates.constFind(answer.fund);
        if (date == fundDates.constEnd()) {
            date = fundDates.insert(answer.fund, FundInfoA(answer.fund).l_business_date);
        }
        const auto write = [&](const QString& currency) {
            const auto found = rows.constFind(TRowKey(*date, answer.asset, currency));
            // The services are asked for every unit of the request set, while the list may show
            // fewer; an answer without a listed row is dropped here.
            if (found != rows.constEnd()) {
                SetRowNumbers(list, *found, columns, answer.values);
            }
        };
        if (member.connectCurrency.isEmpty()) {
            write(answer.currency);
        } else {
            for (const QString& currency : connectCurrencies) {
                write(currency);
            }
        }
    }
}

/// The operator's asset units in business-date order; without a fund-status condition all of them.
std::unique_ptr<TQMQuery> requestSet(const char* fundStatus) {
    // The date must stay the first sort key: FillByBusinessDate closes a batch whenever the date
    // changes, so unsorted rows would split one date over several service calls.
    return ExecuteSQLQuery(
        QStringLiteral("select a.l_business_date, a.l_fund_id, b.l_asset_id from tfundinfo a, tasset b where "
                       "a.l_fund_id = b.l_fund_id and ") +
        qmAssetRightLimitSQL(QStringLiteral("b.l_asset_id"), QStringLiteral("1")) +
        (fundStatus ? QStringLiteral(" and a.c_market_type <> '1' and b.c_credit_asset = 'A'") +
                          QString::fromLatin1(fundStatus)
                    : QString()) +
        QStringLiteral(" order by a.l_business_date, a.l_fund_id, b.l_asset_id"));
}

} // namespace

void FillByBusinessDate(TQmDataSet& list, TBusinessDateFill fill) {
    if (!list.Active() || list.IsEmpty()) {
        return;
    }
    const TMember member = memberOf(fill);
    if (!member.startLog.isEmpty()) {
        WriteHostLog(0, member.startLog);
    }
    // Declared outside the try block so that the current row and the grid updates come back on the
    // failure path too, once the information box has been closed.
    TKeepCurrentRow keep(list);
    try {
        // Record numbers are collected once for the whole fill. They stay usable because the fill
        // only changes values in place and neither adds, removes nor reorders records.
        const QHash<TRowKey, int> rows = RowsByKey(list);
        const std::vector<int> columns = FieldIndexes(list, member.columns);
        QHash<int, int> fundDates;
        const std::unique_ptr<TQMQuery> units = requestSet(member.fundStatus);
        std::vector<std::unique_ptr<QIN_BALANCE_NEW>> batch;
        // Starts at 0, so the first unit normally triggers send() on an empty batch, which returns
        // at once. With units dated 20240104, 20240104 and 20240105, the third one sends the first
        // two together and then opens its own batch.
        int batchDate = 0;
        const auto send = [&] {
            if (batch.empty()) {
                return;
            }
            TQinputArray requests;
            // The request array holds bare pointers while `batch` keeps ownership, so the batch
            // may be cleared only after the call has returned and its answers are written.
            for (const auto& request : batch) {
                requests.push_back(request.get());
            }
            applyAnswers(list, rows, member, columns, fundDates, member.call(requests));
            batch.clear();
        };
        for (; !units->Eof(); units->Next()) {
            const int date = int(units->Fields(0)->AsInteger());
            // The check comes before the unit is added; the other way round, the first unit of a
            // new date would travel with the previous date's batch.
            if (date != batchDate) {
                send();
                batchDate = date;
            }
            auto request = std::make_unique<QIN_BALANCE_NEW>();
            request->l_fund_id = int(units->Fields(1)->AsInteger());
            request->l_asset_id = int(units->Fields(2)->AsInteger());
            request->l_daily_instruction_no = 0;
            request->c_market_no = QString::fromLatin1(member.market);
            // The same text goes out for every unit; the row to fill is chosen from the answer's
            // currency or, for the stock connects, from the fixed currency pair.
            request->vc_currency_no = QStringLiteral("N/A");
            batch.push_back(std::move(request));
        }
        // The loop sends a batch only when a later date follows, so the last date is still waiting
        // here.
        send();
    } catch (const std::exception& error) {
        ShowInfoBox(member.failure + QStringLiteral("\r\n") + errorMessage(error));
    }
}

} // namespace cashfills
