// The stored Excel column mappings: their keys and selects, and the reading of a workbook's layout through one.
#include <QCoreApplication>

#include "basedata/derivatives/margins/ExcelModelSet.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/QMQuery.h"
#include "platform/office/SheetReader.h"

namespace {

/// The title row of mode 1 is searched up to this column.
constexpr int kTitleColumns = 200;

/// The columns of the fields in mode 1: the first column of the title row equal to the field's stored title.
QStringList titleColumns(const QString& fileName, const QString& sheetName, int titleRow, const QStringList& titles,
                         int count) {
    // Each field starts as "0", so blank titles, missing stored rows and titles not found in the
    // sheet all read as not found, and the result has `count` entries whatever happens below.
    QStringList columns(count, QStringLiteral("0"));
    const auto sheet = mavu::office::openSheet(fileName, sheetName);
    std::vector<QString> cells;
    sheet->readRow(titleRow, kTitleColumns, cells);
    for (int field = 0; field < count && field < titles.size(); ++field) {
        // A blank title would otherwise match the first empty cell of the title row.
        if (titles.at(field).trimmed().isEmpty()) {
            continue;
        }
        for (int column = 1; column <= kTitleColumns; ++column) {
            // The comparison is exact, including case and surrounding blanks. When a title occurs
            // twice, the leftmost column wins.
            if (cells[size_t(column - 1)] == titles.at(field)) {
                columns[field] = QString::number(column);
                break;
            }
        }
    }
    return columns;
}

} // namespace

QString TExcelMappingKey::TableName() const {
    return IsBroker() ? QStringLiteral("tbrokerexcelmapping") : QStringLiteral("texcelmapping");
}

// The text begins with a blank because callers put it straight after " where".
QString TExcelMappingKey::Condition() const {
    if (IsBroker()) {
        return QStringLiteral(" c_interface_type = ") + QuotedStr(BrokerInterfaceType) +
               QStringLiteral(" and C_FILE_TYPE = ") + QuotedStr(KeyA) + QStringLiteral(" and VC_BROKER = ") +
               QuotedStr(KeyB);
    }
    return QStringLiteral(" c_interface_type = ") + QuotedStr(KeyA) + QStringLiteral(" and c_interface_subtype = ") +
           QuotedStr(KeyB);
}

int TExcelMappingKey::FieldCount() const {
    if (IsBroker()) {
        // This is the one broker mapping with a field list, which LoadMapping also uses to
        // recognise the client margin file.
        return BrokerInterfaceType == u"2" && KeyA == u"1" ? 6 : -1;
    }
    if (KeyA == u"1") {
        return 17;
    }
    if (KeyA == u"2" || KeyA == u"3") {
        return 21;
    }
    return KeyA == u"4" ? 12 : KeyA == u"5" ? 10 : -1;
}

// The head row is the one with c_excel_type 0, and its i_col_order holds the mode in force. If it
// holds 2, the rows with c_excel_type 2 are selected; if it holds 0, the head row selects itself.
// Without a head row max() is null and nothing matches.
QString ExcelMappingRowsSQL(const TExcelMappingKey& key) {
    return QStringLiteral("select * from ") + key.TableName() + QStringLiteral(" where") + key.Condition() +
           QStringLiteral(" and c_excel_type = (select max(i_col_order) from  ") + key.TableName() +
           QStringLiteral(" where") + key.Condition() +
           QStringLiteral(" and c_excel_type = 0) order by i_col_order ASC");
}

bool ReadExcelByMapping(const QString& fileName, const QString& keyA, const QString& keyB, const QString& interfaceType,
                        int& firstRow, QString& sheetName, QStringList& columns) {
    // An interface type other than "2" is blanked, which makes the key a generic one.
    const TExcelMappingKey key{keyA, keyB, interfaceType == u"2" ? interfaceType : QString()};
    try {
        const int count = key.FieldCount();
        if (count < 0) {
            throw MavuError(QStringLiteral("无有效字段列表"));
        }
        QCoreApplication::processEvents();
        const auto rows = ExecuteSQLQuery(ExcelMappingRowsSQL(key));
        if (rows->IsEmpty()) {
            ShowInfoBox(QStringLiteral("请先维护Excel导入信息[EXCEL数据起始行、EXCEL数据Sheet页等]！"));
            return false;
        }
        // Sheet, start row and mode are repeated on each stored row, so the first one is enough.
        // The output arguments are filled step by step and may be partly changed when the result
        // is false.
        firstRow = int(rows->FieldByName(QStringLiteral("c_excel_row"))->AsInteger());
        const int sheet = int(rows->FieldByName(QStringLiteral("c_excel_sheet"))->AsInteger());
        const int mode = int(rows->FieldByName(QStringLiteral("c_excel_type"))->AsInteger());
        const QStringList names = mavu::office::sheetNames(fileName);
        // The stored sheet number counts from 1. The check has to come before names.at(), which
        // does not accept an index out of range.
        if (sheet < 1 || sheet > names.size()) {
            throw MavuError(QStringLiteral("工作表[") + QString::number(sheet) + QStringLiteral("]不存在!"));
        }
        sheetName = names.at(sheet - 1);
        QStringList stored;
        // The rows arrive in field order, so the position in `stored` is the field's index.
        for (; !rows->Eof(); rows->Next()) {
            stored.append(
                rows->FieldByName(mode == 1 ? QStringLiteral("vc_column_name") : QStringLiteral("i_column_col"))
                    ->AsString());
        }
        columns.clear();
        if (mode == 1) {
            // The titles stand in the row just above the data: data from row 2 means titles in row
            // 1, while data from row 1 leaves no room for them.
            if (firstRow <= 1) {
                throw MavuError(QStringLiteral("请检查数据开始行是否正确"));
            }
            columns = titleColumns(fileName, sheetName, firstRow - 1, stored, count);
        } else {
            for (int field = 0; field < count; ++field) {
                // Mode 2 takes the stored number, or "0" where a field has no row. Mode 0 counts
                // up, so the first field is column 1.
                columns.append(mode == 2 ? stored.value(field, QStringLiteral("0")) : QString::number(field + 1));
            }
        }
        return true;
    } catch (const std::exception& e) {
        ShowWarningBox(QStringLiteral("读取EXCEL文件") + fileName + QStringLiteral("失败.") + errorMessage(e));
        return false;
    }
}
