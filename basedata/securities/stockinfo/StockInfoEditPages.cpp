// The three tabs of the security edit dialog.
#include "basedata/securities/stockinfo/StockInfoEdit.h"

#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <string_view>

#include "basedata/securities/stockinfo/StockInfoEditControls.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/QmSearchCombox.h"

namespace {

// Installs the form layout on the page, so call it once per page; rows appear in list order.
// Controls left out of the list get no caption and no place in the layout.
void addRows(QWidget* page, std::initializer_list<std::pair<const char*, QWidget*>> rows) {
    auto* layout = new QFormLayout(page);
    for (const auto& [caption, control] : rows) {
        layout->addRow(QString::fromUtf8(caption), control);
    }
}

/// A control with its unit text right of it.
QWidget* withUnit(QWidget* control, QList<QLabel*>& units) {
    // The label starts without text or parent. Its entry in `units` lets the unit word be set
    // later, and NewControlRow makes it a child of the row.
    auto* unit = new QLabel;
    unit->setMinimumWidth(30);
    units.append(unit);
    return NewControlRow(control, unit);
}

TIssuerCombox* issuer(QWidget* parent, const char* name, const char* keyword, bool multiSelect) {
    auto* control = NewBoundControl<TIssuerCombox>(parent, name, keyword);
    control->SetMultiSelect(multiSelect);
    // The issuer id is the item's code and the name its text. SelectSource defers the select until
    // the control asks for its items.
    control->SetDataSource(SelectSource(
        [] { return QStringLiteral("select l_issuer_id,vc_issuer_name from tissuer order by l_issuer_id"); }));
    return control;
}

/// A control kept outside the visible area: loaded and saved, never shown.
template <class Control> Control* offPage(Control* control) {
    // An explicit hide stays in force when the page itself is shown. Returning the same pointer
    // type lets the call wrap a maker inside the member's assignment.
    control->hide();
    return control;
}

} // namespace

