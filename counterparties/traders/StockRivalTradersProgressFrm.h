#pragma once

#include "import/QmImportDataProgressFrm.h"

/// The progress of an exchange-side rival trader import.
class TStockRivalTradersProgressForm : public TQmImportDataProgressFrm {
public:
    explicit TStockRivalTradersProgressForm(QWidget* owner = nullptr)
        : TQmImportDataProgressFrm(QStringLiteral("交易所交易员信息导入"), owner) {}
};
