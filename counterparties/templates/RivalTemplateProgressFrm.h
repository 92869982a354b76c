#pragma once

#include "import/QmImportDataProgressFrm.h"

/// The progress of a rival group template import.
class TRivalTemplateProgressForm : public TQmImportDataProgressFrm {
public:
    explicit TRivalTemplateProgressForm(QWidget* owner = nullptr)
        : TQmImportDataProgressFrm(QStringLiteral("交易对手模板"), owner) {}
};
