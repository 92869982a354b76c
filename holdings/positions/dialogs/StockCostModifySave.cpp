// The cost and profit adjustment's OK: the entry checks, the change computations, then the re-entry comparison,
// the new operation's packet or the replacement of the pending row.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/PacketFields.h"
#include "holdings/common/services/OperationService.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/dialogs/StockCostChange.h"
#include "holdings/positions/dialogs/StockCostModify.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "holdings/positions/review/StockOperationPacket.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmControl.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The text stops at an open comparison, so a business number has to be appended before it can run.
// CheckAgainstPending fetches the columns by name, so a field that is to be compared there has to
// be in this select list as well.
const QString kPendingSql = QStringLiteral(
    "select l_date,VC_BUSIN_OPFLAG, L_FUND_ID, L_BASECOMBI_ID, VC_STOCKHOLDER_ID, VC_BIND_SEAT, C_INVEST_TYPE, "
    "VC_INTER_CODE, EN_OCCUR_AMOUNT, EN_PRICE, VC_ADJUST_INVEST, EN_OCCUR_COST, EN_OCCUR_PROFIT,"
    "l_operate_enable_date from tstockbusiness  where L_BUSIN_NO=");

// Reads the number from the displayed text through FormattedStrToFloat. The checks, the
// computation input and the basis codes all go through here, so they work from the same number for
// a given edit.
double valueOf(const TQmEdit* edit) {
    return FormattedStrToFloat(edit->text());
}

/// An edit counts as filled when it holds a text or a value.
bool filled(const TQmEdit* edit) {
    // A typed "0" counts as filled because its text is not empty, while an untouched empty edit
    // does not. This differs from the zero tests in checkAmounts, which look at the value alone
    // and treat both cases alike.
    return !edit->text().isEmpty() || !FloatEqual(valueOf(edit), 0);
}

/// Shows the refusal and puts the focus on the control; false.
bool refuse(const QString& message, QWidget* control) {
    ShowInfoBox(message);
    control->setFocus();
    // The constant false lets a check show its message, move the focus and end in a single return
    // statement.
    return false;
}

} // namespace

// Stops at the first failing entry, so the user gets one message at a time and the focus lands on
// the control it concerns. The dated keys come first, and the amounts are left to checkAmounts.
bool TfrStockCostModify::checkEntry() {
    if (!checkDatedKeys(enableDate(), fmDate)) {
        return false;
    }
    if (fmWzSC->GetInterCode().isEmpty()) {
        return refuse(QStringLiteral("请输入正确的证券代码!"), fmWzSC);
    }
    // The two lists have different classes, so they are walked as plain widgets and read through
    // qmControl. Only a list whose row is shown is tested; otherwise an empty hidden list would
    // block OK with nothing on screen for the user to correct.
    for (QWidget* list : std::initializer_list<QWidget*>{ccbTypeOfCost, cbbTypeOfCost}) {
        if (rowShown(list) && qmControl(list)->valueAsString().isEmpty()) {
            return refuse(QStringLiteral("调整成本类型不能为空!"), list);
        }
    }
    if (rowShown(cbosyTypeduo) && cbosyTypeduo->GetValue().isEmpty()) {
        return refuse(QStringLiteral("调整收益类型不能为空"), cbosyTypeduo);
    }
    return true;
}

// Applies to change mode only. There a zero means that nothing is adjusted, whereas in target mode
// zero is a possible target and has to pass.
bool TfrStockCostModify::checkAmounts() {
    if (!changeMode()) {
        return true;
    }
    const bool costListed = m_costBasisParam != u"0";
    // Refuses only when both figures are zero: cost 0 with profit 50 passes, cost 0 with profit 0
    // does not. The kind and parameter 60410 select just the wording and the control that gets the
    // focus.
    if (FloatEqual(valueOf(edtCost), 0) && FloatEqual(valueOf(edtProfit), 0)) {
        return refuse(profitKind() ? QStringLiteral("变动收益不能为0!")
                      : costListed ? QStringLiteral("变动成本不能为0!")
                                   : QStringLiteral("变动成本和变动收益不能都为0!"),
                      profitKind() ? edtProfit : edtCost);
    }
    if (settleMarket() && FloatEqual(valueOf(edtRMB), 0)) {
        return refuse(
            profitKind() ? QStringLiteral("人民币变动收益不能为0!") : QStringLiteral("人民币变动成本不能为0!"), edtRMB);
    }
    // A row that is hidden or disabled is skipped, since the user could not fill it in. With kind
    // 0 and 60410 at "0" a zero is accepted here.
    if (rowShown(edtNewCost) && edtNewCost->isEnabled() && FloatEqual(valueOf(edtNewCost), 0)) {
        if (profitKind()) {
            return refuse(QStringLiteral("新变动收益不能为0!"), edtNewCost);
        }
        if (costListed) {
            return refuse(QStringLiteral("新变动成本不能为0!"), edtNewCost);
        }
    }
    return true;
}

