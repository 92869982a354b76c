// The bond property dialog: its two tabs, their controls and bindings.
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>

#include "basedata/bonds/BondPropertyEdit.h"
#include "framework/form/ControlSort.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"

namespace {

// Handed to SortControls by both sort methods, so the two tabs are laid out with the same list of
// classes.
const char* const kLabelClasses = "tlabel,tbutton,tpanel,tstatictext,TSpeedButton";

/// One row item of a tab: the caption before the control and the unit behind it (none when empty).
struct TRow {
    // UTF-8 text, or null for a control that brings its own captions, as pnlInterestCalc does.
    const char* caption;
    QWidget* control;
    // Must not be null: placeRows reads its first character to decide whether a unit label is
    // needed.
    const char* unit;
};

// Keeps the tag where the control can hold it: controls known to qmControl have a tag of their
// own, others such as the caption and unit labels get a dynamic "Tag" property.
void setTag(QWidget* control, int tag) {
    if (TQmControl* typed = qmControl(control)) {
        typed->setTag(tag);
    } else {
        control->setProperty("Tag", tag);
    }
}

/// Puts the rows on the page as SortControls reads them: caption left of the control, unit right of it, one
/// Tag a row. Returns the unit labels.
QList<QLabel*> placeRows(QWidget* page, const QList<TRow>& rows) {
    QList<QLabel*> units;
    int tag = 0;
    for (const TRow& row : rows) {
        // Tags count from 1 in list order, so moving a row in the list moves it on the page. The
        // term row is the fifteenth of the base tab: its caption, box and "年" label all carry 15.
        ++tag;
        if (row.caption) {
            auto* caption = new QLabel(QString::fromUtf8(row.caption), page);
            // buildOtherTab finds two captions again by this name, "lbl" plus the control's name.
            // With another prefix its findChild calls would return null, and FormShow sets texts
            // through those pointers.
            caption->setObjectName(QStringLiteral("lbl") + row.control->objectName());
            caption->move(0, 0);
            setTag(caption, tag);
        }
        // The x values 0, 120 and 400 just put caption, control and unit in order from left to
        // right; the sort methods give the real places when the form shows.
        row.control->move(120, 0);
        // QWIDGETSIZE_MAX is Qt's default maximum, so 170 goes to controls without a width limit
        // and a narrower or wider one set earlier is kept.
        if (row.control->maximumWidth() == QWIDGETSIZE_MAX) {
            row.control->setFixedWidth(170);
        }
        setTag(row.control, tag);
        // Rows without a unit add nothing to the result, so its indexes do not match the row
        // numbers.
        if (*row.unit) {
            auto* unit = new QLabel(QString::fromUtf8(row.unit), page);
            unit->move(400, 0);
            setTag(unit, tag);
            units.append(unit);
        }
    }
    return units;
}

// Makes a bound number box; 0 decimals make it an integer box. The length counts the decimal point
// too: 4 decimals and length 13 hold 99999999.9999, that is 8 + 1 + 4 characters. Value limits are
// set apart from this, mostly in DoFormInit.
TQmEdit* number(QWidget* parent, const char* name, const char* keyword, int decimals, int length) {
    auto* edit = NewBoundControl<TQmEdit>(parent, name, keyword);
    edit->SetKind(decimals > 0 ? heNumeric : heInteger);
    edit->SetNumericPrec(decimals);
    edit->SetMaxLength(length);
    return edit;
}

// With the checkbox a date can be left out by unticking it; without it the picker has no such
// state to offer.
TQmDateTimePicker* date(QWidget* parent, const char* name, const char* keyword, bool checkbox = false) {
    auto* picker = NewBoundControl<TQmDateTimePicker>(parent, name, keyword);
    picker->SetShowCheckbox(checkbox);
    return picker;
}

// Makes a bound picker over one numbered dictionary. It may stay empty unless required is true,
// which is the reverse of the flag the picker itself takes.
TfmDictionary* dictionary(QWidget* parent, const char* name, const char* keyword, int dictionaryNo,
                          bool required = false) {
    auto* picker = NewBoundControl<TfmDictionary>(parent, name, keyword);
    picker->SetDictionaryNo(dictionaryNo);
    picker->setAllowEmpty(!required);
    return picker;
}

// An explicit hide() lasts: Qt does not show these controls when their page is shown later.
void hideAll(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        control->hide();
    }
}

} // namespace