// Fills the first tab in three steps: make the controls, set which are read-only, required or
// prefilled, then lay out the visible ones. tsBase must exist before the call, as it is the parent
// of each control made here.
void TStockInfoEditForm::buildBasePage() {
    fmMarket1 = NewBoundControl<TfmListFrame>(tsBase, "fmMarket1", "c_market_no");
    fmStockType1 = NewBoundControl<TfmListFrame>(tsBase, "fmStockType1", "c_stock_type");
    fmDicAssetClass = NewDictionaryPicker(tsBase, "fmDicAssetClass", "c_asset_class", 10036);
    // The asset class is shown for information and cannot be picked by the user.
    fmDicAssetClass->SetReadOnly(true);
    // The object name is edtSBDM, not the member's name, so a lookup by object name must use
    // edtSBDM; edtSBDMValidate is named after it too. The trading code below likewise goes by
    // edtcontractid_id.
    edtActualCode = NewTextEdit(tsBase, "edtSBDM", "vc_actual_code", 20);
    // No length is passed, so the default 0 applies and the report code gets no maximum here,
    // unlike the actual code with its 20.
    edtReportCode = NewTextEdit(tsBase, "edtReportCode", "vc_report_code");
    edtContractId = NewTextEdit(tsBase, "edtcontractid_id", "vc_contractid_id", 20);
    edtInterCode = NewCodeEdit(tsBase, "edtInterCode", "vc_inter_code");
    // The inter code is made from the report or actual code, so the user must not type over it.
    edtInterCode->setReadOnly(true);
    edtStockName = NewTextEdit(tsBase, "edtStockName", "vc_stock_name", 100);
    edtStockFullName = NewTextEdit(tsBase, "edtStockFullName", "vc_stock_fullname", 256);
    edtStockSpell = offPage(NewTextEdit(tsBase, "edtStockSpell", "vc_stock_spell", 4));
    fmLongStopFlag = NewListPicker(tsBase, "fmLongStopFlag", "c_long_stop_flag", "0|非长期停牌,1|长期停牌");
    edtFrozenCode = NewCodeEdit(tsBase, "edtFrozenCode", "vc_frozen_code");
    edtRelativeFrozenCode = NewCodeEdit(tsBase, "edtRelativeFrozenCode", "vc_relative_frozen_code");
    edtAssignCode = NewCodeEdit(tsBase, "edtAssignCode", "vc_assign_code");
    edtAssetRelativeCode = NewCodeEdit(tsBase, "edtAssetRelativeCode", "vc_asset_relative_code");
    edtMatchRelative1Code = NewCodeEdit(tsBase, "edtMatchRelative1Code", "vc_match_relative1_code");
    edtMatchRelative2Code = NewCodeEdit(tsBase, "edtMatchRelative2Code", "vc_match_relative2_code");
    edtReferenceFaCode = NewTextEdit(tsBase, "edtReferenceFaCode", "VC_REFERENCE_FA_CODE", 8);
    edtTotalLockDays = NewNumberEdit(tsBase, "edtTotalLockDays", "l_total_lock_days", 0);
    edtLeftLockDays = NewNumberEdit(tsBase, "edtLeftLockDays", "l_left_lock_days", 0);
    edtPriceRelativeCode = NewTextEdit(tsBase, "edtPriceRelativeCode", "vc_price_relative_code", 8);
    // The two limits have different maxima: the upper one takes up to 9999999999, the lower one up
    // to 1000000000. Both are whole numbers.
    edtUpLimitedAmount = NewNumberEdit(tsBase, "edtUpLimitedAmount", "l_uplimited_amount", 0, 9999999999.0);
    edtDownLimitedAmount = NewNumberEdit(tsBase, "edtDownLimitedAmount", "l_downlimited_amount", 0, 1000000000);
    fmDicDefaultPrice = NewDictionaryPicker(tsBase, "fmDicDefaultPrice", "c_default_price", 10022);
    // The last argument allows several types at once, so code reading this value must test whether
    // it holds a type, not whether it equals one.
    fmDicMixedType = NewDictionaryPicker(tsBase, "fmDicMixedType", "vc_mixed_type", 10073, true);
    cbxMotherCompany = issuer(tsBase, "cbxMotherCompany", "l_mother_company_id", false);
    cbxCompany = issuer(tsBase, "cbxCompany", "L_COMPANY_ID", false);
    // Only the underwriters allow several issuers; the originator and the issuing company take one
    // each.
    cbxUnderwriter = issuer(tsBase, "cbxUnderwriter", "L_UNDERWRITER_ID", true);
    dtpPublishDate = NewDatePicker(tsBase, "dtpPublishDate", "l_publish_date");
    dtpListingDate = NewDatePicker(tsBase, "dtpListingDate", "l_listing_date");
    dtpWxListingDate = NewDatePicker(tsBase, "dtpWxListingDate", "l_wx_listing_date");
    dtpTurnoverDate = NewDatePicker(tsBase, "dtpTurnoverDate", "l_turnover_date");
    dtpAddDate = NewDatePicker(tsBase, "dtpAddDate", "L_ADD_DATE");
    edtAccountantCode = NewTextEdit(tsBase, "edtAccountantCode", "vc_accountant_stock_code", 6);
    // Not in the required list below, because arrangeInterestMode requires it only for certain
    // asset classes and mixed types.
    fmInterestMode = NewListPicker(tsBase, "fmInterestMode", "c_interest_mode", "1|单利,2|复利");
    edtFundShrClass = NewTextEdit(tsBase, "edtFundShrClass", "vc_fund_shr_class", 8);
    fmDicBusinClasses = NewDictionaryPicker(tsBase, "fmDicBusinClasses", "vc_busin_classes", 40396, true);
    fmDicBusinClasses->setToolTip(QStringLiteral("交易的业务分类为空时表示不做限制"));
    fmDicCustomClass = offPage(NewDictionaryPicker(tsBase, "fmDicCustomClass", "vc_custom_class", 60655, true));
    edtDate = offPage(NewTextEdit(tsBase, "edtDate", "l_date", 8));
    // The date and the two market deal figures are off the page and disabled as well, so the user
    // can neither see nor change them; they still have their keywords as bound controls.
    edtDate->setEnabled(false);
    edtMarketDealAmount = offPage(NewNumberEdit(tsBase, "edtMarketDealAmount", "l_market_deal_amount", 8));
    edtMarketDealBalance = offPage(NewNumberEdit(tsBase, "edtMarketDealBalance", "en_market_deal_balance", 5));
    for (QWidget* control : {static_cast<QWidget*>(edtMarketDealAmount), static_cast<QWidget*>(edtMarketDealBalance)}) {
        control->setEnabled(false);
    }
    // The lock days are results, not input: edtTurnoverDateValidate deals with them. Their rows
    // are in the layout below, and ArrangeOptionalRows decides whether they are seen.
    for (TQmEdit* days : {edtTotalLockDays, edtLeftLockDays}) {
        days->setReadOnly(true);
    }
    // The element type is spelled out because edits and pickers are different classes and the list
    // needs their common base. For the six linked codes this adds to the exact length of eight
    // from NewCodeEdit: leaving them empty is refused too.
    for (TQmControl* required : std::initializer_list<TQmControl*>{
             fmMarket1, fmStockType1, edtReportCode, edtStockName, fmLongStopFlag, edtFrozenCode, edtRelativeFrozenCode,
             edtAssignCode, edtAssetRelativeCode, edtMatchRelative1Code, edtMatchRelative2Code, edtUpLimitedAmount,
             edtDownLimitedAmount, fmDicDefaultPrice}) {
        required->setAllowEmpty(false);
    }
    // Given, these codes are inter codes as the linked codes are.
    for (TQmEdit* code : {edtReferenceFaCode, edtPriceRelativeCode}) {
        // With the maximum of 8 given at creation, this makes the length exact. Both edits are
        // absent from the required list above, which is what sets them apart from the linked
        // codes.
        code->SetMinLength(8);
    }
    // Both limits are required; starting at "0" gives them a value even when the user never
    // touches them.
    for (TQmEdit* zero : {edtUpLimitedAmount, edtDownLimitedAmount}) {
        zero->SetAsString(QStringLiteral("0"));
    }
    // A braced list is evaluated from left to right, so withFinder runs for the seven code edits
    // in row order, the order FinderButtons is meant to have. Moving one of these rows changes
    // that order. The actual code, trading code and lock-day rows are laid out here in any case;
    // ArrangeOptionalRows hides them where they do not apply.
    addRows(tsBase, {{"交易市场", fmMarket1},
                     {"证券类别", fmStockType1},
                     {"资产类别", fmDicAssetClass},
                     {"  实际证券代码:", edtActualCode},
                     {"证券代码:", edtReportCode},
                     {"交易代码", edtContractId},
                     {"证券内码", edtInterCode},
                     {"证券名称", edtStockName},
                     {"证券全称", edtStockFullName},
                     {"长期停牌标志", fmLongStopFlag},
                     {"委托冻结代码", withFinder(edtFrozenCode)},
                     {"关联冻结代码", withFinder(edtRelativeFrozenCode)},
                     {"风控关联代码", withFinder(edtAssignCode)},
                     {"估值关联代码", withFinder(edtAssetRelativeCode)},
                     {"配对代码[1]", withFinder(edtMatchRelative1Code)},
                     {"配对代码[2]", withFinder(edtMatchRelative2Code)},
                     {"参考估值代码", withFinder(edtReferenceFaCode)},
                     {"总锁定天数", edtTotalLockDays},
                     {"可流通天数", edtLeftLockDays},
                     {"行情揭示代码", edtPriceRelativeCode},
                     {"最高数量限额", edtUpLimitedAmount},
                     {"最低数量限额", edtDownLimitedAmount},
                     {"价格模式", fmDicDefaultPrice},
                     {"杂项分类", fmDicMixedType},
                     {"原始权益人", cbxMotherCompany},
                     {"发行公司", cbxCompany},
                     {"承销机构", cbxUnderwriter},
                     {"发行日期", dtpPublishDate},
                     {"网上上市日期", dtpListingDate},
                     {"网下上市日期", dtpWxListingDate},
                     {"可流通日期", dtpTurnoverDate},
                     {"证券添加日期", dtpAddDate},
                     {"证券会计编码", edtAccountantCode},
                     {"单利复利", fmInterestMode},
                     {"境外基金级别", edtFundShrClass},
                     {"交易的业务分类", fmDicBusinClasses}});
}