// The order matters: the comparison, the packet and the replacement row read the computed change
// fields, not just the edits, so computeChanges has to succeed before finishOk is given its steps.
void TfrStockCostModify::btnOkClick() {
    if (!checkEntry() || !checkAmounts()) {
        return;
    }
    // A change that cannot be computed is not recorded: the entered target is no change.
    if (!computeChanges()) {
        return;
    }
    finishOk({[this] { return CheckAgainstPending(); },
              [this] {
                  // Uses the filled test, so a typed target of 0 is still named in the question.
                  // With neither edit filled, the step returns an empty text instead of a
                  // question.
                  const bool cost = filled(edtCost);
                  const bool profit = filled(edtProfit);
                  const QString ending = cost && profit ? QStringLiteral("的成本和收益吗?")
                                         : cost         ? QStringLiteral("的成本吗?")
                                         : profit       ? QStringLiteral("的收益吗?")
                                                        : QString();
                  return ending.isEmpty()
                             ? QString()
                             : QStringLiteral("您确定要调整") + combiName() + u'下' + fmWzSC->valueAsString() + ending;
              },
              {},
              [this] { RecordAdjustment(); },
              [this] { return ModifyPendingAdjustment(); }});
}

// With 60410 other than "0" the basis is the code chosen in the single-choice list; toInt turns a
// text that is not a number into 0. Otherwise the type combo decides: "1" gives 1 and anything
// else, such as "2", gives 3.
int TfrStockCostModify::costBasis() const {
    if (m_costBasisParam != u"0") {
        return cbbTypeOfCost->GetAsString().toInt();
    }
    return CboCostType->GetAsString() == u"1" ? 1 : 3;
}

// Follows the same pattern as costBasis, but depends on 60817 and the single-choice profit list.
int TfrStockCostModify::profitBasis() const {
    if (m_profitBasisParam != u"0") {
        return cbbsyTypedan->GetAsString().toInt();
    }
    return CboCostType->GetAsString() == u"1" ? 1 : 3;
}

// Gathers the holding's keys and the mode once for all six computations. Only the edit passed in
// differs between them, so the unit, settlement and new-basis figures of one OK refer to the same
// holding, date and basis.
TCostChangeInput TfrStockCostModify::changeInput(const TQmEdit* entered) const {
    TCostChangeInput input;
    input.Date = enableDate().toInt();
    // The flag compares the enable date with the chosen fund's own business date, which is fetched
    // separately from the general business date stored on the next line.
    input.Current = input.Date == GetFundBusinessDate(fmFund->GetValue().toInt());
    input.BusinessDate = GetBusinessDate();
    input.FundId = fmFund->GetValue().toInt();
    input.CombiId = combiId().toInt();
    input.StockholderId = fmStockHolder->GetValue();
    input.Seat = fmSeat->GetValue();
    input.InterCode = fmWzSC->GetInterCode();
    input.InvestType = investType();
    input.ChangeMode = changeMode();
    // The parameter is picked by kind and has to match the basis method called below: 60817 with
    // profitBasis, 60410 with costBasis.
    input.BasisListed = (profitKind() ? m_profitBasisParam : m_costBasisParam) != u"0";
    input.Basis = profitKind() ? profitBasis() : costBasis();
    input.Entered = valueOf(entered);
    return input;
}

namespace {

/// Takes the computed figure, or shows and logs the failure: false.
bool take(const TChangeResult& result, double& figure, bool profit, const char* routine) {
    // The figure is written only on success. After a failure it keeps the 0 set by computeChanges,
    // and the text of the failed statement goes to the log but not into the message box.
    if (!result.Failed) {
        figure = result.Value;
        return true;
    }
    const QString box = result.PendingFailed ? QStringLiteral("取带交割数据失败")
                        : profit             ? QStringLiteral("取变动收益失败!")
                                             : QStringLiteral("取变动成本失败!");
    ShowInfoBox(box + result.Error);
    WriteNonEmptyLog(QStringLiteral("失败!(StockCostModify/") + QString::fromLatin1(routine) + u')' + result.Error +
                     QStringLiteral(" The Sql is:") + result.Sql);
    return false;
}

} // namespace

