#include "holdings/positions/futures/FutrueStock.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/positions/dialogs/StockOpDialog.h"
#include "holdings/positions/review/StockHoldingChecks.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"

namespace {

const QString kPendingSql = QStringLiteral(
    "select l_date,vc_busin_opflag, l_fund_id, l_basecombi_id, vc_stockholder_id, vc_bind_seat, c_invest_type, "
    "l_operate_enable_date, vc_inter_code, en_occur_amount,en_price, vc_adjust_invest,en_occur_cost,"
    "nvl(c_position_flag,'1') c_position_flag,nvl(c_influence_std_available,'0') c_influence_std_available  from "
    "tstockbusiness   where l_busin_no=");

double boxNumber(const QLabel* label) {
    return RemoveThousandSep(label->text()).toDouble();
}

} // namespace

TFutrueHoldingBox BuildHoldingBox(QWidget* dialog) {
    TFutrueHoldingBox box{Named(new QGroupBox(QStringLiteral("持仓信息"), dialog), "grpgrb1"), nullptr, nullptr,
                          nullptr};
    auto* row = new QHBoxLayout(box.grpgrb1);
    const std::pair<QLabel**, std::pair<const char*, const char16_t*>> texts[] = {
        {&box.txtOpenAmount, {"txtOpenAmount", u"开仓数量:"}},
        {&box.txtCurAmount, {"txtCurAmount", u"未平仓数量:"}},
        {&box.txtEnableAmount, {"txtEnableAmount", u"可用数量:"}}};
    for (const auto& [label, named] : texts) {
        row->addWidget(new QLabel(QString::fromUtf16(named.second), box.grpgrb1));
        *label = Named(new QLabel(box.grpgrb1), named.first);
        row->addWidget(*label);
    }
    return box;
}

void ReadDetailAmounts(int detailId, double& openAmount, double& holdingAmount) {
    const TSqlBinds binds = {{QStringLiteral("detail"), QString::number(detailId)}};
    openAmount =
        BoundValue(QStringLiteral("select l_open_amount from tmavuholdingdetail where l_detail_id=:detail"), binds)
            .toDouble();
    holdingAmount =
        BoundValue(QStringLiteral("select l_holding_amount from tmavuholdingdetail where l_detail_id=:detail"), binds)
            .toDouble();
}

void FillHoldingBox(const TFutrueHoldingBox& box, double openAmount, double holdingAmount, double available) {
    box.txtOpenAmount->setText(FormatAmount(false, openAmount));
    box.txtCurAmount->setText(FormatAmount(false, holdingAmount));
    box.txtEnableAmount->setText(FormatAmount(false, available));
}

double DefaultFutruePrice(const QStringList& details, int detailId, const QString& previousPrice) {
    const int row = FindListItem(details, QString::number(detailId), 0);
    if (row < 0)
        return 0;
    if (qmGetCol(details.at(row), 1).trimmed().toInt() == GetBusinessDate())
        return qmGetCol(details.at(row), 2).toDouble();
    return previousPrice.toDouble();
}

bool CheckDecreaseLimits(const TFutrueHoldingBox& box, double amount) {
    constexpr double kBelowZero = -1e-9;
    const double available = boxNumber(box.txtEnableAmount);
    const double open = boxNumber(box.txtOpenAmount);
    const double unclosed = boxNumber(box.txtCurAmount);
    const std::pair<bool, const char16_t*> limits[] = {
        {available < kBelowZero, u"可用数量已小于等于零,不允许继续减少!"},
        {available - amount < kBelowZero, u"可用数量不足,不允许继续减少!"},
        {open - amount < kBelowZero, u"开仓数量不足,不允许继续减少!"},
        {unclosed - amount < kBelowZero, u"未平仓数量不足,不允许继续减少!"}};
    for (const auto& [fails, message] : limits) {
        if (fails) {
            ShowInfoBox(QString::fromUtf16(message));
            return false;
        }
    }
    return true;
}

