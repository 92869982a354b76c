/*
 * Declares the adjustment dialog on top of TfrStockOpDialog, which calls back into it through the
 * overridden validations and ShowHoldingInfo. The controls are created by buildControls during
 * construction and double as the state of the entry, since the checks read quantities back from
 * the edits and labels. The members kept beside them are the last operation code and the system
 * settings read once in FormCreate.
 */
#pragma once

#include <QString>

#include "holdings/positions/dialogs/StockOpDialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class TQmComboBox;
class TQmDateTimePicker;
class TQmEdit;
// A forward declaration is enough for shownFigures to return it by value here, but code that
// defines or calls that method needs the full type.
struct THoldingFigures;

/// "调整证券": records one manual adjustment of a security position (quantity, pending-listing quantities,
/// distribution quota, pledge, option-underlying lock) through svc_mavu_changestock; with a pending number it
/// replaces that pending row, with a re-entry number it compares the entry with the pending row and records
/// nothing.
class TfrStockChange : public TfrStockOpDialog {
    Q_OBJECT
public:
    TfrStockChange(QWidget* owner, const TStockDialogSetup& setup);

    // None of these pointers has an initial value, so they must not be read before buildControls
    // has run.
    TQmComboBox* cboOperType;
    TQmDateTimePicker* fmEnableDate;
    QWidget* pnlStd;
    TfmDictionary* fmDictStd;
    QWidget* pnl3;
    TQmComboBox* cboCostType;
    TfmDictionary* fmDictHoldType;
    TQmEdit* edtAmount;
    TQmEdit* edtPrice;
    TQmEdit* edtCost;
    TQmEdit* edtProfit;
    QCheckBox* chkSender;
    QGroupBox* grb1;
    QLabel* stxtCurAmount;
    QLabel* stxtEnableAmount;
    QLabel* stxtFrozenAmount;
    QLabel* stxtUnFrozenAmount;
    QLabel* txtCurImp;
    QLabel* stxtUnCirAmount;
    QLabel* stxtYjUnCirAmount;
    QLabel* stxtTotalShareout;
    QLabel* stxtTodayShareout;
    QLabel* stxtDividendAmount;
    QLabel* txtDistributionAmount;
    QLabel* txtbdjsky;

    /// The modify caller's adjust type of the pending row (its VC_ADJUST_INVEST).
    int AdjustInvest = 0;

    void FormCreate();
    bool fmCombiValidate() override;
    bool fmSeatValidate();
    bool fmInvestTypeValidate();
    bool fmDictHoldTypeValidate();
    bool fmWzSCValidate() override;
    bool fmEnableDateValidate();
    void cboOperTypeChange();
    bool cboOperTypeValidate();
    void edtAmountEnter();
    bool edtPriceValidate();
    void edtCostChange();
    void btnOkClick();

protected:
    void FormShow() override;
    void ShowHoldingInfo() override;
    void RevalidateDownstream(bool clearCode) override;
    void fundChosen() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void bindHandlers();
    void runPresets();
    int opCode() const;
    QString opName() const;
    bool isOption() const;
    QString positionFlag() const;
    QString DerivedInvestType() const;
    QString costAdjustFlag() const;
    bool tdmsNotSent() const;
    QString memoText() const;
    THoldingFigures shownFigures() const;
    bool refuseSecurity();
    void rebuildPositionFlags();
    void showPendingSettlements();
    void showLockAvailable();
    bool unitQuestion();
    bool CheckAvailability();
    bool checkCoveredShort(double quantity);
    bool checkMargin(double quantity);
    void RecordAdjustment();
    bool ModifyPendingAdjustment();
    bool CheckAgainstPending();
    void clearEntry();

    // Code before the latest change of type; cboOperTypeChange compares the new code with it and
    // then updates it.
    int m_prevOpCode = 201;
    // With 2 the cost type panel stays hidden.
    int m_costTypeMode = 2;
    int m_tdmsSwitch = 0;
    // One quota switch per market: Sh is tested for market 1 and Sz for market 2.
    int m_distribQuotaSh = 0;
    int m_distribQuotaSz = 0;
    int m_optionLockOn = 0;
    // Compared only with 1; any other text counts as no effect.
    QString m_stdAffectDefault;
};
