#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "framework/form/QMForm.h"
#include "holdings/dialogs/FinderWidgets.h"

class QLabel;
class QPushButton;
class QWidget;
class TQmDateTimePicker;
class Tqmcheckcombo;
class TfmAsset;
class TfmDictionary;
class TfmFund;
class TfmOperator;

/// "查询": the condition dialog of the exchange window's lists, one panel per mode (List: the cash listing of
/// multi-currency funds, Review: the exchange review list, Operations: executed exchanges). It only collects the
/// values and checks the date ranges; callers keep one instance, so the last conditions stay between searches.
class TfrExchangeSearch : public TQMForm {
    Q_OBJECT
public:
    TfrExchangeSearch(QWidget* owner, TFinderMode mode);

    TFinderMode SearchMode() const { return m_mode; }
    void SetSearchMode(TFinderMode mode) { m_mode = mode; }

    /// "asset id|asset name" of every asset unit of a multi-currency fund the operator may query.
    QStringList AllAssetList;

    QLabel* lblTitle;
    QLabel* lblTitleDetail;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    QWidget* pnl1;
    TfmFund* fmFundCash;
    TfmAsset* fmAssetCash;
    TQmDateTimePicker* dtpMin;
    TQmDateTimePicker* dtpMax;
    TfmDictionary* fmCur;

    QWidget* pnl3;
    TfmFund* fmFundChk;
    TfmAsset* fmAssetChk;
    TfmOperator* fmOperOper;
    TfmOperator* fmOperChk;
    TQmDateTimePicker* dtpOperMin;
    TQmDateTimePicker* dtpOperMax;
    TQmDateTimePicker* dtpChkMin;
    TQmDateTimePicker* dtpchkMax;
    Tqmcheckcombo* cboChkStatus;
    TfmDictionary* fmSrcCurChk;
    TfmDictionary* fmDesCurChk;

    QWidget* pnl4;
    TfmFund* fmFundSh;
    TfmAsset* fmAssetSh;
    TfmOperator* fmOperatorSh;
    TfmOperator* fmOperatorChkSh;
    TQmDateTimePicker* dtpMinSh;
    TQmDateTimePicker* dtpMaxSh;
    TQmDateTimePicker* dtpChkMinSh;
    TQmDateTimePicker* dtpChkMaxSh;
    Tqmcheckcombo* cboChkStatusSh;
    TfmDictionary* fmSrcCurSh;
    TfmDictionary* fmDesCurSh;

    void FormCreate();
    void btnOkClick();
    void fmFundCashValidate();
    void fmFundChkValidate();
    void fmFundShValidate();

protected:
    void FormShow() override;

private:
    void BuildPanel1();
    void BuildPanel3();
    void BuildPanel4();
    /// The asset picker of the funds chosen in the fund picker, or AllAssetList when none is.
    void RestrictAssets(const TfmFund* fund, TfmAsset* asset) const;

    TFinderMode m_mode;
};
