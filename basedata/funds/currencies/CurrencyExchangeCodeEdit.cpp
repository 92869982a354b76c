/*
 * Implements the dialog for adding or changing a currency exchange code. The constructor creates
 * and limits the controls, DoFormInit loads the currencies and sets the starting values, and
 * DoCheckInput decides whether the input may be accepted. An event filter on the code field keeps
 * the comma key out while typing.
 */
#include "basedata/funds/currencies/CurrencyExchangeCodeEdit.h"

#include <QFormLayout>
#include <QKeyEvent>

#include "basedata/funds/currencies/CurrencyLists.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

TCurrencyExchangeCodeEditForm::TCurrencyExchangeCodeEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner),
      edtExchangeCode(NewBoundControl<TQmEdit>(pnlCtl, "edtExchangeCode", "vc_exchange_code")),
      cboCodeType(NewBoundControl<TQmComboBox>(pnlCtl, "cboCodeType", "c_code_type")),
      cboCurrencySource(NewBoundControl<TQmComboBox>(pnlCtl, "cboCurrencySource", "vc_currency_source")),
      cboCurrencyTarget(NewBoundControl<TQmComboBox>(pnlCtl, "cboCurrencyTarget", "vc_currency_target")),
      edtUnitAmount(NewBoundControl<TQmEdit>(pnlCtl, "edtUnitAmount", "l_unit_amount")) {
    edtExchangeCode->SetMaxLength(32);
    // The explicit list type is needed because the controls are of different classes and share
    // only the base TQmControl.
    for (TQmControl* required : std::initializer_list<TQmControl*>{edtExchangeCode, cboCodeType, cboCurrencySource,
                                                                   cboCurrencyTarget, edtUnitAmount}) {
        required->setAllowEmpty(false);
    }
    // Key presses reach this form before the edit only because of this call; without it
    // eventFilter would not see them.
    edtExchangeCode->installEventFilter(this);
    cboCodeType->SetItems(CodeTypeItems());
    edtUnitAmount->SetKind(heInteger);
    // The amount starts at 1, which is also its lowest value, so zero and negative amounts are out
    // of range.
    edtUnitAmount->SetMin(1);
    edtUnitAmount->SetAsString(QStringLiteral("1"));
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("兑换代码"), edtExchangeCode);
    layout->addRow(QStringLiteral("编码类型"), cboCodeType);
    layout->addRow(QStringLiteral("源币种"), cboCurrencySource);
    layout->addRow(QStringLiteral("目标币种"), cboCurrencyTarget);
    layout->addRow(QStringLiteral("单位数量"), edtUnitAmount);
}

bool TCurrencyExchangeCodeEditForm::edtExchangeCodeKeyPress(QKeyEvent* event) const {
    return event->text() == u",";
}

bool TCurrencyExchangeCodeEditForm::eventFilter(QObject* watched, QEvent* event) {
    // The event type is tested before the cast, which is valid only for key events.
    if (watched == edtExchangeCode && event->type() == QEvent::KeyPress &&
        edtExchangeCodeKeyPress(static_cast<QKeyEvent*>(event))) {
        // Returning true ends the event here, so the comma never reaches the edit. All other
        // events go on to the base filter.
        return true;
    }
    return TfrmBaseMgntOptTemplate::eventFilter(watched, event);
}

void TCurrencyExchangeCodeEditForm::DoFormInit() {
    const QStringList currencies =
        SelectItems(QStringLiteral("select c.vc_currency_no, c.vc_currency_name  from tcurrencyinfo c"));
    // Source and target share one list; that they differ is checked only in DoCheckInput.
    cboCurrencySource->SetItems(currencies);
    cboCurrencyTarget->SetItems(currencies);
    // A new form proposes code type 1 from CNY to USD, a pair that passes the check for equal
    // currencies.
    cboCodeType->setValueAsString(QStringLiteral("1"));
    cboCurrencySource->setValueAsString(QStringLiteral("CNY"));
    cboCurrencyTarget->setValueAsString(QStringLiteral("USD"));
    // The upper limit is ten digits long.
    edtUnitAmount->SetMax(9999999999.0);
}

// Returns 1 to accept the input and 0 after telling the user why not. Equal currencies are refused
// first, without a database query.
int TCurrencyExchangeCodeEditForm::DoCheckInput() {
    const QString source = cboCurrencySource->GetAsString();
    const QString target = cboCurrencyTarget->GetAsString();
    if (source == target) {
        ShowInfoBox(QStringLiteral("源币种和目标币种不能相同!"));
        return 0;
    }
    // Counts other codes for the same pair and type. If code A exists for CNY to USD with type 1,
    // entering B for that pair and type counts 1 and is refused, while changing A itself counts 0
    // because its own code is excluded. USD to CNY is a different pair and does not clash.
    const QString count =
        QStringLiteral(" select count(*) from tcurrencyexchangecode t  where t.vc_currency_source = ") +
        QuotedStr(source) + QStringLiteral(" and t.vc_currency_target = ") + QuotedStr(target) +
        QStringLiteral(" and t.vc_exchange_code <> ") + QuotedStr(edtExchangeCode->GetAsString()) +
        QStringLiteral(" and t.c_code_type = ") + QuotedStr(cboCodeType->GetAsString());
    if (ExecuteSQL(count).toInt() > 0) {
        ShowErrorBox(QStringLiteral("已经存在该记录!"));
        return 0;
    }
    return 1;
}
