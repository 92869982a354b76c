// The review queue and the operation query of the cash window: their statements, the tick column with its range
// ticking, the enabling of the pages' buttons and the row colours.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "common/comm/qmComm.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/cash/display/CashDisplayTexts.h"
#include "holdings/cash/lists/CashCheckSQL.h"
#include "holdings/cash/operation/CashCounterLink.h"
#include "holdings/cash/window/FundCashMg.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/SearchFundAsset.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/OperatorPicker.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

TCashCheckFinder reviewFinder(const TfrSearchFundAsset& finder) {
    TCashCheckFinder conditions;
    conditions.groupAssetSubquery = finder.GetGroupAssetSubquery();
    conditions.groupFundSubquery = finder.GetGroupFundSubquery();
    conditions.fundIds = finder.fmFundChk->GetValue();
    conditions.assetIds = finder.fmAssetChk->GetValue();
    conditions.currencies = finder.fmDictCurrencyChk->GetValue();
    conditions.opFlags = finder.cboOperTypeChk->GetValue();
    conditions.checkFlags = finder.cboChkStatus->GetValue();
    conditions.operators = finder.fmOperOper->GetValue();
    conditions.checkOperators = finder.fmOperChk->GetValue();
    conditions.delStatus = finder.DelStatus1->GetAsString();
    conditions.custodianIds = finder.fmDictCustodianChk->GetValue();
    conditions.entryFrom = finder.dtpOperMin->CheckedDateInt();
    conditions.entryTo = finder.dtpOperMax->CheckedDateInt();
    conditions.checkFrom = finder.dtpChkMin->CheckedDateInt();
    conditions.checkTo = finder.dtpchkMax->CheckedDateInt();
    conditions.enableFrom = finder.dtpEnableMin->CheckedDateInt();
    conditions.enableTo = finder.dtpEnableMax->CheckedDateInt();
    return conditions;
}

TCashCheckFinder operationsFinder(const TfrSearchFundAsset& finder) {
    TCashCheckFinder conditions;
    conditions.groupAssetSubquery = finder.GetGroupAssetSubquery();
    conditions.groupFundSubquery = finder.GetGroupFundSubquery();
    conditions.fundIds = finder.fmFundSh->GetValue();
    conditions.assetIds = finder.fmAssetSh->GetValue();
    conditions.currencies = finder.fmDictCurrencySh->GetValue();
    conditions.opFlags = finder.cboOpTypeSh->GetValue();
    conditions.checkFlags = finder.cboChkStatusSh->GetValue();
    conditions.operators = finder.fmOperatorSh->GetValue();
    conditions.checkOperators = finder.fmOperatorChkSh->GetValue();
    conditions.delStatus = finder.DelStatus2->GetAsString();
    conditions.custodianIds = finder.fmDictCustodianSh->GetValue();
    conditions.entryFrom = finder.dtpMinSh->CheckedDateInt();
    conditions.entryTo = finder.dtpMaxSh->CheckedDateInt();
    conditions.checkFrom = finder.dtpChkMinSh->CheckedDateInt();
    conditions.checkTo = finder.dtpChkMaxSh->CheckedDateInt();
    conditions.enableFrom = finder.dtpMinStartSh->CheckedDateInt();
    conditions.enableTo = finder.dtpMaxStartSh->CheckedDateInt();
    conditions.disableFrom = finder.dtpMinEndSh->CheckedDateInt();
    conditions.disableTo = finder.dtpMaxEndSh->CheckedDateInt();
    return conditions;
}

/// Not deleted, not processed and dated on or after the fund's date `from` (its clearing or business date).
bool tickableValues(const QString& deleted, const QString& dealt, const QString& date, const QString& fund,
                    int RFundInfo::*from) {
    return (deleted.isEmpty() || deleted == u"0") && dealt == u"0" && date.toInt() >= FundInfoA(fund.toInt()).*from;
}

/// The operation number of record `recNo`.
QString businNoAt(const TQMQuery& query, int recNo) {
    return query.RecordText(recNo, query.FieldByName(QStringLiteral("l_busin_no"))->Index()).trimmed();
}

} // namespace

bool TfrFundCashMg::askFinder(TFinderMode mode) {
    if (!m_finder) {
        m_finder = std::make_unique<TfrSearchFundAsset>(this, mode);
    } else {
        m_finder->SetSearchMode(mode);
    }
    return m_finder->ShowModal() == QDialog::Accepted;
}

