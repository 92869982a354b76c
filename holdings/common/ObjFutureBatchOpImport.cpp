/*
 * Checks the rows of a futures batch file one at a time and writes the accepted ones into the
 * grid. CheckRow resets the shared record and runs the checks, which fill it as they go; the first
 * refusal text ends the row, and an empty text means accepted. AppendRow then copies that record
 * into a grid row, so it must follow the CheckRow of the same row. Contracts are looked up once
 * per code and kept until PrepareRows clears them for the next run.
 */
#include "holdings/common/ObjFutureBatchOpImport.h"

#include <cmath>

#include "common/syspublic/SysPublic.h"
#include "holdings/common/BatchOpScreen.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/FutureOpImportDataConfigform.h"
#include "import/BlockImportParser.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

constexpr TBatchOpImportKind kFutureKind = {"Y2",
                                            "FUTURE",
                                            "期货类",
                                            "境外期货类业务批量导入",
                                            "境外期货批量操作业务导入",
                                            "境外期货批量操作导入",
                                            "境外期货批量操作导入信息",
                                            21};

// The values are indexes into the row, so their order is the column order of the file: cDetail is
// 0 and cMemo 20, which makes the 21 columns given in kFutureKind. A name inserted in the middle
// shifts every column after it.
enum TColumn {
    cDetail,
    cFund,
    cCombi,
    cMarket,
    cCode,
    cHolder,
    cSeat,
    cPosition,
    cInvest,
    cTargetCombi,
    cTargetInvest,
    cName,
    cAmount,
    cPrice,
    cEnableDate,
    cAdjustCost,
    cAdjustType,
    cOpenDate,
    cOpenTime,
    cDealNo,
    cMemo
};

} // namespace

MAVU_REGISTER_IMPORT(TFutureBatchOpImport)

int FutureFileCode(const QString& name) {
    static const QStringList names = {QStringLiteral("新增开仓"), QStringLiteral("未平仓数量增加"),
                                      QStringLiteral("未平仓数量减少"), QStringLiteral("调整成本"),
                                      QStringLiteral("持仓划转")};
    const int index = int(names.indexOf(name));
    // The position in the list makes the code: "调整成本" is at index 3 and gives 304. Reordering the
    // names would therefore change the codes, which the checks below compare as plain numbers.
    return index < 0 ? 0 : 301 + index;
}

QString FutureGridCode(int fileCode) {
    switch (fileCode) {
    case 301:
    // Opening and increasing share one code in the grid, so only the operation name, which
    // AppendRow stores beside it, still tells them apart.
    case 302:
        return QStringLiteral("201");
    case 303:
        return QStringLiteral("202");
    case 304:
        return QStringLiteral("209");
    case 305:
        return QStringLiteral("207");
    default:
        return QString();
    }
}

TFutureBatchOpImport::TFutureBatchOpImport(QObject* owner) : TBatchOpImport(owner, kFutureKind) {}

std::unique_ptr<TBatchOpImportConfigform> TFutureBatchOpImport::CreateConfig(std::uint8_t mode) {
    return std::make_unique<TfmFutureOpImportDataConfigform>(nullptr, mode);
}

// Clears whatever the previous row left, since the checks set only the fields their operation
// uses. Key texts start as "0" rather than empty, so a row that is no transfer carries "0" as its
// target. AdjustType, DealNo and Memo start empty.
void TFutureBatchOpImport::ResetRecord() {
    m_record = TFutureImport();
    for (QString* key : {&m_record.FundId, &m_record.CombiId, &m_record.InterCode, &m_record.StockholderId,
                         &m_record.BindSeat, &m_record.PositionFlag, &m_record.TargetFund, &m_record.TargetCombi,
                         &m_record.TargetInvestType, &m_record.BusinOpFlag, &m_record.AdjustInvest}) {
        *key = QStringLiteral("0");
    }
    m_record.InvestType = QStringLiteral("1");
}

void TFutureBatchOpImport::PrepareRows(int) {
    // Contracts may change between runs, so each run reads them afresh.
    m_contracts.clear();
}

