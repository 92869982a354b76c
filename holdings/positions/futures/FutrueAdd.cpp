/*
 * Takes the entry of a new foreign futures opening, checks it and either saves it or compares it
 * with a pending one. The chosen fund supplies the business date that caps the open date, and the
 * chosen contract supplies m_multiple, through which quantity, price and cost are kept in step.
 * The OK handler validates first and then splits three ways: check mode compares with the pending
 * record, modify mode rewrites that record, and a new entry is sent to the service.
 * ChooseHoldingDetail must run before either save, because it settles DetailId.
 */
#include "holdings/positions/futures/FutrueAdd.h"

#include <QLabel>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/positions/dialogs/StockOpDialog.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "holdings/positions/review/StockHoldingChecks.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The text ends in an open comparison to which matchesPending appends the business number. A null
// position flag is read as '1' and a null influence flag as '0', so such rows can still be
// compared.
const QString kPendingSql = QStringLiteral(
    "select l_date,vc_busin_opflag, l_fund_id, l_basecombi_id, vc_stockholder_id, vc_bind_seat, c_invest_type, "
    "l_operate_enable_date, vc_inter_code, en_occur_amount,en_price, vc_adjust_invest,en_occur_cost,"
    "nvl(c_position_flag,'1') c_position_flag,nvl(c_influence_std_available,'0') c_influence_std_available,"
    "l_open_date,l_open_time,vc_deal_no from tstockbusiness where l_busin_no=");

/// The holding detail of the key; the deal number matches literally, an empty one only a null deal number.
const QString kDetailKeySql = QStringLiteral(
    "select k.l_detail_id   from tmavuholdingdetail k where k.l_basecombi_id= :combi   and k.vc_stockholder_id= "
    ":holder   and k.vc_bind_seat= :seat   and k.c_invest_type= :invest   and k.c_position_flag= :flag   and "
    "k.vc_inter_code= :code   and k.l_open_date= :open_date   and k.l_open_time= :open_time   and "
    "k.en_open_price=:price");

} // namespace

// The column order of the contract query matters, because contractField addresses columns by
// position from 0: 1 is the status and 2 the multiplier. A new column belongs at the end.
TfrFutrueAdd::TfrFutrueAdd(QWidget* owner, const TStockDialogSetup& setup)
    : TfrFutrueOpDialog(owner, setup, true,
                        QStringLiteral(" select a.vc_inter_code,a.c_status,a.l_multiple from tfuturesinfo a")) {
    setObjectName(QStringLiteral("frFutrueAdd"));
    setWindowTitle(QStringLiteral("新增开仓"));
    buildShared(QStringLiteral("qmbtnOk"));
    fmWzSC->SetAssetClassLimit(QStringLiteral("9"));
    dtpDate = Named(new TQmDateTimePicker(this), "dtpDate");
    // The operator cannot type the open date; fundChosen fills it from the fund's business date.
    dtpDate->setEnabled(false);
    dtpTime = Named(new TQmDateTimePicker(this), "dtpTime");
    dtpTime->SetKind(dtkTime);
    edtAmount = NumberEdit("edtAmount", heInteger);
    edtPrice = NumberEdit("edtPrice", heNumeric, 8);
    edtCost = NumberEdit("edtCost", heCurrency);
    edtDealNo = Named(new TQmEdit(this), "edtDealNo");
    edtDealNo->SetKind(heString);
    edtDealNo->SetMaxLength(64);
    lblMutip = Named(new QLabel(this), "lblMutip");
    layOut({fmFund, fmEnableDate, fmCombi, fmWzSC, fmStockHolder, fmSeat, fmdctnryInvestType, fmdctnryDictHoldType},
           {{u"开仓日期:", dtpDate},
            {u"开仓时间:", dtpTime},
            {u"调整数量:", edtAmount},
            {u"成本单价:", edtPrice},
            {u"变动成本:", edtCost},
            {u"成交编号:", edtDealNo},
            {u"合约乘数:", lblMutip}});
    dtpDate->setOnValidate([this] { return dtpDateValidate(); });
    edtAmount->setOnChange([this] { edtAmountChange(); });
    edtPrice->setOnValidate([this] { return edtPriceValidate(); });
    edtCost->setOnChange([this] { edtCostChange(); });
}

