/*
 * Lets the user set search conditions for bond properties and runs the search through the base
 * template. The controls are bound to a column and, where needed, a comparison such as
 * l_rate_days|>=, with two controls for the ends of a range. The chosen markets narrow the
 * security and type pickers. A hidden edit holds the internal code of the picked security and is
 * kept in step with the code picker. Year rates are shown as percentages but searched as
 * fractions, so they are scaled down for the search and up again afterwards.
 */
#include "basedata/bonds/BondPropertyQuery.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "basedata/bonds/BondPickers.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/TemplateLayout.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"

namespace {

TfmDictionary* dictionary(QWidget* parent, const char* name, const char* keyword, int number) {
    auto* picker = NewBoundControl<TfmDictionary>(parent, name, keyword);
    picker->SetMultiSelect(true);
    picker->SetDictionaryNo(number);
    return picker;
}

// One end of a numeric range, with eight decimals; scaleRates changes that precision for the year
// rates.
TQmEdit* bound(QWidget* parent, const char* name, const char* keyword) {
    auto* edit = NewBoundControl<TQmEdit>(parent, name, keyword);
    edit->SetKind(heNumeric);
    edit->SetNumericPrec(8);
    return edit;
}

} // namespace

// The base constructor runs first, so pnlCtl is there to serve as the parent of the controls.
TBondPropertyQueryForm::TBondPropertyQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "c_market_no")),
      fmWzStockCode(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmWzStockCode", "vc_report_code|rightlike")),
      edtInterCode(NewBoundControl<TQmEdit>(pnlCtl, "edtInterCode", "vc_inter_code")),
      fmStockType(NewBoundControl<TfmListFrame>(pnlCtl, "fmStockType", "c_stock_type")),
      fmDicPayInterestType(dictionary(pnlCtl, "fmDicPayInterestType", "c_pay_interest_type", 10081)),
      fmDicInterestType(dictionary(pnlCtl, "fmDicInterestType", "c_interest_type", 40359)),
      edtRateDaysMin(bound(pnlCtl, "edtRateDaysMin", "l_rate_days|>=")),
      edtRateDaysMax(bound(pnlCtl, "edtRateDaysMax", "l_rate_days|<=")),
      edtYearRateMin(bound(pnlCtl, "edtYearRateMin", "en_year_rate|>=")),
      edtYearRateMax(bound(pnlCtl, "edtYearRateMax", "en_year_rate|<=")),
      edtExistLimiteMin(bound(pnlCtl, "edtExistLimiteMin", "en_exist_limite|>=")),
      edtExistLimiteMax(bound(pnlCtl, "edtExistLimiteMax", "en_exist_limite|<=")),
      dtpPublishDateMin(NewQueryDate(pnlCtl, "dtpPublishDateMin", "l_publish_date|>=")),
      dtpPublishDateMax(NewQueryDate(pnlCtl, "dtpPublishDateMax", "l_publish_date|<=")),
      dtpEndDateMin(NewQueryDate(pnlCtl, "dtpEndDateMin", "l_end_date|>=")),
      dtpEndDateMax(NewQueryDate(pnlCtl, "dtpEndDateMax", "l_end_date|<=")),
      dtpBegincalDateMin(NewQueryDate(pnlCtl, "dtpBegincalDateMin", "l_begincal_date|>=")),
      dtpBegincalDateMax(NewQueryDate(pnlCtl, "dtpBegincalDateMax", "l_begincal_date|<=")),
      dtpMarketDateMin(NewQueryDate(pnlCtl, "dtpMarketDateMin", "l_market_date|>=")),
      dtpMarketDateMax(NewQueryDate(pnlCtl, "dtpMarketDateMax", "l_market_date|<=")),
      dtpChangeBeginDateMin(NewQueryDate(pnlCtl, "dtpChangeBeginDateMin", "l_change_begin_date|>=")),
      dtpChangeBeginDateMax(NewQueryDate(pnlCtl, "dtpChangeBeginDateMax", "l_change_begin_date|<=")),
      dtpChangeEndDateMin(NewQueryDate(pnlCtl, "dtpChangeEndDateMin", "l_change_end_date|>=")),
      dtpChangeEndDateMax(NewQueryDate(pnlCtl, "dtpChangeEndDateMax", "l_change_end_date|<=")) {
    setObjectName(QStringLiteral("BondPropertyQueryForm"));
    fmMarket->SetMultiSelect(true);
    fmStockType->SetMultiSelect(true);
    fmWzStockCode->SetCodeLength(20);
    fmWzStockCode->SetCheckExist(true);
    // Carries the vc_inter_code condition unseen; layoutControls gives it no row.
    edtInterCode->hide();
    layoutControls();
    // The type list reads the chosen markets through its source, so it must be refreshed whenever
    // they change.
    fmMarket->setOnChange([this] {
        fmWzStockCode->SetMarkets(fmMarket->GetValue());
        fmStockType->Refresh();
    });
    // This handler and the next work in opposite directions: a validated code fills the hidden
    // edit, and a change of the hidden edit sets the picker.
    fmWzStockCode->setOnValidate([this] {
        edtInterCode->SetAsString(fmWzStockCode->GetInterCode());
        return true;
    });
    edtInterCode->setOnChange([this] { fmWzStockCode->SetInterCode(edtInterCode->GetAsString()); });
    connect(cboFavorite, qOverload<int>(&QComboBox::activated), this, [this] { afterConditionLoaded(); });
}

void TBondPropertyQueryForm::layoutControls() {
    auto* layout = new QFormLayout(pnlCtl);
    const std::initializer_list<std::pair<const char*, QWidget*>> rows = {
        {"交易市场:", fmMarket},
        {"证券代码:", fmWzStockCode},
        {"证券类别:", fmStockType},
        {"付息类型:", fmDicPayInterestType},
        {"利率类型:", fmDicInterestType},
        {"计息天数:", QueryRangeRow(pnlCtl, edtRateDaysMin, edtRateDaysMax, QStringLiteral("天"))},
        {"年 利 率:", QueryRangeRow(pnlCtl, edtYearRateMin, edtYearRateMax, QStringLiteral("% "))},
        {"期    限:", QueryRangeRow(pnlCtl, edtExistLimiteMin, edtExistLimiteMax, QStringLiteral("年"))},
        {"发行日期:", QueryRangeRow(pnlCtl, dtpPublishDateMin, dtpPublishDateMax)},
        {"结束日期:", QueryRangeRow(pnlCtl, dtpEndDateMin, dtpEndDateMax)},
        {"最近起息日期:", QueryRangeRow(pnlCtl, dtpBegincalDateMin, dtpBegincalDateMax)},
        {"上市日期:", QueryRangeRow(pnlCtl, dtpMarketDateMin, dtpMarketDateMax)},
        {"转股开始日期:", QueryRangeRow(pnlCtl, dtpChangeBeginDateMin, dtpChangeBeginDateMax)},
        {"转股结束日期:", QueryRangeRow(pnlCtl, dtpChangeEndDateMin, dtpChangeEndDateMax)}};
    for (const auto& [caption, control] : rows) {
        layout->addRow(QString::fromUtf8(caption), control);
    }
}

// Sources are set before the lists are refreshed. The type source asks fmMarket for its value
// through the lambda, so the market list is refreshed first.
void TBondPropertyQueryForm::DoFormInit() {
    TfrmBaseMgntQryTemplate::DoFormInit();
    fmMarket->SetDataSource(BondMarketSource());
    fmStockType->SetDataSource(BondStockTypeSource([this] { return fmMarket->GetValue(); }));
    fmWzStockCode->Refresh();
    fmMarket->Refresh();
    fmStockType->Refresh();
    // insertSQL writes null for conversion dates that are not given, and in SQL neither >= nor <=
    // matches null, so a condition on these columns leaves such bonds out.
    for (TQmDateTimePicker* picker :
         {dtpChangeBeginDateMin, dtpChangeBeginDateMax, dtpChangeEndDateMin, dtpChangeEndDateMax}) {
        picker->SetChecked(false);
    }
}

// Multiplies both year-rate bounds in place: 3.25 times 0.01 gives 0.0325, and times 100 leads
// back. The precision is set before the value, so ten decimals are ready when a fraction arrives.
void TBondPropertyQueryForm::scaleRates(double factor) {
    for (TQmEdit* edit : {edtYearRateMin, edtYearRateMax}) {
        // An empty bound stays empty; scaling it would put a number where the user set no limit.
        if (!edit->GetAsString().isEmpty()) {
            const double value = edit->GetAsFloat() * factor;
            // A fraction keeps the two decimals its percent loses.
            edit->SetNumericPrec(factor < 1 ? 10 : 8);
            edit->SetAsFloat(value);
        }
    }
}

void TBondPropertyQueryForm::afterConditionLoaded() {
    scaleRates(100);
    // A saved inter code names the security the code picker shows.
    if (!edtInterCode->GetAsString().isEmpty()) {
        fmWzStockCode->SetInterCode(edtInterCode->GetAsString());
    }
}

void TBondPropertyQueryForm::DoAfterLoadCondition() {
    afterConditionLoaded();
}

void TBondPropertyQueryForm::DoAfterLoadCheckCondition() {
    afterConditionLoaded();
}

// Changes the controls only for the duration of the base search: the rates become fractions and,
// with an internal code present, the code picker loses its keyword. Both are put back afterwards,
// so the form shows percentages again and the next search can use the report code.
void TBondPropertyQueryForm::btnOkClick() {
    // A picked security is searched by its inter code alone.
    const QString keyword = fmWzStockCode->helpKeyword();
    if (!edtInterCode->GetAsString().isEmpty()) {
        fmWzStockCode->setHelpKeyword(QString());
    }
    scaleRates(0.01);
    TfrmBaseMgntQryTemplate::btnOkClick();
    scaleRates(100);
    fmWzStockCode->setHelpKeyword(keyword);
}
