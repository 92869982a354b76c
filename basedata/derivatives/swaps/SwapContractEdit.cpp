/*
 * Edits a broker-side swap contract. Terms holds the shared contract fields, and this form adds
 * capital account, custody type and institution. The fund and asset unit decide which accounts are
 * offered, and the custody type decides whether fmSource lists brokers or banks. On OK the terms
 * are checked, a new contract gets its number and the dates are stored before the template's
 * handler runs.
 */
#include "basedata/derivatives/swaps/SwapContractEdit.h"

#include <QFormLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

QStringList CustodyTypeItems() {
    // fmTypeChange compares the codes before the '|', so a change to "1" or "2" has to be made
    // there too.
    return {QStringLiteral("1|券商托管"), QStringLiteral("2|托管行托管")};
}

TSwapContractEditForm::TSwapContractEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), Terms(pnlCtl, "l_fund_id"),
      fmCapitalAccount(NewBoundControl<TfmListFrame>(pnlCtl, "fmCapitalAccount", "vc_capital_account")),
      fmType(NewBoundControl<TfmListFrame>(pnlCtl, "fmType", "c_type")),
      fmSource(NewBoundControl<TfmListFrame>(pnlCtl, "fmSource", "vc_source_no")) {
    setObjectName(QStringLiteral("frmSwapContractEdit"));
    fmType->SetItems(CustodyTypeItems());
    fmType->setOnChange([this] { fmTypeChange(); });
    Terms.fmAsset->setOnChange([this] { fmAssetChange(); });
    fmCapitalAccount->setOnValidate([this] { return fmCapitalAccountValidate(); });
    for (TQmControl* required : std::initializer_list<TQmControl*>{fmCapitalAccount, fmType, fmSource}) {
        required->setAllowEmpty(false);
    }
    auto* layout = new QFormLayout(pnlCtl);
    Terms.AddRows(layout, {{QStringLiteral("资金账号:"), fmCapitalAccount},
                           {QStringLiteral("托管方式:"), fmType},
                           {QStringLiteral("机构编号:"), fmSource}});
}

void TSwapContractEditForm::DoFormInit() {
    Terms.FormInit();
}

void TSwapContractEditForm::DoAddInit() {
    Terms.AddInit();
}

void TSwapContractEditForm::DoModifyInit() {
    // Account and institution are saved first because refilling their lists below may drop the
    // selection; they are put back once the lists match the loaded fund, asset unit and type.
    const QString account = fmCapitalAccount->GetValue();
    const QString source = fmSource->GetValue();
    fmAssetChange();
    fmTypeChange();
    fmCapitalAccount->SetValue(account);
    fmSource->SetValue(source);
    Terms.ModifyInit();
    for (TfmListFrame* locked : {fmType, fmSource, fmCapitalAccount}) {
        // Custody type, institution and account are fixed once a contract exists; only adding lets
        // the user choose them.
        GreyControl(locked);
    }
}

void TSwapContractEditForm::fmAssetChange() {
    // A credit asset unit trades on its futures capital account.
    QStringList accounts;
    for (const QString& account :
         SelectItems(QStringLiteral("select case when a.c_credit_asset='0' then  a.vc_capital_account  else "
                                    "a.vc_capital_account_qh end vc_capital_account, '' from tasset a  where "
                                    "a.l_fund_id=") +
                     QuotedStr(Terms.fmFund->GetValue()) + QStringLiteral(" and a.l_asset_id=") +
                     QuotedStr(Terms.fmAsset->GetValue()))) {
        const QString code = account.section(u'|', 0, 0);
        // The query returns a blank text beside the account, so the code is repeated as its own
        // caption: 8001 becomes "8001|8001".
        accounts.append(code + u'|' + code);
    }
    // If no asset unit matches, the list becomes empty.
    fmCapitalAccount->SetItems(accounts);
}

void TSwapContractEditForm::fmTypeChange() {
    const QString type = fmType->GetValue();
    // Type "1" offers brokers according to the chosen fund and type "2" offers all banks; any
    // other value leaves the present list alone.
    if (type == u"1") {
        fmSource->SetItems(SelectItems(BrokerRuleSQL(Terms.fmFund->GetValue())));
    } else if (type == u"2") {
        fmSource->SetItems(
            SelectItems(QStringLiteral("select a.l_bank_no,a.vc_bank_name from tbankinfo a order by a.l_bank_no ")));
    }
}

bool TSwapContractEditForm::fmCapitalAccountValidate() {
    // Trimming makes an account of blanks count as empty.
    if (fmCapitalAccount->GetValue().trimmed().isEmpty()) {
        ShowInfoBox(QStringLiteral("资金账号不能为空！"));
        return false;
    }
    return true;
}

void TSwapContractEditForm::btnOkClick(QObject* sender) {
    // Checked before a number is drawn, so refused terms use up none.
    if (!Terms.CheckOk()) {
        return;
    }
    // Only a new contract draws a number; a modified one keeps its own. The sequence advances on
    // every draw, so an entry abandoned after this point leaves a gap.
    if (Mode == TEditMode::Add) {
        Terms.edtContractId->SetAsString(
            ExecuteSQL(QStringLiteral(" select SWAPCONTRACTID.nextval from dual")).toString());
    }
    // Number and dates must be in their controls before the template's handler takes over.
    Terms.StoreDates();
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}
