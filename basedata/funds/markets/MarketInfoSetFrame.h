#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The market list (tmarketinfo): query, modify and review; markets are neither added nor deleted.
class TMarketInfoSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TMarketInfoSetFrameForm(QWidget* owner = nullptr);

protected:
    void DoInit(const QString& params) override;
    void DoAfterAdd(const QString& keyText) override;
    void DoAfterModify(const QString& keyText) override;
    void DoAfterDelete() override;

private:
    QString currentMarket() const;
};
