/*
 * Builds the condition window of the fee list, with its controls bound to fee columns by name. The
 * constructor sets up sources, handlers and layout, and DoFormInit then loads the lists. The
 * market drives the security, security type, direction and kind pickers, and the fund drives the
 * combis; the other lists do not depend on a choice. Sources that need the market read it when
 * they run, so a change of market has to be followed by a refresh of those pickers.
 */
#include "basedata/derivatives/fees/BackFeeQuery.h"

#include <QFormLayout>

#include "basedata/derivatives/fees/BackFeeLists.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"

namespace {

const char* const kAllKinds = "select l_kind_no,vc_kind_name from tfuturekind order by l_kind_no";

} // namespace

TBackFeeQueryForm::TBackFeeQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmMarket1(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket1", "c_market_no")),
      fmFund1(NewBoundControl<TfmListFrame>(pnlCtl, "fmFund1", "l_fund_id")),
      fmCombi(NewBoundControl<TfmListFrame>(pnlCtl, "fmCombi", "l_combi_id|||2")),
      fmStockCode1(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmStockCode1", "")),
      edtInterCode(NewBoundControl<TQmEdit>(pnlCtl, "edtInterCode", "vc_inter_code")),
      fmdicbusin_class(NewBoundControl<TfmListFrame>(pnlCtl, "fmdicbusin_class", "c_busin_class")),
      fmDicfee(NewBoundControl<TfmListFrame>(pnlCtl, "fmDicfee", "c_fee_type")),
      fmStockType1(NewBoundControl<TfmListFrame>(pnlCtl, "fmStockType1", "c_stock_type")),
      cboStockCount(NewBoundControl<TQmComboBox>(pnlCtl, "cboStockCount", "c_stock_count")),
      fmDicshare(NewBoundControl<TfmListFrame>(pnlCtl, "fmDicshare", "c_share_flag")),
      fmEntrustDirection1(NewBoundControl<TfmListFrame>(pnlCtl, "fmEntrustDirection1", "c_entrust_direction")),
      dicBroker(NewBoundControl<TfmListFrame>(pnlCtl, "dicBroker", "vc_broker_no")),
      dictKind(NewBoundControl<TfmListFrame>(pnlCtl, "dictKind", "L_KIND_NO")) {
    setObjectName(QStringLiteral("BackFeeQueryForm"));
    // The security picker and the combo box are left out, so they are not switched to multiple
    // selection here.
    for (TfmListFrame* picker : {fmMarket1, fmFund1, fmCombi, fmdicbusin_class, fmDicfee, fmStockType1, fmDicshare,
                                 fmEntrustDirection1, dicBroker, dictKind}) {
        picker->SetMultiSelect(true);
    }
    fmMarket1->SetDataSource([] { return MarketPairs(); });
    fmdicbusin_class->SetDataSource([] { return DictionaryPairs(40396); });
    fmDicfee->SetDataSource([] { return DictionaryPairs(10028); });
    fmDicshare->SetDataSource([] { return DictionaryPairs(10047); });
    // The market is read inside the lambda at each run, not captured here, so a later Refresh sees
    // the current choice.
    fmStockType1->SetDataSource([this] { return StockTypePairs(fmMarket1->GetValue()); });
    fmEntrustDirection1->SetDataSource([this] { return EntrustDirectionPairs(fmMarket1->GetValue(), QString()); });
    // Lists brokers outside CN, broker '0' and the CN brokers of type '2'. Broker '0' has its own
    // test because a row without a country fails both country comparisons.
    dicBroker->SetDataSource([] {
        return SelectPairs(QStringLiteral(
            "select vc_broker_no,vc_broker_name from tbroker where vc_country_no <> 'CN' or vc_broker_no = '0' or "
            "(vc_country_no = 'CN' and c_type = '2') order by vc_broker_no"));
    });
    dictKind->SetDataSource([this] {
        const QString markets = fmMarket1->GetValue();
        // Several markets can be picked, so the column is searched for within the whole picked
        // text: with "1,2" picked, a kind of market 2 is found at position 3 and kept. Without a
        // market every kind is listed.
        return SelectPairs(markets.isEmpty()
                               ? QString::fromLatin1(kAllKinds)
                               : QStringLiteral("select l_kind_no,vc_kind_name from tfuturekind where instr(") +
                                     QuotedStr(markets) + QStringLiteral(",c_market_no)>0 order by l_kind_no"));
    });
    fmStockCode1->SetCodeLength(20);
    // The picker itself is bound to no column. The hidden edit carries the vc_inter_code condition
    // and has to follow each change of the picked security.
    fmStockCode1->setOnChange([this] { edtInterCode->SetAsString(fmStockCode1->GetInterCode()); });
    edtInterCode->hide();
    cboStockCount->SetItems({QString(), QStringLiteral("0|    多券"), QStringLiteral("1|    单券")});
    fmMarket1->setOnChange([this] { fmMarket1Change(); });
    fmFund1->setOnChange([this] { fmFund1Change(); });
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket1);
    layout->addRow(QStringLiteral("@JJ@编号:"), fmFund1);
    layout->addRow(QStringLiteral("@ZH@编号:"), fmCombi);
    layout->addRow(QStringLiteral("证券代码:"), fmStockCode1);
    layout->addRow(QStringLiteral("业务分类:"), fmdicbusin_class);
    layout->addRow(QStringLiteral("收费类别:"), fmDicfee);
    layout->addRow(QStringLiteral("证券类别:"), fmStockType1);
    layout->addRow(QStringLiteral("质押券个数:"), cboStockCount);
    layout->addRow(QStringLiteral("分合标志:"), fmDicshare);
    layout->addRow(QStringLiteral("委托方向:"), fmEntrustDirection1);
    layout->addRow(QStringLiteral("券商编号:"), dicBroker);
    layout->addRow(QStringLiteral("期货品种:"), dictKind);
}

// Fund and combi lists are handed over as finished items, while the pickers with a data source
// load through Refresh. No fund is chosen yet, so all combis are offered.
void TBackFeeQueryForm::DoFormInit() {
    fmFund1->SetItems(FeeFundItems());
    fmCombi->SetItems(FeeCombiItems(QString()));
    for (TfmListFrame* picker :
         {fmMarket1, fmdicbusin_class, fmDicfee, fmStockType1, fmDicshare, fmEntrustDirection1, dicBroker, dictKind}) {
        picker->Refresh();
    }
    fmStockCode1->Refresh();
}

// Reloads what depends on the market. A new picker whose source reads fmMarket1 has to be
// refreshed here too, or it goes on offering the entries of the previous market.
void TBackFeeQueryForm::fmMarket1Change() {
    fmStockCode1->SetMarkets(fmMarket1->GetValue());
    fmStockType1->Refresh();
    fmEntrustDirection1->Refresh();
    dictKind->Refresh();
}

// The combi list has no data source to refresh, so it is built anew from the picked funds; with
// none picked, or with "-1" among them, it holds all combis again.
void TBackFeeQueryForm::fmFund1Change() {
    fmCombi->SetItems(FeeCombiItems(fmFund1->GetValue()));
}
