#pragma once

#include <memory>

#include "basedata/securities/StockCodeTypeLink.h"
#include "framework/templates/BaseMgntQryTemplate.h"

class QLabel;
class TQmCheckBox;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;
class TfmWzStockCode;

/// The security query dialog: the security list's conditions, with the column the code control
/// searches chosen by a code type that is kept per operator in TOPCONFIGURE.
class TStockInfoQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TStockInfoQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmMarket1;
    TfmDictionary* fmDicAssetClass;
    TfmListFrame* fmStockType1;
    TfmDictionary* fmDicStopFlag;
    TfmDictionary* fmDicDefaultPrice;
    TfmDictionary* fmdicCodeType;
    TfmWzStockCode* fmWzStockCode1;
    TQmCheckBox* chkStockPrice;
    TQmEdit* QmedtIntercode;
    TfmDictionary* fmDicMixedType;
    TfmWzStockCode* fmStockCode1;
    TfmWzStockCode* fmStockCode2;
    TfmDictionary* fmDicCustomClass;

    void btnOkClick() override;

protected:
    void DoFormInit() override;
    void FormShow() override;

private:
    void layoutControls();
    void connectLinks();

    std::unique_ptr<TStockCodeTypeLink> m_codeLink;
};
