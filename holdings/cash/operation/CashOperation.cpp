/*
 * Maps cash operation codes to their services and puts operations into packets, with the field
 * order fixed by the order of the Add calls. A new entry goes through CashEntryPacket; a stored
 * row goes back through CashReviewPacket, which takes its two memos from CashReviewMemo and
 * CashReviewCheckMemo. Both packets start with addHead, while AddEntryHead gives packets built
 * elsewhere the same first seven fields. Code-specific fields are appended after the common ones.
 */
#include "holdings/cash/operation/CashOperation.h"

#include "common/comm/qmComm.h"
#include "common/messaging/qmMsgClient.h"
#include "holdings/common/FinPubFunc.h"

namespace {

constexpr int kMemoBytes = 128;
constexpr int kCheckMemoBytes = 64;
const QString kBatchReview = QStringLiteral("(批量复核)");

struct CodeService {
    int code;
    const char* service;
};

// A code missing from this table gets an empty service name from GetCashOpService, so a new code
// needs a row here.
constexpr CodeService kServices[] = {
    {101, "svc_change_ast"}, {102, "svc_change_ast"},    {103, "svc_fro_asset"},  {104, "svc_fro_asset"},
    {105, "svc_cancelfro"},  {106, "svc_cancelfro"},     {107, "svc_move_asset"}, {108, "svc_change_ast"},
    {109, "svc_change_ast"}, {110, "svc_change_ast"},    {111, "svc_change_ast"}, {112, "svc_move_asset"},
    {121, "svc_change_ast"}, {122, "svc_change_ast"},    {123, "svc_change_ast"}, {124, "svc_change_ast"},
    {131, "svc_change_ast"}, {132, "svc_change_ast"},    {141, "svc_change_ast"}, {142, "svc_change_ast"},
    {143, "svc_change_ast"}, {151, "svc_change_ast"},    {152, "svc_change_ast"}, {155, "svc_change_ast"},
    {156, "svc_change_ast"}, {161, "svc_change_ast"},    {162, "svc_change_ast"}, {171, "svc_change_ast"},
    {172, "svc_change_ast"}, {501, "svc_mavu_Exchange"},
};

bool isShareOperation(const QString& code) {
    return code == u"131" || code == u"132";
}

/// Fields 1 to 11 of the common fields, up to the enable flag.
void addHead(TqmPackage& packet, const TCashOperation& op, const QString& busin, const QString& batch,
             bool withEnableFlag) {
    packet.Add(QStringLiteral("l_busin_no"), busin);
    packet.Add(QStringLiteral("l_batch_no"), batch);
    packet.Add(QStringLiteral("l_date"), op.Date);
    packet.Add(QStringLiteral("l_fund_id"), op.FundId);
    packet.Add(QStringLiteral("l_asset_id"), op.AssetId);
    packet.Add(QStringLiteral("l_target_fund"), op.TargetFund);
    packet.Add(QStringLiteral("l_target_asset"), op.TargetAsset);
    packet.Add(QStringLiteral("l_operate_enable_date"), op.OperateEnableDate);
    packet.Add(QStringLiteral("c_enable_point"), op.EnablePoint);
    packet.Add(QStringLiteral("l_operate_disable_date"), op.OperateDisableDate);
    // Left out altogether rather than sent empty: an entry decides by SendEnableFlag, a review
    // always sends the field.
    if (withEnableFlag) {
        packet.Add(QStringLiteral("c_enable_flag"), op.EnableFlag);
    }
}

} // namespace

void AddEntryHead(TqmPackage& packet, const QString& date, const QString& fundId, const QString& assetId,
                  const QString& targetFund, const QString& targetAsset) {
    // Stops before the enable date, so the caller must append the next fields in order.
    // TransferPacket cannot use it, as it places l_target_asset much later.
    AddPacketFields(packet, {{"l_busin_no", QStringLiteral("0")},
                             {"l_batch_no", QStringLiteral("0")},
                             {"l_date", date},
                             {"l_fund_id", fundId},
                             {"l_asset_id", assetId},
                             {"l_target_fund", targetFund},
                             {"l_target_asset", targetAsset}});
}

bool SendCashMessage(const QString& type, const QString& title, const QString& text) {
    try {
        TqmMsg msg;
        msg.MsgType = type;
        msg.MsgSubType = QStringLiteral("1");
        msg.Receivers = QStringLiteral("-1");
        msg.MsgTitle = title;
        msg.MsgText = text;
        // Only a positive result of SendMsg counts as sent; zero or less gives false, just as an
        // exception does.
        return SendMsg(msg) > 0;
    } catch (...) {
        return false; // a notice that cannot be sent does not undo the operation
    }
}

