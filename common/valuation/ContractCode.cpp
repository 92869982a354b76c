/*
 * Asks the database whether a contract code belongs to a known security, and orders list rows by
 * one column. A database function builds the code inside the query, and the securities carrying it
 * are counted. The comparisons work on the row texts alone and keep no state.
 */
#include "common/valuation/ContractCode.h"

#include <QLocale>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/valuation/MainQuery.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"

bool CheckContractCode(const QString& kindCode, int year, int month, int extra, QString& interCode,
                       const QString& flag1, const QString& flag2, double number) {
    interCode.clear();
    // Grouping by inter code gives one row per matching security, so no match comes back as an
    // empty result and not as a count of 0.
    const QString sql =
        QStringLiteral("select count(*) cnt ,vc_inter_code from tstockmarketinfo \r\n where vc_report_code =\r\n "
                       "sf_mavu_FStockCodeConvert(") +
        QuotedStr(kindCode) + QStringLiteral(", %1, %2, %3, ").arg(year).arg(month).arg(extra) + QuotedStr(flag1) +
        QStringLiteral(", ") + QuotedStr(flag2) + QStringLiteral(", ") +
        QString::number(number, 'g', QLocale::FloatingPointShortest) + QStringLiteral(")\r\n  group by vc_inter_code");
    try {
        WriteHostLog(5, QStringLiteral("合约代码校验 sql is : ") + sql);
        const auto query = NewMainQuery(sql);
        query->Open();
        if (query->IsEmpty())
            return false;
        interCode = query->Fields(1)->AsString();
        return query->Fields(0)->AsInteger() != 0;
    } catch (const std::exception& e) {
        WriteHostLog(0, QStringLiteral("函数CheckContractCode校验品种合约代码异常：") + errorMessage(e) + sql);
        ShowWarningBox(QStringLiteral("函数CheckContractCode校验品种合约代码异常!") + errorMessage(e));
        return false;
    }
}

int CompareListItems(const TListItemTexts& item1, const TListItemTexts& item2, int column) {
    if (column < 0)
        return 0;
    const QString a = item1.value(column);
    const QString b = item2.value(column);
    const int order = a.compare(b, Qt::CaseInsensitive);
    // The order != 0 test keeps two empty texts equal. "" against "A" gives 1 at the next test, so
    // the empty one goes last.
    if (order != 0 && b.isEmpty())
        return -1;
    if (order != 0 && a.isEmpty())
        return 1;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int CompareListItemsDesc(const TListItemTexts& item1, const TListItemTexts& item2, int column) {
    return -CompareListItems(item1, item2, column);
}
