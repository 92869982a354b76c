#pragma once

#include <QString>

#include "holdings/positions/dialogs/StockOpDialog.h"

class QLabel;
class TQmComboBox;
class TQmDateTimePicker;
class TQmEdit;

/// "证券划转": moves a security holding from one combi of a fund to another (207 current quantity, with an
/// optional automatic return; 208 and 210 the pending-listing quantities; 251 an internal sale at a price) through
/// svc_move_stock; with a pending number it replaces that pending row, with a re-entry number it compares the
/// entry with the pending row and records nothing.
class TfrStockMove : public TfrStockOpDialog {
    Q_OBJECT
public:
    TfrStockMove(QWidget* owner, const TStockDialogSetup& setup);

    TfmDictionary* fmDate;
    TfmCombi* fmSrcCombi;
    QWidget* pnlInvest1;
    TfmDictionary* fmSrcInvest;
    TfmCombi* fmDesCombi;
    QWidget* pnlInvest2;
    TfmDictionary* fmDesInvest;
    TQmComboBox* cboOperType;
    QLabel* lblAmount;
    QLabel* lblPrice;
    QLabel* lblCost;
    QLabel* lblProfit;
    TQmEdit* edtAmount;
    TQmEdit* edtPrice;
    TQmEdit* edtCost;
    TQmEdit* edtProfit;
    QWidget* pnlCostType;
    TQmComboBox* cboCostType;
    TfmDictionary* fmdctnryDictReturn;
    QLabel* lblReturnDate;
    TQmDateTimePicker* qmdtmpckrReturnDate;
    TfmDictionary* fmdctnryDictReturnPoint;
    QLabel* stxtCurAmount;
    QLabel* stxtEnableAmount;
    QLabel* stxtUncirAmount;
    QLabel* stxtYjUncirAmount;
    QLabel* stxtCurAmount2;
    QLabel* stxtEnableAmount2;
    QLabel* stxtUncirAmount2;
    QLabel* stxtYjUncirAmount2;

    /// The modify caller's adjust type of the pending row (its vc_adjust_invest).
    int AdjustInvest = 0;

    bool fmDateValidate();
    bool fmCombiValidate() override;
    bool fmStockHolderValidate();
    bool fmSeatValidate();
    bool fmSrcInvestValidate();
    bool fmWzSCValidate() override;
    bool fmDesCombiValidate();
    bool fmDesInvestValidate();
    void cboOperTypeChange();
    bool edtAmountValidate();
    bool edtPriceValidate();
    void fmdctnryDictReturnChange();
    void btnOkClick();

protected:
    void FormShow() override;
    void ShowHoldingInfo() override;
    void RevalidateDownstream(bool clearCode) override;
    void fundChosen() override;
    /// The target combi chosen (after a fund change the first one) may take the security's type too.
    bool presetSecurityAllowed(const QString& interCode) const override;

private:
    void buildControls();
    void buildLayout();
    void runPresets();
    int opCode() const;
    QString opName() const;
    QString enableDate() const;
    bool returnsBack() const;
    QString investTypeOf(const QWidget* panel, const TfmDictionary* picker) const;
    QString sourceInvestType() const;
    QString targetInvestType() const;
    QString desCombiId() const;
    QString adjustInvest() const;
    QString memoText() const;
    void ShowAmounts(bool keepPrice);
    void ResetTarget(bool revalidate);
    void CalcCostProfit(int code);
    bool CheckAmounts();
    bool checkBuyerCash();
    bool checkEntry();
    void SaveMove();
    bool SaveModify();
    bool CompareReentry();

    bool m_sourceLock = false;
    bool m_targetLock = false;
    int m_targetInvestChecks = 0;
    int m_costTypeMode = 2;
    QString m_amountCaption;
    QString m_priceCaption;
    QString m_costCaption;
    QString m_profitCaption;
};
