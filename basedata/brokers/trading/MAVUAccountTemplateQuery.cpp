/*
 * Builds the query dialog for account templates by binding three edits to their columns.
 */
#include "basedata/brokers/trading/MAVUAccountTemplateQuery.h"

#include <QFormLayout>

#include "framework/templates/ControlBinding.h"
#include "platform/controls/QmEdit.h"

TMAVUAccountTemplateQueryForm::TMAVUAccountTemplateQueryForm(QWidget* owner) : TfrmBaseMgntQryTemplate(owner) {
    setObjectName(QStringLiteral("frmMAVUAccountTemplateQuery"));
    auto* form = new QFormLayout(pnlCtl);
    QmEdtTEMPLATE_ID = NewBoundRow<TQmEdit>(form, u"账户模板序号", "QmEdtTEMPLATE_ID", "L_ACCOUNT_TEMPLATE_ID");
    // The suffix after the bar selects a LIKE comparison; the id above has none and is compared
    // for equality.
    QmEdtCode = NewBoundRow<TQmEdit>(form, u"账户模板代码", "QmEdtCode", "VC_ACCOUNT_TEMPLATE_CODE|LIKE");
    QmEdtName = NewBoundRow<TQmEdit>(form, u"账户模板名称", "QmEdtName", "VC_ACCOUNT_TEMPLATE_NAME|LIKE");
    // Limits the id edit to integer input.
    QmEdtTEMPLATE_ID->SetKind(heInteger);
}
