#pragma once

#include <QString>

/// One adjustment of an instance holding as svc_mavu_insAdjust takes it. Instance, fund and combi travel as the
/// texts the caller holds (a list row's, or ids written as decimal text).
struct TInsAdjustRequest {
    QString InstanceId;
    QString FundId;
    QString CombiId;
    QString InterCode;
    QString InvestType;
    QString PositionFlag;
    QString BindSeat;
    QString StockholderId;
    /// "1" increase, "2" decrease, "3" cost or profit.
    QString OperatorType;
    /// "1": the combi holding changes too; "2": only the instance's.
    QString CombiChanged = QStringLiteral("2");
    qint64 AdjustAmount = 0;
    double AdjustInvest = 0;
    double AdjustProfit = 0;
    /// The cost and profit requests write their zero amounts as integers rather than with 4 decimals.
    bool ZeroAsInteger = false;
};

/// The request packet's text: the entries in the service's order, with the login operator and the workstation's
/// computer name, MAC address and machine id.
QString InsAdjustRequestText(const TInsAdjustRequest& request);

/// Sends the adjustment to svc_mavu_insAdjust and reads the reply; false with the reason in `message` (the reply
/// text for a failed call or a reply without ErrCode, else its ErrMsg). The request, the reply and a failure go to
/// the host log.
bool CallInsAdjust(const TInsAdjustRequest& request, QString& message);
