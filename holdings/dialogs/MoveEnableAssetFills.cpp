// The move of available cash: the T+0 and T+1 available of its grids, asked in groups of one business date.
#include <memory>
#include <vector>

#include <QHash>

#include "common/comm/qmComm.h"
#include "common/messaging/AvailableAmount.h"
#include "common/z9/Z9Public.h"
#include "holdings/dialogs/MoveEnableAsset.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Available cash of one unit in one currency. `t1` is filled from the reply's en_tn_balance.
struct TAvailable {
    double t0 = 0;
    double t1 = 0;
};

QString keyOf(const QString& date, const QString& asset, const QString& currency) {
    // Both sides of the lookup are built here, so padding in a field can't cause a miss: " 12 "
    // and "12" give the same key. The separator keeps neighbouring parts from running together.
    return date.trimmed() + u'|' + asset.trimmed() + u'|' + currency.trimmed();
}

/// The replies of one business date's requests, by (business date, asset unit, currency).
void askGroup(std::vector<std::unique_ptr<QIN_BALANCE_NEW>>& group, bool askInstruction,
              QHash<QString, TAvailable>& answers) {
    if (group.empty()) {
        return;
    }
    // Holds plain pointers into `group`, which keeps ownership of the requests, so the group may
    // be cleared only after the calls are done.
    TQinputArray requests;
    for (const auto& request : group) {
        requests.push_back(request.get());
    }
    TOutputArray replies;
    GetEntrustEnableBalances(requests, replies, QStringLiteral("0"), QString(), QStringLiteral("1"),
                             QStringLiteral("0"), QStringLiteral("1"));
    if (askInstruction) {
        // Asked as the instruction side's setting wants; its figures are not used.
        TOutputArray unused;
        GetInstrEnableBalances(requests, unused, QStringLiteral("0"), 0, QString(), QStringLiteral("1"),
                               QStringLiteral("1"));
    }
    // The date in the key comes from the reply's fund and the currency from the reply itself, not
    // from the request. A second reply with the same key replaces the first.
    for (const auto& reply : replies) {
        const QString date = QString::number(FundInfoA(reply->l_fund_id).l_business_date);
        answers.insert(keyOf(date, QString::number(reply->l_asset_id), reply->vc_currency_no),
                       {reply->en_t0_balance, reply->en_tn_balance});
    }
    // Leaves the vector empty for the caller, who goes on to collect the next date in it.
    group.clear();
}

// Walks through all units the user may see and collects one request per unit. The requests are
// sent whenever the business date changes, and the rest after the loop. Rows dated D1, D1, D2 thus
// make one call with two requests and one with a single request.
QHash<QString, TAvailable> availableByBusinessDate() {
    TQMQuery units;
    units.setDatabaseName(GetMainDatabaseName());
    // Sorting by business date first is what makes the grouping work; in another order, one date
    // would be split over several calls.
    units.SQL().Add(
        QStringLiteral("select a.l_business_date, a.l_fund_id, b.l_asset_id\r\n  from tfundinfo a, tasset b\r\n"
                       " where a.l_fund_id = b.l_fund_id\r\n and ") +
        qmAssetRightLimitSQL(QStringLiteral("b.l_asset_id"), QStringLiteral("1")) +
        QStringLiteral(" and a.c_market_type <> '1' ") +
        QStringLiteral(" order by a.l_business_date, a.l_fund_id, b.l_asset_id"));
    units.Open();
    const bool instruction = GetSysParameter(60169, QStringLiteral("0")) == u"1";
    QHash<QString, TAvailable> answers;
    std::vector<std::unique_ptr<QIN_BALANCE_NEW>> group;
    QString groupDate;
    for (units.First(); !units.Eof(); units.Next()) {
        const QString date = units.Fields(0)->AsString();
        // Checked before the new row is added, so a group never mixes two dates.
        if (!group.empty() && date != groupDate) {
            askGroup(group, instruction, answers);
        }
        groupDate = date;
        auto request = std::make_unique<QIN_BALANCE_NEW>();
        request->l_fund_id = static_cast<int>(units.Fields(1)->AsInteger());
        request->l_asset_id = static_cast<int>(units.Fields(2)->AsInteger());
        request->l_daily_instruction_no = 0;
        request->c_market_no = QStringLiteral("0");
        // No single currency is asked for; the replies name theirs, and that goes into the key.
        request->vc_currency_no = QStringLiteral("N/A");
        group.push_back(std::move(request));
    }
    askGroup(group, false, answers);
    return answers;
}

