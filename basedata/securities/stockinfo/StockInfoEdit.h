#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"
#include "platform/memtable/Rows.h"

class QLabel;
class QTabWidget;
class QToolButton;
class TIssuerCombox;
class TQMQuery;
class TQmCheckBox;
class TQmDateTimePicker;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// The security edit dialog: one tstockinfo row, its inter code made from the report code and its
/// linked codes and limits from the market's security models.
class TStockInfoEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TStockInfoEditForm(QWidget* owner = nullptr);

    QTabWidget* pgcStock;
    QWidget* tsBase;
    QWidget* tsOther;
    QWidget* tsQuote;
    TfmListFrame* fmMarket1;
    TfmListFrame* fmStockType1;
    TfmDictionary* fmDicAssetClass;
    TQmEdit* edtReportCode;
    TQmEdit* edtActualCode;
    TQmEdit* edtInterCode;
    TQmEdit* edtStockName;
    TQmEdit* edtStockFullName;
    TQmEdit* edtStockSpell;
    TfmListFrame* fmLongStopFlag;
    TQmEdit* edtFrozenCode;
    TQmEdit* edtRelativeFrozenCode;
    TQmEdit* edtAssignCode;
    TQmEdit* edtAssetRelativeCode;
    TQmEdit* edtMatchRelative1Code;
    TQmEdit* edtMatchRelative2Code;
    TQmEdit* edtReferenceFaCode;
    TQmEdit* edtAccountantCode;
    TQmEdit* edtContractId;
    TQmEdit* edtPriceRelativeCode;
    TQmEdit* edtUpLimitedAmount;
    TQmEdit* edtDownLimitedAmount;
    TfmDictionary* fmDicDefaultPrice;
    TIssuerCombox* cbxMotherCompany;
    TIssuerCombox* cbxCompany;
    TIssuerCombox* cbxUnderwriter;
    TQmDateTimePicker* dtpPublishDate;
    TQmDateTimePicker* dtpListingDate;
    TQmDateTimePicker* dtpWxListingDate;
    TQmDateTimePicker* dtpTurnoverDate;
    TQmDateTimePicker* dtpAddDate;
    TQmEdit* edtTotalLockDays;
    TQmEdit* edtLeftLockDays;
    TfmDictionary* fmDicMixedType;
    TfmListFrame* fmInterestMode;
    TQmEdit* edtFundShrClass;
    TfmDictionary* fmDicBusinClasses;
    TfmDictionary* fmDicCustomClass;
    TQmEdit* edtDate;
    TQmEdit* edtMarketDealAmount;
    TQmEdit* edtMarketDealBalance;
    TQmEdit* edtRicCode;
    TQmEdit* edtBloombergCode;
    TQmEdit* edtCusipCode;
    TQmEdit* edtSedolCode;
    TQmEdit* edtIsinCode;
    TfmListFrame* fmCurrency;
    TfmListFrame* fmTradeCurrency;
    TQmEdit* edtUpRatio;
    TQmEdit* edtDownRatio;
    TQmEdit* edtFaceValues;
    TQmEdit* edtTotalAmount;
    TQmEdit* edtTurnoverAmount;
    TQmEdit* edtNearAmount;
    TQmEdit* edtBuyUnit;
    TQmEdit* edtSaleUnit;
    TQmEdit* edtAmountPerHand;
    TQmEdit* edtRepayYear;
    TQmEdit* edtYieldRatio;
    TQmEdit* edtVenueEstimateProb;
    TQmEdit* edtInitEstimateProb;
    TQmEdit* edtEstimateProb;
    TfmDictionary* fmDicIssueCountry;
    TfmDictionary* fmDicRiskCountry;
    TQmEdit* edtRightPrice;
    TfmListFrame* fmIpoMarketCap;
    TfmDictionary* fmDicAttornType;
    TfmListFrame* fmZrzt;
    TfmListFrame* fmCqcx;
    TQmEdit* edtZsssl;
    TfmListFrame* fmTradeActive;
    TfmDictionary* fmDicBsFlag;
    TfmListFrame* fmHzjyFlag;
    TfmDictionary* fmDicStockFeeType;
    TQmEdit* edtYesterdayClosePrice;
    TQmEdit* edtOpenPrice;
    TQmEdit* edtLastPrice;
    TQmEdit* edtMaxPrice;
    TQmEdit* edtMinPrice;
    TQmEdit* edtAvgPrice;
    TQmEdit* edtReferencePrice;
    TQmEdit* edtUpLimitedPrice;
    TQmEdit* edtDownLimitedPrice;
    TfmDictionary* fmDicStopFlag;
    TQmEdit* edtZzdPrice;
    TQmEdit* edtZzdPrice2;
    TQmEdit* edtZzPrice;
    TQmEdit* edtZzPrice2;
    TQmEdit* edtFairprice2;
    /// The unit texts right of the share amounts and trading units, in that order.
    QList<QLabel*> AmountUnits;
    /// The unit texts of the prices: the currency's unit word.
    QList<QLabel*> PriceUnits;
    TQmCheckBox* chkRefreshHis;
    /// The finder buttons of the seven code edits, in their order.
    QList<QToolButton*> FinderButtons;

    /// OK, approve and refuse: the checks before the save, the template's save, then the services, notices and
    /// the valuation row of what was saved.
    void btnOkClick(QObject* sender) override;
    /// Approving a queued modify whose quotes changed meanwhile asks whether the queued quotes overwrite them;
    /// false when the reviewer cancelled.
    bool ConfirmQuoteOverwrite();
    /// 0: the assign-code security keeps its share capital; 1: it takes every changed amount; 2: the non-zero ones.
    int AskShareCapitalSync();
    /// The statements copying the chosen amounts to the assign-code security (tstockinfo and tstockmarketinfo).
    QString BuildAssignShareSQL(int kind) const;
    /// The linked codes that name no cached security; false when there is none.
    bool CheckLinkCodesExist(QString& message) const;

    /// Locks every control but fair price 2, last price and yesterday's close, hides the finder
    /// buttons and shows chkRefreshHis: the correction of a history row.
    void SetHistoryMode();

    /// The share capital of the security in tstockinfo when the row was loaded ("0" in add).
    QString FOldTotalAmount = QStringLiteral("0");
    QString FOldTurnoverAmount = QStringLiteral("0");
    QString FOldNearAmount = QStringLiteral("0");
    /// How changed share capital goes to the assign-code security: 0 not, 1 all changed, 2 the non-zero ones.
    int FShareSyncKind = 0;
    /// Fair price 2, last price and yesterday's close joined by ';' at modify set-up and at OK.
    QString FOldPrices;
    QString FNewPrices;
    /// The answer to the quote-overwrite question: 6 yes, 7 no, 2 cancel.
    int FQuoteAnswer = 6;
    /// The quote fields that differ between a queued modify and tstockinfo, each after a ';'.
    QString FSkipLoadFields;
    /// The dialog's second query on the module's database.
    TQMQuery* FWorkQuery = nullptr;
    /// The dialog's height with every optional row shown, less the rows hidden.
    int FormHeight = 625;

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent* event) override;
    void DoFormInit() override;
    void DoAddInit() override;
    void DoAfterLoadRecord() override;
    void DoModifyInit() override;
    void DoCheckInit() override;
    int DoCheckInput() override;
    void DoBeforeSave() override;
    QString GetAddExtraSQL() override;
    QString GetModifyExtraSQL() override;
    bool IsSaveField(const QString& fieldName, QString& value) override;
    bool IsLoadField(const QString& keyword) override;
    /// Approving a queued delete: the rights clean-up, once the decision holds the entry.
    bool DoDecisionWork(bool approve, QString& failure) override;

