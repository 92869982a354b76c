// The figures of one security position on a date, from the current or the history holding tables.
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "holdings/common/voVadoverion.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// The eight inputs that name the position, on the unit-stock alias.
QString positionCondition(const QString& alias) {
    // Both statements name their parameters through this one text, which lets openPosition bind
    // either of them. A key added here needs its binding there and its copy in zeroFigures.
    const QString a = alias + u'.';
    return a + QStringLiteral("L_BASECOMBI_ID = :l_basecombi_id and ") + a +
           QStringLiteral("L_FUND_ID = :l_fund_id and ") + a + QStringLiteral("C_INVEST_TYPE = :c_invest_type and ") +
           a + QStringLiteral("VC_BIND_SEAT = :vc_bind_seat and ") + a +
           QStringLiteral("VC_STOCKHOLDER_ID = :vc_stockholder_id and ") + a +
           QStringLiteral("VC_INTER_CODE = :vc_inter_code and ") + a +
           QStringLiteral("c_position_flag = :c_position_flag and ") + a + QStringLiteral("l_date = :l_date");
}

QString unitStockSql(const QString& table) {
    // readUnitFigures takes the columns by position. SumCostPriceSql and SumHoldingCostSql must
    // each yield exactly one column, the fifth and sixth, or every later figure shifts. The nvl
    // calls matter because one null operand would make a row's whole pledge expression null and
    // sum would skip that row; 100 held, 30 added and 20 returned count as 110.
    return QStringLiteral(
               "select sum(a.L_CURRENT_AMOUNT), sum(a.L_FROZEN_AMOUNT), sum(a.L_UNFROZEN_AMOUNT), "
               "sum(nvl(a.en_current_impawn_amount,0) + nvl(a.en_impawn_amount,0) - nvl(a.en_return_amount,0)), ") +
           SumCostPriceSql(QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("1")) + QStringLiteral(", ") +
           SumHoldingCostSql(QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("0")) +
           QStringLiteral(", sum(a.en_current_lock_amount + a.en_lock_amount - a.en_unlock_amount - "
                          "a.en_current_covered_amount - a.en_pre_unlock_amount - a.en_pre_covered_amount), "
                          "sum(a.EN_TURN_INTEREST_INVEST), sum(a.EN_INTEREST_INVEST), sum(a.EN_TURN_INTEREST_GAIN), "
                          "sum(a.EN_INTEREST_GAIN) from ") +
           table + QStringLiteral(" a where ") + positionCondition(QStringLiteral("a"));
}

QString specStockSql(const QString& table, const QString& unitTable) {
    // The position is matched on the unit table and carried over by unit id and date. With exists,
    // a row is summed once even when several unit rows match it; a join would count it once for
    // each of them.
    return QStringLiteral("select sum(a.l_dividend_right_amount), sum(a.l_total_shareout + a.l_today_shareout), "
                          "sum(a.l_today_shareout), sum(a.l_total_shareout), sum(a.l_uncirculated_amount), "
                          "sum(a.l_yjuncirculated_amount), sum(a.l_uncirculated_amount + a.l_yjuncirculated_amount), "
                          "sum(a.en_total_dividend), sum(a.L_DISTRIBUTION_LIMIT_AMOUNT) from ") +
           table + QStringLiteral(" a where exists (select 1 from ") + unitTable +
           QStringLiteral(" b where b.l_unit_id = a.l_unit_id and b.l_date = a.l_date and ") +
           positionCondition(QStringLiteral("b")) + u')';
}

int dateOf(const QString& text) {
    // Tested first, because toInt alone would turn an unreadable text into 0 and the query would
    // run for date 0.
    if (!IsValidDateInt(text)) {
        throw MavuError(QStringLiteral("日期[%1]无效").arg(text));
    }
    return text.toInt();
}

/// Runs the statement on the position's values; false when it gave no row.
bool openPosition(TQMQuery& query, const QString& sql, const TGetStockInfo& info, int date) {
    query.setDatabaseName(GetMainDatabaseName());
    // Add appends to the query's text, so each statement needs a fresh TQMQuery;
    // GetStockHoldingInfo therefore keeps two.
    query.SQL().Add(sql);
    query.ParamByName(QStringLiteral("l_basecombi_id"))->setAsString(info.CombiId);
    query.ParamByName(QStringLiteral("l_fund_id"))->setAsString(info.FundId);
    query.ParamByName(QStringLiteral("c_invest_type"))->setAsString(info.InvestType);
    query.ParamByName(QStringLiteral("vc_bind_seat"))->setAsString(info.BindSeat);
    query.ParamByName(QStringLiteral("vc_stockholder_id"))->setAsString(info.StockholderId);
    query.ParamByName(QStringLiteral("vc_inter_code"))->setAsString(info.InterCode);
    query.ParamByName(QStringLiteral("c_position_flag"))->setAsString(info.PositionFlag);
    query.ParamByName(QStringLiteral("l_date"))->setAsInteger(date);
    // Logged before Open, so the statement is on record even when opening it fails. The text shows
    // parameter names, not their values.
    finpubfunc::LogQuietly(5, sql);
    query.Open();
    return !query.IsEmpty();
}

