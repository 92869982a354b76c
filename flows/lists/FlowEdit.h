#pragma once

#include "flows/lists/FlowFlagState.h"
#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TQmEdit;
class TfmListFrame;

/// The flow dialog: corrects a system flow's processing flag, wait mode and follow-on step, and releases a
/// step that a login holds when its flag is set.
class TFlowEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TFlowEditForm(QWidget* owner = nullptr);

    TQmEdit* edtFlowId;
    TQmEdit* edtFlowName;
    TQmComboBox* cboDealFlag;
    TQmEdit* edtLoginId;
    TQmComboBox* cbowaittype;
    TQmEdit* edtwaitseconds;
    TfmListFrame* fmNextFlow;

    void cbowaittypeChange();
    void cbowaittypeDropDown();

protected:
    void DoFormInit() override;
    void DoAfterLoadRecord() override;
    void DoModifyInit() override;
    int DoCheckInput() override;
    QString GetModifyExtraSQL() override;

private:
    TFlowFlagState m_flag;
};
