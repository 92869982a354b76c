#pragma once

#include "holdings/cash/batch/BatchOpFrame.h"

/// "份额调整批量处理": the share changes of a SHARE_ file, each sent to svc_change_ast as 131 or 132.
class TfrmShareOpInput : public TfrmBatchOpFrame {
    Q_OBJECT
public:
    explicit TfrmShareOpInput(QWidget* parent);

    void btnDealClick() override;
    /// One row's change: 0 done (or queued for review, `queued` true), 1 nothing to adjust, 2 failed; the result
    /// text in `result`.
    int AdjustFundShare(const QString& fundId, int changeType, QString& result, const QString& remark, double share,
                        bool& queued);

protected:
    std::unique_ptr<TBatchOpImportBase> createParser() override;
};

/// The batch share screen docked in the host.
QWidget* ShareOpInput(QWidget* owner, const QString& params);