/// The position's eight keys with every figure 0.
void zeroFigures(TGetStockInfo& info) {
    // Starting from a new record and copying the keys back means that a figure added to
    // TGetStockInfo is reset without a change here, while a new key would be lost unless it is
    // copied too.
    TGetStockInfo zeroed;
    zeroed.Date = info.Date;
    zeroed.FundId = info.FundId;
    zeroed.CombiId = info.CombiId;
    zeroed.InvestType = info.InvestType;
    zeroed.PositionFlag = info.PositionFlag;
    zeroed.StockholderId = info.StockholderId;
    zeroed.BindSeat = info.BindSeat;
    zeroed.InterCode = info.InterCode;
    info = zeroed;
}

void readUnitFigures(TQMQuery& query, TGetStockInfo& info) {
    // The indexes follow the select list of unitStockSql, 0 to 10.
    info.CurrentAmount = query.Fields(0)->AsFloat();
    info.FrozenAmount = query.Fields(1)->AsFloat();
    info.UnfrozenAmount = query.Fields(2)->AsFloat();
    info.ImpawnAmount = query.Fields(3)->AsFloat();
    info.CostPrice = query.Fields(4)->AsFloat();
    info.Cost = query.Fields(5)->AsFloat();
    info.LockEnable = query.Fields(6)->AsFloat();
    info.TurnInterestInvest = query.Fields(7)->AsFloat();
    info.InterestInvest = query.Fields(8)->AsFloat();
    info.TurnInterestProfit = query.Fields(9)->AsFloat();
    info.InterestProfit = query.Fields(10)->AsFloat();
    // Worked out here and not selected: 1000 held, 300 frozen and 100 unfrozen leave 800
    // available.
    info.EnableAmount = info.CurrentAmount - info.FrozenAmount + info.UnfrozenAmount;
}

void readSpecFigures(TQMQuery& query, TGetStockInfo& info) {
    // The indexes follow the select list of specStockSql, 0 to 8. Shareout and UncirculatedAll are
    // sums that the statement has already formed from the columns beside them.
    info.DividendRightAmount = query.Fields(0)->AsFloat();
    info.Shareout = query.Fields(1)->AsFloat();
    info.TodayShareout = query.Fields(2)->AsFloat();
    info.TotalShareout = query.Fields(3)->AsFloat();
    info.UncirculatedAmount = query.Fields(4)->AsFloat();
    info.YjUncirculatedAmount = query.Fields(5)->AsFloat();
    info.UncirculatedAll = query.Fields(6)->AsFloat();
    info.TotalDividend = query.Fields(7)->AsFloat();
    info.DistributionLimitAmount = query.Fields(8)->AsFloat();
}

} // namespace

bool GetStockHoldingInfo(TGetStockInfo& info) {
    // Comes before every return, so a refused or failed call does not leave figures from an
    // earlier position in `info`.
    zeroFigures(info);
    // The defaults for flag and date are written into the caller's record, so afterwards it shows
    // which position was really asked for.
    if (info.PositionFlag.isEmpty()) {
        info.PositionFlag = QStringLiteral("1");
    }
    if (info.Date.isEmpty()) {
        info.Date = QString::number(GetBusinessDate());
    }
    // A missing key gives false without a log line. The seat is not among the required keys and is
    // bound as it stands.
    if (info.FundId.isEmpty() || info.CombiId.isEmpty() || info.StockholderId.isEmpty() || info.InvestType.isEmpty() ||
        info.InterCode.isEmpty()) {
        return false;
    }
    QString statement;
    try {
        const int date = dateOf(info.Date);
        // The comparison uses the fund's own business date, while the default above comes from
        // GetBusinessDate(). If the two differ, even a defaulted date reads the history tables; so
        // does a date after the fund's. Both table names follow this one flag, so unit and special
        // figures come from the same side.
        const bool history = date != GetFundBusinessDate(info.FundId.toInt());
        const QString unitTable = history ? QStringLiteral("thisunitstock") : QStringLiteral("tunitstock");
        const QString specTable = history ? QStringLiteral("thisspecstock") : QStringLiteral("tspecstock");
        // `statement` holds the SQL about to run, so the catch logs the one that failed; it is
        // still empty if the date or the fund's business date raised.
        statement = unitStockSql(unitTable);
        TQMQuery units;
        if (!openPosition(units, statement, info, date)) {
            return false;
        }
        readUnitFigures(units, info);
        statement = specStockSql(specTable, unitTable);
        TQMQuery specials;
        // From here on a false result leaves the unit figures already read in `info`, with the
        // special figures still 0.
        if (!openPosition(specials, statement, info, date)) {
            return false;
        }
        readSpecFigures(specials, info);
        return true;
    } catch (const std::exception& error) {
        finpubfunc::LogQuietly(0, QStringLiteral("查询证券信息失败!") + errorMessage(error) +
                                      QStringLiteral(" The Sql is:") + statement);
        return false;
    }
}
