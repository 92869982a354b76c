#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmDateTimePicker;
class TQmEdit;
class TfmListFrame;

/// The dimension adjustment log query: funds (with "所有"), operators, dimension classes, markets, security
/// code, dates, content, trade-type name and dimension layer.
class TfmTradeStockAdjustLogQuery : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TfmTradeStockAdjustLogQuery(QWidget* owner = nullptr);

    TfmListFrame* fmFund;
    TfmListFrame* fmOperator;
    TfmListFrame* fmDimension;
    TfmListFrame* fmMarket;
    TQmEdit* edtReportCode;
    TQmDateTimePicker* dtpBeginDate;
    TQmDateTimePicker* dtpEndDate;
    TQmEdit* edtContent;
    TQmEdit* edtTradeName;
    TfmListFrame* fmDimLayer;

protected:
    void DoFormInit() override;
};