void setAvailable(TQmDataSet* dataSet, const char* t0Field, const char* t1Field, const TAvailable& available) {
    dataSet->Edit();
    dataSet->FieldByName(QString::fromLatin1(t0Field))->setAsFloat(available.t0);
    dataSet->FieldByName(QString::fromLatin1(t1Field))->setAsFloat(available.t1);
    dataSet->Post();
}

QString fieldText(TQmDataSet* dataSet, const char* field) {
    return dataSet->FieldByName(QString::fromLatin1(field))->AsString();
}

} // namespace

// Fills the available cash of a grid's rows. `fill` picks the columns: 0 for the outgoing list,
// which also gets a proposed amount, 1 for the incoming list, and 2 for the roll-back list with
// both sides of a move. The answers are fetched before any row is touched, so a failed call leaves
// the data as it was.
void TfrmMoveEnableAsset::FillEnable(TQmDataSet* dataSet, int fill) {
    QHash<QString, TAvailable> answers;
    try {
        answers = availableByBusinessDate();
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("取可用服务失败!\r\n") + errorMessage(error));
        return;
    }
    const int current = dataSet->RecNo();
    dataSet->DisableControls();
    for (int recNo = 1; recNo <= dataSet->RecordCount(); ++recNo) {
        dataSet->setRecNo(recNo);
        const QString date = fieldText(dataSet, "L_DATE");
        const QString currency = fieldText(dataSet, "VC_CURRENCY_NO");
        // A row matches only if its date equals the business date of the unit's fund; otherwise
        // its figures stay unchanged.
        const auto source = answers.constFind(keyOf(date, fieldText(dataSet, "L_ASSET_ID"), currency));
        // The two sides are looked up separately, so a missing answer for one does not keep the
        // other from being filled.
        if (fill == 2) {
            if (source != answers.cend()) {
                setAvailable(dataSet, "T_0CASH_SRC", "T_1CASH_SRC", *source);
            }
            const auto target = answers.constFind(keyOf(date, fieldText(dataSet, "L_TARGET_ASSET"), currency));
            if (target != answers.cend()) {
                setAvailable(dataSet, "T_0CASH_TARGET", "T_1CASH_TARGET", *target);
            }
            continue;
        }
        if (source == answers.cend()) {
            continue;
        }
        setAvailable(dataSet, "T_0CASH", "T_1CASH", *source);
        // The proposal is based on `t1`, not `t0`: a group rate of 30 with 20,000 available gives
        // 30 * 20,000 / 100 = 6,000. setAvailable has already posted the row, so it must be put
        // into edit mode again.
        if (fill == 0) {
            dataSet->Edit();
            dataSet->FieldByName(QStringLiteral("EN_MOVE_RATE"))->setAsFloat(GroupMoveRate);
            dataSet->FieldByName(QStringLiteral("EN_MOVE_ASSET"))->setAsFloat(GroupMoveRate * source->t1 / 100);
            dataSet->Post();
        }
    }
    // Returns to the row the user was on, or to the first if there was no valid position.
    dataSet->setRecNo(current >= 1 && current <= dataSet->RecordCount() ? current : 1);
    dataSet->EnableControls();
}

// GroupMoveRate has to be set before this runs, because it is written to each row that is filled.
void TfrmMoveEnableAsset::FillOutEnable() {
    FillEnable(qryCash, 0);
}

void TfrmMoveEnableAsset::FillInEnable() {
    FillEnable(qryCashIn, 1);
}

void TfrmMoveEnableAsset::FillBackEnable() {
    FillEnable(qryCashBus, 2);
}
