/*
 * Decides whether a pending operation may go on by holding its amount against what the position
 * still offers. CheckHoldingEnough reads the row's holding detail if it names one, settles the
 * codes that need no position figures, then fetches the figures once and picks the comparison by
 * code: special rules in a switch, plain ones from a table. CheckFutureAvailable narrows a futures
 * row to the codes and transfers that need a query and leaves the verdict to
 * CheckFutureEnableAmount. True means go on. Each public check clears its message first, so a text
 * found there afterwards belongs to that call.
 */
#include "holdings/positions/review/StockHoldingChecks.h"

#include <functional>
#include <optional>
#include <vector>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/AvailableAmount.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Numbers are converted from this trimmed text, and Qt's conversions give 0 for an empty or
// unreadable one, so a blank number field counts as 0 in the checks.
QString text(const TRowField& row, const char* field) {
    return row(QString::fromLatin1(field)).trimmed();
}

/// Shown when interactive, else handed back.
bool refuse(bool interactive, const QString& refusal, QString& message) {
    if (interactive)
        ShowInfoBox(refusal);
    else
        message = refusal;
    // False in both modes, so a caller can return the call itself as its verdict.
    return false;
}

// Filled by position from the query in readHoldingDetail, so the members must keep the order of
// the selected columns.
struct THoldingDetail {
    double OpenAmount = 0;
    double HoldingAmount = 0;
};

// An empty result stands for a missing row as well as for a failed query; only the failure is
// logged. CheckHoldingEnough answers both with the same refusal.
std::optional<THoldingDetail> readHoldingDetail(qint64 detailId) {
    try {
        TQMQuery query;
        query.setDatabaseName(GetMainDatabaseName());
        query.SQL().Add(QStringLiteral(
            "select l_open_amount, l_holding_amount from tmavuholdingdetail where l_detail_id = :l_detail_id"));
        query.ParamByName(QStringLiteral("l_detail_id"))->setAsInteger(detailId);
        query.Open();
        if (query.IsEmpty())
            return std::nullopt;
        return THoldingDetail{query.Fields(0)->AsFloat(), query.Fields(1)->AsFloat()};
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("取期货开仓持仓失败!") + errorMessage(error));
        return std::nullopt;
    }
}

/// The unsettled sales of the position that a lock of option underlyings may use.
double pendingSettlement(const TRowField& row) {
    // The template is filled twice: with quoted values for the log, so the logged statement reads
    // complete, and with parameter names for the query that runs, which binds its values. A new
    // condition needs a marker, a log value and a parameter.
    const QString statement = QStringLiteral(
        "select nvl(sum(l_settle_amount),0) from tpendsettle where c_status = '1' and c_entrust_direction = '1' and "
        "c_stock_enable_change_flag = '0' and (c_asset_settle_flag = '1' or c_stock_direction = '1') and "
        "l_basecombi_id = %1 and vc_stockholder_id = %2 and vc_inter_code = %3 and c_invest_type = %4 and "
        "vc_bind_seat = %5");
    const QString combi = QString::number(text(row, "l_basecombi_id").toLongLong());
    // Passing all values to one arg() call replaces the markers in a single pass; chained calls
    // would expand a "%1" that happens to stand inside a value.
    WriteHostLog(0, QStringLiteral("sql=") + statement.arg(combi, QuotedStr(text(row, "vc_stockholder_id")),
                                                           QuotedStr(text(row, "vc_inter_code")),
                                                           QuotedStr(text(row, "c_invest_type")),
                                                           QuotedStr(text(row, "vc_bind_seat"))));
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.SQL().Add(statement.arg(QStringLiteral(":combi"), QStringLiteral(":holder"), QStringLiteral(":inter"),
                                  QStringLiteral(":invest"), QStringLiteral(":seat")));
    query.ParamByName(QStringLiteral("combi"))->setAsInteger(combi.toLongLong());
    query.ParamByName(QStringLiteral("holder"))->setAsString(text(row, "vc_stockholder_id"));
    query.ParamByName(QStringLiteral("inter"))->setAsString(text(row, "vc_inter_code"));
    query.ParamByName(QStringLiteral("invest"))->setAsString(text(row, "c_invest_type"));
    query.ParamByName(QStringLiteral("seat"))->setAsString(text(row, "vc_bind_seat"));
    query.Open();
    // A sum without grouping returns one row even when nothing matches, and nvl turns its null
    // into 0, so the field can be read without testing for an empty result.
    return query.Fields(0)->AsFloat();
}

