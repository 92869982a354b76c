// The freeze dialog's OK: the checks, the availability questions, the send and its messages, and the counter
// linkage of an applied immediate operation.
#include <QToolButton>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/cash/dialogs/CashFrozenDlg.h"
#include "holdings/cash/operation/CashCounterLink.h"
#include "holdings/cash/operation/CashFrozenRules.h"
#include "holdings/cash/operation/CashOperation.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/frmRemark.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/memtable/Tabmem.h"

// The checks run from top to bottom and stop at the first failure, so the operator sees one
// message at a time. Later checks rely on earlier ones: the date comparisons need a fund, because
// its business date is their yardstick. Nothing is sent from here directly; SaveCashFrozen runs
// only when every check has passed.
void TfrCashFrozenDlg::btnOkClick() {
    const QString fundWord = GetFundCaption();
    const auto refuse = [this](const QString& text, QWidget* focus) {
        ShowInfoBox(text);
        // A disabled control can't take the focus, so a refusal on one shows just the message.
        if (focus && focus->isEnabled()) {
            focus->setFocus();
        }
    };
    if (fmFund1->GetValue().isEmpty()) {
        return refuse(fundWord + QStringLiteral("编号不能为空!"), fmFund1);
    }
    if (fmDate->GetValue().isEmpty()) {
        return refuse(QStringLiteral("发生日期不能为空!"), fmDate);
    }
    if (fmAsset1->GetValue().isEmpty()) {
        return refuse(QStringLiteral("资产单元不能为空!"), fmAsset1);
    }
    if (fmDictCurrency->GetValue().isEmpty()) {
        return refuse(QStringLiteral("币种不能为空!"), fmDictCurrency);
    }
    const int businessDate = FundInfoA(fmFund1->GetValue().toInt()).l_business_date;
    // A forward operation has to start strictly after the fund's business date. With business date
    // 20240510, a start of 20240510 is refused and 20240511 passes. An immediate one skips this
    // check.
    if (forward() && dtpStart->DateInt() <= businessDate) {
        return refuse(typeName() + QStringLiteral("时,") +
                          StrBefore(QStringLiteral("操作生效日期:"), QStringLiteral(":")) +
                          QStringLiteral("不能小于等于该") + fundWord + QStringLiteral("的业务日期!"),
                      dtpStart);
    }
    // Equal dates pass, so an operation may start and expire on the same day.
    if (dtpStart->DateInt() > dtpReturn->DateInt()) {
        return refuse(QStringLiteral("操作失效日期不能小于操作生效日期!"), dtpReturn);
    }
    // A forward operation that got this far can't fail here, since its start lies after the
    // business date and its expiry isn't before its start. The check catches an immediate
    // operation whose dates both lie in the past.
    if (dtpReturn->DateInt() < businessDate) {
        return refuse(QStringLiteral("操作失效日期不能小于该") + fundWord + QStringLiteral("的业务日期!"), dtpReturn);
    }
    if (cboEnableFlag->GetAsString().isEmpty()) {
        return refuse(QStringLiteral("可用标志不能为空!"), cboEnableFlag);
    }
    // An empty amount and one that equals zero within FloatEqual's tolerance get the same message.
    if (edtAsset->text().trimmed().isEmpty() || FloatEqual(FormattedStrToFloat(edtAsset->text()), 0)) {
        return refuse(QStringLiteral("请输入") + StrBefore(amountLabel(), QStringLiteral(":")), edtAsset);
    }
    // The extra question appears only when parameter 20901 is "1"; by default the operation goes
    // on without it.
    if (GetSysParameter(20901, "0") == u"1" &&
        !AskYesNo(1, (IsFreeze ? QStringLiteral("您确定要冻结") : QStringLiteral("您确定要解冻")) +
                         SplitField(fmAsset1->columnValue(1), 0, u'|') + QStringLiteral("的资金") + edtAsset->text() +
                         QStringLiteral("元吗?"))) {
        return;
    }
    SaveCashFrozen();
}

