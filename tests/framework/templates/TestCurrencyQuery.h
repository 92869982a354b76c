#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmCheckBox;
class TQmComboBox;
class TQmDateTimePicker;
class TQmEdit;
class TSeatCombox;
class Tqmcheckcombo;

/// A small query dialog on tcurrencyinfo, as an entity's dialog is made on the template: one
/// condition control of each kind; the date picker starts unticked.
class TTestCurrencyQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TTestCurrencyQueryForm(QWidget* owner = nullptr);

    TQmEdit* edtCurrencyNo;
    /// Case-blind.
    TQmEdit* edtCurrencyName;
    TQmComboBox* cboUseFlag;
    Tqmcheckcombo* chkcboPrecision;
    TSeatCombox* cboMainCurrency;
    TQmDateTimePicker* dtpCheckDate;
    /// Bound to nothing: putting a condition back clears it all the same.
    TQmCheckBox* chkMainCurrency;
};
