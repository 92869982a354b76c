/*
 * Resets an operator's password in a chain started by the OK button: the number is looked up in
 * TOPERATOR, the two entries are checked, and the hash is stored in one transaction with the call
 * to the user library. A failing step shows its own message and ends the chain with the dialog
 * still open. Session refresh, change message and operation log follow only after the commit. The
 * checks read OrgFilter, MinLength and RuleType, so the caller must have set them before OK is
 * pressed.
 */
#include "admin/operators/u_ClearPass.h"

#include <exception>
#include <memory>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/operators/UserLibraryCalls.h"
#include "common/comm/MainDatabase.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/base/PasswordHash.h"
#include "platform/base/PasswordRule.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostInterface.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "platform/sql/TransactionGuard.h"

namespace {

constexpr int kPasswordBytes = 16;

TQmEdit* passwordEdit(QWidget* owner, const char* name) {
    auto* edit = new TQmEdit(owner);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setEchoMode(QLineEdit::Password);
    edit->SetMaxLength(kPasswordBytes);
    return edit;
}

void refuse(const char* message, TQmEdit* edit) {
    ShowInfoBox(QString::fromUtf8(message));
    edit->setFocus();
}

} // namespace

// An empty text from PasswordRuleFailure means the password passed. The focus is left to the
// caller, as this function knows no edit.
bool CheckPasswordRule(const QString& password, int MinLength, int RuleType) {
    const QString failure = PasswordRuleFailure(password, MinLength, RuleType);
    if (failure.isEmpty())
        return true;
    ShowInfoBox(failure);
    return false;
}

void SetSessionEnv(const QString& operatorNo) {
    mavu::host::HostInterface::LoginPasswordChanged(operatorNo.toInt());
}