// Returns false when the unit's figures can't be read, a rule refuses the amount or the operator
// answers no to a question. It changes no field of the dialog, so the entry stays as typed and can
// be corrected.
bool TfrCashFrozenDlg::checkAvailability(double amount) {
    TGetAssetInfo info;
    info.FundId = fmFund1->GetValue();
    info.AssetId = fmAsset1->GetValue();
    info.CurrencyNo = fmDictCurrency->GetValue();
    // A '3' anywhere in parameter 60604 switches both the unit's and the fund's figures to the
    // instruction side. The two have to come from the same side to be comparable.
    const bool instruction = GetSysParameter(60604, "0").contains(u'3');
    if (!(instruction ? GetAssetInstrCashInfo(info) : GetAssetCashInfo(info))) {
        ShowInfoBox(QStringLiteral("取资产单元资金信息失败!"));
        return false;
    }
    double fundT0 = 0;
    double fundT1 = 0;
    QString currency = info.CurrencyNo;
    // Unlike the unit's figures, missing fund figures don't stop the operation: the rules then see
    // a fund with 0 available.
    if (!GetFundCashEnable(info, currency, fundT0, fundT1, instruction ? 1 : 0)) {
        fundT0 = fundT1 = 0;
    }
    // The effective date picks the column. With business date 20240510, a start on 20240510 is
    // measured against the T+0 figures and a start on 20240511 against the T+1 figures.
    const bool nextDay = FundInfoA(info.FundId.toInt()).l_business_date < dtpStart->DateInt();
    TFrozenAvailability figures;
    figures.unitAvailable = nextDay ? info.T1Enable : info.T0Enable;
    figures.fundAvailable = nextDay ? fundT1 : fundT0;
    figures.frozen = info.Frozen;
    figures.unfrozen = info.Unfrozen;
    figures.overDraft = info.OverDraft;
    WriteHostLog(5, (instruction ? QStringLiteral("判断指令段") : QStringLiteral("判断交易端")) +
                        (nextDay ? QStringLiteral("T+1") : QStringLiteral("T+0")) +
                        QStringLiteral("可用：资产单元层可用=") + QString::number(figures.unitAvailable) +
                        QStringLiteral(",基金层可用=") + QString::number(figures.fundAvailable));
    // Findings are handled in the order the rules return them. A refusal ends the check at once, a
    // question lets the operator go on, and an empty list means the amount is covered.
    for (const TChangeShortfall& found : FrozenShortfalls(IsFreeze, amount, figures, GetFundCaption())) {
        if (found.kind == TChangeShortfall::Refuse) {
            ShowInfoBox(found.text);
            return false;
        }
        if (!AskYesNo(1, found.text)) {
            return false;
        }
    }
    return true;
}

void TfrCashFrozenDlg::SaveCashFrozen() {
    // Separators are removed once, so "1,234.50" becomes "1234.50". The packet and the counter get
    // this text, and only the availability check works with the double.
    const QString amount = RemoveThousandSep(edtAsset->text().trimmed());
    if (!checkAvailability(amount.toDouble())) {
        return;
    }
    TFrozenEntry entry;
    entry.Freeze = IsFreeze;
    // The operation is dated with the fund's business date, not with the date shown in fmDate.
    entry.Date = QString::number(FundInfoA(fmFund1->GetValue().toInt()).l_business_date);
    entry.FundId = fmFund1->GetValue();
    entry.AssetId = fmAsset1->GetValue();
    entry.EnableDate = QString::number(dtpStart->DateInt());
    entry.EnablePoint = m_enablePoint;
    entry.DisableDate = QString::number(dtpReturn->DateInt());
    entry.EnableFlag = cboEnableFlag->GetAsString();
    entry.Amount = amount;
    entry.Influence = cbbInfluence->GetAsString();
    // The memo is built from the influence as well, so entry.Influence has to be filled before
    // this line.
    entry.Memo = FrozenMemo(IsFreeze, frmSummary->edtSummary->text().trimmed(), entry.Influence);
    entry.CurrencyNo = fmDictCurrency->GetValue();
    QString reply;
    // On a negative result the entry fields are left as they are and the dialog stays open, so the
    // operator can correct and resend.
    if (SendOperation(QStringLiteral("svc_fro_asset"), FrozenPacket(entry), reply) < 0) {
        ShowInfoBox(QStringLiteral("资金") + typeName() + QStringLiteral("失败!") + QStringLiteral("\r\n") + reply);
        return;
    }
    m_changed = true;
    const TOperationReply answer = ReadOperationReply(reply);
    // Check "1" means the operation waits for review and has not taken effect. Reviewers are
    // notified, and both the negative balance notice and the counter linkage are skipped.
    if (answer.Check == u"1") {
        SendReviewNotice(answer.BusinNo);
        ShowInfoBox(QStringLiteral("该操作需要复核,已成功插入复核队列!"));
        m_changed = false;
    } else {
        if (IsFreeze) {
            // The notice follows the fund's availability after the freeze, read again now that it is applied.
            try {
                QString currency = entry.CurrencyNo;
                // A result below 0, such as -500, triggers the notice. If the reading throws, that
                // is only logged, because the freeze has already gone through and must not be
                // reported as failed.
                if (GetFundT0Enable(entry.FundId, currency) < 0) {
                    SendNegativeNotice(forward() ? QStringLiteral("远期冻结操作") : QStringLiteral("资金冻结操作"));
                }
            } catch (const std::exception& error) {
                WriteHostLog(0, QStringLiteral("资金冻结后取") + GetFundCaption() + QStringLiteral("T+0可用失败:") +
                                    errorMessage(error));
            }
        }
        // Three things must hold: the linkage is switched on, the operation is immediate and the
        // fund is linked to the counter. The outcome is shown either way, and a failed linkage
        // doesn't take back the operation.
        if (m_counterLinkage == 1 && !forward() && FundInfoA(entry.FundId.toInt()).c_gx_cash_linked == u"1") {
            QString msg;
            const bool linked = LinkFrozenToCounter(IsFreeze ? QStringLiteral("103") : QStringLiteral("104"),
                                                    answer.CurrentNo, entry.DisableDate, amount, answer.BusinNo, msg);
            ShowInfoBox(CounterLinkText(linked, msg));
        }
    }
    afterSend();
}

