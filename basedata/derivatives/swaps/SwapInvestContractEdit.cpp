/*
 * Provides the dialog for an investor-side swap contract, adding interest settings to the shared
 * terms. The parent contract arrives in Params.DialogText as contract|fund|currency, and a new
 * contract takes its number, fund and currency from there. On OK the asset unit must first have a
 * cash record in the currency, then the shared checks run, the dates are converted and the
 * template saves.
 */
#include "basedata/derivatives/swaps/SwapInvestContractEdit.h"

#include <QFormLayout>

#include "basedata/derivatives/DerivativeLists.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"

QStringList InterestCalTypeItems() {
    return {QStringLiteral("1|负债汇总为账户币种计算利息"), QStringLiteral("2|负债按币种计算利息")};
}

QStringList InterestImpactItems() {
    return {QStringLiteral("1|影响头寸"), QStringLiteral("2|不影响头寸")};
}

// The terms get an empty fund keyword, so the fund picker is bound to no column and both init
// methods set it from DialogText.
TSwapInvestContractEditForm::TSwapInvestContractEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), Terms(pnlCtl, ""),
      fmInterestCalType(NewBoundControl<TfmListFrame>(pnlCtl, "fmInterestCalType", "c_interest_cal_type")),
      fmInterestImpactCash(NewBoundControl<TfmListFrame>(pnlCtl, "fmInterestImpactCash", "c_interest_impact_cash")),
      fmInterestPayType(NewBoundControl<TfmListFrame>(pnlCtl, "fmInterestPayType", "c_interest_pay_type")),
      dtpPayDate(NewBoundControl<TQmDateTimePicker>(pnlCtl, "dtpPayDate", "l_pay_date")) {
    setObjectName(QStringLiteral("frmSwapInvestContractEdit"));
    fmInterestCalType->SetItems(InterestCalTypeItems());
    fmInterestImpactCash->SetItems(InterestImpactItems());
    fmInterestPayType->SetItems({QStringLiteral("1|按月计提")});
    auto* layout = new QFormLayout(pnlCtl);
    Terms.AddRows(layout, {{QStringLiteral("利息计息方式:"), fmInterestCalType},
                           {QStringLiteral("是否影响资金可用头寸:"), fmInterestImpactCash},
                           {QStringLiteral("利息偿还方式:"), fmInterestPayType},
                           {QStringLiteral("利息偿还日:"), dtpPayDate}});
}

void TSwapInvestContractEditForm::DoFormInit() {
    Terms.FormInit();
    // There is a single way of paying interest, so it is chosen here and greyed.
    ChooseItem(fmInterestPayType, 0);
    GreyControl(fmInterestPayType);
    dtpPayDate->SetDateInt(GetBusinessDate());
}

void TSwapInvestContractEditForm::DoAddInit() {
    Terms.AddInit();
    const QString contract = Params.DialogText;
    // With no parent contract given, the fund and currency are left open to choice.
    if (contract.isEmpty()) {
        return;
    }
    // For example "15|1001|USD" gives contract 15, fund 1001 and currency USD.
    Terms.edtContractId->SetAsString(contract.section(u'|', 0, 0));
    Terms.fmFund->SetValue(contract.section(u'|', 1, 1));
    // Must follow SetValue, because it reads the fund from the picker to load the asset units and
    // the business date.
    Terms.FundChanged();
    Terms.fmCurrency->SetValue(contract.section(u'|', 2, 2));
    // Locked so that the new contract keeps the fund and currency of its parent.
    GreyControl(Terms.fmFund);
    GreyControl(Terms.fmCurrency);
}

void TSwapInvestContractEditForm::DoModifyInit() {
    // The loaded row does not fill the unbound fund picker, so the fund comes from the parent
    // contract.
    Terms.fmFund->SetValue(Params.DialogText.section(u'|', 1, 1));
    Terms.ModifyInit();
}

void TSwapInvestContractEditForm::btnOkClick(QObject* sender) {
    const int cash = ExecuteSQL(QStringLiteral("select count(*) from tassetday where l_fund_id = ") +
                                QuotedStr(Terms.fmFund->GetValue()) + QStringLiteral(" and l_asset_id=") +
                                QuotedStr(Terms.fmAsset->GetValue()) + QStringLiteral(" and vc_currency_no=") +
                                QuotedStr(Terms.fmCurrency->GetValue()) + QStringLiteral(" "))
                         .toInt();
    // No tassetday row for this fund, asset unit and currency means the save is refused; the
    // message names the menu where the record is maintained.
    if (cash <= 0) {
        ShowInfoBox(QStringLiteral(
            "不存在该币种的资金信息,请至菜单:基金财务-资金类管理-资金管理中维护该基金资产单元的币种资产信息"));
        return;
    }
    if (!Terms.CheckOk()) {
        return;
    }
    // Placed after both checks, so a refused OK leaves the dates readable in the open dialog.
    Terms.StoreDates();
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}