bool TFutureBatchOpImport::CheckFutureCode(const QString& interCode) {
    auto found = m_contracts.constFind(interCode);
    if (found == m_contracts.cend()) {
        // A code that was not found is kept as well, so its repeats in the file cost no further
        // query.
        found = m_contracts.insert(interCode, findContract(interCode));
    }
    m_multiple = found->Multiple;
    return found->Open;
}

// Reads the contract table and searches it in two passes, so that an exact code wins over an
// earlier row that merely begins with it: for "CL1", a row "CL1" is taken even when "CL10" stands
// before it. Record numbers start at 1, column numbers at 0.
TFutureBatchOpImport::TContract TFutureBatchOpImport::findContract(const QString& interCode) {
    const auto contracts =
        OpenBound(QStringLiteral("select vc_inter_code, c_status, l_multiple from tfuturesinfo"), {});
    int found = 0;
    for (int recNo = 1; recNo <= contracts->RecordCount() && found == 0; ++recNo) {
        if (contracts->RecordText(recNo, 0).compare(interCode, Qt::CaseInsensitive) == 0) {
            found = recNo;
        }
    }
    for (int recNo = 1; recNo <= contracts->RecordCount() && found == 0; ++recNo) {
        if (contracts->RecordText(recNo, 0).startsWith(interCode, Qt::CaseInsensitive)) {
            found = recNo;
        }
    }
    if (found == 0) {
        // An unknown contract comes back with multiple 0 and not open, so CheckRecord refuses it
        // with the same text as an ended one.
        return {};
    }
    return {contracts->RecordText(found, 2).toDouble(), contracts->RecordText(found, 1) != u"3"};
}

QString TFutureBatchOpImport::CheckRow(const QStringList& row) {
    ResetRecord();
    try {
        return CheckRecord(row);
    } catch (const std::exception& error) {
        // An exception from a check becomes the refusal of this row instead of leaving CheckRow.
        return QStringLiteral("其他错误:") + errorMessage(error);
    }
}

// The order of the checks matters. CheckFutureCode sets the multiple that checkAmounts multiplies
// by, and checkAmounts sets the cost that checkDates tests for a new position.
QString TFutureBatchOpImport::CheckRecord(const QStringList& row) {
    m_name = row[cName];
    if (m_name.isEmpty()) {
        return QStringLiteral("业务类型字段不能为空");
    }
    const int code = FutureFileCode(m_name);
    if (code == 0) {
        return QStringLiteral("业务类型") + m_name + QStringLiteral("不存在");
    }
    m_record.BusinOpFlag = QString::number(code);
    if (row[cDetail].isEmpty()) {
        // Only a new position and a cost adjustment may come without a detail number; DetailId
        // then stays 0.
        if (code != 301 && code != 304) {
            return QStringLiteral("持仓明细字段不能为空");
        }
    } else {
        bool whole = false;
        m_record.DetailId = row[cDetail].toLongLong(&whole);
        if (!whole) {
            return QStringLiteral("持仓明细序号") + row[cDetail] + QStringLiteral("不是整数");
        }
    }
    TBatchOpKeys keys;
    QString refusal = CheckFundCombi(row[cFund], row[cCombi], keys);
    if (refusal.isEmpty()) {
        refusal = CheckSecurity(row[cMarket], row[cCode], true, keys);
    }
    if (!refusal.isEmpty()) {
        return refusal;
    }
    if (!CheckFutureCode(keys.InterCode)) {
        return QStringLiteral("不能对已终止的期货合约记录进行操作!找不到对应的合约乘数");
    }
    // The list of stockholders is chosen by keys.Market and keys.Fund, so this has to come after
    // the checks that fill the keys.
    refusal = CheckStockholder(row[cHolder], row[cMarket], FundStockholders(keys.Market, keys.Fund), keys, false);
    if (refusal.isEmpty()) {
        refusal = CheckSeat(row[cSeat], row[cMarket], keys, false, QStringLiteral(" "));
    }
    if (!refusal.isEmpty()) {
        return refusal;
    }
    m_record.FundId = QString::number(keys.Fund);
    m_record.CombiId = QString::number(keys.Combi);
    m_record.InterCode = keys.InterCode;
    m_record.StockholderId = keys.Stockholder;
    m_record.BindSeat = keys.Seat;
    // Kept in a variable because a transfer uses the same default for its target type.
    const QString defaultInvest = DefaultInvestType(keys.InterCode, QStringLiteral("a"));
    m_record.InvestType = row[cInvest].isEmpty() ? defaultInvest : row[cInvest];
    if (!ValidInvestType(m_record.InvestType)) {
        return QStringLiteral("投资类型") + m_record.InvestType + QStringLiteral("在系统中不存在");
    }
    const QString position = row[cPosition];
    // An empty position flag counts as long.
    if (position.isEmpty() || position == u"多仓") {
        m_record.PositionFlag = QStringLiteral("1");
    } else if (position == u"空仓") {
        m_record.PositionFlag = QStringLiteral("2");
    } else {
        return QStringLiteral("多空标志") + position + QStringLiteral("不能识别");
    }
    m_record.AdjustType = row[cAdjustType];
    // Only a cost adjustment checks the adjust type and turns an empty one into "0"; other
    // operations carry the file's text as it is.
    if (code == 304) {
        if (m_record.AdjustType.isEmpty()) {
            m_record.AdjustType = QStringLiteral("0");
        }
        if (m_record.AdjustType != u"0" && m_record.AdjustType != u"1") {
            return QStringLiteral("不能识别的调整类型") + m_record.AdjustType;
        }
    }
    if (code == 305) {
        int target = 0;
        refusal = CheckTargetCombi(row[cTargetCombi], QStringLiteral("持仓划转时目标组合名称不能为空"), keys, target);
        if (!refusal.isEmpty()) {
            return refusal;
        }
        // A transfer stays within the fund of the row; only the combination and the investment
        // type can differ.
        m_record.TargetFund = m_record.FundId;
        m_record.TargetCombi = QString::number(target);
        m_record.TargetInvestType = row[cTargetInvest].isEmpty() ? defaultInvest : row[cTargetInvest];
        if (!ValidInvestType(m_record.TargetInvestType)) {
            return QStringLiteral("目标投资类型") + m_record.TargetInvestType + QStringLiteral("不正确");
        }
    }
    // The remark must be in the record before checkAmounts, which puts the cost figure in front of
    // it for a cost adjustment.
    m_record.Memo = row[cMemo];
    refusal = CheckRemark(m_record.Memo);
    if (refusal.isEmpty()) {
        refusal = checkAmounts(row, code);
    }
    if (refusal.isEmpty()) {
        refusal = checkDates(row, code);
    }
    m_record.DealNo = row[cDealNo];
    return refusal;
}

