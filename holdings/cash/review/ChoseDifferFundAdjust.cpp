// The subject adjustments of ChoseDifferFund.
#include "holdings/cash/review/ChoseDifferFund.h"

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/cash/operation/CashOperation.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

namespace {

/// The amount a difference posts: the difference itself when above 0, else without its minus sign.
QString occurBalance(const QString& difference, bool above) {
    // The caller passes the sign in, so the text is not parsed twice. With above true, "1500.25"
    // goes out unchanged.
    if (above) {
        return difference;
    }
    // For a negative difference the first character is blanked and the trim drops the blank:
    // "-250.75" becomes " 250.75" and then "250.75". The emptiness test keeps the index valid for
    // a fund without a difference text.
    QString text = difference;
    if (!text.isEmpty()) {
        text[0] = u' ';
    }
    return text.trimmed();
}

// The amount goes out unsigned and the direction travels in vc_busin_opflag: "1500.25" gives
// 1500.25 with 302, "-1500.25" gives 1500.25 with 301. Changing one without the other would post
// the adjustment the wrong way round.
TqmPackage adjustPacket(const QString& fundId, const QString& difference) {
    const bool above = difference.toDouble() > 0;
    const QString businessDate = QString::number(GetBusinessDate());
    TqmPackage packet;
    packet.Add(QStringLiteral("l_date"), businessDate);
    packet.Add(QStringLiteral("l_operate_enable_date"), businessDate);
    packet.Add(QStringLiteral("l_fund_id"), fundId);
    packet.Add(QStringLiteral("vc_fund_ids"), fundId);
    packet.Add(QStringLiteral("l_subject_no"), GetSysParameter(60877, 1221));
    packet.Add(QStringLiteral("l_busin_no"), QStringLiteral("0"));
    packet.Add(QStringLiteral("l_batch_no"), QStringLiteral("0"));
    packet.Add(QStringLiteral("l_asset_id"), QStringLiteral("-1"));
    packet.Add(QStringLiteral("l_operator_no"), GetLoginOperNo());
    packet.Add(QStringLiteral("l_check_operator"), QStringLiteral("0"));
    packet.Add(QStringLiteral("c_adjust_asset"), QStringLiteral("0"));
    packet.Add(QStringLiteral("c_check_flag"), QStringLiteral("2"));
    packet.Add(QStringLiteral("en_occur_balance"), occurBalance(difference, above));
    packet.Add(QStringLiteral("vc_busin_opflag"), above ? QStringLiteral("302") : QStringLiteral("301"));
    packet.Add(QStringLiteral("c_layer"), QStringLiteral("1"));
    packet.Add(QStringLiteral("vc_memo"), QStringLiteral("科目调整(手工)"));
    packet.Add(QStringLiteral("vc_check_memo"), QString());
    AddPacketIdentity(packet);
    packet.Add(QStringLiteral("l_kind"), QStringLiteral("2"));
    packet.Add(QStringLiteral("vc_currency_no"), FundInfoA(fundId.toInt()).vc_currency_no);
    packet.Add(QStringLiteral("c_judge_check"), QStringLiteral("0"));
    return packet;
}

} // namespace

// count drives the loop, not the list sizes; value(i) yields an empty text for an index past a
// list's end.
bool IAdjustSubject(const QStringList& fundIds, const QStringList& differences, int count, QStringList& failedFunds) {
    failedFunds.clear();
    // Declared outside the try block so that the handler below can still log the last reply.
    QString reply;
    for (int i = 0; i < count; ++i) {
        const QString fundId = fundIds.value(i);
        try {
            const TqmPackage packet = adjustPacket(fundId, differences.value(i));
            WriteHostLog(5, packet.GetText());
            // A negative answer marks the fund as failed but does not stop the run: its asset
            // figures are still refreshed and the next fund follows.
            if (Tuxedo::CallService(QStringLiteral("svc_adjust_sub"), packet.GetText(), reply) < 0) {
                ShowInfoBox(QStringLiteral("操作失败!\r\n") + reply);
                failedFunds.append(fundId);
            }
            ExecuteSQLCmd(QStringLiteral(" begin \r\n  SP_REFRESH_FUNDASSET(") + QuotedStr(fundId) +
                              QStringLiteral(", '1');\r\nEND;"),
                          20);
        } catch (const std::exception& error) {
            ShowInfoBox(QStringLiteral("调整失败!") + errorMessage(error));
            WriteNonEmptyLog(QStringLiteral("调整科目失败") + reply);
            WriteHostLog(5, QStringLiteral("调整科目失败"));
            // The refresh can throw after the service has already refused the same fund, which
            // would otherwise be listed twice.
            if (!failedFunds.contains(fundId)) {
                failedFunds.append(fundId);
            }
            // The run ends at the first exception, so the funds behind it count as failed too.
            // With count 5 and an exception at i = 1, mid(2, 3) adds the funds at 2, 3 and 4; at
            // the last fund the length is 0 and nothing is added.
            failedFunds.append(fundIds.mid(i + 1, count - i - 1));
            break;
        }
    }
    return failedFunds.isEmpty();
}
