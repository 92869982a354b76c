// The tree of group types and groups, the pages a node shows, the maintenance rights and the button states.
#include <memory>

#include <QCheckBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "structure/groups/AccountGroupMgntFrame.h"
#include "structure/groups/AccountGroupMgntSQL.h"

namespace {

int count(const QString& sql) {
    return ExecuteSQL(sql).toInt();
}

/// The level of a node: 0 the root, 1 a type, 2 a group.
int levelOf(const QTreeWidgetItem* node) {
    int level = 0;
    for (const QTreeWidgetItem* up = node->parent(); up; up = up->parent()) {
        ++level;
    }
    return level;
}

int indexOf(const QTreeWidgetItem* node) {
    return node->parent() ? node->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(node))
                          : node->treeWidget()->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(node));
}

} // namespace

bool TfmAccountGroupMgntFrame::isPersonalType(const QString& type) const {
    return !type.isEmpty() && count(QStringLiteral("select count(1) from taccountgrouptype where c_group_type=") +
                                    QuotedStr(type) + QStringLiteral(" and c_self_creatuse='1'")) > 0;
}

void TfmAccountGroupMgntFrame::BuildGroupTree() {
    int level = 0;
    int index = 0;
    if (const QTreeWidgetItem* selected = tvFundsList->currentItem()) {
        level = levelOf(selected);
        index = indexOf(selected);
    }
    const QSignalBlocker blocker(tvFundsList);
    tvFundsList->clear();
    auto* root = new QTreeWidgetItem(tvFundsList, {QStringLiteral("账户分组信息")});
    GroupTypeList.clear();
    GroupIdList.clear();
    const bool orgLimited = (GetSysParameter(61021, false) || GetSysParameter(60673, false)) && LoginOrg != u"0";
    const QString org = orgLimited ? QStringLiteral("and a.l_org_id=") + LoginOrg : QString();
    for (const std::unique_ptr<TQMQuery> types = ExecuteSQLQuery(GroupTypeTreeSQL(GroupTypeFilter, LoginOperator));
         !types->Eof(); types->Next()) {
        const QString code = types->Fields(0)->AsString();
        GroupTypeList += u'^' + code;
        auto* typeNode = new QTreeWidgetItem(root, {types->Fields(1)->AsString()});
        GroupIdList += u'^' + code;
        for (const std::unique_ptr<TQMQuery> groups =
                 ExecuteSQLQuery(GroupTreeSQL(code, LoginOperator, chkSelf->isChecked(), org));
             !groups->Eof(); groups->Next()) {
            const QString id = groups->FieldByName(QStringLiteral("l_group_id"))->AsString();
            GroupIdList += u'*' + id;
            new QTreeWidgetItem(typeNode,
                                {groups->FieldByName(QStringLiteral("vc_group_name"))->AsString() + u'(' + id + u')'});
        }
    }
    if (level != 0 || index != 0) {
        for (QTreeWidgetItemIterator it(tvFundsList); *it; ++it) {
            if (levelOf(*it) == level && indexOf(*it) == index) {
                tvFundsList->setCurrentItem(*it);
                (*it)->setExpanded(true);
                break;
            }
        }
    }
    root->setExpanded(true);
}

void TfmAccountGroupMgntFrame::tvFundsListChange() {
    const QTreeWidgetItem* node = tvFundsList->currentItem();
    if (tvFundsList->topLevelItemCount() == 0 || node == nullptr) {
        return;
    }
    SelectedGroupType.clear();
    SelectedGroupId.clear();
    MemberCondition.clear();
    MemberQueryActive = false;
    SelectionReviewEnabled = ReviewOn;
    const int level = levelOf(node);
    if (level == 2) {
        const int typeIndex = indexOf(node->parent());
        SelectedGroupType = SplitField(GroupTypeList, typeIndex + 1, u'^');
        SelectedGroupId = SplitField(SplitField(GroupIdList, typeIndex + 1, u'^'), indexOf(node) + 1, u'*');
        ShowPagePair(GroupPage, false);
        ShowPagePair(MemberPage, true);
    } else {
        if (level == 1) {
            SelectedGroupType = SplitField(GroupTypeList, indexOf(node) + 1, u'^');
        }
        ShowPagePair(MemberPage, false);
        ShowPagePair(GroupPage, true);
    }
    if (isPersonalType(SelectedGroupType)) {
        SelectionReviewEnabled = false;
    }
    UpdateButtons();
    RefreshQuery();
}

void TfmAccountGroupMgntFrame::chkSelfClick() {
    BuildGroupTree();
    if (tvFundsList->currentItem() == nullptr) {
        RefreshQuery();
    }
}

void TfmAccountGroupMgntFrame::ShowPagePair(int page, bool show) {
    const QSignalBlocker blocker(pgClient);
    if (!show && pgClient->currentIndex() == page) {
        pgClient->setTabVisible(page == GroupPage ? MemberPage : GroupPage, true);
        pgClient->setCurrentIndex(page == GroupPage ? MemberPage : GroupPage);
    }
    pgClient->setTabText(GroupPage, ReviewOn ? QStringLiteral("账户分组正式表") : QStringLiteral("账户分组"));
    pgClient->setTabText(MemberPage, ReviewOn ? QStringLiteral("账户分组明细正式表") : QStringLiteral("账户分组明细"));
    pgClient->setTabVisible(page, show);
    pgClient->setTabVisible(page + 2, show && ReviewOn && CanCheck);
    pgClient->tabBar()->show();
    // The page may have changed with the signals blocked: the template's list follows it.
    ListMode = pgClient->currentIndex() == GroupReviewPage ? QStringLiteral("2") : QStringLiteral("1");
}

