#include "structure/combi/CombiStockImport.h"

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/common/MarketTransfer.h"
#include "import/ImportResult.h"
#include "platform/memtable/Tabmem.h"
#include "platform/office/SheetReader.h"

namespace {

/// The security of a report code in a market, from the memory table; the empty row when none.
RStockInfo stockOfReportCode(const QString& reportCode, const QString& market) {
    for (const RStockInfo& stock : StockInfo().GetList()) {
        if (stock.vc_report_code == reportCode && stock.c_market_no == market) {
            return stock;
        }
    }
    return RStockInfo();
}

const QStringList kAllowedClasses{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("7")};

/// The refusal of a row, empty when it is accepted (then `stock`, `market` and `percent` are set).
QString checkRow(int row, const QString& marketText, const QString& code, const QString& weight,
                 const TMarketTransfer& transfer, int combiId, RStockInfo& stock, QString& market, double& percent) {
    market = marketText;
    if (transfer.CodeType() != u"0") {
        market.clear();
        transfer.Transfer(marketText, market);
    }
    if (market.isEmpty()) {
        return code + QStringLiteral(":交易市场不存在!");
    }
    stock = stockOfReportCode(code, market);
    if (stock.vc_inter_code.isEmpty()) {
        return code.isEmpty() ? QStringLiteral("第%1行, 证券代码为空!").arg(row)
                              : code + QStringLiteral(":证券代码不存在!");
    }
    if (!kAllowedClasses.contains(stock.c_asset_class)) {
        return code + QStringLiteral(":非股票、债券、基金、权证资产，不允许导入!");
    }
    QString message;
    if (CheckCombiStock(combiId, stock.vc_inter_code, QString(), message) != 0) {
        return code + u':' + message;
    }
    if (!IsValidFloat(RemoveThousandSep(weight))) {
        return code + QStringLiteral(":权重应该为实数!");
    }
    const double fraction = FormattedStrToFloat(weight);
    if (fraction > 1 || fraction < 0) {
        return code + QStringLiteral(":权重不在合理数值范围!");
    }
    percent = fraction * 100;
    return QString();
}

} // namespace

std::pair<int, int> ImportCombiStockRows(const mavu::office::SheetReader& sheet, const TMarketTransfer& transfer,
                                         int combiId, TImportResultForm& result, const TImportedStock& put,
                                         const std::function<void(int row)>& progress) {
    int successes = 0;
    int failures = 0;
    for (int row = 2; row <= sheet.lastRow(); ++row) {
        RStockInfo stock;
        QString market;
        double percent = 0;
        const QString code = sheet.cell(row, 2).trimmed();
        const QString failure = checkRow(row, sheet.cell(row, 1).trimmed(), code, sheet.cell(row, 3).trimmed(),
                                         transfer, combiId, stock, market, percent);
        if (failure.isEmpty()) {
            put(stock, market, percent);
            ++successes;
            progress(row);
        } else {
            result.AddFail(failure);
            ++failures;
        }
    }
    return {successes, failures};
}
