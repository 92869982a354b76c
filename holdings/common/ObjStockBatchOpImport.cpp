/*
 * Checks the rows of a securities batch file and writes the accepted ones into the grid. CheckRow
 * resets one shared record, CheckRecord fills it through checks that stop at the first refusal
 * text, and AppendRow copies it into a grid row; an empty text means success throughout. Rows
 * whose figures are targets instead of changes get one more step after the checks. The operator's
 * import right is asked once per fund and remembered until PrepareRows clears it for the next run.
 */
#include "holdings/common/ObjStockBatchOpImport.h"

#include <cmath>
#include <optional>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/BatchOpScreen.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/StockOpImportDataConfigform.h"
#include "import/BlockImportParser.h"
#include "import/ImportStatement.h"
#include "platform/base/FixedDecimals.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

constexpr TBatchOpImportKind kStockKind = {
    "Y3", "STOCK", "证券类", "证券类业务批量导入", "证券批量操作业务导入", "证券批量操作导入", "证券批量操作导入信息",
    19};

// The order is the column order of the file, from cFund at 0 to cPosition at 18, matching the 19
// columns in kStockKind. It differs from the futures file, so the indexes cannot be shared.
enum TColumn {
    cFund,
    cCombi,
    cMarket,
    cCode,
    cHolder,
    cSeat,
    cInvest,
    cTargetCombi,
    cTargetInvest,
    cName,
    cAmount,
    cPrice,
    cEnableDate,
    cDisableDate,
    cMemo,
    cAdjustType,
    cCost,
    cProfit,
    cPosition
};

bool isOneOf(int code, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

/// The number of a file's text, as IsValidFloat accepts it and toDouble reads it; none for another text.
std::optional<double> realOf(const QString& text) {
    // A decimal text is read without the locale machinery, to the same double.
    if (const QVariant decimal = ImportNumber(text); decimal.isValid()) {
        return decimal.toDouble();
    }
    if (!IsValidFloat(text)) {
        return std::nullopt;
    }
    return text.toDouble();
}

} // namespace

MAVU_REGISTER_IMPORT(TStockBatchOpImport)

int StockOpCode(const QString& name) {
    // Some names are synonyms: "新股待上市数量增加" and "网上新股待上市数量增加" both give 211. No operation has the
    // code 0, which leaves it free to mean an unknown name.
    static const QHash<QString, int> codes = {{QStringLiteral("证券增加"), 201},
                                              {QStringLiteral("证券减少"), 202},
                                              {QStringLiteral("证券冻结"), 203},
                                              {QStringLiteral("证券解冻"), 204},
                                              {QStringLiteral("证券划转"), 207},
                                              {QStringLiteral("网上新股待上市数量划转"), 208},
                                              {QStringLiteral("证券成本调整"), 209},
                                              {QStringLiteral("网下新股待上市数量划转"), 210},
                                              {QStringLiteral("新股待上市数量增加"), 211},
                                              {QStringLiteral("网上新股待上市数量增加"), 211},
                                              {QStringLiteral("新股待上市数量减少"), 212},
                                              {QStringLiteral("网上新股待上市数量减少"), 212},
                                              {QStringLiteral("网下新股待上市数量增加"), 219},
                                              {QStringLiteral("网下新股待上市数量减少"), 220},
                                              {QStringLiteral("新股内部上市"), 221},
                                              {QStringLiteral("证券内部交易"), 251}};
    return codes.value(name, 0);
}

TStockBatchOpImport::TStockBatchOpImport(QObject* owner) : TBatchOpImport(owner, kStockKind) {}

std::unique_ptr<TBatchOpImportConfigform> TStockBatchOpImport::CreateConfig(std::uint8_t mode) {
    return std::make_unique<TfmStockOpImportDataConfigform>(nullptr, mode);
}

void TStockBatchOpImport::PrepareRows(int headerColumns) {
    static_cast<void>(headerColumns);
    // Rights may change between runs, so answers from an earlier one are dropped.
    m_importRights.clear();
}

