/*
 * Builds what the freeze, review and operation grids show: for each grid, one function returns the
 * ordered columns and another a table of display texts keyed by field name. The review and
 * operation lists share column fragments and the base table from `dateTexts`, while the freeze
 * list is put together on its own. A display text is a function that gets the cell's raw text and
 * an accessor for the row's other fields, so some cells are computed from fields that have no
 * column here. Text keys are written in lower case even where the column spells its field in
 * capitals.
 */
#include "holdings/positions/window/StockListColumns.h"

#include "framework/templates/GridFieldTexts.h"
#include "holdings/positions/dialogs/StockListTexts.h"
#include "platform/memtable/Tabmem.h"

using namespace stocktexts;

namespace {

// Adapts a formatter that needs only the cell's own text to the two-argument form of a display
// text; the row is ignored. Only the function pointer is captured, so the result can be stored
// after this call returns.
TFieldText plain(QString (*format)(const QString&)) {
    return [format](const QString& text, const TRowField&) { return format(text); };
}

// The decimals and the grouping choice are captured by value, because the returned function runs
// long after this call. Grouping is on unless the caller passes false, as the review list does for
// its two RMB columns.
TFieldText amount(int decimals, bool grouped = true) {
    return [decimals, grouped](const QString& text, const TRowField&) { return AmountText(text, decimals, grouped); };
}

/// The five international codes, hidden and not printed.
QList<TColumnEh> codeColumns() {
    // In lower case these field names are entries 1 to 5 of the table in `StockCodeColumn`, in the
    // same order, so a code type added to one list has to be considered in the other.
    return {GridColumn(u"RIC", "VC_RIC_CODE", 80).hidden(), GridColumn(u"Bloomberg", "VC_BLOOMBERG_CODE", 80).hidden(),
            GridColumn(u"CUSIP", "VC_CUSIP_CODE", 80).hidden(), GridColumn(u"SEDOL", "VC_SEDOL_CODE", 80).hidden(),
            GridColumn(u"ISIN", "VC_INTERNATIONAL_CODE", 80).hidden()};
}

/// The position of an operation, its invest type shown by `investField`.
QList<TColumnEh> operationPosition(const char* investField) {
    // The review list passes `C_INVEST_TYPE`, a code that `CheckTexts` translates through a
    // dictionary. The operation list passes `VCINVESTTYPE`, for which `OperTexts` registers no
    // display text. A changed field name here therefore needs a matching look at the text tables.
    return {GridColumn(u"@JJ@代码", "vc_fund_code", 70),   GridColumn(u"@JJ@名称", "VC_FUND_NAME", 120),
            GridColumn(u"组合名称", "VC_COMBI_NAME", 100), GridColumn(u"股东", "VC_STOCKHOLDER_ID", 80),
            GridColumn(u"席位", "VC_BIND_SEAT", 60),       GridColumn(u"投资类型", investField, 70),
            GridColumn(u"多空标志", "c_position_flag", 60)};
}

/// The security of an operation and its target, the target's invest type shown by `targetInvestField`.
QList<TColumnEh> operationSecurity(const char* targetInvestField) {
    QList<TColumnEh> columns = {GridColumn(u"证券代码", "VC_REPORT_CODE", 70)};
    columns += codeColumns();
    // The target code and name columns get their content from the display texts in `dateTexts`,
    // which work it out from `vc_target_stock`. Renaming either field here without its key there
    // would leave the column without that text.
    columns +=
        {GridColumn(u"证券名称", "VC_STOCK_NAME", 100), GridColumn(u"目标组合", "VCTARGETCOMBI", 100),
         GridColumn(u"目标投资类型", targetInvestField, 80), GridColumn(u"目标证券代码", "vc_target_stockcode", 80),
         GridColumn(u"目标证券名称", "vc_target_stockname", 100)};
    return columns;
}

/// The date and time texts the review and operation lists share.
TFieldTexts dateTexts() {
    // Each call fills a new table, so `CheckTexts` and `OperTexts` can add their own entries
    // without affecting each other. A field placed here changes both lists; one that belongs to a
    // single list, such as `l_open_date`, is added by that list's function.
    TFieldTexts texts;
    for (const char* field : {"l_date", "l_check_date", "l_old_frozen_date", "l_stock_expire_date", "l_del_date",
                              "l_operate_enable_date", "l_operate_disable_date", "l_trade_date"})
        texts.insert(QString::fromLatin1(field), plain(FormatDateInt));
    for (const char* field : {"l_time", "l_check_time", "l_del_time"})
        texts.insert(QString::fromLatin1(field), plain(FormatTimeInt));
    // The wording depends on the kind of operation as well as on the flag itself, so the row must
    // also carry `vc_busin_opflag`, although no grid has a column for it. Both values are trimmed
    // before they are compared.
    texts.insert(QStringLiteral("c_influence_std_available"), [](const QString& text, const TRowField& row) {
        return InfluenceStdText(row(QStringLiteral("vc_busin_opflag")).trimmed(), text.trimmed());
    });
    texts.insert(QStringLiteral("c_deal_flag"), plain(DealFlagText));
    texts.insert(QStringLiteral("c_del_status"), plain(DelStatusText));
    // The cell's own text is ignored here and in the name entry below; both start from
    // `vc_target_stock` and make their own lookup through `TargetStockText`.
    texts.insert(QStringLiteral("vc_target_stockcode"),
                 [](const QString&, const TRowField& row) { return TargetStockText(row, false); });
    texts.insert(QStringLiteral("vc_target_stockname"),
                 [](const QString&, const TRowField& row) { return TargetStockText(row, true); });
    texts.insert(QStringLiteral("en_occur_amount"), amount(2));
    return texts;
}

// Trims the value so that a field padded with blanks tests as empty and compares equal to its
// unpadded form. The field name must be plain Latin-1.
QString rowText(const TRowField& row, const char* field) {
    return row(QString::fromLatin1(field)).trimmed();
}

} // namespace

