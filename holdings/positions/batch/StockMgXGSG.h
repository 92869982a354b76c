#pragma once

#include <QString>

#include "framework/form/QMForm.h"
#include "holdings/positions/dialogs/StockOpDialog.h"

class QAction;
class QPushButton;
class TDBGridEh;
class TLayoutBtn;
class TPrintDBGridEh;
class TQMQuery;
class TfrStockSearch;

/// "新股申购权益管理": the IPO subscription entitlements of the stockholder accounts, docked in the security
/// holdings window's IPO page; with the maintenance right (extra right 'd' of menu 6426) entitlements of the
/// current tables are added, modified and deleted.
class TfrmstockmgXGSG : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmstockmgXGSG(QWidget* owner = nullptr);

    QPushButton* qmbtbtnbtn23;
    QPushButton* qmbtbtnbtn24;
    QPushButton* btnadddate;
    QPushButton* btnupdate;
    QPushButton* btndelete;
    QPushButton* qmbtbtnbtn25;
    QPushButton* qmbtbtnbtn26;
    TLayoutBtn* lytbtn1;
    TDBGridEh* dbgrdh1;
    TQMQuery* qry1;
    TPrintDBGridEh* prntdbgrdh1;
    QAction* act1;
    QAction* act2;

    bool MaintenanceRight() const { return m_maintain; }

    void qmbtbtnbtn23Click();
    void act2Execute();
    void btnadddateClick();
    void btnupdateClick();
    void btndeleteClick();
    void ds1DataChange();
    void dbgrdh1DblClick();
    void act1Execute();

private:
    void buildControls();
    void FormCreate();
    /// Reloads the list: the current tables alone, or with the history tables under the query's conditions.
    void LoadList(bool withQuery);
    QString rowText(const char* field) const;

    bool m_maintain = false;
    bool m_queried = false;
    TfrStockSearch* m_search = nullptr;
};
