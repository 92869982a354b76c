#pragma once

#include <QString>

// The display formats of the bond lists and dialogs: stored numbers and dates as the grids show them.

/// A stored number with thousands separators and `decimals` decimals ("#,##0.00000000" for 8); with
/// `trimZeros` the trailing zeros of the decimals go ("##,##0.###"). An empty text stays empty; a text that is
/// no number is shown as it is.
QString FormatNumberText(const QString& text, int decimals, bool trimZeros = false);
/// A stored fraction shown in percent (× 100) in that format; nothing for an empty (null) value.
QString FormatPercentText(const QString& text, int decimals, bool trimZeros = false);
/// The decimals of "百元债券利息(元)" on a row of market `market`: 8 for markets 1 and 2, 12 for every other
/// (markets 5, 6 and 7 have 12 of their own, the rest the general 12).
int BondInterestDecimals(const QString& market);
/// A stored yyyymmdd as "YYYY-MM-DD"; the stored text when it is no date. With `zeroEmpty` a 0 shows nothing.
QString FormatDateText(const QString& text, bool zeroEmpty = false);
