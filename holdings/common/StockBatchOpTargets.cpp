// The stock import's conversions of target values into changes of the current holding, and the cost of an
// internal trade.
#include <cmath>

#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/common/BatchOpScreen.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/ObjStockBatchOpImport.h"
#include "holdings/common/voVadoverion.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

struct TStockBatchOpImport::THolding {
    bool Found = false;
    double CurrentAmount = 0;
    double NowInvest = 0;
    double BuyCash = 0;
    double Amount = 0;
    double SaleAmount = 0;
    double Untransfered = 0;
};

namespace {

QString text(double value) {
    return QString::number(value, 'g', 15);
}

/// The holding statement; `target` the target amount's expression.
QString holdingSql(const QString& target) {
    const QString invest = QStringLiteral("(a.en_untransfered_invest + a.en_buy_balance + a.en_buy_fee)");
    const QString held = u'(' + target + QStringLiteral(" + a.l_sale_amount)");
    return QStringLiteral("select sum(a.l_current_amount) currentamount, nvl(sum(") + invest +
           QStringLiteral(" - decode(") + held + QStringLiteral(", 0, 0, ") + invest + QStringLiteral(" / ") + held +
           QStringLiteral(" * a.l_sale_amount)), 0) nowinvest, nvl(sum(a.en_buy_balance + a.en_buy_fee), 0) buycash, "
                          "nvl(sum(") +
           held +
           QStringLiteral("), 0) amount, nvl(sum(a.l_sale_amount), 0) saleamount, nvl(sum(en_untransfered_invest), 0) "
                          "untrans from tunitstock a where a.l_basecombi_id = :combi and a.l_fund_id = :fund and "
                          "a.c_invest_type = :invest and a.vc_bind_seat = :seat and a.vc_stockholder_id = :holder and "
                          "a.vc_inter_code = :code and a.c_position_flag = '1' and a.l_date = :bdate");
}

} // namespace

bool TStockBatchOpImport::readHolding(const QString& targetSql, const QVariant& targetAmount, THolding& holding,
                                      const char* step, bool debug) {
    const QString sql = holdingSql(targetSql);
    if (debug) {
        WriteDebugLog(QStringLiteral("4"),
                      QStringLiteral("[Debug](mavuSysMgr/ObjStockBatchOpImport/ModifyChangeCostValue)计算成本 sql:") +
                          sql);
    }
    std::vector<std::pair<QString, QVariant>> binds = {
        {QStringLiteral("combi"), m_record.CombiId.toLongLong()},
        {QStringLiteral("fund"), m_record.FundId.toLongLong()},
        {QStringLiteral("invest"), m_record.InvestType},
        {QStringLiteral("seat"), m_record.BindSeat},
        {QStringLiteral("holder"), m_record.StockholderId},
        {QStringLiteral("code"), m_record.InterCode},
        {QStringLiteral("bdate"), FundInfoA(m_record.FundId.toInt()).l_business_date}};
    if (targetAmount.isValid()) {
        binds.emplace_back(QStringLiteral("target"), targetAmount);
    }
    try {
        const auto found = OpenBound(sql, binds);
        holding.Found = !found->Fields(0)->IsNull();
        holding.CurrentAmount = found->Fields(0)->AsFloat();
        holding.NowInvest = found->Fields(1)->AsFloat();
        holding.BuyCash = found->Fields(2)->AsFloat();
        holding.Amount = found->Fields(3)->AsFloat();
        holding.SaleAmount = found->Fields(4)->AsFloat();
        holding.Untransfered = found->Fields(5)->AsFloat();
    } catch (const MavuError& error) {
        WriteHostLog(0, QString::fromUtf8(step) + QStringLiteral(")!") + error.message() +
                            QStringLiteral(" The Sql is:") + sql);
        return false;
    }
    return true;
}

double TStockBatchOpImport::costChangeTo(double target, const THolding& holding) {
    if (FloatEqual(holding.NowInvest, target)) {
        return 0;
    }
    if (FloatEqual(holding.SaleAmount, 0)) {
        return target - holding.NowInvest;
    }
    if (!FloatEqual(holding.Amount, holding.SaleAmount) && holding.Amount > 0) {
        const double sold = holding.SaleAmount / holding.Amount;
        return (target - holding.BuyCash + holding.BuyCash * sold) / (1 - sold) - holding.Untransfered;
    }
    return 0;
}

