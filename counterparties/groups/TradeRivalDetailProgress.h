#pragma once

#include "import/QmImportDataProgressFrm.h"

/// The progress of a rival group member import.
class TTradeRivalDetailProgressFrm : public TQmImportDataProgressFrm {
public:
    explicit TTradeRivalDetailProgressFrm(QWidget* owner = nullptr)
        : TQmImportDataProgressFrm(QStringLiteral("交易对手分类明细"), owner) {}
};
