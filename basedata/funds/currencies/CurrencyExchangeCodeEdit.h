#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TQmEdit;

/// The exchange-code dialog: a currency pair has at most one code of each code type.
class TCurrencyExchangeCodeEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TCurrencyExchangeCodeEditForm(QWidget* owner = nullptr);

    TQmEdit* edtExchangeCode;
    TQmComboBox* cboCodeType;
    TQmComboBox* cboCurrencySource;
    TQmComboBox* cboCurrencyTarget;
    TQmEdit* edtUnitAmount;

    /// Swallows the "," key: a code never holds one.
    bool edtExchangeCodeKeyPress(QKeyEvent* event) const;

protected:
    void DoFormInit() override;
    int DoCheckInput() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
