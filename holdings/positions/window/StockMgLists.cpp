// The freeze, review and operation lists of the security holdings window, their button rules and colours.
#include <QPushButton>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "framework/templates/GridFieldTexts.h"
#include "holdings/positions/dialogs/StockSearch.h"
#include "holdings/positions/window/StockCheckSQL.h"
#include "holdings/positions/window/StockMg.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/MarketPicker.h"
#include "platform/controls/OperatorPicker.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WaitCursor.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

TDateRange ticked(const TQmDateTimePicker* from, const TQmDateTimePicker* to) {
    return {from->CheckedDateInt(), to->CheckedDateInt()};
}

TStockFrozenConditions frozenConditions(const TfrStockSearch& search) {
    TStockFrozenConditions c;
    c.FundIds = search.fmFund2->GetValue();
    c.CombiIds = search.fmCombi2->columnValue(2);
    c.StockholderIds = search.fmstckhldr2->GetValue();
    c.SeatIds = search.fmst2->GetValue();
    c.InvestTypes = search.fmInvest2->GetValue();
    c.InterCode = search.fmSC2->GetInterCode();
    if (c.InterCode.isEmpty())
        c.TypedCode = search.fmSC2->valueAsString().trimmed();
    c.FrozenTypes = search.fmFrozenType2->GetValue();
    c.Statuses = search.fmFrozenStatus2->GetValue();
    c.Operators = search.fmOperator21->GetValue();
    c.MarketNos = search.fmMarket2->GetValue();
    c.StockTypes = search.fmStockType2->GetValue();
    c.Frozen = ticked(search.dtpFrozenMin, search.dtpFrozenMax);
    c.Expire = ticked(search.dtpFrozenEndMin, search.dtpFrozenEndMax);
    return c;
}

TStockOpConditions reviewConditions(const TfrStockSearch& search) {
    TStockOpConditions c;
    c.FundIds = search.fmFund3->GetValue();
    c.CombiIds = search.fmCombi3->columnValue(2);
    c.StockholderIds = search.fmstckhldr3->GetValue();
    c.SeatIds = search.fmst3->GetValue();
    c.InvestTypes = search.fmInvest3->GetValue();
    c.InterCode = search.fmSC3->GetInterCode();
    if (c.InterCode.isEmpty())
        c.TypedCode = search.fmSC3->valueAsString().trimmed();
    c.OpFlags = search.chkOpType3->GetValue();
    c.CheckFlags = search.ChkStatus3->GetValue();
    c.Operators = search.fmOperator31->GetValue();
    c.CheckOperators = search.fmOperator32->GetValue();
    c.Dates = ticked(search.dtp31, search.dtp32);
    c.Enable = ticked(search.dtp35, search.dtp36);
    c.Checked = ticked(search.dtp33, search.dtp34);
    c.MarketNos = search.fmMarket3->GetValue();
    c.StockTypes = search.fmStockType3->GetValue();
    c.DelStatus = search.DelStatus1->GetValue();
    c.CustodianIds = search.fmdctnry3->GetValue();
    c.PositionFlags = search.fmDictionary1->GetValue();
    return c;
}

TStockOpConditions operConditions(const TfrStockSearch& search) {
    TStockOpConditions c;
    c.FundIds = search.fmFund4->GetValue();
    c.CombiIds = search.fmCombi4->columnValue(2);
    c.StockholderIds = search.fmstckhldr4->GetValue();
    c.SeatIds = search.fmst4->GetValue();
    c.InvestTypes = search.fmInvest4->GetValue();
    c.InterCode = search.fmSC4->GetInterCode();
    if (c.InterCode.isEmpty())
        c.TypedCode = search.fmSC4->valueAsString().trimmed();
    c.OpFlags = search.chkOpType4->GetValue();
    c.CheckFlags = search.chkStatus4->GetValue();
    c.Operators = search.fmOperator41->GetValue();
    c.CheckOperators = search.fmOperator42->GetValue();
    c.Dates = ticked(search.dtp41, search.dtp42);
    c.Checked = ticked(search.dtp43, search.dtp44);
    c.Enable = ticked(search.dtpMinStartSh, search.dtpMaxStartSh);
    c.Disable = ticked(search.dtpMinEndSh, search.dtpMaxEndSh);
    c.MarketNos = search.fmMarket4->GetValue();
    c.StockTypes = search.fmStockType4->GetValue();
    c.DelStatus = search.DelStatus2->GetValue();
    c.CustodianIds = search.fmdctnry4->GetValue();
    c.PositionFlags = search.fmDictionary2->GetValue();
    return c;
}

void setDates(TQMQuery* query, const TDateRange& dates) {
    if (dates.From > 0)
        query->SetBeginDate(dates.From);
    if (dates.To > 0)
        query->SetEndDate(dates.To);
}