private:
    void buildBasePage();
    void buildOtherPage();
    void buildQuotePage();
    void connectHandlers();
    /// The row caption's label of `control` on a page laid out by SortControls (caption, control and unit
    /// share its Tag), with the unit text right of it when `unit` is given.
    QLabel* sortedRow(QWidget* control, int tag, const char* caption, const char* unit = nullptr);
    /// "中债登代码:" for a bond of market "5", else "证券代码:" (and the actual code's label likewise).
    void setReportCodeLabels();
    /// The unit texts of the amounts show `word` ("- " for "-").
    void setAmountUnit(const QString& word);
    void fmBusinClassesChange();
    void fmAssetClassChange();
    void fmMixedTypeChange();
    /// With 60208 on and asset class "4", a mixed type holding "2" shows and requires the interest mode.
    void arrangeInterestMode();
    void computeYieldRatio();
    /// The market-"j" and other market-bound rows of the other-information tab.
    void enableMarketRows(const QString& market);
    /// The fee sub-types offered for the security type.
    void limitFeeTypes(const QString& market, const QString& type);
    QString pricesText() const;
    bool historyMode() const;
    /// The history row's save and the refresh of the history assets when its prices changed.
    void saveHistory(QObject* sender);
    /// False after showing the message and its control, when an other-information value is refused.
    bool otherValuesAllowed();
    /// The date field of a new security of a foreign market: the market's latest security date, else its local date.
    void takeForeignDate();
    /// The repo-pledge reminder for a bond whose entrust-frozen code is the market's pledge code.
    void remindRepoRatio() const;
    /// After a save: the instruction adjustment, the add notices and the valuation row.
    void announceSaved(bool approving, bool valuation, QString& block, QString& serial);
    /// The history rows of a new foreign security, back to the market's previous trading day.
    QString foreignHistorySQL() const;
    /// A share amount as stored (market "5" shows hundreds).
    QString storedAmount(const TQmEdit* edit) const;
    /// Add mode, or the review of a queued add with re-entry.
    bool addLike() const;
    void fmMarket1Change();
    bool fmMarket1Validate();
    /// Unless modify (or the review of a queued modify with re-entry): both currencies become `currency`.
    void takeMarketCurrency(const QString& currency);
    void fmStockType1Change();
    /// Add-like: the face value and the prices a new security of the type starts with.
    void typePrices(const RStockType& type);
    void fmCurrencyChange();
    bool edtReportCodeValidate();
    /// With the actual code in use: the report code gives the actual code in add-like state.
    bool actualCodeFromReport();
    /// The actual code (or, when empty, the one the report code gives) makes the inter code.
    bool edtSBDMValidate();
    /// The inter code of `source`: made by the report-code rule when `remade`, else read back from the
    /// review table; false with the warning when there is none.
    bool takeInterCode(const QString& source, bool remade);
    /// The actual-code and trading-code rows are shown only when their parameters are on, the lock-day rows
    /// only in modify of a security still locked; each hidden row shrinks the dialog.
    void ArrangeOptionalRows();
    bool edtStockNameValidate();
    bool fmStockType1Validate();
    /// A new security takes the share capital of its assign code's security.
    bool edtAssignCodeValidate();
    bool edtcontractid_idValidate();
    /// The lock days of a security that is not publicly issued.
    bool edtTurnoverDateValidate();
    void QmbtnFrozenClick(TQmEdit* edit);
    /// The row of a code edit with its finder button.
    QWidget* withFinder(TQmEdit* edit);
    void setInterCode(const QString& interCode);
    /// Leaving a tab checks its controls and stays on it at the first refusal, except in the review
    /// of a queued delete or without re-entry.
    void pgcStockChange(int index);
    int m_page = 0;
    /// The actual code is in use and makes the inter code.
    bool FUseActualCode = false;
    bool m_pageReverting = false;
    /// Market "5" shows share amounts and trading units in hundreds with 2 decimals (amounts from
    /// `amountMin` to 1e13, units 0.01..1e7), other markets whole (amounts 0..1e15, units 1..1e9). The
    /// values in `divided` are divided by 100 when the edits change to hundreds.
    void scaleAmounts(bool hundreds, double amountMin, const QList<TQmEdit*>& divided);
};

/// The actual code a report code gives: itself; in market "6" its first 6 characters, or characters 2 to 7
/// for type "F" and a code beginning with "M".
QString ActualCodeOf(const QString& reportCode, const QString& market, const QString& stockType);

/// The hint of a linked-code edit: name, report code and the five international codes of the cached security
/// `interCode`, one per line; empty for a text that is not 8 characters long or names no cached security.
QString GetStockHintText(const QString& interCode);
