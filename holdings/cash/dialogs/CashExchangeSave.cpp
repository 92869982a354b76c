// The transfer dialog's OK: the checks in their order, the availability of the source side, the packet of
// svc_move_asset, the reply with its review notice or payment order, and the reset for the next transfer.
#include <cmath>
#include <utility>

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/qmMsgClient.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/cash/bills/PaymentBill.h"
#include "holdings/cash/dialogs/CashExchange.h"
#include "holdings/cash/operation/CashExchangeRules.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/frmRemark.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/FieldConvert.h"
#include "platform/memtable/Tabmem.h"

namespace {

constexpr int kSourceColumn = 4; ///< the row's source code (sub-item 3)
constexpr int kTargetColumn = 5; ///< the row's target code (sub-item 4)
constexpr int kAmountColumn = 3;

/// Shows the refusal or asks the questions; false when the transfer stops.
bool passes(const QList<TTransferStep>& steps) {
    for (const TTransferStep& step : steps) {
        if (step.refuse) {
            ShowInfoBox(step.text);
            return false;
        }
        if (!AskYesNo(1, step.text)) {
            return false;
        }
    }
    return true;
}

QString yyyymmdd(int date) {
    return QString::number(date);
}

} // namespace

void TfrCashExchange::btnOkClick() {
    if (fmFund1->GetValue().isEmpty()) {
        ShowInfoBox(GetFundCaption() + QStringLiteral("编号不能为空!"));
        if (!fmFund1->Items().isEmpty()) {
            fmFund1->setFocus();
        }
        return;
    }
    if (fmDate->currentIndex() < 0) {
        ShowInfoBox(QStringLiteral("发生日期不能为空!"));
        return;
    }
    if (fmAsset1->GetValue().isEmpty()) {
        ShowInfoBox(StrBefore(btnMoveMode->text(), QStringLiteral(":")) + QStringLiteral("不能为空!"));
        return;
    }
    if (fmDictCurrency->GetValue().isEmpty()) {
        ShowInfoBox(QStringLiteral("币种不能为空!"));
        return;
    }
    if (edtAsset->text().trimmed().isEmpty() || FloatLessEqual(FormattedStrToFloat(edtAsset->text()), 0)) {
        ShowInfoBox(byTarget() ? QStringLiteral("请输入正确的资产目标值!") : QStringLiteral("请输入正确的划转金额!"));
        edtAsset->setFocus();
        return;
    }
    if (!checkReturn() || !CheckAssetUnits()) {
        return;
    }
    if (byTarget()) {
        if (!ComputeTargetValue()) {
            ShowInfoBox(QStringLiteral("取") + name(fmAsset1) + QStringLiteral("的资产单元净值失败!"));
            return;
        }
        if (FloatEqual(m_targetValueAmount, 0)) {
            ShowInfoBox(name(fmAsset1) + QStringLiteral("的资产比例与目标值相同无需调整"));
            return;
        }
    }
    if (GetSysParameter(20901, "0") == u"1" && !confirm()) {
        return;
    }
    SaveCashExchange();
}

bool TfrCashExchange::checkReturn() {
    if (fmDictReturn->GetValue() != u"1") {
        return true;
    }
    const int effective = batch() ? businessDate() : dtpEnabelDate->DateInt();
    const int back = dtpReturnDate->DateInt();
    QString refusal;
    if (back < effective) {
        refusal = QStringLiteral("返还日期不能小于操作生效日期!");
    } else if (back == effective && fmDictReturnPoint->GetValue() == u"1") {
        refusal = QStringLiteral("当返还日期与操作生效日期为同一交易日,时点不能选择为日初!");
    } else if (!batch() && back == effective && cboPoint->isEnabled() &&
               cboPoint->GetAsString().toInt() >= fmDictReturnPoint->GetValue().toInt()) {
        refusal = QStringLiteral("资金划转的操作生效时点必须早于返还时点!");
    }
    if (refusal.isEmpty()) {
        return true;
    }
    ShowInfoBox(refusal);
    dtpReturnDate->setFocus();
    return false;
}

bool TfrCashExchange::CheckAssetUnits() {
    if (batch()) {
        for (int row = 0; row < lvScale->topLevelItemCount(); ++row) {
            if (counterpartCode(row) == fmAsset1->GetValue()) {
                ShowInfoBox(QStringLiteral("划入资产单元不能和划出资产单元相同,请修改后再做划转!"));
                lvScale->setFocus();
                return false;
            }
        }
        return true;
    }
    if (fmAsset2->GetValue() == fmAsset1->GetValue()) {
        ShowInfoBox(QStringLiteral("划入资产单元不能和划出资产单元相同!"));
        fmAsset2->setFocus();
        return false;
    }
    if (QString::number(AssetA(fmAsset2->GetValue().toInt()).l_fund_id) != fmFund2->GetValue()) {
        ShowInfoBox(QStringLiteral("划入基金与划入资产单元不匹配!"));
        fmAsset2->setFocus();
        return false;
    }
    return true;
}