TFrmClearPass::TFrmClearPass(QWidget* owner)
    : TQMForm(owner), qmedtMenId(new TQmEdit(this)), qmedtps(passwordEdit(this, "qmedtps")),
      qmedtRPs(passwordEdit(this, "qmedtRPs")), qmbtnok(new QPushButton(QStringLiteral("确定"), this)),
      qmbtncancel(new QPushButton(QStringLiteral("取消"), this)) {
    setObjectName(QStringLiteral("FrmClearPass"));
    setWindowTitle(QStringLiteral("操作员密码重置"));
    qmedtMenId->setObjectName(QStringLiteral("qmedtMenId"));
    qmedtMenId->SetKind(heInteger);
    qmedtMenId->SetMaxLength(8);
    qmbtnok->setObjectName(QStringLiteral("qmbtnok"));
    qmbtncancel->setObjectName(QStringLiteral("qmbtncancel"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("操作员代码"), qmedtMenId);
    fields->addRow(QStringLiteral("新 密 码"), qmedtps);
    fields->addRow(QStringLiteral("确认密码"), qmedtRPs);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(qmbtnok);
    buttons->addWidget(qmbtncancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    connect(qmbtnok, &QPushButton::clicked, this, reported([this] { qmbtnokClick(); }));
    connect(qmbtncancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The focus is set after the base class has handled the event, so each showing starts at the
// operator number.
void TFrmClearPass::showEvent(QShowEvent* event) {
    TQMForm::showEvent(event);
    qmedtMenId->setFocus();
}

// The statement is built from the parsed number, not the typed text, so "007" is looked up as 7,
// and text that is no number or overflows is refused before any query. OrgFilter is appended as it
// stands and must therefore be empty or a complete further condition with a leading space.
bool TFrmClearPass::checkOperator(const QString& code) {
    bool isNumber = false;
    const qlonglong number = code.toLongLong(&isNumber);
    if (!isNumber) {
        ShowInfoBox(QStringLiteral("无此操作员或对其无操作权限,重新输入!"));
        return false;
    }
    // The status is read so that a cancelled operator, whose number may be typed here, is refused too.
    const QString sql =
        QStringLiteral("select a.l_operator_no, a.c_operator_status from  TOPERATOR a where l_operator_no = ") +
        QString::number(number) + OrgFilter;
    std::unique_ptr<TQMQuery> query;
    try {
        query = ExecuteSQLQuery(sql);
    } catch (const std::exception&) {
        WriteNonEmptyLog(sql);
        ShowWarningBox(QStringLiteral("检查操作员工号失败！"));
        return false;
    }
    // The organisation condition is part of the query, so an unknown number and an operator
    // outside the manager's organisation both give no row and get the same message.
    if (query->IsEmpty()) {
        ShowInfoBox(QStringLiteral("无此操作员或对其无操作权限,重新输入!"));
        return false;
    }
    if (query->FieldByName(QStringLiteral("c_operator_status"))->AsString().trimmed() == u"3") {
        ShowInfoBox(QStringLiteral("此操作员已被注销，不能进行重置密码操作！"));
        return false;
    }
    return true;
}

// Runs from the simplest fault to the strictest, so the user sees one message at a time. Blank
// tests use trimmed text, but the comparison and the rule use the text as typed: an entry of
// spaces counts as missing, while "abc" and "abc " differ.
bool TFrmClearPass::checkPasswords() {
    if (qmedtps->text().trimmed().isEmpty()) {
        refuse("请输入新密码!", qmedtps);
        return false;
    }
    if (qmedtRPs->text().trimmed().isEmpty()) {
        refuse("请再次确认密码!", qmedtRPs);
        return false;
    }
    if (qmedtps->text() != qmedtRPs->text()) {
        refuse("密码输入有误,请重输!", qmedtps);
        return false;
    }
    if (!CheckPasswordRule(qmedtps->text(), MinLength, RuleType)) {
        qmedtps->setFocus();
        return false;
    }
    return true;
}

// The code is joined into the statement as text, so it must be a plain number; qmbtnokClick makes
// it one before the call.
bool TFrmClearPass::storePassword(const QString& code, const QString& password) {
    // The hash travels as a bound parameter, so a logged statement shows its placeholder only.
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    // One statement sets the forced change, the hash and the business date of the change, so the
    // three cannot drift apart.
    query.SQL().Add(QStringLiteral("Update TOPERATOR set c_force_chg_password='1',vc_password=:vc_password,") +
                    QStringLiteral(" L_MODI_PASSWORD=") + QString::number(GetBusinessDate()) +
                    QStringLiteral(" Where L_OPERATOR_NO = ") + code);
    try {
        // A password the user library refused is not stored either.
        mavu::sql::TransactionGuard transaction(GetMainDatabase());
        query.ParamByName(QStringLiteral("vc_password"))->setAsString(mavu::hashPassword(password));
        // The row is updated first, the user library is called second and the commit comes last.
        // An exception from either of the first two skips the commit, and the false result keeps
        // the dialog open.
        query.ExecSQL();
        SendUserPassword(code, password);
        transaction.commit();
    } catch (const std::exception&) {
        WriteNonEmptyLog(query.SqlText());
        ShowWarningBox(QStringLiteral("修改密码失败！"));
        return false;
    }
    return true;
}

// Used only when the manager resets his own password. By then the change is committed, so a
// negative result from the service is shown but does not stop the host from being told.
void TFrmClearPass::refreshOwnSession(const QString& code) {
    TqmPackage request;
    request.Add(QStringLiteral("vc_table_name"), QStringLiteral("toperator"));
    request.Add(QStringLiteral("c_refresh_type"), QStringLiteral("0"));
    request.Add(QStringLiteral("vc_key_word"), QString());
    QString reply;
    if (Tuxedo::CallService(QStringLiteral("svc_ref_tabmem"), request.GetText(), reply) < 0)
        ShowInfoBox(QStringLiteral("调服务出错0\r\n错误原因：") + reply);
    SetSessionEnv(code);
}

void TFrmClearPass::qmbtnokClick() {
    const QString typed = qmedtMenId->text().trimmed();
    if (typed.isEmpty())
        return;
    if (!checkOperator(typed) || !checkPasswords())
        return;
    // The number is written out afresh so that it compares as text with the login number: a typed
    // "007" becomes "7" and is recognised as operator 7.
    const QString code = QString::number(typed.toLongLong());
    if (!storePassword(code, qmedtps->text()))
        return;
    if (code == GetLoginOperNo())
        refreshOwnSession(code);
    ShowInfoBox(QStringLiteral("密码修改成功"));
    // Message, log entry and accept are reached only after a stored password; the early returns
    // above leave all three out.
    SysSendMsg(QStringLiteral("TOPERATOR"), 0);
    WriteOperateLog(5, QStringLiteral("重置密码"), QStringLiteral("重置") + code + QStringLiteral("密码"));
    accept();
}
