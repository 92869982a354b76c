#pragma once

#include <QString>

#include "framework/form/QMForm.h"

class QLabel;
class QPushButton;
class TQmDateTimePicker;
class TfmCombi;
class TfmDictionary;
class TfmFund;
class TfmListFrame;
class TfmMarket;
class TfmWzStockCode;
struct TFutrueConditions;

/// "查询": the conditions of the futures holdings list. It builds no SQL; the window reads its controls after
/// OK and keeps the one instance, so the conditions stay between showings.
class TfmFutrueSearch : public TQMForm {
    Q_OBJECT
public:
    explicit TfmFutrueSearch(QWidget* owner);

    QLabel* lblTitle;
    QLabel* lblTitleDetail;
    TfmFund* fmfnd1;
    TfmCombi* fmCombi1;
    TfmMarket* fmMarket1;
    TfmListFrame* fmstckhldr1;
    TfmListFrame* fmst1;
    TfmDictionary* fmdctnryInvest1;
    TfmWzStockCode* fmSC1;
    TfmListFrame* fmdctnryDictHoldType;
    TQmDateTimePicker* QmDateTimePicker2;
    TQmDateTimePicker* QmDateTimePicker4;
    TQmDateTimePicker* QmDateTimePicker1;
    QPushButton* qmbtbtnOk;
    QPushButton* btnCancel;
    QLabel* lblCombi;

    bool fmfnd1Validate();
    bool fmCombi1Validate();
    bool fmMarket1Validate();
    bool fmstckhldr1Validate();
    void qmbtbtnOkClick();
    /// The controls' values as the list's conditions.
    TFutrueConditions Conditions() const;

protected:
    void FormShow() override;

private:
    void FormCreate();
    QString markets() const;
    QString combiIds() const;
    void reloadSeats();

    QString m_foreignMarkets;
};
