/*
 * Selects the fund and combi pairs of one flow run and sends a move request to the stock service
 * for each pair in turn. StockQuantityMove checks the parameters, reads the pairs through
 * etfCombis and passes them one by one to moveFund, which builds the packet with moveRequest. A
 * failing pair adds a line to the message and the loop goes on, so requests that already succeeded
 * stay in force even when the result is -1.
 */
#include "holdings/positions/dialogs/StockQuantityMove.h"

#include <utility>
#include <vector>

#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/services/OperationService.h"
#include "holdings/positions/review/StockOperationPacket.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The documented selection, with the run number bound where the text gives it.
const QString kSelection = QStringLiteral(
    "select distinct a.l_fund_id,a.l_basecombi_id from tetfbasicinfoserver a,tcombi b where "
    "a.l_basecombi_id=b.l_combi_id and instr('1,3',b.c_combi_status)>0 and a.l_fund_id in (select tfi.l_fund_id "
    "from tflowfundinfo tfi where l_session_no=:session)");

/// The funds and ETF combis of the run, in the order the database gives them.
std::vector<std::pair<int, int>> etfCombis(qlonglong session) {
    // The pairs are copied into a vector, so the query object is gone before the first request is
    // sent.
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.SQL().Add(kSelection);
    query.ParamByName(QStringLiteral("session"))->setAsInteger(session);
    query.Open();
    std::vector<std::pair<int, int>> rows;
    for (; !query.Eof(); query.Next()) {
        rows.emplace_back(int(query.Fields(0)->AsInteger()), int(query.Fields(1)->AsInteger()));
    }
    return rows;
}

TqmPackage moveRequest(int fund, int combi, const TStockWorkstation& workstation) {
    // The date comes from the fund's own business date, so two funds of the same run can carry
    // different dates.
    const QString date = QString::number(FundInfoA(fund).l_business_date);
    const QString zero = QStringLiteral("0");
    TqmPackage packet;
    packet.Add(QStringLiteral("l_busin_no"), zero);
    packet.Add(QStringLiteral("l_batch_no"), zero);
    packet.Add(QStringLiteral("l_date"), date);
    packet.Add(QStringLiteral("l_fund_id"), QString::number(fund));
    packet.Add(QStringLiteral("l_basecombi_id"), combi);
    packet.Add(QStringLiteral("l_target_fund"), zero);
    packet.Add(QStringLiteral("l_target_combi"), zero);
    packet.Add(QStringLiteral("l_operate_enable_date"), date);
    packet.Add(QStringLiteral("l_operate_disable_date"), zero);
    packet.Add(QStringLiteral("l_operator_no"), GetLoginOperNo());
    // Fields that do not apply to this move are still sent, filled with "0" rather than left out.
    // That includes text fields such as vc_memo; vc_check_memo alone goes out empty.
    for (const char* name : {"l_check_operator", "l_frozen_no", "en_occur_amount", "en_price", "en_occur_cost",
                             "en_occur_profit", "c_invest_type", "c_target_invest_type", "c_adjust_invest"}) {
        packet.Add(QString::fromLatin1(name), zero);
    }
    packet.Add(QStringLiteral("c_check_flag"), QStringLiteral("2"));
    packet.Add(QStringLiteral("c_deal_flag"), zero);
    for (const char* name : {"vc_stockholder_id", "vc_bind_seat", "vc_busin_opflag", "vc_inter_code", "vc_memo"}) {
        packet.Add(QString::fromLatin1(name), zero);
    }
    packet.Add(QStringLiteral("vc_check_memo"), QString());
    packet.Add(QStringLiteral("vc_computer_name"), workstation.ComputerName);
    packet.Add(QStringLiteral("vc_mac"), workstation.Mac);
    packet.Add(QStringLiteral("vc_volserial_no"), workstation.VolSerialNo);
    packet.Add(QStringLiteral("vc_isfutures"), zero);
    return packet;
}

/// True when the fund's request was answered without failure.
bool moveFund(int fund, int combi, const TStockWorkstation& workstation) {
    // An exception counts as a failure of this pair alone. Letting it escape would end the
    // caller's loop and leave the remaining pairs without a request.
    try {
        QString reply;
        return SendOperation(QStringLiteral("svc_move_stock"), moveRequest(fund, combi, workstation), reply) >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

int StockQuantityMove(const QString& params, QString& msg) {
    // Field 1 serves only as a gate here: its content is not used further, because the funds are
    // selected by the run number.
    if (SplitField(params, 1, u'|').isEmpty()) {
        msg = QStringLiteral("没有找到需要处理的") + GetFundCaption();
        return -1;
    }
    const QString run = SplitField(params, 11, u'|');
    bool ok = false;
    // An empty field 11, or a number too large for 64 bits, also clears ok and ends in the "not a
    // number" message.
    const qlonglong session = run.trimmed().toLongLong(&ok);
    if (!ok) {
        msg = QStringLiteral("流程批次号[") + run + QStringLiteral("]不是数字!");
        return -1;
    }
    const TStockWorkstation workstation = CurrentStockWorkstation();
    std::vector<std::pair<int, int>> rows;
    try {
        rows = etfCombis(session);
    } catch (const std::exception& error) {
        msg = QStringLiteral("查询ETF组合失败!") + errorMessage(error);
        return -1;
    }
    QString failures;
    for (const auto& [fund, combi] : rows) {
        if (!moveFund(fund, combi, workstation)) {
            // The pairs are distinct but a fund may appear with several combis, so one fund can
            // produce several failure lines. Each line starts with a line break, hence the
            // finished message does too.
            failures += QStringLiteral("\r\n") + GetFundCaption() + u'[' + FundInfoA(fund).vc_fund_name +
                        QStringLiteral("]主动组合证券划转到被动组合操作失败!");
        }
    }
    if (failures.isEmpty()) {
        return 0;
    }
    msg = failures;
    return -1;
}
