/*
 * Adjusts the recorded cost of a futures position under operation 209, entered either as the
 * target cost or as the change itself. GetChangeInvest reduces both forms to one signed change,
 * and that value is what the pending comparison, the modified record and the packet work with. The
 * OK handler therefore converts before it branches into check, modify or send. Quantity and price
 * go out as 0, since the operation moves cost alone.
 */
#include "holdings/positions/futures/FutrueCost.h"

#include <cmath>

#include <QGroupBox>
#include <QLabel>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/positions/dialogs/StockOpDialog.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

const QString kPendingSql = QStringLiteral(
    "select l_date,vc_busin_opflag, l_fund_id, l_basecombi_id, vc_stockholder_id,  vc_bind_seat, c_invest_type, "
    "l_operate_enable_date, en_occur_profit, vc_inter_code, en_occur_amount,en_price,  vc_adjust_invest,en_occur_cost,"
    "nvl(c_position_flag,'1') c_position_flag,nvl(c_influence_std_available,'0') c_influence_std_available,"
    "l_open_date,l_open_time,vc_deal_no from tstockbusiness  where l_busin_no=");

} // namespace

// The contract query has the code and status but no multiplier, so contractField may be asked here
// for columns 0 and 1 alone.
TfrFutrueCost::TfrFutrueCost(QWidget* owner, const TStockDialogSetup& setup)
    : TfrFutrueOpDialog(owner, setup, true, QStringLiteral(" select a.vc_inter_code,a.c_status from tfuturesinfo a")) {
    setObjectName(QStringLiteral("frFutrueCost"));
    setWindowTitle(QStringLiteral("期货成本调整"));
    buildShared(QStringLiteral("qmbtbtnOk"));
    fmWzSC->SetStockTypeLimit(QString());
    fmWzSC->SetAssetClassLimit(QStringLiteral("9"));
    cboCostChangeType = Named(new TQmComboBox(this), "cboCostChangeType");
    // The part before the bar is the value targetMode and FormShow work with: "1" is the target
    // cost, "2" the change.
    cboCostChangeType->SetItems({QStringLiteral("1|目标成本值"), QStringLiteral("2|变动成本值")});
    edtCost = NumberEdit("edtCost", heCurrency);
    lbl6 = Named(new QLabel(QStringLiteral("目标成本:"), this), "lbl6");
    Holding = BuildHoldingBox(this);
    Holding.grpgrb1->hide();
    auto* cost = new QWidget(this);
    auto* line = new QHBoxLayout(cost);
    line->setContentsMargins(0, 0, 0, 0);
    // Label and edit share a row widget of their own because the label text changes with the mode,
    // whereas the captions handed to layOut are fixed strings.
    lbl6->setParent(cost);
    line->addWidget(lbl6);
    edtCost->setParent(cost);
    line->addWidget(edtCost, 1);
    layOut(
        {fmFund, fmEnableDate, fmCombi, fmWzSC, fmStockHolder, fmSeat, fmdctnryInvestType, fmdctnryDictHoldType, cost},
        {{u"调整方式:", cboCostChangeType}}, Holding.grpgrb1);
    connect(cboCostChangeType, &QComboBox::currentIndexChanged, this, [this] { cboCostChangeTypeChange(); });
}

// Anything but "2" counts as target mode, including a box with no selection yet.
bool TfrFutrueCost::targetMode() const {
    return cboCostChangeType->GetAsString() != u"2";
}

void TfrFutrueCost::FormShow() {
    TQMForm::FormShow();
    if (DetailId == -1)
        LockPickers();
    showShared(QStringLiteral("StockFutrueCostMg"), QStringLiteral("StockFutrueCostChangeBZ"));
    // Starts in target mode; a preset cost further down switches it over.
    cboCostChangeType->SetItemIndex(0);
    const bool placed = placePresets();
    if (fmdctnryInvestType->GetValue().isEmpty())
        ComboSelectFirst(fmdctnryInvestType);
    // If the presets could not be placed, the holding figures, preset cost and remark are all
    // skipped.
    if (!placed)
        return;
    ShowHoldingInfo();
    if (!FloatEqual(m_setup.Cost, 0)) {
        // A preset cost is a change, not a target, so the mode is switched before the figure is
        // filled in. Left in target mode, a preset of 1500 would be read as the wanted total cost.
        cboCostChangeType->setValueAsString(QStringLiteral("2"));
        edtCost->SetAsFloat(m_setup.Cost);
    }
    presetRemark(209);
}

