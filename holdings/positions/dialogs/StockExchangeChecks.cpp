// The transfer dialog's security validation, quantities, price step, cost and profit, and the quantity and buyer's
// cash checks before recording.
#include <array>

#include <QLabel>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/voVadoverion.h"
#include "holdings/positions/dialogs/StockExchange.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/memtable/ObjectLists.h"
#include "platform/memtable/PriceInterval.h"
#include "platform/memtable/Tabmem.h"

// Tells the investment type of one side of the transfer. With the panel shown, the picker's value
// counts; with it hidden, the type follows from the security: "4" where ForcedInvestTypeOf says
// so, otherwise "1". isHidden is true only for a panel hidden explicitly, so the answer is the
// same before the dialog itself is on screen, when isVisible would still be false.
QString TfrStockMove::investTypeOf(const QWidget* panel, const TfmDictionary* picker) const {
    if (!panel->isHidden()) {
        return picker->GetValue();
    }
    return ForcedInvestTypeOf(fmWzSC->Stock().c_stock_type) == u"4" ? QStringLiteral("4") : QStringLiteral("1");
}

QString TfrStockMove::sourceInvestType() const {
    return investTypeOf(pnlInvest1, fmSrcInvest);
}

QString TfrStockMove::targetInvestType() const {
    return investTypeOf(pnlInvest2, fmDesInvest);
}

// Prepares the dialog for the entered security. Each path returns true, so a refused option or an
// unlisted code does not hold the user in the field; the steps after the early returns are simply
// not run.
bool TfrStockMove::fmWzSCValidate() {
    const RStockInfo stock = fmWzSC->Stock();
    // Until the entry resolves to a security, the inner code is empty and the typed text is tried
    // instead.
    const QString code = stock.vc_inter_code.isEmpty() ? fmWzSC->valueAsString() : stock.vc_inter_code;
    if (code.isEmpty()) {
        return true;
    }
    if ((stock.c_stock_type == u"(" || stock.c_stock_type == u")") && stock.c_market_no == u"1") {
        ShowInfoBox(QStringLiteral("划转功能不支持个股期权的划转"));
        fmWzSC->setValueAsString(QString());
        fmWzSC->setFocus();
        return true;
    }
    if (!securityListed(code)) {
        return true;
    }
    fillStockholders(stock);
    limitInvestTypes(fmSrcInvest, stock);
    limitInvestTypes(fmDesInvest, stock);
    // m_sourceLock remembers that the source type was forced to "4". On the next security without
    // a forced type ApplyCombiInvestType runs once to undo that; after a further unforced security
    // the flag is already false and the chosen type stays as it is.
    if (ForcedInvestTypeOf(stock.c_stock_type) == u"4") {
        m_sourceLock = true;
        if (!pnlInvest1->isHidden()) {
            fmSrcInvest->SetValue(QStringLiteral("4"));
            fmSrcInvest->setEnabled(false);
        }
        reset(fmDesCombi);
    } else {
        if (m_sourceLock) {
            ApplyCombiInvestType();
        }
        m_sourceLock = false;
    }
    edtAmount->SetNumericPrec(quantityDecimals(stock));
    // The price step depends on the security, so a price entered earlier is validated again. The
    // result is not used here.
    edtPrice->validate();
    ResetTarget(false);
    return true;
}

// Refuses a price that is no multiple of the security's price step, then refreshes cost and
// profit. A price of zero or a missing security skips the step check, since there is nothing to
// measure against.
bool TfrStockMove::edtPriceValidate() {
    const RStockInfo stock = fmWzSC->Stock();
    const double price = FormattedStrToFloat(edtPrice->text());
    if (FloatGreater(price, 0) && !stock.vc_inter_code.isEmpty() && !CheckPriceTick(stock.vc_inter_code, price)) {
        const QString target =
            BoundValue(QStringLiteral("select t.vc_target_type from toptionproperty t where t.vc_inter_code = :code"),
                       {{QStringLiteral("code"), stock.vc_inter_code}})
                .toString()
                .trimmed();
        // CheckPriceTick has already decided; the step is looked up only for the message. An empty
        // target type is passed as 0.
        const double step =
            PriceInterval().GetPriceInterval(stock.c_market_no, stock.c_stock_type, stock.vc_currency_no, price,
                                             QString(), QStringLiteral("1"), target.isEmpty() ? 0 : target.toInt());
        // The label text is cut at its first ASCII colon to name the field. Fifteen significant
        // digits print a step of 0.01 as 0.01, without the binary rounding noise.
        ShowInfoBox(lblPrice->text().section(u':', 0, 0) + QStringLiteral("必须为最小价差[") +
                    QString::number(step, 'g', 15) + QStringLiteral("]的整数倍！"));
        return false;
    }
    CalcCostProfit(opCode());
    return true;
}

void TfrStockMove::ShowHoldingInfo() {
    ShowAmounts(false);
}

// Reloads the four figures of the source and of the target position. Unless keepPrice is set, the
// codes 207, 208 and 210 also get the source's cost price as their price; for 251 the price is
// left to the user.
void TfrStockMove::ShowAmounts(bool keepPrice) {
    const auto show = [this](const QString& combi, const QString& investType,
                             const std::array<QLabel*, 4>& labels) -> TGetStockInfo {
        TGetStockInfo info = positionInfo(enableDate(), combi, fmWzSC->GetInterCode(), investType);
        GetStockHoldingInfo(info);
        // The second figure is the available quantity: 1000 held, 300 frozen and 100 unfrozen give
        // 800. The order here must match the order of the labels in both calls below.
        const double figures[] = {info.CurrentAmount, info.CurrentAmount - info.FrozenAmount + info.UnfrozenAmount,
                                  info.UncirculatedAmount, info.YjUncirculatedAmount};
        for (int i = 0; i < 4; ++i) {
            labels.at(i)->setText(FormatAmount(false, figures[i]));
        }
        return info;
    };
    const TGetStockInfo source =
        show(combiId(), sourceInvestType(), {stxtCurAmount, stxtEnableAmount, stxtUncirAmount, stxtYjUncirAmount});
    const int code = opCode();
    if ((code == 207 || code == 208 || code == 210) && !keepPrice) {
        edtPrice->SetAsFloat(RoundByMode(edtPrice->NumericPrec(), 0, source.CostPrice));
    }
    show(desCombiId(), targetInvestType(), {stxtCurAmount2, stxtEnableAmount2, stxtUncirAmount2, stxtYjUncirAmount2});
}

