// The adjust dialog's security validation, quantity panel, availability, covered-short and margin checks, and its
// price and cost arithmetic.
#include <QCheckBox>
#include <QLabel>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/services/OperationService.h"
#include "holdings/positions/dialogs/StockChange.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/memtable/ObjectLists.h"
#include "platform/memtable/PriceInterval.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"

namespace {

/// The option attributes of toptionproperty; `exists` false for a security that is no option.
struct TOptionRow {
    bool exists = false;
    // Stays 0 for a security without a property row, so callers must test exists or the factor
    // itself before dividing by it.
    double multiplier = 0;
    // Empty without a property row, which edtPriceValidate uses to choose between the ordinary and
    // the option price check.
    QString targetType;
};

// Counts first and reads the two attributes only if a row exists, so a security that is no option
// costs one query and an option three. Database errors are left to the caller.
TOptionRow optionRow(const QString& interCode) {
    TOptionRow row;
    const TSqlBinds code = {{QStringLiteral("code"), interCode}};
    row.exists =
        BoundValue(QStringLiteral("select count(*) from toptionproperty tp where tp.vc_inter_code = :code"), code)
            .toInt() > 0;
    if (row.exists) {
        row.multiplier =
            BoundValue(
                QStringLiteral("select nvl(l_multiplier_unit,0) from toptionproperty where vc_inter_code = :code"),
                code)
                .toDouble();
        row.targetType =
            BoundValue(QStringLiteral("select vc_target_type from toptionproperty where vc_inter_code = :code"), code)
                .toString()
                .trimmed();
    }
    return row;
}

/// The covered-short quantity still open: lock less unlock less covered of the underlying held by the bidding
/// combi under the combi's investment type.
const QString kCanAddSql = QStringLiteral(
    "select nvl(sum(a.en_lock_amount - a.en_unlock_amount - a.en_current_covered_amount), 0) as en_canadd_amount from "
    "tunitstock a, toptionproperty b, tcombi c where b.vc_inter_code = :option and c.l_combi_id = :combi and "
    "a.vc_inter_code = b.vc_target_code and a.l_basecombi_id = c.l_bid_combi_id and a.vc_stockholder_id = :holder "
    "and a.vc_bind_seat = :seat and a.c_invest_type = nvl(c.c_invest_type, '1')");

// A sum over no rows is null, so nvl turns a position with nothing pending into 0.
const QString kPendingSettleSql = QStringLiteral(
    "select nvl(sum(l_settle_amount), 0) from tpendsettle where c_status = '1' and c_entrust_direction = '1' and "
    "c_stock_enable_change_flag = '0' and (c_asset_settle_flag = '1' or c_stock_direction = '1') and "
    "l_basecombi_id = :combi and vc_stockholder_id = :holder and vc_inter_code = :code and c_invest_type = :invest "
    "and vc_bind_seat = :seat");

// Only the row of flow 45 yields its flag; flow 85 yields an empty string, which Oracle treats as
// null and max ignores. With no flag at all the state is 1.
const QString kLiquidateStateSql =
    QStringLiteral("select nvl(max(decode(t.l_flow_id, 45, t.c_deal_flag, '')), '1') as liqudate_state\r\n  from "
                   "tflow t\r\n where t.l_flow_id in (45, 85)");

const QString kLiquidateAloneSql =
    QStringLiteral("select nvl(a.C_LIQUIDATE_ALONE, '0')\r\n    from tfundinfo a, tasset b\r\n    where a.l_fund_id = "
                   "b.l_fund_id\r\n    and b.l_asset_id =:asset");

/// The margin of one option on the settle price S and the underlying's price P of the clearing state.
QString marginSql(const QString& settle, const QString& underlying) {
    // The column names are joined into the SQL text, so callers must pass fixed names and never
    // input.
    const QString s = QStringLiteral("a.") + settle;
    const QString p = QStringLiteral("e.") + underlying;
    // With settle price 2, underlying 50, strike 55 and ratios 0.12 and 0.07, the first branch is
    // 6 less 5, or 1, and the floor is 3.5. The larger one is added to the settle price, giving
    // 5.5.
    const QString call = s + QStringLiteral(" + greatest(a.en_deposit_rato1 * ") + p +
                         QStringLiteral(" - greatest(a.en_exercise_price - ") + p +
                         QStringLiteral(", 0), a.en_deposit_rato2 * ") + p + u')';
    // The put takes its floor from the strike and is capped by it. With settle price 2, underlying
    // 50, strike 45 and the same ratios, the branches are 1 and 3.15, so the result is 5.15, well
    // under the cap of 45.
    const QString put = QStringLiteral("least(") + s + QStringLiteral(" + greatest(a.en_deposit_rato1 * ") + p +
                        QStringLiteral(" - greatest(") + p +
                        QStringLiteral(" - a.en_exercise_price, 0), a.en_deposit_rato2 * a.en_exercise_price), "
                                       "a.en_exercise_price)");
    // The unit margin is raised by the extra ratio and multiplied by the contract unit: 5.5 with
    // ratio 0.2 and unit 10000 gives 66000. A warrant type other than 1 or 2 ends as 0, and target
    // types outside the list return no row.
    return QStringLiteral("select nvl((case a.c_warrant_type when '1' then ") + call +
           QStringLiteral(" when '2' then ") + put +
           QStringLiteral(" end) * (sf_get_option_ratio(:fund, :combi, a.vc_inter_code, '', '', a.vc_target_type, "
                          "e.C_STOCK_TYPE) + 1) * a.l_multiplier_unit, 0) as en_Holding_Magin from toptionproperty a, "
                          "tstockinfo e where a.vc_target_code = e.vc_inter_code and a.vc_inter_code = :code and "
                          "a.vc_target_type in ('01', '02', 'IF')");
}

} // namespace

