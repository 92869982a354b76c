#pragma once

#include <QString>
#include <QStringList>

class TQmComboBox;
class TfmListFrame;

// What the derivatives windows share on top of the pickers.

/// Chooses the picker's item at `index` (0 the first); nothing when it has no such item.
void ChooseItem(TfmListFrame* picker, int index);

/// The test that c_market_no lies in a market list: "instr(" + the quoted list + ",c_market_no)>0".
QString MarketListCondition(const QString& markets);

/// The contract types of the market's kinds, "code|name" ('1' futures, '2' options), as the contract-rule and
/// rule-detail dialogs list them.
QStringList ContractTypeItems(const QString& market);
/// The contract types of the market listed in `type` and the first one chosen, without running the combo's
/// change handler.
void ResetContractTypes(TQmComboBox* type, const QString& market);
