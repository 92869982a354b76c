#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class QLabel;
class QTabWidget;
class TQmComboBox;
class TQmDateTimePicker;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;
class TfmWzStockCode;
struct TBondValuationRow;

/// The bond property dialog: add, modify and the review of one bond property on two tabs, with its dependent
/// controls, its checks, the percent entry of the rates, the remaining term, and after a save the
/// instruction-adjust service, the floating-rate reminder and the valuation row.
class TBondPropertyEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TBondPropertyEditForm(QWidget* owner = nullptr);

    /// OK and "复核通过(&Y)": the bond's checks, the template's save, then what follows a save.
    void btnOkClick(QObject* sender) override;

    QTabWidget* pgcBond;
    QWidget* tabBase;
    QWidget* tabOther;

    // Tab "基本信息".
    TfmListFrame* fmMarket;
    TfmWzStockCode* fmWzStockCode;
    TQmEdit* edtInterCode;
    TQmDateTimePicker* dtpDate;
    TfmDictionary* fmDicPayInterestType;
    TfmDictionary* fmDicInterestType;
    TQmDateTimePicker* dtpPublishDate;
    TQmDateTimePicker* dtpEndDate;
    TQmDateTimePicker* dtpTradeDeadline;
    TQmDateTimePicker* dtpStartcalDate;
    TQmDateTimePicker* dtpBegincalDate;
    TQmDateTimePicker* dtpNextPaymentDate;
    TQmDateTimePicker* dtpMarketDate;
    TQmDateTimePicker* dtpChangeBeginDate;
    TQmDateTimePicker* dtpChangeEndDate;
    TQmEdit* edtExistLimite;
    TQmEdit* edtRateDays;
    TfmDictionary* fmDicRateDaysCalcType;
    TQmEdit* edtYearRate;
    TQmEdit* edtFacePrice;
    TQmEdit* edtCurrFacePrice;
    TQmEdit* edtPublishPrice;
    TQmEdit* edtPayInteval;
    TQmEdit* edtBondInterest;
    TQmEdit* edtRealInterest;
    TQmEdit* edtNextBondInterest;
    TQmEdit* edtTodayInterest;
    TQmEdit* edtLeftTerm;
    TfmDictionary* fmDicSubjectType;
    TQmComboBox* cboNetPrice;
    TQmEdit* edtFairYieldRatio;
    TQmEdit* edtValuateDuration;
    TQmEdit* edtValuateConvexity;
    TQmEdit* edtValuatePointValue;
    TQmEdit* edtValuateSpreadDuration;
    TQmEdit* edtValuateRateDuration;
    TQmEdit* edtConvexity;
    TQmEdit* edtPointValue;
    TfmDictionary* fmDicGuarantor;
    TfmListFrame* fmYieldRatioType;
    QWidget* pnlInterestCalc;
    TQmComboBox* cboPaymentOfInterestType;
    TQmComboBox* cboInterestCalcType;
    TQmDateTimePicker* dtpNextRateChangeDate;
    TQmDateTimePicker* dtpModifyDate;
    TQmDateTimePicker* dtpNextModifyDate;
    TQmEdit* edtMaturity;
    TQmEdit* edtMaturityAdjust;

    // Tab "其他信息".
    TfmDictionary* fmDicInsideAppraise;
    TfmDictionary* fmDicOuterAppraise;
    TfmDictionary* fmDicAppraiseOrgan;
    TQmDateTimePicker* dtpOuterAppraiseDate;
    TfmDictionary* fmDicMoodyAppraise;
    TfmDictionary* fmDicFitchAppraise;
    TfmDictionary* fmDicSpAppraise;
    QLabel* lblOtherAppraiseOne;
    TfmDictionary* fmDicOtherAppraiseOne;
    QLabel* lblOtherAppraiseTwo;
    TfmDictionary* fmDicOtherAppraiseTwo;
    TfmDictionary* fmDicBasicRateType;
    TQmEdit* edtBasicRate;
    TQmEdit* edtLeastRate;
    TfmDictionary* fmDicInvestorOperationType;
    TQmDateTimePicker* dtpInvestorOperationDate;
    TQmEdit* edtInvestorOperationPrice;
    TfmDictionary* fmDicTrustee;
    TQmEdit* edtYesterdayChangePrice;
    TQmEdit* edtChangePrice;
    TfmDictionary* fmDicPublisherOperationType;
    TQmDateTimePicker* dtpPublisherOperationDate;
    TQmEdit* edtPublisherOperationPrice;
    TQmEdit* edtBpCeiling;
    TQmEdit* edtBpFloor;
    TQmEdit* edtYear;
    TQmEdit* edtTimes;
    TfmDictionary* fmDicInterestTypeEx;
    TfmDictionary* fmDicPayCapitalType;
    TQmDateTimePicker* dtpZqhsBeginDate;
    TQmDateTimePicker* dtpZqhsEndDate;
    TQmDateTimePicker* dtpSuperventionMarketDate;
    TQmEdit* edtBondCount;
    TfmDictionary* fmDicDrawbenchmrk;
    TQmEdit* edtIssueBalance;

    /// The "元" labels of the price and interest boxes, which show the security's currency.
    QList<QLabel*> CurrencyLabels;

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent* event) override;
    void DoFormInit() override;
    void DoAddInit() override;
    void DoAfterLoadRecord() override;
    void DoCheckInit() override;
    void DoBeforeSave() override;
    bool IsSaveField(const QString& fieldName, QString& value) override;

private:
    // Layout (BondPropertyEditControls.cpp).
    void buildBaseTab();
    void buildOtherTab();
    /// Lays out the controls of tab "基本信息" again, after one was shown or hidden.
    void sortBaseTab();
    void sortOtherTab();

    // Dependent controls and checks (BondPropertyEditRules.cpp).
    void connectRules();
    void payInterestTypeChanged();
    void interestTypeChanged();
    void marketChanged();
    void investorOptionChanged();
    void publisherOptionChanged();
    void optionBoundsChanged();
    /// Resets the resale-registration dates by the investor option and the market.
    void setResaleDates();
    bool stockCodeValid();
    /// "年度" and "期数" belong to market "6" with security type "3" alone: bound and enabled only there.
    void bindYearAndTimes();
    void updateCurrencyLabels();
    /// "交易截止日期" from the end date and the market's calendar.
    void setTradingDeadline();
    /// Validates the shown, enabled controls of a tab in their order; false at the first that refuses.
    static bool pageValid(QWidget* page);
    void tabChanged(int index);

    // The steps of OK (BondPropertyEdit.cpp).
    bool checkBeforeSave(QObject* sender);
    int remainingTerm() const;
    void updateReviewTerm();
    /// The decimals of the percent boxes again, after a save that failed gave the shown values back.
    void restorePrecision();
    void afterSave(QObject* sender, TBondValuationRow& row);
    QString inputFlag() const;

    int m_shownTab = 0;
};
