// The deal of the batch futures form: every row to the security service of its code, with its position detail.
#include <cmath>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/reference/FlowFundList.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/FutureOpInput.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"

// Read once per click and used for all rows: the identity goes into the packets, the market list
// into the check of codes 201 and 207.
struct TFutureDeal {
    TDealIdentity Identity;
    QString ForeignMarkets;
};

namespace {

// Compared with the vc_busin_name cell as whole texts, so they must match what the grid holds to
// the letter. The operation is chosen partly by these names and partly by the code in
// VC_BUSIN_OPFLAG.
const QString kOpen = QStringLiteral("新增开仓");
const QString kIncrease = QStringLiteral("未平仓数量增加");
const QString kTransfer = QStringLiteral("持仓划转");

double cellNumber(TQMQuery& rows, const char* field) {
    return rows.FieldByName(QLatin1String(field))->AsFloat();
}

qint64 cellInteger(TQMQuery& rows, const char* field) {
    return rows.FieldByName(QLatin1String(field))->AsInteger();
}

} // namespace

void TfrmFutureOpInput::btnDealClick() {
    if (qryStockIn->IsEmpty()) {
        return;
    }
    // Identity and markets are collected before the first row, so one run works with the same
    // values throughout.
    TFutureDeal deal{ReadDealIdentity(), QString()};
    GetForeignMarkets(deal.ForeignMarkets);
    // dealRow takes no row argument; it reads the current row of qryStockIn. The second function
    // words the closing summary from the two counts.
    DealRows([this, &deal](bool& success, bool& goOn) { return dealRow(deal, success, goOn); },
             [](int successes, int failures) { return DealSummary(successes, failures, QStringLiteral(" 条,")); });
}

// Settles which position detail the row works on. An opening looks for a matching detail and
// otherwise draws a new number, an increase or a transfer must name an existing one, and the
// remaining operations keep the number from the cell.
bool TfrmFutureOpInput::rowDetail(qint64& detail) {
    TQMQuery& rows = *qryStockIn;
    const QString name = CellText(rows, "vc_busin_name");
    detail = cellInteger(rows, "l_detail_id");
    if (name == kOpen) {
        const QString dealNo = CellText(rows, "vc_deal_no");
        // An opening matches on all its keys, date, time and price included, so dealing the same
        // opening again meets the same detail. With several matches the lowest number is taken.
        const auto found = OpenBound(
            QStringLiteral("select k.l_detail_id from tmavuholdingdetail k where k.l_basecombi_id = :combi and "
                           "k.vc_stockholder_id = :holder and k.vc_bind_seat = :seat and k.c_invest_type = :invest "
                           "and k.c_position_flag = :flag and k.vc_inter_code = :code and k.l_open_date = :odate and "
                           "k.l_open_time = :otime and k.en_open_price = :price and ") +
                (dealNo.isEmpty() ? QStringLiteral("k.vc_deal_no is null") : QStringLiteral("k.vc_deal_no = :deal")) +
                QStringLiteral(" order by k.l_detail_id"),
            {{QStringLiteral("combi"), cellInteger(rows, "L_BASECOMBI_ID")},
             {QStringLiteral("holder"), CellText(rows, "VC_STOCKHOLDER_ID")},
             {QStringLiteral("seat"), CellText(rows, "VC_BIND_SEAT")},
             {QStringLiteral("invest"), CellText(rows, "C_INVEST_TYPE")},
             {QStringLiteral("flag"), CellText(rows, "c_position_flag")},
             {QStringLiteral("code"), CellText(rows, "VC_INTER_CODE")},
             {QStringLiteral("odate"), cellInteger(rows, "l_open_date")},
             {QStringLiteral("otime"), cellInteger(rows, "l_open_time")},
             {QStringLiteral("price"), cellNumber(rows, "EN_PRICE")},
             {QStringLiteral("deal"), dealNo}});
        detail = found->IsEmpty() ? 0 : found->Fields(0)->AsInteger();
        // Covers both no match and a stored number below 1.
        if (detail < 1) {
            detail = ExecuteSQL(QStringLiteral("select seqgeneral.nextval from dual")).toLongLong();
        }
        return true;
    }
    if (name == kIncrease || name == kTransfer) {
        // Only the existence of the detail counts; the selected values are not read.
        const auto found = OpenBound(QStringLiteral("select l_business_open_date, en_open_price from "
                                                    "tmavuholdingdetail where l_detail_id = :detail"),
                                     {{QStringLiteral("detail"), detail}});
        if (found->IsEmpty()) {
            // The user is told here, because dealRow returns an empty text for this case and
            // clears goOn.
            ShowInfoBox(name + QStringLiteral(":取得的持仓明细信息失败!"));
            return false;
        }
    }
    return true;
}

