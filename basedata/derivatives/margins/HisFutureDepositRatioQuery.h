#pragma once

#include "basedata/derivatives/margins/FutureDepositRatioQuery.h"

class TQmDateTimePicker;

/// The query dialog of the margin-ratio history: the current list's controls and a trading-date range, which
/// may not reach from history into current data.
class THisFutureDepositRatioQueryForm : public TFutureDepositRatioQueryForm {
    Q_OBJECT
public:
    explicit THisFutureDepositRatioQueryForm(QWidget* owner = nullptr);

    TQmDateTimePicker* QmDateBegin;
    TQmDateTimePicker* QmDateTo;

    void QmDateBeginChange();
    void QmDateToChange();
    /// The range check when the end date is left with both dates ticked; false refuses the end date.
    bool QmDateToValidate();

protected:
    void DoFormInit() override;
    TDepositRatioSelection ChosenSelection() const override;
};
