#pragma once

#include "basedata/derivatives/margins/FutureDepositRatioSetFrame.h"

/// The dated margin settings of foreign futures and options (thismavufuturedepositratio), newest first; rows
/// come in only through this window and only for dates before the business date.
class THisFutureDepositRatioSetForm : public TFutureDepositRatioSetFrameForm {
    Q_OBJECT
public:
    explicit THisFutureDepositRatioSetForm(QWidget* owner = nullptr);

protected:
    bool ShowSelectionQuery(QString& condition, QString& selection, const TQueryDlgParams& params) override;
};
