/*
 * Edits one margin-financing rate and keeps the margin-ratio intervals of rates in force from
 * overlapping. A loaded record is turned from fractions into percent, edited and validated in
 * percent, and turned back into fractions just before the save. OK first checks the bounds, then
 * has intervalFree ask checkUpDownSection for a conflict when the record is new or its key text
 * has changed, and only then passes control to the template. The daily rate follows the annual
 * rate and the day count in a hidden edit. A bound of -1 means unbounded and is never scaled.
 */
#include "basedata/derivatives/financing/MarginInterestEdit.h"

#include <QFormLayout>

#include "basedata/derivatives/swaps/SwapLists.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/FieldConvert.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// A bound of the interval check as a fraction literal.
QString fraction(double percent) {
    return ColumnLiteral(false, mavu::dataset::floatToStr(percent / 100));
}

/// Runs one case of the check: a row found is a conflict, logged with the case's name.
bool conflicts(const QString& sql, const char* caseName) {
    // The query's rows are not read: the conditions already describe a conflict, so one row is
    // enough.
    const bool found = !ExecuteSQLQuery(sql)->IsEmpty();
    if (found) {
        WriteHostLog(0, QString::fromUtf8(caseName) + sql);
    }
    return found;
}

TQmEdit* newHiddenEdit(QWidget* panel, const char* name, const char* keyword) {
    auto* edit = NewBoundControl<TQmEdit>(panel, name, keyword);
    edit->hide();
    return edit;
}

/// The shown percent of a loaded fraction with `decimals` places; "-1" (unbounded) stays as it is.
void showPercent(TQmEdit* edit, int decimals, bool keepUnbounded) {
    // The text is taken before the number of places is reduced, so that scaling starts from the
    // full fraction: 0.06123456 becomes 6.123456 with 6 places.
    const QString stored = edit->GetAsString();
    edit->SetNumericPrec(decimals);
    edit->SetAsString(keepUnbounded && edit->GetAsFloat() == -1 ? stored : ScaledText(stored, 100));
}

/// The fraction of an entered percent with `decimals` places; "-1" (unbounded) stays as it is.
void storeFraction(TQmEdit* edit, int decimals, bool keepUnbounded) {
    const QString entered = edit->GetAsString();
    // The places are widened before the fraction is written, since it needs two more than the
    // percent: 12.5 with one place becomes 0.125 with three.
    edit->SetNumericPrec(decimals);
    edit->SetAsString(keepUnbounded && edit->GetAsFloat() == -1 ? entered : ScaledText(entered, 0.01));
}

} // namespace