using TFigure = std::function<double(const TGetStockInfo&)>;

// The quantity's name for the refusal text, paired with the function that picks its figure out of
// the fetched position.
struct TComparison {
    const char16_t* name;
    TFigure figure;
};

// One table row: the amount must fit every figure listed. The order counts, since the first
// shortfall supplies the text.
struct TCodeCheck {
    int code;
    const char16_t* operation;
    std::vector<TComparison> comparisons;
};

double usable(const TGetStockInfo& info) {
    return info.EnableAmount;
}
double frozen(const TGetStockInfo& info) {
    return info.FrozenAmount;
}

/// The comparisons of the codes that reduce a figure (202, 203, 204, 207 and 253 have more to them).
const std::vector<TCodeCheck>& codeChecks() {
    static const std::vector<TCodeCheck> checks = {
        {206, u"取消解冻", {{u"可用数量", usable}}},
        {208, u"网上新股待上市数量划转", {{u"网上新股待上市数量", [](auto& i) { return i.UncirculatedAmount; }}}},
        {210, u"网下新股待上市数量划转", {{u"网下新股待上市数量", [](auto& i) { return i.YjUncirculatedAmount; }}}},
        {212,
         u"网上新股待上市数量减少",
         {{u"冻结数量", frozen}, {u"网上新股待上市数量", [](auto& i) { return i.UncirculatedAmount; }}}},
        {214,
         u"配股待上市数量减少",
         {{u"冻结数量", frozen}, {u"配股待上市数量", [](auto& i) { return i.TotalShareout; }}}},
        {216, u"当日配股数量减少", {{u"冻结数量", frozen}, {u"当日配股数量", [](auto& i) { return i.TodayShareout; }}}},
        {218,
         u"红股待上市数量减少",
         {{u"冻结数量", frozen}, {u"红股待上市数量", [](auto& i) { return i.DividendRightAmount; }}}},
        {220,
         u"网下新股待上市数量减少",
         {{u"冻结数量", frozen}, {u"网下新股待上市数量", [](auto& i) { return i.YjUncirculatedAmount; }}}},
        {221, u"新股内部上市", {{u"新股待上市数量", [](auto& i) { return i.UncirculatedAll; }}, {u"冻结数量", frozen}}},
        {222,
         u"红股内部上市",
         {{u"红股待上市数量", [](auto& i) { return i.DividendRightAmount; }}, {u"冻结数量", frozen}}},
        {223,
         u"配股内部上市",
         {{u"配股数量", [](auto& i) { return i.TodayShareout + i.TotalShareout; }}, {u"冻结数量", frozen}}},
        {226,
         u"分销额度减少",
         {{u"解冻数量", [](auto& i) { return i.UnfrozenAmount; }},
          {u"分销额度数量", [](auto& i) { return i.DistributionLimitAmount; }}}},
        {241, u"质押增加", {{u"可用数量", usable}}},
        {242, u"质押减少", {{u"质押数量", [](auto& i) { return i.ImpawnAmount; }}}},
        {251, u"证券内部交易", {{u"可用数量", usable}}},
        {254, u"个股期权标的券解锁", {{u"可用数量", [](auto& i) { return i.LockEnable; }}}},
    };
    return checks;
}

// Stops at the first refusal, so the operator gets one text at most. Code 212 with amount 500,
// FrozenAmount 600 and UncirculatedAmount 400 passes the first comparison and is refused by the
// second.
bool compareAll(bool interactive, QString& message, const TCodeCheck& check, double amount, const TGetStockInfo& info) {
    for (const TComparison& comparison : check.comparisons) {
        if (!CheckAmountAvailable(interactive, QString::fromUtf16(comparison.name), message,
                                  QString::fromUtf16(check.operation), amount, comparison.figure(info)))
            return false;
    }
    return true;
}

/// The open quantity a reduction or transfer of a holding detail may not exceed.
bool holdingDetailCarries(const std::optional<THoldingDetail>& detail, double amount, const QString& refusal,
                          bool interactive, QString& message) {
    // Three ways out, in this order: without a detail there is nothing to compare, a sufficient
    // detail passes, and otherwise refuse() delivers the text and yields false. A detail holding 5
    // refuses an amount of 8.
    return !detail || !FloatLess(detail->HoldingAmount, amount) || refuse(interactive, refusal, message);
}

} // namespace

