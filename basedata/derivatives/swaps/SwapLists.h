#pragma once

#include <initializer_list>
#include <span>

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/controls/GridRecords.h"

class TDBGridEh;
class TQmEdit;

// What the margin and swap windows share: fractions stored, percents shown and entered.

/// The number `text` times `factor` in its shortest decimal form; `text` itself when it is no number.
QString ScaledText(const QString& text, double factor);
/// A handler showing a stored fraction as a percent in its shortest decimal form (empty stays empty).
TFieldText PercentText();
/// A handler showing a stored fraction times 100 as `format` with grouped thousands and `decimals` places.
TFieldText GroupedPercentText(int decimals);
/// A percent edit: numeric, `decimals` places, from `min` to `max`, at most `length` characters.
void SetPercentEdit(TQmEdit* edit, int decimals, double min, double max, int length);
/// The grid's column titles with "@JJ@" replaced by the fund word.
void ShowFundWord(TDBGridEh* grid);

/// (field, caption) rows of a contract list.
using TContractColumnRows = std::span<const char* const[2]>;
/// The columns both contract lists begin with: date, contract, fund and asset unit.
TContractColumnRows ContractHeadColumns();
/// The margin, credit and interest columns both contract lists show after the currency.
TContractColumnRows ContractMarginColumns();
/// The dates, status and remark both contract lists end with.
TContractColumnRows ContractEndColumns();

/// The grid columns of a contract list, one per (field, caption) row of `parts` in order, 100 wide; `saved` receives
/// the fields the table description saves: every field but the fund names ("VC_FUND_…") and those in `unsaved`.
QList<TColumnEh> ContractColumns(std::initializer_list<TContractColumnRows> parts, const QStringList& unsaved,
                                 QStringList& saved);
