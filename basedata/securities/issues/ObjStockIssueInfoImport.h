#pragma once

#include "basedata/securities/issues/StockIssueInfoRun.h"

class TParserDialogs;
class TStockIssueInfoImpConfigForm;
class TStockIssueInfoImpProgressForm;

/// The new-issue import "证券发行信息导入" in its dialogs: the run in its configuration dialog (the backup option
/// hidden; whether rows past their payment deadline are left out) and its progress form. The configuration shows
/// only modally (mode 1).
class TStockIssueInfoImport : public TStockIssueInfoRun {
public:
    explicit TStockIssueInfoImport(QObject* owner = nullptr);
    ~TStockIssueInfoImport() override;

    bool ShowConfig(int mode) override;

    TStockIssueInfoImpConfigForm& ConfigForm() const;
    TStockIssueInfoImpProgressForm& ProgressForm() const;

protected:
    /// The dialog's choice of rows past their payment deadline.
    void ReadOptions() override;

private:
    TParserDialogs& dialogs() const;
};
