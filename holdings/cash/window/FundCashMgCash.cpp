// The position page of the cash window: its list, its fills, its column switches and its personal parameters.
#include <QDialog>
#include <QPushButton>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/cash/dialogs/CashChangeDlg.h"
#include "holdings/cash/lists/CashAvailFills.h"
#include "holdings/cash/lists/CashPositionSQL.h"
#include "holdings/cash/window/FundCashMg.h"
#include "holdings/dialogs/SearchFundAsset.h"
#include "holdings/dialogs/StockMgParamConfig.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PageGuide.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Memtableex.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"

namespace {

const QString kHistoryMark = QStringLiteral("请重新选择日期!");

/// The finder's first panel as the list's conditions.
TCashPositionFinder finderConditions(const TfrSearchFundAsset& finder) {
    TCashPositionFinder conditions;
    conditions.fundIds = finder.fmFundCash->GetValue();
    conditions.assetIds = finder.fmAssetCash->GetValue();
    conditions.currencies = finder.fmDictCurrencyCash->GetValue();
    conditions.custodianIds = finder.fmDictCustodianCash->GetValue();
    conditions.startDate = finder.dtpMin->DateInt();
    conditions.endDate = finder.dtpMax->DateInt();
    conditions.groupAssetSubquery = finder.GetGroupAssetSubquery();
    conditions.groupFundSubquery = finder.GetGroupFundSubquery();
    return conditions;
}

} // namespace

void TfrFundCashMg::btnSearchClick() {
    m_asked = true;
    pgd1->Reset();
    RefreshCash(true);
}

void TfrFundCashMg::pgd1ChangePage() {
    if (!m_lastCashSql.isEmpty()) {
        runCashStatement(m_lastCashSql);
    }
}

bool TfrFundCashMg::chooseTable(QString& table) {
    table = QStringLiteral("tassetday");
    if (!m_finder) {
        return true;
    }
    QString message;
    table = GetHisTableName(QStringLiteral("tassetday"), m_finder->fmFundCash->GetValue(), m_finder->dtpMin->DateInt(),
                            m_finder->dtpMax->DateInt(), message, true);
    if (table.isEmpty()) {
        ShowInfoBox(message + u'\n' + kHistoryMark);
        RefreshCash(true);
        return false;
    }
    return true;
}

void TfrFundCashMg::RefreshCash(bool ask) {
    m_defaultQuery = true;
    if (ask) {
        if (!m_finder) {
            m_finder = std::make_unique<TfrSearchFundAsset>(this, TFinderMode::List);
        } else {
            m_finder->SetSearchMode(TFinderMode::List);
        }
        m_finder->dtpMin->setEnabled(true);
        m_finder->dtpMax->setEnabled(true);
        if (m_finder->ShowModal() != QDialog::Accepted) {
            if (!m_lastCashSql.isEmpty() && qryCash->SqlText() != m_lastCashSql) {
                qryCash->SQL().Clear();
                qryCash->SQL().Add(m_lastCashSql);
            }
            return;
        }
    }
    const QString unit = Setting(61055) == u"1" ? QStringLiteral("管理单元") : QStringLiteral("资产单元");
    QString sql;
    try {
        QString table;
        if (!chooseTable(table)) {
            return;
        }
        TCashPositionRequest request;
        request.table = table;
        request.custodianSetting = Setting(40711);
        request.showCancelFund = PersonalParam(QStringLiteral("showCancelFund"), QStringLiteral("1")) == u"1";
        if (m_finder) {
            request.finder = finderConditions(*m_finder);
            qryCash->SetBeginDate(request.finder->startDate);
            qryCash->SetEndDate(request.finder->endDate);
        }
        sql = CashPositionSQL(request);
        m_lastCashSql = sql;
        runCashStatement(sql);
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral(" 查询") + unit + QStringLiteral("资金信息失败!") + errorMessage(error));
        WriteHostLog(0, QStringLiteral("查询") + unit + QStringLiteral("资金信息失败!(FundCashMg/RefreshCash(1))") +
                            errorMessage(error) + QStringLiteral(" The Sql is:") + sql);
    }
}

void TfrFundCashMg::ReOpernqryCash() {
    if (!m_defaultQuery) {
        RefreshCash(false);
        return;
    }
    if (qryCash->SqlText().trimmed().isEmpty()) {
        return;
    }
    if (!qryCash->Active()) {
        RefreshCash(false);
        return;
    }
    const QString sql = m_lastCashSql.isEmpty() ? qryCash->SqlText() : m_lastCashSql;
    try {
        runCashStatement(sql);
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("刷新资金信息失败!") + u'\n' + errorMessage(error));
        WriteHostLog(0, QStringLiteral("刷新资金信息失败!(FundCashMg/ReOpernqryCash)") + errorMessage(error) +
                            QStringLiteral(" The Sql is:") + qryCash->SqlText());
    }
}

