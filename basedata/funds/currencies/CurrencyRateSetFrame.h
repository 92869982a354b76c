#pragma once

#include <memory>

#include "framework/templates/BaseMgntTemplateFrame.h"

class TCurrencyRateImport;

/// The rate list (first page of frame kind 22): add, modify and delete of single rates, the rate
/// import and the mid-price recalculation of a day. The dates whose rates change are collected in
/// ChangedRateDates for the recalculation when the window closes.
class TCurrencyRateSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TCurrencyRateSetFrameForm(QWidget* owner = nullptr);
    ~TCurrencyRateSetFrameForm() override;

    QToolButton* btnImpRate;
    QToolButton* btnResetMidPrice;

    void btnImpRateClick();
    void btnResetMidPriceClick();

protected:
    void DoInit(const QString& params) override;
    void DoAfterAdd(const QString& key) override;
    void DoAfterModify(const QString& key) override;
    void DoAfterDelete() override;

private:
    /// The refresh notice of the list's current row.
    void sendRowNotice(int refreshType);

    std::unique_ptr<TCurrencyRateImport> m_import;
};
