// The exchange window's review and query lists, and the pass, refusal and deletion of a pending exchange.
#include <QDialog>
#include <QPushButton>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/cash/exchange/ExchangeMg.h"
#include "holdings/cash/exchange/ExchangeMoneyDlg.h"
#include "holdings/cash/exchange/ExchangeOperation.h"
#include "holdings/cash/exchange/ExchangeSQL.h"
#include "holdings/cash/exchange/ShowAssetDay.h"
#include "holdings/cash/review/CashReviewRules.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/ExchangeSearch.h"
#include "holdings/dialogs/ReasonDlg.h"
#include "holdings/dialogs/frmRemark.h"
#include "platform/base/MavuError.h"
#include "platform/controls/OperatorPicker.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

constexpr TReasonAsk kPassReason = {u"确定复核通过吗?", u"复核原因:", "ExchangeMoney_Approve", "CheckReason",
                                    "CheckReasonCount"};
constexpr TReasonAsk kRefuseReason = {u"确定复核拒绝吗?", u"拒绝原因:", "ExchangeMoney_Refuse", "RefuseReason",
                                      "RefuseReasonCount"};

} // namespace

bool TfrExchangeMg::askConditions(TFinderMode mode) {
    if (!m_searchForm) {
        m_searchForm = new TfrExchangeSearch(this, mode);
    }
    m_searchForm->SetSearchMode(mode);
    return m_searchForm->ShowModal() == QDialog::Accepted;
}

TExchangeConditions TfrExchangeMg::conditionsOf(TFinderMode mode) const {
    const TfrExchangeSearch& f = *m_searchForm;
    TExchangeConditions c;
    if (mode == TFinderMode::Review) {
        c = {f.fmFundChk->GetValue(),       f.fmAssetChk->GetValue(),       f.cboChkStatus->GetValue(),
             f.fmOperOper->GetValue(),      f.fmOperChk->GetValue(),        f.fmSrcCurChk->GetValue(),
             f.fmDesCurChk->GetValue(),     f.dtpOperMin->CheckedDateInt(), f.dtpOperMax->CheckedDateInt(),
             f.dtpChkMin->CheckedDateInt(), f.dtpchkMax->CheckedDateInt()};
    } else {
        c = {f.fmFundSh->GetValue(),          f.fmAssetSh->GetValue(),        f.cboChkStatusSh->GetValue(),
             f.fmOperatorSh->GetValue(),      f.fmOperatorChkSh->GetValue(),  f.fmSrcCurSh->GetValue(),
             f.fmDesCurSh->GetValue(),        f.dtpMinSh->CheckedDateInt(),   f.dtpMaxSh->CheckedDateInt(),
             f.dtpChkMinSh->CheckedDateInt(), f.dtpChkMaxSh->CheckedDateInt()};
    }
    return c;
}

void TfrExchangeMg::QueryChk(bool ask) {
    if (ask && !askConditions(TFinderMode::Review)) {
        return;
    }
    const TExchangeConditions conditions = m_searchForm ? conditionsOf(TFinderMode::Review) : TExchangeConditions();
    ReopenList(*qryChk, ExchangeReviewSQL(m_searchForm ? &conditions : nullptr),
               QStringLiteral("查询结算类复核信息失败!"));
    qryChkAfterScroll();
}

void TfrExchangeMg::QuerySh(bool ask) {
    if (ask && !askConditions(TFinderMode::Operations)) {
        return;
    }
    const TExchangeConditions conditions = m_searchForm ? conditionsOf(TFinderMode::Operations) : TExchangeConditions();
    ReopenList(*qrySh, ExchangeQuerySQL(m_searchForm ? &conditions : nullptr),
               QStringLiteral("查询外币兑换操作信息失败!"));
}

TExchangeRecord TfrExchangeMg::selected() const {
    return StoredExchangeRecord(
        [this](const char* field) { return qryChk->FieldByName(QLatin1String(field))->AsString().trimmed(); });
}

bool TfrExchangeMg::CheckRecordStatus() {
    try {
        const QString refusal = RecordStateRefusal(1, QString(), QString(), ExchangeRecordFlag(selected().BusinNo));
        if (refusal.isEmpty()) {
            return true;
        }
        ShowInfoBox(refusal);
    } catch (const std::exception& error) {
        ShowInfoBox(errorMessage(error));
    }
    return false;
}

