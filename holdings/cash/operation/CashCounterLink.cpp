/*
 * Tells the counter system about a cash business record and then records that it was linked.
 * NotifyCounterCash translates the operation flag into a command, builds the packet, makes the
 * call and updates the record's status. Once the counter has accepted, the result stays true even
 * if the status cannot be saved; the numbers then go into a list held in memory.
 * CounterLinkBlocked reads that list, and callers must ask it before notifying, because
 * NotifyCounterCash does not.
 */
#include "holdings/cash/operation/CashCounterLink.h"

#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/r7/QmSyncBar.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/CashLedger.h"

namespace {

struct CodeCommand {
    const char16_t* code;
    int command;
    const char* kind;
};

constexpr CodeCommand kCommands[] = {{u"101", 1003, "1"}, {u"102", 1004, "0"}, {u"103", 1001, "0"},
                                     {u"104", 1002, "1"}, {u"105", 1005, "0"}, {u"106", 1006, "1"}};

// One list for the whole process, created on first use. Entries are added but not removed, so a
// block lasts until the program ends.
QStringList& blocked() {
    static QStringList numbers;
    return numbers;
}

void markLinked(const QString& businNo) {
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    // The condition on status '6' makes a repeat harmless to the data: a record already at '7'
    // matches no row. The conversion to a number keeps other text out of the statement; what is no
    // number becomes 0.
    query.SQL().Add(QStringLiteral("update tcashbusiness set c_gx_cash_linked_status = '7' where "
                                   "c_gx_cash_linked_status= '6' and l_busin_no = ") +
                    QString::number(businNo.trimmed().toLongLong()));
    query.ExecSQL();
}

} // namespace

// Fills `command` just when the trimmed flag is in the table; otherwise it stays untouched and
// false is returned. An amount that is no number enters CashBusinessFlag as 0.
bool CounterCommandOf(const QString& opFlag, const QString& endDate, const QString& amount, TCounterCommand& command) {
    const QString code = opFlag.trimmed();
    for (const CodeCommand& entry : kCommands) {
        if (code == QStringView(entry.code)) {
            command.Command = entry.command;
            command.BusinType = QString::fromLatin1(entry.kind);
            command.BusinFlag = CashBusinessFlag(code, endDate.trimmed(), amount.trimmed().toDouble());
            return true;
        }
    }
    return false;
}

TqmPackage CounterCashPacket(const TCounterCommand& command, const QString& assetId, const QString& currentNo,
                             const QString& currencyNo, const QString& tradeDate, const QString& endDate,
                             const QString& amount, const QString& businNo, const QString& tellerCode) {
    TqmPackage packet;
    packet.Add(QStringLiteral("l_operator_no"), GetLoginOperNo());
    packet.Add(QStringLiteral("l_asset_id"), assetId);
    packet.Add(QStringLiteral("vc_teller_code"), tellerCode);
    packet.Add(QStringLiteral("vc_currency_no"), currencyNo);
    packet.Add(QStringLiteral("c_busin_type"), command.BusinType);
    packet.Add(QStringLiteral("en_occur_balance"), amount);
    packet.Add(QStringLiteral("l_end_date"), endDate);
    packet.Add(QStringLiteral("l_trade_date"), tradeDate);
    packet.Add(QStringLiteral("l_serial_no"), businNo);
    packet.Add(QStringLiteral("l_busin_flag"), QString::number(command.BusinFlag));
    packet.Add(QStringLiteral("l_current_no"), currentNo);
    return packet;
}

bool NotifyCounterCash(const QString& opFlag, const QString& assetId, QString& msg, const QString& currentNo,
                       const QString& currencyNo, const QString& tradeDate, const QString& endDate,
                       const QString& amount, const QString& businNo, const QString& tellerCode,
                       const QString& rowBusinNo) {
    msg.clear();
    TCounterCommand command;
    // An unknown flag ends here, before anything is sent or logged.
    if (!CounterCommandOf(opFlag, endDate, amount, command)) {
        msg = QStringLiteral("业务类别[") + opFlag + QStringLiteral("]不能进行资金联动");
        return false;
    }
    WriteHostLog(0, QStringLiteral("通知柜台资金联动:操作员=") + GetLoginOperNo() + QStringLiteral(",业务编号=") +
                        businNo + QStringLiteral(",柜员代码=") + tellerCode);
    const TqmPackage packet =
        CounterCashPacket(command, assetId, currentNo, currencyNo, tradeDate, endDate, amount, businNo, tellerCode);
    if (!SyncBarCall(command.Command, packet.GetText(), msg)) {
        return false;
    }
    // Drops whatever text the successful call left, since CounterLinkText would show it as a note
    // behind the success message.
    msg.clear();
    QStringList numbers = {businNo.trimmed()};
    // The row's own number is marked too when it differs: "501" with " 501 " gives one update,
    // "501" with "502" gives two.
    if (!rowBusinNo.trimmed().isEmpty() && rowBusinNo.trimmed() != numbers.first()) {
        numbers.append(rowBusinNo.trimmed());
    }
    // The counter has already accepted, so reporting failure here would invite a second
    // notification. The update is tried twice instead; the second round starts from the first
    // number again, which the status condition in markLinked allows.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            for (const QString& number : numbers) {
                markLinked(number);
            }
            return true;
        } catch (const std::exception& error) {
            if (attempt == 1) {
                WriteHostLog(0, QStringLiteral("柜台已接受业务") + businNo +
                                    QStringLiteral("的资金联动,联动状态保存失败:") + errorMessage(error));
            }
        }
    }
    // Both numbers are blocked, even if one of them was saved before the exception.
    blocked().append(numbers);
    msg = QStringLiteral("联动状态未能保存,本次登录内不能再对该记录进行资金联动.");
    return true;
}

bool CounterLinkBlocked(const QString& businNo) {
    // Trimmed like the stored numbers, so surrounding spaces do not hide a block.
    return blocked().contains(businNo.trimmed());
}

QString CounterLinkText(bool linked, const QString& msg) {
    // The meaning of `msg` depends on `linked`: the reason of a failure, or an optional note after
    // a success.
    if (!linked) {
        return QStringLiteral("通知柜台资金联动失败！失败原因:\r\n") + msg;
    }
    return msg.isEmpty() ? QStringLiteral("通知柜台资金联动成功！")
                         : QStringLiteral("通知柜台资金联动成功！\r\n") + msg;
}
