/*
 * Sets up the department list by handing the base frame a description of its query, table, columns
 * and dialogs, and adds the department rules in a few overrides. DoInit chooses the organisation
 * condition and reads the extra rights, which DoAfterQuery applies again. btnDeleteClick checks
 * for dependent records and stores the number in FCurrentDept; DoAfterDelete and DoAfterLogout
 * rely on that value. After each change a message with the table name and department number is
 * sent.
 */
#include "admin/organisations/DeptInfoFrame.h"
#include "admin/organisations/OrgFrameCommands.h"

#include <QToolButton>

#include "admin/organisations/DeptInfoEdit.h"
#include "admin/organisations/DeptInfoQuery.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/GridRecords.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The columns besides the key L_DEPT_ID.
const char* const kFields = "L_ORG_ID,L_DEPT_PARENT,VC_DEPT_CODE,VC_DEPT_NAME,VC_DEPT_SHORTNAME,"
                            "VC_CONTACTS_NAME1,VC_CELLPHONE1,VC_PHONE1,VC_EMAIL1,VC_QQ1,VC_CONTACTS_NAME2,"
                            "VC_CELLPHONE2,VC_PHONE2,VC_EMAIL2,VC_QQ2,VC_LAYER,C_STATUS,VC_REMARKS";

TSQLParam deptTable() {
    TSQLParam table = DescribeTable("TDEPARTMENTINFO", "L_DEPT_ID", kFields);
    // Value 2 is the same cancelled status that the edit dialog offers and deptTexts displays.
    table.StatusField = QStringLiteral("C_STATUS");
    table.CancelValue = QStringLiteral("2");
    return table;
}

// L_DEPT_PARENT and VC_LAYER are read by the list query but get no column; the parent is still
// used for sorting.
QList<TColumnEh> deptColumns() {
    return {GridColumn(u"所属公司", "L_ORG_ID", 100),
            GridColumn(u"部门序号", "L_DEPT_ID", 70),
            GridColumn(u"部门简称", "VC_DEPT_SHORTNAME", 120),
            GridColumn(u"部门全称", "VC_DEPT_NAME", 160),
            GridColumn(u"部门代码", "VC_DEPT_CODE", 80),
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
            GridColumn(u"状态", "C_STATUS", 50)};
}

// Turns stored codes into display text. An empty organisation stays empty instead of being looked
// up as number 0, and a status other than 1 or 2 is shown blank.
TFieldTexts deptTexts() {
    return {{QStringLiteral("l_org_id"),
             [](const QString& value, const TRowField&) {
                 return value.trimmed().isEmpty() ? QString() : OrganizationInfoA(value.toInt()).vc_org_shortname;
             }},
            {QStringLiteral("c_status"), [](const QString& value, const TRowField&) {
                 return value == u"1" ? QStringLiteral("正常") : value == u"2" ? QStringLiteral("注销") : QString();
             }}};
}

// The query ends in "where 1=1" so that further conditions can simply be added with "and", as
// ListExtraWhere does. The key is selected separately because kFields leaves it out, and the two
// flag columns are constants rather than table data. Designated initialisers must keep the order
// in which the structure declares its members.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("DeptInfoFrameFrm"),
        .listSQL = QStringLiteral(" select L_DEPT_ID,") + QLatin1String(kFields) +
                   QStringLiteral(",'正常' vc_input_flag,'正常' vc_check_flag from TDEPARTMENTINFO where 1=1 "),
        .table = deptTable(),
        .columns = deptColumns(),
        .fieldTexts = deptTexts(),
        .dialogs = {ShowDeptQueryDlg, ShowDeptEditDlg},
        .caption = QStringLiteral("部门信息维护"),
        .orderBy = QStringLiteral(" order by l_org_id, l_dept_parent, l_dept_id "),
        .logKind = 5,
        .titleLayoutMenu = true,
        .omittedButtons = {&TfmBaseMgntTemplateFrame::btnBaseCopy, &TfmBaseMgntTemplateFrame::btnCheck},
    };
}

} // namespace

MAVU_REGISTER_FRAME(TDeptInfoFrameFrm)

