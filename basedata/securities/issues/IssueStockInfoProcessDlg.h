#pragma once

#include <QHash>

#include "framework/templates/BaseMgntOptTemplate.h"

class QFormLayout;
class QGroupBox;
class QLabel;
class QTabWidget;
class TQmDateTimePicker;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// The right flag of the dialog's parameter texts: ';'-item 3 of the frame's text, or with "InsMgnt" item 1 of
/// its '-'-field 2 (the frame text or the host text, whichever holds "InsMgnt").
QString IssueRightFlag(const QString& dialogText, const QString& frameParams);
/// 1 ÷ duration as "##0.##", capped at `max` (then written in full); "0" for a duration 0.
QString CalcPayInterval(double duration, double max);

/// The new-issue process dialog: one row of tstockissueinfo from the issuer's announcement, keeping the
/// security master and, for bond issues, the bond properties in step; add and modify.
class TfrmIssueStockInfoProcessDlg : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TfrmIssueStockInfoProcessDlg(QWidget* owner = nullptr);

    QTabWidget* pgcMain;
    QWidget* tsIssue;
    QWidget* tsOther;
    QFrame* pnlHidden;
    QGroupBox* grpTender;
    QFrame* pnlApplyMust;

    TfmListFrame* fmMarket;
    TfmListFrame* fmStockType;
    TQmEdit* edtStockCode;
    TQmEdit* edtInterCode;
    TQmEdit* edtStockName;
    TQmEdit* edtRicCode;
    TQmEdit* edtBloombergCode;
    TQmEdit* edtCusipCode;
    TQmEdit* edtSedolCode;
    TQmEdit* edtIsinCode;
    TfmListFrame* fmCurrency;
    TQmEdit* edtIssueAmount;
    TQmEdit* edtEarnestRatio;
    TQmDateTimePicker* dtpPayLimitDate;
    TQmDateTimePicker* dtpLotDate;
    TQmEdit* edtLockedContent;
    TfmListFrame* fmIssuer;
    TfmListFrame* fmUnderwriter;
    TfmDictionary* fmDicApplyType;
    TfmListFrame* fmTradeCurrency;
    TQmEdit* edtRemark;
    TfmListFrame* fmAttachWarrant;
    TQmEdit* edtWarrantPerHand;
    TfmDictionary* fmDicBidType;
    TfmDictionary* fmDicBidTarget;
    TQmEdit* edtLowerPrice;
    TQmEdit* edtUpperPrice;
    TQmEdit* edtLowerApplyAmount;
    TQmEdit* edtUpperApplyAmount;
    // Hidden fields: defaulted, loaded and saved like the others.
    TQmEdit* edtIssueTerm;
    TQmEdit* edtIssueRate;
    TQmEdit* edtRepayDay;
    TQmEdit* edtEarnestBalance;
    TQmEdit* edtUnitAmount;
    TfmListFrame* fmAssureType;
    TQmEdit* edtDate;
    TQmEdit* edtYearRate;
    TQmEdit* edtPayInterval;
    TQmEdit* edtDuration;
    TfmDictionary* fmDicInterestType;
    TfmDictionary* fmDicPayInterestType;
    TfmDictionary* fmDicOuterAppraise;
    TQmDateTimePicker* dtpBeginCalDate;
    TQmDateTimePicker* dtpStartCalDate;
    TQmDateTimePicker* dtpChangeBeginDate;
    TQmDateTimePicker* dtpChangeEndDate;
    TfmDictionary* fmDicInvestorOption;
    TfmDictionary* fmDicPublisherOption;
    TQmEdit* edtOfferingCode;
    TQmDateTimePicker* dtpBeginBidDate;
    TQmDateTimePicker* dtpBeginBidTime;
    TQmDateTimePicker* dtpEndBidDate;
    TQmDateTimePicker* dtpEndBidTime;
    // Second page.
    TQmEdit* edtPriceCount;
    TQmEdit* edtIssueMultiple;
    TQmEdit* edtPriceUnit;
    TQmEdit* edtBidRatio;
    TQmEdit* edtAssignCode;
    TQmEdit* edtAssetRelativeCode;
    TQmEdit* edtYear;
    TQmEdit* edtTimes;
    TQmEdit* edtTbbwc;
    TQmEdit* edtTbbwljsl;
    TQmEdit* edtRgslZj;
    TQmEdit* edtFxlZj;
    TQmEdit* edtZbbw;
    TQmEdit* edtBjbw;
    TQmEdit* edtSczbsl;
    TQmEdit* edtSczbslZj;
    TQmEdit* edtRgbs;
    TQmEdit* edtUpperTbAmount;
    TQmEdit* edtLowerTbAmount;
    TQmEdit* edtLowerDybwAmount;
    TQmEdit* edtUpperDybwAmount;
    TQmEdit* edtRgbsZj;
    TQmEdit* edtBjzbbs;
    TQmDateTimePicker* dtpSecondaryDate;
    TQmEdit* edtSuperventionNo;
    TfmListFrame* fmApplyMust;
    TQmEdit* edtEliminatePrice;
    TQmEdit* edtSxfl;
    TfmListFrame* fmAmountControlMode;
    // Unit labels.
    QLabel* lblIssueAmountUnit;
    QLabel* lblPriceUnit;
    QLabel* lblApplyAmountUnit;
    QLabel* lblEarnestBalanceUnit;
    QLabel* lblPriceStepUnit;
    QLabel* lblPositionUnit;
    QLabel* lblQuantityUnit;

    void btnOkClick(QObject* sender) override;

    /// " select count(*) from tbondproperty where vc_inter_code = " the quoted code, above 0; false for none.
    bool BondPropertyExists(const QString& interCode) const;
    /// The bond-property statement of the issue (update or insert); sets the bond notice.
    void BuildBondPropertySQL(const QString& interCode, QString& sql);

    /// The pending refresh notices: "table|inter code|type", empty when none.
    QString StockNotice;
    QString BondNotice;

