#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class QTabWidget;
class QToolButton;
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
    TQmEdit* edtFrozenCode;
    TQmEdit* edtRelativeFrozenCode;
    TQmEdit* edtAssignCode;
    TQmEdit* edtAssetRelativeCode;
    TQmEdit* edtMatchRelative1Code;
    TQmEdit* edtMatchRelative2Code;
    TQmEdit* edtReferenceFaCode;
    TQmEdit* edtAccountantCode;
    TQmEdit* edtContractId;
    TQmDateTimePicker* dtpPublishDate;
    TQmDateTimePicker* dtpTurnoverDate;
    TQmDateTimePicker* dtpAddDate;
    TQmEdit* edtTotalLockDays;
    TQmEdit* edtLeftLockDays;
    TfmDictionary* fmDicMixedType;
    TfmDictionary* fmDicBusinClasses;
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
    TQmEdit* edtYesterdayClosePrice;
    TQmEdit* edtLastPrice;
    TQmEdit* edtAvgPrice;
    TQmEdit* edtFairprice2;
    TQmCheckBox* chkRefreshHis;
    /// The finder buttons of the seven code edits, in their order.
    QList<QToolButton*> FinderButtons;

    /// Locks every control but fair price 2, last price and yesterday's close, hides the finder
    /// buttons and shows chkRefreshHis: the correction of a history row.
    void SetHistoryMode();

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    void DoAfterLoadRecord() override;
    void DoModifyInit() override;
    int DoCheckInput() override;

private:
    /// Add mode, or the review of a queued add with re-entry.
    bool addLike() const;
    void fmMarket1Change();
    bool fmMarket1Validate();
    /// Unless modify (or the review of a queued modify with re-entry): both currencies become `currency`.
    void takeMarketCurrency(const QString& currency);
    void fmStockType1Change();
    void fmCurrencyChange();
    bool edtReportCodeValidate();
    /// With the actual code in use: the report code gives the actual code in add-like state.
    bool actualCodeFromReport();
    /// The actual code (or, when empty, the one the report code gives) makes the inter code.
    bool edtSBDMValidate();
    /// The inter code of `source`: made by the report-code rule when `remade`, else read back from the
    /// review table; false with the warning when there is none.
    bool takeInterCode(const QString& source, bool remade);
    /// The actual-code and trading-code rows are shown only when their parameters are on.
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

/// The edit-dialog function of the security frames: `flags` carries the review switch in its low
/// byte, whether the entering operator may review in the next and the re-entry switch in its high half.
int ShowStockInfoEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables, int flags,
                         TMgntLogs& logs);
