#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The weekly trading-time templates (tmavuweektimetemplate): modify of one row and the batch change.
class TMavuWeekTimeInfoSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TMavuWeekTimeInfoSetFrameForm(QWidget* owner = nullptr);

    void btnManyModClick();

    QToolButton* btnManyMod;

protected:
    void DoInit(const QString& params) override;
};
