/*
 * Turns the cells of a margin import file into checked rows and into the SQL that stores them.
 * DepositRatioRowOf() fills a row by position from the columns in kDepositRatioColumns, and
 * CheckDepositRatioRow() validates it and rewrites it in place into the form the database takes.
 * The key and the SQL builders work on that rewritten form, so the check has to come first. The
 * two flags for empty margins, set during the check, make an update keep the stored margin where
 * an insert writes 0.
 */
#include "basedata/derivatives/margins/FutureDepositRatioImportRows.h"

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/core/SqlLiteral.h"

// Each entry pairs the zero-based column of the Excel sheet with the field name in the DBF file:
// HYDMLX is the fourth column, hence 3. The order of the entries is that of the cells
// DepositRatioRowOf() reads, so a change here must be repeated there and in the memo text.
const TDepositRatioColumn kDepositRatioColumns[8] = {{0, "RQ"},   {3, "HYDMLX"}, {11, "ZHGXRQ"}, {1, "ZCDYXH"},
                                                     {7, "QSBH"}, {9, "JBBZJ"},  {10, "WCBZJ"},  {4, "HYDM"}};

namespace {

// The same limit as in the edit dialog, also quoted in the fault text and the memo as 1E14 - 1E-2.
constexpr double kMaxMargin = 99999999999999.99;

// Starts the fault texts of a row with its number in the file, so the operator can find it.
QString rowFault(const TFutureDepositRatio& row, const QString& text) {
    return QStringLiteral("第 ") + QString::number(row.RowNo) + text;
}

/// The margin check: a number from 0 to the maximum; an empty cell becomes "0" and is marked.
QString marginFault(const TFutureDepositRatio& row, QString& margin, bool& empty, const QString& name) {
    // The flag is taken before "0" is filled in; afterwards an empty cell and a typed 0 would look
    // the same, and an update could not tell them apart.
    empty = margin.isEmpty();
    if (empty) {
        margin = QStringLiteral("0");
        return QString();
    }
    if (!IsValidFloat(margin)) {
        return rowFault(row,
                        QStringLiteral(" 行数据有误：") + name + u'[' + margin + QStringLiteral("]必须是数值类型!"));
    }
    const double value = FormattedStrToFloat(margin);
    // Both ends of the range are allowed, so 0 and the maximum itself pass.
    if (value < 0 || value > kMaxMargin) {
        return rowFault(row, QStringLiteral(" 行数据有误：") + name + u'[' + margin +
                                 QStringLiteral("]超出取值范围[0,1E14 - 1E-2]!"));
    }
    // Thousand separators are removed, "1,234.5" becoming "1234.5", because in the SQL value list
    // the comma would split the number into two values.
    margin = RemoveThousandSep(margin);
    return QString();
}

// `contractEquals` holds the statement up to and including the "=" before the contract code. Count
// and update share this condition and so address the same rows, identified by contract, broker,
// code type and asset unit.
QString whereOf(const TFutureDepositRatio& row, const char* contractEquals) {
    return QLatin1String(contractEquals) + QuotedStr(row.InterCode) + QStringLiteral(" and VC_BROKER_NO = ") +
           QuotedStr(row.BrokerNo) + QStringLiteral(" and C_CODE_TYPE = ") + QuotedStr(row.CodeType) +
           QStringLiteral(" and L_ASSET_ID = ") + ColumnLiteral(false, row.AssetId);
}

} // namespace

// value() returns an empty string for an index past the end, so a short line does not fail here;
// its missing required cells are reported by CheckDepositRatioRow().
TFutureDepositRatio DepositRatioRowOf(const QStringList& cells, int rowNo) {
    TFutureDepositRatio row;
    row.Date = cells.value(0);
    row.CodeType = cells.value(1);
    row.LastChangeDate = cells.value(2);
    row.AssetId = cells.value(3);
    row.BrokerNo = cells.value(4);
    row.BasicMargin = cells.value(5);
    row.MaintainMargin = cells.value(6);
    row.InterCode = cells.value(7);
    row.RowNo = rowNo;
    return row;
}

// Uses the same four fields as whereOf(), so equal keys mean the same stored setting. The control
// character between them keeps "1","23" apart from "12","3". Build keys from checked rows: before
// the check, "证券内码" and "1" would give different keys for one setting.
QString DepositRatioRowKey(const TFutureDepositRatio& row) {
    return QStringList{row.BrokerNo, row.AssetId, row.InterCode, row.CodeType}.join(QChar(0x1f));
}

// Of two rows with the same key the later one counts: for rows 3 and 8 the text says that row 8 is
// kept.
QString DepositRatioDuplicateText(int earlierRow, int laterRow) {
    const QString later = QString::number(laterRow);
    return QStringLiteral("第") + QString::number(earlierRow) + QStringLiteral("行数据与第") + later +
           QStringLiteral(" 行数据相同，只保留第") + later + QStringLiteral("行数据。");
}

