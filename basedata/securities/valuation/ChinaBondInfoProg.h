#pragma once

#include <QLabel>

#include "import/QmImportDataProgressFrm.h"

/// The progress window of the depository bond valuation import.
class TChinaBondInfoProgForm : public TQmImportDataProgressFrm {
public:
    explicit TChinaBondInfoProgForm(QWidget* owner = nullptr) : TQmImportDataProgressFrm(owner) {
        setWindowTitle(QStringLiteral("中债登(上清所)估值数据导入"));
        lblTitle->setText(QStringLiteral("中债登（上清所）估值数据导入"));
    }
};
