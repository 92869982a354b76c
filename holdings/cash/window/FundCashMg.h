#pragma once

#include <memory>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "framework/form/QMForm.h"
#include "holdings/cash/review/CashAvailableCheck.h"
#include "holdings/dialogs/FinderWidgets.h"
#include "platform/memtable/Rows.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;
class TDBGridEh;
class TLayoutBtn;
class TPageGuide;
class TQMQuery;
class TfrSearchFundAsset;
class TqmPackage;

/// "境外资金管理": the cash positions of the funds per asset unit and currency with their availability (page
/// "资金管理"), the queue of pending cash operations with its review (page "资金管理复核") and the recorded cash
/// operations (page "资金类操作查询"). The freeze list, the batch pages and the freeze, transfer, share and
/// available-cash buttons of the position page exist but stay hidden.
class TfrFundCashMg : public TQMForm {
    Q_OBJECT
public:
    TfrFundCashMg(QWidget* owner, const QString& menuNo);
    ~TfrFundCashMg() override;

    QTabWidget* pg1;
    QWidget* tsCash;
    QWidget* tsChk;
    QWidget* tsSh;
    QWidget* tsFrozen;
    QWidget* tsBatch;
    QWidget* tsBatchShare;
    QWidget* tsBatchMove;

    // The position page.
    QWidget* pnlCashPlace; ///< the button place that the extra right 'f' keeps in front of the buttons
    QPushButton* btnSearch;
    QPushButton* btnRefresh;
    QPushButton* btnPrint;
    QPushButton* btnExport;
    TLayoutBtn* btnLayout;
    QPushButton* btnParam;
    QPushButton* btnChange;
    QPushButton* btnFrozen;
    QPushButton* btnUnfrozen;
    QPushButton* btnMove;
    QPushButton* btnBatchMove;
    QPushButton* btnShare;
    QPushButton* btnMoveEnable;
    TDBGridEh* dbehCash;
    TQMQuery* qryCash;
    QWidget* pnlPage;
    TPageGuide* pgd1;

    // The review page.
    QPushButton* btnChkSearch;
    QPushButton* btnChkDel;
    QPushButton* btnChkPass;
    QPushButton* btnChkRefuse;
    QPushButton* btnChkModify;
    QPushButton* btnChkRefresh;
    TLayoutBtn* btnChkLayout;
    QPushButton* btnChkPrint;
    QPushButton* btnChkExport;
    TDBGridEh* dbehChk;
    QMenu* pmChk = nullptr;
    TQMQuery* qryChk;
    QWidget* pnlChkDetail;
    /// The values of the detail panel, one per field of cashtexts::CheckDetailFields.
    QList<QLabel*> ChkDetailValues;
    QList<QLabel*> ChkDetailLabels;

    // The operations page.
    QPushButton* btnShSearch;
    QPushButton* btnShDel;
    QPushButton* btnShRefresh;
    TLayoutBtn* btnShLayout;
    QPushButton* btnShArrive;
    QPushButton* btnShReturn;
    QPushButton* btnPrintPaper;
    QPushButton* btnSyncBranch;
    QPushButton* btnShPrint;
    QPushButton* btnShExport;
    QPushButton* btnShParam;
    TDBGridEh* dbehSh;
    TQMQuery* qrySh;
    /// The review and operation lists' database name; the fourth query of the window is the freeze list's.
    TQMQuery* qryFrozen;

    QAction* actShowSQL;
    QAction* actRefresh;

    QString MenuNo() const { return m_menuNo; }
    QString ExtraRights() const { return m_extraRights; }
    /// The setting read at creation; the table's default for a number it does not read.
    QString Setting(int number) const;
    /// The personal parameter; `missing` when it is absent or empty.
    QString PersonalParam(const QString& name, const QString& missing) const;
    bool DefaultQuery() const { return m_defaultQuery; }
    bool ReviewQuery() const { return m_reviewQuery; }
    bool Asked() const { return m_asked; }
    QString LastCashSQL() const { return m_lastCashSql; }
    TfrSearchFundAsset* Finder() const { return m_finder.get(); }

    void FormCreate();
    void pg1Change();
    void pgd1ChangePage();
    void btnSearchClick();
    void btnParamClick();
    void btnShParamClick();
    void dsChkDataChange();

