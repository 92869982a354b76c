/*
 * Describes the FIX tag list to the template frame and registers the frame that shows it. The
 * description carries the select, the key and value columns, the grid columns, the text functions
 * and the two dialogs, and the base class works from it. Stored codes stay in the dataset; the
 * text functions turn them into names for display. The frame itself only narrows the template to
 * modifying, by hiding two buttons and setting CanEdit.
 */
#include "basedata/funds/markets/SpecialTagSetFrame.h"

#include <QToolButton>

#include "basedata/funds/markets/SpecialTagEdit.h"
#include "basedata/funds/markets/SpecialTagQuery.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Pairs field names with functions that turn a stored code into the text shown. The codes for
// "all", -1 or 0 by field, are caught before the ordinary lookup. The shared lookups are made once
// and captured by value, because the lambdas outlive this function.
TFieldTexts specialTagTexts() {
    const TFieldText yesNo = YesNoText();
    const TFieldText marketName = MarketNameText();
    const TFieldText area = DictionaryText(60065);
    return {{QStringLiteral("vc_fund_name"),
             [](const QString& text, const TRowField&) {
                 // The field holds the fund id, not a name: -1 gives the "all" text and an empty
                 // id stays empty. Without the empty case toInt would yield 0 and fund 0 would be
                 // looked up.
                 return text == u"-1"    ? QStringLiteral("所有") + GetFundCaption()
                        : text.isEmpty() ? QString()
                                         : FundInfoA(text.toInt()).vc_fund_name;
             }},
            {QStringLiteral("vc_asset_name"),
             [](const QString& text, const TRowField&) {
                 // The same three cases as for the fund, with the unit id looked up in the asset
                 // units.
                 return text == u"-1"    ? QStringLiteral("所有资产单元")
                        : text.isEmpty() ? QString()
                                         : AssetA(text.toInt()).vc_asset_name;
             }},
            {QStringLiteral("vc_broker_name"),
             [](const QString& text, const TRowField& row) {
                 // Decides by the broker number in the same row, since the name comes from the
                 // joined tbroker row and may be empty for -1.
                 return row(QStringLiteral("vc_broker_no")) == u"-1" ? QStringLiteral("所有券商") : text;
             }},
            {QStringLiteral("vc_area"),
             [area](const QString& text, const TRowField& row) {
                 return text == u"-1" ? QStringLiteral("所有区域") : area(text, row);
             }},
            {QStringLiteral("c_market_no"),
             [marketName](const QString& text, const TRowField& row) {
                 return text == u"0" ? QStringLiteral("所有市场") : marketName(text, row);
             }},
            {QStringLiteral("c_value_type"), ItemText(TagValueTypeItems())},
            {QStringLiteral("c_send_cancel"), yesNo},
            {QStringLiteral("c_can_modify"), yesNo},
            {QStringLiteral("c_repeatgroup_mode"), ItemText(RepeatGroupModeItems())}};
}

// The select returns L_FUND_ID and L_ASSET_ID twice, the second time under the name columns'
// aliases, which is why specialTagTexts finds ids there. The outer join keeps a tag whose broker
// number has no tbroker row.
TListFrameDescription description() {
    const QString fund = GetFundCaption();
    // DescribeTable takes the key columns first and the other columns second. Fund and unit belong
    // to the first list, which is why the edit dialog locks them.
    return {
        .name = QStringLiteral("fmSpecialTagSet"),
        .listSQL = QStringLiteral(
            "select  T.L_FUND_ID,T.L_FUND_ID VC_FUND_NAME,T.L_ASSET_ID,T.L_ASSET_ID VC_ASSET_NAME,T.VC_BROKER_NO,"
            "B.VC_BROKER_NAME,T.VC_AREA,T.C_MARKET_NO,T.L_ORDER,T.L_TAG,T.C_VALUE_TYPE,T.C_SEND_CANCEL,T.C_CAN_MODIFY,"
            "T.VC_VALUE,T.VC_REMARK,T.C_REPEATGROUP_MODE, '正常' vc_input_flag, '正常' vc_check_flag FROM TSPECIALTAG "
            "T,TBROKER B WHERE T.VC_BROKER_NO=B.VC_BROKER_NO(+)"),
        .table = DescribeTable(QStringLiteral("tspecialtag"),
                               {QStringLiteral("VC_BROKER_NO"), QStringLiteral("VC_AREA"),
                                QStringLiteral("C_MARKET_NO"), QStringLiteral("L_ORDER"), QStringLiteral("L_TAG"),
                                QStringLiteral("L_FUND_ID"), QStringLiteral("L_ASSET_ID")},
                               {QStringLiteral("C_VALUE_TYPE"), QStringLiteral("C_SEND_CANCEL"),
                                QStringLiteral("C_CAN_MODIFY"), QStringLiteral("VC_VALUE"), QStringLiteral("VC_REMARK"),
                                QStringLiteral("C_REPEATGROUP_MODE")}),
        .columns = {GridColumn(u"券商编号", "VC_BROKER_NO", 80), GridColumn(u"券商名称", "VC_BROKER_NAME", 100),
                    GridColumn(u"区域", "VC_AREA", 80), GridColumn(u"交易市场", "C_MARKET_NO", 80),
                    GridColumn(fund + QStringLiteral("编号"), "L_FUND_ID", 80),
                    GridColumn(fund + QStringLiteral("名称"), "VC_FUND_NAME", 120),
                    GridColumn(u"资产单元编号", "L_ASSET_ID", 80), GridColumn(u"资产单元名称", "VC_ASSET_NAME", 120),
                    GridColumn(u"Tag顺序", "L_ORDER", 60), GridColumn(u"填入FIX报文的Tag值", "L_TAG", 80),
                    GridColumn(u"填入FIX报文的Tag值类型", "C_VALUE_TYPE", 100),
                    GridColumn(u"撤单委托是否发送此Tag", "C_SEND_CANCEL", 100),
                    GridColumn(u"能否修改", "C_CAN_MODIFY", 60), GridColumn(u"填入FIX报文中的值", "VC_VALUE", 120),
                    GridColumn(u"备注", "VC_REMARK", 120), GridColumn(u"重复组发送模式", "C_REPEATGROUP_MODE", 140)},
        .fieldTexts = specialTagTexts(),
        .dialogs = TemplateDialogs<TSpecialTagEditForm, TQuerySpecialTagForm>(),
        .caption = QStringLiteral("MAVU动态Tag配置"),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TSpecialTagSetFrameForm)

TSpecialTagSetFrameForm::TSpecialTagSetFrameForm(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {
    // The template's buttons still exist after this, so base code that uses their pointers keeps
    // working; they are just not shown.
    btnAdd->hide();
    btnDelete->hide();
}

void TSpecialTagSetFrameForm::DoInit(const QString& params) {
    // The base runs first, so whatever it does to CanEdit is overridden by the line after it.
    TfmBaseMgntTemplateFrame::DoInit(params);
    CanEdit = true;
}
