#include "basedata/brokers/channels/BrokerchannelQuery.h"

#include <QFormLayout>

#include "basedata/brokers/channels/StockTypeChoices.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

TBrokerchannelRatioQueryForm::TBrokerchannelRatioQueryForm(QWidget* owner) : TfrmBaseMgntQryTemplate(owner) {
    setObjectName(QStringLiteral("BrokerchannelRatioQueryForm"));
    auto* form = new QFormLayout(pnlCtl);
    fmdicNetType = NewBoundRow<TfmListFrame>(form, u"网络类型:", "fmdicNetType", "c_network_type");
    fmMarket1 = NewBoundRow<TfmListFrame>(form, u"交易市场:", "fmMarket1", "vc_market_no|fulllike");
    fmdicbroker = NewBoundRow<TfmListFrame>(form, u"券商编号:", "fmdicbroker", "vc_broker_no");
    fmStockType1 = NewBoundRow<TfmListFrame>(form, u"证券类别:", "fmStockType1", "vc_stock_type|fulllike");
    fmdicLaunchFlag = NewBoundRow<TfmDictionary>(form, u"委托方式:", "fmdicLaunchFlag", "vc_launch_flag|fulllike");
    fmdicDMA = NewBoundRow<TfmListFrame>(form, u"委托处理方式:", "fmdicDMA", "vc_DMA|fulllike");
    fmdicEnable = NewBoundRow<TfmListFrame>(form, u"启用标志:", "fmdicEnable", "c_enable");
    edtChannelNO = NewBoundRow<TQmEdit>(form, u"通道编号:", "edtChannelNO", "vc_channel_no|rightlike");
    edtChannelName = NewBoundRow<TQmEdit>(form, u"通道名称:", "edtChannelName", "vc_channel_name|rightlike");
    for (TfmListFrame* multi : {fmdicNetType, fmdicbroker, fmdicEnable}) {
        multi->SetMultiSelect(true);
    }
    fmdicNetType->SetItems({QStringLiteral("0|单点直连"), QStringLiteral("1|Nyfix网络"),
                            QStringLiteral("2|Reuters网络"), QStringLiteral("3|彭博POSX平台")});
    fmMarket1->SetDataSource(MarketPairs);
    fmdicbroker->SetDataSource([] {
        return SelectPairs(QStringLiteral("select vc_broker_no,vc_broker_name from tbroker order by vc_broker_no"));
    });
    fmStockType1->SetDataSource([this] { return StockTypeChoices(fmMarket1->GetValue()); });
    fmdicLaunchFlag->SetDictionaryNo(10088);
    fmdicDMA->SetItems({QStringLiteral("1|DMA方式"), QStringLiteral("2|非DMA方式")});
    fmdicEnable->SetItems({QStringLiteral("0|未启用"), QStringLiteral("1|启用")});
    fmMarket1->setOnChange([this] { fmMarket1Change(); });
}

void TBrokerchannelRatioQueryForm::DoFormInit() {
    TfrmBaseMgntQryTemplate::DoFormInit();
    for (TfmListFrame* picker : {fmdicNetType, fmMarket1, fmdicbroker, fmStockType1,
                                 static_cast<TfmListFrame*>(fmdicLaunchFlag), fmdicDMA, fmdicEnable}) {
        picker->Refresh();
    }
}

void TBrokerchannelRatioQueryForm::fmMarket1Change() {
    fmStockType1->Refresh();
}
