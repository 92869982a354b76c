// The workbook kinds behind openSheet.
#pragma once

#include <cstddef>

#include "platform/base/MavuError.h"
#include "platform/office/SheetReader.h"

namespace mavu::office {

/// "文件[" + path + "]不是有效的Excel文件", then ": " and the detail where there is one: the error of a file
/// that is no workbook of its kind.
MavuError badWorkbook(const QString& path, const QString& detail = QString());

/// Raises "文件[" + path + "]不存在或无法访问." unless the path names a file that can be read.
void requireReadableFile(const QString& path);

std::unique_ptr<SheetReader> openXlsSheet(const QString& path, const QString& sheet);
std::unique_ptr<SheetReader> openXlsxSheet(const QString& path, const QString& sheet);
/// The worksheet read in pieces of some `pieceBytes` of its XML each (at most four), those after the first on
/// threads of their own.
std::unique_ptr<SheetReader> openXlsxSheet(const QString& path, const QString& sheet, std::size_t pieceBytes);
QStringList xlsSheetNames(const QString& path);
QStringList xlsxSheetNames(const QString& path);
/// True for an .xlsx workbook: a file that begins as a zip archive does, whatever its name; for a file that
/// cannot be read, a name ending in ".xlsx" (any case).
bool isXlsx(const QString& path);

} // namespace mavu::office
