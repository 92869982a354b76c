#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmListFrame;

/// The query of the weekly templates: kinds and markets that have templates (in).
class TMavuWeekTimeInfoQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TMavuWeekTimeInfoQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmKindNo;
    TfmListFrame* fmMarketNo;
};
