#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class QLabel;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// The broker query: number, parent number and name in part, type and country by choice, BIC code in part, the
/// signed funds, report-code type and combined-order support.
class TBrokerQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TBrokerQueryForm(QWidget* owner = nullptr);

    TQmEdit* edtBrokerNo;
    TQmEdit* edtParentBrokerNo;
    TQmEdit* edtBrokerName;
    TfmDictionary* fmdicType;
    TfmDictionary* fmdicCountry;
    TQmEdit* edtBicCode;
    TfmListFrame* fmfnd;
    TfmDictionary* fmdicReportcodeType;
    TfmListFrame* fmdicEntrustsCombi;

protected:
    void DoFormInit() override;
};