QString TFutureBatchOpImport::checkAmounts(const QStringList& row, int code) {
    // A cost adjustment reads only its cost column and returns from its own branch; quantity and
    // price are ignored for it.
    if (code != 304) {
        if (!IsValidFloat(row[cAmount])) {
            return QStringLiteral("发生数量不是实数");
        }
        m_record.Amount = row[cAmount].toDouble();
        // Together with the whole-number test below, the smallest quantity accepted is 1: 0.5
        // passes here and is refused there.
        if (m_record.Amount < 0.01) {
            return QStringLiteral("发生数量应为正值");
        }
        if (m_record.Amount != std::trunc(m_record.Amount)) {
            return QStringLiteral("发生数量不能为小数");
        }
    } else {
        if (!IsValidFloat(row[cAdjustCost])) {
            return QStringLiteral("调整成本不是实数");
        }
        m_record.AdjustCost = row[cAdjustCost].toDouble();
        // With type "1" the figure is the cost to reach, so 0 is allowed but a negative is not.
        // Otherwise it is a change, which may be negative but not 0.
        const bool toTarget = m_record.AdjustType == u"1";
        if (toTarget && m_record.AdjustCost < 0) {
            return QStringLiteral("目标成本应大于等于0");
        }
        if (!toTarget && m_record.AdjustCost == 0) {
            return QStringLiteral("变动成本不应等于0");
        }
        // The figure goes first so that the cut to 64 bytes takes the end of the user's remark. A
        // change of 100 with the remark "x" gives "变动成本:100 x".
        m_record.Memo = CutStrByBytes((toTarget ? QStringLiteral("目标成本:") : QStringLiteral("变动成本:")) +
                                          row[cAdjustCost] + u' ' + m_record.Memo,
                                      64);
        return QString();
    }
    const QString price = row[cPrice];
    // An empty price or exactly "0" means no price, and then ChangeCost stays 0 and AdjustInvest
    // "0". A text such as "0.00" is not covered and is refused below as not positive.
    if (!price.isEmpty() && price != u"0") {
        if (!IsValidFloat(price)) {
            return QStringLiteral("成本价格不是实数");
        }
        m_record.Price = price.toDouble();
        if (m_record.Price < 0.0001) {
            return QStringLiteral("成本价格应为正值");
        }
        // With multiple 10, price 3500 and quantity 2 the cost is 70000; a decrease (303) gives
        // -70000.
        m_record.ChangeCost = m_multiple * m_record.Price * m_record.Amount * (code == 303 ? -1 : 1);
        m_record.AdjustInvest = QStringLiteral("1");
    }
    return QString();
}