bool TfmAccountGroupMgntFrame::CheckMaintainRight(int action) {
    const int page = pgClient->currentIndex();
    const QString type = currentGroupType();
    const QString id = currentGroupId();
    const QString personal =
        ExecuteSQL(QStringLiteral("select c_self_creatuse from taccountgrouptype where c_group_type= ") +
                   QuotedStr(type))
            .toString();
    const QString creator =
        ExecuteSQL(QStringLiteral(" select l_operator_no from taccountgroup  where l_group_id= ") + QuotedStr(id))
            .toString();
    const bool own = creator == LoginOperator;
    if (personal != u"1" &&
        (own || count(QStringLiteral("select count(1) from topgrouptyperight c where instr(c.vc_rights, '3') > 0 and "
                                     "c_group_type=") +
                      QuotedStr(type) + QStringLiteral(" and l_operator_no=") + LoginOperator) > 0)) {
        return false;
    }
    if (page == GroupPage) {
        if (action == 1 || own) {
            return false;
        }
        ShowInfoBox(QStringLiteral("无权维护他人创建的") +
                    ExecuteSQL(QStringLiteral(" select vc_type_name from taccountgrouptype where c_group_type =") +
                               QuotedStr(type))
                        .toString() +
                    QStringLiteral("！"));
        return true;
    }
    if (page == MemberPage && !own) {
        ShowInfoBox(QStringLiteral("无权维护他人创建的") +
                    ExecuteSQL(QStringLiteral(" select a.vc_type_name from taccountgrouptype a , taccountgroup b where "
                                              "a.c_group_type =b.c_group_type and b.l_group_id=") +
                               id)
                        .toString() +
                    QStringLiteral("！"));
        return true;
    }
    return false;
}

void TfmAccountGroupMgntFrame::UpdateButtons() {
    bool edit = true;
    bool tick = true;
    if (!SelectedGroupId.isEmpty()) {
        edit = count(QStringLiteral("select count(*) from taccountgroup a,topgrouptyperight b  where "
                                    "a.c_group_type=b.c_group_type  and a.l_operator_no=b.l_operator_no  and "
                                    "instr(b.vc_rights,'2') > 0  and a.l_operator_no=") +
                     LoginOperator + QStringLiteral(" and a.l_group_id=") + SelectedGroupId) != 0 ||
               count(QStringLiteral("select count(*) from topgrouptyperight a  where instr(a.vc_rights,'3') > 0  and "
                                    "a.c_group_type=") +
                     QuotedStr(SelectedGroupType) + QStringLiteral(" and a.l_operator_no=") + LoginOperator) != 0;
    }
    if (SelectedGroupType == u"6" && !RiskTypeEditable) {
        edit = SelectedGroupId.isEmpty() && edit;
        tick = false;
    }
    pnlMode->setVisible(ReviewOn && (CanEdit || CanCheck));
    pnlSearch->setVisible(true);
    for (QToolButton* button : {btnAdd, btnModify, btnDelete, btnCheck, btnChkReject}) {
        button->setVisible(edit);
    }
    QList<TColumnEh> columns = dbgridChkFundCombi->Columns();
    columns.first().Visible = edit && tick;
    dbgridChkFundCombi->setColumns(columns);
    switch (pgClient->currentIndex()) {
    case GroupPage:
        pnlSearch->setVisible(false);
        btnCheck->setVisible(false);
        btnChkReject->setVisible(false);
        pnlMode->setVisible(pnlMode->isVisible() && SelectionReviewEnabled);
        break;
    case MemberPage:
        btnModify->setVisible(false);
        btnCheck->setVisible(false);
        btnChkReject->setVisible(false);
        pnlMode->setVisible(pnlMode->isVisible() && SelectionReviewEnabled);
        break;
    default:
        if (pgClient->currentIndex() == GroupReviewPage) {
            pnlSearch->setVisible(false);
            btnChkReject->setVisible(false);
        }
        for (QWidget* hidden : std::initializer_list<QWidget*>{pnlMode, btnAdd, btnDelete, btnModify}) {
            hidden->setVisible(false);
        }
    }
    syncContainer();
}

void TfmAccountGroupMgntFrame::DataSourceInfoDataChange() {
    if (!CanEdit) {
        return;
    }
    const bool typeSelected = !SelectedGroupType.isEmpty();
    if (queryInfo->Active() && !queryInfo->IsEmpty()) {
        const QString type = queryInfo->FieldByName(QStringLiteral("C_GROUP_TYPE"))->AsString();
        const bool maintainable = !type.isEmpty() && MaintainTypes.contains(type);
        const bool emptyMembers = IsMemberPage() && (!qmqryFree->Active() || qmqryFree->IsEmpty());
        btnAdd->setEnabled(maintainable || !typeSelected);
        btnModify->setEnabled(maintainable && !emptyMembers);
        btnDelete->setEnabled(maintainable && !emptyMembers);
    } else {
        const bool refused = typeSelected && !MaintainTypes.contains(SelectedGroupType);
        btnAdd->setEnabled(!refused);
        btnModify->setEnabled(false);
        btnDelete->setEnabled(false);
    }
    syncContainer();
}

QString TfmAccountGroupMgntFrame::currentGroupType() const {
    if (pgClient->currentIndex() == GroupPage && queryInfo->Active() && !queryInfo->IsEmpty()) {
        return queryInfo->FieldByName(QStringLiteral("C_GROUP_TYPE"))->AsString();
    }
    return SelectedGroupType;
}

QString TfmAccountGroupMgntFrame::currentGroupId() const {
    if (pgClient->currentIndex() == GroupPage && queryInfo->Active() && !queryInfo->IsEmpty()) {
        return queryInfo->FieldByName(QStringLiteral("L_GROUP_ID"))->AsString();
    }
    return SelectedGroupId;
}