// Goes by the stock type alone, whereas optionRow asks the property table, so the two answers come
// from different sources.
bool TfrStockChange::isOption() const {
    const QString type = fmWzSC->Stock().c_stock_type;
    return type == u"(" || type == u")";
}

QString TfrStockChange::DerivedInvestType() const {
    const RStockInfo stock = fmWzSC->Stock();
    // The leading :: is required because this member hides the free function of the same name.
    return ::DerivedInvestType(stock.c_market_no, stock.c_stock_type, CombiA(combiId().toInt()).c_invest_type);
}

bool TfrStockChange::fmWzSCValidate() {
    // Prefers the resolved code and falls back to the typed text when nothing has been resolved
    // yet.
    const QString code = fmWzSC->GetInterCode().isEmpty() ? fmWzSC->valueAsString() : fmWzSC->GetInterCode();
    // An empty or unlisted code is accepted without touching any other field.
    if (code.isEmpty() || !securityListed(code)) {
        return true;
    }
    // Refusal comes before the dependent fields are rebuilt, so a refused security leaves them as
    // they were.
    if (refuseSecurity()) {
        return false;
    }
    const RStockInfo stock = fmWzSC->Stock();
    limitInvestTypes(stock);
    fillStockholders(stock);
    applyForcedInvestType(stock);
    // Has to precede RevalidateDownstream, which picks the next field by whether the position flag
    // is enabled.
    rebuildPositionFlags();
    edtAmount->SetNumericPrec(quantityDecimals(stock));
    reset(fmStockHolder);
    edtAmount->reset();
    edtPrice->reset();
    // Passes false because true would blank the security that was just entered.
    RevalidateDownstream(false);
    if (fmFund->GetValue().isEmpty()) {
        ShowInfoBox(QStringLiteral("请选择要操作的基金！"));
    } else if (!FundInfoA(fmFund->GetValue().toInt()).vc_permit_market.contains(stock.c_market_no)) {
        ShowInfoBox(ReplaceFundWord(QStringLiteral("该@JJ@不允许操作该交易所的证券！")));
        // A market the fund may not trade in clears the code, yet the validation still returns
        // true, so the user is not held in the field.
        fmWzSC->setValueAsString(QString());
    }
    return true;
}

