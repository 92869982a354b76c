/*
 * Saves a role's menu rights directly, or enters them for review and later approves or refuses
 * them. An entry is a tcheck row and a tcheckrole row under one number, with the proposed menus as
 * snapshot rows in tcheckopmenurights. Approval adds the reviewer's snapshot, compares it with the
 * entered one and only then replaces the rows of topmenurights; refusal just closes the entry. The
 * small functions at the top build the SQL text, and runStep runs most of it and records which
 * step was under way.
 */
#include "admin/roles/RoleReview.h"

#include <memory>

#include "common/comm/MainDatabase.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/CheckStatements.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/sql/TransactionGuard.h"

namespace {

const QString kBlockTail = QStringLiteral(" Commit; exception when others then rollback; Raise; end; ");

/// The snapshot block: the statements between "declare" and the error handler, which hands the error on.
QString snapshotBlock(const QString& statements) {
    // recNum is declared for the statements passed in. They must each end with a semicolon,
    // because "commit;" follows directly.
    return QStringLiteral("declare recNum number(10);\r\nbegin\r\n") + statements +
           QStringLiteral("commit; exception when others then rollback; raise; end;");
}

QString renewEntrySQL(const QString& role) {
    // The pending entry is found by its number: rows of other tables entered in the same second stay as they are.
    return QStringLiteral("begin ") + QStringLiteral(" update tcheck set l_input_date =") + GetInitDateStr() +
           QStringLiteral(" , l_input_time=") + GetServerTimeStr() +
           QStringLiteral(" where l_input_no in (select b.l_input_no from tcheckrole a, tcheck b where a.l_role_id=") +
           role + QStringLiteral(" and a.c_right_flag= '2' and a.l_input_no=b.l_input_no and b.c_check_flag='1');") +
           kBlockTail;
}

QString newEntrySQL(const QString& role, const QString& operatorNo) {
    // The number is drawn before the block is built because both inserts need the same one: it is
    // the link by which renewEntrySQL later finds the tcheck row of a pending role.
    const QString n = CheckedNumber(ExecuteSQL(QStringLiteral("select seqcheckinputno.nextval from dual")).toString());
    return QStringLiteral("begin ") +
           QStringLiteral(
               "Insert into tcheckrole (l_input_no,L_ROLE_ID,VC_ROLE_NAME,C_RIGHT_FLAG,VC_REMARKS,L_ORG_ID)") +
           QStringLiteral("select ") + n +
           QStringLiteral(" ,l_role_id,vc_role_name, '2',vc_remarks, L_ORG_ID from trole where l_role_id=") + role +
           u';' + QStringLiteral("insert into tcheck(l_input_no,l_input_date,l_input_time,l_input_operator, ") +
           QStringLiteral("  c_input_flag, c_check_flag)") + QStringLiteral(" values(") + n + u',' + GetInitDateStr() +
           u',' + GetServerTimeStr() + u',' + CheckedNumber(operatorNo) + QStringLiteral(",'3','1'); ") + kBlockTail;
}

QString mismatchSelect(const QString& role) {
    // Counts the open snapshot rows per menu. A menu in both snapshots gives 2 and drops out; one
    // found in a single snapshot gives 1 and is listed. max() is there only because the name is
    // not a grouping column.
    return QStringLiteral("select a.vc_menu_no,max(b.vc_menu_name) vc_menu_name from tcheckopmenurights a,tmenuitem "
                          "b ") +
           QStringLiteral(" where a.c_input_flag='2' and a.c_check_flag='2' and a.l_role_id=") + role +
           QStringLiteral(" ") +
           QStringLiteral(" and a.vc_menu_no=b.vc_menu_no and b.c_menu_type in ('1','3','5','6','9','A') group by  "
                          "a.vc_menu_no having count(*)=1 ");
}

QString closeSnapshotsSQL(const QString& role) {
    // No operator is named in the condition, so the entered and the reviewing snapshot are closed
    // together. Afterwards mismatchSelect, which wants c_check_flag '2', no longer finds them.
    return QStringLiteral("Update TCHECKOPMENURIGHTS set c_check_flag='1' where c_input_flag='2' and l_role_id=") +
           role;
}

QString decisionSQL(bool approve, const TRoleEntry& entry) {
    // Approval and refusal share this statement and differ only in the flag. Both run it through
    // ExecClaimed ahead of their other changes.
    return CheckUpdateSQL(approve, entry.InputNo, GetInitDateStr(), GetServerTimeStr(), GetLoginOperNo(),
                          GetSysParameter(30301, false));
}

/// Runs a step of a save; on a failure `failure` keeps the step's warning and the host log the statement.
void runStep(const QString& sql, const QString& warning, QString& failure) {
    // Set before the statement runs and not cleared on success, so a filled text alone does not
    // mean failure. It names the failed step only once an exception has arrived.
    failure = warning;
    try {
        ExecuteSQLCmd(sql);
    } catch (...) {
        WriteHostLog(1, warning + sql);
        throw;
    }
}

} // namespace

