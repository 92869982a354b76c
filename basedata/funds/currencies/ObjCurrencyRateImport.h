#pragma once

#include "basedata/funds/currencies/CurrencyRateRun.h"

class TParserDialogs;
class TQmImportDataProgressFrm;

/// The rate import "汇率信息" in its dialogs: the run in the rate configuration dialog (Excel files only, the
/// backup option hidden) and the progress form. The configuration shows only modally (mode 1).
class TCurrencyRateImport : public TCurrencyRateRun {
public:
    explicit TCurrencyRateImport(QObject* owner = nullptr);
    ~TCurrencyRateImport() override;

    bool ShowConfig(int mode) override;

    TQmImportDataProgressFrm& ProgressForm() const;

private:
    TParserDialogs& dialogs() const;
};
