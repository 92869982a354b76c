#pragma once

#include <QString>
#include <QStringList>

#include "platform/office/GridExport.h"

class QWidget;

// The Excel exports of the operator windows: the file chooser, the rows of a select and the writing with its
// messages.

/// The file the operator chooses, with ".xls" when he gave no spreadsheet suffix; empty when he cancelled.
QString ChooseExportFile(QWidget* parent, const QString& filter);
/// The rows of `sql` in the columns `fields`, under the heads `heads`.
mavu::office::GridTable SelectTable(const QString& sql, const QStringList& fields, const QStringList& heads);
/// Writes the grid and shows "文件导出成功！", or the warning "文件导出出错，请联系管理员！".
void WriteRightExport(const mavu::office::GridTable& grid, const QString& file,
                      const mavu::office::ExportCallback& format = {});
/// The six columns of a menu-rights list as the exports write them.
QStringList MenuRightFields();
QStringList MenuRightHeads();
