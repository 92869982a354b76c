/*
 * Lists the clearing configurations of the brokers and opens the dialogs to edit and search them.
 * Most of the frame is data: description() gathers the select, the table's fields, the grid
 * columns, the display texts and the two dialog classes, and the constructor hands it to the
 * template frame, which does the work. DoInit then adds what depends on the menu and the site,
 * namely the edit right and the broker wording.
 */
#include "basedata/brokers/channels/BrokerConfigSetFrame.h"

#include "basedata/brokers/BrokerWording.h"
#include "basedata/brokers/channels/BrokerConfigEdit.h"
#include "basedata/brokers/channels/BrokerConfigQuery.h"
#include "basedata/brokers/channels/BrokerConfigSQL.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/controls/DBGridEh.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The outer join keeps a configuration whose broker is missing from TBROKER; its name is then
// empty. The last two fields are constants, the same for every row, and their grid columns are
// hidden.
const char* const kListSQL = "select A.VC_BROKER_NO,\n"
                             "       B.VC_BROKER_NAME,\n"
                             "       A.C_MARKET_NO,\n"
                             "       A.VC_STOCK_TYPE,\n"
                             "       A.VC_CLEAR_BROKER_NO,\n"
                             "       A.VC_CLEAR_BROKER_NAME,\n"
                             "       A.VC_CLEAR_BIC_CODE,\n"
                             "       A.VC_CLEAR_PLACE,\n"
                             "       A.VC_CLEAR_PLACE_MARKET_NO,\n"
                             "       A.VC_CLEAR_AGENT_CODE,\n"
                             "       A.VC_CLEAR_BROKER_ACCOUNT,\n"
                             "       A.C_CLEAR_TYPE,\n"
                             "       A.C_CLEAR_PRICE_TYPE,\n"
                             "       A.C_CLEAR_BALANCE_TYPE,\n"
                             "       A.C_SEND_FLAG,\n"
                             "       A.VC_OMGEO_BROKER_TYPE,\n"
                             "       A.VC_OMGEO_BROKER_CODE,\n"
                             "       A.VC_OMGEO_BRMG,\n"
                             "       '正常' vc_input_flag,\n"
                             "       '正常' vc_check_flag\n"
                             "  FROM TBROKERCLEARCONFIG A, TBROKER B\n"
                             " WHERE A.VC_BROKER_NO = B.VC_BROKER_NO(+)";

// The field names have to match those of the select above. The captions use the ordinary broker
// wording, which DoInit replaces on a broker-dealer site.
QList<TColumnEh> columns() {
    return {GridColumn(u"券商编号", "VC_BROKER_NO", 70),
            GridColumn(u"券商名称", "VC_BROKER_NAME", 100),
            GridColumn(u"交易市场", "C_MARKET_NO", 80),
            GridColumn(u"证券类别", "VC_STOCK_TYPE", 80),
            GridColumn(u"清算券商编号", "VC_CLEAR_BROKER_NO", 90),
            GridColumn(u"清算券商名称", "VC_CLEAR_BROKER_NAME", 100),
            GridColumn(u"清算券商银行标识码", "VC_CLEAR_BIC_CODE", 120),
            GridColumn(u"交收地点代码", "VC_CLEAR_PLACE", 90),
            GridColumn(u"交收地点市场代码", "VC_CLEAR_PLACE_MARKET_NO", 110),
            GridColumn(u"清算机构代码", "VC_CLEAR_AGENT_CODE", 90),
            GridColumn(u"清算券商在清算机构的编号", "VC_CLEAR_BROKER_ACCOUNT", 150),
            GridColumn(u"清算合笔方式", "C_CLEAR_TYPE", 110),
            GridColumn(u"清算数据价格模式", "C_CLEAR_PRICE_TYPE", 110),
            GridColumn(u"操作类型", "VC_INPUT_FLAG", 70).hidden(),
            GridColumn(u"复核状态", "VC_CHECK_FLAG", 70).hidden(),
            GridColumn(u"OMGEO对账成交总金额计算模式", "C_CLEAR_BALANCE_TYPE", 170),
            GridColumn(u"发送CTM", "C_SEND_FLAG", 60),
            GridColumn(u"OMGEO编码类型", "VC_OMGEO_BROKER_TYPE", 90),
            GridColumn(u"OMGEO编号", "VC_OMGEO_BROKER_CODE", 80),
            GridColumn(u"OMGEO券商组编号", "VC_OMGEO_BRMG", 110)};
}

