// The workbook kinds behind openSheet.
#pragma once

#include <cstddef>

#include "platform/office/SheetReader.h"

namespace mavu::office {

std::unique_ptr<SheetReader> openXlsSheet(const QString& path, const QString& sheet);
std::unique_ptr<SheetReader> openXlsxSheet(const QString& path, const QString& sheet);
/// The worksheet read in pieces of some `pieceBytes` of its XML each (at most four), those after the first on
/// threads of their own.
std::unique_ptr<SheetReader> openXlsxSheet(const QString& path, const QString& sheet, std::size_t pieceBytes);
QStringList xlsSheetNames(const QString& path);
QStringList xlsxSheetNames(const QString& path);
/// True for a name ending in ".xlsx" (any case).
bool isXlsx(const QString& path);

} // namespace mavu::office
