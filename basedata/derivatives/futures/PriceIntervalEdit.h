#pragma once

#include <QList>

#include "framework/templates/BaseMgntOptTemplate.h"

class QLabel;
class TQmEdit;
class TfmListFrame;

/// A price band of a market, security type, kind, option underlying and currency, with its minimum step.
/// A new band may not overlap a stored band of the same market, type, currency and kind.
class TPriceIntervalEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TPriceIntervalEditForm(QWidget* owner = nullptr);

    TfmListFrame* fmMarket;
    TfmListFrame* fmStockType;
    TfmListFrame* fmKind;
    TfmListFrame* fmOptionType;
    TfmListFrame* fmCurrency;
    TQmEdit* edtPriceMin;
    TQmEdit* edtPriceMax;
    TQmEdit* edtPriceInterval;

    bool fmMarketValidate();
    bool fmStockTypeValidate();
    bool edtPriceMaxValidate();
    bool edtPriceIntervalValidate();

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    void DoAfterLoadRecord() override;
    void DoModifyInit() override;
    int DoCheckInput() override;

private:
    /// The unit labels behind the three amounts: the chosen currency's unit, else "元".
    void showCurrencyUnit();

    /// The markets the add mode does not offer, ','-joined.
    QString m_excludedMarkets;
    QList<QLabel*> m_unitLabels;
};
