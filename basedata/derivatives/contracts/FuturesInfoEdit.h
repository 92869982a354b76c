#pragma once

#include <QStringList>

#include "framework/templates/BaseMgntOptTemplate.h"

class QGroupBox;
class TQmComboBox;
class TQmDateTimePicker;
class TQmEdit;
class TfmListFrame;
class TfmWzStockCode;

/// The states of a futures contract, "1|正常", "2|最后交易日", "3|终止".
QStringList FuturesStatusItems();
/// Whether market orders are allowed, "0|不允许市价", "1|允许市价".
QStringList MarketPriceItems();

/// A foreign futures contract (tfuturesinfo) with its extension row (tmavufuturesinfo, the extra statements).
/// Adding a contract of an overseas market also copies it into thisfuturesinfo for the trading days from the
/// market's trading day before the business date up to the market's record date, in the same block.
class TFuturesInfoEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TFuturesInfoEditForm(QWidget* owner = nullptr);

    TQmEdit* edtSettlementGroup;
    TQmEdit* edtProductGroup;
    TQmEdit* edtProduct;
    TfmListFrame* fmMarket;
    TfmListFrame* fmKind;
    TfmWzStockCode* fmContract;
    TQmEdit* edtInterCode;
    TQmEdit* edtMonth;
    TQmEdit* edtMultiple;
    TQmEdit* edtContractValue;
    TQmDateTimePicker* dtpLastTradeDate;
    TQmDateTimePicker* dtpDeliveryDate;
    TQmDateTimePicker* dtpLastTradeTime;
    TQmEdit* edtPrice;
    TQmEdit* edtPrePrice;
    TQmEdit* edtPositionAmount;
    TQmEdit* edtPositionAmountPre;
    TQmComboBox* cboStatus;
    TfmListFrame* fmTargetMarket;
    TfmWzStockCode* fmTarget;
    TQmEdit* edtTargetCode;
    TQmComboBox* cboMarketPrice;
    TQmDateTimePicker* dtpDate;
    QGroupBox* grpExtension;
    TfmListFrame* fmTradeCurrency;
    TfmListFrame* fmMarginCurrency;
    TfmListFrame* fmFeeCurrency;
    TQmEdit* edtPriceInterval;
    TQmDateTimePicker* dtpFirstNoticeDate;
    TQmDateTimePicker* dtpLastNoticeDate;
    TQmDateTimePicker* dtpBeginTradeTime;
    TQmDateTimePicker* dtpEndTradeTime;
    TQmEdit* edtMintradeAmount;
    TQmEdit* edtMarketBuyMax;
    TQmEdit* edtMarketSaleMax;
    TQmEdit* edtBuyMax;
    TQmEdit* edtSaleMax;
    TQmEdit* edtPositionLimit;
    TQmEdit* edtTierLevel;
    TQmEdit* edtBasicMargin;
    TQmEdit* edtMaintainMargin;
    TQmEdit* edtChangeStamp;

    /// The kinds of the market, the contract picker limited to it, the default last-trade time.
    void fmMarketChange();
    /// The market must have securities; the record date becomes their latest date.
    bool fmMarketExit();
    /// The currencies, multiplier and contract unit of the kind.
    bool fmKindExit();
    /// The typed code checked by the kind's rules; month and default dates taken from it.
    bool fmContractExit();
    bool fmTargetExit();
    bool edtMonthExit();
    /// The date checks in their order, then the template's save, the valuation push and the security refresh.
    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    void DoAfterLoadRecord() override;
    void DoModifyInit() override;
    void DoBeforeSave() override;
    int DoCheckInput() override;
    QString GetAddExtraSQL() override;
    QString GetModifyExtraSQL() override;

private:
    void buildLayout();
    bool fillCurrencies();
    /// False after asking to move the date of `picker` to the next trading day (question `text`).
    bool isTradeDay(TQmDateTimePicker* picker, const QString& text);
    /// The extension's values in the order of its insert.
    QStringList extensionValues() const;
};
