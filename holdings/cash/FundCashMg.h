#pragma once

#include <memory>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "framework/form/QMForm.h"

class QAction;
class QLabel;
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
    /// The review queue and the operation query: their statements come with the review of cash operations; here
    /// they are the points the window refreshes them through.
    void RefreshCheckData(bool showFinder);
    void RefresOperSearch(bool showFinder);
    /// The host announced message `handle` of the cash business: the review page on that operation.
    void HostMessage(int handle);

protected:
    void FormShow() override;
    bool event(QEvent* event) override;

private:
    void buildPages();
    void buildCashPage();
    void buildCheckPage();
    void buildOperationPage();
    void buildDetailPanel();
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
    QStringList m_checkedBatches;
};

/// The cash management window on the host's parameter text, whose field 0 (split at ';') is the menu code.
QWidget* CashManage(QWidget* owner, const QString& params);
