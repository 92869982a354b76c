/*
 * Supplies what the swap and margin lists have in common: handlers that show stored fractions as
 * percents, a percent edit set-up, and the column groups of the contract lists. The groups are
 * static (field, caption) tables that ContractColumns turns into grid columns while noting which
 * fields are saved. Some captions hold a fund word placeholder, so ShowFundWord has to run once
 * the columns are in the grid.
 */
#include "basedata/derivatives/swaps/SwapLists.h"

#include <QLocale>

#include "common/z9/Z9Public.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/FieldConvert.h"

// Text that does not parse as a number, including empty text, comes back unchanged. With a factor
// of 100, "0.05" becomes 5.
QString ScaledText(const QString& text, double factor) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? mavu::dataset::floatToStr(value * factor) : text;
}

TFieldText PercentText() {
    return [](const QString& text, const TRowField&) { return text.isEmpty() ? text : ScaledText(text, 100); };
}

// The English locale is fixed so that the separators do not follow the user's system: with two
// decimals, "12.3456" shows as 1,234.56.
TFieldText GroupedPercentText(int decimals) {
    return [decimals](const QString& text, const TRowField&) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok ? QLocale(QLocale::English).toString(value * 100, 'f', decimals) : text;
    };
}

void SetPercentEdit(TQmEdit* edit, int decimals, double min, double max, int length) {
    edit->SetKind(heNumeric);
    edit->SetNumericPrec(decimals);
    edit->SetMin(min);
    edit->SetMax(max);
    edit->SetMaxLength(length);
}

void ShowFundWord(TDBGridEh* grid) {
    QList<TColumnEh> columns = grid->Columns();
    for (TColumnEh& column : columns) {
        column.Caption.replace(QStringLiteral("@JJ@"), GetFundCaption());
    }
    // The loop changed a local copy of the columns, so the new titles reach the grid only through
    // this call.
    grid->setColumns(columns);
}

TContractColumnRows ContractHeadColumns() {
    // Static because the returned span only points at the rows; a local array would be gone when
    // the caller reads them.
    static const char* const rows[][2] = {{"L_DATE", "业务日期"},           {"L_CONTRACT_ID", "合约序号"},
                                          {"L_FUND_ID", "@JJ@序号"},        {"VC_FUND_CODE", "@JJ@代码"},
                                          {"VC_FUND_NAME", "@JJ@简称"},     {"L_ASSET_ID", "资产单元序号"},
                                          {"VC_ASSET_NAME", "资产单元名称"}};
    return rows;
}

TContractColumnRows ContractMarginColumns() {
    static const char* const rows[][2] = {
        {"EN_BEGIN_MAGIN", "初始预付保证金"},     {"VC_SWAPRATIO_TYPE", "互换类别"},
        {"EN_CURRENT_MAGIN", "当前保证金"},       {"C_BEGIN_MARGIN_STATUS", "初始保证金转入状态"},
        {"EN_CREDIT_BALANCE", "授信额度"},        {"EN_TRANSFER_MARGIN", "已转入保证金金额"},
        {"EN_TRANSFER_CREDIT", "已转入信用额度"}, {"EN_INTEGRAL", "利息积数"},
        {"L_LASTACCRUE_DATE", "上一计提日期"},    {"EN_INTEREST_PAID", "累计支付利息"},
        {"EN_WITHDRAW_PROFIT", "累计提取收益"},   {"EN_BASE_RATE", "基准利率%"},
        {"EN_EXTENED_RATE", "扩展利率%"},         {"EN_LOAN_RATE", "融资利率%"},
        {"L_RATE_DAYS", "每年计息天数"}};
    return rows;
}

TContractColumnRows ContractEndColumns() {
    static const char* const rows[][2] = {{"L_ADJUST_DATE", "调整日期"},     {"L_BEGIN_DATE", "合约起始日期"},
                                          {"L_END_DATE", "合约终止日期"},    {"L_END_DATE_REAL", "实际合约终止日期"},
                                          {"C_CONTRACT_STATUS", "合约状态"}, {"VC_REMAK", "备注"}};
    return rows;
}

QList<TColumnEh> ContractColumns(std::initializer_list<TContractColumnRows> parts, const QStringList& unsaved,
                                 QStringList& saved) {
    QList<TColumnEh> columns;
    for (const TContractColumnRows& rows : parts) {
        for (const auto& row : rows) {
            const QString name = QString::fromLatin1(row[0]);
            columns.append(GridColumn(row[1], name, 100));
            // VC_FUND_CODE is left out by its prefix, but L_FUND_ID does not match it and must be
            // named in `unsaved`. The comparison is case-sensitive. `saved` is appended to, never
            // cleared, so callers start with an empty list.
            if (!name.startsWith(QLatin1String("VC_FUND_")) && !unsaved.contains(name)) {
                saved.append(name);
            }
        }
    }
    return columns;
}
