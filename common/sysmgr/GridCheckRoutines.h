#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;
class TDBGridEh;
class TQmDataSet;

/// Routines the broker-account and holding-adjustment windows share: a grid saved to an Excel file the operator
/// chooses, the check marks of a check-box column kept across a refresh, a grid cell's text, and an operator
/// list limited to the login operator's department.

/// Asks for a file ("Excel(*.xls)", DefaultName + ".xls"); a name ending neither in .xls nor .xlsx gets ".xls";
/// an existing file is replaced only when the operator says so ("文件已存在,是否替换?", No the default). The grid's
/// own export writes its visible columns and rows as an .xlsx workbook; a failure shows "无法替换原文件！".
void SaveAsExcelDialog(TDBGridEh* grid, const QString& defaultName);

/// True for a missing dataset, one not open, or one without rows.
bool IsDataSetEmpty(const TQmDataSet* query);

/// Each of red, green and blue becomes 255 minus itself.
QColor InvertColor(const QColor& color);

/// Fills `rect` with the painter's brush and writes `text` 1 pixel below its top: alignment 0 left (3 pixels in,
/// always clipped), 1 right (ending 2 pixels before the right edge), 2 centred; right and centred texts are
/// clipped to `rect` unless `unclipped`. An empty text draws nothing.
void DrawCellText(QPainter& canvas, const QRect& rect, const QString& text, int alignment, bool unclipped);

/// Appends a line per row: the ','-joined values of `fieldNames` (comma text) where `checkField` is true, else an
/// empty line. The current row is kept (the first row when it is gone); the controls stay disabled meanwhile.
void GetCheckedRowValues(TQmDataSet* query, const QString& fieldNames, const QString& checkField, QStringList& lines);
/// Sets `checkField` on every row: true where the row's values of `fieldNames` equal, as text, those of one of
/// `lines`, else false. Without lines the rows stay as they are. The current row is kept as above.
void SetCheckedRowValues(TQmDataSet* query, const QString& fieldNames, const QString& checkField,
                         const QStringList& lines);

/// The login operator's organisation and department, from the cached operator row (0 without one).
int GetEnvOrgID();
int GetEnvDeptID();
/// A condition text: `fieldName` is one of the operators of the login operator's department and organisation;
/// without a login operator row the condition selects no operator.
QString GetDeptOperatorFilter(const QString& fieldName);
