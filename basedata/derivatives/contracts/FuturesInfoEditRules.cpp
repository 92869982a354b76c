// The futures dialog's handlers, its OK steps and its extra statements.
#include <QDate>

#include "basedata/derivatives/DerivativeLists.h"
#include "basedata/derivatives/contracts/ForeignContractControls.h"
#include "basedata/derivatives/contracts/ForeignContracts.h"
#include "basedata/derivatives/contracts/FuturesInfoEdit.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/reference/Z9PublicTradeDays.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/host/UiDriver.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The kind whose delivery date is the trading day before the first day of the month after the contract month.
constexpr int kMonthEndDeliveryKind = 179;

/// The number an edit holds, "0" when it holds none.
QString numberOf(const TQmEdit* edit) {
    // The result is placed in SQL without quotes, so an empty edit would leave a gap between two
    // commas and break the statement; "0" keeps it valid.
    const QString text = GetNumberEditText(edit);
    return IsSqlNumber(text) ? text : QStringLiteral("0");
}

// Asks the database for the trading day `step` places from `date`, forward when positive and back
// when negative. Date and result are both yyyymmdd text, which lets isTradeDay compare them
// directly.
QString tradeDateAfter(const QString& date, int step) {
    return ExecuteSQL(QStringLiteral(" select  sf_get_tradedate(") + date + QStringLiteral(",") +
                      QString::number(step) + QStringLiteral(",2) from dual"))
        .toString();
}

} // namespace

// The kind list is reloaded before its first entry is chosen, because its query filters on the new
// market. The contract picker is then limited to that market as well.
void TFuturesInfoEditForm::fmMarketChange() {
    const QString market = fmMarket->GetValue();
    fmKind->Refresh();
    ChooseItem(fmKind, 0);
    fmContract->SetMarkets(market);
    fmContract->Refresh();
    // Only a new contract gets the default closing time, 16:00:00 for market Y and 15:00:00 for
    // the others; when modifying, the stored time must survive.
    if (Mode == TEditMode::Add) {
        dtpLastTradeTime->SetTimeInt(market == u"Y" ? 160000 : 150000);
    }
}

bool TFuturesInfoEditForm::fmMarketExit() {
    const QString market = fmMarket->GetValue();
    // Without any security row the market has no latest date to take as record date, so leaving
    // the field is refused with a message naming the market.
    if (ExecuteSQL(QStringLiteral("select count(1) from Tstockinfo t where t.c_market_no=") + QuotedStr(market))
            .toInt() == 0) {
        ShowInfoBox(QStringLiteral("请先在菜单[系统管理]-[证券参数]-[证券资料维护]中维护市场:") +
                    MarketInfoA(market).vc_market_name + QStringLiteral("的证券资料"));
        return false;
    }
    const QString date = MarketRecordDate(market);
    // An empty text or "0" does not parse as a date and leaves dtpDate unchanged, while "20240105"
    // sets it to 20240105.
    if (QDate::fromString(date, QStringLiteral("yyyyMMdd")).isValid()) {
        dtpDate->SetDateInt(date.toInt());
    }
    return true;
}

// A kind without a trading currency does not hold the user in the field: the method still returns
// true, but the multiplier and the contract unit keep their previous values.
bool TFuturesInfoEditForm::fmKindExit() {
    if (!fillCurrencies()) {
        return true;
    }
    // The conversion to int and back guarantees a number in the unquoted condition; with nothing
    // chosen it becomes 0.
    const QString kind = QString::number(fmKind->GetValue().toInt());
    edtMultiple->SetAsString(
        ExecuteSQL(QStringLiteral("select l_multiplicator from tfuturekind where l_kind_no=") + kind).toString());
    // The contract unit comes from the extension table of the kind, whereas the multiplier comes
    // from the main kind table.
    edtContractValue->SetAsString(
        ExecuteSQL(QStringLiteral("select L_CONTRACT_VALUE from tmavufuturekind where l_kind_no=") + kind).toString());
    fmContract->Refresh();
    return true;
}

