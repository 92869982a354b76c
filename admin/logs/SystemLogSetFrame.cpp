#include "admin/logs/SystemLogSetFrame.h"

#include <QLabel>
#include <QToolButton>

#include "admin/logs/LogViewRules.h"
#include "admin/logs/SystemLogQuery.h"
#include "common/comm/qmComm.h"
#include "common/reference/MarketClock.h"
#include "common/syspublic/SysPublic.h"
#include "common/valuation/MainQuery.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplateBar.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// One of the two log tables with its outer joins.
QString logTableSelect(const char* table) {
    return QStringLiteral("select a.l_serial_no, o.l_org_id, a.l_operator_no, a.l_check_operator, a.l_date, "
                          "a.l_time, a.vc_opclass, nvl(a.vc_menu_code, c.vc_menu_code) vc_menu_code, a.l_busin_flag, "
                          "nvl(a.vc_opcontent, b.vc_busin_caption) vc_opcontent, a.vc_remarks, a.vc_connection_id, "
                          "a.vc_computer_name, a.vc_ipaddress, a.vc_mac, a.vc_volserial_no, a.vc_sysname, "
                          "decode(a.l_cancel_flag, 0, 0, 1) l_cancel_flag, a.c_client_type, a.en_time from ") +
           QLatin1String(table) +
           QStringLiteral(" a, tbusinflag b, tbusinflagmenu c, toperator o where a.l_busin_flag = b.l_busin_flag(+) "
                          "and a.l_busin_flag = c.l_busin_flag(+) and a.l_operator_no = o.l_operator_no(+)");
}

QString listSelect() {
    return QStringLiteral(" select t.L_SERIAL_NO, t.L_ORG_ID, t.L_OPERATOR_NO, t.L_CHECK_OPERATOR, t.L_DATE, "
                          "t.L_TIME, t.VC_OPCLASS, m.C_SUBSYSTEM_NO, t.VC_MENU_CODE, m.VC_MENU_NAME, t.L_BUSIN_FLAG, "
                          "t.VC_OPCONTENT, t.VC_REMARKS, t.VC_CONNECTION_ID, t.VC_COMPUTER_NAME, t.VC_IPADDRESS, "
                          "t.VC_MAC, t.VC_VOLSERIAL_NO, t.VC_SYSNAME, t.L_CANCEL_FLAG, t.C_CLIENT_TYPE, t.EN_TIME, "
                          "nvl(to_number(substr(replace(t.en_time,'-',''),0,8)),0) EN_DATE, '正常' vc_input_flag, "
                          "'正常' vc_check_flag from (") +
           logTableSelect("tsystemlog") + QStringLiteral(" union all ") + logTableSelect("thissystemlog") +
           QStringLiteral(") t, tmenuitem m where t.vc_menu_code = m.vc_menu_no(+)");
}

TFieldText orgNameText() {
    return [](const QString& text, const TRowField&) {
        bool ok = false;
        const int org = text.toInt(&ok);
        return ok ? ExecuteSQL(QStringLiteral("select vc_org_name from torganizationinfo where l_org_id = ") +
                               QString::number(org))
                        .toString()
                  : QString();
    };
}

TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmSystemLogSet"),
        .listSQL = listSelect(),
        .table = DescribeTable("TSYSTEMLOG", "L_DATE,L_SERIAL_NO", "VC_OPCONTENT"),
        .columns = {GridColumn(u"操作序号", "L_SERIAL_NO", 70),
                    GridColumn(u"所属公司", "L_ORG_ID", 100),
                    GridColumn(u"操作员", "L_OPERATOR_NO", 70),
                    GridColumn(u"复核人员", "L_CHECK_OPERATOR", 70),
                    GridColumn(u"发生日期", "L_DATE", 80),
                    GridColumn(u"发生时间", "L_TIME", 70),
                    GridColumn(u"操作分类", "VC_OPCLASS", 90),
                    GridColumn(u"功能模块", "C_SUBSYSTEM_NO", 80),
                    GridColumn(u"菜单代码", "VC_MENU_CODE", 70).hidden(),
                    GridColumn(u"菜单名称", "VC_MENU_NAME", 110),
                    GridColumn(u"业务标志", "L_BUSIN_FLAG", 70).hidden(),
                    GridColumn(u"操作内容", "VC_OPCONTENT", 200),
                    GridColumn(u"备注", "VC_REMARKS", 200),
                    GridColumn(u"连接号", "VC_CONNECTION_ID", 70).hidden(),
                    GridColumn(u"登录机器名", "VC_COMPUTER_NAME", 100),
                    GridColumn(u"IP地址", "VC_IPADDRESS", 100),
                    GridColumn(u"网卡地址", "VC_MAC", 110),
                    GridColumn(u"硬盘VOL序号", "VC_VOLSERIAL_NO", 90),
                    GridColumn(u"系统名", "VC_SYSNAME", 70),
                    GridColumn(u"取消标志", "L_CANCEL_FLAG", 70),
                    GridColumn(u"客户端类型", "C_CLIENT_TYPE", 90),
                    GridColumn(u"时间戳", "EN_TIME", 140)},
        .fieldTexts = {{QStringLiteral("l_org_id"), orgNameText()},
                       {QStringLiteral("l_operator_no"), OperatorNameText()},
                       {QStringLiteral("l_check_operator"), OperatorNameText()},
                       {QStringLiteral("c_subsystem_no"), DictionaryText(10002)},
                       {QStringLiteral("l_cancel_flag"),
                        [](const QString& text, const TRowField&) {
                            return text.toInt() > 0 ? QStringLiteral("取消") : QStringLiteral("未取消");
                        }},
                       {QStringLiteral("c_client_type"), ItemText(ClientTypeItems())}},
        .dialogs = {ShowQueryDialog<TSystemLogQueryForm>, nullptr},
        .caption = QStringLiteral("操作日志"),
        .orderBy = QStringLiteral(" order by l_serial_no desc"),
        .omittedButtons = {&TfmBaseMgntTemplateFrame::btnAdd, &TfmBaseMgntTemplateFrame::btnModify,
                           &TfmBaseMgntTemplateFrame::btnLogout},
    };
}