// Returns an empty string when the row is accepted, otherwise the first fault found. The row is
// changed along the way, so after a fault it may be partly converted and should not be stored.
QString CheckDepositRatioRow(TFutureDepositRatio& row, const TDepositRatioLookups& lookups, int businessDate) {
    if (row.InterCode.isEmpty() || row.CodeType.isEmpty() || row.BrokerNo.isEmpty() || row.AssetId.isEmpty()) {
        return rowFault(
            row, QStringLiteral(" 行数据有误：数据不完整,必须包含合约代码、合约代码类型、券商编号、资产单元序号!"));
    }
    // The type may be given by name or by code; names are converted first so that the test below
    // and the SQL deal with codes alone.
    if (row.CodeType == u"证券内码") {
        row.CodeType = QStringLiteral("1");
    } else if (row.CodeType == u"组合代码") {
        row.CodeType = QStringLiteral("2");
    }
    if (row.CodeType != u"1" && row.CodeType != u"2") {
        return rowFault(row, QStringLiteral(" 行数据有误: 合约代码类型[") + row.CodeType + QStringLiteral("]无效!"));
    }
    if (!lookups.ForeignFutures.contains(row.InterCode)) {
        return rowFault(row, QStringLiteral(" 行数据有误: 合约代码[") + row.InterCode +
                                 QStringLiteral("]在境外期货扩展表不存在，或无效!"));
    }
    if (!lookups.Brokers.contains(row.BrokerNo)) {
        return rowFault(row, QStringLiteral(" 行数据有误: 券商编号[") + row.BrokerNo +
                                 QStringLiteral("]在券商表不存在，或无效!"));
    }
    // "-1" stands for all asset units and has no entry to look up, so it skips the check.
    if (row.AssetId != u"-1") {
        bool number = false;
        const qint64 asset = row.AssetId.toLongLong(&number);
        // The id is compared and stored in plain decimal form, so "0012" is looked up and kept as
        // "12". Text that is not a number is looked up as "-1", which is refused as long as the
        // set holds no such id.
        if (!lookups.CreditAssets.contains(QString::number(number ? asset : -1))) {
            return rowFault(row, QStringLiteral(" 行数据有误: 资产单元序号[") + row.AssetId +
                                     QStringLiteral("]在资产单元表不存在!"));
        }
        row.AssetId = QString::number(asset);
    }
    // The maintenance margin is looked at only when the basic one is in order, which keeps it to
    // one fault per row.
    QString fault = marginFault(row, row.BasicMargin, row.BasicMarginEmpty, QStringLiteral("基本保证金"));
    if (fault.isEmpty()) {
        fault = marginFault(row, row.MaintainMargin, row.MaintainMarginEmpty, QStringLiteral("维持保证金"));
    }
    if (!fault.isEmpty()) {
        return fault;
    }
    // Dashes are dropped, so YYYY-MM-DD and YYYYMMDD are both taken. The work is done on a copy,
    // so a fault still shows the date as it stood in the file.
    const QString date = QString(row.Date).remove(u'-');
    if (!IsValidDateInt(date)) {
        return rowFault(row, QStringLiteral(" 行数据有误：日期[") + row.Date + QStringLiteral("]必须是日期类型!"));
    }
    row.Date = date;
    // The date from the file is ignored; the row is stamped with the business date of the import.
    row.LastChangeDate = QString::number(businessDate);
    return QString();
}

// Tells whether the setting already exists: above 0, DepositRatioUpdateSQL() has a row to change.
QString DepositRatioCountSQL(const TFutureDepositRatio& row) {
    return whereOf(row, "select count(*) from TMAVUFUTUREDEPOSITRATIO where vc_inter_code = ");
}

// The two dates are written in any case, so a row with both margins empty still renews them.
// Organisation, kind, fund and position of the stored setting are not touched. The leading space
// and closing ";" let statements be strung together in one block.
QString DepositRatioUpdateSQL(const TFutureDepositRatio& row) {
    QString sql = QStringLiteral(" update TMAVUFUTUREDEPOSITRATIO t set l_last_change_date = ") +
                  ColumnLiteral(false, row.LastChangeDate) + QStringLiteral(", L_DATE = ") +
                  ColumnLiteral(false, row.Date);
    // Only an empty cell keeps the stored margin; an explicit 0 is written.
    if (!row.BasicMarginEmpty) {
        sql += QStringLiteral(", en_basic_margin = ") + ColumnLiteral(false, row.BasicMargin);
    }
    if (!row.MaintainMarginEmpty) {
        sql += QStringLiteral(", en_maintain_margin = ") + ColumnLiteral(false, row.MaintainMargin);
    }
    return sql + whereOf(row, " where vc_inter_code =") + u';';
}

QString DepositRatioContractFault(const TFutureDepositRatio& row) {
    return rowFault(row, QStringLiteral(" 行数据有误: 合约代码[") + row.InterCode + QStringLiteral("]在期货信息表不存在!"));
}

