#pragma once

#include <QList>
#include <QString>

#include "platform/controls/GridRecords.h"

class QColor;
class TDBGridEh;
class TQmDataSet;

// The display rules of the cash window's grids: what a cell shows for its stored value. Sorting, export and the
// values other code reads stay the stored ones.

namespace cashtexts {

/// A display rule: the stored text of a field and the row it lies on give the shown text.
using TRule = TFieldText;

TRule DateText();
TRule TimeText();
TRule AmountText();
/// "N/A" on a row whose date is not its fund's business date, else the amount.
TRule BusinessDayAmountText();
TRule CurrencyText();
TRule FundNameText();
TRule DealFlagText();
TRule DelStatusText();
TRule EnablePointText();
TRule ReturnPointText();
TRule ReturnStateText();
/// A freeze record's expiry flag: '1' "到期后影响可用", anything else "到期后不影响可用".
TRule FreezeExpiryText();
/// The expiry flag of an operation: that of a freeze for codes 103 and 104, empty for the others.
TRule ExpiryEffectText();
TRule ShareChangeText();
/// The T+0 influence texts; each use writes `logPrefix` + the value to the host log at level 5.
TRule InfluenceT0Text(const QString& logPrefix);
TRule LinkStateText();
TRule YesNoText();

/// The print preview of a grid: landscape with 2 mm margins, under its title.
void PrintGrid(TDBGridEh* grid, const QString& title);

/// The rules of the position list's columns.
TFieldTexts PositionTexts();
/// The rules of the review list's columns.
TFieldTexts ReviewTexts();
/// The rules of the operation query's columns.
TFieldTexts OperationTexts();

/// One field of the review detail panel: its label, the row's field and the rule of its text (none: as stored).
struct TDetailField {
    QString label;
    QString field;
    TRule rule;
};
/// The 36 fields of the review detail panel in their order.
const QList<TDetailField>& CheckDetailFields();

} // namespace cashtexts