// Without a positive business date the date control keeps what it shows.
void TfrFutrueAdd::fundChosen() {
    if (m_businessDate > 0)
        dtpDate->SetDateInt(m_businessDate);
}

void TfrFutrueAdd::FormShow() {
    TQMForm::FormShow();
    showShared(QStringLiteral("StockFutrueMg"), QStringLiteral("StockFutrueChangeBZ"));
    // An OpenTime of 0 counts as not given and is replaced by the current server time.
    dtpTime->SetTimeInt(m_setup.OpenTime != 0 ? m_setup.OpenTime : GetServerTimeInt());
    edtDealNo->setText(m_setup.DealNo);
    const bool placed = placePresets();
    if (fmdctnryInvestType->GetValue().isEmpty())
        ComboSelectFirst(fmdctnryInvestType);
    if (!placed)
        return;
    // Quantity, price and cost are preset after the pickers, since fmWzSCValidate resets quantity
    // and price and would wipe values entered earlier. Zero presets leave the control untouched.
    const std::pair<TQmEdit*, double> presets[] = {
        {edtAmount, m_setup.Amount}, {edtPrice, m_setup.Price}, {edtCost, m_setup.Cost}};
    for (const auto& [edit, value] : presets) {
        if (!FloatEqual(value, 0))
            edit->SetAsFloat(value);
    }
    presetRemark(201);
}

// An empty or unlisted code passes without further work, leaving the multiplier and the entered
// figures as they were. A listed one is tested against the refusals in order, and the first match
// gives the message.
bool TfrFutrueAdd::fmWzSCValidate() {
    const QString code = fmWzSC->GetInterCode();
    if (code.isEmpty() || !securityListed(code))
        return true;
    const RStockInfo stock = fmWzSC->Stock();
    // The combi's handling keeps the contract: resetting the entry only owes its check again.
    if (stock.c_market_no != u"7" && GetSysParameter(61054, "0") == u"1")
        fmCombiValidate();
    QString refusal;
    if (m_foreignFutures == u"0")
        refusal = QStringLiteral("不能对境外期货进行调整!");
    else if (stock.c_stock_type == u"k")
        refusal = QStringLiteral("不能对商品期货标准单进行调整!");
    else if (!contractListed(code) || contractField(code, 1) == u"3")
        refusal = QStringLiteral("不能对已终止的期货合约记录进行操作!");
    // A multiplier of 0 makes edtCostChange return early, so no price is worked out for a contract
    // that has none. This happens before the refusal returns.
    if (!contractListed(code))
        m_multiple = 0;
    if (!refusal.isEmpty()) {
        refuse(refusal, fmWzSC);
        return false;
    }
    m_multiple = contractField(code, 2).toDouble();
    lblMutip->setText(contractField(code, 2));
    fillStockholders();
    // Quantity and price entered for the previous contract are dropped, as they were related to
    // the cost through another multiplier.
    edtAmount->reset();
    edtPrice->reset();
    return true;
}

// The business date itself is allowed. A later date is put back to the business date and the focus
// returns to the control.
bool TfrFutrueAdd::dtpDateValidate() {
    if (dtpDate->DateInt() <= m_businessDate)
        return true;
    ShowInfoBox(QStringLiteral("开仓日期不能大于该") + GetFundCaption() + QStringLiteral("的业务日期"));
    dtpDate->SetDateInt(m_businessDate);
    dtpDate->setFocus();
    return false;
}

// Shared by the quantity's change callback and the price's validation, so the cost is refreshed at
// each keystroke of the quantity but for the price when it is validated.
void TfrFutrueAdd::edtAmountChange() {
    SetProductCost(edtAmount, edtPrice, edtCost, m_multiple);
}

bool TfrFutrueAdd::edtPriceValidate() {
    edtAmountChange();
    return true;
}