// Sets only the columns: the caption at 0, the control from 100 to 260, the unit text at 300. All
// three stay at height 0 until SortControls arranges the page, and the shared Tag is what keeps
// them together as one row.
QLabel* TStockInfoEditForm::sortedRow(QWidget* control, int tag, const char* caption, const char* unit) {
    auto* label = new QLabel(QString::fromUtf8(caption), tsOther);
    label->setProperty("Tag", tag);
    label->move(0, 0);
    control->setProperty("Tag", tag);
    // The control arrives as a plain QWidget, so its TQmControl side is looked up at run time.
    // Such a control carries the number twice, as the Qt property and through setTag, and the two
    // must agree; any other widget has just the property.
    if (auto* typed = dynamic_cast<TQmControl*>(control)) {
        typed->setTag(tag);
    }
    control->move(100, 0);
    control->setFixedWidth(160);
    // Null and "" differ here: null makes no unit label at all, while "" makes an empty one whose
    // word is filled in later.
    if (unit) {
        auto* text = new QLabel(QString::fromUtf8(unit), tsOther);
        text->setProperty("Tag", tag);
        text->move(300, 0);
        text->setMinimumWidth(30);
        // "" stands for the amount unit word of the type, "元" for the currency's unit word.
        if (std::string_view(unit).empty()) {
            // The order of the calls is the order of the list: total, turnover and near amount,
            // then buy and sale unit. Code that addresses the labels by position relies on it.
            AmountUnits.append(text);
        } else if (std::string_view(unit) != "%") {
            // string_view compares the characters, where comparing the pointers would compare
            // addresses. A "%" label joins neither list, so its text stays fixed when the currency
            // or the amount unit changes.
            PriceUnits.append(text);
        }
    }
    return label;
}