bool TfrCashExchange::confirm() {
    if (batch()) {
        return AskYesNo(
            1, m_moveDirection == 1
                   ? QStringLiteral("您确定要将") + name(fmAsset1) + QStringLiteral("的资金划转到其他资产单元吗?")
                   : QStringLiteral("您确定要将多个资产单元的资金划转到") + name(fmAsset1) + QStringLiteral("吗?"));
    }
    QString from = name(fmAsset1);
    QString to = name(fmAsset2);
    QString amount = edtAsset->text();
    if (byTarget()) {
        amount = mavu::dataset::floatToStr(std::abs(m_targetValueAmount));
        if (m_targetValueAmount < 0) {
            std::swap(from, to);
        }
    }
    return AskYesNo(1, QStringLiteral("您确定要将") + from + QStringLiteral("的资金") + amount +
                           QStringLiteral("元划转到") + to + QStringLiteral("吗?"));
}

double TfrCashExchange::GetExchangeAmount() const {
    if (!batch()) {
        return FormattedStrToFloat(edtAsset->text());
    }
    double sum = 0;
    for (int row = 0; row < lvScale->topLevelItemCount(); ++row) {
        sum += FormattedStrToFloat(lvScale->topLevelItem(row)->text(kAmountColumn));
    }
    return sum;
}

bool TfrCashExchange::checkSingleAvailability(bool reversed, double amount) {
    TfmFund* fund = reversed ? fmFund2 : fmFund1;
    TfmAsset* asset = reversed ? fmAsset2 : fmAsset1;
    double t1 = 0;
    QString overdraft;
    const double t0 =
        GetTransferableCash(fund->GetValue(), asset->GetValue(), fmDictCurrency->GetValue(), &t1, &overdraft);
    double fundT0 = 0;
    double fundT1 = 0;
    try {
        TGetAssetInfo info;
        info.FundId = fund->GetValue();
        info.AssetId = asset->GetValue();
        QString currency = fmDictCurrency->GetValue();
        GetFundCashEnable(info, currency, fundT0, fundT1, 0);
    } catch (const std::exception& error) {
        WriteHostLog(0, errorMessage(error));
        ShowInfoBox(QStringLiteral("取基金层可用失败！"));
        return false;
    }
    TTransferAvailability check;
    check.strict = overdraft == u"2";
    check.forward = forward();
    check.reversed = reversed;
    check.byTarget = byTarget();
    check.fundCheck = !check.strict || fmFund1->GetValue() != fmFund2->GetValue();
    check.unitAvailable = check.forward ? t1 : t0;
    check.fundAvailable = check.forward ? fundT1 : fundT0;
    check.amount = amount;
    check.unitName = asset->columnValue(1);
    check.fundName = fund->columnValue(1);
    return passes(TransferShortfalls(check));
}

bool TfrCashExchange::checkBatchAvailability() {
    for (int row = 0; row < lvScale->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = lvScale->topLevelItem(row);
        QString overdraft;
        TTransferAvailability check;
        check.unitAvailable = GetTransferableCash(fmFund1->GetValue(), item->text(kSourceColumn),
                                                  fmDictCurrency->GetValue(), nullptr, &overdraft);
        check.strict = overdraft == u"2";
        check.fundCheck = false;
        check.amount = FormattedStrToFloat(item->text(kAmountColumn));
        check.unitName = item->text(0);
        if (!passes(TransferShortfalls(check))) {
            return false;
        }
    }
    return true;
}

