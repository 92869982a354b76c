#pragma once

#include "framework/form/QMForm.h"

class QFormLayout;
class QLabel;
class QPushButton;
class TfmCombi;
class TfmFund;
class TfmSeat;
class TfmStockHolder;
class TfmWzStockCode;
class TQmComboBox;
class TQmEdit;

/// What the cost and the profit dialog share: the holding shown read-only, the change type, the value entry, the
/// limits of the result and the request to svc_mavu_insAdjust. Each dialog adds its own value controls.
class TAdjustValueForm : public TQMForm {
    Q_OBJECT
public:
    /// The word of the dialog's texts ("成本" or "收益").
    TAdjustValueForm(QWidget* owner, const QString& word);

    /// The list row's fields: 0 fund, 1 combi, 4 instance, 5 security, 6 stockholder, 7 seat, 8 position flag,
    /// 9 invest type, 10 the current value; the cost dialog also 11 the quantity.
    void SetParams(const QString& params);
    void FormShow() override;
    void cbbChangeTypeChange();
    void btnSaveClick();

    TfmFund* fmfund;
    TfmCombi* fmCombi;
    TfmWzStockCode* fmstockCode;
    TfmStockHolder* fmStockHolder;
    TfmSeat* fmSeat;
    TQmComboBox* cbbInstanceNo;
    TQmComboBox* cbbInvest;
    TQmComboBox* cbbPositionFlag;
    TQmComboBox* cbbChangeType;
    QPushButton* btnSave;
    QPushButton* btnCancel;

    double Current = 0;
    double Target = 0;
    double Operated = 0;

protected:
    struct Holding {
        QString fund, combi, instance, interCode, stockholder, seat, positionFlag, investType, quantity;
    };
    /// The form's rows, for the dialog's own value controls.
    QFormLayout* form() const { return m_form; }
    const Holding& holding() const { return m_holding; }
    QString GetChangeType() const;
    /// The value entry and its label.
    virtual TQmEdit* valueEdit() const = 0;
    virtual QLabel* valueLabel() const = 0;
    /// The dialog's own controls after the holding is shown.
    virtual void showValues() = 0;
    /// The mode's own rule after Operated changed (the cost dialog's minimum).
    virtual void modeChanged(const QString& mode) { Q_UNUSED(mode) }
    /// The request's change of the invested amount and of the profit.
    virtual std::pair<double, double> changes(double diff) const = 0;
    virtual void showFailure(const QString& message) = 0;

private:
    void ClearValues();
    void InitControls();
    void LoadInstances(const QString& fundId);
    void SelectInstance(const QString& instanceId);
    void LoadInvestType(const QString& item);
    void SelectPositionFlag(const QString& flag);
    bool SendAdjustment(QString& message);

    QString m_word;
    Holding m_holding;
    QFormLayout* m_form;
};
