#include "holdings/positions/dialogs/StockCodesMove.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/FigureLabels.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/dialogs/frmRemark.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WzStockCode.h"
#include "platform/memtable/Tabmem.h"

// The operation, pending number and target code of the shared constructor shape are passed empty by every caller.
TfrStockCodesMove::TfrStockCodesMove(QWidget* owner, const TStockDialogSetup& setup) : TfrStockOpDialog(owner, setup) {
    setObjectName(QStringLiteral("frStockCodesMove"));
    setWindowTitle(QStringLiteral("代码合并"));
    buildControls();
    preparePickers();
}

void TfrStockCodesMove::buildControls() {
    buildPickers();
    fmSrcCombi = Named(fmCombi, "fmSrcCombi");
    fmSrcCombi->SetCaption(QStringLiteral("组合名称:"));
    pnlInvest1 = Named(pnlInvest, "pnlInvest1");
    fmSrcInvest = Named(fmInvestType, "fmSrcInvest");
    fmWzSCSrc = Named(fmWzSC, "fmWzSCSrc");
    fmWzSCSrc->SetCaption(QStringLiteral("源代码:"));
    fmWzSCDes = Named(new TfmWzStockCode(this), "fmWzSCDes");
    fmWzSCDes->SetCaption(QStringLiteral("目标代码:"));
    fmWzSCDes->SetCheckExist(true);
    fmWzSCDes->SetCodeLength(20);
    fmDate = Named(new TfmDictionary(this), "fmDate");
    fmDate->SetCaption(QStringLiteral("操作生效日期:"));
    dtpTradeDate = Named(new TQmDateTimePicker(this), "dtpTradeDate");
    frmsummary->setToolTip(QStringLiteral("选中下拉内容,按[Del]删除历史"));
    stxtCurAmount = FigureLabel(this, "stxtCurAmount");
    stxtEnableAmount = FigureLabel(this, "stxtEnableAmount");
    txtNewStockAmount = FigureLabel(this, "txtNewStockAmount");
    stxtCurAmount2 = FigureLabel(this, "stxtCurAmount2");
    stxtEnableAmount2 = FigureLabel(this, "stxtEnableAmount2");
    txtNewStockAmount2 = FigureLabel(this, "txtNewStockAmount2");

    auto* invest = new QHBoxLayout(pnlInvest1);
    invest->setContentsMargins(0, 0, 0, 0);
    invest->addWidget(fmSrcInvest);
    auto* entry = new QFormLayout;
    entry->addRow(fmFund);
    entry->addRow(fmDate);
    entry->addRow(QStringLiteral("交易日期:"), dtpTradeDate);
    for (QWidget* row :
         std::initializer_list<QWidget*>{fmSrcCombi, fmStockHolder, fmSeat, pnlInvest1, fmWzSCSrc, fmWzSCDes}) {
        entry->addRow(row);
    }
    auto* figures = new QVBoxLayout;
    const QString captions[] = {QStringLiteral("持仓数量:"), QStringLiteral("可用数量:"),
                                QStringLiteral("新股待上市量:")};
    figures->addWidget(
        FigureGroup(this, "grb1", QStringLiteral("证券数量信息"),
                    {{captions[0], stxtCurAmount}, {captions[1], stxtEnableAmount}, {captions[2], txtNewStockAmount}}));
    figures->addWidget(FigureGroup(
        this, "grb2", QStringLiteral("目标证券数量信息"),
        {{captions[0], stxtCurAmount2}, {captions[1], stxtEnableAmount2}, {captions[2], txtNewStockAmount2}}));
    auto* panels = new QHBoxLayout;
    panels->addLayout(entry, 1);
    panels->addLayout(figures);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("代码合并  将一个证券代码的持仓合并到另一个证券代码上(同一证券类别)"), this));
    layout->addLayout(panels);
    layout->addWidget(frmsummary);
    layout->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    fmStockHolder->setOnValidate([this] { return fmStockHolderValidate(); });
    fmSeat->setOnValidate([this] { return fmSeatValidate(); });
    fmSrcInvest->setOnValidate([this] { return fmSrcInvestValidate(); });
    fmSrcInvest->setOnChange([this] { ShowHoldingInfo(); });
    fmWzSCDes->setOnValidate([this] { return fmWzSCDesValidate(); });
    fmWzSCDes->setOnChange([this] { ResetSeat(false); });
    fmDate->setOnValidate([this] { return fmDateValidate(); });
    dtpTradeDate->setOnValidate([this] { return dtpTradeDateValidate(); });
}

