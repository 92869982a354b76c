#pragma once

#include "holdings/common/BatchOpImportConfig.h"

/// "期货批量操作导入": the configuration of the FUTURE_ import (interface "9", subtype "Y2"); its memo documents
/// the file.
class TfmFutureOpImportDataConfigform : public TBatchOpImportConfigform {
    Q_OBJECT
public:
    TfmFutureOpImportDataConfigform(QWidget* owner, std::uint8_t mode);
};