// One currency goes to all three pickers. The result is false, with the pickers untouched, when
// the kind has none.
bool TFuturesInfoEditForm::fillCurrencies() {
    return FillKindCurrencies(fmKind->GetValue(), {fmTradeCurrency, fmMarginCurrency, fmFeeCurrency});
}

// An empty code skips the derivation, so the month and dates stay as they are, but the hidden
// contract code is still refreshed from the picker. A code that breaks the rules of its kind
// returns false before any field is changed.
bool TFuturesInfoEditForm::fmContractExit() {
    const QString code = fmContract->valueAsString().trimmed();
    if (!code.isEmpty()) {
        QString month;
        int lastTrade = 0;
        int delivery = 0;
        if (!TakeContractDates(fmKind->GetValue().toInt(), code, month, lastTrade, delivery)) {
            return false;
        }
        try {
            if (fmKind->GetValue().toInt() == kMonthEndDeliveryKind) {
                // For month 202406 this builds 20240601, moves on to 20240701 and steps back one
                // trading day, giving 20240628 where the weekend of 29 and 30 June is closed. This
                // replaces the delivery date given by TakeContractDates.
                const QDate next =
                    QDate::fromString(month + QStringLiteral("01"), QStringLiteral("yyyyMMdd")).addMonths(1);
                delivery = GetTradeDate(DateToDateInt(next), -1, fmMarket->GetValue(), 2, 0);
            }
            // The fields are written after the calendar lookup, so an exception from it leaves all
            // three unchanged. The user gets a message and can enter the dates by hand, since the
            // method still returns true.
            edtMonth->SetAsString(month);
            dtpLastTradeDate->SetDateInt(lastTrade);
            dtpDeliveryDate->SetDateInt(delivery);
        } catch (const std::exception&) {
            ShowInfoBox(QStringLiteral("取最后交易日或交割日默认值失败！"));
        }
    }
    edtInterCode->SetAsString(fmContract->GetInterCode());
    return true;
}

// The picker is not bound to a column, so its choice is copied into the hidden edit that is.
bool TFuturesInfoEditForm::fmTargetExit() {
    edtTargetCode->SetAsString(fmTarget->GetInterCode());
    return true;
}

bool TFuturesInfoEditForm::edtMonthExit() {
    return CheckContractMonth(edtMonth);
}

// The record holds only the internal codes, so both pickers are rebuilt from the hidden edits. The
// target's market range is set before its code, so that the code is applied under the right
// market.
void TFuturesInfoEditForm::DoAfterLoadRecord() {
    ShowLoadedContract(fmKind, DataSet, fmContract, fmMarket->GetValue(), edtInterCode->GetAsString());
    fmTarget->SetMarkets(fmTargetMarket->GetValue());
    fmTarget->SetInterCode(edtTargetCode->GetAsString());
}

// The internal code is the key in the where clause of GetModifyExtraSQL, so the market, kind and
// contract are locked to keep the update on the loaded row. The currencies are then taken again
// from the kind; if it has none, the loaded ones remain.
void TFuturesInfoEditForm::DoModifyInit() {
    for (QWidget* locked : std::initializer_list<QWidget*>{fmMarket, fmKind, fmContract, fmTradeCurrency,
                                                           fmMarginCurrency, fmFeeCurrency}) {
        GreyControl(locked);
    }
    fillCurrencies();
    const QString code = QuotedStr(edtInterCode->GetAsString());
    // The month is read again only if the contract row exists; otherwise the loaded text stays.
    if (ExecuteSQL(QStringLiteral("select count(1) from TFUTURESINFO where VC_INTER_CODE = ") + code).toInt() > 0) {
        edtMonth->SetAsString(
            ExecuteSQL(QStringLiteral("select vc_month from TFUTURESINFO where VC_INTER_CODE = ") + code).toString());
    }
}