// Gives the fields a check may leave untouched their defaults: "0" for keys and flags, "1" for
// both investment types and for the position flag, which stands for long. Without the reset, a row
// could inherit the target of a transfer before it.
void TStockBatchOpImport::ResetRecord() {
    m_record = TStockImport();
    for (QString* key : {&m_record.FundId, &m_record.CombiId, &m_record.InterCode, &m_record.StockholderId,
                         &m_record.BindSeat, &m_record.TargetFund, &m_record.TargetCombi, &m_record.BusinOpFlag,
                         &m_record.AdjustInvest, &m_record.AdjustType}) {
        *key = QStringLiteral("0");
    }
    m_record.InvestType = QStringLiteral("1");
    m_record.TargetInvestType = QStringLiteral("1");
    m_record.PositionFlag = QStringLiteral("1");
}

QString TStockBatchOpImport::CheckRow(const QStringList& row) {
    ResetRecord();
    try {
        QString refusal = CheckRecord(row);
        // With adjust type "1" the file gives the value to reach, so the record needs another step
        // before it is used. checkTargets allows this type only for 201, 202 and 209, so the
        // second branch serves just increases and decreases. It runs last because it needs a fully
        // checked record.
        if (refusal.isEmpty() && m_record.AdjustType == u"1") {
            refusal = m_record.BusinOpFlag == u"209" ? ModifyChangeCostValue() : ModifyChangeTargetValue();
        }
        return refusal;
    } catch (const std::exception& error) {
        return QStringLiteral("其他错误:") + errorMessage(error);
    }
}

bool TStockBatchOpImport::hasImportRight(int fund) {
    // A refused right is remembered like a granted one, so a file with many rows of one fund runs
    // the query once.
    const auto cached = m_importRights.constFind(fund);
    if (cached != m_importRights.cend()) {
        return *cached;
    }
    // Counts the operator's rows for the fund at layer '1' whose rights text contains a '2' at any
    // position; one such row is enough.
    const QString sql =
        QStringLiteral(" select count(*)  from TOPFUNDRIGHT where TOPFUNDRIGHT.l_fund_id = ") + QString::number(fund) +
        QStringLiteral(" and TOPFUNDRIGHT.c_layer = '1'  and TOPFUNDRIGHT.l_operator_no = ") +
        QString::number(GetLoginOperNo().toInt()) + QStringLiteral(" and instr(TOPFUNDRIGHT.vc_rights, '2') > 0 ");
    WriteHostLog(0, sql);
    const bool right = ExecuteSQL(sql).toInt() > 0;
    m_importRights.insert(fund, right);
    return right;
}

// Settles the fund, the operator's right and the keys first, then the figures that depend on them.
// Later steps read what earlier ones stored, so the calls cannot be reordered freely.
QString TStockBatchOpImport::CheckRecord(const QStringList& row) {
    const QString& name = row[cName];
    if (name.isEmpty()) {
        return QStringLiteral("业务类型字段不能为空");
    }
    const int code = StockOpCode(name);
    if (code == 0) {
        return QStringLiteral("业务类型") + name + QStringLiteral("不存在");
    }
    m_record.BusinOpFlag = QString::number(code);
    TBatchOpKeys keys;
    // This first call has an empty combination and serves only to find the fund, so that the right
    // is tested before anything else in the row is judged. Its refusal counts only when no fund
    // was found; otherwise the second call, with the row's own combination, decides.
    QString refusal = CheckFundCombi(row[cFund], QString(), keys);
    if (keys.Fund == 0) {
        return refusal;
    }
    if (!hasImportRight(keys.Fund)) {
        return QStringLiteral("操作员") + GetLoginOperNo() + QStringLiteral("没有基金") + QString::number(keys.Fund) +
               QStringLiteral("的批量导入操作权限");
    }
    refusal = CheckFundCombi(row[cFund], row[cCombi], keys);
    if (refusal.isEmpty()) {
        refusal = CheckSecurity(row[cMarket], row[cCode], false, keys);
    }
    if (refusal.isEmpty()) {
        // The stockholder list depends on market, fund and combination, so the keys must be
        // complete by now.
        refusal = CheckStockholder(row[cHolder], row[cMarket], EntrustStockholders(keys.Market, keys.Fund, keys.Combi),
                                   keys, true);
    }
    if (refusal.isEmpty()) {
        refusal = CheckSeat(row[cSeat], row[cMarket], keys, true, QString());
    }
    if (!refusal.isEmpty()) {
        return refusal;
    }
    m_record.FundId = QString::number(keys.Fund);
    m_record.CombiId = QString::number(keys.Combi);
    m_record.InterCode = keys.InterCode;
    m_record.StockholderId = keys.Stockholder;
    m_record.BindSeat = keys.Seat;
    m_record.InvestType =
        row[cInvest].isEmpty() ? DefaultInvestType(keys.InterCode, QStringLiteral("1")) : row[cInvest];
    if (!ValidInvestType(m_record.InvestType)) {
        return QStringLiteral("投资类型") + m_record.InvestType + QStringLiteral("在系统中不存在");
    }
    // Must come before checkFigures, which reads the adjust type set here to decide which limits
    // apply.
    refusal = checkTargets(row, code, keys);
    if (refusal.isEmpty()) {
        refusal = checkFigures(row, code);
    }
    if (refusal.isEmpty()) {
        refusal = checkDates(row, code);
    }
    // Only an internal trade needs this, and only once its target, price and quantity have been
    // accepted.
    if (refusal.isEmpty() && code == 251) {
        CalcInternalTradeCost();
    }
    if (refusal.isEmpty()) {
        m_record.Memo = row[cMemo];
        refusal = CheckRemark(m_record.Memo);
    }
    return refusal.isEmpty() ? checkUnitAndPosition(row, code) : refusal;
}