bool TfrStockChange::refuseSecurity() {
    const int code = opCode();
    const RStockInfo stock = fmWzSC->Stock();
    bool refused = false;
    if (code == 241 || code == 242) {
        const QString type = qmGetStockType(stock.vc_inter_code);
        const QString related = qmGetStockType(stock.vc_asset_relative_code);
        // For 241 and 242 the types 3 and S pass directly. Otherwise the asset class must be 3 or
        // 4 and the related security of type A or x.
        refused =
            type != u"3" && type != u"S" &&
            !((stock.c_asset_class == u"3" || stock.c_asset_class == u"4") && (related == u"A" || related == u"x"));
    } else if (code == 225 || code == 226) {
        // For 225 and 226 the asset class must be 3 and the quota switch of the security's own
        // market must be on, so a switch for market 1 does not help a security of market 2. Codes
        // outside these two groups are never refused here.
        refused = !(stock.c_asset_class == u"3" && ((stock.c_market_no == u"1" && m_distribQuotaSh == 1) ||
                                                    (stock.c_market_no == u"2" && m_distribQuotaSz == 1)));
    }
    if (refused) {
        ShowInfoBox(QStringLiteral("不允许对该证券进行") + opName() + QStringLiteral("操作!"));
    }
    return refused;
}

void TfrStockChange::rebuildPositionFlags() {
    const int code = opCode();
    // The position flag is a choice only for options under 201 and 202. In every other case it is
    // set to 1 and closed, which also shortens the chain in RevalidateDownstream.
    if (!isOption() || (code != 201 && code != 202)) {
        fmDictHoldType->SetValue(QStringLiteral("1"));
        fmDictHoldType->setEnabled(false);
        ApplyCombiInvestType();
        return;
    }
    const RStockInfo stock = fmWzSC->Stock();
    // Read before the list is replaced and set again afterwards, so that validating the same
    // security twice keeps the user's flag.
    const QString chosen = positionFlag();
    if (stock.c_market_no == u"7") {
        fmDictHoldType->SetItems({QStringLiteral("1|多仓"), QStringLiteral("2|空仓")});
        fmDictHoldType->setEnabled(true);
    } else if (stock.c_market_no == u"1" || stock.c_market_no == u"2") {
        QStringList flags = {QStringLiteral("1|多仓"), QStringLiteral("2|空仓")};
        // The flag b is offered only for stock type ( in markets 1 and 2; market 7 has just the
        // first two flags.
        if (stock.c_stock_type == u"(") {
            flags.append(QStringLiteral("b|备兑空仓"));
        }
        fmDictHoldType->SetItems(flags);
        fmDictHoldType->setEnabled(true);
    }
    fmDictHoldType->SetValue(chosen);
    ApplyCombiInvestType();
}

// Queries the position for the current fields and writes it to the labels. CheckAvailability later
// reads those labels, so their text is data as well as display.
void TfrStockChange::ShowHoldingInfo() {
    TGetStockInfo info = positionInfo(QString::number(fmEnableDate->DateInt()), combiId(), fmWzSC->GetInterCode(),
                                      investTypeOr(DerivedInvestType()));
    // A closed position flag is always queried as 1, whatever the field holds.
    info.PositionFlag = fmDictHoldType->isEnabled() ? positionFlag() : QStringLiteral("1");
    GetStockHoldingInfo(info);
    const std::pair<QLabel*, double> figures[] = {{stxtCurAmount, info.CurrentAmount},
                                                  {stxtEnableAmount, info.EnableAmount},
                                                  {stxtFrozenAmount, info.FrozenAmount},
                                                  {stxtUnFrozenAmount, info.UnfrozenAmount},
                                                  {txtCurImp, info.ImpawnAmount},
                                                  {stxtUnCirAmount, info.UncirculatedAmount},
                                                  {stxtYjUnCirAmount, info.YjUncirculatedAmount},
                                                  {stxtTotalShareout, info.TotalShareout},
                                                  {stxtTodayShareout, info.TodayShareout},
                                                  {stxtDividendAmount, info.DividendRightAmount},
                                                  {txtDistributionAmount, info.DistributionLimitAmount},
                                                  {txtbdjsky, info.LockEnable}};
    for (const auto& [label, value] : figures) {
        label->setText(FormatAmount(false, value));
    }
    // Must follow the loop, because both branches change the available quantity that the loop has
    // just written.
    if (opCode() == 253) {
        showPendingSettlements();
    } else if (opCode() == 254) {
        showLockAvailable();
    }
}