bool TfrStockCostModify::GetChangeInvest() {
    return take(ChangeInvest(changeInput(edtCost), TChangeHolding::Unit), CostChange, false, "GetChangeInvest");
}

// Same computation as GetChangeInvest, but fed from the RMB edit and run on the settlement side of
// the holding.
bool TfrStockCostModify::GetChangeInvestSettle() {
    return take(ChangeInvest(changeInput(edtRMB), TChangeHolding::Settle), CostChangeSettle, false, "GetChangeInvest");
}

bool TfrStockCostModify::GetChangeProfit() {
    return take(ChangeProfit(changeInput(edtProfit), TChangeHolding::Unit), ProfitChange, true, "GetChangeProfit");
}

bool TfrStockCostModify::GetChangeProfitSettle() {
    return take(ChangeProfit(changeInput(edtRMB), TChangeHolding::Settle), ProfitChangeSettle, true, "GetChangeProfit");
}

bool TfrStockCostModify::GetChangeInvestNew() {
    return take(ChangeInvestNew(changeInput(edtNewCost)), CostChangeNew, false, "GetChangeInvestNew");
}

// Kind 1 reads the same new-basis edit as kind 0; only the computation and the receiving field
// differ.
bool TfrStockCostModify::GetChangeProfitNew() {
    return take(ChangeProfitNew(changeInput(edtNewCost)), ProfitChangeNew, true, "GetChangeProfitNew");
}

bool TfrStockCostModify::computeChanges() {
    // Clearing all six first keeps figures of an earlier OK, or of a case that no longer applies,
    // out of the packet and the replacement row. For kind 0 on a settlement market with 61086 at
    // "1", CostChange and CostChangeSettle are computed and the other four stay 0.
    CostChange = ProfitChange = CostChangeSettle = ProfitChangeSettle = CostChangeNew = ProfitChangeNew = 0;
    const bool settle = settleMarket();
    const bool newBasis = m_newBasisParam == u"2";
    if (profitKind()) {
        // The && chain stops at the first failure, so the user sees one error message and no later
        // statement is run.
        return GetChangeProfit() && (!settle || GetChangeProfitSettle()) && (!newBasis || GetChangeProfitNew());
    }
    return GetChangeInvest() && (!settle || GetChangeInvestSettle()) && (!newBasis || GetChangeInvestNew());
}

QString TfrStockCostModify::adjustInvestCode() const {
    if (!profitKind() && m_costBasisParam != u"0") {
        // Change mode takes the text of the multiple-choice list, target mode the single code of
        // the other list.
        return changeMode() ? ccbTypeOfCost->Text() : cbbTypeOfCost->GetAsString();
    }
    if (CboCostType->GetAsString() == u"2") {
        return QStringLiteral("2");
    }
    // Reached when the type combo is not "2". Kind 0 with cost 100 gives "1"; a cost of 0, or kind
    // 1 whatever the cost edit holds, gives "0".
    return FloatEqual(valueOf(edtCost), 0) || profitKind() ? QStringLiteral("0") : QStringLiteral("1");
}

// Counterpart of adjustInvestCode with the kinds swapped. For kind 0 with both parameters at "0",
// type "1", cost 100 and profit 0, the pair of codes is "1" for the cost and "0" for the profit.
QString TfrStockCostModify::adjustProfitCode() const {
    if (profitKind() && m_profitBasisParam != u"0") {
        return changeMode() ? cbosyTypeduo->Text() : cbbsyTypedan->GetAsString();
    }
    if (CboCostType->GetAsString() == u"2") {
        return QStringLiteral("2");
    }
    return FloatEqual(valueOf(edtProfit), 0) || !profitKind() ? QStringLiteral("0") : QStringLiteral("1");
}

