// The workbook kinds behind openSheet.
#pragma once

#include "platform/office/SheetReader.h"

namespace mavu::office {

std::unique_ptr<SheetReader> openXlsSheet(const QString& path, const QString& sheet);
std::unique_ptr<SheetReader> openXlsxSheet(const QString& path, const QString& sheet);

} // namespace mavu::office
