#pragma once

#include "import/QmImportDataProgressFrm.h"

/// The progress of a rival group member import.
class TTradeRivalDetailProgressFrm : public TQmImportDataProgressFrm {
public:
    explicit TTradeRivalDetailProgressFrm(QWidget* owner = nullptr) : TQmImportDataProgressFrm(owner) {
        setWindowTitle(QStringLiteral("交易对手分类明细"));
        SetTitle(windowTitle());
    }
};
