// The operator dialog's OK: the checks of the general tab, the operator's row, and the order of the save.
#include <exception>
#include <memory>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "admin/operators/common/OperatorRules.h"
#include "admin/operators/common/SecondOperatorCheck.h"
#include "admin/operators/common/u_UserCheck.h"
#include "admin/operators/dialog/OperatorRecordSQL.h"
#include "admin/operators/dialog/u_UserModify.h"
#include "common/comm/MainDatabase.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/base/PasswordHash.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/sql/TransactionGuard.h"

namespace {

constexpr int kYesDefault = 1;
constexpr int kNoDefault = 2;

int count(const QString& sql) {
    return ExecuteSQL(sql).toInt();
}

} // namespace

bool TFrmUserModify::refuse(const QString& message, QWidget* focus) {
    if (!message.isEmpty())
        ShowInfoBox(message);
    activateGeneral(focus);
    return false;
}

bool TFrmUserModify::checkGeneral() {
    if (qmedtoperid->text().trimmed().isEmpty())
        return refuse(QStringLiteral("请输入操作员代码！"), qmedtoperid);
    if (qmedtopername->text().trimmed().isEmpty())
        return refuse(QStringLiteral("请输入操作员姓名！"), qmedtopername);
    if (qmcbopass->currentText().isEmpty())
        return refuse(QStringLiteral("请选择密码强度！"), qmcbopass);
    if (!fmdctnryorg_id->isHidden() && orgPicked().isEmpty())
        return refuse(QStringLiteral("请选择") + m_companyWord + QStringLiteral("！"), fmdctnryorg_id);
    if (qmedtdays->text().trimmed().isEmpty())
        return refuse(QStringLiteral("请输入密码有效天数！"), qmedtdays);
    if (qmedtdays->GetAsInteger() > 999)
        return refuse(QStringLiteral("密码有效天数不能大于999"), qmedtdays);
    const QString domain = edtDomain->text().trimmed();
    if (!edtDomain->isHidden() && !domain.isEmpty() && !IsDomainUserName(domain))
        return refuse(QStringLiteral("域用户名输入格式不正确！"), edtDomain);
    if (edtPassMinLen->text().trimmed().isEmpty())
        return refuse(QStringLiteral("请输入密码最小长度！"), edtPassMinLen);
    if (GetSysParameter(61068, false) && fmdctnrydept->GetValue().isEmpty())
        return refuse(QStringLiteral("请选择所属部门！"), fmdctnrydept);
    if (siteWithOrgCodes()) {
        const QString prefix = LoginNumberPrefix(ExecuteSQL(OrgCodeSelect(orgPicked().toInt())).toString().trimmed());
        if (edtOpNo->text().left(4) != prefix)
            return refuse(QStringLiteral("操作员编号前4位必须为") + m_companyWord + QStringLiteral("代码！"), edtOpNo);
    }
    if (!GetSysParameter(61021, false) && fmdicConnectOrg->GetValue().isEmpty())
        return refuse(QStringLiteral("请选择连接数序号！"), fmdicConnectOrg);
    return true;
}

bool TFrmUserModify::checkExclusiveRoles() {
    const std::vector<int> ticked = tickedRoles();
    if (ticked.empty())
        return true;
    QStringList ids;
    for (const int role : ticked)
        ids.append(QString::number(role));
    std::vector<TExclusiveRole> roles;
    const std::unique_ptr<TQMQuery> rows =
        ExecuteSQLQuery(QStringLiteral("select l_role_id, exclusive_roles from trole where l_role_id in (") +
                        ids.join(u',') + QStringLiteral(") order by l_role_id"));
    for (; !rows->Eof(); rows->Next()) {
        roles.push_back({int(rows->FieldByName(QStringLiteral("l_role_id"))->AsInteger()),
                         rows->FieldByName(QStringLiteral("exclusive_roles"))->AsString()});
    }
    QString lines;
    for (const auto& [role, listed] : ExclusiveRoleConflicts(roles)) {
        lines += QStringLiteral("角色[") + QString::number(role) + QStringLiteral("]与角色[") +
                 QString::number(listed) + QStringLiteral("]互斥，不能同时选择！") + QStringLiteral("\r\n");
    }
    if (lines.isEmpty())
        return true;
    ShowInfoBox(lines);
    return false;
}

bool TFrmUserModify::checkAddition() {
    const QString name = qmedtopername->text().trimmed();
    if (count(SameNameCount(name, 0)) > 0 &&
        !AskYesNo(kNoDefault, QStringLiteral("数据库中已存在当前操作员姓名,是否继续？")))
        return refuse(QString(), qmedtopername);
    const int code = qmedtoperid->text().trimmed().toInt();
    if (count(QStringLiteral("select count(*) from toperator where l_operator_no = ") + QString::number(code)) > 0)
        return refuse(QStringLiteral("数据库中已存在当前操作员代码！"), qmedtoperid);
    const QString domain = edtDomain->text().trimmed();
    if (!domain.isEmpty() && count(SameDomainCount(domain, 0)) > 0)
        return refuse(QStringLiteral("数据库中已存在当前域用户，请重试！"), edtDomain);
    const QString opNo = edtOpNo->text().trimmed();
    const QString withinOrg = GetSysParameter(61159, 0) == 1 ? orgPicked() : QString();
    if (!opNo.isEmpty() && count(SameLoginNumberCount(opNo, 0, withinOrg)) > 0)
        return refuse(QStringLiteral("数据库中已存在当前操作员编号，请重试！"), edtOpNo);
    return ConfirmBySecondOperator(QStringLiteral("新增操作员[") + opNo + u']');
}

