/*
 * Edits a swap category's leverage ratio and margin lines. The user types into visible controls
 * while hidden ones hold the values for the table columns: the handlers join the two ratio
 * numbers, scale each percentage to a fraction and take the name from the chosen category.
 * DoModifyInit works the other way, from stored values to visible ones, and DoCheckInput validates
 * the visible ones.
 */
#include "basedata/derivatives/swaps/SwapCoefficientEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "basedata/derivatives/swaps/SwapLists.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

namespace {

// The three arrays run in parallel and need kLineCount entries each, in the same order. Index 1,
// for example, gives the controls edtSafePercent and edtSafeLine, the field EN_SAFE_LINE and its
// caption.
const char* const kLineNames[] = {"Withdraw", "Safe", "Maintain", "Sell", "SellDaytime"};
const char* const kLineFields[] = {"EN_WITHDRAW_LINE", "EN_SAFE_LINE", "EN_MAINTAIN_LINE", "EN_SELL_LINE",
                                   "EN_SELL_LINE_DAYTIME"};
const char* const kLineCaptions[] = {"提取线:", "安全线:", "维持线:", "平仓线:", "盘中平仓线:"};

TQmEdit* newHiddenEdit(QWidget* panel, const char* name, const char* keyword) {
    auto* edit = NewBoundControl<TQmEdit>(panel, name, keyword);
    edit->hide();
    return edit;
}

/// A control with a unit label behind it, as one row of the form.
QWidget* withUnit(QWidget* panel, QWidget* control, const QString& unit) {
    auto* row = new QWidget(panel);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    control->setParent(row);
    layout->addWidget(control);
    layout->addWidget(new QLabel(unit, row));
    return row;
}

} // namespace

TSwapCoefficientEditForm::TSwapCoefficientEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner),
      fmSwapType(NewBoundControl<TfmListFrame>(pnlCtl, "fmSwapType", "VC_SWAPRATIO_TYPE")),
      edtSwapName(newHiddenEdit(pnlCtl, "edtSwapName", "VC_SWAPRATIO_NAME")),
      edtRatioFirst(NewBoundControl<TQmEdit>(pnlCtl, "edtRatioFirst", "")),
      edtRatioSecond(NewBoundControl<TQmEdit>(pnlCtl, "edtRatioSecond", "")),
      edtLeverageRatio(newHiddenEdit(pnlCtl, "edtLeverageRatio", "VC_LEVERAGE_RATIO")) {
    setObjectName(QStringLiteral("frmSwapCoefficientEdit"));
    fmSwapType->SetDataSource([] { return DictionaryPairs(60726); });
    fmSwapType->setAllowEmpty(false);
    fmSwapType->setOnChange([this] { fmSwapTypeChange(); });
    edtSwapName->SetMaxLength(100);
    edtLeverageRatio->SetMaxLength(100);
    for (TQmEdit* ratio : {edtRatioFirst, edtRatioSecond}) {
        SetPercentEdit(ratio, 2, 0.01, 100, 6);
        ratio->setAllowEmpty(false);
        // Starting both numbers at 1 lets DoFormInit store "1:1", so the hidden ratio is filled
        // even if neither box is touched.
        ratio->SetAsString(QStringLiteral("1"));
        ratio->setOnValidate([this] { return edtRatioValidate(); });
    }
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("互换类别:"), fmSwapType);
    auto* ratioRow = new QWidget(pnlCtl);
    auto* ratioLayout = new QHBoxLayout(ratioRow);
    ratioLayout->setContentsMargins(0, 0, 0, 0);
    edtRatioFirst->setParent(ratioRow);
    edtRatioSecond->setParent(ratioRow);
    ratioLayout->addWidget(edtRatioFirst);
    ratioLayout->addWidget(new QLabel(QStringLiteral(":"), ratioRow));
    ratioLayout->addWidget(edtRatioSecond);
    layout->addRow(QStringLiteral("互换系数:"), ratioRow);
    for (int i = 0; i < kLineCount; ++i) {
        const QByteArray name = QByteArray("edt") + kLineNames[i];
        edtPercents[i] = NewBoundControl<TQmEdit>(pnlCtl, (name + "Percent").constData(), "");
        SetPercentEdit(edtPercents[i], 6, 0, 100, 9);
        edtPercents[i]->setAllowEmpty(false);
        // The index is captured by value, so each handler keeps the number of its own line after
        // the loop has ended.
        edtPercents[i]->setOnChange([this, i] { edtPercentChange(i); });
        edtLines[i] = newHiddenEdit(pnlCtl, (name + "Line").constData(), kLineFields[i]);
        SetPercentEdit(edtLines[i], 8, 0, 1, 0);
        edtLines[i]->setAllowEmpty(false);
        layout->addRow(QString::fromUtf8(kLineCaptions[i]), withUnit(pnlCtl, edtPercents[i], QStringLiteral("%")));
    }
}

