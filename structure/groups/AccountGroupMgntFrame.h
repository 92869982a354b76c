#pragma once

#include <QString>

#include "framework/templates/BaseMgntTemplateFrame.h"
#include "structure/groups/AccountGroupMembers.h"

class QCheckBox;
class QLabel;
class QMenu;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class TDBGridEh;
class TPrintDBGridEh;

/// The account groups by type: a tree of types and groups beside the template's pages, the formal groups (0) and
/// their review rows (2) driven by the template, the members of the selected group (1) and their review rows (3)
/// driven by the frame, every member change under double-entry review for shared types.
class TfmAccountGroupMgntFrame : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TfmAccountGroupMgntFrame(QWidget* owner = nullptr);

    /// Indexes of the pages of pgClient.
    enum TPage { GroupPage = 0, MemberPage = 1, GroupReviewPage = 2, MemberReviewPage = 3 };

    // Frame state.
    QString LoginOperator;
    QString LoginOrg;
    QString GroupTypeFilter;
    QString MaintainTypes;
    QString AllowedTypes;
    bool RiskTypeEditable = true;
    QString GroupTypeList;
    QString GroupIdList;
    QString SelectedGroupType;
    QString SelectedGroupId;
    bool SelectionReviewEnabled = false;
    QString MemberSelect;
    QString MemberCondition;
    QString MemberOrder;
    bool MemberQueryActive = false;
    QString MemberQueryText;
    QString MemberReviewSelect;
    QString MemberReviewCondition;
    QString MemberReviewQueryText;
    TSQLParam MemberTable;

    // Components.
    QWidget* pnlTradeRivalFunds;
    QCheckBox* chkSelf;
    QTreeWidget* tvFundsList;
    QSplitter* spl1;
    QWidget* tsFundCombi;
    TDBGridEh* dbgridGroupFundCombi;
    TQMQuery* qmqryFree;
    QWidget* StatusBar;
    QLabel* StatusPanels[3];
    QWidget* tsChkFundCombi;
    TDBGridEh* dbgridChkFundCombi;
    TQMQuery* queryChkFundCombi;
    QToolButton* btnChkReject;
    QMenu* popmenu;
    TPrintDBGridEh* gridAccountpreview;
    TPrintDBGridEh* gridChkAccountPreview;

    // The tree, the rights and the buttons.
    void BuildGroupTree();
    void tvFundsListChange();
    void chkSelfClick();
    void ShowPagePair(int page, bool show);
    /// True when the action (1 add, 2 delete, 3 modify) is refused, after telling why.
    bool CheckMaintainRight(int action);
    void UpdateButtons();
    void DataSourceInfoDataChange();

    // Handlers.
    void btnAddClick();
    void btnModifyClick();
    void btnDeleteClick();
    void btnQueryClick();
    void btnModeClick();
    void btnCheckClick();
    void btnChkRejectClick();
    void btnPreviewClick();
    void pgClientChange();
    void MarkAllRows(int how);
    void dbgridChkFundCombiCellClick(int column);

    // The member pages.
    bool DeleteSelectedMembers();
    void ReviewSelectedMembers(const QString& state);
    void RefreshSecondaryPage();
    void RefreshMemberList();
    void LocateMember(const QString& keyText);
    /// True when a row of the dataset has `field` 1; otherwise "请选择您要<action>的记录!".
    bool CheckTickedRows(TQmDataSet* dataSet, const QString& action, const QString& field);
    bool IsMemberPage() const;
    void RefreshQuery() override;

protected:
    void DoInit(const QString& params) override;
    void GetDeleteSQL(TQmDataSet* dataSet, QString& sql) override;
    void DoBeforeQuery() override;
    void DoAfterQuery() override;
    void DoAfterAdd(const QString& key) override;
    void DoAfterModify(const QString& key) override;
    void DoAfterDelete() override;
    void DoAfterDeleteQueued() override;

private:
    void buildTreePanel();
    void buildMemberPages();
    void connectHandlers();
    /// The selected type is personal: its changes are never reviewed.
    bool isPersonalType(const QString& type) const;
    /// Runs a group command with the review switched off for a personal type, restoring it on every path.
    void withReviewFor(const QString& type, const std::function<void()>& command);
    /// The operator's default saved condition of the member review list, when he has one.
    void loadDefaultMemberReviewCondition();
    void memberAdd();
    void memberDelete();
    void memberQuery(bool review);
    void openList(TQMQuery* query, const QString& sql);
    /// The group type of the group list's row on page 0, else the selected type.
    QString currentGroupType() const;
    QString currentGroupId() const;
};
