#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

class QToolButton;

/// The listed contracts of the foreign future and option kinds (TMAVUCONTRACTRULEDETAIL), entered one by one
/// or imported from a sheet. A detail is only added or deleted.
class TContractRuleDetailInfoSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TContractRuleDetailInfoSetFrameForm(QWidget* owner = nullptr);

    QToolButton* btnImport;

    /// Imports the details of an Excel sheet (row 1 the titles): market, kind code, month, exercise price and
    /// call/put code; the operation-log row with the counts is written also when a database error ends the run.
    void btnImportClick();

protected:
    void DoInit(const QString& params) override;
    void GetDeleteSQL(TQmDataSet* dataSet, QString& sql) override;
};