// Builds the conditions shared by all cases, then adds those that fit which of the new bounds are
// unbounded. The bounds come in percent with the upper one first, and are compared with the stored
// fractions.
bool checkUpDownSection(const QString& fund, const QString& asset, const QString& currency, const QString& rateType,
                        const QString& date, TEditMode mode, const QString& rateNo, double up, double down) {
    QString sql = QStringLiteral("select l_rate_no,l_date,l_fund_id,l_rate_type,en_year_rate from "
                                 "TKRELMARGININTERESTRATE  where l_fund_id= ") +
                  QuotedStr(fund) + QStringLiteral(" and vc_currency_no=") + QuotedStr(currency) +
                  QStringLiteral(" and l_asset_id=") + ColumnLiteral(false, asset) +
                  QStringLiteral(" and L_RATE_TYPE=") + ColumnLiteral(false, rateType) +
                  QStringLiteral(" and c_rate_status = '1'");
    // Without this the stored row of the edited rate would be found as a conflict with itself.
    if (mode == TEditMode::Modify) {
        sql += QStringLiteral(" and l_rate_no <> ") + ColumnLiteral(false, rateNo);
    }
    sql += QStringLiteral(" and l_date =") + ColumnLiteral(false, date);
    // Both literals are built even for -1, which gives a meaningless -0.01 here; the branches
    // below use only the literal of a bounded side.
    const QString upper = fraction(up);
    const QString lower = fraction(down);
    bool conflict = false;
    // Holds the statement run last, for the log line at the end.
    QString last = sql;
    try {
        // An interval open on both sides overlaps any other, so a single row with the same key is
        // a conflict.
        if (up == -1 && down == -1) {
            conflict = conflicts(last, "上下限均为-1存在相同区间SQL :");
        } else if (up == -1) {
            // The new interval runs from the lower bound upwards and meets rows that are open
            // above or end beyond it. With a lower bound of 5 percent, a row ending at 0.05 is
            // free and one ending at 0.08 conflicts.
            last = sql + QStringLiteral(" and (en_margin_ratio_up= -1 ") + QStringLiteral(" or en_margin_ratio_up > ") +
                   lower + QStringLiteral(")");
            conflict = conflicts(last, "上限为-1存在相同区间SQL :");
        } else if (down == -1) {
            // The mirror case: the new interval runs downwards from its upper bound and meets rows
            // that are open below or start under it. With an upper bound of 20 percent, a row
            // starting at 0.2 is free.
            last = sql + QStringLiteral(" and ( en_margin_ratio_down= -1 ") +
                   QStringLiteral(" or en_margin_ratio_down < ") + upper + QStringLiteral(")");
            conflict = conflicts(last, "下限为-1存在相同区间SQL :");
        } else {
            // One case for each way a stored row can be bounded, as -1 must not be compared as a
            // number. For a new interval of 10 to 20 percent the last case finds rows that cover
            // it, reach over its lower end, reach over its upper end or lie inside it: 0.05 to
            // 0.12 conflicts, 0.2 to 0.3 does not.
            const std::pair<QString, const char*> cases[] = {
                {QStringLiteral(" and en_margin_ratio_up = -1 and en_margin_ratio_down = -1"),
                 "上下限均不为-1存在相同区间SQL :"},
                {QStringLiteral(" and en_margin_ratio_up = -1 and en_margin_ratio_down <> -1 and "
                                "en_margin_ratio_down < ") +
                     upper,
                 "上限为-1，下限不为-1存在相同区间SQL :"},
                {QStringLiteral(" and en_margin_ratio_down = -1 and en_margin_ratio_up <> -1 and "
                                "en_margin_ratio_up > ") +
                     lower,
                 "上限不为-1，下限为-1存在相同区间SQL :"},
                {QStringLiteral(" and en_margin_ratio_up <> -1 and en_margin_ratio_down <> -1 and ((") +
                     QStringLiteral("en_margin_ratio_down <= %1 and en_margin_ratio_up >= %2) or (en_margin_ratio_down "
                                    "<= %1 and en_margin_ratio_up > %1) or (en_margin_ratio_down < %2 and "
                                    "en_margin_ratio_up >= %2) or (en_margin_ratio_down > %1 and en_margin_ratio_up < "
                                    "%2))")
                         .arg(lower, upper),
                 "上下限不为-1，下限为-1存在相同区间SQL :"}};
            for (const auto& [condition, caseName] : cases) {
                last = sql + condition;
                // Stops at the first conflict, so that `last` is the statement that found it.
                if ((conflict = conflicts(last, caseName))) {
                    break;
                }
            }
        }
    } catch (const MavuError& error) {
        WriteLogLine(QStringLiteral("调用checkUpDownSection校验适用保证金比率区间是否重复报错：") + error.message());
        // Raised again so that the caller does not take a failed check for a free interval;
        // intervalFree turns it into a message.
        throw;
    }
    WriteLogLine(QStringLiteral("checkUpDownSection:") + last);
    return !conflict;
}

