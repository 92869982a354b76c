// The creation of the security holdings window: rights, paging, settings, tabs and the parameters' columns.
#include "holdings/positions/window/StockMg.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/positions/batch/BatchStockMove.h"
#include "holdings/positions/dialogs/StockOperationDialog.h"
#include "holdings/positions/futures/FutrueDetail.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PageGuide.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"

namespace {

constexpr int kPageSize = 100;
const QString kSection = QStringLiteral("StcokMg");
const QString kModule = QStringLiteral("mavuSysMgr.dll");

void SetColumnShown(TDBGridEh* grid, const QString& field, bool shown) {
    QList<TColumnEh> columns = grid->Columns();
    for (TColumnEh& column : columns) {
        if (column.FieldName.compare(field, Qt::CaseInsensitive) == 0)
            column.Visible = shown;
    }
    grid->setColumns(columns);
}

/// The derivative business is on when a derivative parameter is: the list's first item, the index futures, is
/// always there.
bool DerivativeBusinessOn() {
    return GetFuturesBusinessParams().split(u',', Qt::SkipEmptyParts).size() > 1;
}

/// A form made for a hidden page becomes the page's borderless child, filling it.
void DockForm(QWidget* page, QWidget* form) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    if (auto* docked = qobject_cast<TQMForm*>(form)) {
        docked->SetBorderStyle(bsNone);
        docked->setParent(page, docked->windowFlags() & ~Qt::WindowType_Mask);
        docked->SetFormVisible(true);
    }
    layout->addWidget(form);
    form->setVisible(true);
}

} // namespace

void TfrStockMg::FormCreate() {
    m_custodianSource = GetSysParameter(40711, "0");
    BindLayouts();
    m_pagingWithDialog = false;
    ReadRights();
    SetupPaging();
    ApplyRights();
    SetColumnShown(dbehStock, QStringLiteral("en_invest_cost"), GetSysParameter(60107, "1") == u"2");
    for (TQMQuery* query : {qryStock, qryFZ, qryChk, qryOper})
        query->setDatabaseName(GetMainDatabaseName());
    ReadSettings();
    pg1->setCurrentIndex(pgStock);
    pg1Change();
    ApplyReviewTab();
    N5->setVisible(m_extraRights.contains(u'7'));
    lytbtnStock->SetActiveDBGridEh(dbehStock);
    lytbtnFZ->SetActiveDBGridEh(dbehFZ);
    lytbtnChk->SetActiveDBGridEh(dbehChk);
    lytbtnOper->SetActiveDBGridEh(dbehOper);
    ApplyDockedPages();
    ApplyParameters();
}

void TfrStockMg::BindLayouts() {
    lytbtnStock->HiddenFields = QStringLiteral("vc_currency_no|en_local_asset|VC_INTERNATIONAL_CODE|VC_RIC_CODE|"
                                               "VC_SEDOL_CODE|VC_CUSIP_CODE|VC_BLOOMBERG_CODE");
    lytbtnStock->AddDBGridEh(dbehStock, QStringLiteral("stockholddisplay"), QStringLiteral("stockMg"));
    lytbtnFZ->AddDBGridEh(dbehFZ, QStringLiteral("FrozenSearch"), QStringLiteral("StockMg"));
    lytbtnChk->AddDBGridEh(dbehChk, QStringLiteral("CheckDisplay"), QStringLiteral("StockMg"));
    lytbtnOper->AddDBGridEh(dbehOper, QStringLiteral("OperSearch"), QStringLiteral("StockMg"));
    for (TLayoutBtn* button : {lytbtnStock, lytbtnChk, lytbtnFZ, lytbtnOper})
        button->LoadDefaultLayouts();
}

void TfrStockMg::ReadRights() {
    m_extraRights = MenuRight().GetExtraRight(m_menuNo);
    m_adjustRight = m_extraRights.contains(u'1');
    m_checkRight = m_extraRights.contains(u'2');
    m_moveRight = m_extraRights.contains(u'5');
    m_deleteModifyRight = m_extraRights.contains(u'6');
    btnBatchMove->setVisible(m_extraRights.contains(u'9'));
}

