/*
 * Sets up a list frame over the table tmavuinterfacerelation, in which the meaning of one column
 * depends on another. The constructor supplies the select, the key and the grid columns, and
 * installs display texts that turn relation type 0 and its market numbers into words. DoInit then
 * attaches the dialogs and allows editing.
 */
#include "basedata/funds/MAVUInterfaceRelationSetFrame.h"

#include "basedata/funds/MAVUInterfaceRelationEdit.h"
#include "basedata/funds/MAVUInterfaceRelationQuery.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"

TMAVUInterfaceRelationSetFrameForm::TMAVUInterfaceRelationSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner) {
    setObjectName(QStringLiteral("fmMAVUInterfaceRelationSet"));
    // WHERE 1=1 filters nothing, but lets a further condition follow with AND.
    queryInfo->SQL().Add(QStringLiteral("select T.C_RELATION_TYPE,T.VC_INTERFACE,T.VC_SYSTEM,T.VC_SUMMARY, '正常' "
                                        "vc_input_flag, '正常' vc_check_flag FROM TMAVUINTERFACERELATION T WHERE 1=1"));
    // One relation type may hold many interface values, but each value only once, as the two
    // columns form the key.
    SQLParser = DescribeTable(QStringLiteral("tmavuinterfacerelation"),
                              {QStringLiteral("C_RELATION_TYPE"), QStringLiteral("VC_INTERFACE")},
                              {QStringLiteral("VC_SYSTEM"), QStringLiteral("VC_SUMMARY")});
    const TFieldText marketName = MarketNameText();
    // Only type "0" is translated; other types show as stored.
    dbgridEhInfo->model().setFieldTexts(
        {{QStringLiteral("c_relation_type"),
          [](const QString& text, const TRowField&) {
              return text == u"0" ? QStringLiteral("境外期货对账文件：市场对应关系") : text;
          }},
         {QStringLiteral("vc_system"), [marketName](const QString& text, const TRowField& row) {
              // The system value is a market number only on rows of type "0". With "1" stored
              // there, a type "0" row shows the name of market 1, while a row of another type
              // shows "1". The test needs the stored type, not its display text.
              return row(QStringLiteral("c_relation_type")) == u"0" ? marketName(text, row) : text;
          }}});
    dbgridEhInfo->setColumns({{QStringLiteral("关系类型"), 200, 0, QStringLiteral("C_RELATION_TYPE"), true, true},
                              {QStringLiteral("接口字段"), 120, 0, QStringLiteral("VC_INTERFACE"), true, true},
                              {QStringLiteral("系统字段"), 120, 0, QStringLiteral("VC_SYSTEM"), true, true},
                              {QStringLiteral("备注"), 160, 0, QStringLiteral("VC_SUMMARY"), true, true}});
}

void TMAVUInterfaceRelationSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    SetTemplateDialogs<TMAVUInterfaceRelationEditForm, TMAVUInterfaceRelationQueryForm>(*this);
    EntityCaption = QStringLiteral("境外接口字段关系设置");
    CanEdit = true;
    Logs.LogKind = 5;
}