QString DeptDeleteRefusal(const QString& dept, const QString& fundWord) {
    const auto counts = [&dept](const char* sql) {
        return ExecuteSQL(QString::fromUtf8(sql) + ColumnLiteral(false, dept)).toLongLong() > 0;
    };
    // Unlike the check for cancelling, sub-departments and funds count here whatever their status.
    // A department whose only sub-department is cancelled may thus be cancelled but not deleted.
    // Operators with status 3 do not stand in the way of either.
    if (counts("select count(1) from tdepartmentinfo where  L_DEPT_PARENT=")) {
        return QStringLiteral("该部门下已经有下属部门,不允许删除！");
    }
    if (counts("select count(1) from tfundinfo where  L_DEPT_ID=")) {
        return QStringLiteral("该部门下已经有") + fundWord + QStringLiteral(",不允许删除！");
    }
    if (counts("select count(1) from toperator where C_OPERATOR_STATUS <>'3' and L_DEPT_ID=")) {
        return QStringLiteral("该部门下已经有操作员,不允许删除！");
    }
    return {};
}

TDeptInfoFrameFrm::TDeptInfoFrameFrm(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {
    // Delete and cancel both end in the same handler; the flag tells them apart and selects the
    // refusal rules.
    RouteDeleteAndCancel(*this, [this](bool cancel) { btnDeleteClick(cancel); });
    MarkCancelledRowsRed(*dbgridEhInfo, QStringLiteral("C_STATUS"));
}

void TDeptInfoFrameFrm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    CanEdit = true;
    Queried = true;
    FLoginOrg = QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id);
    const bool isolated = GetSysParameter(61021, false);
    // With the parameter on, login organisation 5 sees only the departments of 5, while
    // organisation 0 gets no condition and sees all. With the parameter off the list is held to
    // organisation 0, and the organisation column is hidden as it would show the same value in
    // every row. The leading blanks keep the condition apart from the text it is added to.
    if (isolated && FLoginOrg != u"0") {
        ListExtraWhere = QStringLiteral("   and  l_org_id =") + ColumnLiteral(false, FLoginOrg) + u' ';
    } else if (!isolated) {
        ListExtraWhere = QStringLiteral("   and  l_org_id = 0 ");
        HideColumns(*dbgridEhInfo, {QStringLiteral("L_ORG_ID")});
    }
    // The rights are looked up by the first semicolon-separated part of the parameters and kept in
    // a member, so that DoAfterQuery needs no second lookup.
    FExtraRights = MenuRight().GetExtraRight(SplitField(params, 0, u';'));
    EnableChangesByDigitThree(*this, FExtraRights);
}

void TDeptInfoFrameFrm::DoAfterQuery() {
    EnableChangesByDigitThree(*this, FExtraRights);
}

// Without an open query or a row there is nothing to act on, and the call ends silently. The base
// class carries out the command only if no refusal text came back.
void TDeptInfoFrameFrm::btnDeleteClick(bool cancel) {
    if (!queryInfo->Active() || queryInfo->IsEmpty()) {
        return;
    }
    // The number is stored before the base class acts, since the deleted row can no longer be
    // relied on when the message is sent.
    FCurrentDept = queryInfo->FieldByName(QStringLiteral("L_DEPT_ID"))->AsString();
    const QString refusal =
        cancel ? DeptCancelRefusal(FCurrentDept, GetFundCaption()) : DeptDeleteRefusal(FCurrentDept, GetFundCaption());
    if (!refusal.isEmpty()) {
        ShowWarningBox(refusal);
        return;
    }
    TfmBaseMgntTemplateFrame::btnDeleteClick(cancel);
}

// The last argument tells the kinds of change apart: 1 after an add, 3 after a modification, 2
// after a delete. Add and modify take the number from the key passed in, not from FCurrentDept.
void TDeptInfoFrameFrm::DoAfterAdd(const QString& key) {
    SysSendMsg(QStringLiteral("tdepartmentinfo|") + KeyTextValue(key, QStringLiteral("L_DEPT_ID")), 1);
}

void TDeptInfoFrameFrm::DoAfterModify(const QString& key) {
    SysSendMsg(QStringLiteral("tdepartmentinfo|") + KeyTextValue(key, QStringLiteral("L_DEPT_ID")), 3);
}

void TDeptInfoFrameFrm::DoAfterDelete() {
    SysSendMsg(QStringLiteral("tdepartmentinfo|") + FCurrentDept, 2);
}

// A cancelled department remains in the table with a new status, so it is announced with 3 like a
// modification, not with 2 like a delete.
void TDeptInfoFrameFrm::DoAfterLogout() {
    SysSendMsg(QStringLiteral("tdepartmentinfo|") + FCurrentDept, 3);
}
