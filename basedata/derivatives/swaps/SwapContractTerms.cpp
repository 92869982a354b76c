/*
 * Holds the part of the edit dialogs that concerns the shared swap contract terms, together with
 * the broker query and display texts. A dialog constructs the terms on its panel, lays them out
 * with AddRows, calls FormInit, and then AddInit or ModifyInit depending on the mode. Rates live
 * twice: visible edits in percent and hidden edits in fractions that are bound to the columns,
 * kept in step by RateChanged. On OK, CheckOk must pass before StoreDates turns the shown dates
 * back into their stored form, and the save comes last.
 */
#include "basedata/derivatives/swaps/SwapContractTerms.h"

#include <QFormLayout>

#include "basedata/derivatives/DerivativeLists.h"
#include "basedata/derivatives/swaps/SwapLists.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/FieldConvert.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Upper limit for the amount edits made by newAmount, both the ones typed in and the maintained
// ones.
constexpr double kAmountMax = 9999999999999.99;

// Each entry is control name, column and caption. AddRows finds the caption by the position of the
// edit in edtMaintained, so both must keep the same order.
const char* const kMaintained[][3] = {{"edtBeginMagin", "en_begin_magin", "初始预付保证金:"},
                                      {"edtCurrentMagin", "en_current_magin", "当前保证金:"},
                                      {"edtTransferMargin", "en_transfer_margin", "已转入保证金金额:"},
                                      {"edtTransferCredit", "en_transfer_credit", "已转入信用额度:"},
                                      {"edtInterestPaid", "en_interest_paid", "累计支付利息:"},
                                      {"edtWithdrawProfit", "en_withdraw_profit", "累计提取收益:"}};

// Creates a bound currency edit capped at kAmountMax.
TQmEdit* newAmount(QWidget* panel, const char* name, const char* keyword) {
    auto* edit = NewBoundControl<TQmEdit>(panel, name, keyword);
    edit->SetKind(heCurrency);
    edit->SetMax(kAmountMax);
    return edit;
}

// The edit stays bound to its column while invisible, so code can set a value the user never
// types, such as a rate fraction or the contract number.
TQmEdit* newHidden(QWidget* panel, const char* name, const char* keyword) {
    auto* edit = NewBoundControl<TQmEdit>(panel, name, keyword);
    edit->hide();
    return edit;
}

/// A stored yyyymmdd as "yyyy-mm-dd"; "0" stays.
void showDate(TQmEdit* edit) {
    // For example "20240315" becomes "2024-03-15". "0" stands for no date and is left alone, as is
    // empty text.
    const QString text = edit->GetAsString();
    if (text != u"0" && !text.isEmpty()) {
        edit->SetAsString(DateIntToText(text));
    }
}

/// "yyyy-mm-dd" back to yyyymmdd; "0" stays.
void storeDate(TQmEdit* edit) {
    // The reverse of showDate: "2024-03-15" becomes "20240315". Text without dashes comes out
    // unchanged, so running it twice does no harm.
    if (edit->GetAsString() != u"0") {
        edit->SetAsString(edit->GetAsString().remove(u'-'));
    }
}

// Makes the grid formatter for date columns. Unlike showDate it blanks "0", so a missing date
// appears as an empty cell.
TFieldText contractDateText() {
    return [](const QString& text, const TRowField&) {
        if (text.isEmpty() || text == u"0") {
            return QString();
        }
        // Text that does not convert to a date is shown as stored instead of vanishing from the
        // grid.
        const QString shown = DateIntToText(text);
        return shown.isEmpty() ? text : shown;
    };
}

} // namespace

// Commas are put around both the stored list and the fund so that whole numbers are matched. With
// the list "12,345" the search runs in ",12,345,": fund 345 is found as ",345,", while fund 34 is
// not, because ",34," does not occur. Brokers with "-1" or a null list pass for whatever fund is
// given.
QString BrokerRuleSQL(const QString& fund) {
    const QString comma = QuotedStr(QStringLiteral(","));
    return QStringLiteral("select a.vc_broker_no,a.vc_broker_name from tbroker a  where a.vc_sign_funds='-1' or "
                          "a.vc_sign_funds is null or  (INSTR(") +
           comma + QStringLiteral("||a.vc_sign_funds||") + comma + QStringLiteral(",") + comma + QStringLiteral("||") +
           QuotedStr(fund) + QStringLiteral("||") + comma + QStringLiteral(") > 0) order by a.vc_broker_no ");
}

