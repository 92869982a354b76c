/*
 * Collects the search conditions for the exchange window's lists. The constructor builds a panel
 * for each of the three modes and FormCreate fills their pickers, so all panels exist whatever the
 * mode; FormShow then shows the one that fits. Choosing funds narrows the asset picker of the same
 * panel from the shared AllAssetList. OK checks the date ranges of the current mode and accepts
 * the dialog, after which callers read the values from the public controls.
 */
#include "holdings/dialogs/ExchangeSearch.h"

#include <vector>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/dialogs/FinderWidgets.h"
#include "platform/controls/OperatorPicker.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The first two columns of each row of a select, "id|name".
QStringList IdNameRows(const QString& sql) {
    QStringList rows;
    // The limit of 2 drops the further columns some of the selects name, so every picker gets
    // plain "id|name" items.
    FillStringsFromSQL(sql, rows, u'|', 2);
    return rows;
}

} // namespace

TfrExchangeSearch::TfrExchangeSearch(QWidget* owner, TFinderMode mode)
    : TQMForm(owner), lblTitle(Named(new QLabel(QStringLiteral("设置查询条件"), this), "lblTitle")),
      lblTitleDetail(Named(new QLabel(this), "lblTitleDetail")),
      btnOk(Named(new QPushButton(QStringLiteral("确定"), this), "btnOk")),
      btnCancel(Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel")), m_mode(mode) {
    setObjectName(QStringLiteral("frExchangeSearch"));
    setWindowTitle(QStringLiteral("查询"));
    QFont title = lblTitle->font();
    title.setBold(true);
    lblTitle->setFont(title);
    // The panels must be built before the layout, the validators and FormCreate below, which all
    // use the pointers set here.
    BuildPanel1();
    BuildPanel3();
    BuildPanel4();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblTitleDetail);
    // All three panels share one column; FormShow hides the two that are not wanted.
    for (QWidget* panel : {pnl1, pnl3, pnl4}) {
        layout->addWidget(panel);
    }
    layout->addStretch(1);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    const auto validate = [](TQmControl* control, auto handler) {
        // Returning true accepts the entry every time: the handler refreshes the dependent asset
        // picker and does not judge the value.
        control->setOnValidate([handler] {
            handler();
            return true;
        });
    };
    validate(fmFundCash, [this] { fmFundCashValidate(); });
    validate(fmFundChk, [this] { fmFundChkValidate(); });
    validate(fmFundSh, [this] { fmFundShValidate(); });
    FormCreate();
}

void TfrExchangeSearch::FormCreate() {
    const QStringList funds =
        IdNameRows(QStringLiteral("select a.l_fund_id,a.vc_fund_name,a.c_fund_status,a.vc_fund_code,a.c_fund_type from "
                                  "tfundinfo a where a.C_MULTI_CURRENCY='1' and ") +
                   qmFundRightLimitSQL(QStringLiteral("a.l_fund_id"), QStringLiteral("1")) +
                   QStringLiteral(" order by a.l_fund_id"));
    // System parameter 50907 selects whether asset units are listed by their number or by their
    // internal id.
    const QString order =
        GetSysParameter(50907, false) ? QStringLiteral("a.vc_asset_no") : QStringLiteral("a.l_asset_id");
    // Kept in full as the source for later narrowing, so clearing the fund choice can restore the
    // list without another query. Its order carries over to the narrowed lists.
    AllAssetList = IdNameRows(QStringLiteral("SELECT a.l_asset_id, a.vc_asset_name,a.vc_asset_no FROM tasset a, "
                                             "tfundinfo b WHERE a.l_fund_id = b.l_fund_id AND b.c_multi_currency = "
                                             "'1' AND") +
                              qmAssetRightLimitSQL(QStringLiteral("a.l_asset_id"), QStringLiteral("1")) +
                              QStringLiteral(" order by ") + order);
    for (TfmFund* fund : {fmFundCash, fmFundChk, fmFundSh}) {
        fund->SetItems(funds);
    }
    for (TfmAsset* asset : {fmAssetCash, fmAssetChk, fmAssetSh}) {
        asset->SetItems(AllAssetList);
    }
    for (TfmOperator* op : {fmOperOper, fmOperChk, fmOperatorSh, fmOperatorChkSh}) {
        op->Refresh();
    }
    cboChkStatus->SetItems({QStringLiteral("1|未复核"), QStringLiteral("3|复核通过"), QStringLiteral("4|复核拒绝"),
                            QStringLiteral("5|无效")});
    // The executed exchanges offer only the states "no review needed" and "passed", unlike the
    // review list above with its pending, refused and invalid ones.
    cboChkStatusSh->SetItems({QStringLiteral("2|无需复核"), QStringLiteral("3|复核通过")});
    // All ten date pickers are set here, including those of panels that are not shown, because the
    // mode can change later.
    SetServerDates(
        {dtpMin, dtpMax, dtpOperMin, dtpOperMax, dtpChkMin, dtpchkMax, dtpMinSh, dtpMaxSh, dtpChkMinSh, dtpChkMaxSh});
    const QStringList currencies = IdNameRows(QStringLiteral(
        "select a.VC_CURRENCY_NO, a.VC_CURRENCY_NAME from TCurrencyInfo a where a.C_USE_FLAG='1' order by "
        "a.VC_CURRENCY_NO"));
    for (TfmDictionary* currency : {fmCur, fmSrcCurChk, fmDesCurChk, fmSrcCurSh, fmDesCurSh}) {
        currency->SetItems(currencies);
    }
    // The review panel starts with the unreviewed records; this follows SetItems so that the value
    // has an item to match.
    cboChkStatus->SetValue(QStringLiteral("1"));
}

