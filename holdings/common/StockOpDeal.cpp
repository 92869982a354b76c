// The deal of the batch stock frame: every row to the security service of its code.
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/StockOpInput.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/QmPackage.h"

// What stays the same for every row of one deal run: btnDealClick reads it once and hands it to
// dealRow and fillPacket, so a parameter changed during the run cannot split the batch.
struct TStockDeal {
    TDealIdentity Identity;
    QString ReviewMode; ///< system parameter 60701
};

namespace {

/// The first text whose condition holds; "" when none does.
QString firstProblem(std::initializer_list<std::pair<bool, const char*>> checks) {
    for (const auto& [holds, text] : checks) {
        if (holds) {
            return QString::fromUtf8(text);
        }
    }
    return QString();
}

} // namespace

// Works on the given figures alone and reads no data, so holdingProblem must have filled them
// first. Each code is measured against the quantity it draws on, and an amount exactly equal to
// that quantity passes.
QString StockHoldingProblem(int code, double amount, const TGetStockInfo& info) {
    switch (code) {
    case 202:
        return firstProblem({{FloatLess(info.EnableAmount, 0), "证券的可用数量已小于等于零,不允许继续减少!"},
                             {FloatLess(info.EnableAmount, amount), "证券的可用数量不足,不允许继续减少!"}});
    case 203:
        // A positive amount takes from the available quantity: 600 against 500 available is
        // refused. Otherwise the amount gives frozen quantity back, so the sum is tested: -400
        // with 300 frozen leaves -100 and is refused, while -300 leaves 0 and passes.
        if (FloatGreater(amount, 0)) {
            return firstProblem({{FloatLess(info.EnableAmount, amount), "证券的可用数量小于冻结数量,不允许进行操作!"}});
        }
        return firstProblem({{FloatLess(info.FrozenAmount, 0), "证券的冻结数量已小于零,不允许进行操作!"},
                             {FloatLess(amount + info.FrozenAmount, 0), "证券的冻结数量不足,不允许进行操作!"}});
    case 204:
        return firstProblem({{FloatLess(info.UnfrozenAmount, 0), "证券的解冻数量已小于零,不允许进行操作!"},
                             {FloatLess(amount + info.UnfrozenAmount, 0), "证券的解冻数量不足,不允许进行操作!"}});
    case 207:
    case 251:
        return firstProblem({{FloatLess(info.EnableAmount, amount), "源组合的可用数量不足"}});
    case 208:
        return firstProblem({{FloatLess(info.UncirculatedAmount, amount), "源组合的网上新股待上市数量不足"}});
    case 210:
        return firstProblem({{FloatLess(info.YjUncirculatedAmount, amount), "源组合的网下新股待上市数量不足"}});
    case 212:
        return firstProblem(
            {{FloatLess(info.UncirculatedAmount, 0), "证券的网上新股待上市数量已小于等于零,不允许继续减少!"},
             {FloatLess(info.UncirculatedAmount, amount), "证券的网上新股待上市数量不足,不允许继续减少!"}});
    case 220: {
        // This code needs the amount in two quantities at once, and the frozen one is reported
        // first. With 800 frozen, 500 in YjUncirculatedAmount and an amount of 600, the first test
        // passes and the second refuses.
        const QString frozen =
            firstProblem({{FloatLess(info.FrozenAmount, 0), "证券的冻结数量已小于等于零,不允许继续减少!"},
                          {FloatLess(info.FrozenAmount, amount), "证券的冻结数量不足,不允许继续减少!"}});
        if (!frozen.isEmpty()) {
            return frozen;
        }
        return firstProblem(
            {{FloatLess(info.YjUncirculatedAmount, 0), "证券的网下新股待上市数量已小于等于零,不允许继续减少!"},
             {FloatLess(info.YjUncirculatedAmount, amount), "证券的网下新股待上市数量不足,不允许继续减少!"}});
    }
    case 221:
        return firstProblem({{FloatLess(info.UncirculatedAll, amount), "证券的上市数量不能大于待上市数量!"}});
    default:
        // Codes without a case of their own, such as 201, have no holding to run short of here and
        // are never refused by this check.
        return QString();
    }
}

void TfrmStockOpInput::btnDealClick() {
    if (qryStockIn->IsEmpty()) {
        return;
    }
    // The lambdas below hold this object by reference, so they are valid only while this call runs
    // and must not be kept for later.
    const TStockDeal deal{ReadDealIdentity(), GetSysParameter(60701, QStringLiteral("0"))};
    // Kept in a member because dealRow consults it for each row and HoldingCheckMode shows it
    // afterwards.
    m_holdingCheck = GetSysParameter(61074, QStringLiteral("1"));
    DealRows([this, &deal](bool& success, bool&) { return dealRow(deal, success); },
             [&deal](int successes, int failures) {
                 return DealSummary(successes, failures,
                                    deal.ReviewMode.contains(u'2') ? QStringLiteral(" 条,需要复核")
                                                                   : QStringLiteral(" 条,"));
             });
}

