/*
 * Supplies a select of main currencies, a form layout for query conditions, a fixed list of code
 * types and a PL/SQL block wrapper. The functions keep no state.
 */
#include "basedata/funds/currencies/CurrencyLists.h"

#include <QFormLayout>
#include <QWidget>

#include "framework/templates/TemplatePublic.h"
#include "platform/controls/PickerFrames.h"

const char* const kMainCurrenciesSQL =
    "select vc_currency_no,vc_currency_name from tcurrencyinfo where c_use_flag = '1' "
    "and C_ISMAIN_CURRENCY = '1' order by vc_currency_no";

void LayOutListFrames(QWidget* panel, const QList<TCaptionedFrame>& frames) {
    auto* layout = new QFormLayout(panel);
    for (const TCaptionedFrame& row : frames) {
        row.frame->SetMultiSelect(true);
        layout->addRow(QString::fromUtf8(row.caption), row.frame);
    }
}

QStringList CodeTypeItems() {
    return {QStringLiteral("1|自定义"), QStringLiteral("2|路透"), QStringLiteral("3|彭博")};
}

// The statements must end with their own semicolon, since commit follows directly. After the
// rollback, raise hands the error on to the caller.
QString RateBlock(const QString& statements) {
    return QStringLiteral(" begin ") + statements +
           QStringLiteral(" commit; exception when others then rollback; raise; end;");
}
