#pragma once

#include <initializer_list>
#include <utility>

#include <QList>
#include <QString>

#include "holdings/common/PacketFields.h"
#include "holdings/common/services/OperationService.h"
#include "platform/middleware/QmPackage.h"

// The cash operation as every sender puts it into its packet: the operation codes with their services, the
// common fields in their order and the review memos.

/// One cash operation: an entry's values, or a stored tcashbusiness row's as the review listing shows them.
/// Values travel as texts.
struct TCashOperation {
    QString BusinNo = QStringLiteral("0");
    QString BatchNo = QStringLiteral("0");
    QString Date;
    QString FundId;
    QString AssetId;
    QString TargetFund = QStringLiteral("0");
    QString TargetAsset = QStringLiteral("0");
    QString OperateEnableDate;
    QString EnablePoint = QStringLiteral("0");
    QString OperateDisableDate = QStringLiteral("0");
    /// Freezes only: "1" the amount becomes available again on expiry. An entry sends it when `SendEnableFlag`.
    QString EnableFlag;
    bool SendEnableFlag = false;
    QString OperatorNo; ///< the maker of a stored row
    QString FrozenNo = QStringLiteral("0");
    QString OccurBalance = QStringLiteral("0");
    QString BusinOpFlag;
    QString OccurShare; ///< share operations 131 and 132 only
    QString Memo;
    QString CurrencyNo;
};

/// A leg of a transfer (code 107): its business number (0 for a new entry), asset unit, target and amount.
struct TCashTransferLeg {
    QString BusinNo = QStringLiteral("0");
    QString AssetId;
    QString TargetAsset;
    QString Amount;
};

/// The service of an operation code: svc_change_ast, svc_fro_asset, svc_cancelfro, svc_move_asset or
/// svc_mavu_Exchange; "" for a code without one.
QString GetCashOpService(const QString& code);

/// The first seven fields of a new entry: business and batch number "0", the date, fund and asset unit, the
/// target fund and unit.
void AddEntryHead(TqmPackage& packet, const QString& date, const QString& fundId, const QString& assetId,
                  const QString& targetFund = QStringLiteral("0"), const QString& targetAsset = QStringLiteral("0"));
/// Host message `type`/1 of cash business to every operator; false when it could not be sent (never raises).
bool SendCashMessage(const QString& type, const QString& title, const QString& text);
/// The packet of a new entry: the common fields in order, business and batch number "0", the login operator as
/// maker, no reviewer, c_check_flag "2", an empty review memo, the workstation's identity. The memo is cut to 128
/// bytes. Code-specific fields follow through Add.
TqmPackage CashEntryPacket(const TCashOperation& entry);
/// The packet that passes ("3") or refuses ("4") the stored row: its values, c_enable_flag as stored, its maker,
/// the login operator as reviewer and the review memos of the reason (`batch`: a review of several rows).
TqmPackage CashReviewPacket(const TCashOperation& stored, const QString& checkFlag, const QString& reason, bool batch);
/// The memo a review sends: the stored memo + "." + reason (or + "(批量复核)"), cut to 128 bytes.
QString CashReviewMemo(const QString& storedMemo, const QString& reason, bool batch);
/// The review memo: the operation's name + ":" + reason (or + "(批量复核)"), cut to 64 bytes.
QString CashReviewCheckMemo(const QString& code, const QString& reason, bool batch);
/// The transfer legs of vc_exchange_string, each value followed by '|'.
QString CashExchangeString(const QList<TCashTransferLeg>& legs);