QString TargetStockText(const TRowField& row, bool name) {
    const QString target = rowText(row, "vc_target_stock");
    // A target made only of blanks also ends here, since `rowText` trims it, so the security
    // lookup is never made with an empty key.
    if (target.isEmpty())
        return {};
    const RStockInfo stock = StockInfoA(target);
    return name ? stock.vc_stock_name : stock.vc_report_code;
}

// Does not use `operationPosition` or `operationSecurity`: a freeze row takes its seat from
// `VC_SEAT_ID` instead of `VC_BIND_SEAT` and has neither a long/short flag nor a target. A column
// added to those shared fragments will not appear here.
QList<TColumnEh> FrozenColumns() {
    QList<TColumnEh> columns = {
        GridColumn(u"操作批号", "l_batch_no", 70),    GridColumn(u"序号", "L_SERIAL_NO", 60),
        GridColumn(u"发生日期", "L_DATE", 80),        GridColumn(u"@JJ@代码", "vc_fund_code", 70),
        GridColumn(u"@JJ@名称", "VC_FUND_NAME", 120), GridColumn(u"组合名称", "VC_COMBI_NAME", 100),
        GridColumn(u"股东", "VC_STOCKHOLDER_ID", 80), GridColumn(u"席位", "VC_SEAT_ID", 60),
        GridColumn(u"投资类型", "VCINVESTTYPE", 70),  GridColumn(u"证券代码", "VC_REPORT_CODE", 70)};
    columns += codeColumns();
    columns += {GridColumn(u"证券名称", "VC_STOCK_NAME", 100),
                GridColumn(u"操作类型", "VCFROZENTYPE", 70),
                GridColumn(u"业务类别", "vc_busin_caption", 80),
                GridColumn(u"发生数量", "L_BAIL_AMOUNT", 90).aligned(1),
                GridColumn(u"到期日期", "L_STOCK_EXPIRE_DATE", 80),
                GridColumn(u"操作员", "VC_OPERATOR_NAME", 70),
                GridColumn(u"状态", "VCSTATUS", 60),
                GridColumn(u"操作相关状态", "VC_CHECK_FLAG", 90),
                GridColumn(u"取消日期", "L_STOCK_CANCEL_DATE", 80),
                GridColumn(u"备注", "VC_REMARKS", 150)};
    return columns;
}

// Starts from an empty table rather than from `dateTexts`, so a date field added to the freeze
// columns has to be listed here as well to be formatted.
TFieldTexts FrozenTexts() {
    TFieldTexts texts;
    for (const char* field : {"l_date", "l_stock_expire_date", "l_stock_cancel_date"})
        texts.insert(QString::fromLatin1(field), plain(FormatDateInt));
    texts.insert(QStringLiteral("l_bail_amount"), amount(2));
    return texts;
}