// Fills in the cost, and for 251 the profit too. If amount or price is zero it leaves both fields
// as they are.
void TfrStockMove::CalcCostProfit(int code) {
    const double amount = FormattedStrToFloat(edtAmount->text());
    const double price = FormattedStrToFloat(edtPrice->text());
    if (FloatEqual(amount, 0) || FloatEqual(price, 0)) {
        return;
    }
    // Outside a sale the price stands for the cost price, so the cost is plainly amount times
    // price.
    if (code != 251) {
        edtCost->setText(FormatAmount(false, amount * price));
        return;
    }
    // A sale takes its cost price from the source position, found by combi, fund, seat, holder,
    // security and investment type. The outer join keeps the position even when tspecstock has no
    // row for its unit.
    const QString sql = QStringLiteral("select ") +
                        CostPriceSql(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("1")) +
                        QStringLiteral(" en_cost from tunitstock a,tspecstock b where a.L_BASECOMBI_ID=:combi and "
                                       "L_FUND_ID=:fund and a.VC_BIND_SEAT=:seat and a.VC_STOCKHOLDER_ID=:holder and "
                                       "VC_INTER_CODE=:code and a.c_position_flag='1' and  a.c_invest_type=:invest and "
                                       "a.l_unit_id=b.l_unit_id(+)");
    const TSqlBinds binds = {{QStringLiteral("combi"), combiId()},
                             {QStringLiteral("fund"), fmFund->GetValue()},
                             {QStringLiteral("seat"), fmSeat->GetValue()},
                             {QStringLiteral("holder"), fmStockHolder->GetValue()},
                             {QStringLiteral("code"), fmWzSC->GetInterCode()},
                             {QStringLiteral("invest"), sourceInvestType()}};
    try {
        // With 1000 at a price of 12 and a cost price of 10, the cost becomes 10000 and the profit
        // 2000.
        const double costPrice = BoundValue(sql, binds).toDouble();
        edtCost->setText(FormatAmount(false, amount * costPrice));
        edtProfit->setText(FormatAmount(false, (price - costPrice) * amount));
    } catch (const std::exception& error) {
        // A failed query is only logged, with its bound values; cost and profit keep their earlier
        // text and the entry goes on.
        WriteNonEmptyLog(errorMessage(error) + QStringLiteral(" The Sql is:") + RenderBinds(sql, binds));
    }
}

// Compares the amount with the source figure that the operation draws on. The figures are reloaded
// first because the comparison reads them back from the labels; keepPrice is true so that the
// reload does not replace the entered price with the cost price.
bool TfrStockMove::CheckAmounts() {
    ShowAmounts(true);
    const int code = opCode();
    const double amount = FormattedStrToFloat(edtAmount->text());
    const std::pair<const QLabel*, const char16_t*> figure =
        code == 208 ? std::pair{stxtUncirAmount, u"源组合的网上新股待上市数量不足,不允许继续操作!"}
        : code == 210 ? std::pair{stxtYjUncirAmount, u"源组合的网下新股待上市数量不足,不允许继续操作!"}
                      : std::pair{stxtEnableAmount, u"源组合的可用数量不足,不允许继续操作!"};
    if (FloatGreater(amount, FormattedStrToFloat(figure.first->text()))) {
        ShowInfoBox(QString::fromUtf16(figure.second));
        return false;
    }
    return code != 251 || checkBuyerCash();
}

// Checks that the buying asset unit can pay for an internal sale. Two combis of the same asset
// unit need no check, as buyer and seller share the cash.
bool TfrStockMove::checkBuyerCash() {
    const RCombi source = CombiA(combiId().toInt());
    const RCombi target = CombiA(desCombiId().toInt());
    if (source.l_asset_id == target.l_asset_id) {
        return true;
    }
    TGetAssetInfo info;
    info.FundId = QString::number(target.l_fund_id);
    info.AssetId = QString::number(target.l_asset_id);
    info.CurrencyNo = fmWzSC->Stock().vc_currency_no;
    if (!GetAssetCashInfo(info)) {
        ShowInfoBox(QStringLiteral("取资产单元") + qmGetAssetUnitName(target.l_asset_id) +
                    QStringLiteral("资金信息失败!"));
        return false;
    }
    const double buying = FormattedStrToFloat(edtAmount->text()) * FormattedStrToFloat(edtPrice->text());
    // Cash that exactly covers the purchase is enough: 1000 at 12 passes with 12000 available.
    // With 11000, an OverDraft of "1" leaves the decision to the user, and any other value
    // refuses.
    if (!FloatGreater(buying, info.T0Enable)) {
        return true;
    }
    if (info.OverDraft == u"1") {
        return AskYesNo(1, QStringLiteral("该资产单元的可用金额小于内部交易买入金额,您需要继续吗?"));
    }
    ShowInfoBox(QStringLiteral("该资产单元的可用金额小于内部交易买入金额,不允许进行操作!"));
    return false;
}
