#pragma once

#include "holdings/cash/batch/BatchOpFrame.h"

/// "资金类业务批量处理": the cash operations of an ASSET_ file, each sent as an ordinary cash operation to the
/// service of its code.
class TfrmCashOpInput : public TfrmBatchOpFrame {
    Q_OBJECT
public:
    explicit TfrmCashOpInput(QWidget* parent);

    void btnDealClick() override;
    /// The T+0 and T+1 warnings of the listed units ("id|id|...") whose overdraft flag is '2'; false when the
    /// availability service failed.
    bool JudgeOverDraft(const QString& assets, QString& warnings);

protected:
    std::unique_ptr<TBatchOpImportBase> createParser() override;

private:
    /// The row's result text; `sent` tells whether it went to a service, `queued` whether it waits for review.
    QString dealRow(QString& overdraftList, bool& ok, bool& queued);
};

/// The batch cash screen docked in the host.
QWidget* CashOpInput(QWidget* owner, const QString& params);