QList<TColumnEh> CheckColumns() {
    // The shared fragments are appended in display order: the operation's own fields first, then
    // its position, then the security and its target, then amounts, dates and review data. Moving
    // an append moves the whole block on screen.
    QList<TColumnEh> columns = {GridColumn(u"选择", "c_check_box", 40).checkboxes(),
                                GridColumn(u"批号", "L_BATCH_NO", 70),
                                GridColumn(u"日期", "L_DATE", 80),
                                GridColumn(u"时间", "L_TIME", 70),
                                GridColumn(u"证券代码", "VC_REPORT_CODE", 70),
                                GridColumn(u"操作类型", "VC_BUSIN_NAME", 110)};
    columns += operationPosition("C_INVEST_TYPE");
    columns += operationSecurity("C_TARGET_INVEST_TYPE");
    columns += {GridColumn(u"开仓日期", "l_open_date", 80),
                GridColumn(u"开仓时间", "l_open_time", 70),
                GridColumn(u"交易日期", "l_trade_date", 80),
                GridColumn(u"发生数量", "EN_OCCUR_AMOUNT", 90).aligned(1),
                GridColumn(u"发生价格", "EN_PRICE", 80).aligned(1),
                GridColumn(u"变动成本", "EN_OCCUR_COST", 90).aligned(1),
                GridColumn(u"人民币变动成本", "en_occur_cost_hk", 100).aligned(1),
                GridColumn(u"变动收益", "EN_OCCUR_PROFIT", 90).aligned(1),
                GridColumn(u"人民币变动收益", "en_occur_profit_hk", 100).aligned(1),
                GridColumn(u"操作生效日期", "L_OPERATE_ENABLE_DATE", 90),
                GridColumn(u"操作失效日期", "L_OPERATE_DISABLE_DATE", 90),
                GridColumn(u"原操作生效日期", "L_OLD_FROZEN_DATE", 100),
                GridColumn(u"原操作失效日期", "L_STOCK_EXPIRE_DATE", 100),
                GridColumn(u"影响标准券", "c_influence_std_available", 130),
                GridColumn(u"处理状态", "C_DEAL_FLAG", 60),
                GridColumn(u"备注", "VC_MEMO", 150),
                GridColumn(u"复核状态", "VC_CHECK_FLAG", 70),
                GridColumn(u"复核员", "VCCHECKOPERNAME", 70),
                GridColumn(u"复核日期", "L_CHECK_DATE", 80),
                GridColumn(u"复核时间", "L_CHECK_TIME", 70),
                GridColumn(u"复核备注", "VC_CHECK_MEMO", 120),
                GridColumn(u"删除标志", "C_DEL_STATUS", 60),
                GridColumn(u"删除人员", "VC_DEL_OPERATOR", 70),
                GridColumn(u"删除日期", "L_DEL_DATE", 80),
                GridColumn(u"删除时间", "L_DEL_TIME", 70),
                GridColumn(u"成交编号", "vc_deal_no", 100).hidden(),
                GridColumn(u"托管行", "vc_bank_name", 120),
                GridColumn(u"调整收益", "vc_adjust_profit", 100),
                GridColumn(u"新变动收益", "en_occur_profit_new", 90).aligned(1),
                GridColumn(u"新变动成本", "en_occur_cost_new", 90).aligned(1)};
    return columns;
}

TFieldTexts CheckTexts() {
    TFieldTexts texts = dateTexts();
    texts.insert(QStringLiteral("l_open_date"), plain(FormatDateInt));
    texts.insert(QStringLiteral("l_open_time"), plain(FormatTimeInt));
    texts.insert(QStringLiteral("c_invest_type"), DictionaryText(40351));
    // The type is shown only when the row has a target combination. `toLongLong` gives 0 for a
    // blank or non-numeric `l_target_combi`, so "", "0" and "abc" all leave the cell empty,
    // whereas "25" lets the dictionary translate the code.
    texts.insert(QStringLiteral("c_target_invest_type"), [](const QString& text, const TRowField& row) {
        return rowText(row, "l_target_combi").toLongLong() != 0 ? DictionaryText(40351)(text.trimmed(), row)
                                                                : QString();
    });
    // The operation list formats the same field with `OperPositionFlagText`, which is why this
    // entry is not in `dateTexts`.
    texts.insert(QStringLiteral("c_position_flag"), plain(PositionFlagText));
    texts.insert(QStringLiteral("en_price"), amount(4));
    // The two RMB amounts are formatted with grouping off, unlike `en_occur_amount` from the
    // shared table.
    texts.insert(QStringLiteral("en_occur_cost_hk"), amount(2, false));
    texts.insert(QStringLiteral("en_occur_profit_hk"), amount(2, false));
    // Also reads `c_asset_class` and `c_stock_type`, which are not columns of this grid. The query
    // behind the list has to return them even though they are never displayed themselves.
    texts.insert(QStringLiteral("vc_adjust_profit"), [](const QString& text, const TRowField& row) {
        return AdjustProfitText(text.trimmed(), rowText(row, "vc_busin_name"), rowText(row, "c_asset_class"),
                                rowText(row, "c_stock_type"));
    });
    return texts;
}

