#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

class QLabel;

/// The dimension adjustment log (second page of frame kind 16): the rows of ttradestockadjust and
/// thistradestockadjust, by default of the business date, within the operator's organisation; single rows
/// deleted when system parameter 40105 allows it.
class TfmTradeStockAdjustLogSetFrame : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TfmTradeStockAdjustLogSetFrame(QWidget* owner = nullptr);

    QLabel* memRemarks;
    QString ExtraRights;
    QString Org;

    void btnDeleteClick();
    void DataSourceInfoDataChange();

protected:
    void DoInit(const QString& params) override;
    void DoBeforeQuery() override;
    void DoAfterQuery() override;
};