void TfrCashExchange::SaveCashExchange() {
    const bool reversed = byTarget() && m_targetValueAmount < 0;
    const double amount = byTarget() ? std::abs(m_targetValueAmount) : GetExchangeAmount();
    if (!(batch() ? checkBatchAvailability() : checkSingleAvailability(reversed, amount))) {
        return;
    }
    TTransferEntry entry;
    entry.Date = yyyymmdd(businessDate());
    entry.CurrencyNo = fmDictCurrency->GetValue();
    entry.ReturnDate = dtpReturnDate->isEnabled() ? yyyymmdd(dtpReturnDate->DateInt()) : QStringLiteral("0");
    entry.ReturnPoint = fmDictReturnPoint->isEnabled() ? fmDictReturnPoint->GetValue() : QStringLiteral("0");
    const QString remark = frmSummary->edtSummary->text().trimmed();
    if (batch()) {
        entry.Batch = true;
        entry.FundId = entry.TargetFund = fmFund1->GetValue();
        entry.AssetId = fmAsset1->GetValue();
        entry.TargetAsset = QStringLiteral("0");
        entry.EnableDate = yyyymmdd(effectiveDate());
        entry.EnablePoint = QStringLiteral("0");
        entry.Memo = TransferMemo(2, remark, QString());
        entry.Amount = QString::number(amount, 'f', 4);
        for (int row = 0; row < lvScale->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = lvScale->topLevelItem(row);
            entry.Legs.append({QStringLiteral("0"), item->text(kSourceColumn), item->text(kTargetColumn),
                               RemoveThousandSep(item->text(kAmountColumn))});
        }
    } else {
        entry.FundId = (reversed ? fmFund2 : fmFund1)->GetValue();
        entry.TargetFund = (reversed ? fmFund1 : fmFund2)->GetValue();
        entry.AssetId = fmAsset1->GetValue();
        entry.TargetAsset = fmAsset2->GetValue();
        entry.EnableDate = yyyymmdd(dtpEnabelDate->DateInt());
        entry.EnablePoint = cboPoint->GetAsString();
        entry.PrintPaper = chkPrintBill->isChecked();
        entry.Influence = cbbInfluence->GetAsString();
        entry.Memo = TransferMemo(1, remark, entry.Influence);
        entry.Amount = byTarget() ? QString::number(amount, 'f', 4) : RemoveThousandSep(edtAsset->text());
        // Every digit of the amount: the shortest general form would round a large one to six digits.
        const QString line = byTarget() ? mavu::dataset::floatToStr(amount) : entry.Amount;
        entry.Legs.append(reversed ? TCashTransferLeg{QStringLiteral("0"), entry.TargetAsset, entry.AssetId, line}
                                   : TCashTransferLeg{QStringLiteral("0"), entry.AssetId, entry.TargetAsset, line});
    }
    QString reply;
    if (SendOperation(QStringLiteral("svc_move_asset"), TransferPacket(entry), reply) < 0) {
        ShowInfoBox(QStringLiteral("划转资金失败!\r\n") + reply);
        return;
    }
    m_changed = true;
    const TOperationReply answer = ReadOperationReply(reply);
    if (answer.Check == u"1") {
        SendReviewNotice(answer.BatchNo, batch() ? QString::number(entry.Legs.size()) : QStringLiteral("1"));
        ShowInfoBox(QStringLiteral("该操作需要复核,已成功插入复核队列!"));
        m_changed = false;
    } else if (!batch() && chkPrintBill->isChecked() && m_printRight) {
        SetFormVisible(false);
        PrintPaymentBill(m_bankSource, entry.FundId, answer.BusinNo, entry.AssetId, entry.TargetAsset, amount);
    }
    resetAfterSend();
}

void TfrCashExchange::SendReviewNotice(const QString& batchNo, const QString& count) {
    try {
        TqmMsg msg;
        msg.MsgType = QStringLiteral("434");
        msg.MsgSubType = QStringLiteral("1");
        msg.Receivers = QStringLiteral("-1");
        msg.MsgTitle = fmFund1->columnValue(1) + QStringLiteral(" 资金划转需要复核!");
        const QString asset = batch() && lvScale->topLevelItemCount() > 0
                                  ? lvScale->topLevelItem(0)->text(kSourceColumn)
                                  : fmAsset1->GetValue();
        msg.MsgText =
            QStringLiteral("107|") + batchNo + u'|' + fmFund1->GetValue() + u'|' + asset + u'|' + count + u'|';
        SendMsg(msg);
    } catch (...) {
        // The transfer is recorded; a notice that cannot be sent is no reason to report a failure.
    }
}

void TfrCashExchange::resetAfterSend() {
    const bool closing = GetSysParameter(20902, "1") == u"1";
    edtAsset->clear();
    m_targetValueAmount = 0;
    txtBalance2->clear();
    frmSummary->LoadRemarks();
    edtScale->clear();
    lvScale->clear();
    if (batch()) {
        btnTo->setChecked(false);
        btnToClick();
    }
    fmFund1->setFocus();
    if (closing) {
        accept();
    } else if (!isVisible()) {
        SetFormVisible(true);
    }
}

bool ShowCashExchangeDlg(int kind, const QString& fundId, const QString& assetId, const QString& currencyNo,
                         bool allowOtherAccount, bool allowSameAccount, bool& changed, const QString& menuNo) {
    TfrCashExchange dialog(nullptr, kind, fundId, assetId, currencyNo, allowOtherAccount, allowSameAccount, menuNo);
    dialog.SetHideMoveType(kind == 2);
    const bool ok = dialog.ShowModal() == QDialog::Accepted;
    changed = dialog.Changed();
    return ok;
}