bool TFrmUserModify::checkModification() {
    const QString name = qmedtopername->text().trimmed();
    if (name != m_nameAsLoaded && count(SameNameCount(name, m_code)) > 0 &&
        !AskYesNo(kNoDefault, QStringLiteral("数据库中已存在当前操作员姓名,是否继续？")))
        return refuse(QString(), qmedtopername);
    const QString domain = edtDomain->text().trimmed();
    if (!domain.isEmpty() && domain != m_asLoaded.value(QStringLiteral("domain")) &&
        count(SameDomainCount(domain, m_code)) > 0)
        return refuse(QStringLiteral("数据库中已存在当前域用户，请重试！"), edtDomain);
    const QString opNo = edtOpNo->text().trimmed();
    const bool generated = GetSysParameter(61159, 0) == 1;
    const bool changed = opNo != m_asLoaded.value(QStringLiteral("opno")) ||
                         (generated && orgPicked() != m_asLoaded.value(QStringLiteral("org")));
    if (!opNo.isEmpty() && changed &&
        count(SameLoginNumberCount(opNo, m_code, generated ? orgPicked() : QString())) > 0)
        return refuse(QStringLiteral("数据库中已存在当前操作员编号，请重试！"), edtOpNo);
    return ConfirmBySecondOperator(QStringLiteral("修改操作员[") + opNo + u']');
}

void TFrmUserModify::generateOperatorNumber() {
    for (;;) {
        const QString next = ExecuteSQL(QStringLiteral("select SEQ_LOPERATORNO.Nextval from dual")).toString();
        if (count(QStringLiteral("select count(*) from toperator where l_operator_no = ") +
                  QString::number(next.toLongLong())) == 0) {
            qmedtoperid->setText(next);
            return;
        }
    }
}

void TFrmUserModify::qmbtnokClick() {
    if (m_isAdd && GetSysParameter(61159, 0) == 1)
        generateOperatorNumber();
    if (!checkGeneral() || !AskYesNo(kYesDefault, QStringLiteral("保存数据吗？")))
        return;
    if (GetSysParameter(61021, false))
        fmdicConnectOrg->SetValue(orgPicked());
    if (qmedtoperid->text().trimmed() == qmedtopername->text().trimmed()) {
        refuse(QStringLiteral("操作员代码不能与操作员姓名相同！"), qmedtopername);
        return;
    }
    if (!checkExclusiveRoles())
        return;
    if (m_isAdd)
        saveAddition();
    else
        saveModification();
}

void TFrmUserModify::saveAddition() {
    if (!checkAddition())
        return;
    const int code = qmedtoperid->text().trimmed().toInt();
    qmchkflag->setChecked(true);
    TQMQuery insert;
    insert.setDatabaseName(GetMainDatabaseName());
    insert.SQL().Add(OperatorInsertSQL(code, recordValues()));
    mavu::sql::TransactionGuard transaction(GetMainDatabase());
    try {
        insert.ParamByName(QStringLiteral("vc_password"))
            ->setAsString(mavu::hashPassword(GetDefaultOperatorPassword()));
        insert.ExecSQL();
    } catch (const std::exception&) {
        transaction.rollback();
        WriteNonEmptyLog(insert.SqlText());
        ShowInfoBox(QStringLiteral("新增操作员信息出错!"));
        return;
    }
    m_code = code;
    WriteOperateLog(5, QStringLiteral("新增操作员信息"), additionLog());
    transaction.commit();
    const QString text = QString::number(code);
    SysSendMsg(QStringLiteral("TOPERATOR|") + text, 1);
    SyncUserInfo(TEditMode::Add);
    if (!saveRights(QStringLiteral("新增操作员")))
        return;
    resetForNextOperator();
    emit operatorAdded(code);
    ShowInfoBox(QStringLiteral("人员新增成功!"));
}

void TFrmUserModify::saveModification() {
    if (!checkModification())
        return;
    const QString sql = OperatorUpdateSQL(m_code, recordValues());
    mavu::sql::TransactionGuard transaction(GetMainDatabase());
    try {
        ExecuteSQLCmd(sql);
    } catch (const std::exception&) {
        transaction.rollback();
        WriteNonEmptyLog(sql);
        ShowInfoBox(QStringLiteral("修改操作员信息出错!"));
        return;
    }
    const QString log = modificationLog();
    if (!log.isEmpty())
        WriteOperateLog(5, QStringLiteral("修改操作员信息"), log);
    transaction.commit();
    SysSendMsg(QStringLiteral("TOPERATOR|") + QString::number(m_code), 3);
    FSaved = true;
    SyncUserInfo(TEditMode::Modify);
    const bool saved = saveRights(QStringLiteral("修改操作员"));
    accept();
    if (saved)
        ShowInfoBox(QStringLiteral("人员修改成功!"));
}
