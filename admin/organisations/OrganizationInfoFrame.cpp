#include "admin/organisations/OrganizationInfoFrame.h"
#include "admin/organisations/OrgFrameCommands.h"

#include <QToolButton>

#include "admin/logs/LogViewRules.h"
#include "admin/organisations/ObjOrganizationImport.h"
#include "admin/organisations/OrgSetupSQL.h"
#include "admin/organisations/OrganizationInfoEdit.h"
#include "admin/organisations/OrganizationInfoQry.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateBar.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/SqlLiteral.h"
#include "import/ParserLaunch.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/GridRecords.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// Every column but the key and l_mould_id.
const char* const kFields =
    "VC_ORG_CODE,VC_ORG_NAME,VC_ORG_SHORTNAME,VC_ORG_TYPE,VC_ORG_ADDRESS,VC_CONTACTS_NAME1,VC_CELLPHONE1,VC_PHONE1,"
    "VC_EMAIL1,VC_QQ1,VC_CONTACTS_NAME2,VC_CELLPHONE2,VC_PHONE2,VC_EMAIL2,VC_QQ2,C_STATUS,L_RC_CONNECT_COUNT,"
    "L_PWQ_CONNECT_COUNT,L_PLAX_CONNECT_COUNT,L_ENTRUST_PUR_SECONDS,L_QUERY_PUR_SECONDS,L_TOTAL_ENTRUST_DAILY,"
    "VC_REMARKS,VC_INVEST_TYPES,VC_FUTURES_INVEST_TYPES,VC_BUSIN_CLASSES,VC_STOCKTYPE_RIGHT,VC_ENTRDIRE_RIGHT,"
    "VC_PERMIT_MARKET,VC_KJ_CUSTOMER_ACCO,VC_KJ_PASSWORD,C_APPROVE_TYPE,L_REGISTER_DATE,L_CANCEL_DATE,"
    "C_USE_IP_CONTROL";

TSQLParam orgTable() {
    TSQLParam table = DescribeTable("TORGANIZATIONINFO", "L_ORG_ID", kFields);
    table.StatusField = QStringLiteral("C_STATUS");
    table.CancelValue = QStringLiteral("2");
    return table;
}

QList<TColumnEh> orgColumns() {
    const auto org = [](const char* caption) { return OrgWordCaption(QString::fromUtf8(caption)); };
    return {GridColumn(org("公司序号"), "L_ORG_ID", 70),
            GridColumn(org("公司代码"), "VC_ORG_CODE", 70),
            GridColumn(org("公司简称"), "VC_ORG_SHORTNAME", 100),
            GridColumn(org("公司全称"), "VC_ORG_NAME", 160),
            GridColumn(org("公司类型"), "VC_ORG_TYPE", 80),
            GridColumn(u"远程客户端最大连接数", "L_RC_CONNECT_COUNT", 120),
            GridColumn(u"PWQ接口最大连接数", "L_PWQ_CONNECT_COUNT", 110),
            GridColumn(u"投资类型", "VC_INVEST_TYPES", 80).hidden(),
            GridColumn(u"期货投资类型", "VC_FUTURES_INVEST_TYPES", 80).hidden(),
            GridColumn(u"业务分类权限", "VC_BUSIN_CLASSES", 100),
            GridColumn(u"委托方向权限", "VC_ENTRDIRE_RIGHT", 100),
            GridColumn(u"允许投资的市场", "VC_PERMIT_MARKET", 100),
            GridColumn(u"证券类别权限", "VC_STOCKTYPE_RIGHT", 100),
            GridColumn(u"PLAX连接数", "L_PLAX_CONNECT_COUNT", 80),
            GridColumn(u"每分钟委托数", "L_ENTRUST_PUR_SECONDS", 80),
            GridColumn(u"每分钟查询数", "L_QUERY_PUR_SECONDS", 80),
            GridColumn(u"单日总委托笔数", "L_TOTAL_ENTRUST_DAILY", 90),
            GridColumn(org("公司地址"), "VC_ORG_ADDRESS", 160),
            GridColumn(u"联系人", "VC_CONTACTS_NAME1", 70),
            GridColumn(u"手机", "VC_CELLPHONE1", 90),
            GridColumn(u"电话", "VC_PHONE1", 90),
            GridColumn(u"邮箱", "VC_EMAIL1", 120),
            GridColumn(u"QQ", "VC_QQ1", 80),
            GridColumn(u"备用联系人", "VC_CONTACTS_NAME2", 80),
            GridColumn(u"备用手机", "VC_CELLPHONE2", 90),
            GridColumn(u"备用电话", "VC_PHONE2", 90),
            GridColumn(u"备用邮箱", "VC_EMAIL2", 120),
            GridColumn(u"备用QQ", "VC_QQ2", 80),
            GridColumn(u"备注", "VC_REMARKS", 160),
            GridColumn(u"状态", "C_STATUS", 50),
            GridColumn(u"允许快速审批", "C_APPROVE_TYPE", 80),
            GridColumn(u"注册日期", "L_REGISTER_DATE", 80),
            GridColumn(u"注销日期", "L_CANCEL_DATE", 80),
            GridColumn(u"站点使用IP控制", "C_USE_IP_CONTROL", 90)};
}

