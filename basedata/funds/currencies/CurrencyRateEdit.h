#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TQmDateTimePicker;
class TQmEdit;
class TfmDictionary;

/// The rate dialog: add and modify of one rate. Every rate it saves writes, in the same
/// transaction, its reverse rate and the unit rates of its two currencies.
class TCurrencyRateEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TCurrencyRateEditForm(QWidget* owner = nullptr);

    TQmDateTimePicker* dtpDate;
    TQmComboBox* cboCurrencySource;
    TQmComboBox* cboCurrencyTarget;
    TfmDictionary* fmRateSet;
    TQmEdit* edtBidPrice;
    TQmEdit* edtAskPrice;
    TQmEdit* edtMidPrice;
    TQmEdit* edtDirectPrice;
    TQmEdit* edtUnitAmount;
    TQmEdit* edtPriorityLevel;
    TQmEdit* edtOrigin;
    TQmEdit* edtUpdated;

    void edtDirectPriceChange();

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    void DoModifyInit() override;
    void DoBeforeSave() override;
    int DoCheckInput() override;
    QString GetAddExtraSQL() override { return m_derivedSQL; }
    QString GetModifyExtraSQL() override { return m_derivedSQL; }

private:
    /// "10" with system parameter 60810 on, else "0".
    void setPriority();
    /// The statements of the derived rows; empty when a price is refused.
    bool buildDerivedSQL();

    QString m_derivedSQL;
    QString m_loadedDirect;
    QString m_loadedMid;
    QString m_loadedUnit;
};