bool TfrFutrueCost::fmWzSCValidate() {
    const QString contract = fmWzSC->GetInterCode();
    if (contract.isEmpty() || !securityListed(contract))
        return true;
    // A contract missing from the list is refused with the same message as one of status 3.
    if (!contractListed(contract) || contractField(contract, 1) == u"3") {
        refuse(QStringLiteral("不能对已终止的期货合约记录进行操作!"), fmWzSC);
        return false;
    }
    fillStockholders();
    ResetDependentPickers(2);
    return true;
}

bool TfrFutrueCost::fmStockHolderValidate() {
    return accountSeatsEither();
}

// The amounts are read by DetailId, so that id has to be settled before the call.
void TfrFutrueCost::ShowHoldingInfo() {
    double open = 0;
    double holding = 0;
    ReadDetailAmounts(DetailId, open, holding);
    FillHoldingBox(Holding, open, holding, positionAvailable());
}

// Switching the mode changes the label but not the typed number, which is read in the new sense
// from then on.
void TfrFutrueCost::cboCostChangeTypeChange() {
    lbl6->setText(targetMode() ? QStringLiteral("目标成本:") : QStringLiteral("变动成本:"));
}

// In change mode the typed number is returned as it is. In target mode the result is target minus
// current cost: a target of 100,000 against 98,500 gives 1,500, and a target of 98,000 gives -500.
// False is returned solely for a database error, after the message and log entry.
bool TfrFutrueCost::GetChangeInvest(double& change) {
    change = FormattedStrToFloat(edtCost->text());
    if (!targetMode())
        return true;
    // An enable date other than the fund's business date is looked up in the history tables, the
    // business date itself in the current ones.
    const bool history = fmEnableDate->DateInt() != GetFundBusinessDate(fmFund->GetValue().toInt());
    // The outer join keeps the unit row even when the second table has no matching one, so the
    // current cost is still found.
    const QString sql =
        QStringLiteral("select :target-a.en_current_cost Changeinvest") +
        (history ? QStringLiteral(" from thisunitstock a,thisspecstock b")
                 : QStringLiteral(" from tunitstock a, tspecstock b")) +
        QStringLiteral(" where a.l_unit_id = b.l_unit_id(+) and a.l_date=b.l_date(+) and a.l_date=:enable_date and "
                       "a.l_fund_id = :fund and a.l_basecombi_id = :combi and a.vc_stockholder_id = :holder and "
                       "a.vc_bind_seat =:seat and a.vc_inter_code = :code and a.c_invest_type=:invest and "
                       "a.c_position_flag=:flag");
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.SQL().Add(sql);
    try {
        // The parameter takes the typed target from `change`, which is overwritten with the
        // difference further down.
        query.ParamByName(QStringLiteral("target"))->setAsFloat(change);
        const std::pair<const char*, QString> binds[] = {{"enable_date", QString::number(fmEnableDate->DateInt())},
                                                         {"fund", fmFund->GetValue()},
                                                         {"combi", combiId()},
                                                         {"holder", fmStockHolder->GetValue()},
                                                         {"seat", fmSeat->GetValue()},
                                                         {"code", fmWzSC->GetInterCode()},
                                                         {"invest", fmdctnryInvestType->GetValue()},
                                                         {"flag", positionFlag()}};
        for (const auto& [name, value] : binds)
            query.ParamByName(QString::fromLatin1(name))->setAsString(value);
        query.Open();
    } catch (const MavuError& error) {
        ShowInfoBox(QStringLiteral("取变动成本失败!") + error.message());
        WriteNonEmptyLog(QStringLiteral("取变动成本失败!") + error.message() + QStringLiteral(" The Sql is:") + sql);
        return false;
    }
    // With no position row `change` still holds the typed target, which amounts to a current cost
    // of 0.
    if (!query.IsEmpty()) {
        const double found = query.Fields(0)->AsFloat();
        // Differences below one cent count as none, so a remainder such as 0.004 becomes exactly 0
        // and the handler reports the costs as equal.
        change = std::abs(found) < 0.01 ? 0 : found;
    }
    return true;
}