QString TStockBatchOpImport::checkTargets(const QStringList& row, int code, const TBatchOpKeys& keys) {
    // These four operations move a holding to another combination of the same fund. For the others
    // the target columns are not read and the defaults from ResetRecord stay.
    if (isOneOf(code, {207, 208, 210, 251})) {
        int target = 0;
        const QString refusal = CheckTargetCombi(row[cTargetCombi],
                                                 code == 251 ? QStringLiteral("证券内部交易时目标组合名称不能为空")
                                                             : QStringLiteral("证券划转时目标组合名称不能为空"),
                                                 keys, target);
        if (!refusal.isEmpty()) {
            return refusal;
        }
        m_record.TargetFund = m_record.FundId;
        m_record.TargetCombi = QString::number(target);
        m_record.TargetInvestType =
            row[cTargetInvest].isEmpty() ? DefaultInvestType(keys.InterCode, QStringLiteral("1")) : row[cTargetInvest];
        if (!ValidInvestType(m_record.TargetInvestType)) {
            return QStringLiteral("目标投资类型") + m_record.TargetInvestType + QStringLiteral("不正确");
        }
    }
    m_record.AdjustType = row[cAdjustType].isEmpty() ? QStringLiteral("0") : row[cAdjustType];
    if (m_record.AdjustType != u"0" && m_record.AdjustType != u"1") {
        return QStringLiteral("不能识别的调整类型") + m_record.AdjustType;
    }
    // CheckRow relies on this limit when it picks the step for target values.
    if (m_record.AdjustType == u"1" && !isOneOf(code, {201, 202, 209})) {
        return QStringLiteral("调整类型") + m_record.AdjustType + QStringLiteral("仅对证券增减和成本调整有效");
    }
    return QString();
}

