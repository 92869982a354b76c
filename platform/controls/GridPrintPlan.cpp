/*
 * Chooses the page orientation and the shrink factor for printing a table.
 */
#include "platform/controls/GridPrintPlan.h"

#include <algorithm>

bool PrintLandscape(const QSizeF& table, const QSizeF& portraitPage) {
    return table.width() > table.height() || table.width() > portraitPage.width();
}

double PrintScale(double tableWidth, double pageWidth, double fontPoints) {
    if (tableWidth <= 0 || pageWidth <= 0) {
        return 1;
    }
    const double readable = fontPoints > kMinPrintFontPoints ? kMinPrintFontPoints / fontPoints : 1;
    // A table 2000 wide on a page of 1000 asks for 0.5, raised to the readable limit if that is
    // higher; a narrow table is never enlarged.
    return std::clamp(pageWidth / tableWidth, std::min(readable, 1.0), 1.0);
}
