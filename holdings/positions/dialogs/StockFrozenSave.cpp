// The freeze dialog's OK: the entry checks in order, the re-entry comparison, the availability table and the new
// operation's packet or the replacement of the pending row.
#include <QLabel>
#include <QLineEdit>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/services/OperationService.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/dialogs/StockFrozen.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The text stops at the equals sign because CheckAgainstPending appends the number, which
// QString::number renders as plain digits that need no quoting.
const QString kPendingSql = QStringLiteral(
    "select l_date,VC_BUSIN_OPFLAG, L_FUND_ID, L_BASECOMBI_ID, VC_STOCKHOLDER_ID, VC_BIND_SEAT, C_INVEST_TYPE, "
    "VC_INTER_CODE, EN_OCCUR_AMOUNT, l_operate_enable_date, l_operate_disable_date from tstockbusiness  where "
    "L_BUSIN_NO=");

} // namespace

// A failed check returns at once and leaves the dialog open with the entry intact. The re-entry
// comparison branches off before the question and the availability check, since it writes nothing;
// everything after that point leads to a new operation or to a replaced row.
void TfrStockFrozen::btnOkClick() {
    if (!checkDatedKeys(enableDate(), fmDate)) {
        return;
    }
    if (fmWzSC->GetInterCode().isEmpty()) {
        ShowInfoBox(QStringLiteral("请输入正确的证券代码!"));
        return;
    }
    // Only zero is refused here. Negative quantities pass, as the forced mode enters them.
    if (FloatEqual(FormattedStrToFloat(edtAmount->text()), 0)) {
        ShowInfoBox(QStringLiteral("请输入正确的") + quantityWord() + u'!');
        edtAmount->setFocus();
        return;
    }
    // Both dates are compared as integers and an equal date passes. With a business date of
    // 20240105 an expiry of 20240104 is refused and the picker is moved to 20240105. The business
    // date comes from fmFundValidate, so the fund must have been validated before.
    if (dtpEndDate->DateInt() < m_businessDate) {
        ShowInfoBox(QStringLiteral("操作失效日期必须大于等于") + GetFundCaption() + QStringLiteral("的业务日期!"));
        dtpEndDate->SetDateInt(m_businessDate);
        dtpEndDate->setFocus();
        return;
    }
    if (checkMode()) {
        closeOn(CheckAgainstPending());
        return;
    }
    // The && keeps the question from being asked at all unless the parameter is "1".
    if (GetSysParameter(20901, "0") == u"1" &&
        !AskYesNo(1, QStringLiteral("您确定要在") + combiName() +
                         (opCode() == 203 ? QStringLiteral("下冻结") : QStringLiteral("下解冻")) +
                         fmWzSC->Stock().vc_stock_name + u' ' + edtAmount->text() + QStringLiteral("股吗?"))) {
        return;
    }
    if (!CheckAvailability()) {
        return;
    }
    // A new operation sets m_done in advance and RecordFreeze may take it back; a replacement sets
    // it through closeOn, only after success.
    if (m_setup.BusinNo == 0) {
        m_done = true;
        RecordFreeze();
    } else {
        closeOn(ModifyPendingFreeze());
    }
}

// The figures are read back from the labels after ShowHoldingInfo has run, so the labels are the
// input of the rule and not mere display. A change to their number format reaches this check too.
// An empty refusal means that the quantity fits.
bool TfrStockFrozen::CheckAvailability() {
    ShowHoldingInfo();
    const auto shown = [](const QLabel* label) { return FormattedStrToFloat(label->text()); };
    const QString refusal = FreezeShortfall(opCode(), FormattedStrToFloat(edtAmount->text()), shown(stxtEnableAmount),
                                            shown(stxtFrozenAmount), shown(stxtUnfrozenAmount));
    if (refusal.isEmpty()) {
        return true;
    }
    ShowInfoBox(refusal);
    return false;
}