TFieldText codeText(std::initializer_list<std::pair<const char*, const char*>> texts, const char* other = nullptr) {
    QHash<QString, QString> names;
    for (const auto& [code, name] : texts) {
        names.insert(QString::fromLatin1(code), QString::fromUtf8(name));
    }
    const QString fallback = other ? QString::fromUtf8(other) : QString();
    return [names, fallback, other](const QString& value, const TRowField&) {
        if (names.contains(value)) {
            return names.value(value);
        }
        return other && !value.isEmpty() ? fallback : QString();
    };
}

/// An eight-digit date other than 0 as "yyyy-mm-dd"; anything else as stored.
QString dateText(const QString& value, const TRowField&) {
    const QString digits = value.trimmed();
    if (digits.size() != 8 || digits.toLongLong() == 0) {
        return value;
    }
    return digits.left(4) + u'-' + digits.mid(4, 2) + u'-' + digits.mid(6, 2);
}

TFieldTexts orgTexts() {
    return {{QStringLiteral("vc_org_type"), DictionaryText(60645)},
            {QStringLiteral("c_status"), codeText({{"1", "正常"}, {"2", "注销"}})},
            {QStringLiteral("c_approve_type"), codeText({{"1", "不允许"}, {"2", "允许"}})},
            {QStringLiteral("l_register_date"), dateText},
            {QStringLiteral("l_cancel_date"), dateText},
            {QStringLiteral("c_use_ip_control"), codeText({{"1", "是"}}, "否")}};
}

TListFrameDescription description() {
    return {
        .name = QStringLiteral("OrganizationInfoFrameFrm"),
        .listSQL = QStringLiteral(" select L_ORG_ID,") + QLatin1String(kFields) +
                   QStringLiteral(",'正常' vc_input_flag,'正常' vc_check_flag from TORGANIZATIONINFO where 1=1 "),
        .table = orgTable(),
        .columns = orgColumns(),
        .fieldTexts = orgTexts(),
        .dialogs = {ShowOrganizationQueryDlg, {}},
        .caption = OrgWordCaption(QStringLiteral("公司信息维护")),
        .orderBy = QStringLiteral(" order by l_org_id "),
        .logKind = 5,
        .titleLayoutMenu = true,
        .omittedButtons = {&TfmBaseMgntTemplateFrame::btnCheck},
    };
}

bool sitePrefix(const QString& site) {
    return site == u"7" || site == u"9";
}

} // namespace

MAVU_REGISTER_FRAME(TOrganizationInfoFrameFrm)

QString OrgRemovalRefusal(const QString& org, bool cancel, const QString& word, const QString& fundWord,
                          bool departments) {
    const auto counts = [&org](const char* sql) {
        return ExecuteSQL(QString::fromUtf8(sql) + ColumnLiteral(false, org)).toLongLong() > 0;
    };
    const QString action = cancel ? QStringLiteral(",不允许注销！") : QStringLiteral(",不允许删除！");
    if (counts(cancel ? "select count(1) from tfundinfo where C_FUND_STATUS <>'5' and l_org_id="
                      : "select count(1) from tfundinfo where  l_org_id=")) {
        return u'该' + word + QStringLiteral("下已经有") + fundWord + action;
    }
    if (counts("select count(1) from toperator where C_OPERATOR_STATUS <>'3' and l_org_id=")) {
        return u'该' + word + QStringLiteral("下已经有操作员") + action;
    }
    if (departments && counts(cancel ? "select count(1) from tdepartmentinfo where c_status='1' and l_org_id="
                                     : "select count(1) from tdepartmentinfo where  l_org_id=")) {
        return u'该' + word + (cancel ? QStringLiteral("下已存在状态正常的部门") : QStringLiteral("下已经有部门")) +
               action;
    }
    return {};
}

