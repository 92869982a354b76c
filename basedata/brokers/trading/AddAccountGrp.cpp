/*
 * Runs the dialog that adds or modifies an account group. ShowAccountGroupDialog sets the mode and
 * id, loads the stored group in modify mode and shows the form; OK then validates the fields,
 * builds one SQL block and executes it. GroupId ties the steps together: it selects the row to
 * load, keeps the group out of its own duplicate check, and in add mode receives the new id during
 * the save.
 */
#include "basedata/brokers/trading/AddAccountGrp.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "platform/base/MavuError.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

TaddAccountGrpForm::TaddAccountGrpForm(QWidget* owner)
    : TbaseAddForm(owner), edtGrpID(new TQmEdit(pnl2)), edtGrpCode(new TQmEdit(pnl2)), edtGrpName(new TQmEdit(pnl2)) {
    setObjectName(QStringLiteral("addAccountGrpForm"));
    resize(420, 220);
    auto* form = new QFormLayout(pnl2);
    const std::pair<TQmEdit*, const char*> fields[] = {
        {edtGrpID, "edtGrpID"}, {edtGrpCode, "edtGrpCode"}, {edtGrpName, "edtGrpName"}};
    // Labels and fields are paired by index, so both arrays must keep the same order and the loop
    // bound must match their length.
    const char16_t* labels[] = {u"账户组序号", u"账户组代码", u"账户组名称"};
    for (int i = 0; i < 3; ++i) {
        fields[i].first->setObjectName(QString::fromLatin1(fields[i].second));
        form->addRow(QString::fromUtf16(labels[i]), fields[i].first);
    }
    edtGrpCode->SetMaxLength(128);
    edtGrpName->SetMaxLength(128);
    edtGrpCode->setOnValidate([this] { return edtGrpCodeValidate(); });
    edtGrpName->setOnValidate([this] { return edtGrpNameValidate(); });
    connect(btnOK, &QPushButton::clicked, this, &TaddAccountGrpForm::btnOKClick);
}

// In modify mode LoadGroup has already put the id in its field. A new group gets its id at save
// time, so a marker is shown until then.
void TaddAccountGrpForm::FormShow() {
    TbaseAddForm::FormShow();
    const QString caption = Mode == TEditMode::Add ? QStringLiteral("新增账户组") : QStringLiteral("修改账户组");
    setWindowTitle(caption);
    lblTitle->setText(caption);
    if (Mode == TEditMode::Add) {
        edtGrpID->setValueAsString(QStringLiteral("[增加]"));
    }
    // The id is greyed in both modes because it comes from the sequence, not from the operator.
    GreyControl(edtGrpID);
}

// Needs GroupId to be set first. If no row matches, all three fields are left as they were.
void TaddAccountGrpForm::LoadGroup() {
    ExecuteSQL(QStringLiteral("select vc_account_group_code, vc_account_group_name from mavuaccountgroup where "
                              "l_account_group_id = %1")
                   .arg(GroupId));
    TQMQuery* query = SysPublicQuery();
    if (query->IsEmpty()) {
        return;
    }
    edtGrpCode->setValueAsString(query->FieldByName(QStringLiteral("vc_account_group_code"))->AsString());
    edtGrpName->setValueAsString(query->FieldByName(QStringLiteral("vc_account_group_name"))->AsString());
    edtGrpID->setValueAsString(QString::number(GroupId));
}

// Unlike account codes, group codes are compared across the whole table. Groups with status '1' do
// not count, so their codes can be used again. When group 7 is modified, " and l_account_group_id
// <> 7" is added so that it can keep its own code.
bool TaddAccountGrpForm::GroupCodeExists(const QString& code) const {
    QString sql = QStringLiteral("select count(*) from mavuaccountgroup where vc_account_group_code = ") +
                  QuotedStr(code) + QStringLiteral(" and c_account_group_status <> '1'");
    if (Mode == TEditMode::Modify) {
        sql += QStringLiteral(" and l_account_group_id <> %1").arg(GroupId);
    }
    return ExecuteSQL(sql).toInt() > 0;
}

