// The position list of the security holdings window.
#include "holdings/positions/window/StockMg.h"

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/positions/dialogs/StockSearch.h"
#include "holdings/positions/window/StockMgSQL.h"
#include "platform/base/MavuError.h"
#include "platform/controls/MarketPicker.h"
#include "platform/controls/PageGuide.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WaitCursor.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/QmPackage.h"

namespace {

/// The position key the list returns to after a rebuild.
const QString kPositionKey = QStringLiteral(
    "l_date;l_fund_id;l_basecombi_id;vc_stockholder_id;vc_bind_seat;c_invest_type;vc_inter_code;c_position_flag");

/// A setting that counts as "1" when empty.
bool SwitchedOn(const QString& value) {
    // Any other text, such as "0" or "2", counts as off.
    return value.isEmpty() || value == u"1";
}

} // namespace

// Reads the settings and controls afresh on each call and runs nothing, so the query reflects the
// dialog as it stands at that moment.
TStockListQuery TfrStockMg::StockListQuery() const {
    TStockListQuery query;
    query.CustodianSource = m_custodianSource;
    query.CodeDisplayType = m_codeDisplayType;
    // Here only "0" switches off; an empty or unexpected value leaves zero positions visible,
    // unlike SwitchedOn, which accepts just "1" or empty.
    query.ShowZeroAmount = SettingValue(QStringLiteral("showZeroAmount")) != u"0";
    query.ShowCancelFund = SwitchedOn(SettingValue(QStringLiteral("showCancelFund")));
    const TfrStockSearch* search = m_search.get();
    // Without a search dialog HistoryDate stays 0 and the lists stay empty, so only the settings
    // and the right limit apply.
    if (!search)
        return query;
    query.HasDialog = true;
    // With business date 20240315, picking 20240314 reads history, while 20240315 or later leaves
    // 0 and so today's tables.
    if (search->dtp1->DateInt() < GetBusinessDate())
        query.HistoryDate = search->dtp1->DateInt();
    query.FundIds = search->fmFund1->GetValue();
    query.CombiIds = search->fmCombi1->columnValue(2);
    query.StockholderIds = search->fmstckhldr1->GetValue();
    query.SeatIds = search->fmst1->GetValue();
    query.InvestTypes = search->fmInvest1->GetValue();
    query.MarketNos = search->fmMarket1->GetValue();
    query.StockTypes = search->fmStockType1->GetValue();
    query.CustodianIds = search->fmdctnry1->GetValue();
    query.InterCode = search->fmSC1->GetInterCode();
    if (query.InterCode.isEmpty())
        query.TypedCode = search->fmSC1->valueAsString().trimmed();
    return query;
}

void TfrStockMg::RefreshStock(bool showDialog) {
    // A dialog that is not confirmed leaves the shown list untouched.
    if (showDialog && !AskConditions(TFinderMode::List))
        return;
    const TStockListQuery query = StockListQuery();
    if (query.HistoryDate != 0) {
        qryStock->SetBeginDate(query.HistoryDate);
        qryStock->SetEndDate(query.HistoryDate);
    }
    runStockList(StockListSQL(query), QStringLiteral("证券管理数据查询失败!"),
                 QStringLiteral("证券管理数据查询失败!(StockMg/RefreshStock)"));
}

// Runs the statement already held by the query, so dialog changes made since do not take effect.
// If no statement was ever set there is nothing to refresh; if the query is closed, as after a
// failed run, the select is rebuilt without asking.
void TfrStockMg::ReOpernqryStock() {
    const QString sql = qryStock->SqlText();
    if (sql.trimmed().isEmpty())
        return;
    if (!qryStock->Active()) {
        RefreshStock(false);
        return;
    }
    runStockList(sql, QStringLiteral("刷新证券信息失败!\r\n"),
                 QStringLiteral("刷新证券信息失败!(StockMg/ReOpernqryStock)"));
}

void TfrStockMg::runStockList(const QString& sql, const QString& failureBox, const QString& failureLog) {
    TKeyFields keys;
    // The key must be read before Close, while the query still has a current row.
    GetKeyFieldValues(qryStock, kPositionKey, keys);
    try {
        const TWaitCursor wait(Qt::BusyCursor);
        qryStock->Close();
        pgd1->RunSQL(qryStock, sql);
    } catch (const MavuError& error) {
        // Leaves the query closed, which ReOpernqryStock takes as its sign to rebuild the select.
        qryStock->Close();
        ShowInfoBox(failureBox + error.message());
        WriteHostLog(0, failureLog + error.message() + QStringLiteral(" The Sql is:") + sql);
        return;
    }
    // The list reopens on its first row, where it stays when the remembered one is gone.
    LocateKeyFields(qryStock, keys);
}

void TfrStockMg::btn8Click() {
    if (m_paging) {
        // Set before the page change, because pgd1ChangePage passes this flag on to RefreshStock;
        // btn9Click does the same with false.
        m_pagingWithDialog = true;
        pgd1->Reset();
        pgd1ChangePage();
        return;
    }
    RefreshStock(true);
}

void TfrStockMg::btn9Click() {
    if (m_paging) {
        m_pagingWithDialog = false;
        pgd1->Reset();
        pgd1ChangePage();
        return;
    }
    RefreshStock(false);
}

void TfrStockMg::pgd1ChangePage() {
    RefreshStock(m_pagingWithDialog);
}