void TfrStockCostModify::RecordAdjustment() {
    const TStockWorkstation workstation = CurrentStockWorkstation();
    const QString zero = QStringLiteral("0");
    const bool profit = profitKind();
    const TStockEntryHead head{.Code = opCode(),
                               .Date = QString::number(m_businessDate),
                               .FundId = fmFund->GetValue(),
                               .CombiId = combiId(),
                               .EnableDate = enableDate(),
                               .StockholderId = fmStockHolder->GetValue(),
                               .BindSeat = fmSeat->GetValue(),
                               .InterCode = fmWzSC->GetInterCode(),
                               .Memo = memoText()};
    TqmPackage packet;
    AddStockEntryOpening(packet, head);
    // Amount and price are sent as zero because this operation moves cost or profit, not quantity.
    // The cost is written with the shortest digits that read back as the same double, so 0.1 is
    // sent as "0.1".
    AddPacketFields(packet, {{"en_occur_amount", zero},
                             {"en_price", zero},
                             {"en_occur_cost", !profit && filled(edtCost)
                                                   ? QString::number(CostChange, 'g', QLocale::FloatingPointShortest)
                                                   : zero}});
    if (profit) {
        packet.Add(QStringLiteral("en_occur_profit"), ProfitChange, 4);
    } else {
        packet.Add(QStringLiteral("en_occur_profit"), 0);
    }
    packet.Add(QStringLiteral("c_invest_type"), investType());
    packet.Add(QStringLiteral("c_target_invest_type"), QStringLiteral("1"));
    WriteHostLog(5, QStringLiteral("gNewCost=") + QString::number(CostChangeNew));
    WriteHostLog(5, QStringLiteral("gNewProfit=") + QString::number(ProfitChangeNew));
    WriteHostLog(5, QStringLiteral("gsys60817:=") + m_profitBasisParam);
    WriteHostLog(5, QStringLiteral("ikind:=") + QString::number(m_kind));
    // One new-basis field is sent, named after the kind. It is sent even when 61086 is not "2",
    // and then carries the 0 left by computeChanges.
    packet.Add(profit ? QStringLiteral("en_occur_profit_new") : QStringLiteral("en_occur_cost_new"),
               profit ? ProfitChangeNew : CostChangeNew, 4);
    AddPacketFields(packet, {{"c_adjust_invest", adjustInvestCode()}, {"vc_adjust_profit", adjustProfitCode()}});
    AddStockEntryClosing(packet, head, workstation);
    if (profit) {
        packet.Add(QStringLiteral("en_occur_profit_hk"), ProfitChangeSettle, 4);
    } else {
        packet.Add(QStringLiteral("en_occur_cost_hk"),
                   QString::number(CostChangeSettle, 'g', QLocale::FloatingPointShortest));
    }
    QString reply;
    // A negative result ends the method before the dialog is closed or cleared, so the entries
    // remain for another try.
    if (SendOperation(QStringLiteral("svc_mavu_changestock"), packet, reply) < 0) {
        ShowInfoBox(QStringLiteral("证券成本调整失败!\r\n") + reply);
        return;
    }
    const TOperationReply answer = ReadOperationReply(reply);
    // A "1" means that the operation was queued for review rather than completed, so the done flag
    // is taken back before closing and the notice is sent with the number from the reply.
    if (answer.Check == u"1") {
        m_done = false;
        ShowInfoBox(QStringLiteral("该操作需要复核,已成功插入复核队列!"));
        SendReviewNotice(answer.BusinNo);
    }
    closeAfterRecording();
    clearEntry();
}

void TfrStockCostModify::clearEntry() {
    for (QLabel* label : (profitKind() ? grp1 : grb1)->findChildren<QLabel*>()) {
        // Only labels with an object name hold figures of the holding; unnamed ones are skipped so
        // that their texts stay on the form.
        if (!label->objectName().isEmpty()) {
            label->clear();
        }
    }
    for (TQmEdit* edit : {edtCost, edtProfit, edtRMB}) {
        edit->clear();
    }
    fmWzSC->setValueAsString(QString());
    frmsummary->LoadRemarks();
    fmFund->setFocus();
}

void TfrStockCostModify::SendReviewNotice(const QString& businNo) {
    // The qualified name is required: this method hides the base class's method of the same name,
    // and an unqualified call with three arguments would not compile.
    TfrStockOpDialog::SendReviewNotice(opCode(), businNo,
                                       fundName() + (profitKind() ? QStringLiteral(" 证券收益调整需要复核!")
                                                                  : QStringLiteral(" 证券成本调整需要复核!")));
}