QList<TColumnEh> OperColumns() {
    QList<TColumnEh> columns = {GridColumn(u"批号", "L_BATCH_NO", 70), GridColumn(u"日期", "L_DATE", 80),
                                GridColumn(u"时间", "L_TIME", 70), GridColumn(u"操作员", "VC_OPERATOR_NAME", 70),
                                GridColumn(u"操作类型", "VC_BUSIN_NAME", 110)};
    // The invest types come from other fields than in the review list, `VCINVESTTYPE` and
    // `VCTARINVESTTYPE`, so the dictionary entries of `CheckTexts` are not needed for this grid.
    columns += operationPosition("VCINVESTTYPE");
    columns += operationSecurity("VCTARINVESTTYPE");
    columns += {GridColumn(u"发生数量", "EN_OCCUR_AMOUNT", 90).aligned(1),
                GridColumn(u"是否调整成本", "VCADJUSTINVEST", 100),
                GridColumn(u"价格", "EN_PRICE", 80).aligned(1),
                GridColumn(u"变动成本", "EN_OCCUR_COST", 90).aligned(1),
                GridColumn(u"变动收益", "EN_OCCUR_PROFIT", 90).aligned(1),
                GridColumn(u"操作生效日期", "L_OPERATE_ENABLE_DATE", 90),
                GridColumn(u"操作失效日期", "L_OPERATE_DISABLE_DATE", 90),
                GridColumn(u"原操作生效日期", "L_OLD_FROZEN_DATE", 100),
                GridColumn(u"原操作失效日期", "L_STOCK_EXPIRE_DATE", 100),
                GridColumn(u"影响标准券", "c_influence_std_available", 130),
                GridColumn(u"处理状态", "C_DEAL_FLAG", 60),
                GridColumn(u"交易日期", "l_trade_date", 80),
                GridColumn(u"备注", "VC_MEMO", 150),
                GridColumn(u"复核标志", "VC_CHECK_FLAG", 70),
                GridColumn(u"复核日期", "L_CHECK_DATE", 80),
                GridColumn(u"复核时间", "L_CHECK_TIME", 70),
                GridColumn(u"复核员", "VCCHECKOPERNAME", 70),
                GridColumn(u"复核备注", "VC_CHECK_MEMO", 120),
                GridColumn(u"删除状态", "C_DEL_STATUS", 60),
                GridColumn(u"删除人员", "VC_DEL_OPERATOR", 70),
                GridColumn(u"删除日期", "L_DEL_DATE", 80),
                GridColumn(u"删除时间", "L_DEL_TIME", 70),
                GridColumn(u"托管行", "vc_bank_name", 120),
                GridColumn(u"调整收益类型", "vc_adjust_profit", 100)};
    return columns;
}

TFieldTexts OperTexts() {
    TFieldTexts texts = dateTexts();
    texts.insert(QStringLiteral("c_position_flag"), plain(OperPositionFlagText));
    // The text is chosen from the field's value together with the operation's name and the asset
    // class, so `c_asset_class` must be in the row although the grid has no column for it.
    texts.insert(QStringLiteral("vcadjustinvest"), [](const QString& text, const TRowField& row) {
        return AdjustInvestText(text.trimmed(), rowText(row, "vc_busin_name"), rowText(row, "c_asset_class"));
    });
    // The review list has a display text under the same key, but it calls `AdjustProfitText` and
    // also passes the stock type. A change to the wording of one list does not reach the other.
    texts.insert(QStringLiteral("vc_adjust_profit"), [](const QString& text, const TRowField& row) {
        return OperAdjustProfitText(text.trimmed(), rowText(row, "vc_busin_name"), rowText(row, "c_asset_class"));
    });
    return texts;
}