// Kind, market and currency come from the contract rather than from the file, and the organisation
// from the caller. Imported settings apply to all funds, "-1", and carry position '0'. Margins
// left empty are stored as the "0" that the check filled in.
QString DepositRatioInsertSQL(const TFutureDepositRatio& row, const TDepositRatioContract& contract,
                              const QString& orgId) {
    // The order must match the column list in the statement below; the two are tied together by
    // position alone.
    const QStringList values{QuotedStr(row.InterCode),
                             QuotedStr(row.CodeType),
                             ColumnLiteral(false, row.Date),
                             ColumnLiteral(false, row.LastChangeDate),
                             QuotedStr(row.BrokerNo),
                             ColumnLiteral(false, row.AssetId),
                             ColumnLiteral(false, row.BasicMargin),
                             ColumnLiteral(false, row.MaintainMargin),
                             ColumnLiteral(false, contract.KindNo),
                             ColumnLiteral(true, contract.MarketNo),
                             ColumnLiteral(true, contract.CurrencyNo),
                             ColumnLiteral(false, orgId),
                             QStringLiteral("-1"),
                             QStringLiteral("'0'")};
    return QStringLiteral(" insert into TMAVUFUTUREDEPOSITRATIO (VC_INTER_CODE, C_CODE_TYPE, L_DATE, "
                          "L_LAST_CHANGE_DATE, VC_BROKER_NO, L_ASSET_ID, EN_BASIC_MARGIN, EN_MAINTAIN_MARGIN, "
                          "L_KIND_NO, C_MARKET_NO, VC_CURRENCY_NO, L_ORG_ID, L_FUND_ID, C_POSITION_FLAG) values (") +
           values.join(u',') + QStringLiteral(");");
}

// Help text for the operator. It describes all twelve columns of the sheet, although only the
// eight in kDepositRatioColumns are read. Column order, required fields and the margin range are
// repeated here by hand, so a change to the table or the checks needs the same change in these
// lines.
QStringList DepositRatioMemoLines() {
    return {
        QStringLiteral(" 当前设置的导入模式："),
        QString(),
        QString(),
        QString(),
        QStringLiteral("  境外期货保证金信息导入接口说明："),
        QStringLiteral("  与境外期货保证金导出接口一致."),
        QString(),
        QString(),
        QStringLiteral("  文件格式："),
        QStringLiteral("      EXCEL文件：*.xls  Tarnel自定义格式               文件名：JWQHBZJ_YYYYMMDD.XLS"),
        QStringLiteral("      DBF文件  ：*.dbf  Tarnel自定义格式               文件名：JWQHBZJ_YYYYMMDD.DBF"),
        QString(),
        QStringLiteral("  字段要求：                                   "),
        QString(),
        QStringLiteral("  字段名称                XLS          字段名        是否必填    说明"),
        QStringLiteral(
            "  "
            "-------------------------------------------------------------------------------------------------------"),
        QStringLiteral(
            "  日期                    第一列       RQ            必填        填导入日期,格式:YYYYMMDD或YYYY-MM-DD"),
        QStringLiteral("  资产单元序号            第二列       ZCDYXH        必填        -1表示所有资产单元"),
        QStringLiteral("  资产单元名称            第三列       ZCDYMC        可填        仅用于与导出字段一致,不使用"),
        QStringLiteral("  合约代码类型            第四列       HYDMLX        必填        1表示证券内码"),
        QStringLiteral("  合约代码                第五列       HYDM          必填        境外期货的证券内码"),
        QStringLiteral("  证券代码                第六列       ZQDM          可填        仅用于与导出字段一致,不使用"),
        QStringLiteral("  代码名称                第七列       DMMC          可填        仅用于与导出字段一致,不使用"),
        QStringLiteral("  券商编号                第八列       QSBH          必填        0为缺省券商"),
        QStringLiteral("  券商名称                第九列       QSMC          可填        仅用于与导出字段一致,不使用"),
        QStringLiteral(
            "  基本保证金              第十列       JBBZJ         可填        范围[0,1E14 - 1E-2],否则默认0"),
        QStringLiteral(
            "  维持保证金              第十一列     WCBZJ         可填        范围[0,1E14 - 1E-2],否则默认0"),
        QStringLiteral("  最后更新日期            第十二列     ZHGXRQ        可填        "
                       "格式:YYYYMMDD或YYYY-MM-DD,仅用于与导出字段一致,不使用"),
        QStringLiteral(
            "-------------------------------------------------------------------------------------------------------"),
        QStringLiteral("  注意："),
        QStringLiteral("      1.DBF文件以【DBF】字段名匹配。"),
        QStringLiteral("      2.EXCEL文件以【XLS】对应的字段顺序匹配。"),
        QStringLiteral("      3.EXCEL文件第一行：字段名称，第二行开始：具体数据。"),
        QStringLiteral("      4.EXCEL文件数据中间不能有【空行】。"),
        QStringLiteral("      5.导入接口文件为Excel时，要求安装MicroSoft Excel。"),
        QStringLiteral("      6.对于必填字段，要求必需填写，否则导入当条数据失败；"),
        QStringLiteral("        对于可填字段，当导入新增记录时：如果不填，将按说明信息中默认值代替；"),
        QStringLiteral("        当导入更新记录时：如果不填，将不对数据项更新。")};
}