void TfrStockChange::showPendingSettlements() {
    const TSqlBinds binds = {{QStringLiteral("combi"), combiId()},
                             {QStringLiteral("holder"), fmStockHolder->GetValue()},
                             {QStringLiteral("code"), fmWzSC->GetInterCode()},
                             {QStringLiteral("invest"), fmInvestType->GetValue()},
                             {QStringLiteral("seat"), fmSeat->GetValue()}};
    WriteHostLog(5, QStringLiteral("sSqltmp:=") + RenderBinds(kPendingSettleSql, binds));
    // A failed query is only logged, and the available quantity stays as the position query gave
    // it.
    try {
        const double pending = BoundValue(kPendingSettleSql, binds).toDouble();
        // Adds to the text on the label: 1,000 shown and 200 pending become 1,200. It may
        // therefore run only once per refill, or the pending quantity would be added twice.
        stxtEnableAmount->setText(FormatAmount(false, FormattedStrToFloat(stxtEnableAmount->text()) + pending));
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("取待交收数量失败!") + errorMessage(error));
    }
}

void TfrStockChange::showLockAvailable() {
    TqmPackage request;
    request.Add(QStringLiteral("vc_query_type"), QStringLiteral("ENTRUSTENABLE"));
    request.Add(QStringLiteral("l_query_count"), QStringLiteral("1"));
    // The field order in this bar-separated record is fixed by the service: combi, security,
    // stockholder, seat, investment type after the three leading values.
    request.Add(QStringLiteral("record0"), QStringLiteral(")|0|0|") + combiId() + u'|' + fmWzSC->GetInterCode() + u'|' +
                                               fmStockHolder->GetValue() + u'|' + fmSeat->GetValue() + u'|' +
                                               fmInvestType->GetValue());
    request.Add(QStringLiteral("c_busin_class"), QString());
    request.Add(QStringLiteral("l_clear_speed"), QStringLiteral("-1"));
    request.Add(QStringLiteral("l_hg_days"), -1);
    WriteHostLog(5, QStringLiteral("sStr!\r\n") + request.GetText());
    QString reply;
    if (SendOperation(QStringLiteral("svc_qry_amount"), request, reply) < 0) {
        // On failure the label keeps the quantity from the position query.
        WriteHostLog(0, QStringLiteral("取锁定可用失败!") + reply);
        return;
    }
    QString record;
    TqmPackage(reply).GetItem(QStringLiteral("record0"), record);
    // Replaces the available quantity instead of adding to it. The text has two decimals and no
    // thousand separators, unlike the other labels, and shownFigures reads it in the same way.
    stxtEnableAmount->setText(QString::number(qmGetCol(record, 2).toDouble(), 'f', 2));
}

// Parses the labels instead of querying again, so the figures include the corrections for 253 and
// 254 and are only as precise as the displayed text. The current quantity is not among them.
THoldingFigures TfrStockChange::shownFigures() const {
    const auto shown = [](const QLabel* label) { return FormattedStrToFloat(label->text()); };
    THoldingFigures figures;
    figures.Available = shown(stxtEnableAmount);
    figures.Frozen = shown(stxtFrozenAmount);
    figures.Unfrozen = shown(stxtUnFrozenAmount);
    figures.Impawn = shown(txtCurImp);
    figures.Uncirculated = shown(stxtUnCirAmount);
    figures.YjUncirculated = shown(stxtYjUnCirAmount);
    figures.TotalShareout = shown(stxtTotalShareout);
    figures.TodayShareout = shown(stxtTodayShareout);
    figures.Dividend = shown(stxtDividendAmount);
    figures.Distribution = shown(txtDistributionAmount);
    figures.LockEnable = shown(txtbdjsky);
    return figures;
}

bool TfrStockChange::unitQuestion() {
    const RStockInfo stock = fmWzSC->Stock();
    const double unit = StockTypeA(stock.c_market_no, stock.c_stock_type).en_unit_value;
    // The question is asked only if the unit check calls for it. Answering no returns false and
    // puts the cursor back on the quantity.
    if (!UnitQuestionNeeded(FormattedStrToFloat(edtAmount->text()), unit) ||
        AskYesNo(1, QStringLiteral("调整数量不是数量最小单位") + QString::number(unit, 'g', 15) +
                        QStringLiteral("的整数倍,是否继续?"))) {
        return true;
    }
    if (edtAmount->isEnabled()) {
        edtAmount->setFocus();
    }
    return false;
}

