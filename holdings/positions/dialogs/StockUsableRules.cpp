/*
 * Judges a typed transfer quantity, lays out the request packets for operations 261 and 262, and
 * words the results of a run. The quantity check hands back a text and a message instead of
 * showing anything, so the caller decides what to display. The packet builders take their row from
 * the entry and add the login operator and the workstation at the moment of the call. Nothing is
 * kept between calls.
 */
#include "holdings/positions/dialogs/StockUsableRules.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include <QStringList>

#include "common/comm/qmComm.h"
#include "holdings/common/PacketFields.h"
#include "holdings/positions/review/StockOperationPacket.h"

namespace {

// Serves two purposes: the text that replaces a refused quantity, and the price, cost and profit
// of a transfer request. Changing its format changes both.
const QString kZero = QStringLiteral("0.00");

/// A packet of the fields in their order.
TqmPackage packetOf(std::initializer_list<std::pair<const char*, QString>> items) {
    TqmPackage packet;
    AddPacketFields(packet, items);
    return packet;
}

} // namespace

// The tests run as number, usable quantity, unit, and the first failure decides the message. With
// 1000 usable, "1,200" is read as 1200 and comes back as "0.00" with the second message.
TDivideAmountCheck CheckDivideAmount(const QString& typed, double usable, double unit) {
    QString text = typed;
    text.remove(u',');
    bool number = false;
    const double quantity = text.trimmed().toDouble(&number);
    // An empty text fails the conversion and is refused here, while zero passes this test.
    if (!number || quantity < 0) {
        return {kZero, QStringLiteral("划转数量不合法!!")};
    }
    if (quantity > usable) {
        return {kZero, QStringLiteral("划转数量大于可用数量!!")};
    }
    // A ratio within rounding of a whole number counts as whole: 0.3 units of 0.1 are three.
    if (unit > 0) {
        const double ratio = quantity / unit;
        // In floating point 0.3 / 0.1 is slightly below 3. Adding 1e-9 before the floor gives 3,
        // the difference is not positive, and the quantity passes. For 0.25 / 0.1 the floor is 2,
        // leaving 0.5, so it is refused.
        if (ratio - std::floor(ratio + 1e-9) > 1e-9) {
            // Fifteen digits keep a large unit readable: 1000000 prints in full, where the default
            // six digits would give 1e+06.
            return {kZero, QStringLiteral("调整数量不是数量最小单位") + QString::number(unit, 'g', 15) +
                               QStringLiteral("的整数倍。")};
        }
    }
    // The accepted text keeps the typed digits without commas and outer blanks: " 1,500 " becomes
    // "1500".
    return {text.trimmed(), QString()};
}

// The business number is sent as "0" whatever entry.BusinNo holds, and the target investment type
// repeats entry.InvestType. Setting entry.BusinNo or entry.TargetInvestType has no effect on this
// request.
TqmPackage UsableMovePacket(const TUsableMoveEntry& entry) {
    const TStockWorkstation workstation = CurrentStockWorkstation();
    const QString zero = QStringLiteral("0");
    return packetOf({{"l_busin_no", zero},
                     {"l_batch_no", entry.BatchNo},
                     {"l_fund_id", entry.FundId},
                     {"l_basecombi_id", entry.CombiId},
                     {"l_target_fund", entry.TargetFund},
                     {"l_target_combi", entry.TargetCombi},
                     {"vc_stockholder_id", entry.StockholderId},
                     {"l_date", entry.Date},
                     {"l_operate_enable_date", entry.OperateEnableDate},
                     {"vc_inter_code", entry.InterCode},
                     {"c_invest_type", entry.InvestType},
                     {"vc_bind_seat", entry.BindSeat},
                     {"c_position_flag", entry.PositionFlag},
                     {"en_occur_amount", entry.Amount},
                     {"vc_busin_opflag", QStringLiteral("261")},
                     {"l_operate_disable_date", zero},
                     {"l_operator_no", GetLoginOperNo()},
                     {"en_price", kZero},
                     {"en_occur_cost", kZero},
                     {"en_occur_profit", kZero},
                     {"c_check_flag", QStringLiteral("2")},
                     {"c_deal_flag", zero},
                     {"c_target_invest_type", entry.InvestType},
                     {"vc_computer_name", workstation.ComputerName},
                     {"vc_mac", workstation.Mac},
                     {"l_check_operator", zero},
                     {"l_frozen_no", zero},
                     {"vc_volserial_no", zero},
                     {"vc_check_memo", zero},
                     {"c_adjust_invest", zero},
                     {"vc_memo", QString()}});
}

// Unlike the transfer, this request does send entry.BusinNo and entry.TargetInvestType, so the
// caller has to fill both; BusinNo otherwise stays at its default "0". The entry's two dates are
// not sent.
TqmPackage UsableGiveBackPacket(const TUsableMoveEntry& entry) {
    const TStockWorkstation workstation = CurrentStockWorkstation();
    return packetOf({{"l_busin_no", entry.BusinNo},
                     {"l_batch_no", entry.BatchNo},
                     {"l_fund_id", entry.FundId},
                     {"l_basecombi_id", entry.CombiId},
                     {"l_target_fund", entry.TargetFund},
                     {"l_target_combi", entry.TargetCombi},
                     {"vc_stockholder_id", entry.StockholderId},
                     {"vc_inter_code", entry.InterCode},
                     {"c_invest_type", entry.InvestType},
                     {"vc_bind_seat", entry.BindSeat},
                     {"c_target_invest_type", entry.TargetInvestType},
                     {"c_position_flag", entry.PositionFlag},
                     {"vc_busin_opflag", QStringLiteral("262")},
                     {"en_occur_amount", entry.Amount},
                     {"vc_computer_name", workstation.ComputerName},
                     {"vc_mac", workstation.Mac},
                     {"vc_volserial_no", QStringLiteral("0")},
                     {"vc_check_memo", QStringLiteral("0")},
                     {"vc_memo", QStringLiteral("Brenvik证券可用回溯")},
                     {"l_operator_no", GetLoginOperNo()}});
}

// Expects StillOpen rows to be counted in Succeeded as well. With Succeeded 5 and StillOpen 2, the
// first line says 3 and the later one 2. Empty parts still take their place in the join and show
// as blank lines.
QString UsableMoveResult(const TUsableMoveRun& run) {
    QStringList lines = {QStringLiteral("划转成功条数:") + QString::number(run.Succeeded - run.StillOpen),
                         QStringLiteral("划转失败条数:") + QString::number(run.Failed),
                         run.Lines,
                         QStringLiteral("有未归还但允许划转成功数:") + QString::number(run.StillOpen),
                         run.StillOpen > 0 ? QStringLiteral("源组合已经向目标组合划转,但是日终未全部归还,允许再划转")
                                           : QString(),
                         QStringLiteral("数据不对未划转数:") + QString::number(run.LeftOut)};
    // The reason is added only when rows were left out, so a complete run ends with the count 0.
    if (run.LeftOut > 0) {
        lines.append(QStringLiteral("划出数量不合法(划转数量大于可用,划转数量小于等于0)"));
    }
    return lines.join(QStringLiteral("\r\n"));
}

// Both counts appear even when they are 0; the failure lines are appended as they come.
QString GiveBackResult(int succeeded, int failed, const QString& lines) {
    return QStringLiteral("回溯成功条数:") + QString::number(succeeded) + QStringLiteral("\r\n") +
           QStringLiteral("回溯失败条数:") + QString::number(failed) + QStringLiteral("\r\n") + lines;
}
