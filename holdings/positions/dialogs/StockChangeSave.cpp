// The adjust dialog's OK: the entry checks in order, then the re-entry comparison, the new operation's packet or
// the replacement of the pending row.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/PacketFields.h"
#include "holdings/common/services/OperationService.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/dialogs/StockChange.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "holdings/positions/review/StockOperationPacket.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

const QString kPendingSql =
    QStringLiteral("select l_date,VC_BUSIN_OPFLAG, L_FUND_ID, L_BASECOMBI_ID, VC_STOCKHOLDER_ID, VC_BIND_SEAT, "
                   "C_INVEST_TYPE,  l_operate_enable_date, VC_INTER_CODE, EN_OCCUR_AMOUNT, EN_PRICE, "
                   "VC_ADJUST_INVEST, EN_OCCUR_COST, EN_OCCUR_PROFIT,nvl(c_position_flag,'1') "
                   "c_position_flag,nvl(c_influence_std_available,'0') c_influence_std_available,VC_MEMO from "
                   "tstockbusiness  where L_BUSIN_NO=");

} // namespace

void TfrStockChange::btnOkClick() {
    if (!checkFund()) {
        return;
    }
    QString msg;
    if (!CheckFundDate(fmFund->GetValue().toInt(), fmEnableDate->DateInt(), true, msg, true,
                       QStringLiteral("操作生效日期"))) {
        fmEnableDate->SetDateInt(m_businessDate);
        fmEnableDate->setFocus();
        return;
    }
    if (!checkPositionKeys()) {
        return;
    }
    if (isOption() &&
        BoundValue(QStringLiteral("select count(*) from toptionproperty tp where tp.vc_inter_code = :code"),
                   {{QStringLiteral("code"), fmWzSC->GetInterCode()}})
                .toInt() == 0) {
        ShowInfoBox(QStringLiteral("请在期权属性中维护该证券!"));
        return;
    }
    if (fmWzSC->GetInterCode().isEmpty()) {
        ShowInfoBox(QStringLiteral("请输入正确的证券代码!"));
        return;
    }
    if (FloatEqual(FormattedStrToFloat(edtAmount->text()), 0)) {
        ShowInfoBox(QStringLiteral("请输入正确的调整数量!"));
        edtAmount->setFocus();
        return;
    }
    const int code = opCode();
    if ((code == 201 || code == 202) && !unitQuestion()) {
        return;
    }
    finishOk(
        {[this] { return CheckAgainstPending(); },
         [this, code] { return ChangeQuestion(code, combiName(), fmWzSC->Stock().vc_stock_name, edtAmount->text()); },
         [this] { return CheckAvailability(); }, [this] { RecordAdjustment(); },
         [this] { return ModifyPendingAdjustment(); }});
}

bool TfrStockChange::tdmsNotSent() const {
    return m_tdmsSwitch == 1 && !chkSender->isHidden() && !chkSender->isChecked();
}

QString TfrStockChange::memoText() const {
    return StockOpMemo(GetBusinOpFlagName(opCode(), 0), frmsummary->edtSummary->text().trimmed(), tdmsNotSent());
}

QString TfrStockChange::costAdjustFlag() const {
    return FloatEqual(FormattedStrToFloat(edtCost->text()), 0) ? QStringLiteral("0") : QStringLiteral("1");
}

void TfrStockChange::RecordAdjustment() {
    const TStockWorkstation workstation = CurrentStockWorkstation();
    const QString adjust =
        !pnl3->isHidden() && cboCostType->GetAsString() == u"2" ? QStringLiteral("3") : costAdjustFlag();
    const TStockEntryHead head{.Code = QString::number(opCode()),
                               .Date = QString::number(m_businessDate),
                               .FundId = fmFund->GetValue(),
                               .CombiId = combiId(),
                               .EnableDate = QString::number(fmEnableDate->DateInt()),
                               .StockholderId = fmStockHolder->GetValue(),
                               .BindSeat = fmSeat->GetValue(),
                               .InterCode = fmWzSC->GetInterCode(),
                               .Memo = memoText()};
    TqmPackage packet;
    AddStockEntryOpening(packet, head);
    AddPacketFields(packet, {{"en_occur_amount", EditNumberText(edtAmount->text())},
                             {"en_price", EditNumberText(edtPrice->text())},
                             {"en_occur_cost", EditNumberText(edtCost->text())},
                             {"en_occur_profit", EditNumberText(edtProfit->text())},
                             {"c_invest_type", investTypeOr(DerivedInvestType())}});
    if (fmDictStd->isEnabled() && !fmDictStd->GetValue().isEmpty()) {
        packet.Add(QStringLiteral("c_influence_std_available"), fmDictStd->GetValue());
    }
    AddPacketFields(
        packet,
        {{"c_target_invest_type", QStringLiteral("1")}, {"c_adjust_invest", adjust}, {"vc_adjust_profit", adjust}});
    AddStockEntryClosing(packet, head, workstation);
    packet.Add(QStringLiteral("c_position_flag"), positionFlag());
    QString reply;
    if (SendOperation(QStringLiteral("svc_mavu_changestock"), packet, reply) < 0) {
        ShowInfoBox(QStringLiteral("证券调整失败!\r\n") + reply);
        return;
    }
    const TOperationReply answer = ReadOperationReply(reply);
    if (answer.Check == u"1") {
        SendReviewNotice(QString::number(opCode()), answer.BusinNo, fundName() + QStringLiteral(" 证券调整需要复核!"));
        ShowInfoBox(QStringLiteral("该操作需要复核,已成功插入复核队列!"));
        m_done = false;
    }
    closeAfterRecording();
    clearEntry();
}