TFieldTexts SwapContractFieldTexts() {
    TFieldTexts texts;
    for (const char* date : {"l_date", "l_adjust_date", "l_begin_date", "l_end_date", "l_end_date_real"}) {
        texts.insert(QString::fromLatin1(date), contractDateText());
    }
    // These columns hold fractions, hence the percent formatter.
    for (const char* rate : {"en_base_rate", "en_extened_rate", "en_loan_rate"}) {
        texts.insert(QString::fromLatin1(rate), PercentText());
    }
    texts.insert(QStringLiteral("vc_swapratio_type"), DictionaryText(60726));
    texts.insert(QStringLiteral("c_begin_margin_status"),
                 ItemText({QStringLiteral("0|未转入"), QStringLiteral("1|已转入")}));
    texts.insert(QStringLiteral("c_contract_status"), ItemText({QStringLiteral("1|正常"), QStringLiteral("2|到期")}));
    // A blank currency is returned as it is, which avoids looking up a currency that was not
    // given.
    texts.insert(QStringLiteral("vc_currency_no"), [](const QString& text, const TRowField&) {
        return text.trimmed().isEmpty() ? text : CurrencyInfoA(text).vc_currency_name;
    });
    return texts;
}

// The percent edits have an empty keyword and so no column; their hidden twins carry the stored
// value. The callbacks set below capture `this`, so the object must stay where it was built: a
// copy would leave the controls calling the original.
TSwapContractTerms::TSwapContractTerms(QWidget* panel, const char* fundKeyword)
    : fmFund(NewBoundControl<TfmFund>(panel, "fmFund", fundKeyword)),
      fmAsset(NewBoundControl<TfmAsset>(panel, "fmAsset", "l_asset_id")),
      fmCurrency(NewBoundControl<TfmListFrame>(panel, "fmCurrency", "vc_currency_no")),
      fmSwapType(NewBoundControl<TfmListFrame>(panel, "fmSwapType", "VC_SWAPRATIO_TYPE")),
      edtCreditBalance(newAmount(panel, "edtCreditBalance", "en_credit_balance")),
      edtIntegral(newAmount(panel, "edtIntegral", "en_integral")),
      edtBaseRatePct(NewBoundControl<TQmEdit>(panel, "edtBaseRatePct", "")),
      edtExtenedRatePct(NewBoundControl<TQmEdit>(panel, "edtExtenedRatePct", "")),
      edtLoanRatePct(NewBoundControl<TQmEdit>(panel, "edtLoanRatePct", "")),
      edtBaseRate(newHidden(panel, "edtBaseRate", "en_base_rate")),
      edtExtenedRate(newHidden(panel, "edtExtenedRate", "en_extened_rate")),
      edtLoanRate(newHidden(panel, "edtLoanRate", "en_loan_rate")),
      edtRateDays(NewBoundControl<TQmEdit>(panel, "edtRateDays", "l_rate_days")),
      dtpBeginDate(NewBoundControl<TQmDateTimePicker>(panel, "dtpBeginDate", "l_begin_date")),
      dtpEndDate(NewBoundControl<TQmDateTimePicker>(panel, "dtpEndDate", "l_end_date")),
      edtEndDateReal(NewBoundControl<TQmEdit>(panel, "edtEndDateReal", "l_end_date_real")),
      edtRemak(NewBoundControl<TQmEdit>(panel, "edtRemak", "vc_remak")),
      edtLastAccrueDate(NewBoundControl<TQmEdit>(panel, "edtLastAccrueDate", "l_lastaccrue_date")),
      edtAdjustDate(NewBoundControl<TQmEdit>(panel, "edtAdjustDate", "l_adjust_date")),
      fmBeginMarginStatus(NewBoundControl<TfmListFrame>(panel, "fmBeginMarginStatus", "c_begin_margin_status")),
      fmContractStatus(NewBoundControl<TfmListFrame>(panel, "fmContractStatus", "c_contract_status")),
      dtpDate(NewBoundControl<TQmDateTimePicker>(panel, "dtpDate", "L_DATE")),
      edtContractId(newHidden(panel, "edtContractId", "L_CONTRACT_ID")) {
    // Filled in the order of kMaintained, which AddRows relies on.
    for (const auto& maintained : kMaintained) {
        edtMaintained.append(newAmount(panel, maintained[0], maintained[1]));
    }
    // Hidden, yet still needed: FundChanged puts the fund's business date here and CheckOk
    // compares the end date with it.
    dtpDate->hide();
    fmCurrency->SetDataSource([] { return CurrencyPairs(); });
    fmSwapType->SetDataSource([] { return DictionaryPairs(60726); });
    fmBeginMarginStatus->SetItems({QStringLiteral("0|未转入"), QStringLiteral("1|已转入")});
    fmContractStatus->SetItems({QStringLiteral("1|正常"), QStringLiteral("2|到期")});
    // Percents run from 0 to 100 and fractions from 0 to 1. Dividing by 100 moves the value two
    // places, which matches 6 against 8: 12.345678 percent is 0.12345678.
    for (TQmEdit* percent : {edtBaseRatePct, edtExtenedRatePct, edtLoanRatePct}) {
        SetPercentEdit(percent, 6, 0, 100, 0);
    }
    for (TQmEdit* fraction : {edtBaseRate, edtExtenedRate, edtLoanRate}) {
        SetPercentEdit(fraction, 8, 0, 1, 0);
        fraction->setAllowEmpty(false);
    }
    edtRateDays->SetKind(heInteger);
    edtRateDays->SetMaxLength(6);
    // The column holds 256 GBK bytes; the edit counts them the same way.
    edtRemak->SetMaxLength(256);
    for (TQmControl* required : std::initializer_list<TQmControl*>{fmFund, fmAsset, fmCurrency, fmSwapType}) {
        required->setAllowEmpty(false);
    }
    // FundChanged hangs on validation and not on change, so code that sets the fund itself has to
    // call it, as the investor-side dialog does. The handler returns true and thus never rejects a
    // fund.
    fmFund->setOnValidate([this] {
        FundChanged();
        return true;
    });
    // The financing rate has no handlers because it is read-only and derived from these two.
    for (TQmEdit* rate : {edtBaseRatePct, edtExtenedRatePct}) {
        rate->setOnChange([this] { RateChanged(); });
        rate->setOnValidate([this] { return RateValidate(); });
    }
}

