#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class QFormLayout;
class TfmDictionary;
class TfmListFrame;

/// The rival group template query: owners, layer type and id, an allowed group and an entrust direction.
class TQueryRivalgroupTemplateForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TQueryRivalgroupTemplateForm(QWidget* owner = nullptr);

    TfmListFrame* fmOrg;
    TfmListFrame* fmDept;
    TfmListFrame* fmDicLayerType;
    TfmListFrame* fmDicLayerNo;
    TfmListFrame* fmDicGroupIds;
    TfmListFrame* fmEntrustDirection1;
    TfmDictionary* fmBuySettlement;
    TfmDictionary* fmSaleSettlement;

    void fmDicLayerTypeChange();
    void fmOrgChange();

protected:
    void DoFormInit() override;

private:
    QFormLayout* m_form;
};

int ShowRivalTemplateQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables);
