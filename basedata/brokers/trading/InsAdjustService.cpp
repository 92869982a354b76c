/*
 * Builds the packet for one holding adjustment, sends it over Tuxedo and reduces the reply to
 * success or a reason. CallInsAdjust takes its text from InsAdjustRequestText, so the logged input
 * is exactly what was sent. A call can fail in two ways: the call itself returns a negative value,
 * or it succeeds and replyFailure finds an error in the reply packet.
 */
#include "basedata/brokers/trading/InsAdjustService.h"

#include <optional>

#include "common/comm/qmComm.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

namespace {

const QString kService = QStringLiteral("svc_mavu_insAdjust");

// The flag matters only for a value of exactly 0, which then goes out as the integer 0. Any other
// value keeps its 4 decimals, whatever the flag.
void addAmount(TqmPackage& packet, const QString& name, double value, bool zeroAsInteger) {
    if (zeroAsInteger && value == 0) {
        packet.Add(name, 0);
    } else {
        packet.Add(name, value, 4);
    }
}

/// The reply's failure; none for ErrCode 0.
std::optional<QString> replyFailure(const QString& reply) {
    const TqmPackage packet(reply);
    int code = 0;
    // A reply that carries no ErrCode cannot count as success, so its whole text becomes the
    // reason.
    if (!packet.GetItem(QStringLiteral("ErrCode"), code)) {
        return reply;
    }
    if (code == 0) {
        return std::nullopt;
    }
    QString message;
    packet.GetItem(QStringLiteral("ErrMsg"), message);
    // An empty text is still an engaged optional, so the caller reports a failure even when there
    // is no message to show.
    return message;
}

} // namespace

QString InsAdjustRequestText(const TInsAdjustRequest& request) {
    TqmPackage packet;
    packet.Add(QStringLiteral("l_instance_id"), request.InstanceId);
    packet.Add(QStringLiteral("l_fund_id"), request.FundId);
    packet.Add(QStringLiteral("l_combi_id"), request.CombiId);
    packet.Add(QStringLiteral("vc_inter_code"), request.InterCode);
    packet.Add(QStringLiteral("c_invest_type"), request.InvestType);
    packet.Add(QStringLiteral("c_position_flag"), request.PositionFlag);
    packet.Add(QStringLiteral("vc_bind_seat"), request.BindSeat);
    packet.Add(QStringLiteral("vc_stockholder_id"), request.StockholderId);
    packet.Add(QStringLiteral("c_operator_type"), request.OperatorType);
    packet.Add(QStringLiteral("c_combi_changed"), request.CombiChanged);
    packet.Add(QStringLiteral("en_adjust_amount"), QString::number(request.AdjustAmount));
    addAmount(packet, QStringLiteral("en_adjuct_invest"), request.AdjustInvest, request.ZeroAsInteger);
    addAmount(packet, QStringLiteral("en_adjust_profit"), request.AdjustProfit, request.ZeroAsInteger);
    // Operator and workstation are read here at build time, not from the request, so a caller
    // cannot set them.
    packet.Add(QStringLiteral("l_operator_no"), GetLoginOperNo());
    TqmComputerInfo info;
    qmGetComputerInfo(info);
    packet.Add(QStringLiteral("vc_computer_name"), info.ComputerName);
    packet.Add(QStringLiteral("vc_mac"), info.MacAddress);
    packet.Add(QStringLiteral("vc_volserial_no"), info.MachineId);
    return packet.GetText();
}

bool CallInsAdjust(const TInsAdjustRequest& request, QString& message) {
    const QString text = InsAdjustRequestText(request);
    WriteHostLog(5, QStringLiteral("[svc_mavu_insAdjust]输入参数:") + text);
    QString reply;
    if (Tuxedo::CallService(kService, text, reply) < 0) {
        WriteHostLog(0, QStringLiteral("[svc_mavu_insAdjust]服务调用失败:") + reply);
        message = reply;
        return false;
    }
    WriteHostLog(5, QStringLiteral("[svc_mavu_insAdjust]返回参数:") + reply);
    const std::optional<QString> failure = replyFailure(reply);
    if (!failure) {
        // Clears whatever text the caller's variable held before, so success leaves no old reason
        // behind.
        message.clear();
        return true;
    }
    message = *failure;
    WriteHostLog(0, QStringLiteral("[svc_mavu_insAdjust]errMsg=") + message);
    return false;
}