bool CheckAmountAvailable(bool interactive, const QString& quantityName, QString& message, const QString& operationName,
                          double amount, double available) {
    message.clear();
    QString refusal;
    // A figure already below zero refuses whatever the amount, even 0. Otherwise only a larger
    // amount is refused: with 100 available, 100 passes and 101 does not.
    if (FloatLess(available, 0))
        refusal = QStringLiteral("该组合的") + quantityName + QStringLiteral("已小于零,");
    else if (FloatGreater(amount, available))
        refusal = QStringLiteral("该组合的") + quantityName + QStringLiteral("不足,");
    // The text doubles as the verdict: none was built, so the amount fits.
    if (refusal.isEmpty())
        return true;
    // The box and the collected text are worded differently (不允许进行 against 不允许继续进行), so merging
    // the two branches would change one of them.
    if (interactive)
        ShowInfoBox(refusal + QStringLiteral("不允许进行") + operationName + QStringLiteral("操作!"));
    else
        message = refusal + QStringLiteral("不允许继续进行") + operationName + QStringLiteral("操作!");
    return false;
}

// The order of the steps matters. The holding detail comes first because code 201 needs it before
// the early return, and the position is fetched only for the codes that get past that return.
bool CheckHoldingEnough(const TRowField& row, QString& message, bool interactive) {
    message.clear();
    const qint64 detailId = text(row, "l_detail_id").toLongLong();
    std::optional<THoldingDetail> detail;
    if (detailId > 0) {
        // An id whose detail can't be read is refused for every code. Past this block, detail is
        // filled whenever detailId is above 0, and the dereference for code 201 relies on that.
        detail = readHoldingDetail(detailId);
        if (!detail)
            return refuse(interactive, QStringLiteral("取期货开仓持仓失败!"), message);
    }
    const int code = text(row, "vc_busin_opflag").toInt();
    const double amount = text(row, "en_occur_amount").toDouble();
    if (code == 201 || code == 211 || code == 213 || code == 215 || code == 217 || code == 209 || code == 205) {
        // Of these codes only 201 has a limit, and only with a holding detail and an l_open_date
        // of 0: held plus added may not exceed the opened quantity. Opened 10 and held 7, adding 3
        // passes and adding 4 is refused. The detailId test must stay in front, as it keeps an
        // empty detail from being dereferenced.
        if (detailId < 1 || code != 201 || text(row, "l_open_date").toLongLong() != 0 ||
            !FloatLess(detail->OpenAmount, amount + detail->HoldingAmount))
            return true;
        return refuse(interactive, QStringLiteral("不允许大于该组合的开仓数量,不允许继续进行增加未平仓数量操作!"),
                      message);
    }
    // One struct carries the position's key in and brings the figures back, so the key fields have
    // to be set before the call.
    TGetStockInfo info;
    info.Date = text(row, "l_date");
    info.FundId = text(row, "l_fund_id");
    info.CombiId = text(row, "l_basecombi_id");
    info.InvestType = text(row, "c_invest_type");
    info.PositionFlag = text(row, "c_position_flag");
    info.StockholderId = text(row, "vc_stockholder_id");
    info.BindSeat = text(row, "vc_bind_seat");
    info.InterCode = text(row, "vc_inter_code");
    if (!GetStockHoldingInfo(info)) {
        ShowInfoBox(QStringLiteral("取证券持仓信息失败!"));
        return false;
    }
    switch (code) {
    case 202:
    case 207: {
        // Both codes run the same two comparisons and differ only in wording. The holding detail
        // is tested first, so its text wins when the usable quantity falls short as well.
        const bool reduction = code == 202;
        const QString refusal = QStringLiteral("该组合未平仓数量不足,不允许继续进行") +
                                (reduction ? QStringLiteral("减少") : QStringLiteral("划转")) +
                                QStringLiteral("未平仓数量操作!");
        return holdingDetailCarries(detail, amount, refusal, interactive, message) &&
               CheckAmountAvailable(interactive, QStringLiteral("可用数量"), message,
                                    reduction ? QStringLiteral("证券减少") : QStringLiteral("证券划转"), amount,
                                    info.EnableAmount);
    }
    case 203:
        // The sign picks the figure: +300 needs 300 usable, while -300 is compared by its size and
        // needs 300 frozen.
        return amount >= 0 ? CheckAmountAvailable(interactive, QStringLiteral("可用数量"), message,
                                                  QStringLiteral("证券冻结"), amount, info.EnableAmount)
                           : CheckAmountAvailable(interactive, QStringLiteral("冻结数量"), message,
                                                  QStringLiteral("证券冻结"), -amount, info.FrozenAmount);
    case 204:
        // Zero or more passes at once; -200 needs an UnfrozenAmount of 200.
        return amount >= 0 || CheckAmountAvailable(interactive, QStringLiteral("解冻数量"), message,
                                                   QStringLiteral("证券解冻"), -amount, info.UnfrozenAmount);
    case 253:
        // Unsettled sales count as usable for this lock: 100 usable and 50 pending admit 150. The
        // extra query runs for this code alone, and an exception from it goes on to the caller.
        return CheckAmountAvailable(interactive, QStringLiteral("可用数量"), message,
                                    QStringLiteral("个股期权标的券锁定"), amount,
                                    info.EnableAmount + pendingSettlement(row));
    default:
        break;
    }
    // No code stands in the table twice, so the first match is final.
    for (const TCodeCheck& check : codeChecks()) {
        if (check.code == code)
            return compareAll(interactive, message, check, amount, info);
    }
    // A code with no rule, such as 224 or 231, passes once the position could be read.
    return true;
}