QString TFutureBatchOpImport::checkDates(const QStringList& row, int code) {
    const int today = BusinessDate().toInt();
    if (!ValidDate(row[cEnableDate], m_record.EnableDate)) {
        return QStringLiteral("操作生效日期不是一个有效的日期格式");
    }
    if (m_record.EnableDate < today) {
        return QStringLiteral("操作生效日期不能小于当前日期");
    }
    // The open date and time belong only to a new position; other operations leave them at 0.
    if (code != 301) {
        return QString();
    }
    // This is where a new position without a price is refused, since checkAmounts then left the
    // cost at 0. A contract multiple of 0 ends here too.
    if (m_record.ChangeCost == 0) {
        return QStringLiteral("开仓调整成本不能为0");
    }
    if (!ValidDate(row[cOpenDate], m_record.OpenDate)) {
        return QStringLiteral("开仓日期不是一个有效的日期格式");
    }
    if (m_record.OpenDate < today) {
        return QStringLiteral("开仓日期不能小于当前日期");
    }
    bool whole = false;
    m_record.OpenTime = row[cOpenTime].toInt(&whole);
    // Splits HHMMSS by division: 93015 gives 9, 30 and 15, so a missing leading zero does no harm.
    // 240000 gives hour 24, which QTime rejects.
    const QTime time(m_record.OpenTime / 10000, m_record.OpenTime / 100 % 100, m_record.OpenTime % 100);
    if (!whole || m_record.OpenTime < 0 || !time.isValid()) {
        return row[cOpenTime] + QStringLiteral("开仓时间不是一个有效的时间格式HHMMSS");
    }
    return QString();
}

QString TFutureBatchOpImport::AppendRow(TQMQuery& grid) {
    const TFutureImport& r = m_record;
    const int code = r.BusinOpFlag.toInt();
    // The grid gets the mapped code, while the cost is chosen by the file code: a cost adjustment
    // stores the file's figure, to be read together with c_post_type, and other operations store
    // the computed change.
    AppendGridRow(grid,
                  {{"VC_BUSIN_OPFLAG", FutureGridCode(code)},
                   {"vc_busin_name", m_name},
                   {"l_detail_id", r.DetailId},
                   {"c_post_type", r.AdjustType},
                   {"L_FUND_ID", r.FundId},
                   {"L_BASECOMBI_ID", r.CombiId},
                   {"VC_INTER_CODE", r.InterCode},
                   {"VC_STOCKHOLDER_ID", r.StockholderId},
                   {"VC_BIND_SEAT", r.BindSeat},
                   {"C_INVEST_TYPE", r.InvestType},
                   {"L_TARGET_FUND", r.TargetFund},
                   {"L_TARGET_COMBI", r.TargetCombi},
                   {"C_TARGET_INVEST_TYPE", r.TargetInvestType},
                   {"EN_OCCUR_AMOUNT", GridNumber(r.Amount)},
                   {"EN_PRICE", GridNumber(r.Price)},
                   {"EN_OCCUR_COST", GridNumber(code == 304 ? r.AdjustCost : r.ChangeCost)},
                   {"L_OPERATE_ENABLE_DATE", r.EnableDate},
                   {"vc_memo", r.Memo},
                   {"c_position_flag", r.PositionFlag},
                   {"l_open_date", r.OpenDate},
                   {"l_open_time", r.OpenTime},
                   {"vc_deal_no", r.DealNo},
                   {"C_ADJUST_INVEST", r.AdjustInvest}},
                  &GridFields());
    return QString();
}
