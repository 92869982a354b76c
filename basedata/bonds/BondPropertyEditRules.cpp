// The bond property dialog: its dependent controls and the checks of its fields.
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

#include "basedata/bonds/BondPropertyEdit.h"
#include "basedata/bonds/BondTerms.h"
#include "basedata/bonds/BondValuation.h"
#include "common/comm/qmComm.h"
#include "common/reference/Z9PublicTradeDays.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// A check of a field: false, after telling the operator `text`, when `refused`.
bool refuse(bool refused, const char* text) {
    if (refused) {
        ShowInfoBox(QString::fromUtf8(text));
    }
    return !refused;
}

// Checked state and enabled state move together here, so a date that is switched off is also
// unchecked, and rules that test Checked() then ignore it.
void enableDate(TQmDateTimePicker* picker, bool on) {
    picker->SetChecked(on);
    picker->setEnabled(on);
}

// The price is zeroed in both directions, so a price typed earlier is lost even when the field is
// enabled again.
void enablePrice(TQmEdit* price, bool on) {
    price->SetAsFloat(0);
    price->setEnabled(on);
}

} // namespace

void TBondPropertyEditForm::connectRules() {
    fmMarket->setOnChange([this] { marketChanged(); });
    fmWzStockCode->setOnValidate([this] { return stockCodeValid(); });
    edtInterCode->setOnChange([this] {
        fmWzStockCode->SetInterCode(edtInterCode->GetAsString());
        updateCurrencyLabels();
    });
    fmDicPayInterestType->setOnChange([this] { payInterestTypeChanged(); });
    fmDicInterestType->setOnChange([this] { interestTypeChanged(); });
    fmDicInvestorOperationType->setOnChange([this] { investorOptionChanged(); });
    fmDicPublisherOperationType->setOnChange([this] { publisherOptionChanged(); });
    // This handler never refuses. It uses the check to refresh the pay count from the new term,
    // for the types where the operator cannot type the count.
    edtExistLimite->setOnValidate([this] {
        const QString type = fmDicPayInterestType->GetValue();
        if (type == u"1" || type == u"3") {
            edtPayInteval->SetAsFloat(PayCountFromTerm(edtExistLimite->GetAsFloat(), 9999999.99));
        }
        return true;
    });
    // refuse() returns false when the date is refused, hence the negation. Equal dates pass. The
    // trading deadline is derived from the end date, so it is recomputed only once that date is
    // accepted.
    dtpEndDate->setOnValidate([this] {
        if (!refuse(dtpEndDate->DateInt() < dtpPublishDate->DateInt(), "结束日期不能小于发行日期!")) {
            return false;
        }
        setTradingDeadline();
        return true;
    });
    dtpNextModifyDate->setOnValidate([this] {
        return refuse(dtpNextModifyDate->DateInt() < dtpModifyDate->DateInt(), "下一维护日期不能小于当前日期!");
    });
    // The two dates are compared only when both are checked. On refusal the end date is pulled up
    // to the begin date, and since equal dates pass, the corrected value would be accepted by the
    // next check.
    dtpChangeEndDate->setOnValidate([this] {
        if (dtpChangeBeginDate->Checked() && dtpChangeEndDate->Checked() &&
            dtpChangeEndDate->DateInt() < dtpChangeBeginDate->DateInt()) {
            ShowInfoBox(QStringLiteral("转股结束日期不能小于转股开始日期！"));
            dtpChangeEndDate->SetDateInt(dtpChangeBeginDate->DateInt());
            return false;
        }
        return true;
    });
    dtpTradeDeadline->setOnValidate([this] {
        if (dtpTradeDeadline->DateInt() > dtpEndDate->DateInt()) {
            ShowInfoBox(QStringLiteral("交易截止日期不能大于结束日期!"));
            dtpEndDate->reset();
            return false;
        }
        return true;
    });
    dtpInvestorOperationDate->setOnValidate([this] {
        return refuse(fmDicInvestorOperationType->GetValue() != u"0" && !dtpInvestorOperationDate->Checked(),
                      "请勾选投资人行权日期 ！");
    });
    dtpPublisherOperationDate->setOnValidate([this] {
        return refuse(fmDicPublisherOperationType->GetValue() == u"1" && !dtpPublisherOperationDate->Checked(),
                      "请勾选发行人行权日期 ！");
    });
    // An index below 0 means that nothing is selected. The choice is mandatory only while
    // BondValuationOn() holds.
    cboPaymentOfInterestType->setOnValidate([this] {
        return refuse(BondValuationOn() && cboPaymentOfInterestType->ItemIndex() < 0, "利息计算方法不能为空");
    });
    cboInterestCalcType->setOnValidate(
        [this] { return refuse(BondValuationOn() && cboInterestCalcType->ItemIndex() < 0, "到期付息方式不能为空"); });
    // Empty and "0" both count as no year. Otherwise only the length is tested: "24" is refused
    // and "2024" passes.
    edtYear->setOnValidate([this] {
        const QString year = edtYear->GetAsString();
        return refuse(!year.isEmpty() && year != u"0" && year.size() != 4, "年度应该为4位");
    });
    dtpOuterAppraiseDate->setOnValidate([this] {
        return refuse(fmDicOuterAppraise->GetValue().isEmpty() && dtpOuterAppraiseDate->Checked(),
                      "当前外部评级值为空,不允许设置外部评级日期！");
    });
    dtpZqhsEndDate->setOnValidate([this] {
        return refuse(dtpZqhsBeginDate->Checked() && dtpZqhsEndDate->Checked() &&
                          dtpZqhsEndDate->DateInt() < dtpZqhsBeginDate->DateInt(),
                      "回售登记截止日期不能小于开始日期!");
    });
    // A change of what a date is checked against makes that date check again.
    dtpChangeBeginDate->setOnChange([this] { dtpChangeEndDate->reset(); });
    dtpInvestorOperationDate->setOnChange([this] { dtpInvestorOperationDate->reset(); });
    dtpPublisherOperationDate->setOnChange([this] { dtpPublisherOperationDate->reset(); });
    fmDicOuterAppraise->setOnChange([this] { dtpOuterAppraiseDate->reset(); });
    connect(pgcBond, &QTabWidget::currentChanged, this, &TBondPropertyEditForm::tabChanged);
}