void SaveRoleRights(const QString& role, const TRoleRightsBlock& block) {
    // Needed by runStep but not passed on; the caller of a direct save gets the exception alone.
    QString failure;
    mavu::sql::TransactionGuard transaction(GetMainDatabase());
    // The delete goes into the same block as the new rows, ahead of them, so that one error
    // handler covers both and a failing insert also takes back the delete.
    runStep(snapshotBlock(QStringLiteral("delete TOPMENURIGHTS where l_role_id=") + CheckedNumber(role) + u';' +
                          QStringLiteral("\r\n") + block.Statements),
            QStringLiteral("保存用户信息失败!"), failure);
    for (const QString& log : block.Logs)
        WriteOperateLog(5, QStringLiteral("修改角色权限"), log);
    transaction.commit();
    // Sent after the commit, so that a receiver who reads the rights again finds the new rows.
    SysSendMsg(QStringLiteral("topmenurights"), 0);
}

void EnterRoleRights(const QString& role, const QString& operatorNo, const TRoleRightsBlock& block, QString& failure) {
    const QString id = CheckedNumber(role);
    ExecInOneTransaction([&] {
        // A role with a pending entry keeps it and gets a new date and time; a second entry is
        // opened only when the count is 0.
        const bool pending = ExecuteSQL(PendingRoleCountSQL(id, '2')).toInt() > 0;
        runStep(pending ? renewEntrySQL(id) : newEntrySQL(id, operatorNo),
                QStringLiteral("待复核角色权限信息更新失败!"), failure);
        // Removes just this operator's own open snapshot of the entered kind before writing the
        // new one. Open rows of other operators stay.
        runStep(snapshotBlock(QStringLiteral("delete TCHECKOPMENURIGHTS where l_role_id=") + id + QStringLiteral(" ") +
                              QStringLiteral(" and c_check_flag='2' and vc_input_reason='修改初始' and "
                                             "c_input_flag='2' and l_input_operator=") +
                              CheckedNumber(operatorNo) + u';' + QStringLiteral("\r\n") + block.Statements),
                QStringLiteral("保存用户信息失败!"), failure);
    });
}

TRoleApproval ApproveRoleRights(const TRoleEntry& entry, const TRoleRightsBlock& block, QStringList& mismatched,
                                QString& failure) {
    const QString role = CheckedNumber(entry.Role);
    mismatched.clear();
    // The decision on the entry comes first and the steps below depend on it. Returning false from
    // them ends as Abandoned, reported as Mismatch.
    const TClaimResult result = ExecClaimed(decisionSQL(true, entry), [&] {
        // The reviewer's rows must be in the table before mismatchSelect runs, as it compares the
        // two snapshots there.
        runStep(snapshotBlock(block.Statements), QStringLiteral("插入复核用户信息失败!"), failure);
        for (const auto menus = ExecuteSQLQuery(mismatchSelect(role)); !menus->Eof(); menus->Next())
            mismatched.append(menus->FieldByName(QStringLiteral("vc_menu_name"))->AsString().trimmed());
        // Leaves before the role's current rights are touched; the names collected so far go back
        // to the caller.
        if (!mismatched.isEmpty())
            return false;
        runStep(QStringLiteral("Delete TOPMENURIGHTS where l_role_id=") + role,
                QStringLiteral("删除正式角色菜单权限表失败!"), failure);
        // Copies the reviewer's rows ('修改复核'), not the entered ones, so each menu is inserted
        // once. It needs them still open and must therefore run before closeSnapshotsSQL.
        runStep(QStringLiteral("insert into TOPMENURIGHTS (l_role_id, l_operator_no, vc_menu_no,vc_menu_rights) ") +
                    QStringLiteral(" select l_role_id, l_operator_no, vc_menu_no,vc_menu_rights from "
                                   "TCHECKOPMENURIGHTS ") +
                    QStringLiteral(" Where c_input_flag='2' and l_role_id=") + role +
                    QStringLiteral(" and c_check_flag='2' and vc_input_reason='修改复核'"),
                QStringLiteral("插入正式角色菜单权限表失败!"), failure);
        runStep(QStringLiteral("Update TCHECKROLE set c_right_flag='1' where c_right_flag='2' and l_role_id=") + role,
                QStringLiteral("复核角色失败!"), failure);
        runStep(closeSnapshotsSQL(role), QStringLiteral("复核角色菜单权限失败!"), failure);
        for (const QString& log : block.Logs)
            WriteOperateLog(5, QStringLiteral("修改角色"), log, QStringLiteral("1"), entry.SnapshotOperator.toInt(),
                            GetLoginOperNo().toInt());
        return true;
    });
    if (result == TClaimResult::NotClaimed)
        return TRoleApproval::NotDecided;
    if (result == TClaimResult::Abandoned)
        return TRoleApproval::Mismatch;
    SysSendMsg(QStringLiteral("topmenurights"), 0);
    return TRoleApproval::Approved;
}

bool RefuseRoleRights(const TRoleEntry& entry, QString& statements) {
    const QString role = CheckedNumber(entry.Role);
    // Kept apart from the other statements because ExecClaimed takes it as its own argument and
    // the block runs only after it.
    const QString claim = decisionSQL(false, entry);
    statements = QStringLiteral("begin ") +
                 QStringLiteral("Update TCHECKROLE set c_right_flag='1' where c_right_flag='2' and l_role_id=") + role +
                 u';' + u' ' + closeSnapshotsSQL(role) + QStringLiteral(" ;") + kBlockTail;
    const bool done = ExecClaimed(claim, [&] {
                          ExecuteSQLCmd(statements);
                          return true;
                      }) == TClaimResult::Done;
    // Puts the claim in front for the caller's record. When the run raises, this line is not
    // reached and the text holds the block alone.
    statements = claim + u';' + statements;
    return done;
}