// Sends a new operation and then prepares the dialog for the next one.
void TfrStockFrozen::RecordFreeze() {
    TQuantityEntry entry =
        quantityEntry(opCode(), enableDate(), edtAmount->text(), investType(),
                      StockOpMemo(GetBusinOpFlagName(opCode(), 0), frmsummary->edtSummary->text().trimmed(), false));
    // quantityEntry fills in "0" as the disable date, so the expiry has to be set before the
    // packet is built.
    entry.OperateDisableDate = QString::number(dtpEndDate->DateInt());
    const TqmPackage packet = QuantityEntryPacket(entry);
    QString reply;
    // A negative result is a failure: the reply is shown as the reason and the fields keep what
    // was entered.
    if (SendOperation(QStringLiteral("svc_frozen_stk"), packet, reply) < 0) {
        ShowInfoBox(opName() + QStringLiteral("失败!") + QStringLiteral("\r\n") + reply);
        return;
    }
    const TOperationReply answer = ReadOperationReply(reply);
    if (answer.Check == u"1") {
        // Takes back the flag set by btnOkClick, because the operation has only been queued for
        // review.
        m_done = false;
        ShowInfoBox(QStringLiteral("该操作需要复核,已成功插入复核队列!"));
        SendReviewNotice(QString::number(opCode()), answer.BusinNo,
                         fundName() + u' ' + opName() + QStringLiteral("需要复核!"));
    }
    // Depending on a parameter this may accept the dialog, but accept() does not end the method,
    // so the fields below are cleared either way. Fund, combination, account and seat are not
    // cleared here.
    closeAfterRecording();
    edtAmount->clear();
    frmsummary->LoadRemarks();
    fmWzSC->setValueAsString(QString());
    for (QLabel* label : {stxtCurAmount, stxtEnableAmount, stxtFrozenAmount, stxtUnfrozenAmount}) {
        label->clear();
    }
    fmFund->setFocus();
}

// Fills a row structure instead of a packet, so dates and ids become integers and the quantity a
// number, where RecordFreeze passes text. Its result decides in btnOkClick whether the dialog
// closes.
bool TfrStockFrozen::ModifyPendingFreeze() {
    TStockBusiness business;
    InitStockBusiness(business);
    business.Date = m_businessDate;
    business.FundId = fmFund->GetValue().toInt();
    business.CombiId = combiId().toInt();
    business.OperateEnableDate = enableDate().toInt();
    business.OperateDisableDate = dtpEndDate->DateInt();
    business.OccurAmount = FormattedStrToFloat(edtAmount->text());
    business.InvestType = investType();
    business.TargetInvestType = QStringLiteral("1");
    business.AdjustInvest = QStringLiteral("0");
    business.StockholderId = fmStockHolder->GetValue();
    business.BindSeat = fmSeat->GetValue();
    business.BusinOpFlag = QString::number(opCode());
    business.InterCode = fmWzSC->GetInterCode();
    business.Memo = StockOpMemo(GetBusinOpFlagName(opCode(), 0), frmsummary->edtSummary->text().trimmed(), false);
    return ModifyStockBusiness(m_setup.BusinNo, business);
}

bool TfrStockFrozen::CheckAgainstPending() {
    return readPending(kPendingSql + QString::number(m_setup.CheckBusinNo), [this](TQMQuery& row) {
        const auto text = [&row](const char* field) {
            return row.FieldByName(QString::fromLatin1(field))->AsString().trimmed();
        };
        // Each pair holds a condition that is true on a difference and the text for it. A pending
        // 203 against list index 0 gives no difference, against index 1 it does. The quantity is
        // compared as a number, so "1,000" typed matches a stored 1000.
        return reportMismatches(JoinMismatches({
            {text("VC_BUSIN_OPFLAG") !=
                 (cboFrozenType->ItemIndex() == 0 ? QStringLiteral("203") : QStringLiteral("204")),
             QStringLiteral("复核确认的操作类型不符;")},
            {text("L_FUND_ID") != fmFund->GetValue(),
             QStringLiteral("复核确认的") + GetFundCaption() + QStringLiteral("编号不符;")},
            {text("L_BASECOMBI_ID") != combiId(), QStringLiteral("复核确认的组合编号不符;")},
            {text("VC_STOCKHOLDER_ID") != fmStockHolder->GetValue(), QStringLiteral("复核确认的股东代码不符;")},
            {text("VC_BIND_SEAT") != fmSeat->GetValue(), QStringLiteral("复核确认的席位代码不符;")},
            {text("C_INVEST_TYPE") != investType(), QStringLiteral("复核确认的投资类型不符;")},
            {text("VC_INTER_CODE") != fmWzSC->GetInterCode(), QStringLiteral("复核确认的证券代码不符;")},
            {text("l_operate_enable_date") != enableDate(), QStringLiteral("复核确认的操作生效日期不符;")},
            {text("l_operate_disable_date") != QString::number(dtpEndDate->DateInt()),
             QStringLiteral("复核确认的操作失效日期不符;")},
            {!FloatEqual(row.FieldByName(QStringLiteral("EN_OCCUR_AMOUNT"))->AsFloat(),
                         FormattedStrToFloat(edtAmount->text())),
             QStringLiteral("复核确认的操作数量不符;")},
        }));
    });
}
