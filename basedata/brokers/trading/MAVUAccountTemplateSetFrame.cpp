/*
 * Supplies the list page for account templates, almost entirely as data. The description function
 * bundles the select, the table's fields, the grid columns, the display texts and the edit and
 * query dialogs, and the constructor hands that bundle to the base frame. The only behaviour added
 * here is a row count footer and the edit right granted in DoInit.
 */
#include "basedata/brokers/trading/MAVUAccountTemplateSetFrame.h"

#include "basedata/brokers/trading/MAVUAccountTemplateEdit.h"
#include "basedata/brokers/trading/MAVUAccountTemplateQuery.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/TableDescription.h"

namespace {

// The select returns both flag columns as the constant 正常, so every row carries the same input and
// check state. Dictionary 60360 and the two status texts are repeated in the edit dialog's
// DoFormInit; change them in both places, or the grid and the dialog will show different words for
// one value.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmMAVUAccountTemplateSet"),
        .listSQL = QStringLiteral(
            "select L_ACCOUNT_TEMPLATE_ID, VC_ACCOUNT_TEMPLATE_CODE, VC_ACCOUNT_TEMPLATE_NAME, L_CREATE_DATE, "
            "L_ACCOUNT_GROUP_ID, C_ACCOUNT_TYPE, VC_MARKET_NO, VC_FUTURE_TYPE, VC_OPTION_TYPE, C_ACCOUNT_TYPE_STATUS, "
            "'正常' vc_input_flag, '正常' vc_check_flag from MAVUACCOUNTTEMPLATE"),
        .table = DescribeTable("MAVUACCOUNTTEMPLATE", "L_ACCOUNT_TEMPLATE_ID,L_ACCOUNT_GROUP_ID,C_ACCOUNT_TYPE",
                               "VC_ACCOUNT_TEMPLATE_CODE,VC_ACCOUNT_TEMPLATE_NAME,L_CREATE_DATE,VC_MARKET_NO,"
                               "VC_FUTURE_TYPE,VC_OPTION_TYPE,C_ACCOUNT_TYPE_STATUS"),
        .columns = {GridColumn(u"账户模板序号", "L_ACCOUNT_TEMPLATE_ID", 90),
                    GridColumn(u"账户模板代码", "VC_ACCOUNT_TEMPLATE_CODE", 100),
                    GridColumn(u"账户模板名称", "VC_ACCOUNT_TEMPLATE_NAME", 120),
                    GridColumn(u"账户类型创建日期", "L_CREATE_DATE", 110),
                    GridColumn(u"账户组序号", "L_ACCOUNT_GROUP_ID", 80), GridColumn(u"账户类型", "C_ACCOUNT_TYPE", 70),
                    GridColumn(u"市场代码", "VC_MARKET_NO", 90), GridColumn(u"期货品种", "VC_FUTURE_TYPE", 110),
                    GridColumn(u"期权品种", "VC_OPTION_TYPE", 110),
                    GridColumn(u"账户类型状态", "C_ACCOUNT_TYPE_STATUS", 90)},
        .fieldTexts = {{QStringLiteral("l_account_group_id"),
                        [](const QString& text, const TRowField&) {
                            // Group -1 reads as 公用, as in the edit dialog's group picker; any
                            // other id is shown as its number.
                            return text == u"-1" ? QStringLiteral("公用") : text;
                        }},
                       {QStringLiteral("c_account_type"), DictionaryText(60360)},
                       {QStringLiteral("c_account_type_status"),
                        ItemText({QStringLiteral("1|有效"), QStringLiteral("0|无效")})}},
        .dialogs = TemplateDialogs<TMAVUAccountTemplateEditForm, TMAVUAccountTemplateQueryForm>(),
        .caption = QStringLiteral("业务分类模板"),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TMAVUAccountTemplateSetFrameForm)

TMAVUAccountTemplateSetFrameForm::TMAVUAccountTemplateSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()) {
    // Uses the grid of the base frame, which exists once the base constructor has run.
    ShowRowCountFooter(dbgridEhInfo);
}

void TMAVUAccountTemplateSetFrameForm::DoInit(const QString& params) {
    // The base goes first, so that the edit right set below is the value that stands when DoInit
    // ends.
    TfmBaseMgntTemplateFrame::DoInit(params);
    // No extra-right digit belongs to this kind: the menu right that opened the window is the edit right.
    CanEdit = true;
}
