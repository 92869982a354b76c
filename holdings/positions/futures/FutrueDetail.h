#pragma once

#include <QHash>
#include <QString>

#include "framework/form/QMForm.h"

class QAction;
class QPushButton;
class QTimer;
class TDBGridEh;
class TLayoutBtn;
class TPrintDBGridEh;
class TQMQuery;
class TfmFutrueSearch;
struct TStockDialogSetup;
class TfrmFutureOpInput;

/// "期货调整": the futures holding details of the operator's funds and combis, one row per opening, with the
/// query dialog and the open, adjust, cost and transfer dialogs. The security window docks the same class in
/// its futures page.
class TfrFutrueDetail : public TQMForm {
    Q_OBJECT
public:
    explicit TfrFutrueDetail(QWidget* owner);
    ~TfrFutrueDetail() override;

    QPushButton* qmbtnStockAdd;
    QPushButton* qmbtbtnChange;
    QPushButton* qmbtbtnCost;
    QPushButton* qmbtbtn1;
    QPushButton* QmBitBtn1;
    QPushButton* qmbtbtnSreach;
    QPushButton* qmbtbtnRefrsh;
    QPushButton* qmbtbtnPrint;
    QPushButton* qmbtbtnExport;
    TLayoutBtn* lytbtnStock;
    TQMQuery* qmqryFutrue;
    TDBGridEh* dbgrdhFutrue;
    TPrintDBGridEh* PrintDBGridEh1;
    QAction* act1;
    QAction* act2;
    QTimer* tmr1;
    /// Created on the first query, kept until the window goes: its controls are the list's conditions.
    TfmFutrueSearch* SearchForm() const { return m_search; }
    /// The batch futures input form, created with the window and shown modeless by "批量调整".
    TfrmFutureOpInput* BatchInput() const { return m_batchInput; }

    void QueryHoldingDetail();
    void Refresh();
    void qmbtnStockAddClick();
    void qmbtbtnChangeClick();
    void qmbtbtnCostClick();
    void qmbtbtn1Click();
    void QmBitBtn1Click();
    void qmbtbtnSreachClick();
    void qmbtbtnPrintClick();
    void qmbtbtnExportClick();
    void act1Execute();
    void act2Execute();
    void qmqryFutrueAfterScroll();

protected:
    void FormShow() override;

private:
    void buildControls();
    void bindHandlers();
    void FormCreate();
    /// Opens the list's SQL again, back on the row it was on; a failure is logged and shown.
    void reopen(const QString& sql);
    /// The host shows this window and it is the active form, as F5 and Ctrl+Alt+P need.
    bool hostActive() const;
    QString field(const char* name) const;
    /// The current row's position with the operation code `opFlag`.
    TStockDialogSetup rowSetup(const QString& opFlag) const;
    /// The current row's contract is listed and not terminated ("3").
    bool contractLive() const;
    /// The current row's date is before its fund's business date.
    bool olderRow() const;
    /// An older row is refused with its message.
    bool refusedOlderRow() const;
    /// Runs a dialog modally and refreshes the list when it asks for it.
    template <typename Dialog> void runDialog(Dialog& dialog);

    QHash<QString, QString> m_contractStatus;
    QString m_foreignFutures; ///< 60543
    QString m_extraRights;
    TfmFutrueSearch* m_search = nullptr;
    TfrmFutureOpInput* m_batchInput = nullptr;
};

/// The futures holdings window for the host; `params` is not read.
QWidget* FutureManage(QWidget* owner);
