#pragma once

#include <QString>

class TfmListFrame;

// What the derivatives windows share on top of the pickers.

/// Chooses the picker's item at `index` (0 the first); nothing when it has no such item.
void ChooseItem(TfmListFrame* picker, int index);

/// The test that c_market_no lies in a market list: "instr(" + the quoted list + ",c_market_no)>0".
QString MarketListCondition(const QString& markets);