void TSwapContractTerms::AddRows(QFormLayout* layout, const QList<QPair<QString, QWidget*>>& extra) const {
    layout->addRow(QStringLiteral("@JJ@编号:"), fmFund);
    layout->addRow(QStringLiteral("资产单元:"), fmAsset);
    layout->addRow(QStringLiteral("合约币种:"), fmCurrency);
    for (const auto& [caption, control] : extra) {
        layout->addRow(caption, control);
    }
    layout->addRow(QStringLiteral("互换类别:"), fmSwapType);
    layout->addRow(QStringLiteral("授信额度:"), edtCreditBalance);
    layout->addRow(QStringLiteral("利息积数:"), edtIntegral);
    layout->addRow(QStringLiteral("基准利率:"), edtBaseRatePct);
    layout->addRow(QStringLiteral("扩展利率:"), edtExtenedRatePct);
    layout->addRow(QStringLiteral("融资利率:"), edtLoanRatePct);
    layout->addRow(QStringLiteral("每年计息天数:"), edtRateDays);
    layout->addRow(QStringLiteral("合约起始日期:"), dtpBeginDate);
    layout->addRow(QStringLiteral("合约终止日期:"), dtpEndDate);
    layout->addRow(QStringLiteral("实际合约终止日期:"), edtEndDateReal);
    // The index pairs each edit with its caption in kMaintained.
    for (int i = 0; i < edtMaintained.size(); ++i) {
        layout->addRow(QString::fromUtf8(kMaintained[i][2]), edtMaintained[i]);
    }
    layout->addRow(QStringLiteral("上一计提日期:"), edtLastAccrueDate);
    layout->addRow(QStringLiteral("调整日期:"), edtAdjustDate);
    layout->addRow(QStringLiteral("初始保证金转入状态:"), fmBeginMarginStatus);
    layout->addRow(QStringLiteral("合约状态:"), fmContractStatus);
    layout->addRow(QStringLiteral("备    注:"), edtRemak);
}

// Leaves the controls in a neutral state for both modes. A loaded contract's values have to arrive
// after this, or the zeros and business dates set here would replace them.
void TSwapContractTerms::FormInit() {
    fmFund->Refresh();
    fmAsset->SetFundID(fmFund->GetValue());
    fmCurrency->Refresh();
    fmSwapType->Refresh();
    GreyControl(fmBeginMarginStatus);
    GreyControl(fmContractStatus);
    for (TQmEdit* readOnly :
         QList<TQmEdit*>{edtLoanRatePct, edtEndDateReal, edtLastAccrueDate, edtAdjustDate} + edtMaintained) {
        readOnly->setReadOnly(true);
        GreyControl(readOnly);
    }
    // "0" is the stored form of no date, and a new contract starts with zero in the maintained
    // amounts.
    for (TQmEdit* zero : QList<TQmEdit*>{edtEndDateReal, edtLastAccrueDate, edtAdjustDate} + edtMaintained) {
        zero->SetAsString(QStringLiteral("0"));
    }
    for (TQmDateTimePicker* date : {dtpBeginDate, dtpEndDate, dtpDate}) {
        date->SetDateInt(GetBusinessDate());
    }
}

