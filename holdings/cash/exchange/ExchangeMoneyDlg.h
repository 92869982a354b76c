#pragma once

#include <QString>

#include "framework/form/QMForm.h"

class QLabel;
class QPushButton;
class QToolButton;
class TQmComboBox;
class TQmEdit;
class TfmAsset;
class TfmFund;
class TfrmSummary;
struct TExchangeRecord;

/// "外币兑换": turns an amount of an asset unit's cash in one currency into another at a rate and sends it to
/// svc_mavu_Exchange (code 501). With a business number it serves the reviewer's re-entry instead: the entry is
/// compared with the pending record and nothing is sent.
class TfrExchangeMoneyDlg : public TQMForm {
    Q_OBJECT
public:
    TfrExchangeMoneyDlg(QWidget* owner, int businNo, const QString& fundId, const QString& assetId,
                        const QString& currencyNo);

    TfmFund* fmFund1;
    TfmAsset* fmAsset1;
    TQmComboBox* fmDate;
    TQmComboBox* fmSrcCur;
    TQmComboBox* fmDesCur;
    TQmEdit* edtUnitAmount;
    TQmEdit* edtRate;
    TQmEdit* edtSrcBal;
    TQmEdit* edtFee;
    QToolButton* btnDesBal;
    TQmEdit* edtDesBal;
    QLabel* stxtSrc;
    QLabel* stxtDes;
    TfrmSummary* frmSummary;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    /// True once OK reached the submission in new mode: the caller refreshes its listing.
    bool Submitted() const { return m_submitted; }
    int CheckBusinNo() const { return m_checkBusinNo; }

    void FormCreate();
    bool fmFund1Validate();
    void LoadRate();
    void edtRateChange();
    void edtSrcBalChange();
    void edtDesBalChange();
    void btnDesBalClick();
    void btnOkClick();

private:
    void buildControls();
    void bindHandlers();
    QString exchangeDate() const;
    void CalcTargetBalance();
    void computeRate();
    bool checkEntry();
    TExchangeRecord entered() const;
    bool CheckReentry();
    void SaveExchange();

    int m_checkBusinNo = 0;
    QString m_presetFundId;
    QString m_presetAssetId;
    QString m_presetCurrencyNo;
    bool m_submitted = false;
    bool m_loading = false;
};
