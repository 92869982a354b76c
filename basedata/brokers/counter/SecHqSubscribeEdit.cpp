/*
 * Runs the dialog that adds or modifies one subscription of a security through an account. Picking
 * an account fills the disabled broker and branch edits from the columns of the chosen entry, and
 * validating the security copies its inner code into a hidden bound edit. The account list is
 * loaded when the form is initialised and again for an add, while a modify selects the account
 * named in the dialog text. OK checks account, code type and status before the base template takes
 * over.
 */
#include "basedata/brokers/counter/SecHqSubscribeEdit.h"

#include <QFormLayout>

#include "common/comm/qmComm.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"

namespace {

// These positions index the select list in fillAccounts, where column 1 is the text "account
// branch-name". Reordering that select without changing them would write the wrong values into the
// broker and branch edits.
constexpr int kAccountColumn = 0;
constexpr int kBranchColumn = 2;
constexpr int kBrokerColumn = 3;

} // namespace

int EditSubscription(QString& key, const TEditDlgParams& params, const TSQLParams& tables, const TEditDlgFlags& flags,
                     TMgntLogs& logs) {
    return TemplateEditDialog<TEditSecHqSubscribeForm>()(key, params, tables, flags, logs);
}

TEditSecHqSubscribeForm::TEditSecHqSubscribeForm(QWidget* owner) : TfrmBaseMgntOptTemplate(owner) {
    setObjectName(QStringLiteral("EditSecHqSubscribeForm"));
    setWindowTitle(QStringLiteral("现货行情订阅代码"));
    auto* form = new QFormLayout(pnlCtl);
    edtEdtBrokerNo = NewBoundRow<TQmEdit>(form, u"券商编号:", "edtEdtBrokerNo", "vc_broker_no");
    edtEdtBranchNo = NewBoundRow<TQmEdit>(form, u"营业部序号:", "edtEdtBranchNo", "l_securities_branch");
    CaptialAccount = NewBoundRow<TfmListFrame>(form, u"柜台账户:", "CaptialAccount", "VC_CAPITAL_ACCOUNT");
    // The picker is bound to no field; the hidden edtInterCode below carries its inner code to
    // vc_inter_code.
    fmWzStockCode1 = NewBoundRow<TfmWzStockCode>(form, u"证券代码:", "fmWzStockCode1", "");
    edtInterCode = NewBoundControl<TQmEdit>(pnlCtl, "edtInterCode", "vc_inter_code");
    edtInterCode->hide();
    cmbCodeFlag = NewBoundRow<TQmComboBox>(form, u"代码类型:", "cmbCodeFlag", "c_stock_code_flag");
    cmbStatus = NewBoundRow<TQmComboBox>(form, u"记录状态:", "cmbStatus", "c_status");
    DisableControls({edtEdtBrokerNo, edtEdtBranchNo});
    fmWzStockCode1->SetStockTypeExcept(QStringLiteral("R,v,W,21"));
    fmWzStockCode1->SetCodeLength(20);
    fmWzStockCode1->SetCheckExist(true);
    fmWzStockCode1->setAllowEmpty(false);
    cmbCodeFlag->SetItems({QStringLiteral("0|证券代码(申报代码)"), QStringLiteral("1|RIC代码"),
                           QStringLiteral("2|Bloomberg码"), QStringLiteral("3|CUSIP码"), QStringLiteral("4|SEDOL码"),
                           QStringLiteral("5|ISIN码")});
    cmbStatus->SetItems({QStringLiteral("0|作废"), QStringLiteral("1|正常")});
    // Neither box starts with a choice, so the operator has to pick a code type and a status,
    // which btnOkClick insists on.
    for (QComboBox* box : {static_cast<QComboBox*>(cmbCodeFlag), static_cast<QComboBox*>(cmbStatus)}) {
        box->setCurrentIndex(-1);
    }
    fmWzStockCode1->setOnValidate([this] { return fmWzStockCode1Validate(); });
    CaptialAccount->setOnChange([this] { CaptialAccountChange(); });
}