// Rebuilds the whole row from the current entries instead of patching single columns, so a column
// added to the operation has to be set here too. InitStockBusiness runs first, before the
// individual fields are assigned.
bool TfrStockCostModify::ModifyPendingAdjustment() {
    TStockBusiness business;
    InitStockBusiness(business);
    const int date = enableDate().toInt();
    business.Date = date;
    business.FundId = fmFund->GetValue().toInt();
    business.CombiId = combiId().toInt();
    business.OperateEnableDate = date;
    business.OperateDisableDate = 0;
    business.OccurCost = filled(edtCost) ? CostChange : 0;
    business.OccurProfit = profitKind() ? ProfitChange : valueOf(edtProfit);
    business.InvestType = investType();
    business.TargetInvestType = QStringLiteral("1");
    // The replacement carries what the entry packet would: the basis codes, the settlement-currency and the
    // new-basis changes.
    business.AdjustInvest = adjustInvestCode();
    business.AdjustProfit = adjustProfitCode();
    // Both kinds' figures can be assigned without a condition, because computeChanges leaves those
    // of the other kind at 0.
    business.OccurCostHk = CostChangeSettle;
    business.OccurProfitHk = ProfitChangeSettle;
    business.OccurCostNew = CostChangeNew;
    business.OccurProfitNew = ProfitChangeNew;
    business.StockholderId = fmStockHolder->GetValue();
    business.BindSeat = fmSeat->GetValue();
    business.InterCode = fmWzSC->GetInterCode();
    business.BusinOpFlag = opCode();
    business.Memo = memoText();
    return ModifyStockBusiness(m_setup.BusinNo, business);
}

// Compares the re-entry with the row stored under CheckBusinNo, while a modification uses BusinNo.
// The cost is compared as a computed change, so a re-entered target is first converted by
// computeChanges.
bool TfrStockCostModify::CheckAgainstPending() {
    return readPending(kPendingSql + QString::number(m_setup.CheckBusinNo), [this](TQMQuery& row) {
        const auto text = [&row](const char* field) {
            // Trimming keeps blanks that pad a stored value from counting as a difference.
            return row.FieldByName(QString::fromLatin1(field))->AsString().trimmed();
        };
        const auto amount = [&row](const char* field) {
            return row.FieldByName(QString::fromLatin1(field))->AsFloat();
        };
        const QString code = text("VC_BUSIN_OPFLAG");
        // Only "2" against not "2" is compared, because "0" and "1" depend on the entered amount
        // and not on the combo. A stored "0" with the combo at "1" agrees; a stored "2" with the
        // combo at "1" differs. A hidden type row is left out.
        const bool typeDiffers =
            rowShown(CboCostType) && ((text("VC_ADJUST_INVEST") == u"2") != (CboCostType->GetAsString() == u"2"));
        // The conditions are all evaluated before the report, so one re-entry can show several
        // differences together instead of stopping at the first.
        return reportMismatches(JoinMismatches({
            {code != u"209" && code != u"252", QStringLiteral("复核确认的操作类型不符;")},
            {text("L_FUND_ID") != fmFund->GetValue(),
             QStringLiteral("复核确认的") + GetFundCaption() + QStringLiteral("编号不符;")},
            {text("l_operate_enable_date") != enableDate(), QStringLiteral("复核确认的操作生效日期不符;")},
            {text("L_BASECOMBI_ID") != combiId(), QStringLiteral("复核确认的组合编号不符;")},
            {text("VC_STOCKHOLDER_ID") != fmStockHolder->GetValue(), QStringLiteral("复核确认的股东代码不符;")},
            {text("VC_BIND_SEAT") != fmSeat->GetValue(), QStringLiteral("复核确认的席位代码不符;")},
            {typeDiffers,
             code == u"252" ? QStringLiteral("复核确认的收益类型不符;") : QStringLiteral("复核确认的成本类型不符;")},
            {text("C_INVEST_TYPE") != investType(), QStringLiteral("复核确认的投资类型不符;")},
            {text("VC_INTER_CODE") != fmWzSC->GetInterCode(), QStringLiteral("复核确认的证券代码不符;")},
            {!FloatEqual(amount("EN_OCCUR_COST"), CostChange), QStringLiteral("复核确认的变动成本不符;")},
            {!FloatEqual(amount("EN_OCCUR_PROFIT"), profitKind() ? ProfitChange : valueOf(edtProfit)),
             QStringLiteral("复核确认的变动收益不符;")},
        }));
    });
}
