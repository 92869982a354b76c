#pragma once

#include "framework/templates/BaseMgntTemplate.h"

class TfmIssueStockInfoFrame;

/// The new-issue window: one page holding the new-issue list frame, set up with the host's parameter string.
class TfrmIssueStockInfo : public TfrmBaseMgntTemplate {
    Q_OBJECT
public:
    explicit TfrmIssueStockInfo(QWidget* owner = nullptr, const QString& params = QString());

    TfmIssueStockInfoFrame* fmIssueStockInfo;
};
