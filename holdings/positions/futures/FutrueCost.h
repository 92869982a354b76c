#pragma once

#include "holdings/positions/futures/FutrueOpDialog.h"
#include "holdings/positions/futures/FutrueStock.h"

class QLabel;
class TQmComboBox;

/// "期货成本调整": changes the cost of a futures position (209 with detail id -1) to a target or by a change;
/// also the re-entry check and the modification of a pending cost adjustment.
class TfrFutrueCost : public TfrFutrueOpDialog {
    Q_OBJECT
public:
    TfrFutrueCost(QWidget* owner, const TStockDialogSetup& setup);

    TQmComboBox* cboCostChangeType;
    TQmEdit* edtCost;
    QLabel* lbl6;
    TFutrueHoldingBox Holding;

    bool fmWzSCValidate() override;
    bool fmStockHolderValidate() override;
    void cboCostChangeTypeChange();
    void qmbtnOkClick() override;
    void ShowHoldingInfo() override;
    /// The change of the operation: the entered change, or the target less the position's current cost (the
    /// target itself without a position); false after a failure, which is shown and logged.
    bool GetChangeInvest(double& change);

protected:
    void FormShow() override;

private:
    bool targetMode() const;
    bool matchesPending(double change);
    void fillRecord(TStockBusiness& business, double change) const;
};