QString TStockBatchOpImport::ModifyChangeTargetValue() {
    TStockImport& r = m_record;
    const double target = r.Amount;
    const double targetCost = !FloatEqual(r.ChangeCost, 0) ? r.ChangeCost : r.Price * r.Amount;
    if (r.FundId == u"0" || r.CombiId == u"0" || r.InvestType.isEmpty() || r.InterCode == u"0") {
        return QStringLiteral("传入主键不足");
    }
    THolding holding;
    if (!readHolding(QStringLiteral(":target"), target, holding, "查询证券信息失败(3", false)) {
        return QStringLiteral("计算调整数据失败");
    }
    if (!holding.Found) {
        r.ChangeCost = targetCost;
        r.Price = FloatEqual(target, 0) ? 0 : targetCost / target;
    } else {
        r.Amount = target - holding.CurrentAmount;
        r.Price = 0;
        r.ChangeCost = costChangeTo(targetCost, holding);
        if (!FloatEqual(r.Amount, 0)) {
            r.Price = r.ChangeCost / r.Amount;
        }
    }
    r.AdjustInvest = FloatEqual(r.ChangeCost, 0) ? QStringLiteral("0") : QStringLiteral("1");
    r.BusinOpFlag = r.Amount < 0 ? QStringLiteral("202") : QStringLiteral("201");
    r.Amount = std::fabs(r.Amount);
    r.Memo = CutStrByBytes(QStringLiteral("目标持仓:") + text(target) + QStringLiteral("目标成本:") + text(targetCost) +
                               u' ' + r.Memo,
                           64);
    WriteHostLog(5, QStringLiteral("证券批量导入调整到目标值:数量") + text(r.Amount) + QStringLiteral(",价格") +
                        text(r.Price) + QStringLiteral(",变动成本") + text(r.ChangeCost));
    return QString();
}

QString TStockBatchOpImport::ModifyChangeCostValue() {
    TStockImport& r = m_record;
    const double target = r.ChangeCost;
    if (r.FundId == u"0" || r.CombiId == u"0" || r.InvestType.isEmpty() || r.InterCode == u"0") {
        return QStringLiteral("传入主键不足");
    }
    THolding holding;
    if (!readHolding(QStringLiteral("a.l_current_amount"), QVariant(), holding, "查询证券信息失败2(3", true)) {
        return QStringLiteral("计算调整数据失败");
    }
    if (!holding.Found) {
        return QStringLiteral("找不到原有的持仓记录,不能调整到目标值");
    }
    if (FloatEqual(holding.CurrentAmount, 0)) {
        return QStringLiteral("该证券原持仓为0,不能调整到目标值");
    }
    r.Price = 0;
    r.ChangeCost = costChangeTo(target, holding);
    r.AdjustInvest = FloatEqual(r.ChangeCost, 0) ? QStringLiteral("0") : QStringLiteral("1");
    r.Memo = CutStrByBytes(QStringLiteral("目标成本:") + text(target) + u' ' + r.Memo, 64);
    WriteHostLog(5, QStringLiteral("证券批量导入调整到目标成本:变动成本") + text(r.ChangeCost));
    return QString();
}

void TStockBatchOpImport::CalcInternalTradeCost() {
    TStockImport& r = m_record;
    if (FloatEqual(r.Amount, 0) || FloatEqual(r.Price, 0)) {
        return;
    }
    const QString sql = QStringLiteral("select ") +
                        CostPriceSql(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("1")) +
                        QStringLiteral(" en_cost from tunitstock a, tspecstock b where a.l_unit_id = b.l_unit_id(+) "
                                       "and a.L_BASECOMBI_ID = ") +
                        QString::number(r.CombiId.toLongLong()) + QStringLiteral(" and a.l_fund_id = ") +
                        QString::number(r.FundId.toLongLong()) + QStringLiteral(" and a.vc_bind_seat = ") +
                        QuotedStr(r.BindSeat) + QStringLiteral(" and a.vc_stockholder_id = ") +
                        QuotedStr(r.StockholderId) + QStringLiteral(" and a.c_invest_type = ") +
                        QuotedStr(r.InvestType) + QStringLiteral(" and a.vc_inter_code = ") + QuotedStr(r.InterCode) +
                        QStringLiteral(" and a.c_position_flag = '1'");
    try {
        const double cost = ExecuteSQL(sql).toDouble();
        r.ChangeCost = cost * r.Amount;
        r.ChangeProfit = r.Amount * (r.Price - cost);
        WriteHostLog(5, QStringLiteral("证券内部交易:成本价") + text(cost) + QStringLiteral(",变动成本") +
                            text(r.ChangeCost) + QStringLiteral(",变动收益") + text(r.ChangeProfit));
    } catch (const MavuError& error) {
        WriteHostLog(0,
                     QStringLiteral("计算内部交易成本失败!") + error.message() + QStringLiteral(" The Sql is:") + sql);
    }
}
