#pragma once

#include "import/QmImportDataProgressFrm.h"

/// The progress of a trade rival import.
class TTradeRivalProgressForm : public TQmImportDataProgressFrm {
public:
    explicit TTradeRivalProgressForm(QWidget* owner = nullptr)
        : TQmImportDataProgressFrm(QStringLiteral("交易对手信息导入"), owner) {}
};
