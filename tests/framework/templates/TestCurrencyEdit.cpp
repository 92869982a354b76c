/*
 * Builds a small edit dialog for one currency on the edit template and describes the table it is
 * saved to. The constructor binds the controls to columns by name, and Tables() lists the same
 * columns, so a change to one needs its match in the other. The save hooks hand over to functions
 * a test may set.
 */
#include "tests/framework/templates/TestCurrencyEdit.h"

#include <QFormLayout>

#include "framework/templates/ControlBinding.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

// The template base is constructed first, so pnlCtl exists by the time the controls are made on
// it.
TTestCurrencyEditForm::TTestCurrencyEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner),
      edtCurrencyNo(NewBoundControl<TQmEdit>(pnlCtl, "edtCurrencyNo", "vc_currency_no")),
      edtCurrencyName(NewBoundControl<TQmEdit>(pnlCtl, "edtCurrencyName", "vc_currency_name")),
      edtCurrencyUnit(NewBoundControl<TQmEdit>(pnlCtl, "edtCurrencyUnit", "vc_currency_unit|1")),
      edtPrecision(NewBoundControl<TQmEdit>(pnlCtl, "edtPrecision", "l_precision")),
      edtExchangeUnit(NewBoundControl<TQmEdit>(pnlCtl, "edtExchangeUnit", "en_exchange_unit")),
      cboUseFlag(NewBoundControl<TQmComboBox>(pnlCtl, "cboUseFlag", "c_use_flag||0")) {
    edtPrecision->SetKind(heInteger);
    edtExchangeUnit->SetKind(heNumeric);
    edtExchangeUnit->SetNumericPrec(4);
    cboUseFlag->SetItems({QStringLiteral("1|启用"), QStringLiteral("0|停用")});
    // The layout belongs to pnlCtl, where the size tests find it through layout() to add a control
    // of their own.
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("币种"), edtCurrencyNo);
    layout->addRow(QStringLiteral("名称"), edtCurrencyName);
    layout->addRow(QStringLiteral("单位"), edtCurrencyUnit);
    layout->addRow(QStringLiteral("精度"), edtPrecision);
    layout->addRow(QStringLiteral("兑换单位"), edtExchangeUnit);
    layout->addRow(QStringLiteral("状态"), cboUseFlag);
}

TSQLParams TTestCurrencyEditForm::Tables() {
    // One name fills both name members of the field. Quoted is false for the numeric columns,
    // whose values go into the SQL without quotes.
    const auto field = [](const char* name, bool quoted) {
        return TSQLField{QString::fromLatin1(name), QString::fromLatin1(name), quoted};
    };
    const TSQLField no = field("vc_currency_no", true);
    const QList<TSQLField> rows = {field("vc_currency_name", true), field("vc_currency_unit", true),
                                   field("c_use_flag", true), field("l_precision", false),
                                   field("en_exchange_unit", false)};
    // The key column stands alone as the key, is left out of the second list and leads the third,
    // which joins both. The values are matched by position, so their order has to follow
    // TSQLParams.
    return {{QStringLiteral("tcurrencyinfo"),
             {no},
             rows,
             QList<TSQLField>{no} + rows,
             QStringLiteral("c_use_flag"),
             QStringLiteral("0")}};
}

void TTestCurrencyEditForm::DoBeforeSave() {
    if (beforeSave) {
        beforeSave();
    }
}

// Calling an empty std::function would throw, so without a hook the template's own conversion is
// used.
QString TTestCurrencyEditForm::SaveFieldValue(const QString& field, const QString& shown) const {
    return saveValue ? saveValue(field, shown) : TfrmBaseMgntOptTemplate::SaveFieldValue(field, shown);
}
