#pragma once

#include "holdings/positions/futures/FutrueOpDialog.h"
#include "holdings/positions/futures/FutrueStock.h"

class QLabel;

/// "期货持仓划转": moves a quantity of one holding detail to another combi of the fund (207 through
/// svc_move_stock); reached through the re-entry review and the modification of a pending transfer.
class TfrFutrueMove : public TfrFutrueOpDialog {
    Q_OBJECT
public:
    TfrFutrueMove(QWidget* owner, const TStockDialogSetup& setup);

    TfmCombi* fmSrcCombi;
    TfmCombi* fmDesCombi;
    TfmDictionary* fmdctnryDesInvest;
    TQmEdit* edtAmount;
    TQmEdit* edtPrice;
    TQmEdit* edtCost;
    QLabel* lblMutip;
    TFutrueHoldingBox Holding;

    bool fmCombiValidate() override;
    bool fmDesCombiValidate();
    bool fmWzSCValidate() override;
    bool fmStockHolderValidate() override;
    void edtAmountChange();
    void qmbtnOkClick() override;
    void ShowHoldingInfo() override;

protected:
    void FormShow() override;
    void fundChosen() override;

private:
    bool checkEntry();
    bool matchesPending();
    QString targetCombi() const;
    void fillRecord(TStockBusiness& business) const;

    double m_multiple = 0;
    double m_openAmount = 0;
    double m_holdingAmount = 0;
    QStringList m_details;
};
