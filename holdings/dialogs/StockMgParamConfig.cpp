/*
 * Lets the operator edit personal settings in a modal dialog whose visible controls depend on the
 * mode. The constructor creates the controls of all modes, and LayoutControls then hides those
 * that the mode does not use. ShowParamConfig drives the exchange: the package is read into a
 * TParamConfigState, SetState puts that into the controls, and after OK ControlState collects it
 * again for writing. FieldsCombo decides which of the two field combos takes part, so loading,
 * reading and layout agree on it.
 */
#include "holdings/dialogs/StockMgParamConfig.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/z9/Z9Public.h"
#include "holdings/dialogs/NamedControl.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/middleware/QmPackage.h"

namespace {

/// A caption before its control on one row.
QWidget* Row(QWidget* parent, QLabel* caption, QWidget* control) {
    // The caption may be null, in which case the control fills the row alone. Adding the widgets
    // to the layout makes the row their parent, so hiding the row hides both.
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    if (caption)
        layout->addWidget(caption);
    layout->addWidget(control, 1);
    return row;
}

} // namespace

// Members are initialised in the order of their declaration in the header, not of this list.
// grpParam has to stay declared before the controls that take it as their parent.
TfmParamConfig::TfmParamConfig(const QString& mode, QWidget* owner)
    : TQMForm(owner), grpParam(Named(new QGroupBox(this), "grpParam")),
      chkAutoQuery(Named(new QCheckBox(QStringLiteral("打开菜单时默认查询数据"), grpParam), "chkAutoQuery")),
      chkAsset(Named(new QCheckBox(QStringLiteral("当以下数据小于0时显示为红色"), grpParam), "chkAsset")),
      cboAsset(Named(new Tqmcheckcombo(grpParam), "cboAsset")),
      chkEnable(Named(new Tqmcheckcombo(grpParam), "chkEnable")),
      lblEnable(Named(new QLabel(QStringLiteral("字段:"), grpParam), "lblEnable")),
      chkShowCancelFund(Named(new QCheckBox(grpParam), "chkShowCancelFund")),
      chkChangeFund(Named(new QCheckBox(grpParam), "chkChangeFund")),
      chkInsShow(Named(new QCheckBox(QStringLiteral("显示指令端T日和T+1日可用头寸"), grpParam), "chkInsShow")),
      chkBankTrade(Named(new QCheckBox(QStringLiteral("显示银行间交易端可用"), grpParam), "chkBankTrade")),
      chkIshowZeroAmount(Named(new QCheckBox(QStringLiteral("不显示零持仓的证券"), grpParam), "chkIshowZeroAmount")),
      lblZeroAmount(
          Named(new QLabel(QStringLiteral("零持仓定义:当前数量与期初数量都为零"), grpParam), "lblZeroAmount")),
      chkzy(Named(new QCheckBox(QStringLiteral("是否影响当日标准券可用"), grpParam), "chkzy")),
      lblFundCode(Named(new QLabel(grpParam), "lblFundCode")), cbbfund1(Named(new TQmComboBox(grpParam), "cbbfund1")),
      chkExchangeCurrency(
          Named(new QCheckBox(QStringLiteral("查询指定币种时,显示兑换后的金额"), grpParam), "chkExchangeCurrency")),
      btnOk(Named(new QPushButton(QStringLiteral("确定"), this), "btnOk")),
      btnCancel(Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel")), m_mode(mode) {
    setObjectName(QStringLiteral("fmParamConfig"));
    setWindowTitle(QStringLiteral("个人参数设置"));
    // The texts that contain the fund caption are set here, because the caption is only fetched at
    // run time.
    const QString fund = GetFundCaption();
    chkShowCancelFund->setText(QStringLiteral("未选择") + fund + QStringLiteral("条件时,不显示注销") + fund +
                               QStringLiteral("的数据"));
    chkChangeFund->setText(QStringLiteral("跨") + fund + QStringLiteral("资金划转时,缺省允许选择划入") + fund);
    lblFundCode->setText(QStringLiteral("在") + fund + QStringLiteral("名称前面显示:"));
    // Each item is a key and a text separated by a bar. The two combos use the same keys for
    // different fields: 1 is the opening cash balance here but the current fund balance in
    // chkEnable.
    cboAsset->SetItems({QStringLiteral("1|期初现金余额"), QStringLiteral("2|当前现金余额"),
                        QStringLiteral("3|可用头寸"), QStringLiteral("4|T+1日可用头寸")});
    chkEnable->SetItems({QStringLiteral("1|当前资金余额"), QStringLiteral("2|合计可用")});
    cbbfund1->SetItems(ParamFundCodeItems(fund));
    LayoutControls();
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmParamConfig::LayoutControls() {
    grpParam->setTitle(ParamGroupCaption(m_mode));
    auto* column = new QVBoxLayout(grpParam);
    // Every control goes into the column, shown or not, because a hidden widget takes no room in a
    // box layout. The order of the calls below is the order on screen.
    const auto add = [&](TParamControl control, QWidget* widget) {
        widget->setVisible(ParamControlShown(control, m_mode));
        column->addWidget(widget);
    };
    add(TParamControl::AutoQuery, chkAutoQuery);
    add(TParamControl::Asset, chkAsset);
    // Only the combo of the current mode enters the row. The other one, and outside mode 3 the
    // label too, stays a child of the group without a layout and would be drawn over its corner if
    // it were not hidden next.
    add(TParamControl::Asset, Row(grpParam, m_mode == u"3" ? lblEnable : nullptr, FieldsCombo()));
    (m_mode == u"3" ? cboAsset : chkEnable)->hide();
    lblEnable->setVisible(m_mode == u"3");
    add(TParamControl::ShowCancelFund, chkShowCancelFund);
    add(TParamControl::ChangeFund, chkChangeFund);
    add(TParamControl::InsShow, chkInsShow);
    add(TParamControl::BankTrade, chkBankTrade);
    add(TParamControl::ZeroAmount, chkIshowZeroAmount);
    add(TParamControl::ZeroAmount, lblZeroAmount);
    add(TParamControl::Zy, chkzy);
    add(TParamControl::FundCode, Row(grpParam, lblFundCode, cbbfund1));
    add(TParamControl::ExchangeCurrency, chkExchangeCurrency);
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grpParam, 1);
    layout->addLayout(buttons);
    setMinimumWidth(380);
    // Fits the height to the controls that this mode shows, so it has to come after the layout is
    // complete.
    adjustSize();
}

