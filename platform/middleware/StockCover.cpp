/*
 * Refuses a stock operation that would take more than the position has, reading figures through
 * StockPositions and writing nothing. CheckStockAmountSign judges the sign alone and needs no
 * database. CheckStockCover then rejects transfers onto their own source, checks a futures holding
 * detail if the row names one, and finally uses a table to pick the figure that the operation code
 * and the amount's sign draw on. A code and sign without a table entry passes that last step, and
 * each refusal is a MavuError.
 */
#include "platform/middleware/StockCover.h"

#include <array>

#include "platform/base/MavuError.h"
#include "platform/middleware/ServiceRequest.h"

namespace {

/// The figure an operation takes from and the texts of its refusal (already at or below 0, short).
struct Cover {
    int code;
    int sign;           ///< the amount's sign that takes from the figure
    const char* figure; ///< a column of tunitstock, or of tspecstock when `special`
    bool special;
    // Used when the figure is below 0, and also at 0 for a positive amount if this text differs
    // from `shortfall`.
    const char16_t* belowZero;
    const char16_t* shortfall;
};

// Shared by the table and StockMoveShortText, so both give the same wording.
constexpr const char16_t kMoveShort[] = u"证券的可用数量不足,不允许划转!";

// The first entry matching both code and sign decides, so a pair should appear once. Code 203 has
// two entries: a positive amount draws on the movable units, a negative one on l_frozen_amount.
// Code 204 is listed only for negative amounts.
constexpr std::array<Cover, 19> kCovers = {{
    {202, 1, kMovableUnits, false, u"证券的可用数量已小于等于零,不允许继续减少!",
     u"证券的可用数量不足,不允许继续减少!"},
    {241, 1, kUsableUnits, false, u"证券的可用数量已小于等于零,不允许继续增加质押!",
     u"证券的可用数量不足,不允许继续增加质押!"},
    {242, 1, "en_current_impawn_amount", false, u"证券的质押数量已小于等于零,不允许继续减少质押!",
     u"证券的质押数量不足,不允许继续减少质押!"},
    {253, 1, kUsableUnits, false, u"证券的可用数量已小于等于零,不允许继续锁定标的券!",
     u"证券的可用数量不足,不允许继续锁定标的券!"},
    {212, 1, "l_uncirculated_amount", true, u"证券的网上新股待上市数量已小于等于零,不允许继续减少!",
     u"证券的网上新股待上市数量不足,不允许继续减少!"},
    {220, 1, "l_yjuncirculated_amount", true, u"证券的网下新股待上市数量已小于等于零,不允许继续减少!",
     u"证券的网下新股待上市数量不足,不允许继续减少!"},
    {214, 1, "l_total_shareout", true, u"证券的配股待上市数量已小于等于零,不允许继续减少!",
     u"证券的配股待上市数量不足,不允许继续减少!"},
    {216, 1, "l_today_shareout", true, u"证券的当日配股数量已小于等于零,不允许继续减少!",
     u"证券的当日配股数量不足,不允许继续减少!"},
    {218, 1, "l_dividend_right_amount", true, u"证券的红股待上市数量已小于等于零,不允许继续减少!",
     u"证券的红股待上市数量不足,不允许继续减少!"},
    {226, 1, "l_distribution_limit_amount", true, u"证券的分销额度已小于等于零,不允许继续减少!",
     u"证券的分销额度不足,不允许继续减少!"},
    {203, 1, kMovableUnits, false, u"证券的可用数量小于冻结数量,不允许进行操作!",
     u"证券的可用数量小于冻结数量,不允许进行操作!"},
    {203, -1, "l_frozen_amount", false, u"证券的冻结数量已小于零,不允许进行操作!",
     u"证券的冻结数量不足,不允许进行操作!"},
    {204, -1, "l_unfrozen_amount", false, u"证券的解冻数量已小于零,不允许进行操作!",
     u"证券的解冻数量不足,不允许进行操作!"},
    {207, 1, kMovableUnits, false, kMoveShort, kMoveShort},
    {224, 1, kMovableUnits, false, kMoveShort, kMoveShort},
    {251, 1, kMovableUnits, false, kMoveShort, kMoveShort},
    {208, 1, "l_uncirculated_amount", true, u"源组合的网上新股待上市数量不足,不允许继续操作!",
     u"源组合的网上新股待上市数量不足,不允许继续操作!"},
    {210, 1, "l_yjuncirculated_amount", true, u"源组合的网下新股待上市数量不足,不允许继续操作!",
     u"源组合的网下新股待上市数量不足,不允许继续操作!"},
    {261, 1, kMovableUnits, false, kMoveShort, kMoveShort},
}};

// Each of these codes also has an entry in kCovers for a positive amount, the only sign
// CheckStockAmountSign lets a transfer have.
bool isTransfer(int code) {
    return code == 207 || code == 208 || code == 210 || code == 224 || code == 251 || code == 261;
}

/// The figure of the position; 0 without its row.
mavu::sql::Value figureOf(StockPositions& positions, const PositionKey& key, const Cover& cover) {
    return cover.special ? positions.SpecialFigure(key, cover.figure)
                         : positions.FigureOrZero("tunitstock", key, cover.figure);
}

/// A futures increase (201 that opens nothing), decrease (202) or transfer (207) of a holding detail of the row's
/// position (l_detail_id above 0) keeps its un-closed quantity within 0 and its open quantity.
void checkHoldingDetail(StockPositions& positions, const StockRow& row, int code, const mavu::sql::Value& amount) {
    // A 201 with an open date is no increase of an existing detail, so it leaves at the next test
    // unchecked.
    const bool increase = code == 201 && RowInteger(row, "l_open_date") == 0;
    if (RowInteger(row, "l_detail_id") <= 0 || (!increase && code != 202 && code != 207)) {
        return;
    }
    const PositionKey key = SourceKey(row);
    mavu::sql::Binds binds;
    binds.set("detail", mavu::sql::Value::integer(RowInteger(row, "l_detail_id")));
    binds.set("fund", mavu::sql::Value::integer(key.fund));
    binds.set("combi", mavu::sql::Value::integer(key.combi));
    binds.set("code", mavu::sql::Value::text(key.code.toStdString()));
    // An empty invest type or position flag is read as "1"; for the flag, the query's nvl does the
    // same on the stored side.
    binds.set("invest", mavu::sql::Value::text(key.invest.isEmpty() ? "1" : key.invest.toStdString()));
    binds.set("flag", mavu::sql::Value::text(key.flag.isEmpty() ? "1" : key.flag.toStdString()));
    binds.set("amount", amount);
    // The first column flags an increase past the open quantity, the second a decrease or transfer
    // past what is still held. With 10 open and 7 held, adding 3 passes and adding 4 is refused;
    // taking 7 passes and taking 8 is refused. NULL quantities count as 0.
    const mavu::sql::ResultSet detail = positions.Database().query(
        "select case when nvl(l_holding_amount, 0) + :amount > nvl(l_open_amount, 0) then 1 else 0 end, case when "
        "nvl(l_holding_amount, 0) < :amount then 1 else 0 end from tmavuholdingdetail where l_detail_id = :detail and "
        "l_fund_id = :fund and l_basecombi_id = :combi and vc_inter_code = :code and c_invest_type = :invest and "
        "nvl(c_position_flag, '1') = :flag",
        binds);
    // The detail is looked up by its id together with the whole position, so an id that belongs to
    // another position finds no row and is refused here.
    if (detail.rowCount() == 0) {
        throw MavuError(QStringLiteral("取期货开仓持仓失败!"));
    }
    if (increase && detail.integer(0, 0) == 1) {
        throw MavuError(QStringLiteral("不允许大于该组合的开仓数量,不允许继续进行增加未平仓数量操作!"));
    }
    if (!increase && detail.integer(0, 1) == 1) {
        throw MavuError(code == 202 ? QStringLiteral("该组合未平仓数量不足,不允许继续进行减少未平仓数量操作!")
                                    : QStringLiteral("该组合未平仓数量不足,不允许继续进行划转未平仓数量操作!"));
    }
}

} // namespace

