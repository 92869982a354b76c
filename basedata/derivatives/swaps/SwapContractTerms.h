#pragma once

#include <QList>
#include <QString>

#include "platform/controls/GridRecords.h"

class QFormLayout;
class QWidget;
class TQmDateTimePicker;
class TQmEdit;
class TfmAsset;
class TfmFund;
class TfmListFrame;

// What the broker-side and investor-side swap contracts share: their terms in the edit dialogs, their
// list columns and display texts, and the brokers that may serve a fund.

/// The brokers whose signed-fund list is "-1", empty or names `fund`, by broker number.
QString BrokerRuleSQL(const QString& fund);

/// The display texts of the contract columns both lists show.
TFieldTexts SwapContractFieldTexts();

/// The terms of a swap contract in an edit dialog: fund, asset unit, currency, swap category, credit line,
/// rates (entered in percent, kept as fractions in hidden twins), interest days, dates and the columns that
/// other processing maintains (shown read-only and written back as loaded).
class TSwapContractTerms {
public:
    /// Creates the controls in `panel`; the fund picker binds to `fundKeyword` (empty: bound to no column).
    TSwapContractTerms(QWidget* panel, const char* fundKeyword);

    TfmFund* fmFund;
    TfmAsset* fmAsset;
    TfmListFrame* fmCurrency;
    TfmListFrame* fmSwapType;
    TQmEdit* edtCreditBalance;
    TQmEdit* edtIntegral;
    TQmEdit* edtBaseRatePct;
    TQmEdit* edtExtenedRatePct;
    TQmEdit* edtLoanRatePct;
    TQmEdit* edtBaseRate;
    TQmEdit* edtExtenedRate;
    TQmEdit* edtLoanRate;
    TQmEdit* edtRateDays;
    TQmDateTimePicker* dtpBeginDate;
    TQmDateTimePicker* dtpEndDate;
    TQmEdit* edtEndDateReal;
    TQmEdit* edtRemak;
    /// Initial and current margin, transferred margin and credit, interest paid, profit withdrawn.
    QList<TQmEdit*> edtMaintained;
    TQmEdit* edtLastAccrueDate;
    TQmEdit* edtAdjustDate;
    TfmListFrame* fmBeginMarginStatus;
    TfmListFrame* fmContractStatus;
    TQmDateTimePicker* dtpDate;
    TQmEdit* edtContractId;

    /// Rows of the fund, asset unit, currency and category, then the rest; `extra` goes between them.
    void AddRows(QFormLayout* layout, const QList<QPair<QString, QWidget*>>& extra) const;
    /// Set-up of every mode: pickers filled, read-only fields greyed, dates on the business date.
    void FormInit();
    /// A new contract: first category, "未转入" and "正常".
    void AddInit();
    /// A loaded contract: fund, asset unit, currency and category locked, percents and dates shown.
    void ModifyInit();
    /// The fund confirmed: its asset units, its business date.
    void FundChanged();
    /// A rate in percent changed: its fraction and the financing rate.
    void RateChanged();
    /// A rate field left: false after "融资利率不能超过100!".
    bool RateValidate();
    /// The date and rate checks of OK, each failure shown with its focus.
    bool CheckOk();
    /// The dates shown as "yyyy-mm-dd" lose their separators before the save ("0" stays).
    void StoreDates();
};
