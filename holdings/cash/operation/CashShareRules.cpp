/*
 * Builds the packets for share changes and for cancelling a freeze. Both start with AddEntryHead,
 * add their own fields, then the identity, and end with the currency and enable point; ShareCode
 * supplies the code for a signed share change. The order of the calls is the order of the fields.
 */
#include "holdings/cash/operation/CashShareRules.h"

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/cash/operation/CashOperation.h"
#include "holdings/common/FinPubFunc.h"

TqmPackage SharePacket(const TShareEntry& entry, bool judgeCheck) {
    TqmPackage packet;
    AddEntryHead(packet, entry.Date, entry.FundId, entry.AssetId);
    // The quantity travels in en_occur_share, so the cash amount is a fixed "0". The memo is cut
    // at 64 bytes here, not at the 128 of CashEntryPacket.
    AddPacketFields(packet, {{"l_operate_enable_date", entry.EnableDate},
                             {"l_operate_disable_date", QStringLiteral("0")},
                             {"l_operator_no", GetLoginOperNo()},
                             {"l_check_operator", QStringLiteral("0")},
                             {"l_frozen_no", QStringLiteral("0")},
                             {"en_occur_balance", QStringLiteral("0")},
                             {"c_check_flag", QStringLiteral("2")},
                             {"vc_busin_opflag", entry.Code},
                             {"en_occur_share", entry.Share},
                             {"vc_memo", CutStrByBytes(entry.Memo, 64)},
                             {"vc_check_memo", QString()}});
    AddPacketIdentity(packet);
    AddPacketFields(packet, {{"vc_currency_no", entry.CurrencyNo}, {"c_enable_point", QStringLiteral("0")}});
    // Optional and last, so the fields before it keep their places whether or not it is sent.
    if (judgeCheck) {
        packet.Add(QStringLiteral("c_judge_check"), QStringLiteral("0"));
    }
    return packet;
}

QString ShareCode(double delta) {
    // Zero falls to 132 as well, so a caller that wants no operation for an unchanged share must
    // test for that first.
    return FloatGreater(delta, 0) ? QStringLiteral("131") : QStringLiteral("132");
}

TqmPackage CancelFrozenPacket(const TCancelFrozenEntry& entry) {
    TqmPackage packet;
    AddEntryHead(packet, entry.Date, entry.FundId, entry.AssetId);
    // l_frozen_no carries the entry's number where SharePacket sends "0". entry.Code sets both the
    // operation flag and the name that opens the memo, so the two agree. The colon is written even
    // when the memo is empty, and name and colon count towards the 64 bytes.
    AddPacketFields(packet,
                    {{"l_operate_enable_date", entry.CancelDate},
                     {"l_operate_disable_date", QStringLiteral("0")},
                     {"l_operator_no", GetLoginOperNo()},
                     {"l_check_operator", QStringLiteral("0")},
                     {"l_frozen_no", entry.FrozenNo},
                     {"en_occur_balance", entry.Amount},
                     {"c_check_flag", QStringLiteral("2")},
                     {"vc_busin_opflag", entry.Code},
                     {"vc_memo", CutStrByBytes(GetBusinOpFlagName(entry.Code.toInt(), 0) + u':' + entry.Memo, 64)},
                     {"vc_check_memo", QString()}});
    AddPacketIdentity(packet);
    AddPacketFields(packet, {{"vc_currency_no", entry.CurrencyNo}, {"c_enable_point", QStringLiteral("0")}});
    return packet;
}
