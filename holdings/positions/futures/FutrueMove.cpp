/*
 * Moves a futures position from one combi to another within the same fund. The constructor adds
 * target pickers and amount, price and cost edits to the shared controls, and FormShow fills them
 * from the setup. Choosing a contract sets its multiplier and default price, from which the cost
 * follows. qmbtnOkClick checks the entry and then takes one of three ways: comparing it with a
 * pending operation, saving a changed one, or sending a new one to the server.
 */
#include "holdings/positions/futures/FutrueMove.h"

#include <QGroupBox>
#include <QLabel>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/positions/review/StockHoldingChecks.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The operation number is appended by matchesPending, so the text must end at the equals sign. The
// nvl calls give empty columns a value to compare with: '1' for the position flag and '0' for the
// availability flag.
const QString kPendingSql = QStringLiteral(
    "select l_date,vc_busin_opflag, l_fund_id, l_basecombi_id, vc_stockholder_id, vc_bind_seat, c_invest_type, "
    "l_operate_enable_date, l_target_fund, l_target_combi, c_target_invest_type,vc_inter_code, "
    "en_occur_amount,en_price, vc_adjust_invest,en_occur_cost,en_occur_profit,nvl(c_position_flag,'1') "
    "c_position_flag,nvl(c_influence_std_available,'0') c_influence_std_available  from tstockbusiness   where "
    "l_busin_no=");

} // namespace

// The column order of the contract select is fixed by its readers: contractField takes 1 as
// status, 2 as multiplier and 3 as previous price.
TfrFutrueMove::TfrFutrueMove(QWidget* owner, const TStockDialogSetup& setup)
    : TfrFutrueOpDialog(
          owner, setup, true,
          QStringLiteral(" select a.vc_inter_code,a.c_status,a.l_multiple,a.en_pre_price from tfuturesinfo a")) {
    setObjectName(QStringLiteral("frFutrueMove"));
    setWindowTitle(QStringLiteral("期货持仓划转"));
    FillStringsFromSQLDefault(
        QStringLiteral("select a.l_detail_id,a.l_business_open_date,a.en_open_price from tmavuholdingdetail a"),
        m_details, u'|');
    buildShared(QStringLiteral("qmbtbtnOk"), QStringLiteral("源投资类型:"));
    fmWzSC->SetCaption(QStringLiteral("证券代码:"));
    // The source combi is the shared fmCombi picker under another name, not a second control, so
    // shared code that works on fmCombi works on the source.
    fmSrcCombi = fmCombi;
    fmSrcCombi->setObjectName(QStringLiteral("fmSrcCombi"));
    fmDesCombi = Named(new TfmCombi(this), "fmDesCombi");
    fmDesCombi->SetCaption(QStringLiteral("目标组合:"));
    // The target list follows the review rights when the dialog is used for checking and the
    // operation rights otherwise.
    fmDesCombi->SetListMode(checkMode() ? lmReviewRights : lmOpRights);
    fmdctnryDesInvest = Named(new TfmDictionary(this), "fmdctnryDesInvest");
    fmdctnryDesInvest->SetCaption(QStringLiteral("目标投资类型:"));
    fmdctnryDesInvest->SetDictionaryNo(40351);
    edtAmount = NumberEdit("edtAmount", heInteger);
    edtPrice = NumberEdit("edtPrice", heNumeric, 4);
    edtCost = NumberEdit("edtCost", heCurrency);
    lblMutip = Named(new QLabel(this), "lblMutip");
    Holding = BuildHoldingBox(this);
    layOut({fmFund, fmEnableDate, fmSrcCombi, fmDesCombi, fmWzSC, fmStockHolder, fmSeat, fmdctnryDictHoldType,
            fmdctnryInvestType, fmdctnryDesInvest},
           {{u"划转数量:", edtAmount}, {u"划转单价:", edtPrice}, {u"划转成本:", edtCost}, {u"合约乘数:", lblMutip}},
           Holding.grpgrb1);
    LockPickers();
    fmDesCombi->setOnValidate([this] { return fmDesCombiValidate(); });
    edtAmount->setOnChange([this] { edtAmountChange(); });
    edtPrice->setOnChange([this] { edtAmountChange(); });
}

// Column 2 is the value sent as l_target_combi and saved in the record. Column 1 is the text shown
// in the confirmation question.
QString TfrFutrueMove::targetCombi() const {
    return fmDesCombi->columnValue(2);
}

// The targets are refilled from the chosen fund's combis. This matches qmbtnOkClick and
// fillRecord, which both use the source fund as the target fund.
void TfrFutrueMove::fundChosen() {
    fmDesCombi->SetItems(combiItems(fmFund->GetValue()));
    ComboSelectFirst(fmDesCombi);
}

