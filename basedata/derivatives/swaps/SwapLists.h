#pragma once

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

/// The grid columns of a contract list, one per (field, caption) row, 100 wide; `saved` receives the fields the
/// table description saves: every field but the fund names ("VC_FUND_…") and those in `unsaved`.
QList<TColumnEh> ContractColumns(std::span<const char* const[2]> rows, const QStringList& unsaved, QStringList& saved);
