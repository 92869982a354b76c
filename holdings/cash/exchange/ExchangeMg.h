#pragma once

#include <QString>

#include "framework/form/QMForm.h"
#include "holdings/dialogs/FinderWidgets.h"

class QAction;
class QPushButton;
class QTabWidget;
class QWidget;
class TDBGridEh;
class TLayoutBtn;
class TQMQuery;
class TfrExchangeSearch;
class TfrmShowAssetDay;
struct TExchangeConditions;
struct TExchangeRecord;

/// "管理": the foreign-currency exchange of multi-currency funds' cash. The first page lists the cash rows and
/// opens the exchange dialog, the second passes, refuses or deletes pending exchanges, the third lists the
/// executed ones. Every change goes to svc_mavu_Exchange.
class TfrExchangeMg : public TQMForm {
    Q_OBJECT
public:
    TfrExchangeMg(QWidget* owner, const QString& menuNo);
    ~TfrExchangeMg() override;

    QTabWidget* pg1;
    QWidget* ts1;
    QWidget* ts2;
    QWidget* ts3;
    TfrmShowAssetDay* frmAssetDay;
    QPushButton* btnExchange;
    QPushButton* btnSearch;
    QPushButton* btnRefresh;
    QPushButton* btnPrint;
    QPushButton* btnExport;
    TLayoutBtn* lytbtn1;
    QPushButton* btnChk;
    QPushButton* btnRef;
    QPushButton* btnDel;
    QPushButton* btnChkSearch;
    QPushButton* btnChkRefresh;
    QPushButton* btnChkPrint;
    QPushButton* btnChkExport;
    TLayoutBtn* lytbtn2;
    QPushButton* btnShSearch;
    QPushButton* btnShRefresh;
    QPushButton* btnShPrint;
    QPushButton* btnShExport;
    TLayoutBtn* lytbtn3;
    TQMQuery* qryChk;
    TQMQuery* qrySh;
    TDBGridEh* dbeh2;
    TDBGridEh* dbeh3;
    QAction* act1;
    QAction* act2;

    TfrExchangeSearch* SearchForm() const { return m_searchForm; }

    void FormCreate();
    void pg1Change();
    void QueryChk(bool askConditions);
    void QuerySh(bool askConditions);
    void btnExchangeClick();
    void btnChkClick();
    void btnRefClick();
    void btnDelClick();
    void qryChkAfterScroll();
    void printGrid();
    void exportGrid();

protected:
    void FormClose(TCloseAction& action) override;

private:
    void buildPages();
    void connectHandlers();
    bool askConditions(TFinderMode mode);
    TExchangeConditions conditionsOf(TFinderMode mode) const;
    bool CheckRecordStatus();
    bool reviewChecks();
    TExchangeRecord selected() const;
    void PassExchange();
    void SendCheckResult(const QString& reason, const QString& flag);
    void showActiveSQL();
    void refreshActivePage();

    QString m_menuNo;
    bool m_canExchange = false;
    bool m_canCheck = false;
    TfrExchangeSearch* m_searchForm = nullptr;
};

/// The exchange window on the host's parameter text (field 0 up to ';' is the menu code).
QWidget* ExchangeBusiness(QWidget* owner, const QString& params);
