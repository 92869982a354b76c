// The account dialog's field checks and its save.
#include "basedata/brokers/trading/AddAccount.h"

#include "basedata/brokers/trading/AccountMngrSQL.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlValidation.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// " and l_account_id <> id" for an account being modified; nothing in add mode (id 0).
QString exceptAccount(int accountId) {
    // The clause is built for whatever id is passed: 42 gives " and l_account_id <> 42", and 0
    // gives " and l_account_id <> 0", which leaves out no account with another id. The leading
    // space lets it be appended directly to a condition.
    return QStringLiteral(" and l_account_id <> %1").arg(accountId);
}

} // namespace

// A code has to be unique within its group, not across groups, and accounts with status '1' are
// not counted, so their codes can be used again.
bool TAddAccountForm::AccountCodeExists(const QString& code) const {
    QString sql = QStringLiteral("select count(*) from mavuaccount where l_account_group_id = %1 and "
                                 "vc_account_code = ")
                      .arg(GroupId) +
                  QuotedStr(code) + QStringLiteral(" and c_account_status <> '1'");
    // Without this, an account saved with its code unchanged would be found as its own duplicate.
    if (Mode == TEditMode::Modify) {
        sql += exceptAccount(AccountId);
    }
    return ExecuteSQL(sql).toInt() > 0;
}

// Looks for another account of the group with status '0' and the same flag as the combo box shows
// now. Both callers first make sure the flag is "1"; with "0" it would count the non-trading
// accounts instead.
bool TAddAccountForm::chkHaveAutoAccount() const {
    const QString sql = QStringLiteral("select count(*) from mavuaccount where l_account_group_id = %1 and "
                                       "c_account_status = '0' and c_default_flag = ")
                            .arg(GroupId) +
                        QuotedStr(cbbIsAutoAccount->valueAsString()) + exceptAccount(AccountId);
    WriteHostLog(5, QStringLiteral("chkHaveAutoAccount") + sql);
    return ExecuteSQL(sql).toInt() > 0;
}

// The text check comes first, so the database is queried only for a code that is neither empty nor
// too long.
bool TAddAccountForm::edtAccountCodeValidate() {
    if (!CheckCodeText(edtAccountCode, QStringLiteral("账户代码不能为空！"),
                       QStringLiteral("代码长度不能大于128位！"))) {
        return false;
    }
    if (AccountCodeExists(edtAccountCode->valueAsString())) {
        return RefuseField(edtAccountCode, QStringLiteral("账户代码已经存在，不能重复"));
    }
    return true;
}

bool TAddAccountForm::edtAccountNameValidate() {
    return CheckCodeText(edtAccountName, QStringLiteral("账户名称不能为空！"),
                         QStringLiteral("名称长度不能大于128位！"));
}

// Warns as soon as "1" is picked while another account of the group has it, and puts the choice
// back to "0". That value fails the first test, so a repeated call caused by the reset would do
// nothing.
void TAddAccountForm::cbbIsAutoAccountChange() {
    if (cbbIsAutoAccount->valueAsString() == u"1" && chkHaveAutoAccount()) {
        ShowWarningBox(QStringLiteral("账户组下已经存在该类型的交易账户，交易账户只能有一个!"));
        cbbIsAutoAccount->setValueAsString(QStringLiteral("0"));
        SafeSetFocus(cbbIsAutoAccount);
    }
}

bool TAddAccountForm::cbbIsAutoAccountValidate() {
    const QString chosen = cbbIsAutoAccount->valueAsString();
    if (chosen.isEmpty()) {
        return RefuseField(cbbIsAutoAccount, QStringLiteral("请选择是否为默认账户"));
    }
    // The test is repeated here because another account may have taken the flag since the choice
    // was made. The value drops to "0" but the check still fails, so the operator sees the change
    // and has to confirm again before it is saved.
    if (chosen == u"1" && chkHaveAutoAccount()) {
        cbbIsAutoAccount->setValueAsString(QStringLiteral("0"));
        return RefuseField(cbbIsAutoAccount, QStringLiteral("账户组下已经存在该类型的默认账户，默认账户只能有一个"));
    }
    return true;
}