// Turns a target cost into the change that leads to it: target 1500 with a current cost of 1200
// gives 300. Without a matching position `change` keeps the value it came with and the row goes
// on. On false, `result` holds the text for the row.
bool TfrmFutureOpInput::targetCostChange(double& change, QString& result) {
    TQMQuery& rows = *qryStockIn;
    const qint64 fund = cellInteger(rows, "L_FUND_ID");
    const qint64 date = cellInteger(rows, "L_OPERATE_ENABLE_DATE");
    // The current tables serve only the business date of the fund; for any other date the history
    // tables are asked.
    const bool history = date != GetFundBusinessDate(int(fund));
    const QString sql =
        QStringLiteral("select :target-a.EN_CURRENT_COST Changeinvest from %1 a, %2 b where a.l_unit_id = "
                       "b.l_unit_id(+) and a.l_date = b.l_date(+) and a.l_date = :enable_date and a.l_fund_id = :fund "
                       "and a.l_basecombi_id = :combi and a.vc_stockholder_id = :holder and a.vc_bind_seat = :seat and "
                       "a.vc_inter_code = :code and a.c_invest_type = :invest and a.c_position_flag = :flag")
            .arg(history ? QStringLiteral("thisunitstock") : QStringLiteral("tunitstock"),
                 history ? QStringLiteral("thisspecstock") : QStringLiteral("tspecstock"));
    try {
        const auto found = OpenBound(sql, {{QStringLiteral("target"), cellNumber(rows, "EN_OCCUR_COST")},
                                           {QStringLiteral("enable_date"), date},
                                           {QStringLiteral("fund"), fund},
                                           {QStringLiteral("combi"), cellInteger(rows, "L_BASECOMBI_ID")},
                                           {QStringLiteral("holder"), CellText(rows, "VC_STOCKHOLDER_ID")},
                                           {QStringLiteral("seat"), CellText(rows, "VC_BIND_SEAT")},
                                           {QStringLiteral("code"), CellText(rows, "VC_INTER_CODE")},
                                           {QStringLiteral("invest"), CellText(rows, "C_INVEST_TYPE")},
                                           {QStringLiteral("flag"), CellText(rows, "c_position_flag")}});
        if (!found->IsEmpty()) {
            change = found->Fields(0)->AsFloat();
            // The packet carries the cost with two decimals, so a smaller difference could not be
            // sent properly: 1000.004 against 1000 counts as equal.
            if (std::fabs(change) < 0.01) {
                // dealRow recognises this outcome by the first words of the text and counts the
                // row as a success; keep the two in step.
                result = QStringLiteral("无需处理(目标成本与源成本相同)");
                return false;
            }
        }
    } catch (const MavuError& error) {
        WriteHostLog(0, QStringLiteral("目标成本转化为变动成本失败(FutureOpInput/targetCostChange)") + error.message() +
                            QStringLiteral(" The Sql is:") + sql);
        result = DealFailure(QStringLiteral("目标成本转化为变动成本失败"));
        return false;
    }
    return true;
}

// Most items are copied from the current row. The detail number and the cost change are passed in
// because dealRow may have replaced what the cells say.
void TfrmFutureOpInput::fillPacket(TqmPackage& packet, const TFutureDeal& deal, qint64 detail, double costChange) {
    TQMQuery& rows = *qryStockIn;
    const QString code = CellText(rows, "VC_BUSIN_OPFLAG");
    const auto text = [&rows](const char* field) { return CellText(rows, field); };
    packet.Clear();
    packet.Add(QStringLiteral("c_position_flag"), text("c_position_flag"));
    packet.Add(QStringLiteral("l_detail_id"), QString::number(detail));
    packet.Add(QStringLiteral("l_busin_no"), QStringLiteral("0"));
    packet.Add(QStringLiteral("l_batch_no"), QStringLiteral("0"));
    packet.Add(QStringLiteral("l_date"), GetFundBusinessDate(text("L_FUND_ID").toInt()));
    // The items bear the names of their columns, so one loop serves both.
    for (const char* field :
         {"l_fund_id", "l_basecombi_id", "l_target_fund", "l_target_combi", "l_operate_enable_date"}) {
        packet.Add(QLatin1String(field), text(field));
    }
    packet.Add(QStringLiteral("l_operate_disable_date"), QStringLiteral("0"));
    packet.Add(QStringLiteral("l_operator_no"), deal.Identity.OperatorNo);
    packet.Add(QStringLiteral("l_check_operator"), QStringLiteral("0"));
    packet.Add(QStringLiteral("l_frozen_no"), QStringLiteral("0"));
    packet.Add(QStringLiteral("en_occur_amount"), text("en_occur_amount"));
    packet.Add(QStringLiteral("en_price"), text("en_price"));
    packet.Add(QStringLiteral("en_occur_cost"), QString::number(costChange, 'f', 2));
    packet.Add(QStringLiteral("en_occur_profit"), QStringLiteral("0"));
    packet.Add(QStringLiteral("c_invest_type"), text("c_invest_type"));
    packet.Add(QStringLiteral("c_target_invest_type"), text("c_target_invest_type"));
    // Code 209 does not take the flag from the row: it sends "1" when there is a cost to change
    // and leaves the item out when the change is 0.
    if (code != u"209") {
        packet.Add(QStringLiteral("c_adjust_invest"), text("c_adjust_invest"));
    } else if (costChange != 0) {
        packet.Add(QStringLiteral("c_adjust_invest"), QStringLiteral("1"));
    }
    packet.Add(QStringLiteral("c_check_flag"), 2);
    packet.Add(QStringLiteral("c_deal_flag"), QStringLiteral("0"));
    for (const char* field : {"vc_stockholder_id", "vc_bind_seat", "vc_busin_opflag", "vc_inter_code"}) {
        packet.Add(QLatin1String(field), text(field));
    }
    // The suffix is added before the cut, so the limit of 64 covers both; with a long memo it is
    // the suffix that gets shortened or lost.
    packet.Add(QStringLiteral("vc_memo"), CutStrByBytes(text("vc_memo") + QStringLiteral("(批量业务处理)"), 64));
    packet.Add(QStringLiteral("vc_check_memo"), QString());
    packet.Add(QStringLiteral("vc_computer_name"), deal.Identity.ComputerName);
    packet.Add(QStringLiteral("vc_mac"), deal.Identity.Mac);
    packet.Add(QStringLiteral("vc_volserial_no"), deal.Identity.MachineId);
    // The detail of an opening may not exist yet, so its date, time and deal number go along.
    if (text("vc_busin_name") == kOpen) {
        packet.Add(QStringLiteral("l_open_date"), text("l_open_date"));
        packet.Add(QStringLiteral("l_open_time"), text("l_open_time"));
        packet.Add(QStringLiteral("vc_deal_no"), text("vc_deal_no"));
    }
    // Code 209 sends -1 whatever rowDetail has found. This has to come after the general
    // l_detail_id above.
    if (code == u"209") {
        packet.Put(QStringLiteral("l_detail_id"), QStringLiteral("-1"));
    }
}

