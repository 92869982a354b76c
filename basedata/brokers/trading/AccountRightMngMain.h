#pragma once

#include "framework/form/QMForm.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDBGridEh;
class TQMQuery;

/// "账户组权限管理": the active operators of the login operator's department, and every trading-account group with
/// its accounts as a tree of tick marks; saving replaces the current operator's MAVUACCOUNTRIGHTS rows by the ticked
/// nodes. Nodes carry the group's and the account's id as node data.
class TAccountRightMngMainForm : public TQMForm {
    Q_OBJECT
public:
    explicit TAccountRightMngMainForm(QWidget* owner = nullptr);

    static constexpr int kGroupIdRole = Qt::UserRole;
    static constexpr int kAccountIdRole = Qt::UserRole + 1;
    /// The node's state picture: 1 unticked, 2 ticked.
    static constexpr int kStateRole = Qt::UserRole + 2;

    /// The operator whose rights the tree shows; 0 before any.
    int CurrentOperator = 0;
    bool Changed = false;

    TDBGridEh* dbgOperators;
    TQMQuery* qryOperators;
    QTreeWidget* tvRights;
    QLineEdit* edtLocate;
    QPushButton* btnLocate;
    QPushButton* btnSave;
    QPushButton* btnAll;
    QPushButton* btnRevAll;
    QMenu* pmRight;
    QAction* pmAll;
    QAction* pmRevAll;

    static int NodeState(const QTreeWidgetItem* node);
    static void SetNodeState(QTreeWidgetItem* node, int state);

    void dbgOperatorsCellClick();
    /// A click on the tree; `onStatePicture` when it hit the selected node's tick mark.
    void tvRightsClick(bool onStatePicture);
    void btnAllClick();
    void btnRevAllClick();
    void pmAllClick();
    void pmRevAllClick();
    void btnSaveClick();
    void btnLocateClick();

    void refreshOperators();
    void LoadRightsTree();
    void LoadOperatorRights(int operatorNo);
    void SetChildrenState(QTreeWidgetItem* group, int state);
    void UpdateGroupState(QTreeWidgetItem* group);
    void CheckAllGroups();
    void InvertAllGroups();
    void SetGroupChecks(bool invert);
    bool SaveRightsTree(int operatorNo);
    /// The insert of the right row a ticked node stands for; empty when its group or account is gone.
    QString BuildRightInsert(int operatorNo, const QTreeWidgetItem* node);
    void LocateOperator(const QString& number);

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    int gridOperator() const;

    bool m_shown = false;
};
