#pragma once

#include <QString>

#include "holdings/positions/dialogs/StockOpDialog.h"

class QGroupBox;
class QLabel;
class QToolButton;
class TQmComboBox;
class TQmDateTimePicker;
class TQmEdit;

/// "冻结解冻": records a freeze (203) or an unfreeze (204) of a quantity of one security position until an expiry
/// date through svc_frozen_stk; the forced mode takes negative quantities with an open-ended expiry. With a pending
/// number it replaces that pending row, with a re-entry number it compares the entry with the pending row.
class TfrStockFrozen : public TfrStockOpDialog {
    Q_OBJECT
public:
    TfrStockFrozen(QWidget* owner, const TStockDialogSetup& setup);

    TQmComboBox* cboFrozenType;
    TfmDictionary* fmDate;
    TQmEdit* edtAmount;
    QLabel* lblFrozen;
    QToolButton* btnMode;
    TQmDateTimePicker* dtpEndDate;
    QGroupBox* grb1;
    QLabel* stxtCurAmount;
    QLabel* stxtEnableAmount;
    QLabel* stxtFrozenAmount;
    QLabel* stxtUnfrozenAmount;

    void FormCreate();
    bool fmCombiValidate() override;
    bool fmSeatValidate();
    bool fmInvestTypeValidate();
    bool fmWzSCValidate() override;
    bool fmDateValidate();
    void cboFrozenTypeChange();
    void btnModeClick();
    void btnOkClick();

protected:
    void FormShow() override;
    void ShowHoldingInfo() override;
    void fundChosen() override;

private:
    void buildControls();
    void runPresets();
    int opCode() const;
    QString opName() const;
    QString quantityWord() const;
    QString investType() const;
    QString enableDate() const;
    bool CheckAvailability();
    void RecordFreeze();
    bool ModifyPendingFreeze();
    bool CheckAgainstPending();
};