bool TfrStockChange::CheckAvailability() {
    // Queries again so that the check uses the position at this moment and not the one shown when
    // the fields were last validated.
    ShowHoldingInfo();
    const double quantity = FormattedStrToFloat(edtAmount->text());
    // An empty text means the quantity is covered; otherwise it is the message for the user.
    const QString refusal = ChangeShortfall(opCode(), quantity, shownFigures());
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return false;
    }
    // The checks below apply only to adding an option position with a flag other than 1, so all
    // other cases are settled at this point.
    if (opCode() != 201 || !isOption() || positionFlag() == u"1") {
        return true;
    }
    const QString market = fmWzSC->Stock().c_market_no;
    // Flag b in markets 1 and 2 needs locked underlying; the remaining flags in markets 1, 2 and 7
    // need margin. Other markets pass without a further check.
    if (positionFlag() == u"b" && (market == u"1" || market == u"2")) {
        return checkCoveredShort(quantity);
    }
    return market != u"7" && market != u"1" && market != u"2" ? true : checkMargin(quantity);
}

bool TfrStockChange::checkCoveredShort(double quantity) {
    const TSqlBinds binds = {{QStringLiteral("option"), fmWzSC->GetInterCode()},
                             {QStringLiteral("combi"), combiId()},
                             {QStringLiteral("holder"), fmStockHolder->GetValue()},
                             {QStringLiteral("seat"), fmSeat->GetValue()}};
    WriteHostLog(5, QStringLiteral("sSqltmp:=") + RenderBinds(kCanAddSql, binds));
    const double canAdd = BoundValue(kCanAddSql, binds).toDouble();
    const TOptionRow option = optionRow(fmWzSC->GetInterCode());
    // Converts contracts into underlying units before comparing. With 25000 open and a multiplier
    // of 10000, 2 contracts need 20000 and pass, while 3 need 30000 and are refused. A security
    // without a property row passes.
    if (option.exists && FloatLess(canAdd, quantity * option.multiplier)) {
        ShowInfoBox(QStringLiteral("备兑空仓的增加数量不能大于当前锁定-当前解锁-当前备兑占用！"));
        return false;
    }
    return true;
}

bool TfrStockChange::checkMargin(double quantity) {
    // Declared outside the try so that the handler can still log what the service answered.
    QString reply;
    try {
        const RCombi combi = CombiA(combiId().toInt());
        const QString market = fmWzSC->Stock().c_market_no;
        TqmPackage request;
        request.Add(QStringLiteral("l_asset_id"), QString::number(combi.l_asset_id));
        request.Add(QStringLiteral("c_busin_class"), QStringLiteral("r"));
        // Any market other than 7 and 1 is sent as 2.
        request.Add(QStringLiteral("c_market_no"), market == u"7" || market == u"1" ? market : QStringLiteral("2"));
        if (SendOperation(QStringLiteral("svc_if_balance"), request, reply) < 0) {
            ShowInfoBox(QStringLiteral("取期权可用失败!\r\n") + reply);
            WriteHostLog(0, QStringLiteral("取权货可用失败!\r\n") + reply);
            return false;
        }
        double available = 0;
        TqmPackage(reply).GetItem(QStringLiteral("en_balance"), available);
        QString state = ExecuteSQL(kLiquidateStateSql).toString();
        const TSqlBinds asset = {{QStringLiteral("asset"), QString::number(combi.l_asset_id)}};
        if (BoundValue(kLiquidateAloneSql, asset).toString() == u"2") {
            state = ExecuteSQL(kLiquidateStateSql).toString();
        }
        // Stays 0 for a state other than 0 or 1, so the required margin is then 0.
        double perUnit = 0;
        if (state == u"0" || state == u"1") {
            const QString sql =
                state == u"0"
                    ? marginSql(QStringLiteral("en_yesterday_settle_price"), QStringLiteral("en_yesterday_close_price"))
                    : marginSql(QStringLiteral("en_settle_price"), QStringLiteral("en_last_price"));
            const TSqlBinds binds = {{QStringLiteral("fund"), QString::number(combi.l_fund_id)},
                                     {QStringLiteral("combi"), QString::number(combi.l_combi_id)},
                                     {QStringLiteral("code"), fmWzSC->GetInterCode()}};
            WriteHostLog(5, QStringLiteral("sslq : ") + RenderBinds(sql, binds));
            perUnit = BoundValue(sql, binds).toDouble();
        }
        WriteHostLog(5, QStringLiteral("dTempFuturBalance = ") + QString::number(perUnit));
        WriteHostLog(5, QStringLiteral("dFuturesEnableBal = ") + QString::number(available));
        const double required = RoundByMode(2, 0, quantity * perUnit);
        // A shortfall is a question, not a refusal. With 66000 per contract, 3 contracts need
        // 198000; if 150000 is available the user decides whether to go on.
        return !FloatGreater(required, available) || AskYesNo(1, QStringLiteral("保证金可用不足是否允许调整?"));
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("取期权可用失败!") + errorMessage(error));
        WriteHostLog(0, QStringLiteral("取期权可用失败!") + errorMessage(error) + reply);
        // Any failure to obtain the figures blocks the adjustment, since the margin could not be
        // compared.
        return false;
    }
}

