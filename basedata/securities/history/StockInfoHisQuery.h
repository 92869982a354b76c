#pragma once

#include <memory>

#include "basedata/securities/StockCodeTypeLink.h"
#include "framework/templates/BaseMgntQryTemplate.h"

class TQmDateTimePicker;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;
class TfmWzStockCode;

/// The security history query dialog: a date range within the system-wide day-span limit, the security
/// conditions and a row count, with the code type kept under 'StockInfoHisQuery'.
class TStockInfoHisQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TStockInfoHisQueryForm(QWidget* owner = nullptr);

    TQmDateTimePicker* dtpDateMin;
    TQmDateTimePicker* dtpDateMax;
    TfmListFrame* fmMarket1;
    TfmDictionary* fmDicAssetClass;
    TfmDictionary* fmDicStopFlag;
    TfmDictionary* fmDicDefaultPrice;
    TfmListFrame* fmStockType1;
    TfmWzStockCode* fmWzStockCode1;
    TQmEdit* edtMaxCount;
    TfmDictionary* fmdicCodeType;
    TQmEdit* QmedtIntercode;

    void btnOkClick() override;

protected:
    void DoFormInit() override;
    void FormShow() override;

private:
    void layoutControls();

    std::unique_ptr<TStockCodeTypeLink> m_codeLink;
};