// The two values after the currency are "0" and the expiry date here, whereas the list's
// cancellation passes the row's date and then "0". Keep the order when changing either call. `msg`
// brings back the text for CounterLinkText.
bool TfrCashFrozenDlg::LinkFrozenToCounter(const QString& code, const QString& currentNo, const QString& endDate,
                                           const QString& amount, const QString& businNo, QString& msg) {
    return NotifyCounterCash(code, fmAsset1->GetValue(), msg, currentNo, fmDictCurrency->GetValue(),
                             QStringLiteral("0"), endDate, amount, businNo,
                             OperatorA(GetLoginOperNo().toInt()).vc_teller_code);
}

// Runs after an applied operation and after a queued one, but not after a failed send. The dialog
// then closes with OK unless parameter 20902 differs from "1"; in that case it stays open with
// empty amounts for the next entry.
void TfrCashFrozenDlg::afterSend() {
    const bool closing = GetSysParameter(20902, "1") == u"1";
    edtToAsset->clear();
    edtAsset->clear();
    btnToClick();
    txtBalance->clear();
    frmSummary->LoadRemarks();
    fmFund1->setFocus();
    if (closing) {
        accept();
    }
}

// The last argument is a '|' separated record: code, business number, fund, asset unit, 1. A
// freeze with number 55 on fund 7 and unit 12 gives "103|55|7|12|1|". cancelRow builds the same
// layout with 105 or 106.
void TfrCashFrozenDlg::SendReviewNotice(const QString& businNo) {
    SendCashMessage(QStringLiteral("434"),
                    SplitField(fmFund1->columnValue(1), 0, u'|') +
                        (IsFreeze ? QStringLiteral(" 资金冻结需要复核!") : QStringLiteral(" 资金解冻需要复核!")),
                    (IsFreeze ? QStringLiteral("103|") : QStringLiteral("104|")) + businNo + u'|' +
                        fmFund1->GetValue() + u'|' + fmAsset1->GetValue() + QStringLiteral("|1|"));
}

// `operation` names the kind of freeze within the sentence. The data part is just the fund id, not
// the record that the review notice carries.
void TfrCashFrozenDlg::SendNegativeNotice(const QString& operation) {
    SendCashMessage(QStringLiteral("435"),
                    QStringLiteral("对") + SplitField(fmFund1->columnValue(1), 0, u'|') +
                        QStringLiteral("的资产单元(") + SplitField(fmAsset1->columnValue(1), 0, u'|') +
                        QStringLiteral(")进行") + operation + QStringLiteral("后，") + GetFundCaption() +
                        QStringLiteral("层") + CurrencyInfoA(fmDictCurrency->GetValue()).vc_currency_name +
                        QStringLiteral("可用为负 !"),
                    fmFund1->GetValue());
}

bool ShowCashFrozenDlg(const QString& fundId, const QString& assetId, const QString& currencyNo, bool isFreeze,
                       bool& changed) {
    TfrCashFrozenDlg dialog(nullptr, fundId, assetId, currencyNo);
    // IsFreeze has to be set before ShowModal.
    dialog.IsFreeze = isFreeze;
    const bool ok = dialog.ShowModal() == QDialog::Accepted;
    // `changed` doesn't follow from the result: when the dialog stays open after a send, it can be
    // closed with Cancel although an operation was applied.
    changed = dialog.Changed();
    return ok;
}
