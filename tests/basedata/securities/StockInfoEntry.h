#pragma once

#include <QString>

#include "basedata/securities/stockinfo/StockInfoEdit.h"
#include "platform/controls/QmEdit.h"

/// The amounts a new security requires that its type does not give: the tradable shares and the
/// buying and selling units.
inline void enterRequiredAmounts(TStockInfoEditForm& form) {
    form.edtTurnoverAmount->SetAsString(QStringLiteral("0"));
    form.edtBuyUnit->SetAsString(QStringLiteral("100"));
    form.edtSaleUnit->SetAsString(QStringLiteral("1"));
}
