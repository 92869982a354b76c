#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TQmEdit;
class TfmListFrame;

/// An interface field relation: relation type "0" maps an external market text to a market number.
class TMAVUInterfaceRelationEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TMAVUInterfaceRelationEditForm(QWidget* owner = nullptr);

    TQmComboBox* cboRelationType;
    TQmEdit* edtInterface;
    TfmListFrame* fmMarket;
    TQmEdit* edtSummary;

protected:
    void DoFormInit() override;
};
