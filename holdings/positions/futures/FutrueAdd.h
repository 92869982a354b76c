#pragma once

#include "holdings/positions/futures/FutrueOpDialog.h"

class QLabel;
class TQmEdit;

/// "新增开仓": an opening of foreign futures (201 with the holding detail, open date, open time and deal
/// number), added to the holding detail of the same key or under a new detail id; also the re-entry check and
/// the modification of a pending opening.
class TfrFutrueAdd : public TfrFutrueOpDialog {
    Q_OBJECT
public:
    TfrFutrueAdd(QWidget* owner, const TStockDialogSetup& setup);

    TQmDateTimePicker* dtpDate;
    TQmDateTimePicker* dtpTime;
    TQmEdit* edtAmount;
    TQmEdit* edtPrice;
    TQmEdit* edtCost;
    TQmEdit* edtDealNo;
    QLabel* lblMutip;

    bool fmWzSCValidate() override;
    bool dtpDateValidate();
    void edtAmountChange();
    bool edtPriceValidate();
    void edtCostChange();
    void qmbtnOkClick() override;
    double Multiple() const { return m_multiple; }

protected:
    void FormShow() override;
    void fundChosen() override;

private:
    /// The holding detail of the entered key, asked to be added to; false when the operator declines.
    bool ChooseHoldingDetail();
    bool matchesPending();
    TFutruePacket packet() const;
    void fillRecord(TStockBusiness& business) const;

    double m_multiple = 0;
};
