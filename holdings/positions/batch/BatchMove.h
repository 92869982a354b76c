#pragma once

#include <vector>

#include <QString>

#include "framework/form/QMForm.h"

class QAction;
class QPushButton;
class TDBGridEh;
class TQMQuery;
class TQmEdit;
class TfmAsset;
class TfmCombi;
class TfmDictionary;
class TfmFund;
class TfrmSummary;

/// What is still unallocated of one holding of the source asset unit.
struct TUStock {
    int CombiId = 0;
    QString InvestType;
    QString Seat;
    QString Stockholder;
    QString InterCode;
    double Amount = 0;
    double Cost = 0;
    double Profit = 0;
};

/// "批量证券划转": splits the long positions of one source asset unit among target combis by ratios; OK sends the
/// rows as one batch of 207 to svc_move_stock. With a batch number the reviewer builds the allocation again and OK
/// compares it with the pending batch instead.
class TfmBatchMove : public TQMForm {
    Q_OBJECT
public:
    TfmBatchMove(QWidget* owner, int BatchNo, const QString& FundId, const QString& CombiId);
    /// The batch a re-entry checks; 0 for a new batch.
    int BatchNo() const { return m_batchNo; }
    ~TfmBatchMove() override;

    TfmFund* fmFund;
    TfmAsset* fmSrcAsset;
    TfmDictionary* fmDate;
    TfmAsset* fmDesAsset;
    TfmCombi* fmDesCombi;
    TQmEdit* edtRatio;
    QPushButton* btnAppend;
    TfrmSummary* frmsummary;
    TDBGridEh* dbgBatchMove;
    TQMQuery* qryBatchMove;
    QAction* N1;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    /// True when an entry-mode send changed positions at once: the caller rebuilds its list.
    bool Done() const { return m_done; }
    double TotalRatio() const { return m_totalRatio; }
    const std::vector<TUStock>& Remaining() const { return m_remaining; }

    bool fmFundValidate();
    bool fmDesAssetValidate();
    void btnAppendClick();
    void N1Click();
    void btnOkClick();

protected:
    void FormShow() override;

private:
    void buildControls();
    void openRows();
    bool checkMode() const { return m_batchNo != 0; }
    QString targetCombi() const;
    QString effectiveDate() const;
    /// The transferable holdings of the source asset unit; false after the refusal when there is none.
    bool readHoldings(TQMQuery& holdings);
    TUStock* remainingOf(int combi, const QString& invest, const QString& holder, const QString& seat,
                         const QString& code);
    /// Gives back the rows of the target combi from `last` down; false when the operator keeps them.
    bool replaceRatio(const QString& combi, double ratio);
    void appendRow(int fund, const TUStock& holding, double amount, double cost, double profit, double ratio);
    void appendClosingRows(double ratio);
    bool appendProportionalRows(double ratio);
    void lockSource(bool locked);
    void clearRows();
    void Send();
    void sendReviewNotice(const QString& batchNo, int rows);
    bool CompareWithPending();

    int m_batchNo;
    QString m_fundId;
    QString m_combiId;
    double m_totalRatio = 0;
    int m_allocation = 0;
    std::vector<TUStock> m_remaining;
    bool m_done = false;
};