void TfrFutrueMove::FormShow() {
    TQMForm::FormShow();
    showShared(QStringLiteral("StockFutrueMoveMg"), QStringLiteral("StockFutrueMoveChangeBZ"));
    // The amounts must be read before ShowHoldingInfo, which shows them from the two members
    // filled here.
    ReadDetailAmounts(DetailId, m_openAmount, m_holdingAmount);
    const bool placed = placePresets();
    if (placed) {
        ShowHoldingInfo();
        if (!FloatEqual(m_setup.Amount, 0))
            edtAmount->SetAsFloat(m_setup.Amount);
        if (!FloatEqual(m_setup.Cost, 0))
            edtCost->SetAsFloat(m_setup.Cost);
        presetRemark(207);
    }
    // The target presets are placed only if the fund picker really holds the fund of the setup,
    // since otherwise the target list belongs to another fund or is empty.
    if (fmFund->GetValue() == m_setup.FundId) {
        m_loading = true;
        if (m_setup.TargetCombi != 0 && !fmDesCombi->Items().isEmpty()) {
            ComboLocateByField(fmDesCombi, QString::number(m_setup.TargetCombi));
            // Validation comes before the investment type is set: fmDesCombiValidate applies a
            // type for the combi to the same picker, and the preset type must have the last word.
            // m_loading marks this as a preset and not an operator's choice.
            fmDesCombi->validate();
        }
        if (!m_setup.TargetInvestType.isEmpty())
            fmdctnryDesInvest->SetValue(m_setup.TargetInvestType);
        m_loading = false;
    }
    if (ModifyFlag && !FloatEqual(m_setup.Price, 0))
        edtPrice->SetAsFloat(m_setup.Price);
}

bool TfrFutrueMove::fmCombiValidate() {
    ComboCheckSelected(fmStockHolder);
    ResetDependentPickers(1);
    return true;
}

bool TfrFutrueMove::fmDesCombiValidate() {
    // The last argument is false while FormShow places the presets. If the check fails, the target
    // investment type is left untouched.
    if (!SkCheckStockTypeRight(targetCombi(), fmStockHolder->GetValue(), GetLoginOperNo(), fmWzSC->GetInterCode(), 2,
                               !m_loading))
        return false;
    applyFuturesInvestType(targetCombi(), fmdctnryDesInvest);
    return true;
}

bool TfrFutrueMove::fmWzSCValidate() {
    const QString contract = fmWzSC->GetInterCode();
    // An empty contract passes this test, so the picker can be cleared; checkEntry refuses it on
    // OK. A contract missing from the list is refused with the same message as a terminated one.
    if (!contract.isEmpty() && (!contractListed(contract) || contractField(contract, 1) == u"3")) {
        refuse(QStringLiteral("不能对已终止的期货合约记录进行操作!"), fmWzSC);
        return false;
    }
    // The multiplier is stored before the price is set, so a cost calculation started by the price
    // change already uses the new contract's multiplier.
    m_multiple = contractField(contract, 2).toDouble();
    edtPrice->SetAsFloat(DefaultFutruePrice(m_details, DetailId, contractField(contract, 3)));
    lblMutip->setText(contractField(contract, 2));
    fillStockholders();
    ResetDependentPickers(2);
    return true;
}

bool TfrFutrueMove::fmStockHolderValidate() {
    return accountSeatsEither();
}

void TfrFutrueMove::ShowHoldingInfo() {
    FillHoldingBox(Holding, m_openAmount, m_holdingAmount, positionAvailable());
}

// Serves both the amount and the price edit. A cost typed by hand therefore lasts only until one
// of them changes again.
void TfrFutrueMove::edtAmountChange() {
    SetProductCost(edtAmount, edtPrice, edtCost, m_multiple);
}

// Stops at the first failing test and passes the control concerned to refuse. The source position
// is tested before the target, because comparing the two combis needs both.
bool TfrFutrueMove::checkEntry() {
    if (fmFund->GetValue().isEmpty())
        return refuse(GetFundCaption() + QStringLiteral("编号不能为空!"), fmFund);
    const std::pair<TfmListFrame*, const char16_t*> keys[] = {
        {fmSrcCombi, u"组合编号不能为空!"}, {fmStockHolder, u"股东代码不能为空!"}, {fmSeat, u"席位代码不能为空!"}};
    for (const auto& [picker, message] : keys) {
        if (picker->GetValue().isEmpty())
            return refuse(QString::fromUtf16(message), picker);
    }
    // A disabled investment type picker is not handed over as the control to go to; a null pointer
    // is passed instead.
    if (fmdctnryInvestType->GetValue().isEmpty())
        return refuse(QStringLiteral("投资类型不能为空!"),
                      fmdctnryInvestType->isEnabled() ? fmdctnryInvestType : nullptr);
    if (targetCombi().isEmpty())
        return refuse(QStringLiteral("目标组合不能为空!"), fmDesCombi);
    if (targetCombi() == combiId())
        return refuse(QStringLiteral("目标组合不能和源组合相同!"), fmDesCombi);
    if (fmWzSC->GetInterCode().isEmpty())
        return refuse(QStringLiteral("请输入正确的证券代码!"), fmWzSC);
    if (FloatEqual(FormattedStrToFloat(edtAmount->text()), 0))
        return refuse(QStringLiteral("请输入正确的划转数量!"), edtAmount);
    QString message;
    // Combis of the same asset unit pass at once, and the short circuit skips the amount check.
    // Otherwise CheckFutureEnableAmount decides for the target combi, with the amount cut to whole
    // lots: 12.7 would be passed as 12.
    return CombiA(combiId().toInt()).l_asset_id == CombiA(targetCombi().toInt()).l_asset_id ||
           CheckFutureEnableAmount(targetCombi().toInt(), fmdctnryInvestType->GetValue(), fmWzSC->GetInterCode(),
                                   positionFlag(), double(qint64(FormattedStrToFloat(edtAmount->text()))), true, false,
                                   message);
}

