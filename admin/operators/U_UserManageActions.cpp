// The operator manager's commands on the focused operator: cancel, freeze, unfreeze and the password reset.
#include "admin/operators/U_UserManage.h"

#include <exception>
#include <memory>

#include <QPushButton>

#include "admin/operators/OperatorStatusSQL.h"
#include "admin/operators/UserLibraryCalls.h"
#include "admin/operators/common/u_UserCheck.h"
#include "admin/operators/dialog/u_UserModify.h"
#include "admin/operators/u_ClearPass.h"
#include "common/comm/MainDatabase.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/messaging/qmMsgClient.h"
#include "common/syspublic/SysPublic.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/sql/TransactionGuard.h"

namespace {

// Runs the commands as a chain of checks and questions, then a write, then a refresh of the list.
// They act on the focused row of qmqry_user, whose C_OPERATOR_STATUS decides what may happen, so
// hasRows has to pass before focusedField or focusedNumber is used. Freezing and unfreezing share
// setStatus, while cancelling has its own write; both put the statement, the user library call and
// the operate log ahead of a single commit. Reloading the list replaces the focused row, so the
// operator's number is copied beforehand.
constexpr int kYesDefault = 1;
constexpr int kAddAction = 10201;
constexpr int kModifyAction = 10203;

} // namespace

// The button's enabled state stands for the right, so a handler reached by another way than its
// button is refused too.
bool TFrmUserManager::allowed(const QPushButton* button) const {
    if (button->isEnabled())
        return true;
    ShowInfoBox(QStringLiteral("您无权进行此操作!"));
    return false;
}

// Active is tested first so that a closed query is not asked whether it is empty.
bool TFrmUserManager::hasRows() const {
    return qmqry_user->Active() && !qmqry_user->IsEmpty();
}

// Trimming lets a padded code such as "3 " still equal u"3" in the status tests.
QString TFrmUserManager::focusedField(const char* field) const {
    return qmqry_user->FieldByName(QString::fromLatin1(field))->AsString().trimmed();
}

int TFrmUserManager::focusedNumber() const {
    return int(qmqry_user->FieldByName(QStringLiteral("L_OPERATOR_NO"))->AsInteger());
}

// No rows means true without a question; only an operator found by the query leaves the decision
// to the user. An exception from the query passes through, so cancelling and freezing call this
// inside a try.
bool TFrmUserManager::confirmInstructionDirector(int number, const char* question) {
    const std::unique_ptr<TQMQuery> directors = ExecuteSQLQuery(InstructionDirectorSQL(number));
    return directors->IsEmpty() || AskYesNo(kYesDefault, QString::fromUtf8(question));
}

void TFrmUserManager::btnAddClick() {
    // Number 0 goes with the add action because no operator exists yet. The result is not used: a
    // saved operator comes back through OperatorAdded.
    if (allowed(btnAdd))
        ShowOperatorDialog(this, kAddAction, 0, true, FRights, false);
}

void TFrmUserManager::btnEditClick() {
    if (!hasRows())
        return;
    if (focusedField("C_OPERATOR_STATUS") == u"3") {
        ShowInfoBox(QStringLiteral("此操作员已被注销，不能修改其注册资料！"));
        return;
    }
    // Copied before the dialog opens, because reopenAt still needs it once the reload has dropped
    // the focused row.
    const int number = focusedNumber();
    if (ShowOperatorDialog(this, kModifyAction, number, false, FRights, false))
        reopenAt(number);
}

void TFrmUserManager::btnDeleteClick() {
    if (!allowed(btnDelete) || !hasRows() || focusedField("C_OPERATOR_STATUS") == u"3")
        return;
    const int number = focusedNumber();
    const QString text = QString::number(number);
    if (!AskYesNo(kYesDefault, QStringLiteral("操作员注销后将不可恢复，继续吗？")))
        return;
    // Holds the statement in hand for the handler below: first the director query, later the
    // cancel statements, so the log gets the one being worked on when the exception came.
    QString sql = InstructionDirectorSQL(number);
    try {
        if (!confirmInstructionDirector(number, "该操作员还在指令下达人和临时授权下达人列表中，继续注销吗？"))
            return;
        // The second operator confirms before the transaction starts, so none stays open while a
        // dialog waits for input.
        if (!ConfirmBySecondOperator(QStringLiteral("注销操作员[") + text + u']'))
            return;
        // One block: the status, the work groups and the roles change together or not at all; and only when the
        // user library takes the status and the log is written.
        sql = CancelOperatorSQL(number, GetBusinessDate());
        mavu::sql::TransactionGuard transaction(GetMainDatabase());
        ExecuteSQLCmd(sql);
        SendUserStatus(text, QStringLiteral("3"));
        WriteOperateLog(5, QStringLiteral("注销"), QStringLiteral("注销操作员:[") + text + u']');
        // An exception from the statement, the user library or the log leaves the block before
        // this line, so the commit is not reached.
        transaction.commit();
    } catch (const std::exception&) {
        WriteNonEmptyLog(sql);
        ShowWarningBox(QStringLiteral("注销操作员失败！"));
        return;
    }
    SendSimpleMsg(QStringLiteral("rEsEt"));
    // For operator 1024 the text sent is "TOPERATOR|1024".
    SysSendMsg(QStringLiteral("TOPERATOR|") + text, 3);
    reopen();
}

