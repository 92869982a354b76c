#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The list frame of the foreign futures and option contracts: with the valuation push on, a deleted contract's
/// valuation row is built before the template's delete and pushed once the row is gone.
class TForeignContractFrame : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    TForeignContractFrame(QWidget* owner, const TListFrameDescription& described);

    void btnDeleteClickValuation();

protected:
    /// Marks the row as deleted; frames that override it call it.
    void DoAfterDelete() override;

private:
    bool m_rowDeleted = false;
};