void TfrFundCashMg::openList(TQMQuery* query, const QString& sql, bool review) {
    const TWaitCursor wait;
    const QString remembered = query->Active() && !query->IsEmpty() ? businNoAt(*query, query->RecNo()) : QString();
    query->Close();
    query->SQL().Clear();
    query->SQL().Add(sql);
    query->Open();
    if (review) {
        applyTickColumn(query->IsEmpty());
    }
    // Back to the remembered operation; opening left the first row current when it is gone.
    for (int recNo = 1; !remembered.isEmpty() && recNo <= query->RecordCount(); ++recNo) {
        if (businNoAt(*query, recNo) == remembered) {
            query->setRecNo(recNo);
            break;
        }
    }
}

void TfrFundCashMg::applyTickColumn(bool readOnly) {
    // Set on every listing: a layout the operator loads brings columns of its own.
    QList<TColumnEh> columns = dbehChk->Columns();
    for (TColumnEh& column : columns) {
        if (column.Checkboxes) {
            column.CheckedWhenZero = true;
            column.CanCheck = [this](int row) { return Tickable(dbehChk->model().recordOfRow(row)); };
            column.ReadOnly = readOnly;
        }
    }
    dbehChk->setColumns(columns);
}

void TfrFundCashMg::RefreshCheckData(bool showFinder) {
    if (showFinder && !askFinder(TFinderMode::Review)) {
        return;
    }
    QString sql;
    try {
        TCashCheckRequest request;
        request.custodianSetting = Setting(40711);
        if (m_finder) {
            request.finder = reviewFinder(*m_finder);
            const auto [begin, end] = CashCheckDates(*request.finder, TCashCheckList::Review);
            qryChk->SetBeginDate(begin);
            qryChk->SetEndDate(end);
        }
        sql = CashCheckSQL(request);
        for (QPushButton* button : {btnChkModify, btnChkDel, btnChkPass, btnChkRefuse}) {
            button->setEnabled(false);
        }
        openList(qryChk, sql, true);
        setCheckButtons();
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("查询资金复核信息失败!") + errorMessage(error));
        WriteHostLog(0, QStringLiteral("查询资金复核信息失败失败!(FundCashMg/RefreshCheckData)") + errorMessage(error) +
                            QStringLiteral(" The Sql is:") + sql);
    }
}

void TfrFundCashMg::RefresOperSearch(bool showFinder) {
    if (showFinder && !askFinder(TFinderMode::Operations)) {
        return;
    }
    QString sql;
    try {
        TCashCheckRequest request;
        request.list = TCashCheckList::Operations;
        request.custodianSetting = Setting(40711);
        request.businessDate = GetBusinessDate();
        if (m_finder) {
            request.finder = operationsFinder(*m_finder);
            const auto [begin, end] = CashCheckDates(*request.finder, TCashCheckList::Operations);
            qrySh->SetBeginDate(begin);
            qrySh->SetEndDate(end);
        }
        sql = CashCheckSQL(request);
        openList(qrySh, sql, false);
        dsShDataChange();
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("查询资金类操作信息失败!") + errorMessage(error));
        WriteHostLog(0, QStringLiteral("查询资金类操作信息失败!(FundCashMg/RefresOperSearch)") + errorMessage(error) +
                            QStringLiteral(" The Sql is:") + sql);
    }
}

QString TfrFundCashMg::chkText(const char* field) const {
    const TField* found = qryChk->FindField(QLatin1String(field));
    return found && qryChk->Active() ? qryChk->RecordText(qryChk->RecNo(), found->Index()).trimmed() : QString();
}

QString TfrFundCashMg::shText(const char* field) const {
    const TField* found = qrySh->FindField(QLatin1String(field));
    return found && qrySh->Active() ? qrySh->RecordText(qrySh->RecNo(), found->Index()).trimmed() : QString();
}

bool TfrFundCashMg::Tickable(int recNo) const {
    return tickableFrom(recNo, &RFundInfo::l_liquidate_date);
}

