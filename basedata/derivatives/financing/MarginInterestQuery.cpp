/*
 * Offers funds, rate types and currencies as conditions for the list of margin-financing rates,
 * each with multiple choice. The pickers are bound to their columns, and the template's own OK
 * handling makes the query from them. The funds come from the same statement as in the edit
 * dialog.
 */
#include "basedata/derivatives/financing/MarginInterestQuery.h"

#include <QFormLayout>
#include <QToolButton>

#include "basedata/derivatives/financing/MarginInterestEdit.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"

TMarginInterestQueryForm::TMarginInterestQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmFund(NewBoundControl<TfmListFrame>(pnlCtl, "fmFund", "L_FUND_ID")),
      fmRateType(NewBoundControl<TfmListFrame>(pnlCtl, "fmRateType", "L_RATE_TYPE")),
      fmCurrency(NewBoundControl<TfmListFrame>(pnlCtl, "fmCurrency", "VC_CURRENCY_NO")),
      fmAsset(NewBoundControl<TfmAsset>(pnlCtl, "fmAsset", "")) {
    setObjectName(QStringLiteral("frmMarginInterestQuery"));
    setWindowTitle(QStringLiteral("利率设置查询"));
    for (TfmListFrame* picker : {fmFund, fmRateType, fmCurrency}) {
        picker->SetMultiSelect(true);
    }
    fmFund->SetDataSource([] { return SelectPairs(QString::fromUtf8(kCreditFundsSQL)); });
    // All three rate types can be queried, although the edit dialog offers only type 2.
    fmRateType->SetItems({QStringLiteral("1|活期"), QStringLiteral("2|融资利率"), QStringLiteral("3|罚息利率")});
    fmCurrency->SetDataSource([] { return CurrencyPairs(); });
    fmAsset->setEnabled(false);
    spbFav->hide();
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("基金:"), fmFund);
    layout->addRow(QStringLiteral("利率类别:"), fmRateType);
    layout->addRow(QStringLiteral("币    种:"), fmCurrency);
    layout->addRow(QStringLiteral("资产单元:"), fmAsset);
}

// Loads the two lists that come from a data source; the rate types are fixed items and need no
// refresh.
void TMarginInterestQueryForm::DoFormInit() {
    fmFund->Refresh();
    fmCurrency->Refresh();
}