void TfrStockChange::clearEntry() {
    for (TQmEdit* edit : {edtAmount, edtPrice, edtCost, edtProfit}) {
        edit->clear();
    }
    frmsummary->LoadRemarks();
    fmWzSC->setValueAsString(QString());
    for (QLabel* label : grb1->findChildren<QLabel*>()) {
        if (label->objectName().startsWith(QStringLiteral("stxt")) ||
            label->objectName().startsWith(QStringLiteral("txt"))) {
            label->clear();
        }
    }
    fmFund->setFocus();
}

bool TfrStockChange::ModifyPendingAdjustment() {
    TStockBusiness business;
    InitStockBusiness(business);
    business.Date = m_businessDate;
    business.BusinOpFlag = QString::number(opCode());
    business.FundId = fmFund->GetValue().toInt();
    business.CombiId = combiId().toInt();
    business.StockholderId = fmStockHolder->GetValue();
    business.BindSeat = fmSeat->GetValue();
    business.InvestType = investTypeOr(DerivedInvestType());
    business.InterCode = fmWzSC->GetInterCode();
    business.TargetInvestType = QStringLiteral("1");
    business.OccurAmount = FormattedStrToFloat(edtAmount->text());
    business.Price = FormattedStrToFloat(edtPrice->text());
    business.OccurCost = FormattedStrToFloat(edtCost->text());
    business.OccurProfit = FormattedStrToFloat(edtProfit->text());
    business.AdjustInvest = cboCostType->GetAsString() == u"2" ? QStringLiteral("2") : costAdjustFlag();
    business.OperateEnableDate = fmEnableDate->DateInt();
    business.OperateDisableDate = 0;
    business.Memo = memoText();
    business.PositionFlag = positionFlag();
    if (fmDictStd->isEnabled() && !fmDictStd->GetValue().isEmpty()) {
        business.InfluenceStdAvailable = fmDictStd->GetValue();
    }
    return ModifyStockBusiness(m_setup.BusinNo, business);
}

bool TfrStockChange::CheckAgainstPending() {
    return readPending(kPendingSql + QString::number(m_setup.CheckBusinNo), [this](TQMQuery& row) {
        const auto text = [&row](const char* field) {
            return row.FieldByName(QString::fromLatin1(field))->AsString().trimmed();
        };
        const auto amount = [&row](const char* field) {
            return row.FieldByName(QString::fromLatin1(field))->AsFloat();
        };
        const QString fundWord = GetFundCaption();
        const QString std = fmDictStd->isEnabled() ? fmDictStd->GetValue() : QStringLiteral("0");
        const bool shown = !chkSender->isHidden();
        return reportMismatches(JoinMismatches({
            {text("VC_BUSIN_OPFLAG") != QString::number(opCode()), QStringLiteral("复核确认的操作类型不符;")},
            {text("l_fund_id") != fmFund->GetValue(),
             QStringLiteral("复核确认的") + fundWord + QStringLiteral("编号不符;")},
            {text("l_operate_enable_date") != QString::number(fmEnableDate->DateInt()),
             QStringLiteral("复核确认的操作生效日期不符;")},
            {text("l_basecombi_id") != combiId(), QStringLiteral("复核确认的组合编号不符;")},
            {text("VC_STOCKHOLDER_ID") != fmStockHolder->GetValue(), QStringLiteral("复核确认的股东代码不符;")},
            {text("VC_BIND_SEAT") != fmSeat->GetValue(), QStringLiteral("复核确认的席位代码不符;")},
            {text("C_INVEST_TYPE") != investTypeOr(DerivedInvestType()), QStringLiteral("复核确认的投资类型不符;")},
            {text("c_influence_std_available") != std, QStringLiteral("复核确认的影响标准券标志不符;")},
            {text("c_position_flag") != positionFlag(), QStringLiteral("复核确认的多空标志不符;")},
            {(text("VC_ADJUST_INVEST") == u"2") != (cboCostType->GetAsString() == u"2" && !pnl3->isHidden()),
             QStringLiteral("复核确认的调整类型不符;")},
            {text("vc_inter_code") != fmWzSC->GetInterCode(), QStringLiteral("复核确认的证券代码不符;")},
            {!FloatEqual(amount("EN_OCCUR_AMOUNT"), FormattedStrToFloat(edtAmount->text())),
             QStringLiteral("复核确认的调整数量不符;")},
            {!FloatEqual(amount("EN_PRICE"), FormattedStrToFloat(edtPrice->text())),
             QStringLiteral("复核确认的成本单价不符;")},
            {!FloatEqual(amount("EN_OCCUR_COST"), FormattedStrToFloat(edtCost->text())),
             QStringLiteral("复核确认的变动成本不符;")},
            {!FloatEqual(amount("EN_OCCUR_PROFIT"), FormattedStrToFloat(edtProfit->text())),
             QStringLiteral("复核确认的变动收益不符;")},
            {shown && StockOpMemoNotSent(text("VC_MEMO")) == chkSender->isChecked(),
             QStringLiteral("复核确认的发送TDMS标志不符;")},
        }));
    });
}