void TfrFutrueCost::qmbtnOkClick() {
    if (!checkShared(true))
        return;
    // Zero is refused at once for a change, where it would do nothing. A target of 0 is valid, as
    // it means bringing the cost down to nothing.
    if (!targetMode() && FloatEqual(FormattedStrToFloat(edtCost->text()), 0)) {
        refuse(QStringLiteral("变动成本不能为0!"), edtCost);
        return;
    }
    double change = 0;
    if (!GetChangeInvest(change))
        return;
    // Check mode leaves before the equal-cost test, so even a change of 0 is compared with the
    // pending record.
    if (checkMode()) {
        closeOn(matchesPending(change));
        return;
    }
    if (targetMode() && FloatEqual(change, 0)) {
        ShowInfoBox(QStringLiteral("目标成本与当前成本相同,不允许调整!"));
        return;
    }
    if (!confirm(QStringLiteral("您确定要调整") + combiName() + QStringLiteral("下") + fmWzSC->valueAsString() +
                 QStringLiteral("的成本吗?")))
        return;
    if (modifyMode()) {
        closeOn(SaveModifiedOperation([this, change](TStockBusiness& business) { fillRecord(business, change); }));
        return;
    }
    m_done = true;
    // The fixed format with two decimals is needed because the default of QString::number keeps
    // six significant digits: 1234567.89 would go out as 1.23457e+06.
    TFutruePacket packet = commonPacket(209, QStringLiteral("0"), QStringLiteral("0"), QString::number(change, 'f', 2));
    // These calls set items on top of the common packet; l_date is the business date of the fund.
    SetPacketItem(packet, QStringLiteral("l_date"),
                  QString::number(FundInfoA(fmFund->GetValue().toInt()).l_business_date));
    SetPacketItem(packet, QStringLiteral("c_adjust_invest"),
                  FloatEqual(FormattedStrToFloat(edtCost->text()), 0) ? QStringLiteral("0") : QStringLiteral("1"));
    SetPacketItem(packet, QStringLiteral("l_detail_id"), QStringLiteral("-1"));
    if (SendOperation(QStringLiteral("svc_mavu_changestock"), packet, QStringLiteral("期货成本调整失败!"),
                      QStringLiteral("209"), fundName() + QStringLiteral(" 境外期货成本调整需要复核!"), combiId()))
        accept();
}

// Stores the converted change rather than the typed figure. A blank cost text stores 0 whatever
// `change` holds, and the detail id is -1 as in the sent packet.
void TfrFutrueCost::fillRecord(TStockBusiness& business, double change) const {
    fillPosition(business, 209);
    business.Date = fmEnableDate->DateInt();
    business.OccurCost = edtCost->text().trimmed().isEmpty() ? 0 : change;
    business.AdjustInvest = FloatEqual(business.OccurCost, 0) ? QStringLiteral("0") : QStringLiteral("1");
    business.DetailId = -1;
}

bool TfrFutrueCost::matchesPending(double change) {
    return compareWithPending(kPendingSql + QString::number(m_setup.CheckBusinNo), [this, change](TQMQuery& row) {
        const QString code = RowText(row, "vc_busin_opflag");
        // A pending record of either operation code is accepted; any other code is a mismatch.
        std::vector<std::pair<bool, QString>> items = {Mismatch(code != u"209" && code != u"252", u"操作类型")};
        std::vector<std::pair<bool, QString>> shared = sharedItems(row);
        // The last shared item is taken out and put back after the contract code, which fixes the
        // order of the reported differences. This relies on sharedItems returning at least one
        // entry, as back() on an empty vector is undefined, and on that entry being the one to
        // move.
        const std::pair<bool, QString> flag = shared.back();
        shared.pop_back();
        items.insert(items.end(), shared.begin(), shared.end());
        items.push_back(Mismatch(RowText(row, "vc_inter_code") != fmWzSC->GetInterCode(), u"证券代码"));
        items.push_back(flag);
        // The stored cost is a change, so a target typed during the check is compared after
        // conversion against the current cost read at that moment.
        items.push_back(Mismatch(!FloatEqual(RowNumber(row, "en_occur_cost"), change), u"变动成本"));
        return items;
    });
}
