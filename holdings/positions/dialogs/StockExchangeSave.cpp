// The transfer dialog's OK: the entry checks in order, the re-entry comparison, the request of a new transfer and
// the replacement of a pending one.
#include <cmath>

#include <QLabel>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/PacketFields.h"
#include "holdings/common/StockLookups.h"
#include "holdings/common/services/OperationService.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/dialogs/StockExchange.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "holdings/positions/review/StockOperationPacket.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The statement ends in an open comparison to which CompareReentry appends the pending number. Its
// columns are read back by name there, so a column dropped here must also leave that comparison.
const QString kPendingSql = QStringLiteral(
    "select l_date,VC_BUSIN_OPFLAG, L_FUND_ID, L_BASECOMBI_ID, VC_STOCKHOLDER_ID, VC_BIND_SEAT, C_INVEST_TYPE, "
    "VC_INTER_CODE, L_TARGET_FUND, L_TARGET_COMBI, C_TARGET_INVEST_TYPE, EN_OCCUR_AMOUNT, EN_PRICE, EN_OCCUR_COST, "
    "EN_OCCUR_PROFIT,l_operate_enable_date,VC_ADJUST_INVEST from tstockbusiness  where L_BUSIN_NO=");

/// The words of the confirmation question between the security name and the source combi.
QString questionWords(int code) {
    switch (code) {
    case 208:
        return QStringLiteral("的网上新股待上市数量从");
    case 210:
        return QStringLiteral("的网下新股待上市数量从");
    case 251:
        return QStringLiteral("的由");
    default:
        return QStringLiteral("的当前数量从");
    }
}

} // namespace

// Runs the entry checks in a fixed order and stops at the first refusal. Some findings are refused
// outright, while others only ask, and a yes moves on to the next check. Nothing is recorded here,
// so a false result leaves the entry as typed.
bool TfrStockMove::checkEntry() {
    if (!checkDatedKeys(enableDate(), fmDate)) {
        return false;
    }
    if (desCombiId().isEmpty()) {
        ShowInfoBox(QStringLiteral("目标组合不能为空!"));
        return false;
    }
    if (desCombiId() == combiId()) {
        ShowInfoBox(QStringLiteral("目标组合不能和源组合相同!"));
        fmDesCombi->setFocus();
        return false;
    }
    const RStockInfo stock = fmWzSC->Stock();
    // Holders of the target combi for the security's market. Source and target share the fund, so
    // the same fund number serves for both. Skipping empty parts turns an empty answer into an
    // empty list instead of one blank holder.
    const QStringList holders = GetEntrustStockHolderList(stock.c_market_no, fmFund->GetValue().toInt(),
                                                          desCombiId().toInt(), QStringLiteral(","))
                                    .split(u',', Qt::SkipEmptyParts);
    const int index = FindListItem(holders, fmStockHolder->GetValue(), 0);
    WriteHostLog(5, QStringLiteral("FindColItemIndex--") + QString::number(index));
    // A holder missing under the target combi is a question, not a refusal; only a no sends the
    // user back to the target combi.
    if (index < 0 && !AskYesNo(1, QStringLiteral("目标组合下没有对应的股东，是否继续？"))) {
        fmDesCombi->setFocus();
        return false;
    }
    if (stock.vc_inter_code.isEmpty()) {
        ShowInfoBox(QStringLiteral("请输入正确的证券代码!"));
        return false;
    }
    if (cboOperType->GetAsString().isEmpty()) {
        ShowInfoBox(QStringLiteral("请选择操作类型!"));
        return false;
    }
    const double amount = FormattedStrToFloat(edtAmount->text());
    if (FloatEqual(amount, 0)) {
        ShowInfoBox(QStringLiteral("请输入正确的") + m_amountCaption + u'!');
        edtAmount->setFocus();
        return false;
    }
    const RStockType type = StockTypeA(stock.c_market_no, stock.c_stock_type);
    // Under unit rule "2" the security's own sale unit applies, otherwise that of its type. With a
    // unit of 100, an amount of 250 gives 2.5 against 2 and raises the question, while 300 gives 3
    // against 3 and passes silently.
    const int unit = type.c_unit_rule == u"2" ? stock.l_sale_unit : type.l_sale_unit;
    // A unit of 0 divides nothing: the question is left out.
    if (unit != 0 && FloatGreater(amount / unit, std::trunc(amount / unit)) &&
        !AskYesNo(1, QStringLiteral("划转数量不是最小卖出单位") + QString::number(unit) +
                         QStringLiteral("的整数倍,是否继续?"))) {
        return false;
    }
    // Only a sale needs both amount and price above zero. For the other codes this method makes no
    // demand on the price.
    if (opCode() == 251) {
        const std::pair<double, QString> figures[] = {{amount, m_amountCaption},
                                                      {FormattedStrToFloat(edtPrice->text()), m_priceCaption}};
        for (const auto& [value, caption] : figures) {
            if (FloatLessEqual(value, 0)) {
                ShowInfoBox(caption + QStringLiteral("不能小于等于零!"));
                return false;
            }
        }
    }
    // The return point is added to the return date as a number, less one, and the sum must lie
    // after the business date. On business date 20240510, a return that same day with point 1
    // gives 20240510 and is refused; point 2 gives 20240511 and passes.
    if (opCode() == 207 && returnsBack() &&
        fmdctnryDictReturnPoint->GetValue().toInt() + qmdtmpckrReturnDate->DateInt() - 1 <= GetBusinessDate()) {
        ShowInfoBox(QStringLiteral("当天生效的操作不能选择当天的日初返还时点!"));
        return false;
    }
    return true;
}

