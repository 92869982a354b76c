#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmListFrame;

/// The query of the cash-availability configurations: markets, security types and order directions (in).
class TMAVUCashEnableconfigQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TMAVUCashEnableconfigQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmrktExch;
    TfmListFrame* fmstcktyp;
    TfmListFrame* fmEntrustDirection;
};