Tqmcheckcombo* TfmParamConfig::FieldsCombo() const {
    return m_mode == u"3" ? chkEnable : cboAsset;
}

void TfmParamConfig::LoadControls(const TqmPackage& package) {
    SetState(ReadParamConfig(package, m_mode));
}

// The combos need their items before this runs, since the fund code is checked against the item
// count.
void TfmParamConfig::SetState(const TParamConfigState& state) {
    chkAutoQuery->setChecked(state.autoQuery);
    chkAsset->setChecked(state.asset);
    FieldsCombo()->SetValue(state.assetFields);
    chkShowCancelFund->setChecked(state.showCancelFund);
    chkChangeFund->setChecked(state.changeFund);
    chkInsShow->setChecked(state.insShow);
    chkBankTrade->setChecked(state.bankTrade);
    chkIshowZeroAmount->setChecked(state.zeroAmount);
    chkzy->setChecked(state.zy);
    // An index beyond the list selects nothing: with three items, 2 is the last valid value and 3
    // becomes -1.
    cbbfund1->SetItemIndex(state.fundCode < cbbfund1->count() ? state.fundCode : -1);
    chkExchangeCurrency->setChecked(state.exchangeCurrency);
}

// Hidden controls are read as well; as the operator cannot change them, they give back what
// SetState put into them.
TParamConfigState TfmParamConfig::ControlState() const {
    TParamConfigState state;
    state.autoQuery = chkAutoQuery->isChecked();
    state.asset = chkAsset->isChecked();
    state.assetFields = FieldsCombo()->Text();
    state.showCancelFund = chkShowCancelFund->isChecked();
    state.changeFund = chkChangeFund->isChecked();
    state.insShow = chkInsShow->isChecked();
    state.bankTrade = chkBankTrade->isChecked();
    state.zeroAmount = chkIshowZeroAmount->isChecked();
    state.zy = chkzy->isChecked();
    state.fundCode = cbbfund1->ItemIndex();
    state.exchangeCurrency = chkExchangeCurrency->isChecked();
    return state;
}

bool ShowParamConfig(TqmPackage& package, const QString& mode) {
    TfmParamConfig dialog(mode);
    dialog.LoadControls(package);
    // The package is written only after this test, so leaving the dialog without OK costs nothing
    // but the dialog.
    if (dialog.ShowModal() != QDialog::Accepted)
        return false;
    WriteParamConfig(dialog.ControlState(), mode, package);
    return true;
}
