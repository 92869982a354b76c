#pragma once

#include "basedata/securities/imports/GBxxRun.h"

class TGBxxConfigform;
class TGBxxImpProgressForm;
class TParserDialogs;

/// The share-capital import "证券分析数据导入" in its dialogs: the run in its configuration dialog (the source and
/// the three options; the add-securities mode shown when the interface updates in step) and its progress form.
class TGBxxImport : public TGBxxRun {
public:
    explicit TGBxxImport(QObject* owner = nullptr);
    ~TGBxxImport() override;

    TGBxxConfigform& ConfigForm() const;
    TGBxxImpProgressForm& ProgressForm() const;

protected:
    /// The options ticked in the configuration dialog.
    void ReadOptions() override;

private:
    TParserDialogs& dialogs() const;
};
