#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The price bands and their minimum steps (tpriceinterval). Rows of the domestic markets other than "n"
/// and "o" are shown but can be neither modified nor deleted.
class TPriceIntervalSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TPriceIntervalSetFrameForm(QWidget* owner = nullptr);

    void RefreshQuery() override;
    /// The modify and delete buttons for the list's current row.
    void EvaluateRowState();

protected:
    void DoAfterAdd(const QString& keyText) override;
    void DoAfterModify(const QString& keyText) override;
    void DoAfterDelete() override;

private:
    /// "TPRICEINTERVAL|" + the seven key values of the current row.
    QString rowNotice() const;
};
