#pragma once

#include <memory>

#include <QPointer>
#include <QString>

#include "framework/form/QMForm.h"
#include "holdings/positions/window/StockOperationDialog.h"

class QAction;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TDBGridEh;
class TLayoutBtn;
class TPageGuide;
class TPrintDBGridEh;
class TQMQuery;
class TfrStockSearch;
class TqmPackage;
struct TStockListQuery;

/// "基金证券管理": the security holdings window. Eight pages (positions, freezes, futures, batch transfer, batch
/// input, review, operations, IPO entitlements), of which creation hides five; the menu's extra rights and the
/// system parameters decide which buttons and tabs the operator gets. One query dialog serves every page and keeps
/// its conditions until the window closes.
class TfrStockMg : public TQMForm {
    Q_OBJECT
public:
    /// Page indexes of pg1, as the page change, the shortcuts and the host message use them.
    enum TPage { pgStock, pgFrozen, pgFutures, pgBatchMove, pgBatchInput, pgCheck, pgOper, pgIpo };

    TfrStockMg(QWidget* owner, const QString& menuNo);
    ~TfrStockMg() override;

    QString MenuNo() const { return m_menuNo; }
    bool AdjustRight() const { return m_adjustRight; }
    bool CheckRight() const { return m_checkRight; }
    bool MoveRight() const { return m_moveRight; }
    bool DeleteModifyRight() const { return m_deleteModifyRight; }
    QString CustodianSource() const { return m_custodianSource; }
    QString CodeDisplayType() const { return m_codeDisplayType; }
    /// The query dialog; none before the first "查询".
    TfrStockSearch* SearchDialog() const { return m_search.get(); }

    QTabWidget* pg1;
    QWidget* ts1;
    QWidget* ts2;
    QWidget* tsFutrue;
    QWidget* ts6;
    QWidget* ts5;
    QWidget* ts3;
    QWidget* ts4;
    QWidget* tsXGSG;

    QWidget* pnl1;
    QPushButton* btnChange;
    QToolButton* btnDown;
    QPushButton* btnFrozen;
    QPushButton* btnExchange;
    QPushButton* btnModifyCost;
    QPushButton* qmbtbtnProfit;
    QPushButton* btn2;
    QToolButton* btn1;
    QPushButton* btnStockcodesMove;
    QPushButton* btnBatchMove;
    QPushButton* btnUsedMove;
    QToolButton* btnDownEnable;
    QPushButton* btnUsed;
    QPushButton* btn8;
    QPushButton* btn9;
    QPushButton* btn10;
    QPushButton* btn11;
    TLayoutBtn* lytbtnStock;
    QPushButton* btnPersonSet;
    QMenu* pm2;
    QAction* N4;
    QAction* N5;
    QMenu* pm4;
    QAction* f1;
    QMenu* pm5;
    QAction* mniReback;
    TDBGridEh* dbehStock;
    TQMQuery* qryStock;
    QWidget* pnlCurrent;
    TPageGuide* pgd1;

    QWidget* pnl2;
    QPushButton* btn13;
    QPushButton* btn14;
    QPushButton* btnCancelFz;
    QPushButton* btn15;
    QPushButton* btn16;
    TLayoutBtn* lytbtnFZ;
    TDBGridEh* dbehFZ;
    TQMQuery* qryFZ;

    QWidget* pnl3;
    QPushButton* btn18;
    QPushButton* btn19;
    QPushButton* btnCheck;
    QPushButton* btnRefuse;
    QPushButton* btnDelete;
    QPushButton* btnModify;
    QPushButton* btn20;
    QPushButton* btn21;
    TLayoutBtn* lytbtnChk;
    TDBGridEh* dbehChk;
    TQMQuery* qryChk;
    QWidget* pnl5;

    QWidget* pnl4;
    QPushButton* btn23;
    QPushButton* btn24;
    QPushButton* btnDel;
    QPushButton* btn25;
    QPushButton* btn26;
    TLayoutBtn* lytbtnOper;
    QPushButton* qmbtnConfig;
    TDBGridEh* dbehOper;
    TQMQuery* qryOper;

    TPrintDBGridEh* PrintDBGridEh1;
    QAction* act1;
    QAction* act2;

    void pg1Change();
    void act1Execute();
    void act2Execute();
    void pgd1ChangePage();

    /// The position list (built with the query dialog in mode 1 when `showDialog`) and its re-run on the same row.
    void RefreshStock(bool showDialog);
    void ReOpernqryStock();
    /// The freeze, review and operation lists: with `showDialog` the query dialog of their mode asks first.
    void RefreshFZ(bool showDialog);
    void RefreshChk(bool showDialog);
    void RefreshOper(bool showDialog);

    void btn8Click();
    void btn9Click();
    void btnPersonSetClick();
    void qmbtnConfigClick();
    void btnExchangeClick();
    void btnUsedClick();
    /// The opening protocol of the position page's dialogs.
    void OpenDialog(TStockDialogKind kind);
    /// Print preview and export of a page's grid.
    void PrintPage(int page);
    void ExportPage(int page);

    /// The current row of the position list as a dialog's starting position.
    TStockPosition CurrentPosition(bool withPositionFlag) const;
    /// The conditions of the position list as the window and its query dialog stand.
    TStockListQuery StockListQuery() const;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    /// Runs the position list's select through the page guide, the current row kept by its key; a failure closes
    /// the list, shows `failureBox` and logs `failureLog`, each followed by the error.
    void runStockList(const QString& sql, const QString& failureBox, const QString& failureLog);
    void BuildStockPage();
    void BuildFrozenPage();
    void BuildCheckPage();
    void BuildOperPage();
    void BuildPages();
    void BindStockHandlers();
    void BindOtherHandlers();
    void BindShortcuts();
    void FormCreate();
    void BindLayouts();
    void ReadRights();
    void SetupPaging();
    void ApplyRights();
    void ReadSettings();
    void ApplyReviewTab();
    void ApplyDockedPages();
    void ApplyParameters();
    void RetitleCombiColumns();
    /// Creates the query dialog in `mode` or switches the kept one to it, and shows it; true on OK.
    bool AskConditions(int mode);
    void RunStockSQL(const QString& sql);
    QString SettingValue(const QString& name) const;
    void StoreSettings();
    /// The docked form of the active page, when it has one.
    QWidget* DockedForm() const;
    /// Triggers the docked form's own action of the shortcut; false when there is none.
    bool ForwardShortcut(const QKeySequence& keys);

    QString m_menuNo;
    QString m_extraRights;
    bool m_adjustRight = false;
    bool m_checkRight = false;
    bool m_moveRight = false;
    bool m_deleteModifyRight = false;
    QString m_custodianSource;
    QString m_codeDisplayType;
    bool m_paging = false;
    bool m_pagingWithDialog = false;
    std::unique_ptr<TfrStockSearch> m_search;
    std::unique_ptr<TqmPackage> m_settings;
};

/// The window on the host's parameter text (field 0 the menu code); the host shows it.
QWidget* StockManage(QWidget* owner, const QString& params);
