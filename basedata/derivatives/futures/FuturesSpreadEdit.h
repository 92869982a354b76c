#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmEdit;
class TfmListFrame;

/// A spread combination: two futures contracts of one kind under a code of its own, every base quantity 1.
/// A combination is only added; the legs are taken from their pickers, never typed.
class TFuturesSpreadEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TFuturesSpreadEditForm(QWidget* owner = nullptr);

    TQmEdit* edtSpreadCode;
    TQmEdit* edtSpreadName;
    TfmListFrame* fmKind;
    TfmListFrame* fmFirstLeg;
    TfmListFrame* fmSecondLeg;
    TQmEdit* edtFirstLegCode;
    TQmEdit* edtSecondLegCode;
    TQmEdit* edtCombiRatio;
    TQmEdit* edtFirstLegRatio;
    TQmEdit* edtSecondLegRatio;

    void fmKindChange();
    /// A leg confirmed: an expired contract is cleared with "该代码已过期", else the leg field takes it.
    bool LegConfirmed(TfmListFrame* leg, TQmEdit* field);
    /// The legs confirmed again, then the checks of the combination in their order and the template's save.
    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
};
