#pragma once

#include <QLabel>

#include "import/QmImportDataProgressFrm.h"

/// The progress window of the index-provider bond valuation import.
class TCSIBondInfoProgForm : public TQmImportDataProgressFrm {
public:
    explicit TCSIBondInfoProgForm(QWidget* owner = nullptr) : TQmImportDataProgressFrm(owner) {
        setWindowTitle(QStringLiteral("中证估值数据导入"));
        lblTitle->setText(QStringLiteral("中证估值数据导入"));
    }
};
