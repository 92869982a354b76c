#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmDateTimePicker;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// A cash-availability configuration of a foreign market, security type and order direction. Its save also
/// aligns the clearing speed of the business deal configuration of the same key, in the same transaction.
class TMAVUCashEnableconfigEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TMAVUCashEnableconfigEditForm(QWidget* owner = nullptr);

    bool fmrktExchValidate();
    bool fmstcktypValidate();

    TfmListFrame* fmrktExch;
    TfmListFrame* fmstcktyp;
    TfmListFrame* fmEntrustDirection;
    TfmDictionary* fmDicDeliveryType;
    TQmEdit* edtDeliverySpeed;
    TQmDateTimePicker* dtpDeliveryTime;

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    int DoCheckInput() override;
    QString GetAddExtraSQL() override { return m_dealSQL; }
    QString GetModifyExtraSQL() override { return m_dealSQL; }

private:
    /// " where c_market_no = ... and c_stock_type = ... and c_entrust_direction = ..." of the dialog's key.
    QString keyCondition() const;

    QString m_dealSQL;
};
