#pragma once

#include "basedata/derivatives/contracts/ForeignContractFrame.h"

/// The foreign futures contracts (tfuturesinfo with its extension row tmavufuturesinfo). Changes are announced
/// as "TFuturesInfo|" + code; a contract without extension row is not listed.
class TFuturesInfoSetFrameForm : public TForeignContractFrame {
    Q_OBJECT
public:
    explicit TFuturesInfoSetFrameForm(QWidget* owner = nullptr);

protected:
    void DoAfterAdd(const QString& key) override;
    void DoAfterModify(const QString& key) override;
    void DoAfterDelete() override;
    /// The extension row goes in the block of the contract's delete; history rows stay.
    void GetDeleteSQL(TQmDataSet* dataSet, QString& sql) override;

private:
    QString currentCode() const;
};
