#pragma once

#include <QString>

#include "flows/lists/FlowFlagState.h"
#include "framework/templates/BaseMgntOptTemplate.h"
#include "framework/templates/BaseMgntQryTemplate.h"
#include "framework/templates/ListFrameDescription.h"

class QToolButton;
class TQmComboBox;
class TQmEdit;
class TfmFund;
class TfmListFrame;

/// What tells the per-fund flows (tfundflow) and the liquidation flows (tmavufundflow) apart.
struct TFundFlowTable {
    QString frameName;
    /// The table, as the statements name it.
    QString table;
    QString title;
    /// The extra-right digit that allows editing.
    QChar editRight;
    /// The edit dialog's title; empty keeps the template's.
    QString editTitle;
    /// The step whose completion resets the fund's initialisation flag.
    QString initStep;
    /// The step catalogue of the query dialog.
    QString catalogueSQL;
    /// Funds with a credit asset unit are left out.
    bool withoutCreditAssets;
};

/// The per-fund flows: "分" + the fund word + "流程控制".
TFundFlowTable FundFlowTable();
/// The liquidation flows of the funds liquidated alone.
TFundFlowTable MavuFundFlowTable();

/// The list of a fund flow table: the rows in use of the funds liquidated alone on which the operator holds the
/// operate right, of funds not in status 4, 5 or 6; flags corrected when the menu's rights hold the table's digit.
class TFundFlowFrameBase : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    TFundFlowFrameBase(QWidget* owner, const TFundFlowTable& table, const TFrameDialogs& dialogs);

    QToolButton* btnRefresh;
    void btnRefreshClick();

protected:
    void DoInit(const QString& params) override;

private:
    TFundFlowTable m_table;
};

/// The query dialog of a fund flow table: funds, processing flags and steps.
class TFundFlowQueryBase : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    TFundFlowQueryBase(QWidget* owner, const TFundFlowTable& table);

    TfmFund* fmFund;
    TfmListFrame* fmDealFlag;
    TfmListFrame* fmFlowId;

protected:
    void DoFormInit() override;

private:
    TFundFlowTable m_table;
};

/// The flow dialog of a fund flow table: the fund is shown by name and saved by id; the flag rules are the
/// system flows'.
class TFundFlowEditBase : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    TFundFlowEditBase(QWidget* owner, const TFundFlowTable& table);

    TQmEdit* edtFundId;
    TQmEdit* edtFlowId;
    TQmEdit* edtFlowName;
    TQmComboBox* cboDealFlag;
    TQmEdit* edtLoginId;

protected:
    void DoFormInit() override;
    void DoAfterLoadRecord() override;
    void DoBeforeSave() override;
    void DoModifyInit() override;
    int DoCheckInput() override;
    QString GetModifyExtraSQL() override;

private:
    TFundFlowTable m_table;
    TFlowFlagState m_flag;
    QString m_fundId;
};
