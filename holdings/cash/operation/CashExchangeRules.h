#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "holdings/cash/operation/CashOperation.h"
#include "platform/middleware/QmPackage.h"

// The rules of the cash transfer dialog that need no widgets: the availability tests, the memo, the net-value
// target, the split of a batch total by ratios and the packet of svc_move_asset.

/// What the availability of a transfer's source side is judged by.
struct TTransferAvailability {
    bool strict = false;   ///< the source's overdraft flag is '2'
    bool forward = false;  ///< effective after the business date: the T+1 figures
    bool reversed = false; ///< a net-value transfer that runs from the target to the source
    bool byTarget = false; ///< a transfer by net-value target
    bool fundCheck = true; ///< the fund-level column applies
    double unitAvailable = 0;
    double fundAvailable = 0;
    double amount = 0;
    QString unitName;
    QString fundName;
};

/// One outcome of the tests: a refusal (the transfer stops) or a question (No stops).
struct TTransferStep {
    bool refuse = false;
    QString text;
};

/// The refusals and questions of the tests, in the order they are shown; empty when the cash suffices.
QList<TTransferStep> TransferShortfalls(const TTransferAvailability& check);

/// The influence text of a forward transfer's T+0 flag ('0' to '3'); "" for another value.
QString InfluenceText(const QString& influence);
/// The memo sent: the name of 107 for the kind, + ":" + the remark when given, + (kind 1) the influence text,
/// cut to 128 bytes.
QString TransferMemo(int kind, const QString& remark, const QString& influence);
/// The GBK bytes of a remark that TransferMemo keeps whole for every kind and influence.
int TransferRemarkRoom();

/// The net-value target's signed amount: the unit's value A less the target percentage T of the fund's value F,
/// rounded to cents.
double TargetValueAmount(double unitValue, double fundValue, double targetPercent);

/// The amounts of a batch's rows for their percentages of the total, as "#,##0.00": each row its share, the
/// last the rest of the total when the percentages reach 100.
QStringList RedistributeAmounts(const QList<double>& ratios, double total);
/// The sum of the percentages, read back from "0.00".
double TotalRatio(const QList<double>& ratios);

/// One transfer as the dialog sends it to svc_move_asset.
struct TTransferEntry {
    QString Date;
    QString FundId;
    QString AssetId;
    QString TargetFund;
    QString TargetAsset;
    QString EnableDate;
    QString EnablePoint;
    QString CurrencyNo;
    bool PrintPaper = false;
    bool Batch = false; ///< the batch by ratios: c_batch_move "1", no c_influence_t0
    QString Influence;  ///< single transfers
    QString Amount;     ///< en_occur_balance
    QString Memo;
    QString ReturnDate = QStringLiteral("0");
    QString ReturnPoint = QStringLiteral("0");
    QList<TCashTransferLeg> Legs;
};

/// The packet of code 107 in the order the transfer dialog sends it.
TqmPackage TransferPacket(const TTransferEntry& entry);
