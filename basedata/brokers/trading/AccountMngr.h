#pragma once

#include "framework/form/QMForm.h"

class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDBGridEh;
class TQMQuery;

/// "账户管理": the trading-account groups the login operator holds a right on, as a tree over their accounts, the
/// current group's fields and its accounts; groups and accounts are added, modified and cancelled here. Tree nodes
/// carry the group's and the account's id as node data, so a code holding a blank is still found.
class TAccountMngrForm : public TQMForm {
    Q_OBJECT
public:
    explicit TAccountMngrForm(QWidget* owner = nullptr);

    /// Node data: the group's id on every node, the account's id on account nodes.
    static constexpr int kGroupIdRole = Qt::UserRole;
    static constexpr int kAccountIdRole = Qt::UserRole + 1;

    /// The current group: its code as the tree shows it and its id (0 with none).
    QString CurrentGroupCode;
    int CurrentGroupId = 0;

    QTreeWidget* tvAccountGrp;
    QToolButton* btnRefresh;
    QToolButton* btnAddgrp;
    QToolButton* btnModifygrp;
    QToolButton* btnStopGrp;
    QToolButton* btnAdd;
    QToolButton* btnModify;
    QToolButton* btnStop;
    QLineEdit* lbledtGrpID;
    QLineEdit* lbledtName;
    QLineEdit* lbledtGrpCode;
    QLineEdit* lbledtCreateDate;
    TDBGridEh* dbgAccount;
    TQMQuery* qryAccount;

    void tvAccountGrpClick();
    void tvAccountGrpDblClick();
    void btnRefreshClick();
    void btnAddgrpClick();
    void btnModifygrpClick();
    void btnStopGrpClick();
    void btnAddClick();
    void btnModifyClick();
    void btnStopClick();
    void dbgAccountDblClick();

    void LoadGroupTree();
    void ShowGroupInfo();
    void RefreshAccounts();
    void RefreshAll();
    bool DoCancelGroup();
    bool DoCancelAccount();

protected:
    void FormShow() override;

private:
    void FormCreate();
    void AddAccountNodes(QTreeWidgetItem* group);
    /// Makes the group of the node current (its code and id).
    void setCurrentGroup(const QTreeWidgetItem* groupNode);
    /// Selects the node of the current group after the tree was rebuilt; false when it is gone.
    bool reselectCurrentGroup();
    void LocateAccount(int accountId);
    void SelectFirstGroup();
    void EnableAccountButtons(bool enabled);
    /// Runs a cancel block: logged behind `tag`, "success" shown; on failure "failure" and a level-0 line.
    bool runCancel(const QString& sql, const QString& tag, const QString& success, const QString& failure);
    bool accountListEmpty() const;
    int currentAccountId() const;

    bool m_shown = false;
};