// Hands finishOk the steps of this dialog as callbacks: comparison, question, quantity checks, new
// transfer and replacement. Each reads the controls when it is called, not when the list is built,
// so it works on the values present at that moment. checkEntry comes first, so none of them sees
// an entry that failed the basic checks.
void TfrStockMove::btnOkClick() {
    if (!checkEntry()) {
        return;
    }
    finishOk({[this] { return CompareReentry(); },
              [this] {
                  return QStringLiteral("您确定要将") + edtAmount->text() + u'股' + fmWzSC->Stock().vc_stock_name +
                         questionWords(opCode()) + combiName() +
                         (opCode() == 251 ? QStringLiteral("卖给") : QStringLiteral("划到")) +
                         fmDesCombi->columnValue(1) + QStringLiteral(" 吗?");
              },
              [this] { return CheckAmounts(); }, [this] { SaveMove(); }, [this] { return SaveModify(); }});
}

// A cost type of "2" wins over everything else. Otherwise the code follows from the cost field:
// zero gives "0", and a cost such as 10000 gives "1".
QString TfrStockMove::adjustInvest() const {
    if (cboCostType->GetAsString() == u"2") {
        return QStringLiteral("2");
    }
    return FloatEqual(FormattedStrToFloat(edtCost->text()), 0) ? QStringLiteral("0") : QStringLiteral("1");
}

// Shared by SaveMove and SaveModify, so a new transfer and a replacement carry a memo built in the
// same way.
QString TfrStockMove::memoText() const {
    return StockOpMemo(GetBusinOpFlagName(opCode(), 0), frmsummary->edtSummary->text().trimmed(), false);
}

// Sends a new transfer as one packet and afterwards clears the dialog for the next entry. The
// target fund equals the source fund, because the transfer moves between combis of a single fund.
void TfrStockMove::SaveMove() {
    const TStockWorkstation workstation = CurrentStockWorkstation();
    const QString zero = QStringLiteral("0");
    const TStockEntryHead head{.Code = QString::number(opCode()),
                               .Date = QString::number(FundInfoA(fmFund->GetValue().toInt()).l_business_date),
                               .FundId = fmFund->GetValue(),
                               .CombiId = combiId(),
                               .TargetFund = fmFund->GetValue(),
                               .TargetCombi = desCombiId(),
                               .EnableDate = enableDate(),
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
                             {"c_invest_type", sourceInvestType()},
                             {"c_target_invest_type", targetInvestType()},
                             {"c_adjust_invest", adjustInvest()}});
    AddStockEntryClosing(packet, head, workstation);
    // Only a 207 with automatic return carries these fields; for any other entry they are absent
    // from the packet rather than empty.
    if (opCode() == 207 && returnsBack()) {
        packet.Add(QStringLiteral("l_return_date"), QString::number(qmdtmpckrReturnDate->DateInt()));
        packet.Add(QStringLiteral("c_return_point"), fmdctnryDictReturnPoint->GetValue());
        packet.Add(QStringLiteral("c_return_deal_flag"), zero);
    }
    // Logged after the last field is added, so that the log holds the packet exactly as it is
    // sent.
    WriteHostLog(0, QStringLiteral("证券划转操作传到后台的串： ") + packet.GetText());
    QString reply;
    // A negative result is a failure. Returning here, before anything is cleared, keeps the entry
    // on screen for another attempt.
    if (SendOperation(QStringLiteral("svc_move_stock"), packet, reply) < 0) {
        ShowInfoBox(QStringLiteral("操作失败!\r\n") + reply);
        return;
    }
    const TOperationReply answer = ReadOperationReply(reply);
    // A Check of "1" means the transfer waits in the review queue. The reviewers' notice needs the
    // operation number from the reply, so it can only be sent after the reply has been read.
    if (answer.Check == u"1") {
        ShowInfoBox(QStringLiteral("该操作需要复核,已成功插入复核队列!"));
        SendReviewNotice(QString::number(opCode()), answer.BusinNo,
                         fundName() + u' ' + opName() + QStringLiteral("需要复核!"));
        m_done = false;
    }
    closeAfterRecording();
    // Fund and combis stay selected for a following transfer. Amounts, security and figures belong
    // to the transfer just recorded and are emptied together, so that no old figure stands beside
    // a new security.
    for (TQmEdit* edit : {edtAmount, edtPrice, edtCost, edtProfit}) {
        edit->clear();
    }
    frmsummary->LoadRemarks();
    fmWzSC->setValueAsString(QString());
    for (QLabel* label : {stxtCurAmount, stxtEnableAmount, stxtUncirAmount, stxtYjUncirAmount, stxtCurAmount2,
                          stxtEnableAmount2, stxtUncirAmount2, stxtYjUncirAmount2}) {
        label->clear();
    }
    fmFund->setFocus();
}

