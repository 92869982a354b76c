/*
 * Fills a query dialog with seven condition controls: each is made on the base form's panel with
 * an object name and a binding text, given its choices where it has a fixed list, and put into a
 * form layout beside a label.
 */
#include "tests/framework/templates/TestCurrencyQuery.h"

#include <QFormLayout>

#include "framework/templates/ControlBinding.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/QmSearchCombox.h"

// The base form is built before the members, so pnlCtl can serve as the panel here. A binding text
// names the field and, after a bar, an operator such as >= for the date; most bindings here give
// the field alone.
TTestCurrencyQueryForm::TTestCurrencyQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner),
      edtCurrencyNo(NewBoundControl<TQmEdit>(pnlCtl, "edtCurrencyNo", "vc_currency_no")),
      edtCurrencyName(NewBoundControl<TQmEdit>(pnlCtl, "edtCurrencyName", "vc_currency_name|LIKE||0")),
      cboUseFlag(NewBoundControl<TQmComboBox>(pnlCtl, "cboUseFlag", "c_use_flag")),
      chkcboPrecision(NewBoundControl<Tqmcheckcombo>(pnlCtl, "chkcboPrecision", "l_precision")),
      cboMainCurrency(NewBoundControl<TSeatCombox>(pnlCtl, "cboMainCurrency", "vc_main_currency")),
      dtpCheckDate(NewBoundControl<TQmDateTimePicker>(pnlCtl, "dtpCheckDate", "l_check_date|>=")),
      chkMainCurrency(NewBoundControl<TQmCheckBox>(pnlCtl, "chkMainCurrency", "")) {
    // An item is key|text. The first has an empty key, so 全部 stands for no particular flag.
    cboUseFlag->SetItems({QStringLiteral("|全部"), QStringLiteral("1|启用"), QStringLiteral("0|停用")});
    chkcboPrecision->SetItems({QStringLiteral("2|两位"), QStringLiteral("4|四位")});
    cboMainCurrency->SetMultiSelect(true);
    // The lambda captures nothing, so it may be called after this constructor has returned.
    cboMainCurrency->SetDataSource([] {
        return QList<QPair<QString, QString>>{{QStringLiteral("HKD"), QStringLiteral("港币")},
                                              {QStringLiteral("USD"), QStringLiteral("美元")}};
    });
    dtpCheckDate->SetShowCheckbox(true);
    dtpCheckDate->SetChecked(false);
    // Giving the panel to the layout's constructor installs the layout on it, and the panel then
    // owns the layout.
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("币种"), edtCurrencyNo);
    layout->addRow(QStringLiteral("名称"), edtCurrencyName);
    layout->addRow(QStringLiteral("状态"), cboUseFlag);
    layout->addRow(QStringLiteral("精度"), chkcboPrecision);
    layout->addRow(QStringLiteral("主币种"), cboMainCurrency);
    layout->addRow(QStringLiteral("日期"), dtpCheckDate);
    layout->addRow(QStringLiteral("本位币"), chkMainCurrency);
}
