#pragma once

#include <QList>
#include <QString>

#include "framework/form/QMForm.h"
#include "holdings/dialogs/FinderWidgets.h"

class QLabel;
class QPushButton;
class QWidget;
class TQMQuery;
class TQmComboBox;
class TQmDateTimePicker;
class Tqmcheckcombo;
class TfmAsset;
class TfmDictionary;
class TfmFund;
class TfmListFrame;
class TfmOperator;

/// "查询": the condition dialog of the cash management window's lists, one panel per list (1 cash positions,
/// 2 freeze list, 3 review list, 4 operations query). It checks the date ranges and narrows its fund and
/// asset-unit pickers by account groups; the window reads the shown panel's controls after OK and builds its
/// SQL with the group sub-queries. One instance serves every list, so the conditions stay between showings.
class TfrSearchFundAsset : public TQMForm {
    Q_OBJECT
public:
    TfrSearchFundAsset(QWidget* owner, TFinderMode mode);

    TFinderMode SearchMode() const { return m_mode; }
    void SetSearchMode(TFinderMode mode) { m_mode = mode; }

    QLabel* lblTitle;
    QLabel* lblTitleDetail;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    QWidget* pnl1;
    TfmFund* fmFundCash;
    TfmAsset* fmAssetCash;
    TfmDictionary* fmDictCurrencyCash;
    TfmListFrame* fmDictCustodianCash;
    TQmDateTimePicker* dtpMin;
    TQmDateTimePicker* dtpMax;
    TQmComboBox* cbbAccountType;
    Tqmcheckcombo* qmchckcmbAccountGroup;

    QWidget* pnl2;
    TfmFund* fmFundFrozen;
    TfmAsset* fmAssetFrozen;
    TfmDictionary* fmDictFrozenType;
    TfmDictionary* fmDictFrozenStatus;
    TfmOperator* fmOperFrozen;
    TQmDateTimePicker* dtpFrozenMin;
    TQmDateTimePicker* dtpFrozenMax;
    TQmDateTimePicker* dtpFrozenEndMin;
    TQmDateTimePicker* dtpFrozenEndMax;
    TfmDictionary* fmDictCurrencyFrozen;
    TQmComboBox* cbbAccountType1;
    Tqmcheckcombo* qmchckcmb1;

    QWidget* pnl3;
    TfmFund* fmFundChk;
    TfmAsset* fmAssetChk;
    TfmOperator* fmOperOper;
    TQmDateTimePicker* dtpOperMin;
    TQmDateTimePicker* dtpOperMax;
    TQmDateTimePicker* dtpChkMin;
    TQmDateTimePicker* dtpchkMax;
    TfmOperator* fmOperChk;
    Tqmcheckcombo* cboOperTypeChk;
    Tqmcheckcombo* cboChkStatus;
    TfmDictionary* fmDictCurrencyChk;
    TQmDateTimePicker* dtpEnableMin;
    TQmDateTimePicker* dtpEnableMax;
    TQmComboBox* DelStatus1;
    TfmListFrame* fmDictCustodianChk;
    TQmComboBox* cbbAccountType2;
    Tqmcheckcombo* qmchckcmb2;

    QWidget* pnl4;
    TfmFund* fmFundSh;
    TfmAsset* fmAssetSh;
    TfmOperator* fmOperatorSh;
    TQmDateTimePicker* dtpMinSh;
    TQmDateTimePicker* dtpMaxSh;
    TQmDateTimePicker* dtpChkMinSh;
    TQmDateTimePicker* dtpChkMaxSh;
    TfmOperator* fmOperatorChkSh;
    Tqmcheckcombo* cboOpTypeSh;
    Tqmcheckcombo* cboChkStatusSh;
    TfmDictionary* fmDictCurrencySh;
    TQmDateTimePicker* dtpMinStartSh;
    TQmDateTimePicker* dtpMaxStartSh;
    TQmDateTimePicker* dtpMinEndSh;
    TQmDateTimePicker* dtpMaxEndSh;
    TQmComboBox* DelStatus2;
    TfmListFrame* fmDictCustodianSh;
    TQmComboBox* cbbAccountType3;
    Tqmcheckcombo* qmchckcmb3;

    TQMQuery* GroupQuery;

    void FormCreate();
    void LoadGroupTypes();
    void btnOkClick();
    void fmFundCashValidate();
    void fmFundChkValidate();
    void fmFundShValidate();
    void cbbAccountTypeValidate();
    void cbbAccountType1Validate();
    void cbbAccountType2Validate();
    void cbbAccountType3Validate();
    void qmchckcmbAccountGroupChange();

    /// For the shown panel: the group ids (ticked, or all listed when none is), "" without a group type.
    QString GetCheckedGroupIds() const;
    QString GetGroupFundIds() const;
    QString GetGroupAssetIds() const;
    QString GetGroupFundSubquery() const;
    QString GetGroupAssetSubquery() const;

protected:
    void FormShow() override;

private:
    /// The controls of one panel that the account-group narrowing works on.
    struct TPanel {
        QWidget* panel = nullptr;
        QString title;
        TfmFund* fund = nullptr;
        TfmAsset* asset = nullptr;
        TQmComboBox* groupType = nullptr;
        Tqmcheckcombo* groups = nullptr;
        QList<QWidget*> groupControls;  ///< the group type and groups with their captions
        QLabel* assetCaption = nullptr; ///< where system parameter 61054 renames the asset units
    };

    void BuildPanel1();
    void BuildPanel2();
    void BuildPanel3();
    void BuildPanel4();
    void BindHandlers();
    void ApplySystemParameters();
    const TPanel* Shown() const;
    QString CheckedGroupIds(const TPanel& panel) const;
    void GroupTypeChosen(const TPanel& panel);
    void GroupsChanged(const TPanel& panel);
    void RefreshFundList(const TPanel& panel);
    void RefreshAssetList(const TPanel& panel);

    TFinderMode m_mode;
    QList<TPanel> m_panels;
};
