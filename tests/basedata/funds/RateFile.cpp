/*
 * Puts the fixed header row above the given rate rows and writes them as text cells, choosing the
 * workbook format by the file name's ending.
 */
#include "tests/basedata/funds/RateFile.h"

#include <xlsxwriter.h>

#include "tests/support/XlsWriter.h"

namespace {

const RateFileRow kHeader = {"汇率组编号", "数据日期", "源币种", "目标币种", "单位数量", "直接兑换价", "数据来源"};

} // namespace

bool WriteRateFile(const QString& path, const std::vector<RateFileRow>& rows) {
    std::vector<RateFileRow> sheet = {kHeader};
    sheet.insert(sheet.end(), rows.begin(), rows.end());
    // The ending is compared without regard to case, and ".xlsx" does not match it.
    if (path.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive)) {
        return WriteXlsStrings(path, sheet);
    }
    lxw_workbook* book = workbook_new(path.toUtf8().constData());
    lxw_worksheet* data = workbook_add_worksheet(book, "Sheet1");
    for (size_t r = 0; r < sheet.size(); ++r) {
        for (size_t c = 0; c < sheet[r].size(); ++c) {
            worksheet_write_string(data, lxw_row_t(r), lxw_col_t(c), sheet[r][c], nullptr);
        }
    }
    // Closing is what writes the file and frees the workbook, so a write error shows up here.
    return workbook_close(book) == LXW_NO_ERROR;
}