// Works backwards from the cost to the price: price = cost / quantity / multiplier, to eight
// decimals. A cost of 600,000 with quantity 2 and multiplier 300 gives 1000.
void TfrFutrueAdd::edtCostChange() {
    const QString amountText = RemoveThousandSep(edtAmount->text()).trimmed();
    // Each of these cases would leave nothing usable to divide by, so the price stays as it is.
    if (amountText.isEmpty() || amountText == u"0" || FloatEqual(m_multiple, 0))
        return;
    bool ok = false;
    const double cost = RemoveThousandSep(edtCost->text()).toDouble(&ok);
    // Text that is not yet a number, such as a lone minus sign, fails the conversion and leaves
    // the price alone.
    if (ok)
        edtPrice->setText(FormatDecimals(8, cost / amountText.toDouble() / m_multiple));
}

void TfrFutrueAdd::qmbtnOkClick() {
    if (!checkShared())
        return;
    const std::pair<TQmEdit*, const char16_t*> amounts[] = {{edtAmount, u"请输入正确的调整数量!"},
                                                            {edtPrice, u"请输入正确的开仓单价!"},
                                                            {edtCost, u"请输入正确的变动成本!"}};
    // The first of quantity, price and cost that is zero stops the entry and is named in the
    // message. The sign is not looked at here.
    for (const auto& [edit, message] : amounts) {
        if (FloatEqual(FormattedStrToFloat(edit->text()), 0)) {
            refuse(QString::fromUtf16(message), edit);
            return;
        }
    }
    QString message;
    // The cast to qint64 drops any fraction before the check, so 12.7 would be tested as 12.
    if (!CheckFutureEnableAmount(combiId().toInt(), fmdctnryInvestType->GetValue(), fmWzSC->GetInterCode(),
                                 positionFlag(), double(qint64(FormattedStrToFloat(edtAmount->text()))), false, false,
                                 message))
        return;
    // Check mode ends here, before the confirmation and the detail lookup, because it compares the
    // entry with the pending record and needs no new detail id.
    if (checkMode()) {
        closeOn(matchesPending());
        return;
    }
    // The order in this condition matters: ChooseHoldingDetail runs after the operator has agreed,
    // so a declined question neither asks about an existing detail nor uses up a sequence number.
    if (!confirm(QStringLiteral("您确定要在") + combiName() + QStringLiteral("下增加") + fmWzSC->valueAsString() +
                 QStringLiteral("的数量") + edtAmount->text() + QStringLiteral("手吗?")) ||
        !ChooseHoldingDetail())
        return;
    if (modifyMode()) {
        closeOn(SaveModifiedOperation([this](TStockBusiness& business) { fillRecord(business); }));
        return;
    }
    // Set before sending, so m_done is true even when the service refuses; the dialog itself is
    // accepted on success alone.
    m_done = true;
    if (SendOperation(QStringLiteral("svc_mavu_changestock"), packet(), QStringLiteral("境外期货调整失败!"),
                      QStringLiteral("201"), fundName() + QStringLiteral(" 境外期货新增持仓需要复核!"), combiId()))
        accept();
}