bool TfrFundCashMg::tickableFrom(int recNo, int RFundInfo::*from) const {
    const auto text = [this, recNo](const char* field) {
        return qryChk->RecordText(recNo, qryChk->FieldByName(QLatin1String(field))->Index()).trimmed();
    };
    return tickableValues(text("c_del_status"), text("c_deal_flag"), text("l_date"), text("l_fund_id"), from);
}

void TfrFundCashMg::retick(int fromRecNo, int toRecNo, int RFundInfo::*from, int (*change)(int tick)) {
    if (!qryChk->Active() || qryChk->IsEmpty()) {
        return;
    }
    const int recNo = qryChk->RecNo();
    qryChk->DisableControls();
    for (int at = std::max(std::min(fromRecNo, toRecNo), 1);
         at <= std::min(std::max(fromRecNo, toRecNo), qryChk->RecordCount()); ++at) {
        if (tickableFrom(at, from)) {
            qryChk->setRecNo(at);
            TField* tick = qryChk->FieldByName(QStringLiteral("c_check_box"));
            qryChk->Edit();
            tick->setAsInteger(change(int(tick->AsInteger())));
            qryChk->Post();
        }
    }
    qryChk->setRecNo(recNo >= 1 && recNo <= qryChk->RecordCount() ? recNo : 1);
    qryChk->EnableControls();
}

void TfrFundCashMg::TickRange(int fromRecNo, int toRecNo) {
    retick(fromRecNo, toRecNo, &RFundInfo::l_liquidate_date, [](int) { return 0; });
}

void TfrFundCashMg::SelectAllClick() {
    retick(1, qryChk->RecordCount(), &RFundInfo::l_business_date, [](int) { return 0; });
}

void TfrFundCashMg::UndoSelectClick() {
    retick(1, qryChk->RecordCount(), &RFundInfo::l_business_date, [](int) { return 1; });
}

void TfrFundCashMg::InvertSelectClick() {
    retick(1, qryChk->RecordCount(), &RFundInfo::l_business_date, [](int tick) { return tick == 0 ? 1 : 0; });
}

int TfrFundCashMg::GetCheckedCount() {
    if (!qryChk->Active()) {
        return 0;
    }
    const int field = qryChk->FieldByName(QStringLiteral("c_check_box"))->Index();
    int count = 0;
    for (int recNo = 1; recNo <= qryChk->RecordCount(); ++recNo) {
        count += qryChk->RecordText(recNo, field).trimmed() == u"0" ? 1 : 0;
    }
    return count;
}

void TfrFundCashMg::setCheckButtons() {
    if (!qryChk->Active() || qryChk->IsEmpty()) {
        return;
    }
    const QList<QPushButton*> all = {btnChkPass, btnChkRefuse, btnChkDel, btnChkModify};
    const QString check = chkText("c_check_flag");
    if (check.isEmpty() || check == u"1") {
        for (QPushButton* button : all) {
            button->setEnabled(check == u"1");
        }
    } else if (check != u"2") {
        for (QPushButton* button : all) {
            button->setEnabled(button == btnChkDel);
        }
    }
    if (chkText("c_deal_flag") == u"1" || chkText("c_del_status") == u"1") {
        for (QPushButton* button : all) {
            button->setEnabled(false);
        }
    }
    if (!m_extraRights.contains(u'2')) {
        btnChkPass->setEnabled(false);
        btnChkRefuse->setEnabled(false);
    }
    if (!m_extraRights.contains(u'1')) {
        btnChkModify->setEnabled(false);
        btnChkDel->setEnabled(false);
    }
}

void TfrFundCashMg::dsShDataChange() {
    btnShArrive->setEnabled(false);
    btnShReturn->setEnabled(false);
    btnPrintPaper->setEnabled(PaymentBillAllowed());
    const bool empty = !qrySh->Active() || qrySh->IsEmpty();
    btnShDel->setEnabled(!empty && shText("l_operator_no") == GetLoginOperNo() && shText("c_del_status") != u"1" &&
                         shText("c_deal_flag") != u"1" && m_extraRights.contains(u'1'));
    btnSyncBranch->setEnabled(!empty && Setting(60301) == u"1" &&
                              FundInfoA(shText("l_fund_id").toInt()).c_gx_cash_linked == u"1" &&
                              shText("c_gx_cash_linked_status") == u"6" && !CounterLinkBlocked(shText("l_busin_no")));
}