// Writes the cost from quantity and price first and checks the price afterwards, so a refused
// price has already changed the cost.
bool TfrStockChange::edtPriceValidate() {
    const RStockInfo stock = fmWzSC->Stock();
    const double quantity = FormattedStrToFloat(edtAmount->text());
    const double price = FormattedStrToFloat(edtPrice->text());
    TOptionRow option;
    try {
        option = optionRow(stock.vc_inter_code);
        const int factor = CostFactor(isOption(), positionFlag(), opCode(), true);
        if (!isOption()) {
            // With factor 1, quantity 1000 at 12.5 gives 12500.0000.
            edtCost->setText(FormatDecimals(4, factor * quantity * price));
        } else if (factor != 0) {
            // Options also multiply by the contract unit: 10 contracts at 0.05 with 10000 give
            // 5000. A factor of 0 leaves the cost as entered.
            edtCost->setText(FormatAmount(false, factor * quantity * price * option.multiplier));
        }
    } catch (const std::exception&) {
        return true; // the cost stays as it was; the price is taken
    }
    // A price of zero is accepted without a step check, after the cost has been set from it.
    if (!FloatGreater(price, 0)) {
        return true;
    }
    // Without a target type the ordinary price step applies; otherwise OptionPriceRefusal judges
    // the text as typed.
    if (option.targetType.isEmpty()) {
        if (CheckPriceTick(stock.vc_inter_code, price)) {
            return true;
        }
        const double step = PriceInterval().GetPriceInterval(
            stock.c_market_no, stock.c_stock_type, stock.vc_currency_no, price, QString(), QStringLiteral("1"));
        // A step of 0 means there is none to name, so the message leaves it out.
        ShowInfoBox(step == 0 ? QStringLiteral("成本单价在最小价差范围外！")
                              : QStringLiteral("成本单价必须为最小价差[") + QString::number(step, 'g', 15) +
                                    QStringLiteral("]的整数倍！"));
        return false;
    }
    const QString refusal = OptionPriceRefusal(edtPrice->text(), option.targetType);
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return false;
    }
    return true;
}

// The reverse of edtPriceValidate, run on every edit of the cost: it derives the price from cost
// and quantity.
void TfrStockChange::edtCostChange() {
    const QString quantityText = RemoveThousandSep(edtAmount->text()).trimmed();
    // Skips an empty or plain 0 quantity early; a text such as 0.00 gets past this and is caught
    // by the FloatEqual tests before the division.
    if (quantityText == u"0" || quantityText.isEmpty()) {
        return;
    }
    try {
        const double quantity = FormattedStrToFloat(quantityText);
        const double cost = FormattedStrToFloat(edtCost->text());
        const int factor = CostFactor(isOption(), positionFlag(), opCode(), false);
        if (!isOption()) {
            if (!FloatEqual(quantity, 0)) {
                edtPrice->setText(FormatDecimals(4, factor * cost / quantity));
            }
            // Leaves before optionRow, so typing a cost for an ordinary security sends no option
            // queries.
            return;
        }
        const TOptionRow option = optionRow(fmWzSC->GetInterCode());
        // The multiplier is also 0 when there is no property row, and the price is then left
        // alone.
        if (!FloatEqual(quantity, 0) && !FloatEqual(option.multiplier, 0)) {
            // A cost of 5000 for 10 contracts with multiplier 10000 and factor 1 gives 0.05, the
            // price that leads back to the same cost.
            edtPrice->setText(OptionPriceText(factor * cost / quantity / option.multiplier, option.targetType));
        }
    } catch (const std::exception&) {
        // the price stays as it was
    }
}
