/*
 * Builds the search dialog for clearing configurations. Each row's tag names the column it
 * filters, with an optional suffix after the bar for the way of matching. The constructor creates
 * the rows and their data sources, DoFormInit loads the lists, and a change of market reloads the
 * stock types.
 */
#include "basedata/brokers/channels/BrokerConfigQuery.h"

#include <QFormLayout>
#include <QLabel>

#include "basedata/brokers/BrokerWording.h"
#include "basedata/brokers/channels/BrokerConfigSQL.h"
#include "basedata/brokers/channels/StockTypeChoices.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

TBrokerConfigQueryForm::TBrokerConfigQueryForm(QWidget* owner) : TfrmBaseMgntQryTemplate(owner) {
    setObjectName(QStringLiteral("BrokerConfigQueryForm"));
    auto* form = new QFormLayout(pnlCtl);
    fmMarket1 = NewBoundRow<TfmListFrame>(form, u"交易市场:", "fmMarket1", "c_market_no");
    // The column holds a comma list such as "1,2", so one type has to be found inside the text,
    // hence fulllike. The picker is left out of the multiple-choice loop below for the same
    // reason: a combined value would have to match as one piece.
    fmStockType1 = NewBoundRow<TfmListFrame>(form, u"证券类别:", "fmStockType1", "vc_stock_type|fulllike");
    fmdicClearagent = NewBoundRow<TfmDictionary>(form, u"清算机构:", "fmdicClearagent", "vc_clear_agent_code");
    fmdicBroker = NewBoundRow<TfmListFrame>(form, u"券商编号:", "fmdicBroker", "vc_broker_no");
    fmdiccleartype = NewBoundRow<TfmListFrame>(form, u"清算合笔方式:", "fmdiccleartype", "c_clear_type");
    fmdicclearpricetype =
        NewBoundRow<TfmListFrame>(form, u"清算数据价格模式:", "fmdicclearpricetype", "c_clear_price_type");
    edtBrokerNo = NewBoundRow<TQmEdit>(form, u"清算券商编号:", "edtBrokerNo", "vc_clear_broker_no|rightlike");
    edtBrokerName = NewBoundRow<TQmEdit>(form, u"清算券商名称:", "edtBrokerName", "vc_clear_broker_name|rightlike");
    // The cast gives the braced list a single element type; with a TfmDictionary pointer among the
    // others the loop would not compile.
    for (TfmListFrame* multi :
         {fmMarket1, static_cast<TfmListFrame*>(fmdicClearagent), fmdicBroker, fmdiccleartype, fmdicclearpricetype}) {
        multi->SetMultiSelect(true);
    }
    fmMarket1->SetDataSource(MarketPairs);
    fmStockType1->SetDataSource([this] { return StockTypeChoices(fmMarket1->GetValue()); });
    fmdicClearagent->SetDictionaryNo(60029);
    fmdicBroker->SetDataSource([] {
        return SelectPairs(QStringLiteral("select vc_broker_no,vc_broker_name from tbroker order by vc_broker_no"));
    });
    fmMarket1->setOnChange([this] { fmMarket1Change(); });
}

void TBrokerConfigQueryForm::DoFormInit() {
    TfrmBaseMgntQryTemplate::DoFormInit();
    for (TfmListFrame* picker : {fmMarket1, fmStockType1, static_cast<TfmListFrame*>(fmdicClearagent), fmdicBroker}) {
        picker->Refresh();
    }
    // All five modes can be searched for, while the edit dialog offers just 1, 2 and 5.
    fmdiccleartype->SetItems(ClearTypeNames());
    fmdicclearpricetype->SetItems({QStringLiteral("1|4位小数四舍五入"), QStringLiteral("2|4位小数截取"),
                                   QStringLiteral("3|3位小数四舍五入"), QStringLiteral("4|3位小数截取")});
    if (!IsBrokerDealerSite()) {
        return;
    }
    // The cast holds because the constructor gave pnlCtl a QFormLayout; another layout there would
    // need a change here. A field without a QLabel is skipped.
    auto* form = static_cast<QFormLayout*>(pnlCtl->layout());
    for (QWidget* field : std::initializer_list<QWidget*>{fmdicBroker, edtBrokerNo, edtBrokerName}) {
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(field))) {
            label->setText(BrokerDealerText(label->text()));
        }
    }
}

void TBrokerConfigQueryForm::fmMarket1Change() {
    fmStockType1->Refresh();
}