// Makes the controls of the second tab, sets their rules, and then places them through sortedRow
// instead of a form layout, because rows of this page are arranged by Tag. tsOther must exist
// before the call.
void TStockInfoEditForm::buildOtherPage() {
    edtRicCode = NewTextEdit(tsOther, "edtRicCode", "vc_ric_code", 32);
    edtBloombergCode = NewTextEdit(tsOther, "edtBloombergCode", "vc_bloomberg_code", 32);
    edtCusipCode = NewTextEdit(tsOther, "edtCusipCode", "vc_cusip_code", 32);
    edtSedolCode = NewTextEdit(tsOther, "edtSedolCode", "vc_sedol_code", 32);
    edtIsinCode = NewTextEdit(tsOther, "edtIsinCode", "vc_international_code", 32);
    fmCurrency = NewBoundControl<TfmListFrame>(tsOther, "fmCurrency", "vc_currency_no");
    fmTradeCurrency = NewBoundControl<TfmListFrame>(tsOther, "fmTradeCurrency", "vc_trade_currency_no");
    edtUpRatio = NewNumberEdit(tsOther, "edtUpRatio", "en_uplimited_ratio", 6, 1000);
    edtDownRatio = NewNumberEdit(tsOther, "edtDownRatio", "en_downlimited_ratio", 6, 1000);
    // These are the limits for whole shares. For market "5" scaleAmounts switches the three share
    // amounts to hundreds with 2 decimals, so 1e15 becomes 1e13 and 12345 shares read 123.45. A
    // changed limit here must be changed there as well.
    edtTotalAmount = NewNumberEdit(tsOther, "edtTotalAmount", "l_total_amount", 0, 1e15);
    edtTurnoverAmount = NewNumberEdit(tsOther, "edtTurnoverAmount", "l_turnover_amount", 0, 1e15);
    edtNearAmount = NewNumberEdit(tsOther, "edtNearAmount", "l_near_amount", 0, 1e15);
    // The two maxima both allow eight digits before the point, but fair price 2 takes 8 decimals
    // and the face value 4.
    edtFairprice2 = NewNumberEdit(tsOther, "edtFairprice2", "en_fair_price2", 8, 99999999.99);
    edtFaceValues = NewNumberEdit(tsOther, "edtFaceValues", "en_face_values", 4, 99999999.9999);
    edtAmountPerHand = NewNumberEdit(tsOther, "edtAmountPerHand", "l_amount_per_hand", 0);
    // NewNumberEdit has already set the kind to heNumeric, so the integer kind must be set after
    // it. No maximum is passed, which leaves the value without an upper limit here.
    edtAmountPerHand->SetKind(heInteger);
    edtRepayYear = NewNumberEdit(tsOther, "edtRepayYear", "en_repay_year", 8, 1000000);
    edtYieldRatio = NewNumberEdit(tsOther, "edtYieldRatio", "en_yield_ratio", 5, 10000);
    edtVenueEstimateProb = NewNumberEdit(tsOther, "edtVenueEstimateProb", "en_venueestimate_prob", 8, 100);
    edtInitEstimateProb = NewNumberEdit(tsOther, "edtInitEstimateProb", "EN_INITESTIMATE_PROB", 8, 100);
    edtEstimateProb = NewNumberEdit(tsOther, "edtEstimateProb", "en_estimate_prob", 8, 100);
    // The trading units follow the same switch as the share amounts: the 1e9 for whole units
    // becomes 1e7 in hundreds, where the smallest unit is 0.01, that is one share.
    edtBuyUnit = NewNumberEdit(tsOther, "edtBuyUnit", "L_BUY_UNIT", 0, 1e9);
    edtSaleUnit = NewNumberEdit(tsOther, "edtSaleUnit", "L_SALE_UNIT", 0, 1e9);
    // One dictionary serves both the issue and the risk country, so a code means the same in
    // either.
    fmDicIssueCountry = NewDictionaryPicker(tsOther, "fmDicIssueCountry", "VC_ISSUE_COUNTRY", 110002);
    fmDicRiskCountry = NewDictionaryPicker(tsOther, "fmDicRiskCountry", "VC_RISK_COUNTRY", 110002);
    edtRightPrice = NewTextEdit(tsOther, "edtRightPrice", "en_right_price");
    fmIpoMarketCap = NewListPicker(tsOther, "fmIpoMarketCap", "C_IPO_MARKETCAP", YesNoItems());
    fmDicAttornType = NewDictionaryPicker(tsOther, "fmDicAttornType", "C_ATTORN_TYPE", 60627);
    fmZrzt = NewListPicker(tsOther, "fmZrzt", "c_zrzt", "N|正常,Y|首日挂牌,D|新增股票挂牌转让");
    fmCqcx = NewListPicker(tsOther, "fmCqcx", "c_cqcx", "N|正常状态,E|除权,D|除息,A|除权除息");
    edtZsssl = NewNumberEdit(tsOther, "edtZsssl", "l_zsssl", 0);
    edtZsssl->SetKind(heInteger);
    // The length does the work of a maximum: four digits reach 9999 at most, and no numeric limit
    // is passed above.
    edtZsssl->SetMaxLength(4);
    fmTradeActive = NewListPicker(tsOther, "fmTradeActive", "c_trade_active", "0|不活跃,1|活跃");
    fmDicBsFlag = NewDictionaryPicker(tsOther, "fmDicBsFlag", "c_bs_flag", 60652);
    fmHzjyFlag = NewListPicker(tsOther, "fmHzjyFlag", "c_hzjy_flag", "1|允许回转交易,2|不允许回转交易");
    fmDicStockFeeType = NewDictionaryPicker(tsOther, "fmDicStockFeeType", "c_stock_fee_type", 60682);
    // The near amount is left out, unlike the total and turnover amounts, so it is not made
    // required here. The same holds for the face value and the three estimated winning rates.
    for (TQmControl* required : std::initializer_list<TQmControl*>{
             fmCurrency, fmTradeCurrency, edtUpRatio, edtDownRatio, edtTotalAmount, edtTurnoverAmount, edtFairprice2,
             edtRepayYear, edtBuyUnit, edtSaleUnit, fmTradeActive, fmDicStockFeeType}) {
        required->setAllowEmpty(false);
    }
    // Of the required numbers these three get their start value here. The ratios, the turnover
    // amount and the trading units must be filled from elsewhere before the input is checked.
    for (TQmEdit* zero : {edtTotalAmount, edtFairprice2, edtRepayYear}) {
        zero->SetAsString(QStringLiteral("0"));
    }
    // For these four the maximum itself is excluded: a limit ratio must stay below 1000, the yield
    // ratio below 10000. The other numeric edits keep the default treatment of their maximum.
    for (TQmEdit* below : {edtUpRatio, edtDownRatio, edtRepayYear, edtYieldRatio}) {
        below->SetMaxAllow(false);
    }
    edtRicCode->setToolTip(QStringLiteral("路透代码"));
    edtBloombergCode->setToolTip(QStringLiteral("彭博代码"));
    edtCusipCode->setToolTip(QStringLiteral("美国代码"));
    edtSedolCode->setToolTip(QStringLiteral("伦敦代码"));
    edtIsinCode->setToolTip(QStringLiteral("国际代码"));
    // The table copies the control pointers, so it must come after all the makers above. Each row
    // holds control, Tag, caption and unit. The Tag must be unique per row, since it ties caption,
    // control and unit together; it need not be gapless, as 15 is followed by 18.
    const std::tuple<QWidget*, int, const char*, const char*> rows[] = {
        {edtRicCode, 1, "RIC", nullptr},
        {edtBloombergCode, 2, "Bloomberg", nullptr},
        {edtCusipCode, 3, "CUSIP", nullptr},
        {edtSedolCode, 4, "SEDOL", nullptr},
        {edtIsinCode, 5, "ISIN", nullptr},
        {fmCurrency, 6, "币种", nullptr},
        {fmTradeCurrency, 7, "交易币种", nullptr},
        {edtUpRatio, 8, "涨停板比例", "%"},
        {edtDownRatio, 9, "跌停板比例", "%"},
        {edtTotalAmount, 10, "总股本", ""},
        {edtTurnoverAmount, 11, "流通股本", ""},
        {edtNearAmount, 12, "靠档股本", ""},
        {edtFairprice2, 13, "公允价2", "元"},
        {edtFaceValues, 14, "面值", "元"},
        {edtAmountPerHand, 15, "每手股数", nullptr},
        {edtRepayYear, 18, "市盈率", nullptr},
        {edtYieldRatio, 19, "收益率", nullptr},
        {edtVenueEstimateProb, 20, "网上预估中签率", "%"},
        {edtInitEstimateProb, 21, "初步询价预估中签率", "%"},
        {edtEstimateProb, 22, "累计询价预估中签率", "%"},
        {edtBuyUnit, 23, "买入最小单位", ""},
        {edtSaleUnit, 24, "卖出最小单位", ""},
        {fmDicIssueCountry, 25, "发行国家/地区", nullptr},
        {fmDicRiskCountry, 26, "风险国家/地区", nullptr},
        {edtRightPrice, 27, "复权价格", "元"},
        {fmIpoMarketCap, 28, "按市值申购", nullptr},
        {fmDicAttornType, 29, "转让类型", nullptr},
        {fmZrzt, 30, "转让状态", nullptr},
        {fmCqcx, 31, "除权除息标志", nullptr},
        {edtZsssl, 32, "做市商数量", nullptr},
        {fmTradeActive, 33, "交易活跃", nullptr},
        {fmDicBsFlag, 34, "买卖标志", nullptr},
        {fmHzjyFlag, 35, "回转交易标志", nullptr},
        {fmDicStockFeeType, 36, "证券费用子类", nullptr},
    };
    // The table's order, not the Tag, decides the order in AmountUnits and PriceUnits. The
    // returned caption labels are not kept; they can be found again by their Tag.
    for (const auto& [control, tag, caption, unit] : rows) {
        sortedRow(control, tag, caption, unit);
    }
}

