/*
 * Creates and presets the bound edits and date pickers of the foreign contract dialogs, checks a
 * typed contract month and brings the kind and contract pickers in line with a loaded row.
 */
#include "basedata/derivatives/ForeignContractControls.h"

#include <QHBoxLayout>
#include <QLabel>

#include "basedata/derivatives/ForeignContracts.h"
#include "common/qmComm.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QmDataSet.h"

TQmEdit* NewNumberEdit(QWidget* parent, const char* name, const char* keyword, EditKind kind, int decimals) {
    auto* edit = NewBoundControl<TQmEdit>(parent, name, keyword);
    edit->SetKind(kind);
    // The decimals are applied for heNumeric only; for any other kind the argument is ignored.
    if (kind == heNumeric) {
        edit->SetNumericPrec(decimals);
    }
    return edit;
}

TQmDateTimePicker* NewPicker(QWidget* parent, const char* name, const char* keyword, TDateTimeKind kind) {
    auto* control = NewBoundControl<TQmDateTimePicker>(parent, name, keyword);
    control->SetKind(kind);
    return control;
}

void ResetQueryDates(std::initializer_list<TQmDateTimePicker*> pickers) {
    for (TQmDateTimePicker* picker : pickers) {
        picker->SetDateInt(GetInitDate());
        // Unticking comes last, so the box ends up clear whatever setting the date does to it.
        picker->SetChecked(false);
    }
}

bool CheckContractMonth(const TQmEdit* month) {
    if (!IsMonthText(month->GetAsString())) {
        ShowInfoBox(QStringLiteral("合约月份不合法"));
        return false;
    }
    return true;
}

void ShowLoadedContract(TfmListFrame* kind, TQmDataSet* row, TfmWzStockCode* contract, const QString& market,
                        const QString& interCode) {
    kind->Refresh();
    // Without an open, non-empty row the kind list is still refreshed, but no kind is chosen.
    if (row && row->Active() && !row->IsEmpty()) {
        kind->SetValue(row->FieldByName(QStringLiteral("L_KIND_NO"))->AsString());
    }
    // The market limit is set before the code, so that the code is shown under the loaded market.
    contract->SetMarkets(market);
    contract->SetInterCode(interCode);
}
