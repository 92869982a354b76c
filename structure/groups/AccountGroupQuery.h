#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmAsset;
class TfmCombi;
class TfmFund;
class TfmListFrame;

/// The member query of the account-group window: groups, group type, fund, asset unit and combi, and in the
/// review-list mode the template's state and operator filters.
class TAccountGroupQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TAccountGroupQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmDicAccoutGroup;
    TfmListFrame* fmDicGroupType;
    TfmFund* fmFund1;
    TfmAsset* fmAsset1;
    TfmCombi* fmCombi1;
    /// The operator filter of the group picker.
    QString RightsCondition;

    void fmDicGroupTypeChange();
    void fmFund1Change();
    void fmAsset1Change();

protected:
    void DoFormInit() override;
};

/// The query-dialog function of the account-group window: 1 on OK, with `condition` the new condition text.
int ShowAccountGroupQueryDialog(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables);