// Reads cost, quantity, profit and price as far as the operation uses them. A cost adjustment
// takes its cost from the file; a priced operation takes price times quantity unless an increase
// or decrease brings its own cost.
QString TStockBatchOpImport::checkFigures(const QStringList& row, int code) {
    // An empty cost counts as 0, while a text that is no number gives no value at all, which the
    // cost adjustment below refuses.
    const std::optional<double> cost = row[cCost].isEmpty() ? 0.0 : realOf(row[cCost]);
    if ((code == 201 || code == 202) && cost && *cost != 0) {
        m_record.ChangeCost = *cost;
    }
    if (code == 209) {
        if (!cost) {
            return QStringLiteral("变动成本不是实数");
        }
        const double value = *cost;
        // A target cost may be 0 but not negative; a change of cost may be either.
        if (value < 0 && m_record.AdjustType == u"1") {
            return QStringLiteral("目标成本应大于等于0");
        }
        if (value > 99999999999999.99) {
            return QStringLiteral("目标成本不能大于99999999999999.99");
        }
        m_record.ChangeCost = value;
        m_record.AdjustInvest = QStringLiteral("1");
    } else {
        const std::optional<double> amount = realOf(row[cAmount]);
        if (!amount) {
            return QStringLiteral("发生数量不是实数");
        }
        m_record.Amount = *amount;
        // The lower limit is dropped for adjust type "1", so a quantity of 0 is accepted there and
        // goes on to ModifyChangeTargetValue.
        if (m_record.Amount < 0.01 && m_record.AdjustType != u"1") {
            return QStringLiteral("发生数量应为正值");
        }
    }
    // Of the operations StockOpCode knows, 203, 204 and 221 are left out, and their ChangeProfit
    // stays 0.
    if (isOneOf(code, {201, 202, 207, 208, 209, 210, 211, 212, 219, 220, 251})) {
        const std::optional<double> profit = row[cProfit].isEmpty() ? 0.0 : realOf(row[cProfit]);
        if (!profit) {
            return QStringLiteral("变动收益不是实数");
        }
        m_record.ChangeProfit = *profit;
    }
    // A cost adjustment leaves here with its cost already stored, as do 203, 204 and 221, which
    // use no price.
    if (!isOneOf(code, {201, 202, 207, 208, 210, 211, 212, 219, 220, 251})) {
        return QString();
    }
    const QString price = row[cPrice];
    // Without a price the cost is set back to 0, even one that an increase or decrease brought in
    // the cost column, and AdjustInvest keeps its "0".
    if (price.isEmpty() || price == u"0") {
        m_record.Price = 0;
        m_record.ChangeCost = 0;
        return QString();
    }
    if (code == 251) {
        const std::optional<double> amount = realOf(row[cAmount]);
        if (!amount) {
            return QStringLiteral("数量不是实数");
        }
        if (*amount < 0.0001) {
            return QStringLiteral("数量应为正值");
        }
    }
    const std::optional<double> realPrice = realOf(price);
    if (!realPrice) {
        return QStringLiteral("成本价格不是实数");
    }
    m_record.Price = *realPrice;
    const QString position = row[cPosition].trimmed();
    // A price below 0.0001, including a negative one, is accepted for the two short positions and
    // for securities of asset class "a". The security is looked up last, so ordinary prices cost
    // no lookup.
    if (m_record.Price < 0.0001 && position != u"空仓" && position != u"备兑空仓" &&
        StockInfoA(m_record.InterCode).c_asset_class != u"a") {
        return QStringLiteral("成本价格应为正值");
    }
    // A cost already taken from the file is kept. Otherwise 1000 at a price of 12.5 gives 12500,
    // and the decreases 202, 212 and 220 give -12500.
    if (m_record.ChangeCost == 0) {
        m_record.ChangeCost = m_record.Price * m_record.Amount * (isOneOf(code, {202, 212, 220}) ? -1 : 1);
    }
    m_record.AdjustInvest = QStringLiteral("1");
    // A line for every row: built in one string, and only when the host keeps it.
    if (HostLogKeeps(5)) {
        QString trace;
        trace.reserve(80);
        trace += u"证券批量导入:价格";
        AppendFixedDecimals(trace, m_record.Price, 4);
        trace += u",数量";
        AppendFixedDecimals(trace, m_record.Amount, 4);
        trace += u",变动成本";
        AppendFixedDecimals(trace, m_record.ChangeCost, 4);
        WriteHostLog(5, trace);
    }
    return QString();
}