// This moves the query and is not a pure test: it stays on the row found, or at the end of the
// data when there is none.
bool TFrmUserManager::locateOperator(int number) {
    for (qmqry_user->First(); !qmqry_user->Eof(); qmqry_user->Next()) {
        if (focusedNumber() == number)
            return true;
    }
    return false;
}

void TFrmUserManager::reopenAt(int number) {
    reopen();
    // A failed search has run to the end of the data, so the query is put back on a real row.
    if (!locateOperator(number))
        qmqry_user->First();
}

// Asks nothing itself: the callers have already checked the right, the row and the current status
// and got the user's consent. Freezing arrives as word "冻结" with status "2", unfreezing as "解冻"
// with "1"; the word also builds the log entry and the success message.
void TFrmUserManager::setStatus(const char* word, const QString& sql, const char* status, const char* failure) {
    const int number = focusedNumber();
    const QString text = QString::number(number);
    const QString name = focusedField("VC_OPERATOR_NAME");
    const QString verb = QString::fromUtf8(word);
    try {
        // A status the user library refused is not stored, nor one whose log cannot be written.
        mavu::sql::TransactionGuard transaction(GetMainDatabase());
        ExecuteSQLCmd(sql);
        SendUserStatus(text, QString::fromLatin1(status));
        WriteOperateLog(
            5, verb, verb + QStringLiteral("操作员:用户编号:[") + text + QStringLiteral("];用户姓名:[") + name + u']');
        transaction.commit();
        SysSendMsg(QStringLiteral("TOPERATOR|") + text, 3);
    } catch (const std::exception&) {
        WriteNonEmptyLog(sql);
        ShowWarningBox(QString::fromUtf8(failure));
        return;
    }
    ShowInfoBox(verb + QStringLiteral("操作员") + name + QStringLiteral("成功！"));
    // When the status filter now hides the operator, for example just after freezing him, the list
    // ends up on its first row.
    reopenAt(number);
    SendSimpleMsg(QStringLiteral("rEsEt"));
}

void TFrmUserManager::qmbtnDJClick() {
    if (!allowed(qmbtnDJ) || !hasRows())
        return;
    const QString status = focusedField("C_OPERATOR_STATUS");
    if (status == u"3") {
        ShowInfoBox(QStringLiteral("该操作员已被注销不能冻结！"));
        return;
    }
    // Only status "1" is frozen. An operator who already has "2" ends here without a message, as
    // there is nothing to change.
    if (status != u"1")
        return;
    const QString name = focusedField("VC_OPERATOR_NAME");
    if (!AskYesNo(kYesDefault, QStringLiteral("真的冻结操作员：") + name + QStringLiteral("？")))
        return;
    const int number = focusedNumber();
    // This query runs ahead of setStatus and outside its handler, so a failure is logged here with
    // the director statement and not the freeze statement.
    try {
        if (!confirmInstructionDirector(number, "该操作员还在指令下达人和临时授权下达人列表中，继续冻结吗？"))
            return;
    } catch (const std::exception&) {
        WriteNonEmptyLog(InstructionDirectorSQL(number));
        ShowWarningBox(QStringLiteral("冻结操作员失败！"));
        return;
    }
    setStatus("冻结", FreezeOperatorSQL(number), "2", "冻结操作员失败！");
}

void TFrmUserManager::qmbtnJDClick() {
    if (!allowed(qmbtnJD) || !hasRows())
        return;
    const QString status = focusedField("C_OPERATOR_STATUS");
    if (status == u"3") {
        ShowInfoBox(QStringLiteral("该操作员已被注销不能解冻！"));
        return;
    }
    // Only status "2" goes on. The director lists are not consulted here, unlike for cancelling
    // and freezing.
    if (status != u"2")
        return;
    if (!AskYesNo(kYesDefault,
                  QStringLiteral("真的解冻操作员：") + focusedField("VC_OPERATOR_NAME") + QStringLiteral("？")))
        return;
    setStatus("解冻", UnfreezeOperatorSQL(focusedNumber(), GetBusinessDate()), "1", "解冻操作员失败！");
}

void TFrmUserManager::qmbtnclearClick() {
    if (!allowed(qmbtnclear) || !hasRows())
        return;
    if (focusedField("C_OPERATOR_STATUS") == u"3") {
        ShowInfoBox(QStringLiteral("此操作员已被注销，不能进行重置密码操作！"));
        return;
    }
    TFrmClearPass dialog;
    dialog.qmedtMenId->setText(focusedField("L_OPERATOR_NO"));
    dialog.OrgFilter = FOrgFilter;
    // The password rules come from the operator's own row; toInt turns an empty or non-numeric
    // value into 0.
    dialog.MinLength = focusedField("L_PASSWORD_MINLENGTH").toInt();
    dialog.RuleType = focusedField("C_PASSWORD_TYPE").toInt();
    mavu::host::UiDriver::instance().execDialog(dialog);
}