void TEditSecHqSubscribeForm::fillAccounts() {
    QString sql = QStringLiteral("select a.vc_capital_account, a.vc_capital_account||' '||c.vc_branch_name, "
                                 "a.l_securities_branch, a.vc_broker_no from TMAVUCOUNTERACCOUNTINFO a, "
                                 "TSECURITIESBRANCH c where a.C_ACCOUNT_TYPE='1' and "
                                 "c.l_serial_no = a.l_securities_branch");
    const QStringList fields = DialogText.split(u'|');
    // Two fields such as "12|B7" limit the list to that branch and broker; a row's three fields
    // "12|B7|A100" leave it unlimited. The branch goes through toLongLong, which yields 0 for text
    // that is no number, so only a number enters the statement there, while the broker is quoted
    // as a string.
    if (fields.size() == 2 && !fields.at(0).isEmpty()) {
        sql += QStringLiteral(" and a.l_securities_branch = ") + QString::number(fields.at(0).toLongLong()) +
               QStringLiteral(" and a.vc_broker_no = ") + QuotedStr(fields.at(1));
    }
    QStringList items;
    // The sort order is added last because the optional conditions above must still belong to the
    // where clause. The 4 matches the four selected columns.
    FillStringsFromSQL(sql + QStringLiteral(" order by a.vc_capital_account, a.l_securities_branch"), items, u'|', 4);
    CaptialAccount->SetItems(items);
}

void TEditSecHqSubscribeForm::DoFormInit() {
    TfrmBaseMgntOptTemplate::DoFormInit();
    fillAccounts();
}

void TEditSecHqSubscribeForm::DoAddInit() {
    TfrmBaseMgntOptTemplate::DoAddInit();
    // Loads the list again after the base's add initialisation, so that it follows the dialog text
    // as it is by then.
    fillAccounts();
}

void TEditSecHqSubscribeForm::DoModifyInit() {
    TfrmBaseMgntOptTemplate::DoModifyInit();
    // The third field of "branch|broker|account" is the account of the row being modified. The
    // subscription list puts that text together before it opens the dialog.
    CaptialAccount->SetValue(SplitField(DialogText, 2, u'|'));
}

bool TEditSecHqSubscribeForm::fmWzStockCode1Validate() {
    // This copy is what links the chosen security to the bound field. The handler itself rejects
    // nothing; the existence check and the ban on an empty code are set on the picker in the
    // constructor.
    edtInterCode->SetAsString(fmWzStockCode1->GetInterCode());
    return true;
}

void TEditSecHqSubscribeForm::CaptialAccountChange() {
    // With no account chosen, the broker and branch keep their earlier values; btnOkClick stops an
    // entry without an account.
    if (CaptialAccount->GetValue().isEmpty()) {
        return;
    }
    edtEdtBrokerNo->SetAsString(CaptialAccount->columnValue(kBrokerColumn));
    edtEdtBranchNo->SetAsString(CaptialAccount->columnValue(kBranchColumn));
    edtEdtBrokerNo->update();
    edtEdtBranchNo->update();
}

void TEditSecHqSubscribeForm::btnOkClick(QObject* sender) {
    // The checks stop at the first gap and move the focus to that control. The base's OK handling
    // is reached only when all three values are present.
    if (CaptialAccount->columnValue(kAccountColumn).isEmpty()) {
        ShowInfoBox(QStringLiteral("柜台行情帐号不能为空!"));
        CaptialAccount->setFocus();
        return;
    }
    if (cmbCodeFlag->GetAsString().isEmpty()) {
        ShowInfoBox(QStringLiteral("代码类型不能为空!"));
        cmbCodeFlag->setFocus();
        return;
    }
    if (cmbStatus->GetAsString().isEmpty()) {
        ShowInfoBox(QStringLiteral("记录状态不能为空!"));
        cmbStatus->setFocus();
        return;
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}
