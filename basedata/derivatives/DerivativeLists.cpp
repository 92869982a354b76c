/*
 * Builds the market condition and contract type lists for the derivatives windows and presets
 * pickers and combos from them.
 */
#include "basedata/derivatives/DerivativeLists.h"

#include <QSignalBlocker>

#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"

// Items are "code|name" texts and the picker's value is the part before the bar. Only the upper
// end is tested, so `index` must not be negative.
void ChooseItem(TfmListFrame* picker, int index) {
    const QStringList items = picker->Items();
    picker->SetValue(index < items.size() ? items.at(index).section(u'|', 0, 0) : QString());
}

// The list is searched as one text: 'AB' matches the markets A and B.
QString MarketListCondition(const QString& markets) {
    return QStringLiteral("instr(") + QuotedStr(markets) + QStringLiteral(",c_market_no)>0");
}

QStringList ContractTypeItems(const QString& market) {
    return SelectItems(QStringLiteral(" select c_type, decode(c_type, '1', '期货', '2', '期权', '其他') TypeName  "
                                      "from tfuturekind where c_market_no= ") +
                       QuotedStr(market) + QStringLiteral(" group by c_type order by c_type "));
}

void ResetContractTypes(TQmComboBox* type, const QString& market) {
    // Signals stay blocked until the function returns, so a caller must itself refresh whatever
    // depends on the type.
    const QSignalBlocker quiet(type);
    type->SetItems(ContractTypeItems(market));
    type->SetItemIndex(0);
}
