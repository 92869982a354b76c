#pragma once

#include "import/QmImportDataProgressFrm.h"

/// The progress window of the new-issue import.
class TStockIssueInfoImpProgressForm : public TQmImportDataProgressFrm {
    Q_OBJECT
public:
    explicit TStockIssueInfoImpProgressForm(QWidget* owner = nullptr);
};