// The broker and channel pickers have no validate handler of their own; btnOKClick calls this for
// them directly.
bool TAddAccountForm::checkChosen(TfmListFrame* picker) {
    if (!picker->GetValue().isEmpty()) {
        return true;
    }
    return RefuseField(picker, ControlCaption(picker) + QStringLiteral("不能为空！"));
}

// Lets a template be used once per group among accounts with status '0'. For group 5, template 3
// and account 12 the condition ends in "l_account_group_id = 5 and c_account_status = '0' and
// l_account_template_id = 3 and l_account_id <> 12", so the account may keep its own template.
bool TAddAccountForm::fmdctnryTEMPLATEValidate() {
    if (!checkChosen(fmdctnryTEMPLATE)) {
        return false;
    }
    const QString sql = QStringLiteral("select count(*) from mavuaccount where l_account_group_id = %1 and "
                                       "c_account_status = '0' and l_account_template_id = %2")
                            .arg(GroupId)
                            .arg(fmdctnryTEMPLATE->GetValue().toInt()) +
                        exceptAccount(AccountId);
    if (ExecuteSQL(sql).toInt() > 0) {
        return RefuseField(fmdctnryTEMPLATE, QStringLiteral("账户组下已经存在该账户模板，请选择其它账户模板!"));
    }
    return true;
}

// Reloads the combis for the new fund. Clearing the fund leaves the current list in place.
void TAddAccountForm::fmSourceCodeChange() {
    if (!fmSourceCode->GetValue().isEmpty()) {
        fmSubResource->Refresh();
    }
}

// The holdings are looked up only when the value differs from the loaded one. With "15" loaded,
// "15" passes at once, while "18" passes only if CheckNoHoldings returns true. In add mode
// `loaded` is empty, so a chosen value goes through the holdings check too.
bool TAddAccountForm::checkMapping(TfmListFrame* picker, const QString& loaded, const QString& message) {
    if (picker->GetValue() == loaded || CheckNoHoldings(AccountId, hkAccount)) {
        return true;
    }
    ShowInfoBox(message);
    SafeSetFocus(picker);
    return false;
}

bool TAddAccountForm::fmSourceCodeValidate() {
    return checkChosen(fmSourceCode) &&
           checkMapping(fmSourceCode, LoadedFundId,
                        QStringLiteral("账户映射的组合下有持仓, 此时不能修改账户的映射基金!"));
}

bool TAddAccountForm::fmSubResourceValidate() {
    return checkChosen(fmSubResource) &&
           checkMapping(fmSubResource, LoadedCombiId,
                        QStringLiteral("账户映射的组合下有持仓, 此时不能修改账户的映射组合!"));
}

// Stops a combi from being linked twice in the group. IsCombiLinkedInGroup is not told which
// account is being edited, so in modify mode the loaded combi is let through before the call.
void TAddAccountForm::fmSubResourceChange() {
    const QString chosen = fmSubResource->GetValue();
    if (chosen.isEmpty() || (Mode == TEditMode::Modify && chosen == LoadedCombiId) ||
        !IsCombiLinkedInGroup(GroupId, chosen.toInt())) {
        return;
    }
    ShowWarningBox(QStringLiteral("账户组下的已经有同类型的账户关联了该组合, 不能重复关联!"));
    // Modify mode goes back to the loaded combi and add mode to an empty picker; both values leave
    // this handler at its first test if it runs again.
    fmSubResource->SetValue(Mode == TEditMode::Modify ? LoadedCombiId : QString());
    SafeSetFocus(fmSubResource);
}

