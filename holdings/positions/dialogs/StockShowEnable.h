#pragma once

#include "common/messaging/ServicePackets.h"
#include "framework/form/QMForm.h"

class QLineEdit;
class QPushButton;
class TfmListFrame;
struct TStockEnableRequest;

/// "可用显示": the instruction-side and order-side usable quantities, T+0 and T+1, of one position for a chosen
/// entrust direction; a fund-level position (combi -1) shows the sums over the fund's combis. Changes nothing.
class TfrmShowStockEnable : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmShowStockEnable(QWidget* owner = nullptr);

    QLineEdit* edtFund;
    QLineEdit* edtCombi;
    QLineEdit* edtReportCode;
    QLineEdit* edtStockHolderId;
    QLineEdit* edtBindSeat;
    QLineEdit* edtInvestType;
    QLineEdit* edtPosFlag;
    TfmListFrame* fmEntrustDirection;
    QLineEdit* edtT0InsEanble;
    QLineEdit* edtT1InsEanble;
    QLineEdit* edtT0EntEanble;
    QLineEdit* edtT1EntEanble;
    QPushButton* btnReFresh;
    QPushButton* btnClose;

    QIN_AMOUNT_NEW Request;
    int FundId = 0;

    /// Lists the entrust directions of the market in which the security's type may be ordered.
    void FillEntrustDirections(const QString& stockType, const QString& market);
    /// The figures for the chosen direction; raises when an availability call fails.
    void RefreshFigures();
    /// "刷新": the figures again; a failure is shown and the figures stay as they are.
    void btnReFreshClick();

private:
    void buildControls();
};

/// Shows the usable quantities of the window's current position; when the first refresh fails its text is shown
/// in an information box and the dialog is not.
void ShowStockEnableDialog(const TStockEnableRequest& request);
