#pragma once

#include <cstdint>

#include "import/QmImportDataConfigfrm.h"

/// "公司信息导入配置": the configuration of the organisation import (interface type "9", empty subtype), Excel files
/// only; the memo documents the file's columns.
class TOrganizationConfig : public TQmImportDataConfigform {
    Q_OBJECT
public:
    TOrganizationConfig(QWidget* owner, std::uint8_t mode);

    /// Puts the organisation word in place of "公司" in the caption, the title and the memo.
    void SetWord(const QString& word);
};