TOrganizationInfoFrameFrm::TOrganizationInfoFrameFrm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()),
      btnImport(NewBarButton(tbrExtraBtn, QStringLiteral("btnImport"), QStringLiteral("导入(&I)"))) {
    RouteDeleteAndCancel(*this, [this](bool cancel) { btnDeleteClick(cancel); });
    for (QToolButton* button : {btnAdd, btnModify}) {
        disconnect(button, &QToolButton::clicked, this, nullptr);
    }
    disconnect(dbgridEhInfo, &QAbstractItemView::doubleClicked, this, nullptr);
    connect(btnAdd, &QToolButton::clicked, this, reported([this] { btnAddClick(); }));
    connect(btnModify, &QToolButton::clicked, this, reported([this] { btnModifyClick(); }));
    connect(btnImport, &QToolButton::clicked, this, reported([this] { btnImportClick(); }));
    connect(dbgridEhInfo, &QAbstractItemView::doubleClicked, this, reported([this] {
                if (btnModify->isVisible() && btnModify->isEnabled()) {
                    btnModifyClick();
                }
            }));
    MarkCancelledRowsRed(*dbgridEhInfo, QStringLiteral("C_STATUS"));
}

void TOrganizationInfoFrameFrm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    const QString site = GetSysParameter(61022, QStringLiteral("0"));
    const bool isolated = GetSysParameter(61021, false);
    FOrgWord = site == u"9" ? QStringLiteral("营业部") : QStringLiteral("公司");
    CanEdit = true;
    Queried = true;
    FLoginOrg = QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id);
    if (sitePrefix(site)) {
        ListExtraWhere = QStringLiteral(" and l_org_id <> '0'");
    }
    if (!isolated) {
        HideColumns(*dbgridEhInfo, {QStringLiteral("VC_BUSIN_CLASSES"), QStringLiteral("VC_STOCKTYPE_RIGHT"),
                                    QStringLiteral("VC_ENTRDIRE_RIGHT"), QStringLiteral("VC_PERMIT_MARKET"),
                                    QStringLiteral("L_RC_CONNECT_COUNT"), QStringLiteral("L_PWQ_CONNECT_COUNT"),
                                    QStringLiteral("L_PLAX_CONNECT_COUNT")});
    } else if (FLoginOrg != u"0") {
        ListExtraWhere += QStringLiteral("   and  l_org_id =") + ColumnLiteral(false, FLoginOrg) + u' ';
    }
    FExtraRights = MenuRight().GetExtraRight(SplitField(params, 0, u';'));
    if (site == u"9") {
        QList<TColumnEh> columns = dbgridEhInfo->Columns();
        for (TColumnEh& column : columns) {
            if (column.FieldName == u"L_RC_CONNECT_COUNT") {
                column.Caption = QStringLiteral("最大终端接入数");
            }
        }
        dbgridEhInfo->setColumns(columns);
        HideColumns(*dbgridEhInfo, {QStringLiteral("L_PWQ_CONNECT_COUNT"), QStringLiteral("L_PLAX_CONNECT_COUNT"),
                                    QStringLiteral("L_ENTRUST_PUR_SECONDS"), QStringLiteral("L_QUERY_PUR_SECONDS"),
                                    QStringLiteral("L_TOTAL_ENTRUST_DAILY")});
    } else if (site == u"7") {
        HideColumns(*dbgridEhInfo, {QStringLiteral("L_PLAX_CONNECT_COUNT")});
    }
    if (GetSysParameter(61234, QStringLiteral("2")) == u"2") {
        HideColumns(*dbgridEhInfo, {QStringLiteral("C_APPROVE_TYPE")});
    }
    if (!isolated) {
        ListExtraWhere = QStringLiteral(" and l_org_id = '0'");
        for (QToolButton* button : {btnBaseCopy, btnAdd, btnDelete, btnLogout, btnImport}) {
            button->setVisible(false);
        }
    }
    if (!GetSysParameter(40103, false) && !GetSysParameter(55009, false)) {
        HideColumns(*dbgridEhInfo, {QStringLiteral("C_USE_IP_CONTROL")});
    }
    btnImport->setEnabled(FExtraRights.contains(u'3'));
    if (ExecuteSQL(QStringLiteral("select to_char(l_org_id) from toperator where l_operator_no=") +
                   ColumnLiteral(false, GetLoginOperNo()))
            .toString() != u"0") {
        btnAdd->setEnabled(false);
    }
    EnableChangesByDigitThree(*this, FExtraRights);
}

