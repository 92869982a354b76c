#pragma once

#include <QString>

#include "platform/middleware/QmPackage.h"

// The rules of the usable-quantity transfer and its give-back that need no widgets: the quantity edit, the
// requests to svc_move_stock and the result texts.

/// What the quantity edit of a transfer row makes of the typed text: the text it keeps and the message shown
/// ("" when the quantity is taken). Thousands separators are dropped; a text that is no number or is negative,
/// a quantity above the usable one, or one that is no whole multiple of the unit (a unit above 0) becomes "0.00".
struct TDivideAmountCheck {
    QString Text;
    QString Message;
};
TDivideAmountCheck CheckDivideAmount(const QString& typed, double usable, double unit);

/// One row of a usable-quantity transfer (261) or of its give-back (262) as the request names it.
struct TUsableMoveEntry {
    QString BusinNo = QStringLiteral("0");
    QString BatchNo = QStringLiteral("0");
    QString FundId;
    QString CombiId;
    QString TargetFund;
    QString TargetCombi;
    QString StockholderId;
    QString Date;              ///< the target fund's business date
    QString OperateEnableDate; ///< the business date of the row's fund
    QString InterCode;
    QString InvestType;
    QString TargetInvestType;
    QString BindSeat;
    QString PositionFlag;
    QString Amount;
};
/// The transfer's request: applied at once (review flag "2"), the login operator as maker, the workstation of the
/// moment.
TqmPackage UsableMovePacket(const TUsableMoveEntry& entry);
/// The give-back's request of the 261 row entry.BusinNo, memo "Brenvik证券可用回溯".
TqmPackage UsableGiveBackPacket(const TUsableMoveEntry& entry);

/// The counters of one transfer run and its failure lines (each beginning with a line break).
struct TUsableMoveRun {
    int Succeeded = 0;
    int Failed = 0;
    int StillOpen = 0; ///< rows sent with an earlier open transfer to the same target
    int LeftOut = 0;   ///< rows of quantity 0
    QString Lines;
};
/// The text the SQL viewer shows after a transfer run ("划转结果").
QString UsableMoveResult(const TUsableMoveRun& run);
/// The text the SQL viewer shows after a give-back run ("回溯结果").
QString GiveBackResult(int succeeded, int failed, const QString& lines);