TMarginInterestEditForm::TMarginInterestEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), fmFund(NewBoundControl<TfmListFrame>(pnlCtl, "fmFund", "L_FUND_ID")),
      fmAsset(NewBoundControl<TfmAsset>(pnlCtl, "fmAsset", "L_ASSET_ID")),
      fmRateType(NewBoundControl<TfmListFrame>(pnlCtl, "fmRateType", "L_RATE_TYPE")),
      edtRateName(NewBoundControl<TQmEdit>(pnlCtl, "edtRateName", "vc_rate_name")),
      fmCurrency(NewBoundControl<TfmListFrame>(pnlCtl, "fmCurrency", "VC_CURRENCY_NO")),
      edtYearRate(NewBoundControl<TQmEdit>(pnlCtl, "edtYearRate", "en_year_rate")),
      edtDays(NewBoundControl<TQmEdit>(pnlCtl, "edtDays", "l_days")),
      edtDayRate(newHiddenEdit(pnlCtl, "edtDayRate", "en_day_rate")),
      edtTaxRate(newHiddenEdit(pnlCtl, "edtTaxRate", "en_rate_tax_rate")),
      edtFloatingRate(NewBoundControl<TQmEdit>(pnlCtl, "edtFloatingRate", "EN_FLOATING_RATE")),
      edtRatioDown(NewBoundControl<TQmEdit>(pnlCtl, "edtRatioDown", "EN_MARGIN_RATIO_DOWN")),
      edtRatioUp(NewBoundControl<TQmEdit>(pnlCtl, "edtRatioUp", "EN_MARGIN_RATIO_UP")),
      dtpDate(NewBoundControl<TQmDateTimePicker>(pnlCtl, "dtpDate", "l_date")),
      edtRateNo(newHiddenEdit(pnlCtl, "edtRateNo", "l_rate_no")),
      edtStatus(newHiddenEdit(pnlCtl, "edtStatus", "c_rate_status")) {
    setObjectName(QStringLiteral("frmMarginInterestEdit"));
    setWindowTitle(QStringLiteral("利率设置编辑"));
    fmFund->SetDataSource([] { return SelectPairs(QString::fromUtf8(kCreditFundsSQL)); });
    fmFund->setOnChange([this] { fmFundChange(); });
    fmRateType->SetItems({QStringLiteral("2|融资利率")});
    fmCurrency->SetDataSource([] { return CurrencyPairs(); });
    edtRateName->SetMaxLength(32);
    // Loaded fractions keep their 8 places until they are shown in percent.
    SetPercentEdit(edtYearRate, 8, -1e18, 100, 11);
    SetPercentEdit(edtFloatingRate, 8, -100, 100, 0);
    SetPercentEdit(edtTaxRate, 8, -1e18, 1e18, 0);
    SetPercentEdit(edtDayRate, 8, -1e18, 1e18, 0);
    SetPercentEdit(edtRatioDown, 3, -1, 99999.9, 7);
    SetPercentEdit(edtRatioUp, 3, -1, 99999.9, 7);
    // The divisor of the daily rate; computeDayRate refuses 0.
    edtDays->SetKind(heInteger);
    edtDays->SetMax(366);
    edtDays->SetMaxLength(3);
    edtRateNo->SetMaxLength(8);
    for (TQmControl* required :
         std::initializer_list<TQmControl*>{fmFund, fmAsset, fmRateType, fmCurrency, edtYearRate, edtDays,
                                            edtFloatingRate, edtRatioDown, edtRatioUp}) {
        required->setAllowEmpty(false);
    }
    // The daily rate is hidden and has no input of its own, so it is kept up to date from the
    // validation of the visible edits.
    edtYearRate->setOnValidate([this] { return computeDayRate(); });
    edtFloatingRate->setOnValidate([this] { return computeDayRate(); });
    edtDays->setOnValidate([this] { return computeDayRate(); });
    edtRatioUp->setOnValidate([this] { return edtRatioUpValidate(); });
    edtRatioDown->setOnValidate([this] { return edtRatioDownValidate(); });
    // The date is shown only: a new rate gets the business date in DoAddInit, a loaded one keeps
    // its own.
    dtpDate->setEnabled(false);
    edtYearRate->SetAsString(QStringLiteral("0"));
    edtDays->SetAsString(QStringLiteral("360"));
    edtTaxRate->SetAsString(QStringLiteral("0"));
    edtFloatingRate->SetAsString(QStringLiteral("0"));
    edtRatioDown->SetAsString(QStringLiteral("0"));
    edtRatioUp->SetAsString(QStringLiteral("0"));
    // Placeholder for a new rate, replaced by a sequence number in DoCheckInput.
    edtRateNo->SetAsString(QStringLiteral("-1"));
    edtStatus->SetAsString(QStringLiteral("2"));
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("基金编号:"), fmFund);
    layout->addRow(QStringLiteral("资产单元:"), fmAsset);
    layout->addRow(QStringLiteral("利率类别:"), fmRateType);
    layout->addRow(QStringLiteral("利率名称:"), edtRateName);
    layout->addRow(QStringLiteral("币　　种:"), fmCurrency);
    layout->addRow(QStringLiteral("年利率:"), edtYearRate);
    layout->addRow(QStringLiteral("年利率计算天数:"), edtDays);
    layout->addRow(QStringLiteral("年利率浮动比率:"), edtFloatingRate);
    layout->addRow(QStringLiteral("适用保证金比率区间下限:"), edtRatioDown);
    layout->addRow(QStringLiteral("适用保证金比率区间上限:"), edtRatioUp);
    layout->addRow(QStringLiteral("调整日期:"), dtpDate);
}