TfrFutrueStock::TfrFutrueStock(QWidget* owner, const TStockDialogSetup& setup)
    : TfrFutrueOpDialog(
          owner, setup, false,
          QStringLiteral(" select a.vc_inter_code,a.c_status,a.l_multiple,a.en_pre_price from tfuturesinfo a")) {
    setObjectName(QStringLiteral("frFutrueStock"));
    setWindowTitle(QStringLiteral("期货持仓调整"));
    FillStringsFromSQLDefault(
        QStringLiteral("select a.l_detail_id,l_business_open_date,a.en_open_price from tmavuholdingdetail a"),
        m_details, u'|');
    buildShared(QStringLiteral("qmbtbtnOk"));
    cboOperType = Named(new TQmComboBox(this), "cboOperType");
    cboOperType->SetItems({QStringLiteral("1|未平仓数量增加"), QStringLiteral("2|未平仓数量减少")});
    edtAmount = NumberEdit("edtAmount", heInteger);
    edtPrice = NumberEdit("edtPrice", heNumeric, 8);
    edtCost = NumberEdit("edtCost", heCurrency);
    edtCost->SetMin(-1e13);
    lbl12 = Named(new QLabel(this), "lbl12");
    Holding = BuildHoldingBox(this);
    placeLabelled(u"操作类型:", cboOperType);
    layOut({fmFund, fmEnableDate, fmCombi, fmWzSC, fmStockHolder, fmSeat, fmdctnryInvestType, fmdctnryDictHoldType},
           {{u"调整数量:", edtAmount}, {u"成本单价:", edtPrice}, {u"变动成本:", edtCost}, {u"合约乘数:", lbl12}},
           Holding.grpgrb1);
    LockPickers();
    connect(cboOperType, &QComboBox::currentIndexChanged, this, [this] { cboOperTypeChange(); });
    edtAmount->setOnChange([this] { edtAmountChange(); });
    edtPrice->setOnChange([this] { edtAmountChange(); });
}

bool TfrFutrueStock::increase() const {
    return cboOperType->GetAsString() == u"1";
}

int TfrFutrueStock::code() const {
    return increase() ? 201 : 202;
}

void TfrFutrueStock::FormShow() {
    TQMForm::FormShow();
    showShared(QStringLiteral("StockFutrueMg"), QStringLiteral("StockFutrueChangeBZ"));
    cboOperType->SetItemIndex(0);
    ReadDetailAmounts(DetailId, m_openAmount, m_holdingAmount);
    if (!placePresets())
        return;
    ShowHoldingInfo();
    cboOperType->setValueAsString(m_setup.OpFlag == u"202" ? QStringLiteral("2") : QStringLiteral("1"));
    if (!FloatEqual(m_setup.Amount, 0))
        edtAmount->SetAsFloat(m_setup.Amount);
    if (!FloatEqual(m_setup.Price, 0))
        edtPrice->SetAsFloat(m_setup.Price);
    if (ModifyFlag && !FloatEqual(m_setup.Cost, 0))
        edtCost->SetAsFloat(m_setup.Cost);
    presetRemark(code());
}

bool TfrFutrueStock::fmCombiValidate() {
    ComboCheckSelected(fmStockHolder);
    ResetDependentPickers(1);
    return true;
}

bool TfrFutrueStock::fmWzSCValidate() {
    const QString contract = fmWzSC->GetInterCode();
    if (!contract.isEmpty() && !contractListed(contract)) {
        m_multiple = 0;
        refuse(QStringLiteral("不能对已终止的期货合约记录进行操作!"), fmWzSC);
        return false;
    }
    m_multiple = contractField(contract, 2).toDouble();
    edtPrice->SetAsFloat(DefaultFutruePrice(m_details, DetailId, contractField(contract, 3)));
    lbl12->setText(contractField(contract, 2));
    fillStockholders();
    edtAmount->reset();
    edtPrice->reset();
    ResetDependentPickers(2);
    return true;
}

