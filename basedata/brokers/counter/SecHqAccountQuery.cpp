/*
 * Builds the counter-account query form, whose account number is matched with "like", while broker
 * and branch sit in hidden edits that the dialog text fills.
 */
#include "basedata/brokers/counter/SecHqAccountQuery.h"

#include <QFormLayout>

#include "common/comm/qmComm.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/QmEdit.h"

TQuerySecHqAccountForm::TQuerySecHqAccountForm(QWidget* owner) : TfrmBaseMgntQryTemplate(owner) {
    setObjectName(QStringLiteral("QuerySecHqAccountForm"));
    auto* form = new QFormLayout(pnlCtl);
    EdtCapAccount = NewBoundRow<TQmEdit>(form, u"柜台账号:", "EdtCapAccount", "vc_capital_account|like");
    edtBrokerNo = NewBoundControl<TQmEdit>(pnlCtl, "edtBrokerNo", "vc_broker_no");
    edtBranchNo = NewBoundControl<TQmEdit>(pnlCtl, "edtBranchNo", "l_securities_branch");
    EdtCapAccount->SetMaxLength(32);
    edtBrokerNo->hide();
    edtBranchNo->hide();
}

void TQuerySecHqAccountForm::DoAfterLoadCondition() {
    // The text is branch, then broker, then account: "12|B7" has no third field, so branch 12 and
    // broker B7 become conditions, while "12|B7|A100" sets neither.
    if (!DialogText.isEmpty() && SplitField(DialogText, 2, u'|').isEmpty()) {
        edtBrokerNo->SetAsString(SplitField(DialogText, 1, u'|'));
        edtBranchNo->SetAsString(SplitField(DialogText, 0, u'|'));
    }
}