// Item 0 of the two status lists is "0|未转入" and "1|正常". Both pickers are greyed by FormInit, so
// the choice has to be made in code.
void TSwapContractTerms::AddInit() {
    ChooseItem(fmSwapType, 0);
    ChooseItem(fmBeginMarginStatus, 0);
    ChooseItem(fmContractStatus, 0);
}

// Needs the bound edits already loaded, since it derives the visible values from them.
void TSwapContractTerms::ModifyInit() {
    for (TfmListFrame* locked : std::initializer_list<TfmListFrame*>{fmFund, fmAsset, fmCurrency, fmSwapType}) {
        GreyControl(locked);
    }
    // Only the fractions are stored, so the percents are worked out here: 0.0575 is shown as 5.75.
    edtBaseRatePct->SetAsString(ScaledText(edtBaseRate->GetAsString(), 100));
    edtExtenedRatePct->SetAsString(ScaledText(edtExtenedRate->GetAsString(), 100));
    edtLoanRatePct->SetAsString(ScaledText(edtLoanRate->GetAsString(), 100));
    // StoreDates goes through the same three edits and undoes this.
    for (TQmEdit* date : {edtEndDateReal, edtLastAccrueDate, edtAdjustDate}) {
        showDate(date);
    }
}

void TSwapContractTerms::FundChanged() {
    const QString fund = fmFund->GetValue();
    // Done for an empty fund too, so the asset picker does not keep the units of the previous one.
    // The business date, in contrast, stays as it was when there is no fund to look up.
    fmAsset->SetFundID(fund);
    if (!fund.isEmpty()) {
        dtpDate->SetDateInt(FundInfoA(fund.toInt()).l_business_date);
    }
}

void TSwapContractTerms::RateChanged() {
    edtBaseRate->SetAsString(ScaledText(edtBaseRatePct->GetAsString(), 0.01));
    edtExtenedRate->SetAsString(ScaledText(edtExtenedRatePct->GetAsString(), 0.01));
    // While one of the two percents is still empty there is no sum to form, and the financing rate
    // keeps its previous value.
    if (!edtBaseRatePct->GetAsString().isEmpty() && !edtExtenedRatePct->GetAsString().isEmpty()) {
        const double base = edtBaseRatePct->GetAsFloat();
        const double extended = edtExtenedRatePct->GetAsFloat();
        edtLoanRate->SetAsString(mavu::dataset::floatToStr(base / 100 + extended / 100));
        edtLoanRatePct->SetAsString(mavu::dataset::floatToStr(base + extended));
    }
}

bool TSwapContractTerms::RateValidate() {
    // Each rate may be within its own limit while the sum is not: 60 and 50 are both accepted, but
    // their total of 110 is refused. Exactly 100 passes.
    if (edtLoanRatePct->GetAsFloat() > 100) {
        ShowInfoBox(QStringLiteral("融资利率不能超过100!"));
        return false;
    }
    return true;
}

// Stops at the first failure, so one message appears at a time. It changes no values, which lets
// the user correct the entry and press OK again.
bool TSwapContractTerms::CheckOk() {
    // The rates in percent are bound to no column, so the template's check of the bound controls passes them by.
    if (!ValidateControl(edtBaseRatePct) || !ValidateControl(edtExtenedRatePct)) {
        return false;
    }
    // Equal dates pass, so a contract may start and end on the same day.
    if (dtpBeginDate->DateInt() > dtpEndDate->DateInt()) {
        ShowInfoBox(QStringLiteral("合约终止日期不能小于合约起始日期!"));
        dtpBeginDate->setFocus();
        return false;
    }
    // Compares with the hidden business date, which follows the fund once one is confirmed. Ending
    // on that very day is allowed.
    if (dtpEndDate->DateInt() < dtpDate->DateInt()) {
        ShowInfoBox(QStringLiteral("合约终止日期不能小于业务日期!"));
        dtpEndDate->setFocus();
        return false;
    }
    if (edtLoanRatePct->GetAsFloat() > 100) {
        ShowInfoBox(QStringLiteral("融资利率不能大于100!"));
        // Focus goes to the base rate because the financing rate itself cannot be edited.
        edtBaseRatePct->setFocus();
        return false;
    }
    return true;
}

// Call it after the checks and just before the save, since the user would otherwise see the dates
// without separators.
void TSwapContractTerms::StoreDates() {
    for (TQmEdit* date : {edtEndDateReal, edtLastAccrueDate, edtAdjustDate}) {
        storeDate(date);
    }
}
