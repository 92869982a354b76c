#pragma once

#include "basedata/derivatives/margins/FutureDepositRatioEdit.h"

/// One dated margin setting of the history (thismavufuturedepositratio), for a date before the business date.
class THisFutureDepositRatioEditForm : public TFutureDepositRatioEditForm {
    Q_OBJECT
public:
    explicit THisFutureDepositRatioEditForm(QWidget* owner = nullptr);

    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    void DoModifyInit() override;
};
