#pragma once

#include <array>

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmEdit;
class TfmListFrame;

/// A swap category's leverage ratio ("x:y") and margin lines: each line is entered in percent and stored
/// as a fraction in its hidden twin.
class TSwapCoefficientEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TSwapCoefficientEditForm(QWidget* owner = nullptr);

    static constexpr int kLineCount = 5;

    TfmListFrame* fmSwapType;
    TQmEdit* edtSwapName;
    TQmEdit* edtRatioFirst;
    TQmEdit* edtRatioSecond;
    TQmEdit* edtLeverageRatio;
    /// The lines in percent (withdrawal, safety, maintenance, close-out, intraday close-out) and their fractions.
    std::array<TQmEdit*, kLineCount> edtPercents{};
    std::array<TQmEdit*, kLineCount> edtLines{};

    void fmSwapTypeChange();
    bool edtRatioValidate();
    void edtPercentChange(int line);

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    void DoModifyInit() override;
    int DoCheckInput() override;
};