// Ends in one of four ways. A found detail is reused if the operator agrees, and a refusal returns
// false. With none found, a new entry draws the next sequence number while a modification keeps
// its present DetailId. A database error is shown and logged with the bound statement, and returns
// false.
bool TfrFutrueAdd::ChooseHoldingDetail() {
    const QString dealNo = edtDealNo->text().trimmed();
    TSqlBinds binds = {{QStringLiteral("combi"), combiId()},
                       {QStringLiteral("holder"), fmStockHolder->GetValue()},
                       {QStringLiteral("seat"), fmSeat->GetValue()},
                       {QStringLiteral("invest"), fmdctnryInvestType->GetValue()},
                       {QStringLiteral("flag"), positionFlag()},
                       {QStringLiteral("code"), fmWzSC->GetInterCode()},
                       {QStringLiteral("open_date"), QString::number(dtpDate->DateInt())},
                       {QStringLiteral("open_time"), QString::number(dtpTime->TimeInt())},
                       {QStringLiteral("price"), EditNumberText(edtPrice->text())}};
    QString sql = kDetailKeySql;
    // SQL equality never matches a null, so an empty deal number needs its own "is null"
    // condition, and the deal_no bind is added just where the statement names it.
    if (dealNo.isEmpty()) {
        sql += QStringLiteral(" and k.vc_deal_no is null ");
    } else {
        sql += QStringLiteral(" and k.vc_deal_no =:deal_no");
        binds.emplace_back(QStringLiteral("deal_no"), dealNo);
    }
    // Should several details share the key, the lowest id comes first.
    sql += QStringLiteral("   order by k.l_detail_id ");
    try {
        // Zero stands for no match, as a null value converts to 0.
        const int found = BoundValue(sql, binds).toInt();
        if (found != 0) {
            if (!AskYesNo(1, dealNo.isEmpty()
                                 ? QStringLiteral("开仓记录已存在!是否将数据累加到该开仓记录中?")
                                 : QStringLiteral("该成交编号当天开仓记录已存在!是否将数据累加到该开仓记录中?")))
                return false;
            DetailId = found;
        } else if (!modifyMode()) {
            DetailId = ExecuteSQL(QStringLiteral("select seqgeneral.nextval from dual")).toInt();
        }
    } catch (const MavuError& error) {
        ShowInfoBox(QStringLiteral("取持仓明细序号失败!") + error.message());
        WriteNonEmptyLog(QStringLiteral("取持仓明细序号失败!") + error.message() + QStringLiteral(" The Sql is:") +
                         RenderBinds(sql, binds));
        return false;
    }
    return true;
}

// Adds the open date, open time and deal number, which are also part of the key used by
// ChooseHoldingDetail. The deal number is trimmed in both places, so a stored number can be found
// again by the same entry.
TFutruePacket TfrFutrueAdd::packet() const {
    TFutruePacket items = commonPacket(201, edtAmount->text(), edtPrice->text(), edtCost->text());
    items.emplace_back(QStringLiteral("l_open_date"), QString::number(dtpDate->DateInt()));
    items.emplace_back(QStringLiteral("l_open_time"), QString::number(dtpTime->TimeInt()));
    items.emplace_back(QStringLiteral("vc_deal_no"), edtDealNo->text().trimmed());
    return items;
}

// The counterpart of packet() for a modified pending record. A field added to one normally has to
// be added to the other, and to matchesPending if the re-entry should cover it.
void TfrFutrueAdd::fillRecord(TStockBusiness& business) const {
    fillPosition(business, 201);
    fillAmounts(business, edtAmount, edtPrice, edtCost);
    business.OpenDate = dtpDate->DateInt();
    business.OpenTime = dtpTime->TimeInt();
    business.DealNo = edtDealNo->text().trimmed();
}

// Compares the re-entered values with the pending row, the shared items first and then those of an
// opening. Numbers and dates go through FloatEqual, so differences in formatting such as thousands
// separators do not count as mismatches.
bool TfrFutrueAdd::matchesPending() {
    return compareWithPending(kPendingSql + QString::number(m_setup.CheckBusinNo), [this](TQMQuery& row) {
        std::vector<std::pair<bool, QString>> items = sharedItems(row);
        items.insert(
            items.end(),
            {Mismatch(!FloatEqual(RowNumber(row, "l_open_date"), dtpDate->DateInt()), u"开仓日期"),
             Mismatch(!FloatEqual(RowNumber(row, "l_open_time"), dtpTime->TimeInt()), u"开仓时间"),
             Mismatch(RowText(row, "vc_inter_code") != fmWzSC->GetInterCode(), u"证券代码"),
             Mismatch(!FloatEqual(RowNumber(row, "en_occur_amount"), FormattedStrToFloat(edtAmount->text())),
                      u"调整数量"),
             Mismatch(!FloatEqual(RowNumber(row, "en_price"), FormattedStrToFloat(edtPrice->text())), u"成本单价"),
             Mismatch(!FloatEqual(RowNumber(row, "en_occur_cost"), FormattedStrToFloat(edtCost->text())), u"变动成本"),
             Mismatch(RowText(row, "vc_deal_no") != edtDealNo->text().trimmed(), u"成交编号")});
        return items;
    });
}
