// The constituent page's commands that open the combi tools: the batch add by dimension class, the import and the
// merge.
#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/MarketTransfer.h"
#include "import/Import.h"
#include "import/ImportResult.h"
#include "import/ProgressBar.h"
#include "platform/office/SheetReader.h"
#include "structure/combi/CombiStockImport.h"

#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "structure/CombiMgnt.h"
#include "structure/combi/CombiMerge.h"
#include "structure/combi/CombiStockConfig.h"

namespace {

// Reads a row by number without moving the query's current record, so the loops below can scan the
// list freely. Rows count from 1 up to RecordCount().
QString cell(const TQMQuery* query, int row, const char* name) {
    return query->RecordText(row, query->FieldByName(QString::fromLatin1(name))->Index());
}

} // namespace

// Adds one constituent and posts it at once. The stock record supplies the internal code, market
// and currency, while the caller supplies the display texts, weight and position flag. The figures
// the page has no value for yet start at "0.00". InCombi is set to 1, so the new row counts as
// marked in the weight calculation and the save.
void TfrmCombiMgnt::appendStockRow(const RStockInfo& stock, const QString& reportCode, const QString& name,
                                   const QString& weight, const QString& flag) {
    qryStock->Append();
    const std::pair<const char*, QVariant> values[] = {{"InCombi", 1},
                                                       {"VC_INTER_CODE", stock.vc_inter_code},
                                                       {"c_market_no", stock.c_market_no},
                                                       {"VC_REPORT_CODE", reportCode},
                                                       {"VC_STOCK_NAME", name},
                                                       {"TargetCurrency", stock.vc_currency_no},
                                                       {"EN_ADJUST_RATIO", weight},
                                                       {"EN_RATIO", QStringLiteral("0.00")},
                                                       {"CURRENTSZ", QStringLiteral("0.00")},
                                                       {"COST", QStringLiteral("0.00")},
                                                       {"CCL", QStringLiteral("0.00")},
                                                       {"EN_FACT_RATIO", QStringLiteral("0.00")},
                                                       {"c_position_flag", flag}};
    for (const auto& [field, value] : values) {
        qryStock->FieldByName(QString::fromLatin1(field))->setValue(value);
    }
    qryStock->Post();
}

// Passes the current list to the batch dialog as text lines and appends what comes back. A line is
// "code|report code|name|weight|flag|", so "A|B|C|2.5|1|" splits into sections 0 to 4 and the
// trailing bar leaves an empty section 5. A code already in the list is skipped, so its row keeps
// its values whatever the returned line says.
void TfrmCombiMgnt::btnMultiAddClick() {
    if (!qryStock->Active()) {
        return;
    }
    const int current = qryStock->RecNo();
    QStringList lines;
    // Internal codes in the list before the dialog opens; these decide afterwards which returned
    // lines are new.
    QStringList present;
    for (int row = 1; row <= qryStock->RecordCount(); ++row) {
        present.append(cell(qryStock, row, "VC_INTER_CODE"));
        lines.append(cell(qryStock, row, "VC_INTER_CODE") + u'|' + cell(qryStock, row, "VC_REPORT_CODE") + u'|' +
                     cell(qryStock, row, "VC_STOCK_NAME") + u'|' + cell(qryStock, row, "EN_ADJUST_RATIO") + u'|' +
                     cell(qryStock, row, "c_position_flag") + u'|');
    }
    // A result other than 1 ends the command with the list untouched.
    if (ConfigCombiStocks(CurFundId, CurCombiId, lines) != 1) {
        return;
    }
    bool added = false;
    for (const QString& line : lines) {
        const QString code = line.section(u'|', 0, 0);
        if (present.contains(code)) {
            continue;
        }
        appendStockRow(StockInfoA(code), line.section(u'|', 1, 1), line.section(u'|', 2, 2), line.section(u'|', 3, 3),
                       line.section(u'|', 4, 4));
        // Recording the code here makes a second line with the same code in this batch add
        // nothing.
        present.append(code);
        added = true;
    }
    if (added) {
        stockMarkChanged();
    }
    // Appending moves the current record, so the earlier position is put back. The range check
    // skips this when there was no valid row to return to, as with a list that started empty.
    if (current > 0 && current <= qryStock->RecordCount()) {
        qryStock->setRecNo(current);
    }
}

