// The group and account commands of the trading-account window.
#include "basedata/brokers/trading/AccountMngr.h"

#include <QToolButton>
#include <QTreeWidget>

#include "basedata/brokers/trading/AccountMngrSQL.h"
#include "basedata/brokers/trading/AddAccount.h"
#include "basedata/brokers/trading/AddAccountGrp.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"

namespace {

// Ends the PL/SQL blocks built here: the updates are committed together, or rolled back together
// and the error raised again. Without the raise, a rolled-back cancel would reach runCancel as a
// success.
const char* const kBlockEnd = "commit;exception when others then rollback; raise;end;";

} // namespace

// Matches on the id, since a modification can change the code. setCurrentGroup runs again on the
// node found, so CurrentGroupCode follows the rebuilt tree; when no node matches, this method
// leaves the current group's code and id alone.
bool TAccountMngrForm::reselectCurrentGroup() {
    for (int i = 0; i < tvAccountGrp->topLevelItemCount(); ++i) {
        QTreeWidgetItem* node = tvAccountGrp->topLevelItem(i);
        if (node->data(0, kGroupIdRole).toInt() == CurrentGroupId) {
            tvAccountGrp->setCurrentItem(node);
            setCurrentGroup(node);
            return true;
        }
    }
    return false;
}

// With an empty tree the code and the id are reset together, because the commands test
// CurrentGroupCode for a selection but pass CurrentGroupId on.
void TAccountMngrForm::SelectFirstGroup() {
    if (tvAccountGrp->topLevelItemCount() == 0) {
        CurrentGroupCode.clear();
        CurrentGroupId = 0;
        EnableAccountButtons(false);
        return;
    }
    QTreeWidgetItem* first = tvAccountGrp->topLevelItem(0);
    tvAccountGrp->setCurrentItem(first);
    setCurrentGroup(first);
    EnableAccountButtons(true);
}

void TAccountMngrForm::btnAddgrpClick() {
    if (ShowAccountGroupDialog(TEditMode::Add, 0) == 1) {
        LoadGroupTree();
        reselectCurrentGroup();
    }
}

void TAccountMngrForm::btnModifygrpClick() {
    if (CurrentGroupCode.isEmpty()) {
        ShowInfoBox(QStringLiteral("没有选中的账户组"));
        return;
    }
    if (ShowAccountGroupDialog(TEditMode::Modify, CurrentGroupId) == 1) {
        // The group keeps its id; its node is found again by it and gives the changed code.
        LoadGroupTree();
        reselectCurrentGroup();
        ShowGroupInfo();
    }
}

void TAccountMngrForm::btnStopGrpClick() {
    if (tvAccountGrp->currentItem() == nullptr) {
        ShowInfoBox(QStringLiteral("没有选中的账户组"));
        return;
    }
    if (!AskYesNo(1, QStringLiteral("注销账户组将同时注销其下的所有方案，是否继续？"))) {
        return;
    }
    // The check counts only accounts in status '0', so it has to run before DoCancelGroup sets
    // them to '1'.
    if (!CheckNoHoldings(CurrentGroupId, hkGroup)) {
        ShowInfoBox(QStringLiteral("账户组映射下的账户组合有持仓, 此时不能注销账户组!"));
        return;
    }
    if (DoCancelGroup()) {
        RefreshAll();
        // The cancelled group is not looked up again; the first group of the tree becomes current
        // before its fields and accounts are shown.
        SelectFirstGroup();
        ShowGroupInfo();
        RefreshAccounts();
    }
}

// The SQL is logged before it runs, so a failing statement is in the log too. Only a MavuError
// becomes false; any other exception passes on to the caller. The click handlers reload the tree
// only on true.
bool TAccountMngrForm::runCancel(const QString& sql, const QString& tag, const QString& success,
                                 const QString& failure) {
    WriteHostLog(5, tag + sql);
    try {
        ExecuteSQLCmd(sql);
    } catch (const MavuError& error) {
        ShowWarningBox(failure);
        WriteHostLog(0, error.message() + QStringLiteral("  失败SQL") + sql);
        return false;
    }
    ShowInfoBox(success);
    return true;
}

// One arg call fills both places of %1: for group 5 both updates end in l_account_group_id = 5.
// The accounts are cancelled in the same transaction as their group, so neither change is kept
// without the other.
bool TAccountMngrForm::DoCancelGroup() {
    const QString sql = QStringLiteral("begin update mavuaccountgroup set c_account_group_status = '1' where "
                                       "l_account_group_id = %1; update mavuaccount set c_account_status = '1' where "
                                       "l_account_group_id = %1; ")
                            .arg(CurrentGroupId) +
                        QLatin1String(kBlockEnd);
    return runCancel(sql, QStringLiteral("[TAccountMngrForm.DoCancelGroup]注销账户组SQL"),
                     QStringLiteral("注销账户组成功"), QStringLiteral("注销账户组失败"));
}

// The account id is read while the SQL is being built, so the account to cancel must still be the
// current one; btnStopClick tests for an empty list before it gets here.
bool TAccountMngrForm::DoCancelAccount() {
    const QString sql = QStringLiteral("begin update mavuaccount set c_account_status = '1' where l_account_id = %1; ")
                            .arg(currentAccountId()) +
                        QLatin1String(kBlockEnd);
    return runCancel(sql, QStringLiteral("[TAccountMngrForm.DoCancelAccount]注销账户SQL"),
                     QStringLiteral("注销账户成功"), QStringLiteral("注销账户失败"));
}

void TAccountMngrForm::btnAddClick() {
    if (CurrentGroupCode.isEmpty()) {
        ShowInfoBox(QStringLiteral("没有选中的账户组"));
        return;
    }
    if (ShowAccountDialog(TEditMode::Add, CurrentGroupId, 0) == 1) {
        RefreshAccounts();
        RefreshAll();
        reselectCurrentGroup();
    }
}

void TAccountMngrForm::btnModifyClick() {
    if (accountListEmpty()) {
        ShowInfoBox(QStringLiteral("没有可修改的账户"));
        return;
    }
    if (ShowAccountDialog(TEditMode::Modify, CurrentGroupId, currentAccountId()) == 1) {
        RefreshAccounts();
        RefreshAll();
        reselectCurrentGroup();
    }
}

void TAccountMngrForm::btnStopClick() {
    if (accountListEmpty()) {
        ShowInfoBox(QStringLiteral("没有选中的账户"));
        return;
    }
    if (!AskYesNo(1, QStringLiteral("账户注销不可恢复，是否注销？"))) {
        return;
    }
    if (!CheckNoHoldings(currentAccountId(), hkAccount)) {
        ShowInfoBox(QStringLiteral("账户映射的组合下有持仓, 此时不能注销账户!"));
        return;
    }
    if (DoCancelAccount()) {
        RefreshAll();
        reselectCurrentGroup();
    }
}