const char* const kSection = "SystemLog";
const char* const kHideKey = "bHideLoginLog";

} // namespace

MAVU_REGISTER_FRAME(TSystemLogSetFrameForm)

QString LoginRowFilter() {
    return QStringLiteral(" and (l_busin_flag not in (10207, 10208, 10210) or l_busin_flag is null) and (vc_opclass "
                          "<> '登陆日志' or vc_opclass is null) and (vc_opclass <> '登录日志' or vc_opclass is null) ");
}

TSystemLogSetFrameForm::TSystemLogSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()),
      btnRefresh(NewBarButton(tbrExtraBtn, QStringLiteral("btnRefresh"), QStringLiteral("刷新(&R)"))),
      btnHideLogin(NewBarButton(tbrExtraBtn, QStringLiteral("btnHideLogin"), QStringLiteral("隐藏登录日志"))),
      memRemarks(AddRemarkMemo(*this)) {
    btnHideLogin->setCheckable(true);
    btnExport->setVisible(true);
    disconnect(btnQuery, &QToolButton::clicked, this, nullptr);
    connect(btnQuery, &QToolButton::clicked, this, reported([this] { btnQueryClick(); }));
    disconnect(btnDelete, &QToolButton::clicked, this, nullptr);
    connect(btnDelete, &QToolButton::clicked, this, reported([this] { btnDeleteClick(); }));
    connect(btnRefresh, &QToolButton::clicked, this, reported([this] { btnRefreshClick(); }));
    connect(btnHideLogin, &QToolButton::clicked, this, reported([this] { btnHideLoginClick(); }));
    connect(queryInfo, &TQmDataSet::scrolled, this, reported([this] { DataSourceInfoDataChange(); }));
}

void TSystemLogSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    RefreshOnShow = false;
    CanEdit = GetSysParameter(40105, false);
    btnDelete->setVisible(CanEdit);
    ListPresetConditions = {{QStringLiteral("l_date"), QStringLiteral("="), QString::number(GetBusinessDate())}};
    ExtraRights = MenuRight().GetExtraRight(MenuCodeOf(params));
    DialogText = ExtraRights;
    const bool hide = OpConfigure().GetOpConfigure(QLatin1String(kSection), QLatin1String(kHideKey)) != u"F";
    btnHideLogin->setChecked(hide);
    ListFilter = hide ? LoginRowFilter() : QString();
    Org = LoginOrg();
    if (!ExtraRights.contains(u'2')) {
        HidePage(*this);
    }
}

void TSystemLogSetFrameForm::btnQueryClick() {
    QueryClicked = true;
    TfmBaseMgntTemplateFrame::btnQueryClick();
}

void TSystemLogSetFrameForm::DoBeforeQuery() {
    // Kept apart from the condition, so that a reopening adds none of it twice.
    ListExtraWhere.clear();
    if (!ExtraRights.contains(u'1')) {
        ListExtraWhere +=
            QStringLiteral(" and l_operator_no = ") + CheckedInteger(GetLoginOperNo(), QStringLiteral("操作员"));
    }
    ListExtraWhere += OrgCondition(Org);
    if (QueryClicked) {
        ListExtraWhere += QStringLiteral(" and rownum<= ") + QString::number(GetHisQueryMaxRows());
    }
    SetConditionDates(*queryInfo, ListWhere);
}

void TSystemLogSetFrameForm::DoAfterQuery() {
    QString message;
    if (QueryClicked && CheckHisQueryRows(queryInfo->RecordCount(), message)) {
        ShowWarningBox(message);
    }
    DataSourceInfoDataChange();
}

void TSystemLogSetFrameForm::btnHideLoginClick() {
    const bool hide = btnHideLogin->isChecked();
    ListFilter = hide ? LoginRowFilter() : QString();
    OpConfigure().SetOpConfigure(QLatin1String(kSection), QLatin1String(kHideKey),
                                 hide ? QStringLiteral("T") : QStringLiteral("F"), 0);
    btnRefreshClick();
}

void TSystemLogSetFrameForm::btnRefreshClick() {
    // RefreshQuery returns to the row of the same l_date and l_serial_no.
    RefreshQuery();
    DataSourceInfoDataChange();
}

void TSystemLogSetFrameForm::btnDeleteClick() {
    if (!queryInfo->Active() || queryInfo->RecordCount() == 0) {
        return;
    }
    const QString date =
        CheckedInteger(queryInfo->FieldByName(QStringLiteral("L_DATE"))->AsString(), QStringLiteral("发生日期"));
    const QString serial =
        CheckedInteger(queryInfo->FieldByName(QStringLiteral("L_SERIAL_NO"))->AsString(), QStringLiteral("操作序号"));
    const QString table =
        date.toInt() == GetBusinessDate() ? QStringLiteral("tsystemlog") : QStringLiteral("thissystemlog");
    ExecuteSQLCmd(QStringLiteral("delete ") + table + QStringLiteral(" where l_date=") + date +
                      QStringLiteral("    and l_serial_no=") + serial,
                  20);
    btnRefreshClick();
}

void TSystemLogSetFrameForm::DataSourceInfoDataChange() {
    const bool row = queryInfo->Active() && queryInfo->RecordCount() > 0;
    memRemarks->setText(
        RemarkMemoText(row ? queryInfo->FieldByName(QStringLiteral("VC_REMARKS"))->AsString() : QString()));
}