void TfrFutrueStock::ShowHoldingInfo() {
    FillHoldingBox(Holding, m_openAmount, m_holdingAmount, positionAvailable());
}

void TfrFutrueStock::cboOperTypeChange() {
    edtAmountChange();
}

void TfrFutrueStock::edtAmountChange() {
    SetProductCost(edtAmount, edtPrice, edtCost, (increase() ? 1 : -1) * m_multiple);
}

bool TfrFutrueStock::CheckAmountLimits() {
    ShowHoldingInfo();
    const double amount = FormattedStrToFloat(edtAmount->text());
    if (!increase())
        return CheckDecreaseLimits(Holding, amount);
    if (FloatGreater(boxNumber(Holding.txtCurAmount) + amount, boxNumber(Holding.txtOpenAmount))) {
        ShowInfoBox(QStringLiteral("不能大于开仓数量,不允许继续增加!"));
        return false;
    }
    return true;
}

void TfrFutrueStock::qmbtnOkClick() {
    if (!checkShared())
        return;
    const double amount = FormattedStrToFloat(edtAmount->text());
    if (FloatEqual(amount, 0)) {
        refuse(QStringLiteral("请输入正确的调整数量!"), edtAmount);
        return;
    }
    if (increase()) {
        if (DetailId == 0) {
            ShowInfoBox(QStringLiteral("取得的持仓明细序号失败!"));
            return;
        }
        QString message;
        if (!CheckFutureEnableAmount(combiId().toInt(), fmdctnryInvestType->GetValue(), fmWzSC->GetInterCode(),
                                     positionFlag(), double(qint64(amount)), false, false, message))
            return;
    }
    if (checkMode()) {
        closeOn(matchesPending());
        return;
    }
    if (!confirm(QStringLiteral("您确定要在") + combiName() +
                 (increase() ? QStringLiteral("下增加") : QStringLiteral("下减少")) + fmWzSC->valueAsString() +
                 QStringLiteral("的数量") + edtAmount->text() + QStringLiteral("手吗?")) ||
        !CheckAmountLimits())
        return;
    if (modifyMode()) {
        closeOn(SaveModifiedOperation([this](TStockBusiness& business) { fillRecord(business); }));
        return;
    }
    m_done = true;
    TFutruePacket packet = commonPacket(code(), edtAmount->text(), edtPrice->text(), edtCost->text());
    if (SendOperation(QStringLiteral("svc_mavu_changestock"), packet, QStringLiteral("境外期货调整失败!"),
                      cboOperType->GetAsString(),
                      fundName() + u' ' + cboOperType->ColumnText(1) + QStringLiteral("需要复核!"), combiId()))
        accept();
}

void TfrFutrueStock::fillRecord(TStockBusiness& business) const {
    fillPosition(business, code());
    fillAmounts(business, edtAmount, edtPrice, edtCost);
}

bool TfrFutrueStock::matchesPending() {
    return compareWithPending(kPendingSql + QString::number(m_setup.CheckBusinNo), [this](TQMQuery& row) {
        std::vector<std::pair<bool, QString>> items = {
            Mismatch(RowText(row, "vc_busin_opflag") != QString::number(code()), u"操作类型")};
        const std::vector<std::pair<bool, QString>> shared = sharedItems(row);
        items.insert(items.end(), shared.begin(), shared.end());
        items.insert(
            items.end(),
            {Mismatch(RowText(row, "vc_inter_code") != fmWzSC->GetInterCode(), u"证券代码"),
             Mismatch(!FloatEqual(RowNumber(row, "en_occur_amount"), FormattedStrToFloat(edtAmount->text())),
                      u"调整数量"),
             Mismatch(!FloatEqual(RowNumber(row, "en_price"), FormattedStrToFloat(edtPrice->text())), u"成本单价"),
             Mismatch(!FloatEqual(RowNumber(row, "en_occur_cost"), FormattedStrToFloat(edtCost->text())),
                      u"变动成本")});
        return items;
    });
}