// Makes the quote tab, where the prices share one set of rules and differ in name, keyword and
// maximum. tsQuote must exist before the call.
void TStockInfoEditForm::buildQuotePage() {
    // Gives each price 8 decimals, a start value of "0" and the required flag, so a new security
    // passes with untouched prices but a cleared one is refused. Exceptions have to be set after
    // the call.
    const auto price = [this](const char* name, const char* keyword, double max) {
        TQmEdit* edit = NewNumberEdit(tsQuote, name, keyword, 8, max);
        edit->setAllowEmpty(false);
        edit->SetAsString(QStringLiteral("0"));
        return edit;
    };
    edtYesterdayClosePrice = price("edtYesterdayClosePrice", "en_yesterday_close_price", 1000000);
    edtOpenPrice = price("edtOpenPrice", "en_open_price", 1000000);
    edtLastPrice = price("edtLastPrice", "en_last_price", 1000000);
    edtMaxPrice = price("edtMaxPrice", "en_max_price", 1000000);
    edtMinPrice = price("edtMinPrice", "en_min_price", 1000000);
    edtAvgPrice = price("edtAvgPrice", "en_avg_price", 1000000);
    edtReferencePrice = price("edtReferencePrice", "en_reference_price", 1000000);
    // Takes back both rules the helper has just applied: the reference price may be empty and
    // starts so, which keeps "no reference price" apart from a price of 0.
    edtReferencePrice->setAllowEmpty(true);
    edtReferencePrice->SetAsString(QString());
    edtUpLimitedPrice = price("edtUpLimitedPrice", "en_uplimited_price", 1000000);
    edtDownLimitedPrice = price("edtDownLimitedPrice", "en_downlimited_price", 1000000);
    fmDicStopFlag = NewDictionaryPicker(tsQuote, "fmDicStopFlag", "c_stop_flag", 10015);
    // The stop flag is required but gets no start value here, unlike the prices around it.
    fmDicStopFlag->setAllowEmpty(false);
    // The four valuation prices may reach 10000000, ten times the maximum of the market prices
    // above.
    edtZzdPrice = price("edtZzdPrice", "en_zzd_price", 10000000);
    edtZzdPrice2 = price("edtZzdPrice2", "en_zzd_price2", 10000000);
    edtZzPrice = price("edtZzPrice", "en_zz_price", 10000000);
    edtZzPrice2 = price("edtZzPrice2", "en_zz_price2", 10000000);
    // Nine prices get a unit label and join PriceUnits, next to the three the other-information
    // tab adds (fair price 2, face value and right price). These labels all show the currency's
    // unit word, so their order in the list does not matter. The stop flag and the four valuation
    // prices are added without a unit.
    addRows(tsQuote, {{"昨收盘价", withUnit(edtYesterdayClosePrice, PriceUnits)},
                      {"今开盘价", withUnit(edtOpenPrice, PriceUnits)},
                      {"最新价格", withUnit(edtLastPrice, PriceUnits)},
                      {"今最高价", withUnit(edtMaxPrice, PriceUnits)},
                      {"今最低价", withUnit(edtMinPrice, PriceUnits)},
                      {"平均价格", withUnit(edtAvgPrice, PriceUnits)},
                      {"参考价格", withUnit(edtReferencePrice, PriceUnits)},
                      {"涨停板价格", withUnit(edtUpLimitedPrice, PriceUnits)},
                      {"跌停板价格", withUnit(edtDownLimitedPrice, PriceUnits)},
                      {"停牌标志", fmDicStopFlag},
                      {"中债登公允价", edtZzdPrice},
                      {"中债登公允价2", edtZzdPrice2},
                      {"中证公允价", edtZzPrice},
                      {"中证公允价2", edtZzPrice2}});
}
