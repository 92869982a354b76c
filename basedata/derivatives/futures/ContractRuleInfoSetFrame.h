#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The contract rules of the foreign future and option kinds (TMAVUCONTRACTRULE): the listed years and
/// months, and the exercise-price range of an option kind.
class TContractRuleInfoSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TContractRuleInfoSetFrameForm(QWidget* owner = nullptr);

protected:
    void GetDeleteSQL(TQmDataSet* dataSet, QString& sql) override;
};