// Only type "2" leaves the interest type and the pay count to the operator. Any other type forces
// interest type "1", locks it and derives the count from the term. Under "2", an empty interest
// type still defaults to "1".
void TBondPropertyEditForm::payInterestTypeChanged() {
    const bool periodic = fmDicPayInterestType->GetValue() == u"2";
    if (!periodic || fmDicInterestType->GetValue().isEmpty()) {
        fmDicInterestType->SetValue(QStringLiteral("1"));
    }
    fmDicInterestType->SetReadOnly(!periodic);
    edtPayInteval->setEnabled(periodic);
    if (!periodic) {
        edtPayInteval->SetAsFloat(PayCountFromTerm(edtExistLimite->GetAsFloat(), 9999999.99));
    }
    // Called directly so that the rate-change date and the layout follow whether or not the value
    // set above differs from the old one.
    interestTypeChanged();
}

// Each run with type "2" puts the rate-change date back to GetInitDate(), also when it comes from
// payInterestTypeChanged(), so a date entered before is overwritten. The help keyword is present
// only while the picker is shown.
void TBondPropertyEditForm::interestTypeChanged() {
    const bool floating = fmDicInterestType->GetValue() == u"2";
    dtpNextRateChangeDate->setVisible(floating);
    dtpNextRateChangeDate->setHelpKeyword(floating ? QStringLiteral("l_next_ratechange_date") : QString());
    if (floating) {
        dtpNextRateChangeDate->SetDateInt(GetInitDate());
    }
    sortBaseTab();
}

void TBondPropertyEditForm::marketChanged() {
    const QString market = fmMarket->GetValue();
    fmWzStockCode->SetMarkets(market);
    dtpSuperventionMarketDate->setEnabled(market == u"5");
    if (market != u"5") {
        dtpSuperventionMarketDate->SetChecked(false);
    }
    // The country of the market decides which of two alternative controls for the rate days is
    // shown; exactly one of them is made visible.
    const bool home = MarketInfoA(market).vc_country_no == u"CN";
    edtRateDays->setVisible(home);
    fmDicRateDaysCalcType->setVisible(!home);
    setResaleDates();
    sortBaseTab();
}

// The registration dates are open only for investor option "1" on market "1", "2" or "5". Both the
// option and the market feed this rule, so both change handlers call it.
void TBondPropertyEditForm::setResaleDates() {
    const QString option = fmDicInvestorOperationType->GetValue();
    const QString market = fmMarket->GetValue();
    const bool registered = option == u"1" && (market == u"1" || market == u"2" || market == u"5");
    for (TQmDateTimePicker* picker : {dtpZqhsBeginDate, dtpZqhsEndDate}) {
        // The date is set first and enableDate() runs last, so the final checked state comes from
        // the rule and not from setting a date. With option "0" the old date stays in the
        // unchecked picker.
        if (option != u"0") {
            picker->SetDateInt(GetInitDate());
        }
        enableDate(picker, option != u"0" && registered);
    }
}

void TBondPropertyEditForm::investorOptionChanged() {
    const QString option = fmDicInvestorOperationType->GetValue();
    enableDate(dtpInvestorOperationDate, option != u"0");
    enablePrice(edtInvestorOperationPrice, option != u"0");
    setResaleDates();
    // These two prices belong to option "2" alone; choosing any other option zeroes and locks
    // them.
    for (TQmEdit* price : {edtChangePrice, edtYesterdayChangePrice}) {
        enablePrice(price, option == u"2");
    }
    optionBoundsChanged();
}

// Options "0" and "2" both switch off the date and price, yet optionBoundsChanged() treats only
// "0" as no option.
void TBondPropertyEditForm::publisherOptionChanged() {
    const QString option = fmDicPublisherOperationType->GetValue();
    const bool exercised = option != u"0" && option != u"2";
    enableDate(dtpPublisherOperationDate, exercised);
    enablePrice(edtPublisherOperationPrice, exercised);
    optionBoundsChanged();
}