// Steps one trading day forward and one back; only a trading day returns to itself. With weekends
// closed, Friday 20240105 goes to 20240108 and back to 20240105, so it passes. Saturday 20240106
// also goes to 20240108 but comes back as 20240105, so it fails.
bool TFuturesInfoEditForm::isTradeDay(TQmDateTimePicker* picker, const QString& text) {
    const QString date = QString::number(picker->DateInt());
    const QString next = tradeDateAfter(date, 1);
    if (tradeDateAfter(next, -1) == date) {
        return true;
    }
    const int answer = mavu::host::UiDriver::instance().messageBox(
        text + DateIntToText(next) + QStringLiteral("\n\r") + QStringLiteral("是否切换至该日期"),
        QStringLiteral("提示"),
        mavu::host::MbFlag::TopMost | mavu::host::MbFlag::IconQuestion | mavu::host::MbFlag::YesNo);
    // Even after the date is switched the result is false, so the user sees the new date and must
    // press OK again, which repeats the checks from the start.
    if (answer == mavu::host::MbResult::Yes) {
        picker->SetDateInt(next.toInt());
    }
    SafeSetFocus(picker);
    return false;
}

// The order of the two dates is checked before the calendar, as it needs no query. The trading-day
// checks short-circuit, so at most one question appears per click, and nothing is saved until both
// dates pass.
void TFuturesInfoEditForm::btnOkClick(QObject* sender) {
    if (dtpDeliveryDate->DateInt() < dtpLastTradeDate->DateInt()) {
        ShowInfoBox(QStringLiteral("最后交易日不能晚于交割日!"));
        SafeSetFocus(dtpLastTradeDate);
        return;
    }
    if (!isTradeDay(dtpLastTradeDate, QStringLiteral("设置最后交易日非交易日,当前日期的下一个交易日为：")) ||
        !isTradeDay(dtpDeliveryDate, QStringLiteral("设置交割日非交易日,当前日期的下一个交易日为："))) {
        return;
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
    const QString code = edtInterCode->GetAsString();
    // The push comes after the save because its row is built from the contract's stored data; flag
    // "1" marks an added contract and "2" a changed one.
    if (SaveSucceeded() && ContractValuationOn()) {
        PushSavedContractRow(
            BuildContractValuationRow(code, Mode == TEditMode::Add ? QStringLiteral("1") : QStringLiteral("2")));
    }
    RefreshContractStockInfo(code);
    SysSendMsg(QStringLiteral("TFUNDINFO"), 0);
}

// Takes the stamp from the database clock, so workstations with different clocks stay comparable.
// It has 20 digits, 14 for date and time and 6 for microseconds, and must be set before
// extensionValues reads it.
void TFuturesInfoEditForm::DoBeforeSave() {
    edtChangeStamp->SetAsString(
        ExecuteSQL(QStringLiteral("SELECT to_char(systimestamp, 'yyyymmddhh24missff6') FROM DUAL")).toString());
}

// Only adding can collide with an existing extension row, so modifying gives 1 without running the
// check.
int TFuturesInfoEditForm::DoCheckInput() {
    return Mode != TEditMode::Add || ContractRowIsNew("TMAVUFUTURESINFO", edtInterCode->GetAsString(),
                                                      "该条境外期货扩展信息已存在,请重新录入!")
               ? 1
               : 0;
}

// The order is a contract with two other places: the insert columns after VC_INTER_CODE in
// GetAddExtraSQL, and kColumns in GetModifyExtraSQL. Adding, removing or moving a value means
// changing all three together, or values land in the wrong columns. Text is quoted; numbers, dates
// and times are not.
QStringList TFuturesInfoEditForm::extensionValues() const {
    return {QuotedStr(fmTradeCurrency->GetValue()),
            QuotedStr(fmMarginCurrency->GetValue()),
            QuotedStr(fmFeeCurrency->GetValue()),
            numberOf(edtPriceInterval),
            QString::number(dtpFirstNoticeDate->DateInt()),
            QString::number(dtpLastNoticeDate->DateInt()),
            QString::number(dtpBeginTradeTime->TimeInt()),
            QString::number(dtpEndTradeTime->TimeInt()),
            numberOf(edtMintradeAmount),
            numberOf(edtMarketBuyMax),
            numberOf(edtMarketSaleMax),
            numberOf(edtBuyMax),
            numberOf(edtSaleMax),
            numberOf(edtPositionLimit),
            numberOf(edtTierLevel),
            QuotedStr(edtChangeStamp->GetAsString()),
            numberOf(edtBasicMargin),
            numberOf(edtMaintainMargin),
            numberOf(edtContractValue)};
}

QString TFuturesInfoEditForm::GetAddExtraSQL() {
    const QString code = edtInterCode->GetAsString();
    QString sql =
        QStringLiteral("insert into TMAVUFUTURESINFO(VC_INTER_CODE, VC_TRADE_CURRENCY_NO, VC_MARGIN_CURRENCY_NO, "
                       "VC_FEE_CURRENCY_NO, EN_PRICE_INTERVAL, L_FIRST_NOTICE_DATE, L_LAST_NOTICE_DATE, "
                       "L_BEGIN_TRADE_TIME, L_END_TRADE_TIME, EN_MINTRADE_AMOUNT, L_MARKET_BUY_MAX, L_MARKET_SALE_MAX, "
                       "L_BUY_MAX, L_SALE_MAX, EN_POSITION_AMOUNT, L_TIER_LEVEL, VC_LAST_CHANGE_DATE, EN_BASIC_MARGIN, "
                       "EN_MAINTAIN_MARGIN,L_CONTRACT_VALUE)values(") +
        QuotedStr(code) + QStringLiteral(",") + extensionValues().join(QLatin1Char(',')) + QStringLiteral(");");
    // The history copies are added only for a new contract on a market whose country is not CN;
    // otherwise the extension insert is the whole result.
    const QString market = fmMarket->GetValue();
    if (Mode != TEditMode::Add || MarketInfoA(market).vc_country_no == u"CN") {
        return sql;
    }
    // A market without a usable record date falls back to its own local date as the upper bound of
    // the copies.
    QString upper = MarketRecordDate(market);
    if (upper.isEmpty() || upper == u"0") {
        upper = MarketLocalDate(market);
    }
    // The copies are taken from the row written with this date and moved to the days they stand for.
    if (QDate::fromString(upper, QStringLiteral("yyyyMMdd")).isValid()) {
        dtpDate->SetDateInt(upper.toInt());
    }
    return sql + BuildHistoryBackfill({QStringLiteral("tfuturesinfo"), QStringLiteral("thisfuturesinfo"),
                                       QStringLiteral("开始补期货历史信息"), QStringLiteral("补期货历史信息报错：")},
                                      code, market, upper);
}

QString TFuturesInfoEditForm::GetModifyExtraSQL() {
    static const char* const kColumns[] = {
        "VC_TRADE_CURRENCY_NO = ", "VC_MARGIN_CURRENCY_NO = ", "VC_FEE_CURRENCY_NO = ", "EN_PRICE_INTERVAL = ",
        "L_FIRST_NOTICE_DATE = ",  "L_LAST_NOTICE_DATE = ",    "L_BEGIN_TRADE_TIME = ", "L_END_TRADE_TIME = ",
        "EN_MINTRADE_AMOUNT = ",   "L_MARKET_BUY_MAX = ",      "L_MARKET_SALE_MAX = ",  "L_BUY_MAX = ",
        "L_SALE_MAX = ",           "EN_POSITION_AMOUNT = ",    "L_TIER_LEVEL = ",       "VC_LAST_CHANGE_DATE = ",
        "EN_BASIC_MARGIN = ",      "EN_MAINTAIN_MARGIN = ",    "L_CONTRACT_VALUE= "};
    const QStringList values = extensionValues();
    QStringList pairs;
    for (int i = 0; i < values.size(); ++i) {
        pairs.append(QString::fromLatin1(kColumns[i]) + values.at(i));
    }
    return QStringLiteral("update TMAVUFUTURESINFO set ") + pairs.join(QLatin1Char(',')) +
           QStringLiteral(" where VC_INTER_CODE = ") + QuotedStr(edtInterCode->GetAsString()) + QStringLiteral(";");
}
