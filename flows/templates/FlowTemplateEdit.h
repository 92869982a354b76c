#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class QLabel;
class TQmEdit;
class TfmListFrame;

/// The liquidation flow template dialog: number, name, remarks and the chosen steps, which are completed by the
/// dependencies between the steps whenever the choice is confirmed.
class TfrmFlowTemplateEdit : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TfrmFlowTemplateEdit(QWidget* owner = nullptr);

    TQmEdit* edtTempId;
    TQmEdit* edtTempName;
    TQmEdit* edtRemarks;
    TQmEdit* edtOrgId;
    TfmListFrame* DicUseFlow;
    QLabel* lblNote;

    void DicUseFlowValidate();

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    void DoAfterLoadRecord() override;
    QString SaveFieldValue(const QString& field, const QString& shown) const override;

private:
    /// The completed step list as the rules wrote it, repeats and order kept.
    QString m_useFlow;
    bool m_validating = false;
    /// Set once the row is loaded: loading the choice is no confirmation.
    bool m_ready = false;
};