QString fieldText(TQMQuery* query, const char* field) {
    const TField* found = query->Active() ? query->FindField(QLatin1String(field)) : nullptr;
    return found ? query->RecordText(query->RecNo(), found->Index()).trimmed() : QString();
}

} // namespace

bool TfrStockMg::runList(TQMQuery* query, const QString& sql, const QString& failureBox, const QString& failureLog) {
    const int recNo = query->Active() ? query->RecNo() : 0;
    try {
        const TWaitCursor wait(Qt::BusyCursor);
        query->Close();
        query->SQL().Clear();
        query->SQL().Add(sql);
        query->Open();
    } catch (const MavuError& error) {
        query->Close();
        ShowInfoBox(failureBox + error.message());
        WriteHostLog(0, failureLog + error.message() + QStringLiteral(" The Sql is:") + sql);
        return false;
    }
    if (recNo >= 1 && recNo <= query->RecordCount())
        query->setRecNo(recNo);
    return true;
}

void TfrStockMg::RefreshFZ(bool showDialog) {
    if (showDialog && !AskConditions(TFinderMode::Frozen))
        return;
    TStockFrozenQuery query;
    query.CodeDisplayType = m_codeDisplayType;
    if (m_search) {
        query.Dialog = frozenConditions(*m_search);
        setDates(qryFZ, StockFrozenDates(*query.Dialog));
    }
    if (runList(qryFZ, StockFrozenSQL(query), QStringLiteral("证券冻结解冻查询失败!"),
                QStringLiteral("证券冻结解冻查询失败!(StockMg)")) &&
        !qryFZ->IsEmpty()) {
        dbehFZ->ClearSelection();
        dbehFZ->MarkRow(qryFZ->RecNo());
    }
    dbehFZRowChange();
}

void TfrStockMg::RefreshChk(bool showDialog) {
    if (showDialog && !AskConditions(TFinderMode::Review))
        return;
    TStockOpListQuery query;
    query.CustodianSource = m_custodianSource;
    query.CodeDisplayType = m_codeDisplayType;
    query.BusinessDate = GetBusinessDate();
    if (m_search) {
        query.Dialog = reviewConditions(*m_search);
        setDates(qryChk, StockOpListDates(*query.Dialog, false));
    }
    for (QPushButton* button : {btnCheck, btnRefuse, btnDelete, btnModify})
        button->setEnabled(false);
    runList(qryChk, StockOpListSQL(query), QStringLiteral("证券管理复核数据查询失败!"),
            QStringLiteral("证券管理复核数据查询失败!(StockMg/TfrStockMg.RefreshOper)"));
    applyTickColumn(!qryChk->Active() || qryChk->IsEmpty());
    qryChkAfterScroll();
    ShowCheckDetail();
}

void TfrStockMg::RefreshOper(bool showDialog) {
    if (showDialog && !AskConditions(TFinderMode::Operations))
        return;
    TStockOpListQuery query;
    query.Operations = true;
    query.CustodianSource = m_custodianSource;
    query.CodeDisplayType = m_codeDisplayType;
    query.BusinessDate = GetBusinessDate();
    if (m_search) {
        query.Dialog = operConditions(*m_search);
        setDates(qryOper, StockOpListDates(*query.Dialog, true));
    }
    runList(qryOper, StockOpListSQL(query), QStringLiteral("证券类操作查询失败!"),
            QStringLiteral("证券类操作查询失败!(StockMg/TfrStockMg.RefreshOper)"));
    qryOperAfterScroll();
}

void TfrStockMg::dbehFZRowChange() {
    btnCancelFz->setEnabled(qryFZ->Active() && !qryFZ->IsEmpty() && m_adjustRight);
}

void TfrStockMg::qryOperAfterScroll() {
    btnDel->setEnabled(qryOper->Active() && !qryOper->IsEmpty() && fieldText(qryOper, "c_del_status") != u"1" &&
                       fieldText(qryOper, "l_operator_no") == GetLoginOperNo() &&
                       fieldText(qryOper, "c_deal_flag") != u"1" && m_adjustRight);
}

void TfrStockMg::BindListHandlers() {
    connect(qryFZ, &TQmDataSet::scrolled, this, [this] { dbehFZRowChange(); });
    connect(qryOper, &TQmDataSet::scrolled, this, [this] { qryOperAfterScroll(); });
    dbehFZ->OnTitleClick = [this](int) { m_frozenTitleClicked = true; };
    dbehFZ->viewport()->installEventFilter(this);
    dbehFZ->horizontalHeader()->installEventFilter(this);
    dbehChk->OnGetCellParams = [this](int, int row, QFont&, QColor&, QColor& text) {
        ReviewRowColour(GridRowFields(dbehChk, row), true, text);
    };
    dbehOper->OnGetCellParams = [this](int, int row, QFont&, QColor&, QColor& text) {
        ReviewRowColour(GridRowFields(dbehOper, row), false, text);
    };
}