void TfrExchangeSearch::FormShow() {
    TQMForm::FormShow();
    // The mode is read when the dialog is shown, so SetSearchMode takes effect with the next
    // showing. A mode without a panel here leaves the panels and the detail title as they are.
    QWidget* shown = m_mode == TFinderMode::List         ? pnl1
                     : m_mode == TFinderMode::Review     ? pnl3
                     : m_mode == TFinderMode::Operations ? pnl4
                                                         : nullptr;
    if (!shown)
        return;
    for (QWidget* panel : {pnl1, pnl3, pnl4}) {
        panel->setVisible(panel == shown);
    }
    lblTitleDetail->setText(m_mode == TFinderMode::List ? QStringLiteral("设置资金管理的详细查询条件")
                            : m_mode == TFinderMode::Review ? QStringLiteral("设置资金管理复核的详细查询条件")
                                                            : QStringLiteral("设置资金类操作的详细查询条件"));
    // The panels differ in height, so the dialog is fitted again after the switch.
    adjustSize();
}

void TfrExchangeSearch::RestrictAssets(const TfmFund* fund, TfmAsset* asset) const {
    QSet<int> funds;
    // The fund picker gives its choice as ids joined by commas: "3,5" becomes the set {3, 5}.
    // Empty parts are skipped, so an empty value leaves the set empty.
    for (const QString& id : fund->GetValue().split(u',', Qt::SkipEmptyParts)) {
        funds.insert(id.trimmed().toInt());
    }
    if (funds.isEmpty()) {
        // No chosen fund means no restriction, so the whole list comes back rather than an empty
        // one.
        asset->SetItems(AllAssetList);
        return;
    }
    QStringList items;
    for (const QString& item : AllAssetList) {
        // The item holds no fund, so the fund is looked up by asset id: for "101|name" unit 101 is
        // fetched and kept if its l_fund_id is in the set.
        if (funds.contains(AssetA(item.section(u'|', 0, 0).toInt()).l_fund_id))
            items.append(item);
    }
    asset->SetItems(items);
}

// Each of the three validators pairs the fund and asset pickers of its own panel, so a choice in
// one panel leaves the others alone.
void TfrExchangeSearch::fmFundCashValidate() {
    RestrictAssets(fmFundCash, fmAssetCash);
}

void TfrExchangeSearch::fmFundChkValidate() {
    RestrictAssets(fmFundChk, fmAssetChk);
}

void TfrExchangeSearch::fmFundShValidate() {
    RestrictAssets(fmFundSh, fmAssetSh);
}

// Only the ranges of the current mode are checked. A reversed range left in a hidden panel
// therefore does not block OK.
void TfrExchangeSearch::btnOkClick() {
    std::vector<TPickerRange> ranges;
    if (m_mode == TFinderMode::List) {
        ranges = {FinderRange(TFinderDate::Plain, dtpMin, dtpMax)};
    } else if (m_mode == TFinderMode::Review) {
        // The occurrence and review dates are separate ranges, each tagged with its own kind.
        ranges = {FinderRange(TFinderDate::Occur, dtpOperMin, dtpOperMax),
                  FinderRange(TFinderDate::Review, dtpChkMin, dtpchkMax)};
    } else if (m_mode == TFinderMode::Operations) {
        ranges = {FinderRange(TFinderDate::Occur, dtpMinSh, dtpMaxSh),
                  FinderRange(TFinderDate::Review, dtpChkMinSh, dtpChkMaxSh)};
    }
    // When the check fails the dialog stays open with its values, so the user can correct them.
    if (CheckPickerRanges(ranges))
        accept();
}