// Creates the controls of the first tab, each bound by its keyword, which DoAfterLoadRecord also
// uses as the field name. A control needs both its creation here and a row in the list below; one
// without a row gets no caption, tag or place.
void TBondPropertyEditForm::buildBaseTab() {
    QWidget* p = tabBase;
    fmMarket = NewBoundControl<TfmListFrame>(p, "fmMarket", "c_market_no");
    fmMarket->setAllowEmpty(false);
    fmWzStockCode = NewBoundControl<TfmWzStockCode>(p, "fmWzStockCode", "");
    fmWzStockCode->setAllowEmpty(false);
    fmWzStockCode->SetCodeLength(20);
    fmWzStockCode->SetCheckExist(true);
    // Hidden further down but in constant use: the duplicate check, the review update, the rate
    // reminder and the valuation row all take the bond's code from this box.
    edtInterCode = NewBoundControl<TQmEdit>(p, "edtInterCode", "vc_inter_code");
    dtpDate = date(p, "dtpDate", "l_date");
    fmDicPayInterestType = dictionary(p, "fmDicPayInterestType", "c_pay_interest_type", 10081, true);
    fmDicInterestType = dictionary(p, "fmDicInterestType", "c_interest_type", 40359, true);
    dtpPublishDate = date(p, "dtpPublishDate", "l_publish_date");
    dtpEndDate = date(p, "dtpEndDate", "l_end_date");
    dtpTradeDeadline = date(p, "dtpTradeDeadline", "l_trade_deadline");
    dtpStartcalDate = date(p, "dtpStartcalDate", "l_startcal_date");
    dtpBegincalDate = date(p, "dtpBegincalDate", "l_begincal_date");
    // Has a checkbox because a bond may have no next payment date; the two conversion dates below
    // have one for the same reason.
    dtpNextPaymentDate = date(p, "dtpNextPaymentDate", "L_NEXTPAYMENT_DATE", true);
    dtpMarketDate = date(p, "dtpMarketDate", "l_market_date");
    dtpChangeBeginDate = date(p, "dtpChangeBeginDate", "l_change_begin_date", true);
    dtpChangeEndDate = date(p, "dtpChangeEndDate", "l_change_end_date", true);
    edtExistLimite = number(p, "edtExistLimite", "en_exist_limite", 8, 16);
    edtRateDays = number(p, "edtRateDays", "l_rate_days", 0, 10);
    fmDicRateDaysCalcType = dictionary(p, "fmDicRateDaysCalcType", "C_RATEDAYS_CALC_TYPE", 60128);
    // Holds a percent while the record holds the fraction. The 8 decimals here need 10 in the
    // fraction, so 3.12345678 is saved as 0.0312345678; changing the decimals means changing
    // DoBeforeSave and restorePrecision too.
    edtYearRate = number(p, "edtYearRate", "en_year_rate", 8, 10);
    edtFacePrice = number(p, "edtFacePrice", "en_face_price", 4, 13);
    edtCurrFacePrice = number(p, "edtCurrFacePrice", "EN_CURR_FACE_PRICE", 4, 13);
    edtPublishPrice = number(p, "edtPublishPrice", "en_publish_price", 4, 13);
    edtPayInteval = number(p, "edtPayInteval", "en_pay_inteval", 2, 10);
    edtPayInteval->setAllowEmpty(false);
    // Length 19 is 6 digits, the point and 12 decimals, which matches the limit
    // 999999.999999999999 set in DoFormInit for the interest boxes.
    edtBondInterest = number(p, "edtBondInterest", "en_bond_interest", 12, 19);
    edtRealInterest = number(p, "edtRealInterest", "en_real_interest", 12, 19);
    edtNextBondInterest = number(p, "edtNextBondInterest", "en_next_bond_interest", 12, 19);
    edtTodayInterest = number(p, "edtTodayInterest", "EN_TODAY_INTEREST", 12, 19);
    edtLeftTerm = number(p, "edtLeftTerm", "L_LEFT_TERM", 0, 10);
    // Never typed in: remainingTerm supplies the value, and DoBeforeSave overwrites whatever is
    // shown.
    edtLeftTerm->setEnabled(false);
    fmDicSubjectType = dictionary(p, "fmDicSubjectType", "c_subject_type", 10025);
    cboNetPrice = NewBoundControl<TQmComboBox>(p, "cboNetPrice", "c_net_price");
    cboNetPrice->SetItems(YesNoPaddedItems());
    edtFairYieldRatio = number(p, "edtFairYieldRatio", "en_fair_yield_ratio", 8, 16);
    edtValuateDuration = number(p, "edtValuateDuration", "en_valuate_duration", 8, 16);
    edtValuateConvexity = number(p, "edtValuateConvexity", "en_valuate_convexity", 8, 16);
    edtValuatePointValue = number(p, "edtValuatePointValue", "en_valuate_point_value", 8, 16);
    edtValuateSpreadDuration = number(p, "edtValuateSpreadDuration", "en_valuate_spread_duration", 8, 16);
    edtValuateRateDuration = number(p, "edtValuateRateDuration", "en_valuate_rate_duration", 8, 16);
    edtConvexity = number(p, "edtConvexity", "en_convexity", 8, 16);
    edtPointValue = number(p, "edtPointValue", "en_point_value", 8, 16);
    // Dictionary number 0, because this picker's list comes from the tissuer table, filled in
    // DoFormInit.
    fmDicGuarantor = dictionary(p, "fmDicGuarantor", "l_guarantor_id", 0);
    fmYieldRatioType = NewBoundControl<TfmListFrame>(p, "fmYieldRatioType", "C_YIELD_RATIO_TYPE");
    // The part before '|' is the code that is set and read, the rest is the text shown. DoFormInit
    // presets "1", as the picker may not be empty.
    fmYieldRatioType->SetItems({QStringLiteral("1|到期收益率"), QStringLiteral("2|行权收益率")});
    fmYieldRatioType->setAllowEmpty(false);
    // One panel holds both combos and their captions, so they form a single row for the sort and
    // DoFormInit can hide them with one call.
    pnlInterestCalc = new QWidget(p);
    pnlInterestCalc->setObjectName(QStringLiteral("pnlInterestCalc"));
    cboPaymentOfInterestType =
        NewBoundControl<TQmComboBox>(pnlInterestCalc, "cboPaymentOfInterestType", "c_paymentofinterest_type");
    cboInterestCalcType = NewBoundControl<TQmComboBox>(pnlInterestCalc, "cboInterestCalcType", "c_interest_calc_type");
    // The sort places the panel as a whole; this layout arranges what is inside it.
    auto* calc = new QHBoxLayout(pnlInterestCalc);
    calc->setContentsMargins(0, 0, 0, 0);
    for (auto [caption, combo] :
         {std::pair{"利息计算方法:", cboPaymentOfInterestType}, std::pair{"到期付息方式:", cboInterestCalcType}}) {
        // Both combos offer the same two codes, and the template's binding still keeps them in
        // separate fields.
        combo->SetItems({QStringLiteral("0|年度实际天数"), QStringLiteral("1|付息周期")});
        calc->addWidget(new QLabel(QString::fromUtf8(caption), pnlInterestCalc));
        calc->addWidget(combo);
    }
    dtpNextRateChangeDate = date(p, "dtpNextRateChangeDate", "l_next_ratechange_date");
    dtpModifyDate = date(p, "dtpModifyDate", "l_modify_date");
    dtpNextModifyDate = date(p, "dtpNextModifyDate", "l_next_modify_date");
    edtMaturity = number(p, "edtMaturity", "EN_MATURITY", 8, 16);
    edtMaturityAdjust = number(p, "edtMaturityAdjust", "EN_MATURITY_ADJUST", 8, 16);
    // These have no row below. They stay bound, so their fields can travel with the record, and
    // code reads or sets some of them: updateReviewTerm picks its row by dtpDate, and DoAddInit
    // presets fmDicSubjectType.
    hideAll(
        {edtInterCode, dtpDate, fmDicSubjectType, dtpModifyDate, dtpNextModifyDate, edtMaturity, edtMaturityAdjust});
    const QList<QLabel*> units = placeRows(p, {{"交易市场:", fmMarket, ""},
                                               {"证券代码:", fmWzStockCode, ""},
                                               {"付息类型:", fmDicPayInterestType, ""},
                                               {"利率类型:", fmDicInterestType, ""},
                                               {"发行日期:", dtpPublishDate, ""},
                                               {"结束日期:", dtpEndDate, ""},
                                               {"交易截止日期:", dtpTradeDeadline, ""},
                                               {"原始起息日期:", dtpStartcalDate, ""},
                                               {"最近起息日期:", dtpBegincalDate, ""},
                                               {"下一付息日期:", dtpNextPaymentDate, ""},
                                               {"上市日期:", dtpMarketDate, ""},
                                               {"转股开始日期:", dtpChangeBeginDate, ""},
                                               {"转股结束日期:", dtpChangeEndDate, ""},
                                               {"下一利率调整日:", dtpNextRateChangeDate, ""},
                                               {"期    限:", edtExistLimite, "年"},
                                               {"计息天数:", edtRateDays, "天"},
                                               {"计息天数计算类型:", fmDicRateDaysCalcType, ""},
                                               {"票面利率:", edtYearRate, "% "},
                                               {"年付息次数:", edtPayInteval, ""},
                                               {"剩余期限:", edtLeftTerm, "天"},
                                               {"面    额:", edtFacePrice, "元"},
                                               {"当前面额:", edtCurrFacePrice, "元"},
                                               {"发 行 价:", edtPublishPrice, "元"},
                                               {"百元债券利息:", edtBondInterest, "元"},
                                               {"债券实际利息:", edtRealInterest, "元"},
                                               {"下一日利息:", edtNextBondInterest, "元"},
                                               {"当日利息:", edtTodayInterest, "元"},
                                               {"是否净价:", cboNetPrice, ""},
                                               {"公允收益率:", edtFairYieldRatio, "%"},
                                               {"估价修正久期:", edtValuateDuration, ""},
                                               {"估价凸性:", edtValuateConvexity, ""},
                                               {"估价基点价值:", edtValuatePointValue, ""},
                                               {"估价利差久期:", edtValuateSpreadDuration, ""},
                                               {"估价利率久期:", edtValuateRateDuration, ""},
                                               {"凸性:", edtConvexity, ""},
                                               {"基点价值:", edtPointValue, ""},
                                               {"担保人:", fmDicGuarantor, ""},
                                               {"收益率类型:", fmYieldRatioType, ""},
                                               {nullptr, pnlInterestCalc, ""}});
    for (QLabel* unit : units) {
        // Keeps the "元" labels alone, as those change with the security's currency; the year, day
        // and percent units stay fixed.
        if (unit->text() == u"元") {
            CurrencyLabels.append(unit);
        }
    }
    // Replaces the 170 that placeRows gave the panel, which is too narrow for two captions and two
    // combos side by side.
    pnlInterestCalc->setFixedWidth(360);
}

