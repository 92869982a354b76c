#include "basedata/derivatives/margins/BrokerFilePathSetFrame.h"

#include <QToolButton>

#include "basedata/derivatives/margins/BrokerFilePathEdit.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/QMQuery.h"

namespace {

const char* const kListSQL =
    " select  TP.C_INTERFACE_TYPE,TP.C_FILE_TYPE,TP.VC_BROKER,TP.VC_BROKERIDS,TP.VC_FUNDIDS,TP.VC_OUTPUT_PATH,"
    "TP.VC_IMPORT_PATH,TP.C_USE_FLAG,TP.C_UP_MARGIN,TP.VC_REMARK,TP.D_LASTUPDATE,TP.L_ORG_ID, A.VC_ORG_NAME, '正常' "
    "vc_input_flag, '正常' vc_check_flag FROM TMAVUBROKERFILEPATH TP, TORGANIZATIONINFO  A  WHERE A.L_ORG_ID = "
    "TP.L_ORG_ID AND TP.C_INTERFACE_TYPE=2   ";

/// A stored code shown by its text, any other value as stored.
TFieldText codeText(const char* code, const char* text) {
    return [code = QString::fromLatin1(code), text = QString::fromUtf8(text)](const QString& value, const TRowField&) {
        return value == code ? text : value;
    };
}

TListFrameDescription description() {
    return {
        .name = QStringLiteral("BrokerFilePathSetFrameForm"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(
            QStringLiteral("TMAVUBROKERFILEPATH"),
            {QStringLiteral("C_FILE_TYPE"), QStringLiteral("VC_BROKER"), QStringLiteral("C_INTERFACE_TYPE"),
             QStringLiteral("VC_BROKERIDS"), QStringLiteral("L_ORG_ID")},
            {QStringLiteral("VC_FUNDIDS"), QStringLiteral("VC_OUTPUT_PATH"), QStringLiteral("VC_IMPORT_PATH"),
             QStringLiteral("C_USE_FLAG"), QStringLiteral("C_UP_MARGIN"), QStringLiteral("VC_REMARK")}),
        .columns = {GridColumn(u"公司", "VC_ORG_NAME", 100), GridColumn(u"接口类型", "C_INTERFACE_TYPE", 100),
                    GridColumn(u"文件类型", "C_FILE_TYPE", 110), GridColumn(u"接口类型", "VC_BROKER", 100),
                    GridColumn(u"券商编号", "VC_BROKERIDS", 100), GridColumn(u"适用基金序号", "VC_FUNDIDS", 120),
                    GridColumn(u"导出文件路径", "VC_OUTPUT_PATH", 160).hidden(),
                    GridColumn(u"导入文件路径（全）", "VC_IMPORT_PATH", 260), GridColumn(u"启用状态", "C_USE_FLAG", 70),
                    GridColumn(u"按上调比例计算", "C_UP_MARGIN", 100), GridColumn(u"备注", "VC_REMARK", 160),
                    GridColumn(u"最后更新时间", "D_LASTUPDATE", 140)},
        .fieldTexts = {{QStringLiteral("C_INTERFACE_TYPE"), codeText("2", "基础数据文件")},
                       {QStringLiteral("C_FILE_TYPE"), codeText("1", "客户保证金文件")},
                       {QStringLiteral("VC_BROKER"), DictionaryText(61060)},
                       {QStringLiteral("C_USE_FLAG"),
                        [](const QString& value, const TRowField&) {
                            return value == u"1" ? QStringLiteral("启用") : QStringLiteral("不启用");
                        }},
                       {QStringLiteral("C_UP_MARGIN"),
                        [](const QString& value, const TRowField&) {
                            return value == u"0" ? QStringLiteral("是") : value == u"1" ? QStringLiteral("否") : value;
                        }}},
        .dialogs = {.edit = TemplateEditDialog<TBrokerFilePathEditForm>()},
        .caption = QStringLiteral("券商保证金文件路径设置"),
        .orderBy = QStringLiteral(" order by C_FILE_TYPE, VC_BROKER "),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TBrokerFilePathSetFrameForm)

TBrokerFilePathSetFrameForm::TBrokerFilePathSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()) {
    disconnect(btnDelete, &QToolButton::clicked, this, nullptr);
    connect(btnDelete, &QToolButton::clicked, this, &TBrokerFilePathSetFrameForm::deleteClick);
}

void TBrokerFilePathSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    const QString org =
        ExecuteSQL(QStringLiteral("select L_ORG_ID from toperator a where a.l_operator_no = ") + GetLoginOperNo())
            .toString();
    ListExtraWhere = org == u"0" || org.isEmpty() ? QString() : QStringLiteral("and L_ORG_ID = ") + org;
    pnlSearch->hide();
}

void TBrokerFilePathSetFrameForm::GetDeleteSQL(TQmDataSet* dataSet, QString& sql) {
    const auto value = [dataSet](const char* field) {
        return QuotedStr(dataSet->FieldByName(QLatin1String(field))->AsString());
    };
    sql += QStringLiteral("delete from tbrokerexcelmapping t where  t.c_interface_type=") + value("C_INTERFACE_TYPE") +
           QStringLiteral(" and t.c_file_type=") + value("C_FILE_TYPE") + QStringLiteral(" and t.vc_broker=") +
           value("VC_BROKER") +
           QStringLiteral(" and not exists (select 1 from tmavubrokerfilepath p where p.c_interface_type = "
                          "t.c_interface_type and p.c_file_type = t.c_file_type and p.vc_broker = t.vc_broker)");
}

void TBrokerFilePathSetFrameForm::deleteClick() {
    try {
        btnDeleteClick(false);
    } catch (const MavuError& error) {
        ShowWarningBox(QStringLiteral("删除境外券商保证金导入映射表导入配置报错：") + error.message());
    }
}