// The bounds are closed only when both sides have "0". With investor "0" and publisher "2" they
// stay open, and values already typed are kept.
void TBondPropertyEditForm::optionBoundsChanged() {
    const bool none = fmDicInvestorOperationType->GetValue() == u"0" && fmDicPublisherOperationType->GetValue() == u"0";
    for (TQmEdit* bound : {edtBpCeiling, edtBpFloor}) {
        if (none) {
            bound->SetAsFloat(0);
        }
        bound->setEnabled(!none);
    }
}

bool TBondPropertyEditForm::stockCodeValid() {
    const RStockInfo stock = fmWzStockCode->Stock();
    if (stock.vc_inter_code.isEmpty()) {
        return false;
    }
    // A code is refused only when its type and class are both known, the type is not "k" and the
    // class is not "3". A security with an empty type or class therefore passes.
    if (!stock.c_stock_type.isEmpty() && stock.c_stock_type != u"k" && !stock.c_asset_class.isEmpty() &&
        stock.c_asset_class != u"3") {
        ShowInfoBox(QStringLiteral("不能输入") + DictionaryA(10036, stock.c_asset_class).vc_item_name +
                    QStringLiteral("类别的代码！"));
        fmWzStockCode->setValueAsString(QString());
        return false;
    }
    // The internal code must be stored before the next two calls, because both look the security
    // up through edtInterCode.
    edtInterCode->SetAsString(stock.vc_inter_code);
    updateCurrencyLabels();
    bindYearAndTimes();
    return true;
}

// The two fields are open only for market "6" with stock type "3". Otherwise they are disabled and
// lose their help keywords.
void TBondPropertyEditForm::bindYearAndTimes() {
    const bool yearly = fmMarket->GetValue() == u"6" && StockInfoA(edtInterCode->GetAsString()).c_stock_type == u"3";
    for (auto [edit, field] : {std::pair{edtYear, "L_YEAR"}, std::pair{edtTimes, "L_TIMES"}}) {
        edit->setEnabled(yearly);
        edit->setHelpKeyword(yearly ? QString::fromLatin1(field) : QString());
    }
}

void TBondPropertyEditForm::updateCurrencyLabels() {
    try {
        const QString currency = CurrencyInfoA(StockInfoA(edtInterCode->GetAsString()).vc_currency_no).vc_currency_name;
        for (QLabel* label : CurrencyLabels) {
            // An empty currency name falls back to "元". The label is resized because names differ
            // in width, and the tab is laid out again afterwards.
            label->setText(currency.isEmpty() ? QStringLiteral("元") : currency);
            label->adjustSize();
        }
        sortBaseTab();
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("fmWzStockCode1Change 函数执行出错: ") + errorMessage(error));
    }
}

void TBondPropertyEditForm::setTradingDeadline() {
    const QString market = fmMarket->GetValue();
    QString calendar = MarketInfoA(market).vc_tradeday_type;
    if (calendar.isEmpty()) {
        calendar = QStringLiteral("00");
    }
    const int last = ExecuteSQL(QStringLiteral("select Max(l_date) iReturnDate from TMarketTradeDay where "
                                               "c_trade_flag = '1' and vc_tradeday_type=") +
                                QuotedStr(calendar))
                         .toInt();
    const int end = dtpEndDate->DateInt();
    // The trade-day lookup is skipped when the end date lies past the last known trade day. With a
    // last day of 20241231 and an end date of 20250110, TradingDeadline() receives 0 as its third
    // argument.
    const int before = end > last ? 0 : GetTradeDate(end, -3, market, 2, 0);
    dtpTradeDeadline->SetDateInt(TradingDeadline(end, last, before));
}

// Checking stops at the first control that fails, which gets the focus. Hidden and disabled
// controls are passed over, so a field closed by the rules above cannot block the page.
bool TBondPropertyEditForm::pageValid(QWidget* page) {
    for (QWidget* control : page->findChildren<QWidget*>()) {
        TQmControl* typed = qmControl(control);
        // isVisibleTo(page) is used because tabChanged() checks a page that has already been left.
        // isVisible() would be false for everything on it, and nothing would be checked.
        if (typed && control->isVisibleTo(page) && control->isEnabled() && !typed->validate()) {
            control->setFocus();
            return false;
        }
    }
    return true;
}

// The signal arrives after the tab has switched, so a failed check has to switch back. m_shownTab
// holds the last accepted tab and moves only when leaving it was allowed.
void TBondPropertyEditForm::tabChanged(int index) {
    const bool free = Mode == TEditMode::Check && (GetInputFlag() == u"2" || !Param30101);
    if (index != m_shownTab && !free && !pageValid(pgcBond->widget(m_shownTab))) {
        // Without the blocker, switching back would emit currentChanged and enter this handler
        // again.
        const QSignalBlocker blocker(pgcBond);
        pgcBond->setCurrentIndex(m_shownTab);
        return;
    }
    m_shownTab = index;
    Title.lblTitleDetail->setText(index == 0 ? QStringLiteral("债券属性基本信息") : QStringLiteral("债券属性其他信息"));
}