// Creates the second tab in the same way as the first: controls with their bindings, then one row
// each. All of its controls are visible from the start, so none is left out of the list.
void TBondPropertyEditForm::buildOtherTab() {
    QWidget* p = tabOther;
    fmDicInsideAppraise = dictionary(p, "fmDicInsideAppraise", "c_inside_appraise", 110001);
    fmDicOuterAppraise = dictionary(p, "fmDicOuterAppraise", "c_outer_appraise", 110000);
    fmDicAppraiseOrgan = dictionary(p, "fmDicAppraiseOrgan", "vc_appraise_organ", 60200);
    // The checkbox lets a bond go without a rating date; DoFormInit starts it unticked.
    dtpOuterAppraiseDate = date(p, "dtpOuterAppraiseDate", "L_OUTER_APPRAISE_DATE", true);
    fmDicMoodyAppraise = dictionary(p, "fmDicMoodyAppraise", "C_MOODY_APPRAISE", 60093);
    fmDicFitchAppraise = dictionary(p, "fmDicFitchAppraise", "C_FITCH_APPRAISE", 60094);
    fmDicSpAppraise = dictionary(p, "fmDicSpAppraise", "C_SP_APPRAISE", 60095);
    fmDicOtherAppraiseOne = dictionary(p, "fmDicOtherAppraiseOne", "c_other_appraise_one", 60096);
    fmDicOtherAppraiseTwo = dictionary(p, "fmDicOtherAppraiseTwo", "c_other_appraise_two", 60097);
    fmDicBasicRateType = dictionary(p, "fmDicBasicRateType", "c_basic_rate_type", 40361);
    // A spread that may be negative, down to -100 by DoFormInit. It has one character more than
    // the least rate below, so -9.12345678 fits with its sign in 11 characters. Both boxes show
    // percents of stored fractions.
    edtBasicRate = number(p, "edtBasicRate", "en_basic_rate", 8, 11);
    edtLeastRate = number(p, "edtLeastRate", "en_least_rate", 8, 10);
    // Required, so a bond without the option needs a code as well; DoAddInit presets "0" here and
    // for the publisher's option, then runs their change handlers.
    fmDicInvestorOperationType = dictionary(p, "fmDicInvestorOperationType", "c_investor_operation_type", 10072, true);
    dtpInvestorOperationDate = date(p, "dtpInvestorOperationDate", "l_investor_operation_date", true);
    // Length 7 is 4 digits, the point and 2 decimals, in line with the limit of 9999.99 that the
    // option and conversion prices get in DoFormInit.
    edtInvestorOperationPrice = number(p, "edtInvestorOperationPrice", "en_investor_operation_price", 2, 7);
    fmDicTrustee = dictionary(p, "fmDicTrustee", "c_trustee", 10075);
    edtYesterdayChangePrice = number(p, "edtYesterdayChangePrice", "en_yesterday_change_price", 2, 7);
    edtChangePrice = number(p, "edtChangePrice", "en_change_price", 2, 7);
    fmDicPublisherOperationType =
        dictionary(p, "fmDicPublisherOperationType", "c_publisher_operation_type", 10074, true);
    dtpPublisherOperationDate = date(p, "dtpPublisherOperationDate", "l_publisher_operation_date", true);
    edtPublisherOperationPrice = number(p, "edtPublisherOperationPrice", "en_publisher_operation_price", 2, 7);
    // Shown with 2 decimals and stored as a fraction with 4: 0.25 on screen is 0.0025 in the
    // record. checkBeforeSave compares the pair before that division.
    edtBpCeiling = number(p, "edtBpCeiling", "en_bp_ceiling", 2, 6);
    edtBpFloor = number(p, "edtBpFloor", "en_bp_floor", 2, 6);
    edtYear = number(p, "edtYear", "L_YEAR", 0, 4);
    edtTimes = number(p, "edtTimes", "L_TIMES", 0, 10);
    // Required like the capital repayment type below; DoAddInit presets "1" for both.
    fmDicInterestTypeEx = dictionary(p, "fmDicInterestTypeEx", "c_interest_type_ex", 60123, true);
    fmDicPayCapitalType = dictionary(p, "fmDicPayCapitalType", "c_pay_capital_type", 60124, true);
    dtpZqhsBeginDate = date(p, "dtpZqhsBeginDate", "L_ZQHS_BEGINDATE", true);
    dtpZqhsEndDate = date(p, "dtpZqhsEndDate", "L_ZQHS_ENDDATE", true);
    dtpSuperventionMarketDate = date(p, "dtpSuperventionMarketDate", "L_SUPERVENTION_MARKET_DATE", true);
    edtBondCount = number(p, "edtBondCount", "l_bond_count", 0, 10);
    fmDicDrawbenchmrk = dictionary(p, "fmDicDrawbenchmrk", "c_drawbenchmrk", 40362);
    edtIssueBalance = number(p, "edtIssueBalance", "l_issuebalance", 0, 15);
    // The returned unit labels are not kept: on this tab they are percent signs, and none shows a
    // currency.
    placeRows(p, {{"内部评级:", fmDicInsideAppraise, ""},
                  {"外部评级:", fmDicOuterAppraise, ""},
                  {"外部评级机构:", fmDicAppraiseOrgan, ""},
                  {"外部评级日期:", dtpOuterAppraiseDate, ""},
                  {"穆迪评级:", fmDicMoodyAppraise, ""},
                  {"惠誉评级:", fmDicFitchAppraise, ""},
                  {"标普评级:", fmDicSpAppraise, ""},
                  {"其它评级一:", fmDicOtherAppraiseOne, ""},
                  {"其它评级二:", fmDicOtherAppraiseTwo, ""},
                  {"基准类别:", fmDicBasicRateType, ""},
                  {"基准利差:", edtBasicRate, "% "},
                  {"保底利率:", edtLeastRate, "% "},
                  {"投资人选择权类型:", fmDicInvestorOperationType, ""},
                  {"投资人行权日期:", dtpInvestorOperationDate, ""},
                  {"投资人行权价格:", edtInvestorOperationPrice, ""},
                  {"托管机构:", fmDicTrustee, ""},
                  {"T-1日转股价:", edtYesterdayChangePrice, ""},
                  {"转股价:", edtChangePrice, ""},
                  {"发行人选择权类型:", fmDicPublisherOperationType, ""},
                  {"发行人行权日期:", dtpPublisherOperationDate, ""},
                  {"发行人行权价格:", edtPublisherOperationPrice, ""},
                  {"利率调整基点上限:", edtBpCeiling, ""},
                  {"利率调整基点下限:", edtBpFloor, ""},
                  {"年度:", edtYear, ""},
                  {"期数:", edtTimes, ""},
                  {"扩展利率类型:", fmDicInterestTypeEx, ""},
                  {"本金偿还类型:", fmDicPayCapitalType, ""},
                  {"回售登记开始日期:", dtpZqhsBeginDate, ""},
                  {"回售登记截止日期:", dtpZqhsEndDate, ""},
                  {"续发上市日期:", dtpSuperventionMarketDate, ""},
                  {"债券期数:", edtBondCount, ""},
                  {"计息基准:", fmDicDrawbenchmrk, ""},
                  {"债券发行余额:", edtIssueBalance, ""}});
    // Possible only after placeRows, which creates these captions. FormShow replaces their texts
    // with system parameters 60539 and 60540 where those are set.
    lblOtherAppraiseOne = p->findChild<QLabel*>(QStringLiteral("lblfmDicOtherAppraiseOne"));
    lblOtherAppraiseTwo = p->findChild<QLabel*>(QStringLiteral("lblfmDicOtherAppraiseTwo"));
}

void TBondPropertyEditForm::sortBaseTab() {
    // Takes the larger value in each direction, so a page of 640 x 700 grows to 760 x 700. A page
    // whose tab has not been shown may still be small, and the sort needs its full width.
    tabBase->resize(tabBase->size().expandedTo(tabBase->minimumSize()));
    // The units of the right column show currency names: they need more room than the other tab's.
    SortControls(tabBase, 2, 70, 5, 7, 2, QString::fromLatin1(kLabelClasses));
}

// Called from FormShow for the tab that is not in front yet, hence the same resize first. It
// differs from the base tab in the third argument, 30 in place of 70, as its few units are short
// percent signs.
void TBondPropertyEditForm::sortOtherTab() {
    tabOther->resize(tabOther->size().expandedTo(tabOther->minimumSize()));
    SortControls(tabOther, 2, 30, 5, 7, 2, QString::fromLatin1(kLabelClasses));
}
