// The rights window's tree of tick marks: loading, ticking and saving.
#include "basedata/brokers/trading/AccountRightMngMain.h"

#include <memory>
#include <set>
#include <utility>

#include <QTreeWidget>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

constexpr int kUnticked = 1;
constexpr int kTicked = 2;

// Every state other than ticked turns into ticked, including the 0 of a node whose state was never
// set.
int toggled(int state) {
    return state == kTicked ? kUnticked : kTicked;
}

// Takes the code and name from the query's current record. The text is for display only; nodes are
// identified by the ids the caller stores as node data.
QTreeWidgetItem* addNode(QTreeWidgetItem* node, const TQMQuery& row, const char* code, const char* name) {
    node->setText(0, row.FieldByName(QString::fromLatin1(code))->AsString() + u' ' +
                         row.FieldByName(QString::fromLatin1(name))->AsString());
    // The tick marks change only through the window's handlers.
    node->setFlags(node->flags() & ~Qt::ItemIsUserCheckable);
    TAccountRightMngMainForm::SetNodeState(node, kUnticked);
    return node;
}

} // namespace

int TAccountRightMngMainForm::NodeState(const QTreeWidgetItem* node) {
    return node->data(0, kStateRole).toInt();
}

// Writes two roles that must stay in step: kStateRole is the one the code reads back, and
// CheckStateRole is the one Qt paints. Setting only one would let the picture differ from what is
// saved.
void TAccountRightMngMainForm::SetNodeState(QTreeWidgetItem* node, int state) {
    node->setData(0, kStateRole, state);
    node->setData(0, Qt::CheckStateRole, state == kTicked ? Qt::Checked : Qt::Unchecked);
}

// Builds the nodes with no rights ticked, using one account query per group. LoadOperatorRights
// must follow to show an operator's marks.
void TAccountRightMngMainForm::LoadRightsTree() {
    const std::unique_ptr<TQMQuery> groups =
        ExecuteSQLQuery(QStringLiteral("select l_account_group_id, vc_account_group_code, vc_account_group_name from "
                                       "mavuaccountgroup where c_account_group_status <> '1' order by "
                                       "l_account_group_id"));
    tvRights->clear();
    for (; !groups->Eof(); groups->Next()) {
        const int groupId = groups->FieldByName(QStringLiteral("l_account_group_id"))->AsInteger();
        QTreeWidgetItem* group =
            addNode(new QTreeWidgetItem(tvRights), *groups, "vc_account_group_code", "vc_account_group_name");
        // A group node gets no account id, so reading that role gives 0. This is also the
        // l_account_id under which a right on the group itself is stored.
        group->setData(0, kGroupIdRole, groupId);
        const std::unique_ptr<TQMQuery> accounts = ExecuteSQLQuery(
            QStringLiteral("select l_account_id, vc_account_code, vc_account_name from mavuaccount where "
                           "l_account_group_id = %1 and c_account_status = '0' order by l_account_id")
                .arg(groupId));
        for (; !accounts->Eof(); accounts->Next()) {
            QTreeWidgetItem* account =
                addNode(new QTreeWidgetItem(group), *accounts, "vc_account_code", "vc_account_name");
            account->setData(0, kGroupIdRole, groupId);
            account->setData(0, kAccountIdRole, accounts->FieldByName(QStringLiteral("l_account_id"))->AsInteger());
        }
    }
    tvRights->expandAll();
}

// Looks up each node by its pair of group and account id. A row (5, 0) ticks the node of group 5,
// and a row (5, 12) ticks account 12 in it; neither ticks the other. Rows without a node in the
// tree have no effect here.
void TAccountRightMngMainForm::LoadOperatorRights(int operatorNo) {
    std::set<std::pair<int, int>> rights;
    const std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(
        QStringLiteral("select l_account_group_id, l_account_id from mavuaccountrights where l_operator_no = %1")
            .arg(operatorNo));
    for (; !rows->Eof(); rows->Next()) {
        rights.insert({rows->FieldByName(QStringLiteral("l_account_group_id"))->AsInteger(),
                       rows->FieldByName(QStringLiteral("l_account_id"))->AsInteger()});
    }
    for (QTreeWidgetItemIterator it(tvRights); *it; ++it) {
        const std::pair key{(*it)->data(0, kGroupIdRole).toInt(), (*it)->data(0, kAccountIdRole).toInt()};
        // Nodes without a right are unticked explicitly, which removes the marks of the operator
        // shown before.
        SetNodeState(*it, rights.count(key) ? kTicked : kUnticked);
    }
}

void TAccountRightMngMainForm::SetChildrenState(QTreeWidgetItem* group, int state) {
    for (int i = 0; i < group->childCount(); ++i) {
        SetNodeState(group->child(i), state);
    }
}

// A group is ticked as soon as one of its accounts is: states 1, 2, 1 give 2, and 1, 1, 1 give 1.
// A group without accounts keeps its own mark, as there is nothing to derive it from.
void TAccountRightMngMainForm::UpdateGroupState(QTreeWidgetItem* group) {
    if (group->childCount() == 0) {
        return;
    }
    int state = kUnticked;
    for (int i = 0; i < group->childCount(); ++i) {
        if (NodeState(group->child(i)) == kTicked) {
            state = kTicked;
        }
    }
    SetNodeState(group, state);
}