void TMarginInterestEditForm::DoFormInit() {
    fmFund->Refresh();
    fmAsset->Refresh();
    fmCurrency->Refresh();
    m_keyText.clear();
}

// The daily rate is left out because its hidden edit holds the fraction all the time. Only the
// bounds keep -1 as it is: for the floating rate, a stored -1 is an ordinary value and shows as
// -100.
void TMarginInterestEditForm::DoAfterLoadRecord() {
    for (TQmEdit* rate : {edtYearRate, edtTaxRate, edtFloatingRate}) {
        showPercent(rate, 6, false);
    }
    for (TQmEdit* bound : {edtRatioUp, edtRatioDown}) {
        showPercent(bound, 1, true);
    }
}

// Sets the defaults of a new rate and gives the edits the same number of places that
// DoAfterLoadRecord gives a loaded one.
void TMarginInterestEditForm::DoAddInit() {
    dtpDate->SetDateInt(GetBusinessDate());
    fmRateType->SetValue(QStringLiteral("2"));
    fmCurrency->SetValue(QStringLiteral("HKD"));
    for (TQmEdit* rate : {edtYearRate, edtTaxRate}) {
        rate->SetNumericPrec(6);
    }
    edtFloatingRate->SetNumericPrec(6);
    for (TQmEdit* bound : {edtRatioUp, edtRatioDown}) {
        bound->SetNumericPrec(1);
    }
}

// Fund, rate type and currency cannot be changed on an existing rate. The asset unit and the
// bounds can, so the key text is remembered for btnOkClick to compare.
void TMarginInterestEditForm::DoModifyInit() {
    for (TfmListFrame* locked : {fmFund, fmRateType, fmCurrency}) {
        GreyControl(locked);
    }
    m_keyText = keyText();
}

// Holds the values the interval check depends on. The bounds are compared as text, so "10" and
// "10.0" count as a change, which costs only one more check.
QString TMarginInterestEditForm::keyText() const {
    return QStringList{fmFund->GetValue(),
                       fmAsset->GetValue(),
                       fmCurrency->GetValue(),
                       fmRateType->GetValue(),
                       QString::number(dtpDate->DateInt()),
                       edtRatioUp->GetAsString(),
                       edtRatioDown->GetAsString()}
        .join(u'|');
}

// Ties the asset unit picker to the chosen fund while adding; in the other modes the loaded asset
// unit is left alone.
void TMarginInterestEditForm::fmFundChange() {
    if (Mode == TEditMode::Add) {
        fmAsset->SetFundID(fmFund->GetValue());
    }
}

bool TMarginInterestEditForm::computeDayRate() {
    const qint64 days = edtDays->GetAsInteger();
    if (days == 0) {
        ShowInfoBox(QStringLiteral("年利率计算天数不允许为0，请重新输入！"));
        edtDays->setFocus();
        return false;
    }
    // Already a fraction: 7.2 percent over 360 days gives 0.0002. DoBeforeSave must therefore not
    // scale it again.
    edtDayRate->SetAsString(mavu::dataset::floatToStr(edtYearRate->GetAsFloat() / 100 / static_cast<double>(days)));
    return true;
}

// Compares the bounds while a rate is being added; in modify mode the order is checked by
// btnOkClick. An upper bound of -1 passes with any lower bound, and a lower bound of -1 is below
// every permitted upper one.
bool TMarginInterestEditForm::edtRatioUpValidate() {
    if (Mode == TEditMode::Add && edtRatioUp->GetAsFloat() != -1 &&
        edtRatioUp->GetAsFloat() < edtRatioDown->GetAsFloat()) {
        ShowInfoBox(QStringLiteral("不允许适用保证金比率区间上限小于区间下限，请重新设置！"));
        edtRatioUp->setFocus();
        return false;
    }
    return true;
}

