#include "basedata/brokers/channels/BrokerchannelSetFrame.h"

#include "basedata/brokers/channels/BrokerchannelEdit.h"
#include "basedata/brokers/channels/BrokerchannelQuery.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/memtable/Tabmem.h"

namespace {

const char* const kListSQL = " select  A.*,B.VC_BROKER_NAME, '正常' vc_input_flag, '正常' vc_check_flag FROM   "
                             "TBROKERCHANNEL  A, TBROKER B WHERE  A.VC_BROKER_NO=B.VC_BROKER_NO(+)   ";

QList<TColumnEh> columns() {
    return {GridColumn(u"通道序号", "L_SERIAL_NO", 60),
            GridColumn(u"网络类型", "C_NETWORK_TYPE", 80),
            GridColumn(u"通道编号", "VC_CHANNEL_NO", 80),
            GridColumn(u"通道名称", "VC_CHANNEL_NAME", 120),
            GridColumn(u"券商编号", "VC_BROKER_NO", 70),
            GridColumn(u"券商名称", "VC_BROKER_NAME", 100),
            GridColumn(u"交易市场", "VC_MARKET_NO", 80),
            GridColumn(u"证券类别", "VC_STOCK_TYPE", 80),
            GridColumn(u"委托方式", "VC_LAUNCH_FLAG", 80),
            GridColumn(u"委托处理方式", "VC_DMA", 90),
            GridColumn(u"启用标志", "C_ENABLE", 60),
            GridColumn(u"分配核对通道编号", "VC_ALLOCATION_CHANNEL_NO", 110),
            GridColumn(u"组合委托发送方式", "C_LISTORDER_SENDTYPE", 120),
            GridColumn(u"备注", "VC_MEMO", 100),
            GridColumn(u"操作类型", "VC_INPUT_FLAG", 70).hidden(),
            GridColumn(u"复核状态", "VC_CHECK_FLAG", 70).hidden(),
            GridColumn(u"接口类型", "C_INTERFACE_TYPE", 70),
            GridColumn(u"申报代码需要去除前缀0的市场", "VC_REMV_PREFIX_ZERO", 170),
            GridColumn(u"默认申报方式", "C_DEFAULT_REPORT_TYPE", 90),
            GridColumn(u"默认算法", "L_DEFAULT_STRATEGY_NO", 70),
            GridColumn(u"FIX-GTD多日订单处理方式", "C_GTD_FLAG", 150),
            GridColumn(u"备注信息处理方式", "C_TEXT_FLAG", 110)};
}

/// The text of the item whose code is the value, empty for any other value.
TFieldText texts(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items) {
        list.append(QString::fromUtf8(item));
    }
    return ItemText(list);
}

TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmBrokerchannelSet"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(QStringLiteral("TBROKERCHANNEL"), {QStringLiteral("L_SERIAL_NO")},
                               QStringLiteral("C_NETWORK_TYPE,VC_CHANNEL_NO,VC_CHANNEL_NAME,VC_BROKER_NO,VC_MARKET_NO,"
                                              "VC_STOCK_TYPE,VC_LAUNCH_FLAG,VC_DMA,C_ENABLE,VC_ALLOCATION_CHANNEL_NO,"
                                              "VC_MEMO,C_LISTORDER_SENDTYPE,C_INTERFACE_TYPE,VC_REMV_PREFIX_ZERO,"
                                              "C_DEFAULT_REPORT_TYPE,L_DEFAULT_STRATEGY_NO,C_GTD_FLAG,C_TEXT_FLAG")
                                   .split(u',')),
        .columns = columns(),
        .fieldTexts = {{QStringLiteral("c_network_type"), DictionaryText(60366)},
                       {QStringLiteral("c_enable"), texts({"0|未启用", "1|启用"})},
                       {QStringLiteral("c_listorder_sendtype"),
                        texts({"1|单笔发送 list order", "2|合笔发送 list order", "3|发送 single order"})},
                       {QStringLiteral("c_interface_type"), texts({"1|FIX接口", "2|API接口"})},
                       {QStringLiteral("c_gtd_flag"),
                        texts({"0|ExpireDate+ExpireTime", "1|ExpireDate", "2|ExpireTime"})},
                       {QStringLiteral("c_text_flag"), texts({"0|发送", "1|不发送"})}},
        .dialogs = TemplateDialogs<TBrokerchannelEditForm, TBrokerchannelRatioQueryForm>(),
        .caption = QStringLiteral("券商交易通道信息维护"),
        .orderBy = QStringLiteral(" order by l_serial_no  "),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TBrokerchannelSetFrameForm)

TBrokerchannelSetFrameForm::TBrokerchannelSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()) {
    setObjectName(QStringLiteral("fmBrokerchannelSet"));
}

void TBrokerchannelSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    CanEdit = MenuRight().GetExtraRight(MenuCodeOf(params)).contains(u'3');
}
