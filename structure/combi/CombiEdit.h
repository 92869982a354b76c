#pragma once

#include <QString>

#include "framework/form/QMForm.h"
#include "framework/templates/core/TemplateRecords.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class TQMQuery;
class TQmComboBox;
class TQmEdit;
class TfmAsset;
class TfmCombi;
class TfmDictionary;
class TfmFund;
class TfmListFrame;
class TqmPackage;

/// "组合维护": adds a combi under an asset unit (TEditMode::Add) or modifies one (TEditMode::Modify). The main panel
/// lays out its tagged fields in two columns; "确定" saves through svc_combi_add or svc_combi_state.
class TCombiEditForm : public TQMForm {
    Q_OBJECT
public:
    explicit TCombiEditForm(QWidget* owner = nullptr);

    /// 1 add, 2 modify.
    TEditMode Mode = TEditMode::Add;
    QString AssetId;
    QString FundId;
    QString CombiId;
    /// Modify: the number and name as they were at opening.
    QString OldCombiNo;
    QString OldCombiName;

    QLabel* lblTitle;
    QLabel* lblTitleDetail;
    QWidget* pnlMain;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    // The main panel, in tag order.
    TfmFund* fmFund;
    TfmListFrame* fmFundCode;
    TfmAsset* fmAsset;
    TfmListFrame* fmAssetNo;
    TQmEdit* edtCombiNo;
    TQmEdit* edtCombiName;
    TfmDictionary* fmDictStatus;
    TfmDictionary* fmDictCombiClass;
    TQmEdit* edtcombiidentifier;
    TfmDictionary* fmDictInvestType;
    TfmDictionary* fmdctFuturesInvestType;
    TfmListFrame* fmdicpermitmarket;
    TfmDictionary* fmdicbusinclass;
    TfmListFrame* fmDicexponent;
    TfmListFrame* fmStockType;
    TfmListFrame* fmEntrustDirection;
    TQmEdit* edtFundValueRatio;
    TfmListFrame* fmdctPermitApplyBussin;
    TfmListFrame* fmdctInApplyDivide;
    TfmListFrame* fmdctOutApplyDivide;
    QCheckBox* chkShareCombi;
    TQmComboBox* cboCombiTemplate;
    TfmListFrame* fmFairTrade;
    TfmListFrame* fmdRiskGroup;
    TfmCombi* fmBidCombi;
    TfmCombi* fmZRTbidCombi;
    TQmEdit* edtMemo;

    /// The tags the main panel hides in this configuration (','-list).
    QString HiddenTags() const { return m_hiddenTags; }

    void btnOkClick();
    void chkShareCombiClick();
    void fmDictCombiClassChange();
    bool edtCombiNoValidate();
    bool fmDictStatusValidate();
    bool fmdicbusinclassValidate();

protected:
    void FormShow() override;

private:
    void buildPanel();
    void buildLayout();
    void FormCreate();
    void connectRules();
    void layoutPanel();
    void showAdd();
    void showModify();
    void showLast();
    void loadCombi(const TQMQuery* row);
    void loadTemplateState();
    void loadTemplates(bool withGroups);
    void loadMarkets();
    /// Keeps the collateral picker's first item and the combis of attribute-'2' asset units.
    void limitCollateral();
    void presetFundTypes();
    QString assetAttribute() const;

    // The save (CombiEditSave.cpp).
    QString templateParamId() const;
    bool confirmChanges();
    bool uniqueNumberAndName();
    void buildPacket(TqmPackage& packet, const QString& paramId) const;
    QString logAfter(bool withId) const;
    QString logBefore() const;
    void afterSave(const QString& logText);
    void sendNotices();
    void fileRiskGroup();

    QString m_hiddenTags;
    QString m_orgId;
    /// The process environment's organisation and department, 0 when unreadable.
    QString m_envOrgId;
    QString m_envDeptId;
    QString m_templateAtOpening;
    bool m_loaded = false;
};

/// Opens the combi dialog modally: (asset unit, empty, 1) adds, (empty, combi id, 2) modifies. 1 on OK with
/// `combiId` the combi's id (the new one after an add), else 0.
int EditCombi(const QString& assetId, QString& combiId, TEditMode mode);