// Returns the text for the row and sets `success` when the row is done or needs nothing. The
// checks run before the packet is built, and each one that fails returns early, so nothing has
// been sent by then.
QString TfrmFutureOpInput::dealRow(TFutureDeal& deal, bool& success, bool& goOn) {
    TQMQuery& rows = *qryStockIn;
    const int code = CellText(rows, "VC_BUSIN_OPFLAG").toInt();
    const QString refusal = RightsRefusal(code == 207 || code == 208 || code == 210);
    if (!refusal.isEmpty()) {
        return refusal;
    }
    qint64 detail = 0;
    // The only exit that clears goOn; the other refusals concern just their own row.
    if (!rowDetail(detail)) {
        goOn = false;
        return {};
    }
    const QString interCode = CellText(rows, "VC_INTER_CODE");
    if (code == 201 || code == 207) {
        // Codes 201 and 207 must be in a market of the list fetched at the start, and only they go
        // through the amount check; other codes skip both.
        if (!IsInList(StockInfoA(interCode).c_market_no, deal.ForeignMarkets, QStringLiteral(","))) {
            return DealFailure(QString());
        }
        // A transfer is checked against the combi that receives the position, the rest against
        // their own.
        const bool transfer = CellText(rows, "vc_busin_name") == kTransfer;
        QString msg;
        if (!CheckFutureEnableAmount(CellText(rows, transfer ? "L_TARGET_COMBI" : "L_BASECOMBI_ID"),
                                     CellText(rows, "C_INVEST_TYPE"), interCode, msg, transfer,
                                     int(cellNumber(rows, "EN_OCCUR_AMOUNT")), CellText(rows, "c_position_flag"))) {
            return DealFailure(msg);
        }
    }
    // Normally the cell is the change itself. For code 209 with c_post_type "1" it is the target
    // cost, and targetCostChange replaces it with the difference before the packet is filled.
    double costChange = cellNumber(rows, "EN_OCCUR_COST");
    if (code == 209 && CellText(rows, "c_post_type") == u"1") {
        QString result;
        if (!targetCostChange(costChange, result)) {
            // False has two meanings here: nothing to adjust, which counts as a success, or a
            // failed query, which does not.
            success = result.startsWith(QStringLiteral("无需处理"));
            return result;
        }
    }
    TqmPackage packet;
    fillPacket(packet, deal, detail, costChange);
    const QString service = BatchOpService(code, false);
    // Looked up before the test for zero amounts, so a code without a service fails even when the
    // row has nothing to send.
    if (service.isEmpty()) {
        return DealFailure(QStringLiteral("找不到该业务类别对应的服务"));
    }
    // With neither amount nor cost there is nothing to book, so the row succeeds without a call.
    // Other codes are sent even with zeros.
    if ((code == 201 || code == 202) && FloatEqual(cellNumber(rows, "EN_OCCUR_AMOUNT"), 0) &&
        FloatEqual(costChange, 0)) {
        success = true;
        return QStringLiteral("无需处理");
    }
    const QString sent = SendOperation(service, packet, success);
    // A success without a text of its own gets one here; any other text, including that of a
    // failure, is passed on unchanged.
    return success && sent.isEmpty() ? QStringLiteral("操作成功") : sent;
}
