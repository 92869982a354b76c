#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// A broker kind code and the system kind it stands for. One broker code per kind, market and broker type.
class TFrmKindMapEdit : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TFrmKindMapEdit(QWidget* owner = nullptr);

    TfmDictionary* fmBroker;
    TfmListFrame* fmMarket;
    TfmListFrame* fmKind;
    TQmEdit* edtBrokerKindCode;
    TQmEdit* edtRemark;
    TfmDictionary* fmFileType;

    /// The broker code's checks, then the template's save.
    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    void DoAddInit() override;
};
