#pragma once

#include "basedata/brokers/instances/AdjustValueBase.h"

/// The dialog "调整收益": sets the accumulated realised profit of one instance holding, as a target or a change.
class TadjustBenefitFrm : public TAdjustValueForm {
    Q_OBJECT
public:
    explicit TadjustBenefitFrm(QWidget* owner = nullptr);

    void edtOperProfitChange();

    QLabel* lblProfit;
    TQmEdit* edtOperProfit;
    TQmEdit* edtcurrProfit;

protected:
    TQmEdit* valueEdit() const override { return edtOperProfit; }
    QLabel* valueLabel() const override { return lblProfit; }
    void showValues() override;
    std::pair<double, double> changes(double diff) const override { return {0, diff}; }
    void showFailure(const QString& message) override;
};

/// Shows the profit dialog on a holding list row's 11 fields.
void ShowProfitAdjustDialog(const QString& params);
