#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QList>
#include <QPointer>
#include <QString>

#include "framework/form/QMForm.h"
#include "holdings/dialogs/FinderWidgets.h"
#include "holdings/positions/dialogs/StockOperationDialog.h"
#include "holdings/positions/review/StockOperationPacket.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TDBGridEh;
class TLayoutBtn;
class TPageGuide;
class TfrmStockOpInput;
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
    TfrmStockOpInput* frmStockOpInput1; ///< the batch input page's frame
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
    /// The detail panel's read-only edits lbledt1 … lbledt47, in that order.
    QList<QLineEdit*> lbledt;
    QMenu* pm3;
    QAction* MenuItem1;
    QAction* N6;
    QAction* MenuItem2;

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

    // The review page: ticks (0 ticked), the batch and Shift-range ticking, the pop-up menu, the buttons of the
    // current row and the detail panel. Rows are the grid's rows (from 0), in the order the grid shows them.
    /// Not deleted, not processed and dated on or after its fund's clearing date.
    bool RowSelectable(int row) const;
    bool RowTicked(int row) const;
    /// Stores the tick of a selectable row; any other row stays unticked.
    void SetRowTicked(int row, bool ticked);
    /// A click changed the tick of `row`: a 207 or 224 row takes its whole batch along.
    void qryChkAfterEdit(int row);
    void dbehChkKeyDown(bool shift);
    void dbehChkKeyUp();
    /// The left button went down on `row`; with Shift the rows from the anchor to it are ticked.
    void dbehChkMouseDown(int row, bool shift);
    void dbehChkMouseUp();
    void dbehChkTitleClick();
    void MenuItem1Click();
    void N6Click();
    void MenuItem2Click();
    void qryChkAfterScroll();
    void ShowCheckDetail();
    /// The freeze page's cancel button and the operation page's delete button for their current rows.
    void dbehFZRowChange();
    void qryOperAfterScroll();

    // The review actions on the ticked rows (two or more: the mass action after a question) or the current row,
    // and the operation page's delete. Each handler tests its extra right again.
    void btnCheckClick();
    void btnRefuseClick();
    void btnDeleteClick();
    void btnDelClick();
    int CountTickedRows();
    /// Re-reads the current row's state: kind 1 pass, refuse or modify, 3 delete on the review page, 2 delete on
    /// the operation page; a refusal is shown and the list rebuilt.
    bool CheckRowState(int kind);
    bool IsRowUnreviewed();
    /// The mass action on every ticked row: 3 pass, 4 refuse, 5 delete; the failures are listed at the end.
    void ReviewTickedRows(int kind);
    /// The pass of the current row by its code: the reason dialog, or with the code's review parameter at "2" the
    /// re-entry review; then the dispatch and the maker's message.
    void ReviewByCode();
    /// Sends the current row with the verdict ("3" pass, "4" refuse) and rebuilds the list; true when sent.
    bool DispatchReview(const QString& reason, const QString& verdict);
    /// Host message 433/1 to the maker.
    void SendVerdictMessage(const QString& maker, const QString& title);
    /// The re-entry review of a pass: the reviewer enters the current row again in the dialog that recorded it;
    /// true with the dialog's remark as the reason when it closed with OK.
    bool ReenterOperation(QString& reason);
    /// The current review row as the re-entry and modify dialogs receive it.
    TPendingRow CurrentPendingRow() const;
    /// "修改": the maker corrects the current pending row in the dialog that recorded it.
    void btnModifyClick();

    /// The freeze page's cancellation of the selected freeze and unfreeze records.
    void btnCancelFzClick();
    /// Cancels the current freeze record with the confirmation's date (yyyymmdd) and memo; true when the service
    /// took it, `message` saying what happened.
    bool CancelFrozenRecord(const QString& date, const QString& memo, QString& message, int selectedCount,
                            const TStockWorkstation& workstation);
    /// A cancellation of the current freeze record waits for review today; a failing read counts as one.
    bool HasPendingCancel();
    /// Host message 432/1 announcing the queued cancellation `businNo`.
    void SendCancelFrozenMsg(qint64 businNo, const QString& backFlag);
    bool CancelPending() const { return m_cancelPending; }
    /// The host announced message `handle`: the review page on the operation it names.
    void HostMessage(int handle);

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    /// Runs the position list's select through the page guide, the current row kept by its key; a failure closes
    /// the list, shows `failureBox` and logs `failureLog`, each followed by the error.
    void runStockList(const QString& sql, const QString& failureBox, const QString& failureLog);
    void BuildStockPage();
    void BuildFrozenPage();
    void BuildCheckPage();
    void BuildOperPage();
    void BuildDetailPanel();
    /// The detail panel's captions with the fund word of the moment.
    void RetitleDetailPanel();
    void BindListHandlers();
    /// Runs a list's select on the row it stood on; a failure closes the list, shows `failureBox` and logs
    /// `failureLog`, each followed by the error, and answers false.
    bool runList(TQMQuery* query, const QString& sql, const QString& failureBox, const QString& failureLog);
    /// The review row's field; empty outside the list.
    QString chkField(int row, const char* field) const;
    /// Runs a change of several ticks with the display held and the window's own edits flagged; the current row
    /// stays.
    void changeTicks(const std::function<void()>& change);
    /// Sets the tick of every row the menu acts on to `change` of its tick.
    void retickMenuRows(bool (*change)(bool ticked));
    void BindCheckHandlers();
    void applyTickColumn(bool readOnly);
    /// Ticks the rows of the batch of `row` from the first, stopping at the first one already ticked.
    void tickBatchUntilTicked(int row);
    QString chkText(const char* field) const;
    QString fzText(const char* field) const;
    /// Moves to the rows an action works on: false when there are two or more ticked rows (the mass action of
    /// `kind` then runs after the question) or the list is empty.
    bool chooseReviewRow(const QString& question, int kind);
    /// The checks a single pass or refusal shares; `dateRefusal` ends the text of a row before the business date.
    bool reviewAllowed(const QString& dateRefusal);
    /// Right '2' on the fund and the combi of a row to delete, else the message.
    bool deleteRightsAllowed(const QString& fund, const QString& combi);
    /// Right '2' on the target combi of a transfer to delete, else the message.
    bool targetDeleteRightAllowed(const QString& targetCombi);
    bool historyRowRefused(const QString& isHis);
    /// The mass action on grid row `row`; the failure line, empty on success.
    QString massRowLine(int kind, int row, bool ownRowTest, const TStockWorkstation& workstation);
    /// Why the current freeze record cannot be cancelled (possibly without a text); none when it can.
    std::optional<QString> cancelRefusal(const QString& date, int selectedCount);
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
    bool AskConditions(TFinderMode mode);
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
    bool m_groupChange = false;
    bool m_shiftMode = false;
    int m_anchor = -1; ///< grid rows; -1 unset
    int m_end = -1;
    bool m_leftDown = false;
    int m_pressedRow = -1; ///< the row the left button went down on, whose tick a click changes
    bool m_tickMadeReadOnly = false;
    bool m_frozenTitleClicked = false;
    bool m_cancelPending = false;
    std::unique_ptr<TfrStockSearch> m_search;
    std::unique_ptr<TqmPackage> m_settings;
};

/// The window on the host's parameter text (field 0 the menu code); the host shows it.
QWidget* StockManage(QWidget* owner, const QString& params);
