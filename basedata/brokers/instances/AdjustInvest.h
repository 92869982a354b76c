#pragma once

#include "basedata/brokers/instances/AdjustValueBase.h"

/// The dialog "调整成本": sets the holding cost of one instance holding, as a target or a change, or through a target
/// unit cost.
class TfmAdjustInvest : public TAdjustValueForm {
    Q_OBJECT
public:
    explicit TfmAdjustInvest(QWidget* owner = nullptr);

    void edtOperCBEnter() { m_valueEnteredLast = true; }
    void edtOperPriceEnter() { m_valueEnteredLast = false; }
    void edtOperCBChange();
    void edtOperPriceChange();
    /// The unit cost of Target: |Target| / (multiplier * quantity) to 3 decimals; 0 for a quantity or multiplier of 0.
    double GetTargetUnitCost() const;

    QLabel* lblCB;
    TQmEdit* edtOperCB;
    TQmEdit* edtcurrCB;
    TQmEdit* edtOperPrice;
    TQmEdit* edtCurrPrice;
    TQmEdit* edtAmount;

protected:
    TQmEdit* valueEdit() const override { return edtOperCB; }
    QLabel* valueLabel() const override { return lblCB; }
    void showValues() override;
    void modeChanged(const QString& mode) override;
    std::pair<double, double> changes(double diff) const override { return {diff, 0}; }
    void showFailure(const QString& message) override;

private:
    int GetMultiplier(const QString& interCode);
    void ApplyChangeType(const QString& mode);

    int m_multiplier = 1;
    bool m_valueEnteredLast = false;
};

/// Shows the cost dialog on a holding list row's 12 fields.
void ShowCostAdjustDialog(const QString& params);
