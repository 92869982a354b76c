#include "basedata/brokers/channels/BrokerchannelEdit.h"

#include <exception>

#include "basedata/brokers/BrokerControls.h"
#include "basedata/brokers/channels/StockTypeChoices.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

namespace {

const char* const kForeignBrokersSQL =
    "select vc_broker_no,vc_broker_name from tbroker where vc_country_no<>'CN' order by vc_broker_no";
const char* const kStrategySQL = "select to_char(a.l_strategy_no)||'|'||a.vc_strategy_name vc_strategy from "
                                 "TBROKERSTRATEGY a order by a.l_strategy_no";

} // namespace

QStringList BrokerStrategyItems() {
    QStringList items = {QStringLiteral("0|无")};
    const QString sql = QString::fromLatin1(kStrategySQL);
    try {
        QStringList strategies;
        FillStringsFromSQL(sql, strategies, u'|', 0);
        items.append(strategies);
    } catch (const std::exception& error) {
        WriteNonEmptyLog(QStringLiteral("取算法失败！\r\nerror msg: ") + QString::fromUtf8(error.what()) +
                         QStringLiteral("\r\n") + QStringLiteral("出错SQL语句: ") + sql);
    }
    return items;
}

TBrokerchannelEditForm::TBrokerchannelEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), edtID(NewTaggedRow<TQmEdit>(pnlCtl, "通道序号", "edtID", "l_serial_no", 1)),
      fmdicNetType(NewTaggedRow<TfmDictionary>(pnlCtl, "网络类型:", "fmdicNetType", "c_network_type", 2)),
      edtChannelNO(NewTaggedRow<TQmEdit>(pnlCtl, "通道编号", "edtChannelNO", "vc_channel_no", 3)),
      edtChannelName(NewTaggedRow<TQmEdit>(pnlCtl, "通道名称", "edtChannelName", "vc_channel_name", 4)),
      fmdicbroker(NewTaggedRow<TfmListFrame>(pnlCtl, "券商编号:", "fmdicbroker", "vc_broker_no", 5)),
      fmMarket1(NewTaggedRow<TfmListFrame>(pnlCtl, "交易市场:", "fmMarket1", "vc_market_no", 6)),
      fmStockType1(NewTaggedRow<TfmListFrame>(pnlCtl, "证券类别:", "fmStockType1", "vc_stock_type", 7)),
      fmdicLaunchFlag(NewTaggedRow<TfmDictionary>(pnlCtl, "委托方式:", "fmdicLaunchFlag", "vc_launch_flag", 8)),
      fmdicDMA(NewTaggedRow<TfmListFrame>(pnlCtl, "委托处理方式:", "fmdicDMA", "vc_DMA", 9)),
      fmdicEnable(NewTaggedRow<TfmListFrame>(pnlCtl, "启用标志:", "fmdicEnable", "c_enable", 10)),
      edtallocationNO(
          NewTaggedRow<TQmEdit>(pnlCtl, "分配核对通道编号", "edtallocationNO", "vc_allocation_channel_no", 11)),
      edtmemo(NewTaggedRow<TQmEdit>(pnlCtl, "备注", "edtmemo", "vc_memo", 12)),
      fmDicSendType(
          NewTaggedRow<TfmListFrame>(pnlCtl, "组合委托发送方式:", "fmDicSendType", "c_listorder_sendtype", 13)),
      fmdctnryInterface(NewTaggedRow<TfmListFrame>(pnlCtl, "接口类型:", "fmdctnryInterface", "c_interface_type", 14)),
      fmrkt1(NewTaggedRow<TfmListFrame>(pnlCtl, "申报代码需要去除前缀0的市场:", "fmrkt1", "vc_remv_prefix_zero", 15)),
      cmbDefaultReportType(
          NewTaggedRow<TQmComboBox>(pnlCtl, "默认申报方式:", "cmbDefaultReportType", "C_DEFAULT_REPORT_TYPE", 16)),
      cmbDefaultStrategy(
          NewTaggedRow<TQmComboBox>(pnlCtl, "默认算法:", "cmbDefaultStrategy", "L_DEFAULT_STRATEGY_NO", 17)),
      QmComboBox1(NewTaggedRow<TQmComboBox>(pnlCtl, "FIX-GTD多日订单处理方式:", "QmComboBox1", "C_GTD_FLAG", 18)),
      QmComboBox2(NewTaggedRow<TQmComboBox>(pnlCtl, "FIX-备注信息处理方式:", "QmComboBox2", "C_TEXT_FLAG", 19)) {
    setObjectName(QStringLiteral("BrokerchannelEditForm"));
    edtID->SetKind(heInteger);
    // The good-till-date choices are wider than a row's standard control.
    QmComboBox1->setFixedWidth(220);
    const std::pair<TQmEdit*, int> lengths[] = {
        {edtChannelNO, 32}, {edtChannelName, 64}, {edtallocationNO, 32}, {edtmemo, 256}};
    for (const auto& [edit, length] : lengths) {
        edit->SetMaxLength(length);
    }
    RequireValues({edtID, fmdicNetType, edtChannelNO, edtChannelName, fmdicbroker, fmMarket1, fmStockType1,
                   fmdicLaunchFlag, fmdicDMA, fmdicEnable, edtallocationNO, fmDicSendType});
    fmdicNetType->SetDictionaryNo(60366);
    fmdicLaunchFlag->SetDictionaryNo(10088);
    for (TfmListFrame* multi :
         std::initializer_list<TfmListFrame*>{fmMarket1, fmStockType1, fmdicLaunchFlag, fmdicDMA, fmrkt1}) {
        multi->SetMultiSelect(true);
    }
    fmdicbroker->SetDataSource([] { return SelectPairs(QString::fromLatin1(kForeignBrokersSQL)); });
    fmMarket1->SetDataSource(MarketPairs);
    fmrkt1->SetDataSource(MarketPairs);
    fmStockType1->SetDataSource([this] { return StockTypeChoices(fmMarket1->GetValue()); });
    fmdicDMA->SetItems({QStringLiteral("1|DMA方式"), QStringLiteral("2|非DMA方式")});
    fmdicEnable->SetItems({QStringLiteral("0|未启用"), QStringLiteral("1|启用")});
    fmDicSendType->SetItems({QStringLiteral("1|单笔发送 list order"), QStringLiteral("2|合笔发送 list order"),
                             QStringLiteral("3|发送 single order")});
    fmMarket1->setOnChange([this] { fmMarket1Change(); });
    fmdicNetType->setOnChange([this] { fmdicNetTypeChange(); });
}