// Looks up the holding behind the row the query stands on, keyed by date, fund, combi, investment
// type, stockholder, seat and security. The combi is the row's own and not its target, so a
// transfer is measured against the side that gives.
QString TfrmStockOpInput::holdingProblem() {
    TQMQuery& rows = *qryStockIn;
    TGetStockInfo info;
    info.Date = CellText(rows, "L_OPERATE_ENABLE_DATE");
    info.FundId = CellText(rows, "L_FUND_ID");
    info.CombiId = CellText(rows, "L_BASECOMBI_ID");
    info.InvestType = CellText(rows, "C_INVEST_TYPE");
    info.StockholderId = CellText(rows, "VC_STOCKHOLDER_ID");
    info.BindSeat = CellText(rows, "VC_BIND_SEAT");
    info.InterCode = CellText(rows, "VC_INTER_CODE");
    GetStockHoldingInfo(info);
    return StockHoldingProblem(CellText(rows, "VC_BUSIN_OPFLAG").toInt(),
                               rows.FieldByName(QStringLiteral("EN_OCCUR_AMOUNT"))->AsFloat(), info);
}

// Builds the request from the current row, the operator's identity and fixed values. The packet is
// cleared first, so nothing of an earlier row can remain in it.
void TfrmStockOpInput::fillPacket(TqmPackage& packet, const TStockDeal& deal) {
    TQMQuery& rows = *qryStockIn;
    // One name serves both as the packet key and as the column read, so a field added to these
    // lists must also exist in the grid's query.
    const auto add = [&packet, &rows](std::initializer_list<const char*> fields) {
        for (const char* field : fields) {
            packet.Add(QLatin1String(field), CellText(rows, field));
        }
    };
    packet.Clear();
    packet.Add(QStringLiteral("l_busin_no"), QStringLiteral("0"));
    packet.Add(QStringLiteral("l_batch_no"), QStringLiteral("0"));
    // The date of the operation is the fund's own business date, whereas the dates on which it
    // takes effect and lapses come from the row.
    packet.Add(QStringLiteral("l_date"), GetFundBusinessDate(CellText(rows, "L_FUND_ID").toInt()));
    add({"l_fund_id", "l_basecombi_id", "l_target_fund", "l_target_combi", "l_operate_enable_date",
         "l_operate_disable_date"});
    packet.Add(QStringLiteral("l_operator_no"), deal.Identity.OperatorNo);
    packet.Add(QStringLiteral("l_check_operator"), QStringLiteral("0"));
    packet.Add(QStringLiteral("l_frozen_no"), QStringLiteral("0"));
    add({"en_occur_amount", "en_price", "en_occur_cost", "en_occur_profit", "c_invest_type", "c_target_invest_type",
         "c_adjust_invest"});
    packet.Add(QStringLiteral("c_check_flag"), 2);
    packet.Add(QStringLiteral("c_deal_flag"), QStringLiteral("0"));
    add({"vc_stockholder_id", "vc_bind_seat", "vc_busin_opflag", "vc_inter_code"});
    // The batch mark is appended before the cut, so the limit of 64 bytes covers both. A memo of
    // 60 bytes leaves at most 4 bytes for the mark, and a memo of 64 bytes leaves none.
    packet.Add(QStringLiteral("vc_memo"),
               CutStrByBytes(CellText(rows, "vc_memo") + QStringLiteral("(批量业务处理)"), 64));
    packet.Add(QStringLiteral("vc_check_memo"), QString());
    packet.Add(QStringLiteral("vc_computer_name"), deal.Identity.ComputerName);
    packet.Add(QStringLiteral("vc_mac"), deal.Identity.Mac);
    packet.Add(QStringLiteral("vc_volserial_no"), deal.Identity.MachineId);
    add({"c_position_flag"});
    packet.Add(QStringLiteral("c_judge_check"),
               deal.ReviewMode.contains(u'2') ? QStringLiteral("1") : QStringLiteral("0"));
}

// Returns the result text of the row and sets success only where the row was sent or needed
// nothing. A refusal returns early and leaves success as the caller passed it. Rights come before
// the holding check, so no holding is read for a row the operator may not deal.
QString TfrmStockOpInput::dealRow(const TStockDeal& deal, bool& success) {
    TQMQuery& rows = *qryStockIn;
    const int code = CellText(rows, "VC_BUSIN_OPFLAG").toInt();
    // The four codes flagged here are those whose holding problems speak of a source combi.
    const QString refusal = RightsRefusal(code == 207 || code == 208 || code == 210 || code == 251);
    if (!refusal.isEmpty()) {
        return refusal;
    }
    QString problem;
    // Mode "1" skips the holding check. Mode "2" runs it but only carries the problem into the
    // final text, and any other value turns the problem into a refusal.
    if (m_holdingCheck != u"1") {
        problem = holdingProblem();
        if (m_holdingCheck != u"2" && !problem.isEmpty()) {
            return problem + QStringLiteral(",不允许操作");
        }
    }
    TqmPackage packet;
    fillPacket(packet, deal);
    const QString service = BatchOpService(code, true);
    if (service.isEmpty()) {
        return DealFailure(QStringLiteral("找不到该业务类别对应的服务"));
    }
    // An increase or decrease that moves neither quantity nor cost is counted as done without
    // calling the service. A row with amount 0 and cost 50 is still sent.
    if ((code == 201 || code == 202) && FloatEqual(rows.FieldByName(QStringLiteral("EN_OCCUR_AMOUNT"))->AsFloat(), 0) &&
        FloatEqual(rows.FieldByName(QStringLiteral("EN_OCCUR_COST"))->AsFloat(), 0)) {
        success = true;
        return QStringLiteral("无需处理");
    }
    const QString sent = SendOperation(service, packet, success);
    // Text from the sender is shown as it is, even on success, and takes precedence over the
    // holding hint below.
    if (!success || !sent.isEmpty()) {
        return sent;
    }
    return m_holdingCheck == u"2" && !problem.isEmpty() ? QStringLiteral("操作成功(提示:") + problem + u')'
                                                        : QStringLiteral("操作成功");
}