/// The name of a coded value, or the value as stored when it has none.
TFieldText namedOrStored(const QStringList& items) {
    // The list is captured by copy because the returned function outlives this call, while the
    // argument is a temporary from ClearTypeNames or ClearPriceTypeNames; a captured reference
    // would dangle.
    return [items](const QString& value, const TRowField&) { return ItemName(items, value, value); };
}

// Broker, market and stock types are listed apart from the other fields, as they identify a
// configuration. The stock types count there as one text, so "1,2" and "2,3" are different rows
// although both hold 2. It is the edit dialog's check on OK that finds such an overlap. A field
// added to the dialog also needs its place here, in the select and, if it is to be shown, in the
// columns.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmBrokerConfigSet"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(
            QStringLiteral("TBROKERCLEARCONFIG"),
            {QStringLiteral("VC_BROKER_NO"), QStringLiteral("C_MARKET_NO"), QStringLiteral("VC_STOCK_TYPE")},
            QStringLiteral("VC_CLEAR_BROKER_NO,VC_CLEAR_PLACE,VC_CLEAR_PLACE_MARKET_NO,VC_CLEAR_AGENT_CODE,"
                           "VC_CLEAR_BROKER_ACCOUNT,C_CLEAR_TYPE,C_CLEAR_PRICE_TYPE,VC_CLEAR_BIC_CODE,"
                           "VC_CLEAR_BROKER_NAME,C_CLEAR_BALANCE_TYPE,C_SEND_FLAG,VC_OMGEO_BROKER_TYPE,"
                           "VC_OMGEO_BROKER_CODE,VC_OMGEO_BRMG")
                .split(u',')),
        .columns = columns(),
        .fieldTexts = {{QStringLiteral("c_market_no"), MarketNameText()},
                       {QStringLiteral("vc_clear_agent_code"), DictionaryText(60029)},
                       {QStringLiteral("c_clear_balance_type"), DictionaryText(60698)},
                       {QStringLiteral("c_clear_type"), namedOrStored(ClearTypeNames())},
                       {QStringLiteral("c_clear_price_type"), namedOrStored(ClearPriceTypeNames())},
                       {QStringLiteral("c_send_flag"),
                        [](const QString& value, const TRowField&) {
                            // Any value other than 0, an empty one included, is shown as sent.
                            return value == u"0" ? QStringLiteral("不发送") : QStringLiteral("发送");
                        }}},
        .dialogs = TemplateDialogs<TBrokerConfigEditForm, TBrokerConfigQueryForm>(),
        .caption = QStringLiteral("券商清算配置信息维护"),
        .orderBy = QStringLiteral(" order by  vc_broker_no,c_market_no,vc_stock_type "),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TBrokerConfigSetFrameForm)

TBrokerConfigSetFrameForm::TBrokerConfigSetFrameForm(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {
    setObjectName(QStringLiteral("fmBrokerConfigSet"));
}

// Runs after the inherited init, so that the edit right and the caption set here are the ones that
// stay and the grid already has its columns when they are reworded.
void TBrokerConfigSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    // Editing depends on the character 2 anywhere in the menu's extra rights: "12" allows it, "13"
    // does not.
    CanEdit = MenuRight().GetExtraRight(MenuCodeOf(params)).contains(u'2');
    if (!IsBrokerDealerSite()) {
        return;
    }
    EntityCaption = QStringLiteral("经纪商清算配置信息维护");
    // The column is taken by reference, so the new caption lands in the grid's own list. A caption
    // without broker wording goes through the same call.
    for (int i = 0; i < dbgridEhInfo->Columns().size(); ++i) {
        TColumnEh& column = dbgridEhInfo->Column(i);
        column.Caption = BrokerDealerText(column.Caption);
    }
    // Sets the changed list again as a whole, once after the loop, so that the grid takes up the
    // new captions together.
    dbgridEhInfo->setColumns(dbgridEhInfo->Columns());
}
