/*
 * Describes the operator list of one role to the list template and announces each assignment and
 * removal by message. The role filter is not set here: the role window writes it into
 * ListExtraWhere and the dialog's input into DialogText whenever its current role changes.
 * Additions are announced from the saved key, deletions from the row the list stands on.
 */
#include "admin/roles/OpRoleRightSetFrame.h"

#include <QToolButton>

#include "admin/roles/OpRoleRightEditFrm.h"
#include "common/messaging/SysSendMsg.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

// Both flag columns are constants in the select, so each row reads as normal. The role column is
// hidden but must stay selected, because the role window filters on it and the delete message
// reads it.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmOpRoleRight"),
        .listSQL = QStringLiteral(" select A.L_OPERATOR_NO, B.VC_OPERATOR_NAME, A.L_ROLE_ID, '正常' vc_input_flag, "
                                  "'正常' vc_check_flag from TOPROLERIGHTS A, TOPERATOR B where A.L_OPERATOR_NO = "
                                  "B.L_OPERATOR_NO "),
        .table = DescribeTable(QStringLiteral("TOPROLERIGHTS"),
                               {QStringLiteral("L_OPERATOR_NO"), QStringLiteral("L_ROLE_ID")}, {}),
        .columns = {GridColumn(u"操作员代码", "L_OPERATOR_NO", 70), GridColumn(u"操作员名称", "VC_OPERATOR_NAME", 100),
                    GridColumn(u"操作类型", "VC_INPUT_FLAG", 60), GridColumn(u"复核状态", "VC_CHECK_FLAG", 60),
                    GridColumn(u"角色代码", "L_ROLE_ID", 60).hidden()},
        .dialogs = {{}, ShowOpRoleEditDlg},
        .caption = QStringLiteral("操作员角色权限"),
        .orderBy = QStringLiteral(" order by l_operator_no "),
        .logKind = 5,
        .omittedButtons = {&TfmBaseMgntTemplateFrame::btnModify, &TfmBaseMgntTemplateFrame::btnBaseCopy,
                           &TfmBaseMgntTemplateFrame::btnCheck},
    };
}

QString field(TQMQuery* query, const char* name) {
    return query->FieldByName(QString::fromLatin1(name))->AsString().trimmed();
}

} // namespace

MAVU_REGISTER_FRAME(TfmOpRoleRight)

TfmOpRoleRight::TfmOpRoleRight(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {
    // Several rows can be marked for one delete, which then ends in one message per deleted row.
    dbgridEhInfo->setMultiSelect(true);
    btnDelete->setToolTip(QStringLiteral("支持批量删除，可用Shift+鼠标左键或者Ctrl+鼠标左键进行多选操作"));
}

void TfmOpRoleRight::DoInit(const QString& params) {
    // The base runs first, so that clearing ReviewOn afterwards overrides whatever its init set.
    TfmBaseMgntTemplateFrame::DoInit(params);
    // The edit right is the role menu's digit '1', as in the role list: assigning a role grants its rights.
    ReviewOn = false;
}

void TfmOpRoleRight::DoAfterAdd(const QString& key) {
    // The key text carries both key columns. Role 5 given to operator 1001 sends
    // "toprolerights|5|1001", with 1 marking an addition.
    SysSendMsg(QStringLiteral("toprolerights|") + KeyTextValue(key, QStringLiteral("L_ROLE_ID")) + u'|' +
                   KeyTextValue(key, QStringLiteral("L_OPERATOR_NO")),
               1);
}

// The template calls it for each deleted row while the list still stands on it.
void TfmOpRoleRight::DoAfterDelete() {
    // Same text as for an addition, with 2 marking the removal; a change of the format must be
    // made in both places.
    SysSendMsg(
        QStringLiteral("toprolerights|") + field(queryInfo, "L_ROLE_ID") + u'|' + field(queryInfo, "L_OPERATOR_NO"), 2);
}
