/*
 * Builds the query dialog of the security history from controls that each carry the column and
 * operator they stand for, such as "l_date|>=". The constructor creates and links the controls,
 * DoFormInit gives them data sources and default values, and FormShow lets the code link update
 * itself. On OK the day span is checked first, and then m_codeLink receives the base class's OK
 * handling as a callback.
 */
#include "basedata/securities/history/StockInfoHisQuery.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "basedata/securities/SecurityPickers.h"
#include "basedata/securities/stockinfo/StockInfoEditControls.h"
#include "common/comm/qmComm.h"
#include "common/reference/MarketClock.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/TemplateLayout.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"

namespace {

// Skipping empty parts makes an empty selection an empty list and not a list with one empty code.
// "1,,2" gives the two codes 1 and 2.
QStringList codes(const QString& list) {
    return list.split(u',', Qt::SkipEmptyParts);
}

} // namespace

TStockInfoHisQueryForm::TStockInfoHisQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), dtpDateMin(NewBoundControl<TQmDateTimePicker>(pnlCtl, "dtpDateMin", "l_date|>=")),
      dtpDateMax(NewBoundControl<TQmDateTimePicker>(pnlCtl, "dtpDateMax", "l_date|<=")),
      fmMarket1(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket1", "c_market_no")),
      fmDicAssetClass(NewDictionaryPicker(pnlCtl, "fmDicAssetClass", "C_ASSET_CLASS", 10036, true)),
      fmDicStopFlag(NewDictionaryPicker(pnlCtl, "fmDicStopFlag", "c_stop_flag", 10015, true)),
      fmDicDefaultPrice(NewDictionaryPicker(pnlCtl, "fmDicDefaultPrice", "C_DEFAULT_PRICE", 10022, true)),
      fmStockType1(NewBoundControl<TfmListFrame>(pnlCtl, "fmStockType1", "c_stock_type")),
      fmWzStockCode1(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmWzStockCode1", "vc_report_code|rightlike")),
      edtMaxCount(NewBoundControl<TQmEdit>(pnlCtl, "edtMaxCount", "rownum|<=")),
      fmdicCodeType(NewDictionaryPicker(pnlCtl, "fmdicCodeType", "", 60020, false)),
      QmedtIntercode(NewBoundControl<TQmEdit>(pnlCtl, "QmedtIntercode", "vc_inter_code")) {
    setObjectName(QStringLiteral("StockInfoHisQueryForm"));
    fmMarket1->SetMultiSelect(true);
    fmStockType1->SetMultiSelect(true);
    fmWzStockCode1->SetCheckExist(true);
    fmWzStockCode1->SetCodeLength(20);
    edtMaxCount->SetKind(heInteger);
    // This edit is bound to vc_inter_code but has no row in layoutControls. It stays hidden and is
    // handed to m_codeLink together with the code type and the code picker.
    QmedtIntercode->hide();
    m_codeLink = std::make_unique<TStockCodeTypeLink>(QStringLiteral("StockInfoHisQuery"), fmdicCodeType,
                                                      fmWzStockCode1, QmedtIntercode);
    layoutControls();
    // A market change affects two other controls: the code picker is given the new markets, and
    // the security type list is rebuilt because its source depends on the market. Without the
    // refresh it would keep offering the types of the earlier selection.
    fmMarket1->setOnChange([this] {
        fmWzStockCode1->SetMarkets(fmMarket1->GetValue());
        fmStockType1->Refresh();
    });
    fmDicAssetClass->setOnChange([this] { fmStockType1->Refresh(); });
    m_codeLink->Connect();
}

void TStockInfoHisQueryForm::layoutControls() {
    auto* layout = new QFormLayout(pnlCtl);
    // Both date pickers share one row, so the eleven bound controls need nine rows here. The
    // captions are UTF-8 char strings, hence the fromUtf8 below.
    const std::initializer_list<std::pair<const char*, QWidget*>> rows = {
        {"日    期:", QueryRangeRow(pnlCtl, dtpDateMin, dtpDateMax)},
        {"交易市场:", fmMarket1},
        {"资产类别:", fmDicAssetClass},
        {"停牌标志:", fmDicStopFlag},
        {"价格模式:", fmDicDefaultPrice},
        {"证券类别:", fmStockType1},
        {"代码类型:", fmdicCodeType},
        {"证券代码:", fmWzStockCode1},
        {"查询数据量:", edtMaxCount}};
    for (const auto& [caption, control] : rows) {
        layout->addRow(QString::fromUtf8(caption), control);
    }
}

void TStockInfoHisQueryForm::DoFormInit() {
    TfrmBaseMgntQryTemplate::DoFormInit();
    fmMarket1->SetDataSource(MarketSource([](const QString&) { return true; }));
    // The lambdas read the pickers at the time the source asks, so a Refresh from the change
    // handlers sees the current markets and asset classes. Passing the values themselves would
    // freeze the selection as it was at initialisation. The last lambda accepts every type.
    fmStockType1->SetDataSource(StockTypeSource([this] { return codes(fmMarket1->GetValue()); },
                                                [this] { return codes(fmDicAssetClass->GetValue()); },
                                                [](const QString&) { return true; }));
    // Starting values are at most 10000 rows and the range from the cached last initialisation
    // date to the current one. The user can change them before OK.
    edtMaxCount->SetAsString(QStringLiteral("10000"));
    dtpDateMin->SetDateInt(GetCachedLastInitDate());
    dtpDateMax->SetDateInt(GetInitDate());
    m_codeLink->Load();
}

void TStockInfoHisQueryForm::FormShow() {
    TfrmBaseMgntQryTemplate::FormShow();
    m_codeLink->Show();
}

// CheckHisQueryDays returns true when the range is refused. The early return then skips the base
// handler, so the dialog stays open and the dates can be corrected.
void TStockInfoHisQueryForm::btnOkClick() {
    QString message;
    if (CheckHisQueryDays(dtpDateMin->DateInt(), dtpDateMax->DateInt(), message)) {
        ShowWarningBox(message);
        return;
    }
    m_codeLink->Accept([this] { TfrmBaseMgntQryTemplate::btnOkClick(); });
}