void TOrganizationInfoFrameFrm::btnAddClick() {
    if (!ShowOrganizationEditDlg(-1, TEditMode::Add)) {
        return;
    }
    if (!GetSysParameter(61068, false)) {
        ExecuteSQLCmd(DefaultDepartmentSQL());
        SysSendMsg(QStringLiteral("tdepartmentinfo"), 0);
    }
    RefreshQuery();
}

void TOrganizationInfoFrameFrm::btnModifyClick() {
    if (!queryInfo->Active() || queryInfo->IsEmpty()) {
        return;
    }
    if (dbgridEhInfo->SelectedRows().size() >= 2) {
        ShowInfoBox(QStringLiteral("请选择一条记录进行修改"));
        return;
    }
    if (queryInfo->FieldByName(QStringLiteral("C_STATUS"))->AsString() == u"2") {
        ShowInfoBox(QStringLiteral("此") + FOrgWord + QStringLiteral("已被注销，不能修改其资料！"));
        return;
    }
    if (ShowOrganizationEditDlg(queryInfo->FieldByName(QStringLiteral("L_ORG_ID"))->AsInteger(), TEditMode::Modify)) {
        RefreshQuery();
    }
}

void TOrganizationInfoFrameFrm::btnImportClick() {
    const TImportLaunch launch{btnImport, QStringLiteral("导入出错:"), QStringLiteral("数据导入初始化失败")};
    if (LaunchImportParser(
            FImport, [this] { return new TOrganizationImport(this); }, launch)) {
        SysSendMsg(QStringLiteral("torganizationinfo"), 0);
        RefreshQuery();
    }
}

void TOrganizationInfoFrameFrm::DoAfterQuery() {
    EnableChangesByDigitThree(*this, FExtraRights);
}

void TOrganizationInfoFrameFrm::btnDeleteClick(bool cancel) {
    if (!queryInfo->Active() || queryInfo->IsEmpty()) {
        return;
    }
    FCurrentOrg = queryInfo->FieldByName(QStringLiteral("L_ORG_ID"))->AsString();
    const QString refusal =
        OrgRemovalRefusal(FCurrentOrg, cancel, FOrgWord, GetFundCaption(), GetSysParameter(61068, false));
    if (!refusal.isEmpty()) {
        ShowWarningBox(refusal);
        return;
    }
    try {
        TfmBaseMgntTemplateFrame::btnDeleteClick(cancel);
    } catch (const MavuError& error) {
        if (cancel) {
            throw;
        }
        ShowWarningBox(QStringLiteral("删除失败\n\r") + error.message());
    }
}

void TOrganizationInfoFrameFrm::GetDeleteSQL(TQmDataSet*, QString& sql) {
    const QString org = ColumnLiteral(false, FCurrentOrg);
    sql = QStringLiteral(" delete from tdepartmentinfo where l_org_id=") + org +
          QStringLiteral("; delete from torgmenurights where l_org_id=") + org + u';';
}

void TOrganizationInfoFrameFrm::GetLogoutSQL(TQmDataSet*, QString& sql) {
    const QString org = ColumnLiteral(false, FCurrentOrg);
    sql.clear();
    if (!GetSysParameter(61068, false)) {
        sql = QStringLiteral(" update tdepartmentinfo set c_status='2' where  l_org_id=") + org + u';';
    }
    sql += QStringLiteral("Update torganizationinfo set l_cancel_date = ") +
           ExecuteSQL(QStringLiteral("select to_char(sysdate, 'yyyymmdd') from dual")).toString() +
           QStringLiteral(" where l_org_id = ") + org + u';';
}

void TOrganizationInfoFrameFrm::DoAfterDelete() {
    SysSendMsg(QStringLiteral("torganizationinfo|") + FCurrentOrg, 2);
    try {
        ExecSQLWithLog(QStringLiteral("delete from toperator t where t.c_isadmin = '1' and C_OPERATOR_STATUS = '3' and "
                                      "t.l_org_id = ") +
                           ColumnLiteral(false, FCurrentOrg),
                       QString(), QString(), QString(), 0, 0);
    } catch (const MavuError&) {
        ShowWarningBox(QStringLiteral("该公司下超管用户删除失败"));
        return;
    }
    SysSendMsg(QStringLiteral("TOPERATOR"), 0);
}

void TOrganizationInfoFrameFrm::DoAfterLogout() {
    SysSendMsg(QStringLiteral("torganizationinfo|") + FCurrentOrg, 3);
}
