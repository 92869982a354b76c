#pragma once

#include "holdings/common/BatchOpImportConfig.h"

/// "证券批量操作导入": the configuration of the STOCK_ import (interface "9", subtype "Y3"); its memo documents
/// the file.
class TfmStockOpImportDataConfigform : public TBatchOpImportConfigform {
    Q_OBJECT
public:
    TfmStockOpImportDataConfigform(QWidget* owner, std::uint8_t mode);
};