void TfrFundCashMg::runCashStatement(const QString& sql) {
    const TWaitCursor wait;
    const int recNo = qryCash->Active() ? qryCash->RecNo() : 0;
    qryCash->DisableControls();
    try {
        pgd1->RunSQL(qryCash, sql);
        FillAvailable();
    } catch (...) {
        qryCash->EnableControls();
        throw;
    }
    if (recNo >= 1 && recNo <= qryCash->RecordCount()) {
        qryCash->setRecNo(recNo);
    } else {
        qryCash->First();
    }
    qryCash->EnableControls();
}

void TfrFundCashMg::FillAvailable() {
    using cashfills::TBusinessDateFill;
    cashfills::FillByBusinessDate(*qryCash, TBusinessDateFill::Trade);
    if (Setting(60169) == u"1") {
        cashfills::FillByBusinessDate(*qryCash, TBusinessDateFill::NewT0);
    }
    if (PersonalParam(QStringLiteral("bankEnableCashShow"), QStringLiteral("0")) == u"1") {
        cashfills::FillByBusinessDate(*qryCash, TBusinessDateFill::Interbank);
    }
    if (PersonalParam(QStringLiteral("InsEnableCashShow"), QStringLiteral("1")) == u"1") {
        cashfills::FillByBusinessDate(*qryCash, TBusinessDateFill::Instr);
    }
    cashfills::FillIndexFuturesAvailable(*qryCash, m_finder ? m_finder->fmFundCash->GetValue() : QString());
    if (m_derivatives.split(u',').contains(QStringLiteral("60543"))) {
        cashfills::FillForeignFuturesAvailable(*qryCash);
    }
    if (Setting(61029) == u"1") {
        cashfills::FillByBusinessDate(*qryCash, TBusinessDateFill::ShHkInstr);
        cashfills::FillByBusinessDate(*qryCash, TBusinessDateFill::ShHkTrade);
    }
    if (Setting(61214) == u"1") {
        cashfills::FillByBusinessDate(*qryCash, TBusinessDateFill::SzHkInstr);
        cashfills::FillByBusinessDate(*qryCash, TBusinessDateFill::SzHkTrade);
    }
    cashfills::FillOptionsAvailable(*qryCash);
}

void TfrFundCashMg::ApplyAvailColumnSwitches() {
    const bool instructions = PersonalParam(QStringLiteral("InsEnableCashShow"), QStringLiteral("1")) == u"1";
    showColumn(dbehCash, "en_t0Ins_cash", instructions);
    showColumn(dbehCash, "en_t1Ins_cash", instructions);
    showColumn(dbehCash, "EN_INS_CASH_HK", instructions && Setting(61029) == u"1");
    showColumn(dbehCash, "EN_INS_CASH_HK2", instructions && Setting(61214) == u"1");
    const bool interbank = PersonalParam(QStringLiteral("bankEnableCashShow"), QStringLiteral("0")) == u"1";
    showColumn(dbehCash, "EN_BANKTRADET0", interbank);
    showColumn(dbehCash, "EN_BANKTRADET1", interbank);
}

void TfrFundCashMg::storePersonalParams() {
    OpConfigure().SetOpConfigure(QStringLiteral("FundCashMg"), QStringLiteral("mavuSysMgr.dll"), m_params->GetText(),
                                 0);
}

void TfrFundCashMg::btnParamClick() {
    if (!ShowParamConfig(*m_params, QStringLiteral("1"))) {
        return;
    }
    storePersonalParams();
    ApplyAvailColumnSwitches();
    WriteHostLog(5, QStringLiteral("个人参数设置完，sInsEnableCashShow：") +
                        PersonalParam(QStringLiteral("InsEnableCashShow"), QStringLiteral("1")));
    RefreshCash(false);
}

void TfrFundCashMg::btnShParamClick() {
    if (ShowParamConfig(*m_params, QStringLiteral("4"))) {
        storePersonalParams();
    }
}

void TfrFundCashMg::btnChangeClick() {
    const bool listed = qryCash->Active() && !qryCash->IsEmpty();
    const auto text = [this, listed](const char* field) {
        return listed ? qryCash->FieldByName(QLatin1String(field))->AsString().trimmed() : QString();
    };
    bool changed = false;
    ShowCashChangeDlg(0, text("l_fund_id"), text("l_asset_id"), text("vc_currency_no"), changed);
    if (changed) {
        ReOpernqryCash();
    }
}
