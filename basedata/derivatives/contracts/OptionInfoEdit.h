#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TQmDateTimePicker;
class TQmEdit;
class TfmListFrame;
class TfmWzStockCode;

/// The strike an option code names: the digits from its first digit up to its last two characters, divided by
/// the kind's exercise multiple, leading "0" characters removed. Empty when the code has no such integer, or the
/// multiple is no number or 0.
QString StrikeOfCode(const QString& code, const QString& exerciseMultiple);
/// The contract type an option code names: "1" (call) when its second-to-last character is one of A to L, else
/// "2" (put).
QString WarrantTypeOfCode(const QString& code);

/// A foreign option contract (tmavuoptionproperty). Adding a contract of an overseas market also copies it into
/// thismavuoptionproperty for the trading days up to the market's record date, in the same block.
class TOptionInfoEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TOptionInfoEditForm(QWidget* owner = nullptr);

    TfmListFrame* fmMarket;
    TfmListFrame* fmKind;
    TfmWzStockCode* fmContract;
    TQmEdit* edtInterCode;
    TQmEdit* edtMonth;
    TQmEdit* edtMultiplier;
    TQmComboBox* cboWarrantType;
    TQmComboBox* cboOptionType;
    TQmEdit* edtExercisePrice;
    TQmDateTimePicker* dtpExerciseDate;
    TQmDateTimePicker* dtpExpireDate;
    TQmDateTimePicker* dtpStartDate;
    TQmDateTimePicker* dtpEndDate;
    TfmWzStockCode* fmTarget;
    TQmEdit* edtTargetCode;
    TfmListFrame* fmTargetType;
    TQmEdit* edtTargetType;
    TQmEdit* edtSettlePrice;
    TQmEdit* edtYesterdaySettlePrice;
    TQmEdit* edtYesterdayClosePrice;
    TQmEdit* edtPriceInterval;
    TQmDateTimePicker* dtpBeginTradeTime;
    TQmDateTimePicker* dtpEndTradeTime;
    TQmEdit* edtMintradeAmount;
    TQmEdit* edtMarketBuyMax;
    TQmEdit* edtMarketSaleMax;
    TQmEdit* edtBuyMax;
    TQmEdit* edtSaleMax;
    TfmListFrame* fmCurrency;
    TfmListFrame* fmMarginCurrency;
    TfmListFrame* fmFeeCurrency;
    TQmEdit* edtDate;

    void fmMarketChange();
    /// The record date becomes the market's latest security date.
    bool fmMarketExit();
    void fmKindChange();
    /// The currencies of the kind.
    bool fmKindExit();
    /// Type, strike, month and dates follow from the typed code (in add mode).
    bool fmContractExit();
    /// The underlying's security types, its own preselected.
    bool fmTargetExit();
    bool edtMonthExit();
    /// The checks in their order, the template's save and the security refresh.
    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    void DoAfterLoadRecord() override;
    void DoModifyInit() override;
    int DoCheckInput() override;
    QString GetAddExtraSQL() override;

private:
    void buildLayout();
};