    /// Builds, runs and fills the position list; `ask` shows the finder first.
    void RefreshCash(bool ask);
    /// Reruns the position list's last statement and its fills.
    void ReOpernqryCash();
    /// The availability fills in their order.
    void FillAvailable();
    void ApplyAvailColumnSwitches();
    /// Shows the review list's current row in the detail panel; clears it for an empty list.
    void ShowCheckDetail();
    /// Builds and runs the review queue; `showFinder` asks the finder first.
    void RefreshCheckData(bool showFinder);
    /// Builds and runs the operation query; `showFinder` asks the finder first.
    void RefresOperSearch(bool showFinder);
    /// The ticked rows of the review queue; the current row stays.
    int GetCheckedCount();
    /// The review row `recNo` may be ticked: not deleted, not processed, dated on or after its fund's clearing date.
    bool Tickable(int recNo) const;
    /// Ticks every tickable row between the records, in either direction.
    void TickRange(int fromRecNo, int toRecNo);
    /// The review grid's popup: every row that is not deleted, not processed and dated on or after its fund's
    /// business date ticked ("全选"), unticked ("撤消选择") or swapped ("反选"); the other rows keep their tick and the
    /// current row stays.
    void SelectAllClick();
    void UndoSelectClick();
    void InvertSelectClick();
    void dsShDataChange();
    /// The review queue's current row as the availability check reads it.
    TCashReviewRow ReviewRow() const;

    // The review page's actions and the operations page's delete.
    void btn4Click();
    void btn5Click();
    void btn3Click();
    void btnModifyClick();
    void btnDelClick();
    /// "打印划款单": the payment order of the operations page's current transfer row; refreshes the page after it.
    void btnPrintBillClick();
    /// The payment order may be printed on the current row: a transfer (107) wanting one, with the right 'a'.
    bool PaymentBillAllowed() const;
    /// Mirrors the operations page's current operation to the broker's counter.
    void btnSyncBranchClick();
    /// Opens the cash change dialog on the position page's current row; refreshes the positions when it changed.
    void btnChangeClick();
    /// The host announced message `handle` of the cash business: the review page on that operation.
    void HostMessage(int handle);

protected:
    void FormShow() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Row `recNo` is not deleted, not processed and dated on or after its fund's date `from`.
    bool tickableFrom(int recNo, int RFundInfo::*from) const;
    /// Sets the tick of every row from `fromRecNo` to `toRecNo` that is tickable from its fund's date `from` to
    /// `change` of its tick (0 ticked).
    void retick(int fromRecNo, int toRecNo, int RFundInfo::*from, int (*change)(int tick));
    void buildPages();
    void buildCashPage();
    void buildCheckPage();
    void buildOperationPage();
    void buildDetailPanel();
    /// The freeze list and the batch screens on their hidden pages, the hidden freeze and share buttons.
    void buildHiddenFeatures();
    void connectHandlers();
    void readSettings();
    void readPersonalParams();
    void applyRights();
    void applyColumnSettings();
    void applyPaymentOrders();
    void applyCounterLinkage();
    void showColumn(TDBGridEh* grid, const char* field, bool shown);
    void storePersonalParams();
    bool chooseTable(QString& table);
    void runCashStatement(const QString& sql);
    void refreshActivePage();
    void showActiveSQL();
    void connectReviewHandlers();
    void checkGridKey(bool pressed);
    void checkGridMouse(Qt::MouseButton button, bool pressed);
    void setCheckButtons();
    bool askFinder(TFinderMode mode);
    void openList(TQMQuery* query, const QString& sql, bool review);
    /// The review grid's tick column: 0 ticked, only tickable rows change; read-only for an empty list.
    void applyTickColumn(bool readOnly);
    QString chkText(const char* field) const;
    QString shText(const char* field) const;
    /// Moves to the rows an action works on: false when there are two or more ticked rows (then `batch` runs
    /// after the question) or the queue is empty.
    bool chooseRow(const QString& question, int mode);
    bool CheckRecordState(int kind);
    bool IsCheckFlagPending();
    /// The current review row is not the operator's own, or his own within the self-review limit.
    bool ownOperationAllowed(QString& refusal);
    bool beforeBusinessDate() const;
    bool rightsAllowed(const QString& right, const QString& fundText, const QString& assetText);
    void PassCashChange();
    bool SendCheckPackage(const QString& reason, const QString& checkFlag);
    void BatchCheck(int mode);
    QString batchRowRefusal(int mode, QStringList& handled, bool& skip);
    void batchSend(int mode, QString& result);
    /// The fund's T+0 available after a pass is below 0; a failed read is logged and answers false.
    bool fundT0Negative(const TCashReviewRow& row);
    /// Host message 203/1 to the maker.
    void sendReviewMessage(const QString& maker, const QString& title);

    QString m_menuNo;
    QString m_extraRights;
    QHash<int, QString> m_settings;
    QString m_derivatives;
    std::unique_ptr<TqmPackage> m_params;
    bool m_defaultQuery = true;
    bool m_reviewQuery = true;
    QString m_lastCashSql;
    bool m_asked = false;
    std::unique_ptr<TfrSearchFundAsset> m_finder;
    std::unique_ptr<TCashAvailableChecker> m_checker;
    // Range ticking of the review grid.
    bool m_rangeMode = false;
    int m_rangeAnchor = 0;
    int m_rangeEnd = 0;
    bool m_leftHeld = false;
};

/// The cash management window on the host's parameter text, whose field 0 (split at ';') is the menu code.
QWidget* CashManage(QWidget* owner, const QString& params);
