#pragma once

#include <functional>

#include <QFrame>
#include <QPointer>

class QAction;
class QMenu;
class QToolButton;
class TDBGridEh;
class TfmWzStockCode;
class TQMQuery;
class TQmComboBox;

/// The page "持仓划转": holdings of a source trade instance, ticked with their quantities, price types and prices,
/// move to a target instance of an account of the same code and fund through svc_mavu_insmove.
class TTransferFrame : public QFrame {
    Q_OBJECT
public:
    explicit TTransferFrame(QWidget* owner = nullptr);

    void cbbAcountGroupChange();
    void cbbTagAcountGroupChange();
    void cbbAcountChange();
    void cbbInstanceIdChange();
    void cbbTagAcountChange();
    void cbbTargetInstanceIdChange();
    void dsTransferDataChange();
    void qmbtbtnRefreshClick();
    void mniSelectAllClick();
    void mniSelectClick();
    void mniSetPriceClick();
    void mniSetNewPriceClick();
    void qmbtbtnOkClick();
    /// The ticking rule on the current row, after its tick changed.
    void blnfldInfoTransfQueryc_check_flagChange();
    /// The price rule on the current row, after its price type changed.
    void strngfldInfoTransfQueryVC_MOVE_TYPEChange();
    /// A quantity typed on the current row; false when it is not taken.
    bool dbgrdhHoldingColumns13UpdateData(const QString& text);
    /// A price typed on the current row; false when it is not taken.
    bool dbgrdhHoldingColumns15UpdateData(const QString& text);
    /// A price type chosen on the current row.
    void SetRowMoveType(const QString& priceType);
    void dbgrdhHoldingCellClick(int column);
    bool fmstckcdLocateValidate();
    /// Whether the grid edits its current cell.
    bool GridEditing() const { return m_gridEditing; }

    TQmComboBox* cbbAcountGroup;
    TQmComboBox* cbbAcount;
    TQmComboBox* cbbInstanceId;
    QToolButton* qmbtbtnRefresh;
    QToolButton* qmbtbtnOk;
    TfmWzStockCode* fmstckcdLocate;
    TDBGridEh* dbgrdhHolding;
    TQmComboBox* cbbTagAcountGroup;
    TQmComboBox* cbbTagAcount;
    TQmComboBox* cbbTargetInstanceId;
    TDBGridEh* DBGridEh2;
    TQMQuery* qmqryInfoTransfQuery;
    TQMQuery* qmqryInfoTagQuery;
    QMenu* pmTransfer;
    QAction* mniSelectAll;
    QAction* mniSelect;
    QAction* mniSetPrice;
    QAction* mniSetNewPrice;

private:
    void layOut();
    void setUpGrids();
    void RefreshAccountGroups();
    void RefreshAccount();
    void RefreshTargetAccount();
    void RefreshInstance(const QString& groupId);
    void RefreshTargetInstance(const QString& groupId);
    void RefreshSourceHolding();
    void RefreshInstanceHolding(int instanceId, bool sameCombi);
    void RefreshCombiHolding(int combiId, bool sameCombi);
    void RefreshTargetHolding();
    void SetMovePriceType(const QString& kind);
    void moveStock();
    bool CheckFuturesMoveWindow();
    void LocateSecurity();
    void UpdateGridEditing(int column);
    /// Opens the cell editor of the current row's column over its cell: the price types' pick list or a text entry
    /// handed to the column's entry rule.
    void editCell(int column);
    /// Both group boxes chosen, else the group's message.
    bool groupsChosen();
    /// The account entries' fund and combi into the frame's state.
    void takeAccounts();
    /// The six selections of a transfer, else the first missing one's message.
    bool selectionsMade(bool targetToo);
    /// Runs `change` on every row, the current row kept; nothing on a closed or empty list.
    void forEveryRow(const std::function<void()>& change);
    void readReply(const QString& reply, const QStringList& details);
    bool rowTicked() const;
    QString rowText(const char* field) const;

    int m_sourceFund = 0;
    int m_sourceCombi = 0;
    int m_targetFund = 0;
    int m_targetCombi = 0;
    QString m_sourceInstance;
    QString m_targetInstance;
    bool m_gridEditing = false;
    QPointer<QWidget> m_editor;
    bool m_priceWritable = false;
};
