#pragma once

#include <QString>

#include "framework/form/QMForm.h"

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class TDBGridEh;
class TPageGuide;
class TQMQuery;

/// "人员维护": the operators page by page, added and changed in the operator dialog, with their cancel, freeze,
/// unfreeze and password reset, rights same as another operator, the rights overview, the printed rights list and
/// the exports, and the operate-fund rights window.
class TFrmUserManager : public TQMForm {
    Q_OBJECT
public:
    explicit TFrmUserManager(QWidget* owner = nullptr);

    TDBGridEh* dg_input;
    TQMQuery* qmqry_user;
    TPageGuide* pgPageGuidTemp;
    QCheckBox* cbshow;
    QCheckBox* cbShowFreeze;
    QPushButton* qmbtnQuery;
    QPushButton* btnAdd;
    QPushButton* btnEdit;
    QPushButton* btnDelete;
    QPushButton* qmbtnDJ;
    QPushButton* qmbtnJD;
    QPushButton* qmbtnclear;
    QPushButton* qmbtnsame;
    QPushButton* qmbtntotal;
    QPushButton* btnuserrightview;
    QPushButton* btnFund;
    QPushButton* btnExport;
    QPushButton* qmbtnCancel;
    QPushButton* QmBitBtn2;
    QPushButton* QmBitBtn1;
    QMenu* popfont;
    QMenu* popExport;
    QMenu* popSelectAll;
    QAction* N1; ///< "大字体"
    QAction* N7; ///< "查询全部"
    QAction* actRefreshAll;

    /// The operator's right digits of menu "3002", own and through his roles.
    QString Rights() const { return FRights; }

    void qmbtnQueryClick();
    void N7Click();
    void btnAddClick();
    void btnEditClick();
    void btnDeleteClick();
    void qmbtnDJClick();
    void qmbtnJDClick();
    void qmbtnclearClick();
    void qmbtnCancelClick();
    void N1Click();
    void actRefreshAllExecute();
    void qmbtnsameClick();
    void qmbtntotalClick();
    /// The printed rights list of every operator the list's filters show.
    void btnuserrightviewClick();
    /// "操作员数据导出": the list as shown.
    void btnExpClick();
    /// "全部人员菜单权限导出".
    void btnoutalluserClick();
    /// "全部人员股票池权限导出".
    void btnStockPoolClick();

public slots:
    /// The operator dialog saved operator `operatorNo`: the list is queried again and walked page by page to him.
    void OperatorAdded(int operatorNo);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void buildMenus();
    void setUpGrid();
    void FormCreate();
    void FormShow();
    void readRights();
    void applyColumnVisibility();
    void SetStatusFilter();
    /// Runs the list query with `condition` after the status filter, one page at a time.
    void runList(const QString& condition);
    void reopen();
    /// Moves to the row of operator `number` on the page shown; false when it holds none.
    bool locateOperator(int number);
    /// Reopens the list on the row of operator `number`, on the first row when the list no longer shows him.
    void reopenAt(int number);
    bool hasRows() const;
    QString focusedField(const char* field) const;
    int focusedNumber() const;
    /// Shows "您无权进行此操作!" when the button is disabled.
    bool allowed(const QPushButton* button) const;
    /// The status check boxes' condition on the operator alias.
    QString statusCondition(const QString& alias) const;
    bool confirmInstructionDirector(int number, const char* question);
    void setStatus(const char* word, const QString& sql, const char* status, const char* failure);

    QString FListSQL;
    QString FStatusFilter;
    QString FOrgFilter;
    QString FQueryCondition;
    QString FLoginOrg;
    QString FMenuSource;
    QString FRights;
    bool m_shown = false;
};

/// The window for the host's owner; the host shows and docks it. `params` is not used.
TFrmUserManager* cr_Tfr_UserManager(QWidget* owner, const QString& params);
