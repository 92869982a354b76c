#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmDateTimePicker;
class TQmEdit;
class TfmAsset;
class TfmListFrame;

/// The funds that own a credit asset unit.
inline constexpr const char* kCreditFundsSQL = "select distinct a.l_fund_id,a.vc_fund_name from tfundinfo a,tasset b "
                                               "where a.l_fund_id=b.l_fund_id and b.c_credit_asset='C'";

/// Whether the margin-ratio interval from `down` to `up` (percent, -1 unbounded) is free among the rates in
/// force of the same fund, asset unit, currency, rate type and adjustment date; in modify mode the rate
/// `rateNo` itself is left out. Intervals that only share an end point are free. A database error is written
/// to the host log and raised.
bool checkUpDownSection(const QString& fund, const QString& asset, const QString& currency, const QString& rateType,
                        const QString& date, TEditMode mode, const QString& rateNo, double up, double down);

/// A margin-financing rate: entered in percent, stored as fractions; its margin-ratio interval may not
/// overlap another rate of the same kind and date.
class TMarginInterestEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TMarginInterestEditForm(QWidget* owner = nullptr);

    TfmListFrame* fmFund;
    TfmAsset* fmAsset;
    TfmListFrame* fmRateType;
    TQmEdit* edtRateName;
    TfmListFrame* fmCurrency;
    TQmEdit* edtYearRate;
    TQmEdit* edtDays;
    TQmEdit* edtDayRate;
    TQmEdit* edtTaxRate;
    TQmEdit* edtFloatingRate;
    TQmEdit* edtRatioDown;
    TQmEdit* edtRatioUp;
    TQmDateTimePicker* dtpDate;
    TQmEdit* edtRateNo;
    TQmEdit* edtStatus;

    void fmFundChange();
    /// The daily rate from the annual rate and the days; false (focus on the days) for 0 days.
    bool computeDayRate();
    bool edtRatioUpValidate();
    bool edtRatioDownValidate();
    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    void DoAfterLoadRecord() override;
    void DoAddInit() override;
    void DoModifyInit() override;
    void DoBeforeSave() override;
    int DoCheckInput() override;

private:
    /// fund|asset unit|currency|rate type|adjustment date|upper bound|lower bound, as entered.
    QString keyText() const;
    /// The interval check of OK; false after telling the operator why not.
    bool intervalFree();

    QString m_keyText;
};
