#pragma once

#include <QList>
#include <QString>

#include "holdings/cash/operation/CashChangeRules.h"
#include "platform/middleware/QmPackage.h"

// The rules of the freeze and unfreeze dialog that need no widgets: the availability tests, the memo and the
// packet of svc_fro_asset.

/// The figures a freeze or unfreeze is judged by.
struct TFrozenAvailability {
    double unitAvailable = 0; ///< T: the unit's T+0 or T+1 by the effective date
    double fundAvailable = 0; ///< F: the fund's, likewise
    double frozen = 0;        ///< FZ
    double unfrozen = 0;      ///< UF
    QString overDraft;        ///< the unit's overdraft flag, '1' when empty
};

/// The tests in their order: at most one refusal (last), else the questions to be answered Yes; an unfreeze of a
/// positive amount has none.
QList<TChangeShortfall> FrozenShortfalls(bool freeze, double amount, const TFrozenAvailability& figures,
                                         const QString& fundWord);

/// The memo sent: the operation's name + ":" + the remark when given, + "(不影响T+0可用)" for influence "0", cut to
/// 64 bytes.
QString FrozenMemo(bool freeze, const QString& remark, const QString& influence);

/// One freeze or unfreeze as the dialog sends it.
struct TFrozenEntry {
    bool Freeze = true;
    QString Date; ///< the fund's business date
    QString FundId;
    QString AssetId;
    QString EnableDate;
    QString EnablePoint;
    QString DisableDate;
    QString EnableFlag;
    QString Amount; ///< as entered, without thousands separators
    QString Influence;
    QString Memo; ///< as FrozenMemo gives it
    QString CurrencyNo;
};
/// The packet of svc_fro_asset, fields in their order.
TqmPackage FrozenPacket(const TFrozenEntry& entry);
