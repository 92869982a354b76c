#pragma once

#include "holdings/positions/futures/FutrueOpDialog.h"

class QGroupBox;
class QLabel;
class TQmComboBox;

/// The holding box of the adjust and transfer dialogs: the holding detail's open and un-closed quantities and
/// the position's available quantity.
struct TFutrueHoldingBox {
    QGroupBox* grpgrb1;
    QLabel* txtOpenAmount;
    QLabel* txtCurAmount;
    QLabel* txtEnableAmount;
};

/// "期货持仓调整": raises (201) or lowers (202) the un-closed quantity of one holding detail; also the
/// re-entry check and the modification of a pending adjustment.
class TfrFutrueStock : public TfrFutrueOpDialog {
    Q_OBJECT
public:
    TfrFutrueStock(QWidget* owner, const TStockDialogSetup& setup);

    TQmComboBox* cboOperType;
    TQmEdit* edtAmount;
    TQmEdit* edtPrice;
    TQmEdit* edtCost;
    QLabel* lbl12;
    TFutrueHoldingBox Holding;

    bool fmCombiValidate() override;
    bool fmWzSCValidate() override;
    void cboOperTypeChange();
    void edtAmountChange();
    void qmbtnOkClick() override;
    void ShowHoldingInfo() override;
    /// The limits of the quantities against the amount; false with its message.
    bool CheckAmountLimits();
    double Multiple() const { return m_multiple; }

protected:
    void FormShow() override;

private:
    bool increase() const;
    int code() const;
    bool matchesPending();
    void fillRecord(TStockBusiness& business) const;

    double m_multiple = 0;
    double m_openAmount = 0;
    double m_holdingAmount = 0;
    QStringList m_details; ///< "detail id|business open date|open price"
};

/// Builds the holding box on `dialog`.
TFutrueHoldingBox BuildHoldingBox(QWidget* dialog);
/// The holding detail's open and un-closed quantities by id; 0 when it is not found.
void ReadDetailAmounts(int detailId, double& openAmount, double& holdingAmount);
/// Fills the box: the detail's quantities and the available quantity of the position the pickers name.
void FillHoldingBox(const TFutrueHoldingBox& box, double openAmount, double holdingAmount, double available);
/// The default price: the detail's open price when it opened on the business date, the contract's previous
/// price when it is older, 0 when the detail is not listed.
double DefaultFutruePrice(const QStringList& details, int detailId, const QString& previousPrice);
/// The decrease limits of a holding box against `amount`; false with the message shown.
bool CheckDecreaseLimits(const TFutrueHoldingBox& box, double amount);