bool TMarginInterestEditForm::edtRatioDownValidate() {
    if (Mode == TEditMode::Add && edtRatioUp->GetAsFloat() != -1 &&
        edtRatioUp->GetAsFloat() < edtRatioDown->GetAsFloat()) {
        ShowInfoBox(QStringLiteral("不允许适用保证金比率区间下限大于区间上限，请重新设置！"));
        edtRatioDown->setFocus();
        return false;
    }
    return true;
}

// Passes the bounds on in percent, so it has to run before DoBeforeSave converts them.
bool TMarginInterestEditForm::intervalFree() {
    bool free = false;
    try {
        free = checkUpDownSection(fmFund->GetValue(), fmAsset->GetValue(), fmCurrency->GetValue(),
                                  fmRateType->GetValue(), QString::number(dtpDate->DateInt()), Mode,
                                  edtRateNo->GetAsString(), edtRatioUp->GetAsFloat(), edtRatioDown->GetAsFloat());
    } catch (const MavuError& error) {
        // A check that could not run refuses the save.
        ShowInfoBox(QStringLiteral("调用checkUpDownSection校验适用保证金比率区间是否重复报错：") + error.message());
        return false;
    }
    if (!free) {
        ShowInfoBox(QStringLiteral("适用保证金比率区间与已有的记录有重合,请重新设置！"));
        edtRatioUp->setFocus();
    }
    return free;
}

void TMarginInterestEditForm::btnOkClick(QObject* sender) {
    const double up = edtRatioUp->GetAsFloat();
    const double down = edtRatioDown->GetAsFloat();
    // -1 is the only negative value with a meaning, so -0.5 is refused here.
    if (up < 0 && up != -1) {
        ShowInfoBox(QStringLiteral("适用保证金比率区间上限的值不能小于0，只有不限制上限时才能设置为-1"));
        return;
    }
    if (down < 0 && down != -1) {
        ShowInfoBox(QStringLiteral("适用保证金比率区间下限的值不能小于0，只有不限制下限时才能设置为-1"));
        return;
    }
    // Equal bounds pass; an unbounded upper end has nothing to compare.
    if (up != -1 && up < down) {
        ShowInfoBox(QStringLiteral("适用保证金比率区间上限的值不能小于适用保证金比率区间下限的值"));
        edtRatioUp->setFocus();
        return;
    }
    if (Mode == TEditMode::Add) {
        // Replaces the initial "2" so that the new rate is saved as in force and is seen by later
        // interval checks, which read only status '1'.
        edtStatus->SetAsString(QStringLiteral("1"));
    }
    // A modified rate is checked only when its key text differs, so a change of the annual rate
    // alone needs no interval query.
    if ((Mode == TEditMode::Add || (Mode == TEditMode::Modify && keyText() != m_keyText)) && !intervalFree()) {
        return;
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}

void TMarginInterestEditForm::DoBeforeSave() {
    // Entered in percent, stored as fractions: converted only after the template checked the values as shown, and
    // put back by it when the save fails.
    for (TQmEdit* rate : {edtYearRate, edtTaxRate, edtFloatingRate}) {
        // For example, 6.123456 percent is stored as 0.06123456. A floating rate of -1 is an
        // ordinary percentage and becomes -0.01.
        storeFraction(rate, 8, false);
    }
    // An entered 12.5 is stored as 0.125, while -1 stays -1 for the comparisons in
    // checkUpDownSection.
    for (TQmEdit* bound : {edtRatioUp, edtRatioDown}) {
        storeFraction(bound, 3, true);
    }
}

int TMarginInterestEditForm::DoCheckInput() {
    if (Mode == TEditMode::Add) {
        // Each call in add mode draws a new number. A number drawn for a save that then fails is
        // not used again, so gaps in the sequence are normal.
        edtRateNo->SetAsString(ExecuteSQL(QStringLiteral("SELECT SeqKrelRateNo.NextVal FROM dual")).toString());
    }
    return 1;
}