// An empty or overlong code is refused before the duplicate query is run.
bool TaddAccountGrpForm::edtGrpCodeValidate() {
    if (!CheckCodeText(edtGrpCode, QStringLiteral("账户组代码不能为空！"), QStringLiteral("代码长度不能大于128位！"))) {
        return false;
    }
    if (GroupCodeExists(edtGrpCode->valueAsString())) {
        return RefuseField(edtGrpCode, QStringLiteral("账户组代码已存在，不能重复"));
    }
    return true;
}

bool TaddAccountGrpForm::edtGrpNameValidate() {
    return CheckCodeText(edtGrpName, QStringLiteral("账户组名称不能为空！"), QStringLiteral("名称长度不能大于128位！"));
}

// In add mode each call draws a new sequence value into GroupId, so a retry after a failed save
// uses a different id.
QString TaddAccountGrpForm::GetUpdateAccountGrpSQL() {
    QString sql = QStringLiteral("begin ");
    if (Mode == TEditMode::Add) {
        GroupId = ExecuteSQL(QStringLiteral("select seq_mavuaccountgroup_id.nextval from dual")).toInt();
        // The business date goes in unquoted, as a number. The rights row for the operator carries
        // account id 0, where the account dialog writes the id of the new account. Each arg()
        // applies to its own literal, so a percent sign in the code or name is not taken for a
        // placeholder.
        sql += QStringLiteral("insert into mavuaccountgroup (l_account_group_id, vc_account_group_code, "
                              "vc_account_group_name, l_create_date, c_account_group_status) values (%1, ")
                   .arg(GroupId) +
               QuotedStr(edtGrpCode->valueAsString()) + QStringLiteral(", ") + QuotedStr(edtGrpName->valueAsString()) +
               QStringLiteral(", %1, '0'); ").arg(GetBusinessDate()) +
               QStringLiteral("insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) "
                              "values (%1, %2, 0); ")
                   .arg(GetLoginOperNo().toInt())
                   .arg(GroupId);
    } else {
        sql += QStringLiteral("update mavuaccountgroup set vc_account_group_code = ") +
               QuotedStr(edtGrpCode->valueAsString()) + QStringLiteral(", vc_account_group_name = ") +
               QuotedStr(edtGrpName->valueAsString()) + QStringLiteral(" where l_account_group_id = %1; ").arg(GroupId);
    }
    // Both inserts succeed or are undone together, and the raise lets the failure reach SaveGroup.
    sql += QStringLiteral("commit;exception when others then rollback; raise;end;");
    WriteHostLog(5, QStringLiteral("[TaddAccountGrpForm.GetUpdateAccountGrpSQL]维护账户组SQL：") + sql);
    return sql;
}

// Building the SQL can itself query the database, so it stays inside the try. Here the error text
// is shown to the operator as well as logged, and false leaves the dialog open for another
// attempt.
bool TaddAccountGrpForm::SaveGroup() {
    try {
        ExecuteSQLCmd(GetUpdateAccountGrpSQL());
    } catch (const MavuError& error) {
        WriteHostLog(0, error.message());
        ShowWarningBox(QStringLiteral("维护账户组失败:") + error.message());
        return false;
    }
    ShowInfoBox(Mode == TEditMode::Add ? QStringLiteral("新增成功！") : QStringLiteral("更新成功！"));
    return true;
}

void TaddAccountGrpForm::btnOKClick() {
    // The fields are checked here in their order, whether or not the operator left them.
    if (edtGrpCodeValidate() && edtGrpNameValidate() && SaveGroup()) {
        accept();
    }
}

// Mode and GroupId have to be assigned before LoadGroup and ShowModal use them. The caller gets 1
// or 2, not the id of a new group.
int ShowAccountGroupDialog(TEditMode mode, int groupId) {
    TaddAccountGrpForm dialog;
    dialog.Mode = mode;
    dialog.GroupId = groupId;
    if (mode == TEditMode::Modify) {
        dialog.LoadGroup();
    }
    return dialog.ShowModal() == QDialog::Accepted ? 1 : 2;
}