/// Checks 1 to 5 of a pass or refusal, each failure in an information box.
bool TfrExchangeMg::reviewChecks() {
    if (!CheckRecordStatus()) {
        return false;
    }
    const TExchangeRecord record = selected();
    const QString refusal = record.Date.toInt() < FundInfoA(record.FundId.toInt()).l_liquidate_date
                                ? QStringLiteral("发生日期小于清算日期,不能对进行复核!")
                            : !CheckObjectRight(record.FundId, 1, QStringLiteral("3"))
                                ? QStringLiteral("您没有该") + GetFundCaption() + QStringLiteral("的复核权限!")
                            : !CheckObjectRight(record.AssetId, 2, QStringLiteral("3"))
                                ? QStringLiteral("您没有该资产单元的复核权限!")
                            : GetSysParameter(30301, 0) == 0 && record.OperatorNo == GetLoginOperNo()
                                ? QStringLiteral("不允许复核自己的操作记录!")
                                : QString();
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return false;
    }
    return true;
}

void TfrExchangeMg::btnChkClick() {
    if (!qryChk->Active() || qryChk->IsEmpty() || !reviewChecks()) {
        return;
    }
    if (qryChk->FieldByName(QStringLiteral("vc_busin_opflag"))->AsString().trimmed() != u"501") {
        ShowInfoBox(QStringLiteral("找不到对应的业务类别!"));
        return;
    }
    PassExchange();
}

void TfrExchangeMg::PassExchange() {
    QString reason;
    if (GetSysParameter(30220, "0") != u"2") {
        if (AskReviewReason(kPassReason, reason)) {
            SendCheckResult(reason, QStringLiteral("3"));
        }
        return;
    }
    TfrExchangeMoneyDlg dialog(this, selected().BusinNo.toInt(), QString(), QString(), QString());
    if (dialog.ShowModal() == QDialog::Accepted) {
        SendCheckResult(dialog.frmSummary->edtSummary->text().trimmed(), QStringLiteral("3"));
    }
}

void TfrExchangeMg::btnRefClick() {
    QString reason;
    if (qryChk->Active() && !qryChk->IsEmpty() && reviewChecks() && AskReviewReason(kRefuseReason, reason)) {
        SendCheckResult(reason, QStringLiteral("4"));
    }
}

void TfrExchangeMg::btnDelClick() {
    if (!qryChk->Active() || qryChk->IsEmpty()) {
        return;
    }
    const TExchangeRecord record = selected();
    const QString refusal = !CheckObjectRight(record.FundId, 1, QStringLiteral("2"))
                                ? QStringLiteral("您没有该") + GetFundCaption() + QStringLiteral("的操作权限!")
                            : !CheckObjectRight(record.AssetId, 2, QStringLiteral("2"))
                                ? QStringLiteral("您没有该资产单元的操作权限!")
                            : record.OperatorNo != GetLoginOperNo() ? QStringLiteral("您不能删除其他操作员的记录!")
                                                                    : QString();
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return;
    }
    if (CheckRecordStatus() && AskYesNo(1, QStringLiteral("您确定要删除该记录吗?"))) {
        SendCheckResult(QStringLiteral("本人取消"), QStringLiteral("5"));
    }
}

void TfrExchangeMg::SendCheckResult(const QString& reason, const QString& flag) {
    QString reply;
    if (SendExchangePacket(ExchangeReviewPacket(selected(), flag, reason), reply) < 0) {
        ShowInfoBox(QStringLiteral("复核失败!\r\n") + reply);
        WriteNonEmptyLog(reply);
    }
    QueryChk(false);
}

void TfrExchangeMg::qryChkAfterScroll() {
    const QString flag = qryChk->Active() && !qryChk->IsEmpty()
                             ? qryChk->FieldByName(QStringLiteral("c_check_flag"))->AsString().trimmed()
                             : QString();
    if (flag != u"2") {
        const bool pending = flag == u"1";
        for (QPushButton* button : {btnChk, btnRef, btnDel}) {
            button->setEnabled(pending);
        }
    }
    if (!m_canCheck) {
        btnChk->setEnabled(false);
        btnRef->setEnabled(false);
    }
    if (!m_canExchange) {
        btnDel->setEnabled(false);
    }
}
