#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmEdit;
class TfmDictionary;

/// The market query: short code and name (like, trimmed), countries and market kinds (in).
class TMarketInfoQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TMarketInfoQueryForm(QWidget* owner = nullptr);

    TQmEdit* edtMarketChar;
    TQmEdit* edtMarketName;
    TfmDictionary* fmDicCountry;
    TfmDictionary* fmDicMarketType;

protected:
    void DoFormInit() override;
};
