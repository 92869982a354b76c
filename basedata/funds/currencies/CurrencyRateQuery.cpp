/*
 * Builds the condition panel of the rate query and fills it when the form starts. The constructor
 * binds each control to its column name and lays it out; DoFormInit then loads the currencies and
 * the starting date.
 */
#include "basedata/funds/currencies/CurrencyRateQuery.h"

#include <QFormLayout>

#include "basedata/funds/currencies/CurrencyLists.h"
#include "common/comm/qmComm.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"

TCurrencyRateQueryForm::TCurrencyRateQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner),
      fmDicCurrencySource(NewBoundControl<TfmListFrame>(pnlCtl, "fmDicCurrencySource", "vc_currency_source")),
      fmDicCurrencyTarget(NewBoundControl<TfmListFrame>(pnlCtl, "fmDicCurrencyTarget", "vc_currency_target")),
      qmDate(NewBoundControl<TQmDateTimePicker>(pnlCtl, "qmDate", "l_date")),
      fmdicRateSet(NewBoundControl<TfmDictionary>(pnlCtl, "fmdicRateSet", "l_set_no")) {
    LayOutListFrames(pnlCtl, {{fmDicCurrencySource, "源币种:"}, {fmDicCurrencyTarget, "目标币种:"}});
    // The cast relies on LayOutListFrames having given the panel its form layout, so that call
    // must stay first.
    auto* layout = static_cast<QFormLayout*>(pnlCtl->layout());
    layout->addRow(QStringLiteral("日    期:"), qmDate);
    fmdicRateSet->SetMultiSelect(true);
    fmdicRateSet->SetDictionaryNo(60052);
    layout->addRow(QStringLiteral("汇率套号:"), fmdicRateSet);
    qmDate->SetShowCheckbox(true);
}

void TCurrencyRateQueryForm::DoFormInit() {
    const QStringList currencies = SelectItems(QString::fromUtf8(kMainCurrenciesSQL));
    // One select serves both lists.
    fmDicCurrencySource->SetItems(currencies);
    fmDicCurrencyTarget->SetItems(currencies);
    qmDate->SetDateInt(GetInitDate());
    // The picker shows the init date but starts unticked, so the date does not narrow the query
    // until the user ticks it.
    qmDate->SetChecked(false);
}
