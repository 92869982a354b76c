#pragma once

#include <QSizeF>

// How a grid's printed columns go onto pages when its print settings give no page layout: on landscape pages
// when the table is wider than tall or than a portrait page, scaled down to the page width, never below a
// readable text size (a table still wider then wraps its cells within the page width).

/// The smallest text a printed grid is scaled down to, in points.
inline constexpr double kMinPrintFontPoints = 7;

/// The table (the printed columns' widths, the rows' height) is printed on landscape pages; sizes in one unit.
bool PrintLandscape(const QSizeF& table, const QSizeF& portraitPage);
/// The factor (at most 1) from a table `tableWidth` wide with text `fontPoints` high to the page `pageWidth`
/// wide: the page width over the table width, but not below what keeps the text kMinPrintFontPoints high.
double PrintScale(double tableWidth, double pageWidth, double fontPoints);