QString StockMoveShortText() {
    return QString::fromUtf16(kMoveShort);
}

void CheckStockAmountSign(const ServiceContext& context, const StockRow& row) {
    const int code = RowText(row, "vc_busin_opflag").toInt();
    const int sign = AmountSignOf(RowAmount(row, "en_occur_amount"));
    const bool freeze = code == 203 || code == 204;
    // Transfers need an amount above 0, codes 203 and 204 take either sign but not 0, and the rest
    // refuse only negatives. So 0 is refused for 207 but passes for 202, and -100 passes for 203.
    if ((isTransfer(code) && sign <= 0) || (freeze && sign == 0) || (!freeze && sign < 0)) {
        throw MavuError(context.service + QStringLiteral("：en_occur_amount[") + RowText(row, "en_occur_amount") +
                        QStringLiteral("]有误"));
    }
}

void CheckStockCover(StockPositions& positions, const StockRow& row) {
    const int code = RowText(row, "vc_busin_opflag").toInt();
    const PositionKey source = SourceKey(row);
    if (isTransfer(code)) {
        const PositionKey target = TargetKey(row);
        // All three parts must match: a transfer within one combi to another invest type is
        // allowed.
        if (target.fund == source.fund && target.combi == source.combi && target.invest == source.invest) {
            throw MavuError(QStringLiteral("目标组合不能和源组合相同!"));
        }
    }
    const mavu::sql::Value amount = RowAmount(row, "en_occur_amount");
    checkHoldingDetail(positions, row, code, amount);
    const int sign = AmountSignOf(amount);
    // A zero amount has sign 0, which no entry carries, so it falls through the loop without a
    // check.
    for (const Cover& cover : kCovers) {
        if (cover.code != code || cover.sign != sign) {
            continue;
        }
        const mavu::sql::Value figure = figureOf(positions, source, cover);
        const int figureSign = AmountSignOf(figure);
        // A negative figure refuses both signs. The text comparison is by pointer: where both
        // fields are kMoveShort, a figure of 0 goes on to the shortfall test below, which refuses
        // with the same words.
        if (figureSign < 0 || (figureSign == 0 && cover.belowZero != cover.shortfall && sign > 0)) {
            throw MavuError(QString::fromUtf16(cover.belowZero));
        }
        // Sizes are compared, so a release of -100 needs a figure of at least 100. A figure equal
        // to the amount passes and may be used up to 0.
        if (CompareAmounts(figure, sign > 0 ? amount : NegatedAmount(amount)) < 0) {
            throw MavuError(QString::fromUtf16(cover.shortfall));
        }
        return;
    }
}