void TBrokerchannelEditForm::DoFormInit() {
    TfrmBaseMgntOptTemplate::DoFormInit();
    for (TfmListFrame* picker : std::initializer_list<TfmListFrame*>{fmdicNetType, fmMarket1, fmrkt1, fmdicbroker,
                                                                     fmdicLaunchFlag, fmdicDMA, fmdicEnable}) {
        picker->Refresh();
    }
    fmdicEnable->SetValue(QStringLiteral("1"));
    cmbDefaultStrategy->SetItems(BrokerStrategyItems());
    cmbDefaultStrategy->SetItemIndex(0);
    fmDicSendType->Refresh();
    fmDicSendType->SetValue(QStringLiteral("1"));
    fmdctnryInterface->SetItems({QStringLiteral("1|FIX接口"), QStringLiteral("2|API接口")});
    cmbDefaultReportType->SetItems(
        {QStringLiteral("0| 无"), QStringLiteral("1| FIX 申报"), QStringLiteral("2| 人工申报")});
    QmComboBox1->SetItems(
        {QStringLiteral("0| ExpireDate+ExpireTime"), QStringLiteral("1| ExpireDate"), QStringLiteral("2| ExpireTime")});
    QmComboBox2->SetItems({QStringLiteral("0| 发送"), QStringLiteral("1| 不发送")});
}

void TBrokerchannelEditForm::DoAddInit() {
    TfrmBaseMgntOptTemplate::DoAddInit();
    GreyControl(edtID);
    edtID->SetAsString(QStringLiteral("自动生成"));
}

void TBrokerchannelEditForm::FormShow() {
    TfrmBaseMgntOptTemplate::FormShow();
    fmdicNetTypeChange();
    SortDialogRows(*this);
}

void TBrokerchannelEditForm::fmMarket1Change() {
    fmStockType1->Refresh();
}

void TBrokerchannelEditForm::fmdicNetTypeChange() {
    const bool direct = fmdicNetType->GetValue() == u"0";
    if (!direct) {
        fmdctnryInterface->SetValue(QString());
    }
    fmdctnryInterface->setVisible(direct);
    TaggedCaption(fmdctnryInterface)->setVisible(direct);
}

void TBrokerchannelEditForm::btnOkClick(QObject* sender) {
    if (Mode == TEditMode::Add) {
        edtID->SetAsString(QString::number(
            ExecuteSQL(QStringLiteral(" select max(l_serial_no) from tbrokerchannel")).toLongLong() + 1));
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}
