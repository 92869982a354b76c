#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "import/BlockImportParser.h"

class TDataFileParser;
class TQMADOQuery;
class TQmImportDataProgressFrm;
struct TRowFault;

// How the bond imports read their sources and report refused rows.

/// A parser's row as the run keeps it.
template <typename Row> struct TBondImportRecord : TImportRecord {
    explicit TBondImportRecord(Row row) : Value(std::move(row)) {}
    Row Value;
};

/// The file kinds the bond imports read: Excel and DBF; any other ends the run with "不支持的接口文件类型！".
void RequireExcelOrDbf(const TDataFileParser& file);
/// The values of the current Excel row by position, `columns` of them: a column is there when the title row names
/// it; one of the first `required` that is not ends the run with "接口文件格式不正确，请检查！", a later one
/// reads as empty.
QStringList ExcelValues(TDataFileParser& file, int columns, int required);
/// The values of the current DBF row by name: a missing one of the first `required` names raises, a later one
/// reads as empty.
QStringList NamedValues(TDataFileParser& file, const QStringList& names, int required);
/// The values of the current table row by name, the same way.
QStringList NamedValues(TQMADOQuery& table, const QStringList& names, int required);
/// A file's market text as a market number of the cached markets (an empty one stays empty); false with the reason.
bool ConvertMarket(QString& market, QString& reason);
/// The log line of a file row that cannot be read: "第" + row + "行为无效数据：" + reason.
QString InvalidRowText(int row, const QString& reason);
/// Logs a refused row: a plain line, or the progress form's row error.
void ReportRowFault(TQmImportDataProgressFrm& progress, int row, const TRowFault& fault);