// Imports constituents from the first sheet of an Excel file. The user picks the file and import
// type, the rows go through ImportCombiStockRows into the put callback, and the outcome is logged
// before the result window opens. The rows land in qryStock and are marked as changed; sending
// them to the server is left to the save.
void TfrmCombiMgnt::btnImportClick() {
    TImportResultForm result(this);
    TImportForm files(this);
    files.ShowImportType(true);
    files.SetFilter(QStringLiteral("Excel 文件(*.xls)|*.xls|Excel 文件(*.xlsx)|*.xlsx"));
    // Within this method the parameter just selects which kind of market code the help text
    // describes for column one.
    const QString marketKind = GetSysParameter(60520, "0");
    files.SetDescription({QStringLiteral("支持文件类型:EXCEL文件(*.XLS)"), QStringLiteral("   "),
                          QStringLiteral("格式要求："), QStringLiteral("    第一行    ：字段名(如交易市场 ……)"),
                          QStringLiteral("    第二行开始：具体组合证券数据 "), QStringLiteral("   "),
                          QStringLiteral("字段格式:(按EXCEL中列的序号匹配字段)"),
                          marketKind == u"1"   ? QStringLiteral("    市场代码：第一列 (如:XSHG)   ")
                          : marketKind == u"2" ? QStringLiteral(" 市场ISO代码：第一列 (如:XSHG)   ")
                                               : QStringLiteral("市场内部编号：第一列 (如: 1 )   "),
                          QStringLiteral("    证券代码：第二列   "),
                          QStringLiteral("    目标权重：第三列  (以小数表示，如10%，则此列为0.1)")});
    if (files.ShowModal() != QDialog::Accepted) {
        return;
    }
    // Type 2 replaces the list: every row is deleted before reading starts. With another type the
    // file is merged into the existing rows.
    if (files.GetImportType() == u"2") {
        // Deleting shortens the list, so the loop goes back to the first row and tests for empty
        // again after each delete.
        while (qryStock->Active() && !qryStock->IsEmpty()) {
            qryStock->First();
            qryStock->Delete();
        }
    }
    const TMarketTransfer transfer(0);
    const QString path = files.GetFileName();
    const std::unique_ptr<mavu::office::SheetReader> sheet =
        mavu::office::openSheet(path, mavu::office::sheetNames(path).value(0));
    TfrmProgressBar progress(this);
    progress.setWindowTitle(QStringLiteral("执行进度"));
    // The row callback below sets Position to the sheet row number, so the maximum has to be the
    // last row on the same scale.
    progress.Max = sheet->lastRow();
    progress.Position = 0;
    progress.show();
    progress.UpdateProgress();
    qryStock->DisableControls();
    // Stores one imported stock. A code already in the list has both ratio fields overwritten and
    // is marked as in the combi, keeping its market and position flag; an unknown code gets a new
    // row. If the file repeats a code, the second occurrence finds the row made by the first, so
    // the later weight stands.
    const auto put = [this](const RStockInfo& stock, const QString& market, double percent) {
        const int codeField = qryStock->FieldByName(QStringLiteral("VC_INTER_CODE"))->Index();
        for (int row = 1; row <= qryStock->RecordCount(); ++row) {
            if (qryStock->RecordText(row, codeField) == stock.vc_inter_code) {
                qryStock->setRecNo(row);
                qryStock->Edit();
                qryStock->FieldByName(QStringLiteral("EN_RATIO"))->setValue(percent);
                qryStock->FieldByName(QStringLiteral("EN_ADJUST_RATIO"))->setValue(percent);
                qryStock->FieldByName(QStringLiteral("InCombi"))->setValue(1);
                qryStock->Post();
                return;
            }
        }
        // Seventeen significant digits let the double survive the trip through text without loss.
        appendStockRow(stock, stock.vc_report_code, stock.vc_stock_name, QString::number(percent, 'g', 17),
                       QStringLiteral("1"));
        qryStock->setRecNo(qryStock->RecordCount());
        // appendStockRow has already posted the row with the stock's own market and an EN_RATIO of
        // "0.00", so it is reopened to put in the market passed by the import and the real ratio.
        qryStock->Edit();
        qryStock->FieldByName(QStringLiteral("c_market_no"))->setValue(market);
        qryStock->FieldByName(QStringLiteral("EN_RATIO"))->setValue(percent);
        qryStock->Post();
    };
    std::pair<int, int> counts{0, 0};
    try {
        counts = ImportCombiStockRows(*sheet, transfer, CurCombiId.toInt(), result, put, [&progress](int row) {
            progress.Position = row;
            progress.UpdateProgress();
        });
    } catch (...) {
        qryStock->EnableControls();
        throw;
    }
    qryStock->EnableControls();
    progress.close();
    stockMarkChanged();
    // The log text takes the first count as imported rows and the second as failed ones.
    WriteOperateLog(5, QStringLiteral("组合证券导入"),
                    QStringLiteral("组合[") + CombiA(CurCombiId.toInt()).vc_combi_name + QStringLiteral("](编号：") +
                        CurCombiId + QStringLiteral(")证券批量导入 成功") + QString::number(counts.first) +
                        QStringLiteral("条，失败") + QString::number(counts.second) + QStringLiteral("条"));
    result.ShowModal();
}

// Opens the merge window unless the combi's futures investment type is "c" (arbitrage), which is
// refused with a message.
void TfrmCombiMgnt::btnMergeClick() {
    if (CombiA(CurCombiId.toInt()).c_futures_invest_type == u"c") {
        ShowInfoBox(QStringLiteral("该组合的期货投资类型为c-套利,不允许进行组合合并"));
        return;
    }
    // The page is shown again just when the merge reports 1, and the remembered node is cleared
    // before that call.
    if (ShowCombiMerge(CurFundId, CurCombiId) == 1) {
        m_lastShown = nullptr;
        ShowSelectedNode();
    }
}