void TAccountRightMngMainForm::tvRightsClick(bool onStatePicture) {
    QTreeWidgetItem* node = tvRights->currentItem();
    if (node == nullptr || !onStatePicture) {
        return;
    }
    SetNodeState(node, toggled(NodeState(node)));
    if (node->parent()) {
        UpdateGroupState(node->parent());
    } else if (NodeState(node) == kUnticked) {
        SetChildrenState(node, kUnticked);
    }
    Changed = true;
}

void TAccountRightMngMainForm::CheckAllGroups() {
    for (int i = 0; i < tvRights->topLevelItemCount(); ++i) {
        SetNodeState(tvRights->topLevelItem(i), kTicked);
        SetChildrenState(tvRights->topLevelItem(i), kTicked);
    }
}

// Only the group's mark is toggled; its accounts then take over the new mark. A ticked group with
// one ticked and one unticked account ends with all three unticked.
void TAccountRightMngMainForm::InvertAllGroups() {
    for (int i = 0; i < tvRights->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = tvRights->topLevelItem(i);
        SetNodeState(group, toggled(NodeState(group)));
        SetChildrenState(group, NodeState(group));
    }
}

// Works on the group of the current node, whether that node is the group or one of its accounts.
// Inverting flips each account and derives the group from the result: accounts ticked and unticked
// become unticked and ticked, and the group is ticked.
void TAccountRightMngMainForm::SetGroupChecks(bool invert) {
    QTreeWidgetItem* node = tvRights->currentItem();
    if (node == nullptr) {
        return;
    }
    QTreeWidgetItem* group = node->parent() ? node->parent() : node;
    if (!invert) {
        SetNodeState(group, kTicked);
        SetChildrenState(group, kTicked);
        return;
    }
    for (int i = 0; i < group->childCount(); ++i) {
        SetNodeState(group->child(i), toggled(NodeState(group->child(i))));
    }
    // UpdateGroupState leaves a group without accounts untouched, so its own mark has to be
    // flipped here.
    if (group->childCount() == 0) {
        SetNodeState(group, toggled(NodeState(group)));
    } else {
        UpdateGroupState(group);
    }
}

void TAccountRightMngMainForm::btnAllClick() {
    CheckAllGroups();
    // CheckAllGroups changes only the marks; without this flag btnSaveClick would return without
    // saving them.
    Changed = true;
}

void TAccountRightMngMainForm::btnRevAllClick() {
    InvertAllGroups();
    Changed = true;
}

void TAccountRightMngMainForm::pmAllClick() {
    SetGroupChecks(false);
    Changed = true;
}

void TAccountRightMngMainForm::pmRevAllClick() {
    SetGroupChecks(true);
    Changed = true;
}

// Checks the database again because the tree may have been loaded long before the save, and a
// group or account may have been cancelled since. For operator 7 and group 5 the group node gives
// the values (7, 5, 0), and its account 12 gives (7, 5, 12).
QString TAccountRightMngMainForm::BuildRightInsert(int operatorNo, const QTreeWidgetItem* node) {
    const int groupId = node->data(0, kGroupIdRole).toInt();
    const QString insert =
        QStringLiteral("insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values "
                       "(%1, %2, %3); ");
    if (node->parent() == nullptr) {
        const int found = ExecuteSQL(QStringLiteral("select count(*) from mavuaccountgroup where l_account_group_id = "
                                                    "%1 and c_account_group_status <> '1'")
                                         .arg(groupId))
                              .toInt();
        return found > 0 ? insert.arg(operatorNo).arg(groupId).arg(0) : QString();
    }
    const int accountId = node->data(0, kAccountIdRole).toInt();
    // The group id is part of the test, so an account that no longer belongs to the node's group
    // gets no row either.
    const int found = ExecuteSQL(QStringLiteral("select count(*) from mavuaccount where l_account_id = %1 and "
                                                "l_account_group_id = %2 and c_account_status <> '1'")
                                     .arg(accountId)
                                     .arg(groupId))
                          .toInt();
    return found > 0 ? insert.arg(operatorNo).arg(groupId).arg(accountId) : QString();
}

// Replaces all rights of the operator in one block: the delete comes first, then one insert per
// ticked node that still exists. With nothing ticked only the delete remains, and the operator
// loses every right. Stored rows that have no node in the tree are removed as well.
bool TAccountRightMngMainForm::SaveRightsTree(int operatorNo) {
    QString sql = QStringLiteral("begin delete from mavuaccountrights where l_operator_no = %1; ").arg(operatorNo);
    for (QTreeWidgetItemIterator it(tvRights); *it; ++it) {
        if (NodeState(*it) == kTicked) {
            sql += BuildRightInsert(operatorNo, *it);
        }
    }
    // The delete and the inserts are committed together, so a failing insert brings the old rights
    // back. The raise hands the error on, which is what lets the catch below report it.
    sql += QStringLiteral("commit;exception when others then rollback; raise;end;");
    WriteHostLog(5, QStringLiteral("[TAccountRightMngMainForm.SaveRightsTree]保存权限数据SQL") + sql);
    try {
        ExecuteSQLCmd(sql);
    } catch (const MavuError& error) {
        ShowWarningBox(QStringLiteral("数据保存失败！"));
        WriteHostLog(0, error.message());
        // On false the caller keeps Changed set, and the marks in the tree stay as they were
        // ticked.
        return false;
    }
    ShowInfoBox(QStringLiteral("数据保存成功！"));
    return true;
}