void TfrFutrueMove::qmbtnOkClick() {
    if (!checkEntry())
        return;
    // In check mode the entry is only compared with the pending operation. Nothing is confirmed,
    // saved or sent, and the result of the comparison decides the closing.
    if (checkMode()) {
        closeOn(matchesPending());
        return;
    }
    if (!confirm(QStringLiteral("您确定要将") + edtAmount->text() + QStringLiteral("手") + fmWzSC->valueAsString() +
                 QStringLiteral("的当前数量从") + combiName() + QStringLiteral("划到") + fmDesCombi->columnValue(1) +
                 QStringLiteral(" 吗?")))
        return;
    // The holding box is filled again after the question, because CheckDecreaseLimits works from
    // the box and the position may have changed while the dialog was open.
    ShowHoldingInfo();
    if (!CheckDecreaseLimits(Holding, FormattedStrToFloat(edtAmount->text())))
        return;
    if (modifyMode()) {
        closeOn(SaveModifiedOperation([this](TStockBusiness& business) { fillRecord(business); }));
        return;
    }
    // Set before the send, so it stays true even when the operation fails and the dialog remains
    // open.
    m_done = true;
    TFutruePacket packet = commonPacket(207, edtAmount->text(), edtPrice->text(), edtCost->text());
    SetPacketItem(packet, QStringLiteral("l_date"),
                  QString::number(FundInfoA(fmFund->GetValue().toInt()).l_business_date));
    SetPacketItem(packet, QStringLiteral("l_target_fund"), fmFund->GetValue());
    SetPacketItem(packet, QStringLiteral("l_target_combi"), targetCombi());
    SetPacketItem(packet, QStringLiteral("c_target_invest_type"), fmdctnryDesInvest->GetValue());
    // The dialog closes only after a successful send; otherwise the entries stay for another try.
    if (SendOperation(QStringLiteral("svc_move_stock"), packet, QStringLiteral("操作失败!"), QStringLiteral("207"),
                      fundName() + QStringLiteral(" 境外期货持仓划转需要复核!"), combiId()))
        accept();
}

// Used for a changed pending operation, through the lambda given to SaveModifiedOperation.
// fillPosition runs first because TargetFund is then copied from the record's FundId.
void TfrFutrueMove::fillRecord(TStockBusiness& business) const {
    fillPosition(business, 207);
    fillAmounts(business, edtAmount, edtPrice, edtCost);
    business.Date = fmEnableDate->DateInt();
    business.TargetFund = business.FundId;
    business.TargetCombi = targetCombi().toInt();
    business.TargetInvestType = fmdctnryDesInvest->GetValue();
}

// Each item pairs "differs" with the caption of the field, so true means a mismatch. Numbers go
// through FloatEqual and not text comparison: a stored price of 12.5 agrees with an edit showing
// 12.5000.
bool TfrFutrueMove::matchesPending() {
    return compareWithPending(kPendingSql + QString::number(m_setup.CheckBusinNo), [this](TQMQuery& row) {
        std::vector<std::pair<bool, QString>> items =
            sharedItems(row, QStringLiteral("源组合"), QStringLiteral("源投资类型"));
        items.insert(
            items.end(),
            {Mismatch(!FloatEqual(RowNumber(row, "l_target_combi"), targetCombi().toDouble()), u"目标组合"),
             Mismatch(RowText(row, "c_target_invest_type") != fmdctnryDesInvest->GetValue(), u"目标投资类型"),
             Mismatch(RowText(row, "vc_inter_code") != fmWzSC->GetInterCode(), u"证券代码"),
             Mismatch(!FloatEqual(RowNumber(row, "en_occur_amount"), FormattedStrToFloat(edtAmount->text())),
                      u"划转数量"),
             Mismatch(!FloatEqual(RowNumber(row, "en_price"), FormattedStrToFloat(edtPrice->text())), u"划转单价"),
             Mismatch(!FloatEqual(RowNumber(row, "en_occur_cost"), FormattedStrToFloat(edtCost->text())),
                      u"划转成本")});
        return items;
    });
}
