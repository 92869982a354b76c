#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

class QCheckBox;
class QLabel;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TQmEdit;

/// The operator status view (frame kind 230): the logins of TUSERSTATE with their login state, listed for the
/// node chosen in a tree of client types, organisations and operators, with the login counts below the list
/// and a refresh on a timer.
class TQueryOperatorStatusFrameFrm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TQueryOperatorStatusFrameFrm(QWidget* owner = nullptr);

    QTreeWidget* tvOperator;
    QToolButton* btnRefresh;
    QCheckBox* chkRefresh;
    TQmEdit* edtInterval;
    QLabel* lblCount;
    QTimer* tmrRefresh;
    /// Set by the first use of the Query button: from then on the row limit applies.
    bool QueryClicked = false;

    void RefreshQuery() override;
    void tvOperatorChange();
    void btnQueryClick();
    void btnRefreshClick();
    void chkRefreshClick();

protected:
    void DoInit(const QString& params) override;
    void DoBeforeQuery() override;
    void DoAfterQuery() override;

private:
    void buildTree();
    /// The condition of the selected node; empty for the root.
    QString nodeCondition(const QTreeWidgetItem* node) const;
    QString countLine() const;

    QString m_orgRestriction;
};

/// Node data of the tree: client type, organisation id and operator number.
inline constexpr int kNodeClientType = Qt::UserRole;
inline constexpr int kNodeOrg = Qt::UserRole + 1;
inline constexpr int kNodeOperator = Qt::UserRole + 2;