void TfrStockMg::SetupPaging() {
    pgd1->Reset();
    m_paging = GetSysParameter(61155, "0") != u"0";
    pnlCurrent->setVisible(m_paging);
    pnlCurrent->setEnabled(m_paging);
    pgd1->setPaging(m_paging);
    pgd1->setPageSizes({QStringLiteral("100"), QStringLiteral("500"), QStringLiteral("1000")});
    pgd1->setPageSize(kPageSize);
}

void TfrStockMg::ApplyRights() {
    for (QWidget* control :
         std::initializer_list<QWidget*>{btnChange, btnFrozen, btnModifyCost, btn2, btnStockcodesMove, btn1})
        control->setEnabled(m_adjustRight);
    btnExchange->setEnabled(m_moveRight);
    pg1->setTabVisible(pgBatchInput, m_extraRights.contains(u'4'));
    if (!m_extraRights.contains(u'3')) {
        SetColumnShown(dbehChk, QStringLiteral("c_check_box"), false);
        dbehChk->Column(0).ReadOnly = true;
    }
}

void TfrStockMg::ReadSettings() {
    m_settings = std::make_unique<TqmPackage>(OpConfigure().GetOpConfigure(kSection, kModule));
}

QString TfrStockMg::SettingValue(const QString& name) const {
    QString value;
    m_settings->GetItem(name, value);
    return value;
}

void TfrStockMg::StoreSettings() {
    OpConfigure().SetOpConfigure(kSection, kModule, m_settings->GetText(), 1);
}

void TfrStockMg::ApplyReviewTab() {
    bool reviewOff = true;
    for (const int number : {30208, 30209, 30214, 30213, 30219})
        reviewOff = reviewOff && GetSysParameter(number, "0") == u"0";
    if (reviewOff && !GetSysParameter(60701, "0").contains(u'2'))
        pg1->setTabVisible(pgCheck, false);
}

void TfrStockMg::ApplyDockedPages() {
    const bool futures = DerivativeBusinessOn() && m_extraRights.contains(u'8');
    pg1->setTabVisible(pgFutures, futures);
    if (futures) {
        auto* docked = new TfrFutrueDetail(tsFutrue);
        docked->setWindowFlags(Qt::Widget);
        auto* page = new QVBoxLayout(tsFutrue);
        page->setContentsMargins(0, 0, 0, 0);
        page->addWidget(docked);
    }
    SetColumnShown(dbehChk, QStringLiteral("vc_Deal_no"), futures);
    pg1->setTabVisible(pgBatchMove, m_extraRights.contains(u'a'));
    if (m_extraRights.contains(u'a')) {
        auto* docked = TfrmBaseMove::Create<TfrmBatchStockMove>(ts6);
        docked->setWindowFlags(Qt::Widget);
        auto* page = new QVBoxLayout(ts6);
        page->setContentsMargins(0, 0, 0, 0);
        page->addWidget(docked);
    }
    if (const TStockIpoPageMaker ipo = StockIpoPageMaker(); ipo && m_extraRights.contains(u'c'))
        DockForm(tsXGSG, ipo(tsXGSG));
    for (const int page : {pgBatchMove, pgFrozen, pgStock, pgBatchInput, pgIpo})
        pg1->setTabVisible(page, false);
}

void TfrStockMg::ApplyParameters() {
    try {
        m_codeDisplayType = ExecuteSQL(QStringLiteral("select c_stockcode_type from toperator where l_operator_no = ") +
                                       QString::number(GetLoginOperNo().toInt()))
                                .toString();
    } catch (const MavuError& error) {
        WriteHostLog(0, error.message());
    }
    if (m_codeDisplayType.isEmpty())
        m_codeDisplayType = QStringLiteral("0");
    if (GetSysParameter(60158, 2) == 2) {
        SetColumnShown(dbehStock, QStringLiteral("en_fact_cost"), false);
        SetColumnShown(dbehStock, QStringLiteral("en_profit"), false);
    }
    // The toolbar's layout moves the buttons after "证券可用划转" aside when it shows.
    const bool usedMove = GetSysParameter(61044, 0) == 1;
    btnUsedMove->setVisible(usedMove);
    btnDownEnable->setVisible(usedMove);
    if (GetSysParameter(61055, "0") == u"1") {
        pg1->setTabVisible(pgBatchMove, false);
        for (QWidget* control : std::initializer_list<QWidget*>{btn2, btn1, btnStockcodesMove})
            control->setVisible(false);
    }
}
