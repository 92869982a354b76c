#pragma once

#include "basedata/derivatives/margins/DepositRatioSelection.h"
#include "framework/templates/BaseMgntQryTemplate.h"

class QFormLayout;
class TQmEdit;
class TfmListFrame;
class TfmWzStockCode;

/// The query dialog of the current margin ratios. Beside the template's condition text it reads and gives
/// the frame's selection text (market~kind~inner code~brokers~asset units, "-1" for a part not chosen), from
/// which the frame builds its list select.
class TFutureDepositRatioQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TFutureDepositRatioQueryForm(QWidget* owner = nullptr);

    /// In: the frame's selection text; out (after OK): the dialog's.
    QString SelectionText;

    TfmListFrame* fmrkt1;
    TfmListFrame* fmdctnryDicKindNo;
    TfmWzStockCode* fmintercode;
    TQmEdit* QmedtInter;
    TfmListFrame* fmdicMember;
    TfmListFrame* fmAsset1;
    TfmListFrame* QmORG;

    void fmrkt1Change();
    void fmdctnryDicKindNoChange();
    void fmintercodeChange();
    void btnOkClick() override;

protected:
    void DoFormInit() override;
    void DoAfterLoadCondition() override;
    void FormShow() override;
    /// The selection the controls show.
    virtual TDepositRatioSelection ChosenSelection() const;
    /// The selection text carries the dates.
    bool Dated = false;

    QFormLayout* m_layout;
};

/// The selection query function of the margin-ratio frames: the dialog `Form` on the condition and the
/// selection text; on OK both become the dialog's and the result is true.
template <class Form>
bool ShowDepositRatioQuery(QString& condition, QString& selection, const TQueryDlgParams& params,
                           const TSQLParams& tables) {
    Form form;
    form.SetInputs(condition, params, tables);
    form.SelectionText = selection;
    if (form.ShowModal() != QDialog::Accepted) {
        return false;
    }
    condition = form.Condition;
    selection = form.SelectionText;
    return true;
}