// Has a side effect in add mode: each call draws another sequence value and overwrites AccountId,
// so it should be called once per save attempt.
QString TAddAccountForm::GetUpdateSQL() {
    // The reverse of LoadAccount: the pickers hold ids, but the table stores the fund's code and
    // the combi's number.
    const QString fundCode = FundInfoA(fmSourceCode->GetValue().toInt()).vc_fund_code;
    const QString combiNo = CombiA(fmSubResource->GetValue().toInt()).vc_combi_no;
    const int templateId = fmdctnryTEMPLATE->GetValue().toInt();
    QString sql = QStringLiteral("begin ");
    if (Mode == TEditMode::Add) {
        AccountId = ExecuteSQL(QStringLiteral("select seq_mavuaccount_id.nextval from dual")).toInt();
        // Each arg() call fills just its own literal before the pieces are joined, which is why %1
        // can start again in later pieces. Operator text is joined on afterwards, so a name such
        // as "A%1" is stored as typed. The second insert gives the logged-in operator a rights row
        // for the new account.
        sql += QStringLiteral("insert into mavuaccount (l_account_id, vc_account_code, vc_account_name, "
                              "l_account_group_id, L_ACCOUNT_TEMPLATE_ID, c_account_status, c_default_flag, "
                              "vc_origin_account, vc_origin_subaccount, VC_BROKER_NO, VC_CHANNEL_NO) values (%1, ")
                   .arg(AccountId) +
               QuotedStr(edtAccountCode->valueAsString()) + u',' + QuotedStr(edtAccountName->valueAsString()) +
               QStringLiteral(", %1, %2, '0', ").arg(GroupId).arg(templateId) +
               QuotedStr(cbbIsAutoAccount->valueAsString()) + u',' + QuotedStr(fundCode) + u',' + QuotedStr(combiNo) +
               u',' + QuotedStr(fmdctnryBROKER->GetValue()) + u',' + QuotedStr(fmdctnryCHANNEL->GetValue()) +
               QStringLiteral("); insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) "
                              "values (%1, %2, %3); ")
                   .arg(GetLoginOperNo().toInt())
                   .arg(GroupId)
                   .arg(AccountId);
    } else {
        // The group and the status are not part of the update, so they keep their stored values.
        sql += QStringLiteral("update mavuaccount set vc_account_code = ") +
               QuotedStr(edtAccountCode->valueAsString()) + QStringLiteral(", vc_account_name = ") +
               QuotedStr(edtAccountName->valueAsString()) +
               QStringLiteral(", L_ACCOUNT_TEMPLATE_ID = %1, c_default_flag = ").arg(templateId) +
               QuotedStr(cbbIsAutoAccount->valueAsString()) + QStringLiteral(", vc_origin_account = ") +
               QuotedStr(fundCode) + QStringLiteral(", vc_origin_subaccount = ") + QuotedStr(combiNo) +
               QStringLiteral(", VC_BROKER_NO = ") + QuotedStr(fmdctnryBROKER->GetValue()) +
               QStringLiteral(", VC_CHANNEL_NO = ") + QuotedStr(fmdctnryCHANNEL->GetValue()) +
               QStringLiteral(" where l_account_id = %1; ").arg(AccountId);
    }
    // The statements form one PL/SQL block, so the account and its rights row are committed or
    // rolled back together. The raise passes the error on to the client, where SaveAccount handles
    // it.
    sql += QStringLiteral("commit;exception when others then rollback; raise;end;");
    WriteHostLog(5, QStringLiteral("[TAddAccountForm.GetUpdateSQL]维护账户SQL：") + sql);
    return sql;
}

// The SQL is built inside the try because in add mode that already queries the sequence. On a
// MavuError the detail goes to the log, the operator sees a general message, and false keeps the
// dialog open.
bool TAddAccountForm::SaveAccount() {
    try {
        ExecuteSQLCmd(GetUpdateSQL());
    } catch (const MavuError& error) {
        WriteHostLog(0, error.message());
        ShowWarningBox(QStringLiteral("维护账户信息失败!"));
        return false;
    }
    ShowInfoBox(Mode == TEditMode::Add ? QStringLiteral("新增账户成功！") : QStringLiteral("更新账户成功！"));
    return true;
}

void TAddAccountForm::btnOKClick() {
    // Every field check runs here in the form's order, whether or not the operator left the field.
    if (edtAccountCodeValidate() && edtAccountNameValidate() && cbbIsAutoAccountValidate() &&
        fmdctnryTEMPLATEValidate() && fmSourceCodeValidate() && fmSubResourceValidate() &&
        checkChosen(fmdctnryBROKER) && checkChosen(fmdctnryCHANNEL) && SaveAccount()) {
        accept();
    }
}
