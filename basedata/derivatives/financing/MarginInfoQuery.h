#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmEdit;
class TfmListFrame;
class TfmWzStockCode;

/// The query of the marginable securities: institution kind, institutions and a security of market "H".
class TMarginInfoQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TMarginInfoQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmSourceType;
    TfmListFrame* fmSource;
    TfmWzStockCode* fmStock;
    /// The security's condition, outside the visible part of the dialog.
    TQmEdit* edtInterCode;

    void btnOkClick() override;

protected:
    void DoFormInit() override;
    void DoAfterLoadCondition() override;
};
