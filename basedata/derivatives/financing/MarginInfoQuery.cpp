/*
 * Collects the conditions for the margin security list and hands them to the query template
 * through bound controls. The institution list depends on the institution kind, so each path that
 * sets the kind refills it with FillSources. The security picker works through a hidden edit bound
 * to VC_INTER_CODE: the edit is copied into the picker after a saved condition is loaded, and the
 * picker into the edit before OK is passed on.
 */
#include "basedata/derivatives/financing/MarginInfoQuery.h"

#include <QFormLayout>

#include "basedata/derivatives/DerivativeLists.h"
#include "basedata/derivatives/financing/MarginInfoEdit.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"

TMarginInfoQueryForm::TMarginInfoQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner),
      fmSourceType(NewBoundControl<TfmListFrame>(pnlCtl, "fmSourceType", "C_SOURCE_TYPE")),
      fmSource(NewBoundControl<TfmListFrame>(pnlCtl, "fmSource", "VC_SOURCE_NO")),
      fmStock(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmStock", "")),
      edtInterCode(NewBoundControl<TQmEdit>(pnlCtl, "edtInterCode", "VC_INTER_CODE")) {
    setObjectName(QStringLiteral("frmMarginInfoQuery"));
    fmSourceType->SetItems(SourceTypeItems());
    fmSourceType->setOnChange([this] { FillSources(fmSource, fmSourceType->GetValue()); });
    fmSource->SetMultiSelect(true);
    fmStock->SetMarkets(QStringLiteral("H"));
    edtInterCode->hide();
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("数据来源:"), fmSourceType);
    layout->addRow(QStringLiteral("机构编号:"), fmSource);
    layout->addRow(QStringLiteral("孖展标的:"), fmStock);
}

void TMarginInfoQueryForm::DoFormInit() {
    ChooseItem(fmSourceType, 0);
    FillSources(fmSource, fmSourceType->GetValue());
}

void TMarginInfoQueryForm::DoAfterLoadCondition() {
    // The chosen institutions are read before the refill replaces the list they were chosen from,
    // and set again once the items of the restored kind are there.
    const QString sources = fmSource->GetValue();
    FillSources(fmSource, fmSourceType->GetValue());
    fmSource->SetValue(sources);
    // The restored security shows in the picker, so that OK keeps it.
    fmStock->SetInterCode(edtInterCode->GetAsString());
}

void TMarginInfoQueryForm::btnOkClick() {
    // The security chosen in the picker is the condition the template builds.
    edtInterCode->SetAsString(fmStock->GetInterCode());
    // Runs last, since the template builds the condition from the bound edit filled above.
    TfrmBaseMgntQryTemplate::btnOkClick();
}
