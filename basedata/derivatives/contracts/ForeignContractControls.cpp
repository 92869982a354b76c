/*
 * Creates the bound inputs of the foreign contract dialogs and holds their shared steps:
 * presetting query dates, checking the month, showing a loaded contract and refusing a duplicate.
 * The checks show their own message and return false, so a caller only has to stop.
 */
#include "basedata/derivatives/contracts/ForeignContractControls.h"

#include <QHBoxLayout>
#include <QLabel>

#include "basedata/derivatives/contracts/ForeignContracts.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QmDataSet.h"

TQmEdit* NewNumberEdit(QWidget* parent, const char* name, const char* keyword, EditKind kind, int decimals) {
    auto* edit = NewBoundControl<TQmEdit>(parent, name, keyword);
    edit->SetKind(kind);
    // A precision is set for heNumeric only; other kinds ignore `decimals`.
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
    // The list is refreshed first, so that the row's kind is looked for among the kinds of the
    // loaded market. A null, closed or empty row leaves the kind unchosen here.
    kind->Refresh();
    if (row && row->Active() && !row->IsEmpty()) {
        kind->SetValue(row->FieldByName(QStringLiteral("L_KIND_NO"))->AsString());
    }
    // The limit precedes the code, so that the contract is set with its own market in force.
    contract->SetMarkets(market);
    contract->SetInterCode(interCode);
}

// Counts the rows with this VC_INTER_CODE. `table` goes into the statement as it stands, so it
// must be a fixed table name, while the code is quoted.
bool ContractRowIsNew(const char* table, const QString& interCode, const char* message) {
    if (ExecuteSQL(QStringLiteral("select count(1) from ") + QString::fromLatin1(table) +
                   QStringLiteral(" where VC_INTER_CODE = ") + QuotedStr(interCode))
            .toInt() > 0) {
        ShowInfoBox(QString::fromUtf8(message));
        return false;
    }
    return true;
}
