#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"
#include "framework/templates/BaseMgntTemplateFrame.h"

class QFormLayout;
class TfmDictionary;
class TfmListFrame;
class TQmEdit;

/// The rival group template dialog (add, modify and review): owner, layer type and id, allowed groups, entrust
/// directions and remark; the settlement methods and controlled directions keep their presets, hidden.
class TEditRivalgroupTemplateForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TEditRivalgroupTemplateForm(QWidget* owner = nullptr);

    TfmListFrame* fmOrg;
    TfmListFrame* fmDept;
    TQmEdit* edtSerialId;
    TfmListFrame* fmDicLayerType;
    TfmListFrame* fmDicLayerNo;
    TfmListFrame* fmDicGroupIds;
    TfmListFrame* fmEntrustDirection1;
    TQmEdit* edtRemark;
    TfmDictionary* fmBuySettlement;
    TfmDictionary* fmSaleSettlement;
    TfmListFrame* fmdicEntrustControl;

    void btnOkClick(QObject* sender) override;
    bool fmDicGroupIdsValidate();
    void fmDicLayerTypeChange();
    void fmOrgChange();

protected:
    void DoFormInit() override;
    void DoModifyInit() override;
    void DoCheckInit() override;

private:
    QFormLayout* m_form;
};

int ShowRivalTemplateEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables,
                             const TEditDlgFlags& flags, TMgntLogs& logs);

/// The layer-type items of the dialogs, by the account-group types of the database.
QStringList TemplateLayerTypeItems();
/// The layer ids of layer type `type` for picker `layerNo`; with `allTypesAt` above 0 after an empty item, and
/// "-1|所有类型" at `allTypesAt` among the fund types.
void FillLayerIds(TfmListFrame& layerNo, const QString& type, int allTypesAt);
/// The allowed-group items with "-1|所有交易对手" at `allAt`.
QStringList TemplateGroupItems(int allAt);
