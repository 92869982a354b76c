#include "basedata/derivatives/DerivativeLists.h"

#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"

void ChooseItem(TfmListFrame* picker, int index) {
    const QStringList items = picker->Items();
    picker->SetValue(index < items.size() ? items.at(index).section(u'|', 0, 0) : QString());
}

QString MarketListCondition(const QString& markets) {
    return QStringLiteral("instr(") + QuotedStr(markets) + QStringLiteral(",c_market_no)>0");
}
