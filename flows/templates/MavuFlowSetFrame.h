#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The liquidation flow templates (a page of frame kind 23 for extra-right digit '4'): an operator of an
/// organisation sees the templates of all organisations and of his own and changes only his own; a template an
/// account group uses is not deleted; the preview draws a template as a chart.
class TMavuFlowSetFrame : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TMavuFlowSetFrame(QWidget* owner = nullptr);

    QString Org;

    void DataSourceInfoDataChange();
    void btnDeleteClick();
    void btnPreviewClick();

protected:
    void DoInit(const QString& params) override;
    void DoAfterQuery() override;
};

/// The step names of a ','-list of catalogue steps joined by sf_z9_concat; empty for an empty list. Raises
/// MavuError for a list that is not one of integers.
QString UseFlowNames(const QString& useFlow);
