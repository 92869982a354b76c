/*
 * Builds the query page with one multi-select picker on l_kind_no, whose list SpreadKindPairs
 * reads from the kinds of c_type '1' in the order of their numbers.
 */
#include "basedata/derivatives/futures/FuturesSpreadQuery.h"

#include <QFormLayout>
#include <QLabel>

#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"

QList<QPair<QString, QString>> SpreadKindPairs() {
    return SelectPairs(QStringLiteral(
        "select l_kind_no,vc_kind_code||'  '||vc_kind_name from tfuturekind where c_type='1' order by l_kind_no"));
}

TFuturesSpreadQueryForm::TFuturesSpreadQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmKind(NewBoundControl<TfmListFrame>(pnlCtl, "fmKind", "l_kind_no")) {
    setObjectName(QStringLiteral("frmFuturesSpreadQuery"));
    fmKind->SetMultiSelect(true);
    fmKind->SetDataSource(SpreadKindPairs);
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("期货品种:"), fmKind);
}

void TFuturesSpreadQueryForm::DoFormInit() {
    // The constructor only hands over the source, so the list is asked for here, when the form is
    // initialised.
    fmKind->Refresh();
    Title.lblTitleDetail->hide();
}
