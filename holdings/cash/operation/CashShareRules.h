#pragma once

#include <QString>

#include "platform/middleware/QmPackage.h"

// The share changes (131 increase, 132 decrease) as the share dialog and the batch share import send them to
// svc_change_ast, and the cancellations of freezes (105, 106) as the freeze list sends them to svc_cancelfro.

/// One share change: the absolute change in Share, amount 0.
struct TShareEntry {
    QString Date; ///< the fund's business date
    QString FundId;
    QString AssetId;
    QString EnableDate;
    QString Code; ///< "131" or "132"
    QString Share;
    QString Memo; ///< cut to 64 bytes by the packet
    QString CurrencyNo;
};
/// The packet, fields in their order; `judgeCheck` adds c_judge_check "0" at the end (the batch import's).
TqmPackage SharePacket(const TShareEntry& entry, bool judgeCheck);
/// The code of a change: 131 above 0, else 132.
QString ShareCode(double delta);

/// One cancellation of a freeze or unfreeze record.
struct TCancelFrozenEntry {
    QString Date; ///< the fund's business date
    QString FundId;
    QString AssetId;
    QString CancelDate;
    QString FrozenNo;
    QString Amount;
    QString Code; ///< "105" or "106"
    QString Memo; ///< the operator's remark; the packet puts the operation's name before it and cuts to 64 bytes
    QString CurrencyNo;
};
TqmPackage CancelFrozenPacket(const TCancelFrozenEntry& entry);
