/*
 * Registers the list frame for tmavuinterfacerelation and describes it to the shared template.
 * Rows are identified by relation type and external text, while the system value and the remark
 * are the editable data. How the system value is displayed depends on the relation type of its
 * row.
 */
#include "basedata/funds/markets/MAVUInterfaceRelationSetFrame.h"

#include "basedata/funds/markets/MAVUInterfaceRelationEdit.h"
#include "basedata/funds/markets/MAVUInterfaceRelationQuery.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/TableDescription.h"

namespace {

TListFrameDescription description() {
    // Created once and copied into the lambda below, which outlives this function.
    const TFieldText marketName = MarketNameText();
    return {
        .name = QStringLiteral("fmMAVUInterfaceRelationSet"),
        .listSQL = QStringLiteral("select T.C_RELATION_TYPE,T.VC_INTERFACE,T.VC_SYSTEM,T.VC_SUMMARY, '正常' "
                                  "vc_input_flag, '正常' vc_check_flag FROM TMAVUINTERFACERELATION T WHERE 1=1"),
        .table = DescribeTable(QStringLiteral("tmavuinterfacerelation"),
                               {QStringLiteral("C_RELATION_TYPE"), QStringLiteral("VC_INTERFACE")},
                               {QStringLiteral("VC_SYSTEM"), QStringLiteral("VC_SUMMARY")}),
        .columns = {GridColumn(u"关系类型", "C_RELATION_TYPE", 200), GridColumn(u"接口字段", "VC_INTERFACE", 120),
                    GridColumn(u"系统字段", "VC_SYSTEM", 120), GridColumn(u"备注", "VC_SUMMARY", 160)},
        .fieldTexts = {{QStringLiteral("c_relation_type"),
                        [](const QString& text, const TRowField&) {
                            // Types other than "0" have no caption here and show their raw code.
                            return text == u"0" ? QStringLiteral("境外期货对账文件：市场对应关系") : text;
                        }},
                       {QStringLiteral("vc_system"),
                        [marketName](const QString& text, const TRowField& row) {
                            // Only type "0" stores a market number in this column, so only there
                            // is it turned into a market name. Other types show the stored text
                            // unchanged.
                            return row(QStringLiteral("c_relation_type")) == u"0" ? marketName(text, row) : text;
                        }}},
        .dialogs = TemplateDialogs<TMAVUInterfaceRelationEditForm, TMAVUInterfaceRelationQueryForm>(),
        .caption = QStringLiteral("境外接口字段关系设置"),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TMAVUInterfaceRelationSetFrameForm)

TMAVUInterfaceRelationSetFrameForm::TMAVUInterfaceRelationSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()) {}

// CanEdit is set after the template's DoInit, so nothing done there can override it.
void TMAVUInterfaceRelationSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    CanEdit = true;
}
