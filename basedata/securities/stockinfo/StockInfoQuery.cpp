// The security query dialog.
#include "basedata/securities/stockinfo/StockInfoQuery.h"

#include <QFormLayout>

#include "basedata/securities/SecurityPickers.h"
#include "basedata/securities/stockinfo/StockInfoEditControls.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"

namespace {

// Turns a comma-separated value into a list: "1,,2" gives the two codes 1 and 2, and an empty text
// gives an empty list. Without SkipEmptyParts an empty text would give a list holding one empty
// code.
QStringList codes(const QString& list) {
    return list.split(u',', Qt::SkipEmptyParts);
}

} // namespace

TStockInfoQueryForm::TStockInfoQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmMarket1(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket1", "c_market_no")),
      fmDicAssetClass(NewDictionaryPicker(pnlCtl, "fmDicAssetClass", "C_ASSET_CLASS", 10036, true)),
      fmStockType1(NewBoundControl<TfmListFrame>(pnlCtl, "fmStockType1", "c_stock_type")),
      fmDicStopFlag(NewDictionaryPicker(pnlCtl, "fmDicStopFlag", "c_stop_flag", 10015, true)),
      fmDicDefaultPrice(NewDictionaryPicker(pnlCtl, "fmDicDefaultPrice", "C_DEFAULT_PRICE", 10022, true)),
      fmdicCodeType(NewDictionaryPicker(pnlCtl, "fmdicCodeType", "", 60020, false)),
      fmWzStockCode1(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmWzStockCode1", "vc_report_code|rightlike")),
      chkStockPrice(
          NewBoundControl<TQmCheckBox>(pnlCtl, "chkStockPrice", "abs(en_last_price - en_fair_price2)*1e8|>=|")),
      QmedtIntercode(NewBoundControl<TQmEdit>(pnlCtl, "QmedtIntercode", "vc_inter_code")),
      fmDicMixedType(NewDictionaryPicker(pnlCtl, "fmDicMixedType", "vc_mixed_type|instr", 10073, true)),
      fmStockCode1(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmStockCode1", "vc_frozen_code|rightlike")),
      fmStockCode2(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmStockCode2", "vc_asset_relative_code|rightlike")),
      fmDicCustomClass(NewDictionaryPicker(pnlCtl, "fmDicCustomClass", "vc_custom_class|instrc|0", 60655, true)) {
    setObjectName(QStringLiteral("StockInfoQueryForm"));
    fmMarket1->SetMultiSelect(true);
    fmStockType1->SetMultiSelect(true);
    fmWzStockCode1->SetCheckExist(true);
    fmWzStockCode1->SetCodeLength(20);
    for (TfmWzStockCode* code : {fmStockCode1, fmStockCode2}) {
        code->SetCodeLength(8);
    }
    chkStockPrice->setText(QStringLiteral("只显示公允价2与最新价不同的证券"));
    // Neither hidden control gets a row in layoutControls. QmedtIntercode is handed to the code
    // link below.
    QmedtIntercode->hide();
    fmDicCustomClass->hide();
    // Has to come after its three controls exist and before connectLinks, which calls through
    // m_codeLink. DoFormInit, FormShow and btnOkClick also use the pointer without testing it.
    m_codeLink = std::make_unique<TStockCodeTypeLink>(QStringLiteral("StockInfoQuery"), fmdicCodeType, fmWzStockCode1,
                                                      QmedtIntercode);
    layoutControls();
    connectLinks();
}

void TStockInfoQueryForm::layoutControls() {
    auto* layout = new QFormLayout(pnlCtl);
    const std::initializer_list<std::pair<const char*, QWidget*>> rows = {
        {"交易市场:", fmMarket1},         {"资产类别:", fmDicAssetClass},
        {"证券类别:", fmStockType1},      {"停牌标志:", fmDicStopFlag},
        {"价格模式:", fmDicDefaultPrice}, {"代码类型:", fmdicCodeType},
        {"证券代码:", fmWzStockCode1},    {"", chkStockPrice},
        {"杂项分类:", fmDicMixedType},    {"委托冻结代码:", fmStockCode1},
        {"估值关联代码:", fmStockCode2}};
    for (const auto& [caption, control] : rows) {
        layout->addRow(QString::fromUtf8(caption), control);
    }
}

// A change of market narrows the code control to the chosen markets and reloads the security
// types. A change of asset class touches the types only.
void TStockInfoQueryForm::connectLinks() {
    fmMarket1->setOnChange([this] {
        fmWzStockCode1->SetMarkets(fmMarket1->GetValue());
        fmStockType1->Refresh();
    });
    fmDicAssetClass->setOnChange([this] { fmStockType1->Refresh(); });
    m_codeLink->Connect();
}

void TStockInfoQueryForm::DoFormInit() {
    TfrmBaseMgntQryTemplate::DoFormInit();
    fmMarket1->SetDataSource(MarketSource([](const QString&) { return true; }));
    // The two lambdas read the market and asset class pickers when the source calls them, not now.
    // That is why connectLinks only has to call Refresh: the source then sees the current choice.
    // The last argument accepts each type it is offered.
    fmStockType1->SetDataSource(StockTypeSource([this] { return codes(fmMarket1->GetValue()); },
                                                [this] { return codes(fmDicAssetClass->GetValue()); },
                                                [](const QString&) { return true; }));
    // Each stage of the dialog runs the base class first and the link second: Load here, Show in
    // FormShow.
    m_codeLink->Load();
}

void TStockInfoQueryForm::FormShow() {
    TfrmBaseMgntQryTemplate::FormShow();
    m_codeLink->Show();
}

// The order is reversed for OK: the base handler is passed to the link as a callback, so the link
// decides whether and when the query goes ahead. Calling the base directly here would bypass it.
void TStockInfoQueryForm::btnOkClick() {
    m_codeLink->Accept([this] { TfrmBaseMgntQryTemplate::btnOkClick(); });
}
