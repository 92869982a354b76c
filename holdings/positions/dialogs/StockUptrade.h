#pragma once

#include <QString>

#include "holdings/positions/dialogs/StockOpDialog.h"

class QGroupBox;
class QLabel;
class TQmComboBox;
class TQmEdit;

/// "内部上市": turns new shares awaiting listing (221), bonus shares (222) or rights shares (223) of a holding into
/// its usable quantity through svc_uptrade_stk; with a pending number it replaces that pending row, with a re-entry
/// number it compares the entry with the pending row and records nothing.
class TfrStockUptrade : public TfrStockOpDialog {
    Q_OBJECT
public:
    TfrStockUptrade(QWidget* owner, const TStockDialogSetup& setup);

    TQmComboBox* cboUptradeType;
    TfmDictionary* fmDate;
    TQmEdit* edtAmount;
    QGroupBox* grb1;
    QLabel* stxtCurAmount;
    QLabel* stxtEnableAmount;
    QLabel* stxtNewStockAmount;
    QLabel* stxtShareOutAmount;
    QLabel* stxtDividendAmount;
    QLabel* txtUncirculatedAmount;
    QLabel* txtYjUncirculatedAmount;

    bool fmCombiValidate() override;
    bool fmSeatValidate();
    bool fmInvestTypeValidate();
    bool fmWzSCValidate() override;
    bool fmDateValidate();
    void btnOkClick();

protected:
    void FormShow() override;
    void ShowHoldingInfo() override;
    void fundChosen() override;

private:
    void buildControls();
    int opCode() const;
    QString opName() const;
    QString enableDate() const;
    QString investType() const;
    QString memoText() const;
    bool checkEntry();
    bool withinLimit();
    void Send();
    bool ModifyPending();
    bool CompareReentry();

    bool m_typeFour = false;
};