protected:
    void DoAfterLoadRecord() override;
    void DoBeforeSave() override;
    void DoFormInit() override;
    QString GetAddExtraSQL() override;
    QString GetModifyExtraSQL() override;
    int DoCheckInput() override;
    void DoAddInit() override;
    void DoModifyInit() override;
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPages();
    void buildHidden();
    void buildOther();
    void connectRules();
    void setLimits();
    // Rules (IssueStockInfoProcessRules.cpp).
    void fmIssueStockMarketChange();
    void applyMarketLayout(const QString& market);
    void fmIssueStockTypeChange();
    void applyTypeUnits(const QString& market, const QString& type);
    void applyTenderLayout(const QString& market, const QString& type);
    void applyOtcDebtLayout(bool otcDebt);
    bool edtIssueStockCodeValidate();
    void loadSecurity(const QString& interCode);
    void fmDicBidTargetChange();
    void fmPayInterestTypeChange();
    void UpdateBidUnitLabels();
    void fmCurrencyChange();
    void setInquiryTimes(const QString& market);
    bool CheckTenderFields();
    void pgcChanging(int index);
    void setTenderVisible(bool visible);
    void setTenderQuantityUnits();
    void setApplyMustShown(bool shown);
    // Checks (IssueStockInfoProcessRules.cpp).
    bool edtEarnestRatioValidate(bool withMessage);
    bool notBelow(TQmEdit* lower, TQmEdit* upper, const QString& upperCaption, const QString& lowerCaption);
    bool edtYearValidate();
    bool dtpEndBidDateValidate();
    bool dtpEndBidTimeValidate();
    bool tenderStepValidate(TQmEdit* edit, const QString& message);
    bool edtLowerTbAmountValidate();
    bool dtpChangeEndDateValidate();
    bool edtUpperDybwAmountValidate();
    // Saving (IssueStockInfoProcessSave.cpp).
    /// The tender case: markets 1, 2 and 5 with a type other than a, d, k and "1".
    bool tenderCase() const;
    void convertUnits(bool toStored);
    void applyDisplayPrecisions();
    /// Fields holding stored fractions take every decimal, so that loading and restoring keep them.
    void widenFractions();
    QString rightFlag() const;
    QString securitySets(bool withType) const;
    bool bondIssue() const;
    bool prepareNewSecurity();
    void sendNotices();

    /// The caption label of a control's form row.
    void setCaption(QWidget* control, const QString& caption);
    QString captionOf(QWidget* control) const;
    void addRows(QFormLayout* layout, std::initializer_list<std::pair<const char*, QWidget*>> rows);

    QHash<QWidget*, QLabel*> m_captions;
    void setPrecision(TQmEdit* edit, int decimals, double max);

    bool m_saving = false;
    /// Set from the set-up of a dialog that loads a row until the row is loaded.
    bool m_loading = false;
    bool m_showing = false;
    bool m_negatives = false;
    /// The statements that create a new issue's security, prepared by the input check of an add.
    QString m_newSecuritySQL;
};