bool CheckFutureEnableAmount(int combiId, const QString& investType, const QString& interCode,
                             const QString& positionFlag, double amount, bool target, bool batch, QString& message) {
    message.clear();
    Q_IN_HK_INSAMOUNT request;
    // The figures are asked for by l_asset_id, not by combi, so two combis under one asset id
    // share them. CheckFutureAvailable builds on this when it skips transfers inside one asset id.
    request.l_asset_id = CombiA(combiId).l_asset_id;
    request.c_invest_type = investType;
    request.vc_inter_code = interCode;
    request.vc_currency_no = StockInfoA(interCode).vc_currency_no;
    Q_OUT_HK_INSAMOUNT reply;
    try {
        GetFutureEnableAmount(request, reply, QStringLiteral("ENTRUST_AMOUNT"));
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("取境外期货可用数量失败!") + errorMessage(error));
        WriteHostLog(0, QStringLiteral("取境外期货可用数量失败!") + errorMessage(error));
        return false;
    }
    // Flag "1" is held against the buy figure and "2" against the sale figure. Any other flag
    // gives false with no text.
    const bool buy = positionFlag == u"1";
    if (!buy && positionFlag != u"2")
        return false;
    // Only a larger amount is a shortfall: 5 against 5 passes, 6 against 5 goes on to the refusal
    // or the question.
    if (!FloatGreater(amount, buy ? reply.l_avl_buy_amount : reply.l_avl_sale_amount))
        return true;
    const QString side = buy ? QStringLiteral("可买") : QStringLiteral("可卖");
    const QString prefix = target ? QStringLiteral("划入组合对应的") : QString();
    if (batch) {
        // The sale refusal of a combi of its own keeps its blank after the comma.
        message =
            prefix + side +
            (!buy && !target ? QStringLiteral("数量不足, 不允许批量复核") : QStringLiteral("数量不足,不允许批量复核"));
        return false;
    }
    // Here the operator decides: Yes turns the shortfall into true, and message stays empty either
    // way.
    return AskYesNo(1, prefix + side + QStringLiteral("数量不足是否允许调整?"));
}

bool CheckFutureAvailable(const TRowField& row, bool collecting, QString& message) {
    message.clear();
    const int code = text(row, "vc_busin_opflag").toInt();
    const QString investType = text(row, "c_invest_type");
    const QString interCode = text(row, "vc_inter_code");
    const QString flag = text(row, "c_position_flag");
    // The contracts are whole numbers.
    const double amount = double(qint64(text(row, "en_occur_amount").toDouble()));
    // Both codes test the row's own combi. The amount was cut toward zero above, so 3.7 is
    // compared as 3.
    if (code == 201 || code == 202)
        return CheckFutureEnableAmount(text(row, "l_basecombi_id").toInt(), investType, interCode, flag, amount, false,
                                       collecting, message);
    if (code != 207)
        return true;
    const int source = text(row, "l_basecombi_id").toInt();
    const int target = text(row, "l_target_combi").toInt();
    // A transfer is tested on the target combi, and only when it crosses from one asset id to
    // another.
    if (CombiA(source).l_asset_id == CombiA(target).l_asset_id)
        return true;
    return CheckFutureEnableAmount(target, investType, interCode, flag, amount, true, collecting, message);
}