void TSwapCoefficientEditForm::DoFormInit() {
    fmSwapType->Refresh();
    edtSwapName->SetAsString(QString());
    edtLeverageRatio->SetAsString(edtRatioFirst->GetAsString() + u':' + edtRatioSecond->GetAsString());
    for (int i = 0; i < kLineCount; ++i) {
        // The percentage is set before its fraction, so the fraction ends as "0" even if the
        // change handler has just written its own text there.
        edtPercents[i]->SetAsString(QStringLiteral("0.00"));
        edtLines[i]->SetAsString(QStringLiteral("0"));
    }
}

void TSwapCoefficientEditForm::DoAddInit() {
    fmSwapType->SetValue(QStringLiteral("0"));
    // Called directly so that the name matches the preset category without depending on SetValue
    // to raise the change event.
    fmSwapTypeChange();
}

void TSwapCoefficientEditForm::DoModifyInit() {
    // The name is taken afresh from the category list and replaces the loaded one.
    fmSwapTypeChange();
    // The text before the first ':' is the first number; without one the first number stays empty.
    const QString ratio = edtLeverageRatio->GetAsString();
    const int colon = ratio.indexOf(u':');
    edtRatioFirst->SetAsString(colon < 0 ? QString() : ratio.left(colon));
    // For "5:1" the colon is at 1, giving "5" and "1". Without a colon the index is -1, so mid
    // starts at 0 and up to ten characters of the whole text land in the second box.
    edtRatioSecond->SetAsString(ratio.mid(colon + 1, 10));
    for (int i = 0; i < kLineCount; ++i) {
        // A stored 0.85 is shown as 85; edtPercentChange applies the opposite factor, so the two
        // factors must stay reciprocal.
        edtPercents[i]->SetAsString(ScaledText(edtLines[i]->GetAsString(), 100));
    }
}

int TSwapCoefficientEditForm::DoCheckInput() {
    // The ratio's numbers and the lines in percent are bound to no column, so the template's check of the bound
    // controls passes them by; their own rules hold all the same.
    if (!ValidateControl(edtRatioFirst) || !ValidateControl(edtRatioSecond)) {
        return 0;
    }
    for (TQmEdit* percent : edtPercents) {
        if (!ValidateControl(percent)) {
            return 0;
        }
    }
    return 1;
}

void TSwapCoefficientEditForm::fmSwapTypeChange() {
    const QStringList chosen = fmSwapType->SelectedItems();
    // List items read "code|name". Taking everything from section 1 on keeps a name that itself
    // contains '|': "1|A|B" gives "A|B". With nothing chosen the name is cleared.
    edtSwapName->SetAsString(chosen.isEmpty() ? QString() : chosen.first().section(u'|', 1));
}

bool TSwapCoefficientEditForm::edtRatioValidate() {
    // A zero on either side leaves the last complete ratio in the hidden control.
    if (edtRatioFirst->GetAsFloat() != 0 && edtRatioSecond->GetAsFloat() != 0) {
        edtLeverageRatio->SetAsString(edtRatioFirst->GetAsString() + u':' + edtRatioSecond->GetAsString());
    }
    return true;
}

void TSwapCoefficientEditForm::edtPercentChange(int line) {
    // An entry of 80 percent is stored as 0.8.
    edtLines[line]->SetAsString(ScaledText(edtPercents[line]->GetAsString(), 0.01));
}
