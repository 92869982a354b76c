#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TQmEdit;
class TfmListFrame;

/// The currency dialog: modify and review of a currency; the main-currency fields are shown only.
class TCurrencyInfoEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TCurrencyInfoEditForm(QWidget* owner = nullptr);

    TQmEdit* edtCurrencyNo{};
    TQmEdit* edtCurrencyName{};
    TQmEdit* edtCurrencyUnit{};
    TQmEdit* edtCurrencySign{};
    TQmEdit* edtCurrencyNo2{};
    TQmComboBox* cboExchangeFree{};
    TQmComboBox* cboUseFlag{};
    TQmEdit* edtPrecision{};
    TfmListFrame* fmDirectTarget{};
    TQmComboBox* cboIsMainCurrency{};
    TQmEdit* edtMainCurrency{};
    TQmEdit* edtExchangeUnit{};

protected:
    void DoFormInit() override;
    void DoCheckInit() override;
};
