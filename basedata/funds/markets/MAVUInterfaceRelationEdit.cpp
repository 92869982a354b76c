/*
 * Edits one row of tmavuinterfacerelation, which links a text used by an external interface to a
 * market of this system. The constructor binds the controls to their columns and limits the text
 * lengths, and DoFormInit later fills the two lists.
 */
#include "basedata/funds/markets/MAVUInterfaceRelationEdit.h"

#include <QFormLayout>

#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

TMAVUInterfaceRelationEditForm::TMAVUInterfaceRelationEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner),
      cboRelationType(NewBoundControl<TQmComboBox>(pnlCtl, "cboRelationType", "C_RELATION_TYPE")),
      edtInterface(NewBoundControl<TQmEdit>(pnlCtl, "edtInterface", "VC_INTERFACE")),
      fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "VC_SYSTEM")),
      edtSummary(NewBoundControl<TQmEdit>(pnlCtl, "edtSummary", "VC_SUMMARY")) {
    setObjectName(QStringLiteral("frmMAVUInterfaceRelationEdit"));
    cboRelationType->setAllowEmpty(false);
    fmMarket->setAllowEmpty(false);
    // The market list is loaded through this callback when DoFormInit refreshes the picker.
    fmMarket->SetDataSource([] { return ForeignMarketPairs(QStringLiteral("4")); });
    edtInterface->SetMaxLength(64);
    edtSummary->SetMaxLength(256);
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("关系类型:"), cboRelationType);
    layout->addRow(QStringLiteral("外部接口值:"), edtInterface);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket);
    layout->addRow(QStringLiteral("备注:"), edtSummary);
}

void TMAVUInterfaceRelationEditForm::DoFormInit() {
    // The entry joins stored code and caption with a bar. The list frame tests for the same code
    // "0" when it translates the row.
    cboRelationType->SetItems({QStringLiteral("0|市场对应关系")});
    // Selecting needs the items in place, so it follows SetItems. Index 0 is the only entry.
    cboRelationType->SetItemIndex(0);
    fmMarket->Refresh();
}
