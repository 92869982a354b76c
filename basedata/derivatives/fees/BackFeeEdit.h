#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class QLabel;
class QWidget;
class TQmComboBox;
class TQmDateTimePicker;
class TQmEdit;
class TfmListFrame;
class TfmWzStockCode;

/// One back-office fee setting. Rates are entered in per mille (the amount, face-value and preferential amount
/// rates) or percent (the preferential quantity rate) and stored as fractions; the market decides the business
/// classes, directions, broker fields, kinds and whether preferential rates apply. Seat, stockholder, inner code,
/// maintenance date and close direction are bound but never shown.
class TBackFeeEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TBackFeeEditForm(QWidget* owner = nullptr);

    TfmListFrame* fmdctorgid;
    TfmListFrame* fmFund;
    TfmListFrame* fmCombi1;
    TfmListFrame* fmMarket;
    TfmListFrame* fmdicbusin_class;
    TfmListFrame* fmDicfee;
    TfmListFrame* fmdicentrustdirection;
    TfmListFrame* fmStockType;
    TfmListFrame* fmDicKindNo;
    TfmWzStockCode* fmStockCode;
    TfmListFrame* fmFeeCurrency;
    TQmComboBox* cboStockCount;
    TQmEdit* QmEdtEnMax;
    TQmEdit* QmEdtEnMin;
    TfmListFrame* dicBroker;
    TfmListFrame* dicLaunch;
    TQmComboBox* cboDMA;
    TQmComboBox* cmbPrecisionType;
    QWidget* pnlRates;
    TQmEdit* edtAmountRatio;
    TQmEdit* edtPREFERENCE_AMOUNT_RATIO;
    TQmEdit* QmEdtbalance;
    TQmEdit* edtPREFERENCE_BALANCE_RATIO;
    TQmEdit* QmEdtface;
    TQmEdit* QmEdtMax;
    TQmEdit* QmEdtMin;
    TfmListFrame* fmDicshare;
    TfmListFrame* fmDicCalcMode;
    TfmListFrame* fmdctnryctargettype;
    TfmListFrame* fmSeat;
    TfmListFrame* fmStockHolder;
    TQmEdit* QmEdtInterCode;
    TQmDateTimePicker* QmDTPModifyDate;
    TQmComboBox* cbbCloseDirection;
    QLabel* lblDMA;

    void fmMarketChange();
    void fmFundChange();
    void fmdctorgidChange();
    void fmStockTypeChange();
    void fmDicKindNoChange();
    bool fmStockCodeValidate();
    void fmFeeCurrencyChange();
    bool QmEdtEnMinValidate();
    bool QmEdtMinValidate();
    bool PreferenceBalanceValidate();
    bool PreferenceAmountValidate();
    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    void DoAfterLoadRecord() override;
    void DoBeforeSave() override;
    void DoAddInit() override;
    void DoModifyInit() override;
    void DoCheckInit() override;

private:
    /// Seat, stockholder and security lists for the market and fund.
    void refreshSeats();
    /// The seat and stockholder lists with the default entries on top, both set to them.
    void applySeatDefaults();
    /// The kinds of the market and security type, or "0|无" alone when the market keeps no kinds.
    void refreshKinds();
    bool marketHasKinds() const;
    void setPreferenceRates(bool enabled);
};