void TfrFundCashMg::checkGridKey(bool pressed) {
    if (pressed) {
        if (qryChk->Active() && !qryChk->IsEmpty()) {
            m_rangeMode = true;
            m_rangeAnchor = qryChk->RecNo();
            m_rangeEnd = 0;
        }
        return;
    }
    if (m_rangeMode) {
        m_rangeMode = false;
        m_rangeAnchor = m_rangeEnd = 0;
    }
}

void TfrFundCashMg::checkGridMouse(Qt::MouseButton button, bool pressed) {
    if (button != Qt::LeftButton) {
        return;
    }
    if (pressed) {
        m_leftHeld = true;
        return;
    }
    if (m_leftHeld && QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier) && qryChk->Active()) {
        if (!m_rangeMode) {
            m_rangeMode = true;
            m_rangeAnchor = 1;
        }
        m_rangeEnd = qryChk->RecNo();
        if (m_rangeAnchor > 0 && m_rangeEnd > 0) {
            TickRange(m_rangeAnchor, m_rangeEnd);
        }
    }
    m_leftHeld = false;
}

TCashReviewRow TfrFundCashMg::ReviewRow() const {
    TCashReviewRow row;
    row.Code = chkText("vc_busin_opflag").toInt();
    row.Amount = chkText("en_occur_balance").toDouble();
    row.BatchNo = chkText("l_batch_no");
    row.FundId = chkText("l_fund_id");
    row.AssetId = chkText("l_asset_id");
    row.CurrencyNo = chkText("vc_currency_no");
    row.OperateEnableDate = chkText("l_operate_enable_date").toInt();
    row.FundName = chkText("vc_fund_name");
    row.AssetName = chkText("vc_asset_name");
    row.CurrencyName = chkText("vc_currency_name");
    return row;
}

bool TfrFundCashMg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dbehChk) {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            checkGridKey(event->type() == QEvent::KeyPress);
        }
    } else if (watched == dbehChk->viewport()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
            checkGridMouse(static_cast<QMouseEvent*>(event)->button(), event->type() == QEvent::MouseButtonPress);
        }
    }
    return TQMForm::eventFilter(watched, event);
}

void TfrFundCashMg::connectReviewHandlers() {
    pmChk = new QMenu(this);
    pmChk->setObjectName(QStringLiteral("pmChk"));
    connect(pmChk->addAction(QStringLiteral("全选")), &QAction::triggered, this, [this] { SelectAllClick(); });
    connect(pmChk->addAction(QStringLiteral("撤消选择")), &QAction::triggered, this, [this] { UndoSelectClick(); });
    connect(pmChk->addAction(QStringLiteral("反选")), &QAction::triggered, this, [this] { InvertSelectClick(); });
    dbehChk->setPopupMenu(pmChk);
    applyTickColumn(true);
    dbehChk->ReadOnly = false;
    dbehChk->installEventFilter(this);
    dbehChk->viewport()->installEventFilter(this);
    dbehChk->OnTitleClick = [this](int) { m_rangeAnchor = qryChk->Active() ? qryChk->RecNo() : 0; };
    dbehChk->OnGetCellParams = [this](int, int row, QFont&, QColor&, QColor& text) {
        ReviewRowColour(GridRowFields(dbehChk, row), true, text);
    };
    dbehSh->OnGetCellParams = [this](int, int row, QFont&, QColor&, QColor& text) {
        ReviewRowColour(GridRowFields(dbehSh, row), false, text);
    };
    connect(qrySh, &TQmDataSet::scrolled, this, [this] { dsShDataChange(); });
    connect(qrySh, &TQmDataSet::dataChanged, this, [this] { dsShDataChange(); });
    connect(btnChkPass, &QPushButton::clicked, this, reported([this] { btn4Click(); }));
    connect(btnChkRefuse, &QPushButton::clicked, this, reported([this] { btn5Click(); }));
    connect(btnChkDel, &QPushButton::clicked, this, reported([this] { btn3Click(); }));
    connect(btnChkModify, &QPushButton::clicked, this, reported([this] { btnModifyClick(); }));
    connect(btnShDel, &QPushButton::clicked, this, reported([this] { btnDelClick(); }));
    connect(btnChange, &QPushButton::clicked, this, reported([this] { btnChangeClick(); }));
}