QString GetCashOpService(const QString& code) {
    bool ok = false;
    // Blanks around the code are accepted, so " 103 " finds svc_fro_asset, while text that is no
    // number matches no row.
    const int number = code.trimmed().toInt(&ok);
    for (const CodeService& entry : kServices) {
        if (ok && entry.code == number) {
            return QString::fromLatin1(entry.service);
        }
    }
    return QString();
}

TqmPackage CashEntryPacket(const TCashOperation& entry) {
    TqmPackage packet;
    // The entry's own BusinNo, BatchNo and OperatorNo are ignored: both numbers go out as "0" and
    // the maker is whoever is logged in when the packet is built.
    addHead(packet, entry, QStringLiteral("0"), QStringLiteral("0"), entry.SendEnableFlag);
    packet.Add(QStringLiteral("l_operator_no"), GetLoginOperNo());
    packet.Add(QStringLiteral("l_check_operator"), QStringLiteral("0"));
    packet.Add(QStringLiteral("l_frozen_no"), entry.FrozenNo);
    packet.Add(QStringLiteral("en_occur_balance"), entry.OccurBalance);
    packet.Add(QStringLiteral("c_check_flag"), QStringLiteral("2"));
    packet.Add(QStringLiteral("vc_busin_opflag"), entry.BusinOpFlag);
    // Other codes do not carry this field at all, so OccurShare set on them has no effect.
    if (isShareOperation(entry.BusinOpFlag)) {
        packet.Add(QStringLiteral("en_occur_share"), entry.OccurShare);
    }
    packet.Add(QStringLiteral("vc_memo"), CutStrByBytes(entry.Memo, kMemoBytes));
    packet.Add(QStringLiteral("vc_check_memo"), QString());
    AddPacketIdentity(packet);
    packet.Add(QStringLiteral("vc_currency_no"), entry.CurrencyNo);
    return packet;
}

TqmPackage CashReviewPacket(const TCashOperation& stored, const QString& checkFlag, const QString& reason, bool batch) {
    TqmPackage packet;
    addHead(packet, stored, stored.BusinNo, stored.BatchNo, true);
    // The maker comes from the stored row and the login operator goes into l_check_operator, the
    // reverse of an entry, where the login operator is the maker and the reviewer is "0".
    packet.Add(QStringLiteral("l_operator_no"), stored.OperatorNo);
    packet.Add(QStringLiteral("l_check_operator"), GetLoginOperNo());
    packet.Add(QStringLiteral("l_frozen_no"), stored.FrozenNo);
    packet.Add(QStringLiteral("en_occur_balance"), stored.OccurBalance);
    // The flag is passed on unchecked, so the caller must supply one of the two review results.
    packet.Add(QStringLiteral("c_check_flag"), checkFlag);
    packet.Add(QStringLiteral("vc_busin_opflag"), stored.BusinOpFlag);
    packet.Add(QStringLiteral("vc_memo"), CashReviewMemo(stored.Memo, reason, batch));
    packet.Add(QStringLiteral("vc_check_memo"), CashReviewCheckMemo(stored.BusinOpFlag, reason, batch));
    AddPacketIdentity(packet);
    packet.Add(QStringLiteral("vc_currency_no"), stored.CurrencyNo);
    return packet;
}

QString CashReviewMemo(const QString& storedMemo, const QString& reason, bool batch) {
    // In a batch the fixed note replaces the reason, even when one is given. The tail comes after
    // the stored memo and is cut first: a memo that already fills the 128 bytes goes back without
    // it.
    const QString tail = batch ? kBatchReview : reason.isEmpty() ? QString() : u'.' + reason;
    return CutStrByBytes(storedMemo + tail, kMemoBytes);
}

QString CashReviewCheckMemo(const QString& code, const QString& reason, bool batch) {
    // A code that is no number becomes 0 for the name lookup. Unlike the other review memo, this
    // one starts from the operation's name and not from the stored memo.
    const QString name = GetBusinOpFlagName(code.trimmed().toInt(), 0);
    const QString tail = batch ? kBatchReview : reason.isEmpty() ? QString() : u':' + reason;
    return CutStrByBytes(name + tail, kCheckMemoBytes);
}

QString CashExchangeString(const QList<TCashTransferLeg>& legs) {
    QString text;
    for (const TCashTransferLeg& leg : legs) {
        for (const QString& value : {leg.BusinNo, leg.AssetId, leg.TargetAsset, leg.Amount}) {
            // The '|' follows empty values and the last one too, so each leg takes exactly four
            // places: "0|11|12|500.00|". Nothing is escaped, so a value must not contain '|'
            // itself. No legs give an empty string.
            text += value + u'|';
        }
    }
    return text;
}
