/*
 * Builds a query dialog with a single list of swap categories that allows several choices at once.
 * The constructor binds the list to VC_SWAPRATIO_TYPE and sets its dictionary source, and
 * DoFormInit refreshes it from that source.
 */
#include "basedata/derivatives/swaps/SwapCoefficientQuery.h"

#include <QFormLayout>

#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"

TSwapCoefficientQueryForm::TSwapCoefficientQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner),
      fmSwapType(NewBoundControl<TfmListFrame>(pnlCtl, "fmSwapType", "VC_SWAPRATIO_TYPE")) {
    setObjectName(QStringLiteral("frmSwapCoefficientQuery"));
    fmSwapType->SetMultiSelect(true);
    fmSwapType->SetDataSource([] { return DictionaryPairs(60726); });
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("互换类别:"), fmSwapType);
}

void TSwapCoefficientQueryForm::DoFormInit() {
    fmSwapType->Refresh();
}