void TfrExchangeSearch::BuildPanel1() {
    pnl1 = Named(new QWidget(this), "pnl1");
    fmFundCash = Named(new TfmFund(pnl1), "fmFundCash");
    fmAssetCash = Named(new TfmAsset(pnl1), "fmAssetCash");
    // This panel uses plain date pickers, while the other two use TickedDatePicker; btnOkClick
    // matches that by passing these as TFinderDate::Plain.
    dtpMin = Named(new TQmDateTimePicker(pnl1), "dtpMin");
    dtpMax = Named(new TQmDateTimePicker(pnl1), "dtpMax");
    fmCur = Named(new TfmDictionary(pnl1), "fmCur");
    TFinderGrid grid(pnl1);
    grid.Picker(fmFundCash, FundPickerCaption());
    grid.Picker(fmAssetCash, QStringLiteral("资产单元:"));
    grid.Labelled(QStringLiteral("起始日期:"), dtpMin);
    grid.Labelled(QStringLiteral("截止日期:"), dtpMax);
    grid.Picker(fmCur, QStringLiteral("币种:"));
}

// An exchange has two sides, so this panel and the next have a source and a target currency where
// the cash listing has one.
void TfrExchangeSearch::BuildPanel3() {
    pnl3 = Named(new QWidget(this), "pnl3");
    fmFundChk = Named(new TfmFund(pnl3), "fmFundChk");
    fmAssetChk = Named(new TfmAsset(pnl3), "fmAssetChk");
    fmOperOper = Named(new TfmOperator(pnl3), "fmOperOper");
    fmOperChk = Named(new TfmOperator(pnl3), "fmOperChk");
    dtpOperMin = TickedDatePicker(pnl3, "dtpOperMin");
    dtpOperMax = TickedDatePicker(pnl3, "dtpOperMax");
    dtpChkMin = TickedDatePicker(pnl3, "dtpChkMin");
    dtpchkMax = TickedDatePicker(pnl3, "dtpchkMax");
    cboChkStatus = Named(new Tqmcheckcombo(pnl3), "cboChkStatus");
    fmSrcCurChk = Named(new TfmDictionary(pnl3), "fmSrcCurChk");
    fmDesCurChk = Named(new TfmDictionary(pnl3), "fmDesCurChk");
    TFinderGrid grid(pnl3);
    grid.Picker(fmFundChk, FundPickerCaption());
    grid.Picker(fmAssetChk, QStringLiteral("资产单元:"));
    grid.Picker(fmOperOper, QStringLiteral("操作员:"));
    grid.Picker(fmOperChk, QStringLiteral("复核操作员:"));
    grid.Range(QStringLiteral("发生日期:"), dtpOperMin, dtpOperMax);
    grid.Range(QStringLiteral("复核日期:"), dtpChkMin, dtpchkMax);
    grid.Labelled(QStringLiteral("操作状态:"), cboChkStatus);
    grid.Picker(fmSrcCurChk, QStringLiteral("源币种:"));
    grid.Picker(fmDesCurChk, QStringLiteral("目标币种:"));
}

// Has the same conditions as the review panel but its own controls, so the values entered for one
// mode do not show up in the other.
void TfrExchangeSearch::BuildPanel4() {
    pnl4 = Named(new QWidget(this), "pnl4");
    fmFundSh = Named(new TfmFund(pnl4), "fmFundSh");
    fmAssetSh = Named(new TfmAsset(pnl4), "fmAssetSh");
    fmOperatorSh = Named(new TfmOperator(pnl4), "fmOperatorSh");
    fmOperatorChkSh = Named(new TfmOperator(pnl4), "fmOperatorChkSh");
    dtpMinSh = TickedDatePicker(pnl4, "dtpMinSh");
    dtpMaxSh = TickedDatePicker(pnl4, "dtpMaxSh");
    dtpChkMinSh = TickedDatePicker(pnl4, "dtpChkMinSh");
    dtpChkMaxSh = TickedDatePicker(pnl4, "dtpChkMaxSh");
    cboChkStatusSh = Named(new Tqmcheckcombo(pnl4), "cboChkStatusSh");
    fmSrcCurSh = Named(new TfmDictionary(pnl4), "fmSrcCurSh");
    fmDesCurSh = Named(new TfmDictionary(pnl4), "fmDesCurSh");
    TFinderGrid grid(pnl4);
    grid.Picker(fmFundSh, FundPickerCaption());
    grid.Picker(fmAssetSh, QStringLiteral("资产单元:"));
    grid.Picker(fmOperatorSh, QStringLiteral("操作员:"));
    grid.Picker(fmOperatorChkSh, QStringLiteral("复核操作员:"));
    grid.Range(QStringLiteral("发生日期:"), dtpMinSh, dtpMaxSh);
    grid.Range(QStringLiteral("复核日期:"), dtpChkMinSh, dtpChkMaxSh);
    grid.Labelled(QStringLiteral("操作状态:"), cboChkStatusSh);
    grid.Picker(fmSrcCurSh, QStringLiteral("源币种:"));
    grid.Picker(fmDesCurSh, QStringLiteral("目标币种:"));
}
