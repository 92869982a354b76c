#pragma once

#include <QFrame>

#include "framework/form/QMForm.h"

class QLineEdit;
class QPushButton;
class QToolButton;
class TDBGridEh;
class TfmDictionary;
class TfmSeat;
class TfmStockHolder;
class TfmWzStockCode;
class TLayoutBtn;
class TPageGuide;
class TPrintDBGridEh;
class TQMQuery;
class TQmComboBox;

/// The page "持仓调整": the holdings of the trade instances the login operator may see, a page at a time, filtered
/// by the query dialog, with the position, cost and profit adjustment dialogs for the current row.
class THoldingAdjustframe : public QFrame {
    Q_OBJECT
public:
    explicit THoldingAdjustframe(QWidget* owner = nullptr);

    void qmbtbtnRefreshClick();
    void qmbtbtnQueryClick();
    void qmbtbtnAdjustStockClick();
    void qmbtbtnAdjustInvestClick();
    void qmbtbtnProfitClick();
    void qmbtbtnPrintClick();
    void qmbtbtnExportClick();
    void pgdInstanceChangePage();
    /// The condition string of the last query.
    QString Conditions() const { return m_conditions; }

    QToolButton* qmbtbtnRefresh;
    QToolButton* qmbtbtnQuery;
    QToolButton* qmbtbtnAdjustStock;
    QToolButton* qmbtbtnAdjustInvest;
    QToolButton* qmbtbtnProfit;
    TLayoutBtn* lytbtnAdjustHold;
    QToolButton* qmbtbtnPrint;
    QToolButton* qmbtbtnExport;
    TDBGridEh* dbgrdhInstanceHolding;
    TPageGuide* pgdInstance;
    TQMQuery* qmqryInfoHoldAdjust;
    TPrintDBGridEh* prntdbgrdhAdjustHold;

private:
    void RefreshData();
    /// The current row's fields, '|'-joined; empty on a closed or empty list.
    QString rowParams(const QStringList& fields) const;
    bool listEmpty() const;

    QString m_conditions;
    QString m_conditionText;
};

/// The query dialog "持仓调整查询" over the eight-field condition string.
class THoldAdjustQuery : public TQMForm {
    Q_OBJECT
public:
    explicit THoldAdjustQuery(QWidget* owner = nullptr);

    void FormShow() override;
    void cbbAcountGrounpChange();
    void cbbAcountChange();
    void fmStockCodeChange();
    void btnOKClick();

    QString Conditions;

    TQmComboBox* cbbAcountGrounp;
    TQmComboBox* cbbAcount;
    TfmDictionary* fmdctnryCombiType;
    TfmWzStockCode* fmStockCode;
    TfmStockHolder* fmstckhldr;
    TfmSeat* fmSeat;
    QLineEdit* edtInstanceNo;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void LoadAccountGroups(const QString& groupId);
    void LoadAccounts(const QString& accountId);
};

/// Shows the query dialog on `conditions`; on OK `conditions` becomes the dialog's. The modal result.
int ShowHoldAdjustQuery(QString& conditions);