QString TStockBatchOpImport::checkDates(const QStringList& row, int code) {
    if (!ValidDate(row[cEnableDate], m_record.EnableDate)) {
        return QStringLiteral("操作生效日期不是一个有效的日期格式");
    }
    const int today = BusinessDate().toInt();
    // Operations in this list may take effect today or later. The others StockOpCode can return,
    // such as the transfer 207 or the freeze 203, must carry today's date exactly.
    if (isOneOf(code, {201, 202, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 241, 242})) {
        if (m_record.EnableDate < today) {
            return QStringLiteral("操作生效日期不能小于当前日期");
        }
    } else if (m_record.EnableDate != today) {
        return QStringLiteral("该操作类别不允许做远期调整,操作生效日期必须等于当前日期");
    }
    // A disable date that is missing or cannot be read becomes the enable date, so the check after
    // it passes.
    if (!ValidDate(row[cDisableDate], m_record.DisableDate)) {
        m_record.DisableDate = m_record.EnableDate;
    }
    // A disable date of 0 is exempt from the comparison.
    if (m_record.DisableDate != 0 && m_record.DisableDate < m_record.EnableDate) {
        return QStringLiteral("操作失效日期不能小于操作生效日期");
    }
    return QString();
}

QString TStockBatchOpImport::checkUnitAndPosition(const QStringList& row, int code) {
    // The unit rule applies to increases and decreases only. It sees the quantity as the file
    // gives it, because CheckRow handles target values after this check.
    if (code == 201 || code == 202) {
        const RStockInfo stock = StockInfoA(m_record.InterCode);
        const int unit = StockTypeA(stock.c_market_no, stock.c_stock_type).l_buy_unit;
        // A type without a minimum unit sets no unit rule.
        if (unit > 0) {
            // Both sides are scaled by 10000 so that the remainder is taken on integers with four
            // decimals kept. The added 0.1 stops a product just under a whole number from being
            // cut to the one below. For unit 100 the step is 1000000: 300 gives 3000000 and
            // passes, 250 gives 2500000 and leaves 500000, so it is refused.
            const auto amount = qint64(std::trunc(m_record.Amount * 10000 + 0.1));
            const auto step = qint64(std::trunc(unit * 10000.0 + 0.1));
            if (amount % step != 0) {
                return QStringLiteral("调整数量不是数量最小单位") + QString::number(unit) +
                       QStringLiteral("的整数倍。");
            }
        }
    }
    const QString position = row[cPosition].trimmed();
    // An empty text counts as long. The text is trimmed here just as in checkFigures, so both read
    // the same position from a padded cell.
    if (position.isEmpty() || position == u"多仓") {
        m_record.PositionFlag = QStringLiteral("1");
    } else if (position == u"空仓") {
        m_record.PositionFlag = QStringLiteral("2");
    } else if (position == u"备兑空仓") {
        m_record.PositionFlag = QStringLiteral("b");
    } else {
        return QStringLiteral("持仓多空标志不正确");
    }
    return QString();
}

QString TStockBatchOpImport::AppendRow(TQMQuery& grid) {
    const TStockImport& r = m_record;
    // Copies the record as CheckRow left it, so cost and quantity include the step for target
    // values. The operation code goes in unchanged, unlike in the futures import, which maps its
    // file codes first.
    AppendGridRow(grid,
                  {{"L_FUND_ID", r.FundId},
                   {"L_BASECOMBI_ID", r.CombiId},
                   {"VC_INTER_CODE", r.InterCode},
                   {"VC_STOCKHOLDER_ID", r.StockholderId},
                   {"VC_BIND_SEAT", r.BindSeat},
                   {"C_INVEST_TYPE", r.InvestType},
                   {"L_TARGET_FUND", r.TargetFund},
                   {"L_TARGET_COMBI", r.TargetCombi},
                   {"C_TARGET_INVEST_TYPE", r.TargetInvestType},
                   {"VC_BUSIN_OPFLAG", r.BusinOpFlag},
                   {"EN_OCCUR_AMOUNT", GridNumber(r.Amount)},
                   {"EN_PRICE", GridNumber(r.Price)},
                   {"EN_OCCUR_COST", GridNumber(r.ChangeCost)},
                   {"EN_OCCUR_PROFIT", GridNumber(r.ChangeProfit)},
                   {"C_ADJUST_INVEST", r.AdjustInvest},
                   {"L_OPERATE_ENABLE_DATE", r.EnableDate},
                   {"L_OPERATE_DISABLE_DATE", r.DisableDate},
                   {"vc_memo", r.Memo},
                   {"C_POSITION_FLAG", r.PositionFlag}},
                  &GridFields());
    return QString();
}