void TfrStockCodesMove::FormShow() {
    TfrStockOpDialog::FormShow();
    ComboSelectFirst(fmFund);
    dtpTradeDate->SetDateTime(GetServerDateTime());
    if (m_combiWord == u"1") {
        fmSrcCombi->SetCaption(GetCombiCaption() + QStringLiteral("名称"));
    }
    m_showMessages = false;
    if (presetPosition() && investPanelShown() && fmSrcInvest->isEnabled() && !m_setup.InvestType.isEmpty()) {
        fmSrcInvest->SetValue(m_setup.InvestType);
    }
    m_showMessages = true;
    ShowAmounts(1);
}

void TfrStockCodesMove::fundChosen() {
    fillFundDates(fmDate);
    dtpTradeDate->SetDateInt(m_businessDate);
}

bool TfrStockCodesMove::fmCombiValidate() {
    for (TfmWzStockCode* code : {fmWzSCSrc, fmWzSCDes}) {
        code->SetStockTypeExcept(QStringLiteral("R,v,W,17"));
    }
    ApplyCombiInvestType();
    ResetSeat(true);
    return true;
}

bool TfrStockCodesMove::fmStockHolderValidate() {
    const bool allowed = accountSeats(1);
    ResetSeat(false);
    return allowed;
}

bool TfrStockCodesMove::fmSeatValidate() {
    if (investPanelShown() && fmSrcInvest->isEnabled()) {
        reset(fmSrcInvest);
    } else {
        ShowHoldingInfo();
    }
    return true;
}

bool TfrStockCodesMove::fmSrcInvestValidate() {
    ShowHoldingInfo();
    return true;
}

bool TfrStockCodesMove::fmWzSCValidate() {
    const RStockInfo source = fmWzSCSrc->Stock();
    if (!fmWzSCSrc->valueAsString().isEmpty()) {
        limitInvestTypes(source);
    }
    fmWzSCDes->SetMarkets(source.c_market_no);
    fmWzSCDes->SetStockTypeLimit(source.c_stock_type);
    fmWzSCDes->Refresh();
    if (!fmWzSCSrc->valueAsString().isEmpty()) {
        fmWzSCDesValidate();
    }
    ResetSeat(false);
    return true;
}

bool TfrStockCodesMove::fmWzSCDesValidate() {
    const QString target = fmWzSCDes->GetInterCode();
    if (target.isEmpty() || !securityListed(target)) {
        return true;
    }
    fillStockholders(fmWzSCSrc->Stock());
    ResetSeat(false);
    return true;
}

bool TfrStockCodesMove::fmDateValidate() {
    ResetSeat(false);
    return true;
}

bool TfrStockCodesMove::dtpTradeDateValidate() {
    if (dtpTradeDate->DateInt() > FundInfoA(fmFund->GetValue().toInt()).l_business_date) {
        ShowInfoBox(QStringLiteral("交易日期不能大于") + GetFundCaption() + QStringLiteral("业务日期!"));
        return false;
    }
    return true;
}

void TfrStockCodesMove::RevalidateDownstream(bool clearCode) {
    ResetSeat(clearCode);
}

void TfrStockCodesMove::ResetSeat(bool revalidate) {
    cascade([this, revalidate] {
        if (revalidate) {
            fmWzSCValidate();
        }
        reset(investPanelShown() && fmSrcInvest->isEnabled() ? static_cast<QWidget*>(fmSrcInvest) : fmSeat);
    });
}

QString TfrStockCodesMove::enableDate() const {
    return fmDate->columnValue(2);
}

QString TfrStockCodesMove::investType() const {
    return investTypeOr(QStringLiteral("1"));
}

void TfrStockCodesMove::ShowHoldingInfo() {
    ShowAmounts(1);
    ShowAmounts(2);
}

void TfrStockCodesMove::ShowAmounts(int which) {
    TGetStockInfo info =
        positionInfo(enableDate(), combiId(), (which == 1 ? fmWzSCSrc : fmWzSCDes)->GetInterCode(), investType());
    GetStockHoldingInfo(info);
    const std::pair<QLabel*, double> figures[] = {
        {which == 1 ? stxtCurAmount : stxtCurAmount2, info.CurrentAmount},
        {which == 1 ? stxtEnableAmount : stxtEnableAmount2,
         info.CurrentAmount - info.FrozenAmount + info.UnfrozenAmount},
        {which == 1 ? txtNewStockAmount : txtNewStockAmount2, info.UncirculatedAll}};
    for (const auto& [label, value] : figures) {
        label->setText(FormatAmount(false, value));
    }
}
