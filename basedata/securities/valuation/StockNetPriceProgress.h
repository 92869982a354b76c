#pragma once

#include <QLabel>

#include "import/QmImportDataProgressFrm.h"

/// The progress window of the fund net-value import.
class TStockNetPriceProgressForm : public TQmImportDataProgressFrm {
public:
    explicit TStockNetPriceProgressForm(QWidget* owner = nullptr) : TQmImportDataProgressFrm(owner) {
        setWindowTitle(QStringLiteral("投资基金净值信息导入"));
        lblTitle->setText(QStringLiteral("投资基金净值信息导入"));
    }
};