// Replaces the pending row m_setup.BusinNo with the present entry. InitStockBusiness has to come
// first, since the assignments below overwrite only part of the record. A field added to
// SaveMove's packet usually needs its counterpart here.
bool TfrStockMove::SaveModify() {
    TStockBusiness business;
    InitStockBusiness(business);
    // Both dates take the effective date here, whereas SaveMove sends the fund's business date as
    // the entry date.
    business.Date = business.OperateEnableDate = enableDate().toInt();
    business.BusinOpFlag = QString::number(opCode());
    business.FundId = business.TargetFund = fmFund->GetValue().toInt();
    business.CombiId = combiId().toInt();
    business.TargetCombi = desCombiId().toInt();
    business.OccurAmount = FormattedStrToFloat(edtAmount->text());
    business.Price = FormattedStrToFloat(edtPrice->text());
    business.OccurCost = FormattedStrToFloat(edtCost->text());
    business.OccurProfit = FormattedStrToFloat(edtProfit->text());
    business.InvestType = sourceInvestType();
    business.TargetInvestType = targetInvestType();
    business.AdjustInvest = adjustInvest();
    business.Memo = memoText();
    business.StockholderId = fmStockHolder->GetValue();
    business.BindSeat = fmSeat->GetValue();
    business.InterCode = fmWzSC->GetInterCode();
    // The replacement keeps the automatic return the entry would send.
    if (opCode() == 207 && returnsBack()) {
        business.ReturnDate = qmdtmpckrReturnDate->DateInt();
        business.ReturnPoint = fmdctnryDictReturnPoint->GetValue();
        business.ReturnDealFlag = QStringLiteral("0");
    }
    return ModifyStockBusiness(m_setup.BusinNo, business);
}

// Compares a second entry with the pending row and reports the differences without writing
// anything. The whole list is evaluated before reporting, so several mismatches can appear
// together instead of one per attempt.
bool TfrStockMove::CompareReentry() {
    return readPending(kPendingSql + QString::number(m_setup.CheckBusinNo), [this](TQMQuery& row) {
        // Trimming keeps blanks that pad a fixed-width column from counting as a difference.
        const auto text = [&row](const char* field) {
            return row.FieldByName(QString::fromLatin1(field))->AsString().trimmed();
        };
        // Compares numbers instead of texts, so 1000 and 1000.00 agree.
        const auto differs = [&row](const char* field, const TQmEdit* edit) {
            return !FloatEqual(row.FieldByName(QString::fromLatin1(field))->AsFloat(),
                               FormattedStrToFloat(edit->text()));
        };
        const auto word = [](const QString& caption) {
            return QStringLiteral("复核确认的") + caption + QStringLiteral("不符;");
        };
        // For a sale, cost and profit are worked out by CalcCostProfit from the stored cost price
        // and are not the user's own entry, so the last two comparisons are skipped.
        const bool sale = opCode() == 251;
        return reportMismatches(JoinMismatches({
            {text("VC_BUSIN_OPFLAG") != QString::number(opCode()), QStringLiteral("复核确认的操作类型不符;")},
            {text("l_fund_id") != fmFund->GetValue(), word(GetFundCaption() + QStringLiteral("编号"))},
            {text("l_operate_enable_date") != enableDate(), QStringLiteral("复核确认的操作生效日期不符;")},
            {text("l_basecombi_id") != combiId(), QStringLiteral("复核确认的源组合不符;")},
            {text("VC_STOCKHOLDER_ID") != fmStockHolder->GetValue(), QStringLiteral("复核确认的股东代码不符;")},
            {text("VC_BIND_SEAT") != fmSeat->GetValue(), QStringLiteral("复核确认的席位代码不符;")},
            {text("C_INVEST_TYPE") != sourceInvestType(), QStringLiteral("复核确认的源投资类型不符;")},
            {text("L_TARGET_COMBI") != desCombiId(), QStringLiteral("复核确认的目标组合不符;")},
            {text("C_TARGET_INVEST_TYPE") != targetInvestType(), QStringLiteral("复核确认的目标投资类型不符;")},
            {text("vc_inter_code") != fmWzSC->GetInterCode(), QStringLiteral("复核确认的证券代码不符;")},
            {differs("EN_OCCUR_AMOUNT", edtAmount), word(m_amountCaption)},
            {differs("EN_PRICE", edtPrice), word(m_priceCaption)},
            {(text("VC_ADJUST_INVEST") == u"2") != (cboCostType->GetAsString() == u"2"),
             QStringLiteral("复核确认的调整类型不符;")},
            {!sale && differs("EN_OCCUR_COST", edtCost), word(m_costCaption)},
            {!sale && differs("EN_OCCUR_PROFIT", edtProfit), word(m_profitCaption)},
        }));
    });
}
