#pragma once

#include <QString>

#include "holdings/positions/dialogs/StockOpDialog.h"

class QLabel;
class TQmDateTimePicker;

/// "代码合并": merges the holding of one security code of a combi, account, seat and investment type into another
/// code of the same market and type as of a trade date (231, svc_move_codes); with a re-entry number it compares
/// the entry with the pending merge and records nothing.
class TfrStockCodesMove : public TfrStockOpDialog {
    Q_OBJECT
public:
    TfrStockCodesMove(QWidget* owner, const TStockDialogSetup& setup);

    TfmDictionary* fmDate;
    TQmDateTimePicker* dtpTradeDate;
    TfmCombi* fmSrcCombi;
    QWidget* pnlInvest1;
    TfmDictionary* fmSrcInvest;
    TfmWzStockCode* fmWzSCSrc;
    TfmWzStockCode* fmWzSCDes;
    QLabel* stxtCurAmount;
    QLabel* stxtEnableAmount;
    QLabel* txtNewStockAmount;
    QLabel* stxtCurAmount2;
    QLabel* stxtEnableAmount2;
    QLabel* txtNewStockAmount2;

    bool fmDateValidate();
    bool dtpTradeDateValidate();
    bool fmCombiValidate() override;
    bool fmStockHolderValidate();
    bool fmSeatValidate();
    bool fmSrcInvestValidate();
    bool fmWzSCValidate() override;
    bool fmWzSCDesValidate();
    void btnOkClick();

protected:
    void FormShow() override;
    void ShowHoldingInfo() override;
    void RevalidateDownstream(bool clearCode) override;
    void fundChosen() override;

private:
    void buildControls();
    void ShowAmounts(int which);
    void ResetSeat(bool revalidate);
    QString enableDate() const;
    QString investType() const;
    bool CheckSourceHolding();
    void SaveMerge();
    bool CompareReentry();
};
