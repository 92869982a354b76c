/*
 * Supplies the formatters that turn stored codes, dates, times and months into the texts of the
 * foreign contract lists. Each function returns a callable that works from the cell's text alone
 * and ignores the row's field access.
 */
#include "basedata/derivatives/contracts/ForeignContractTexts.h"

#include "platform/controls/IntDateTimeText.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Surrounding blanks are allowed; an empty text is no integer.
bool isInt64(const QString& text) {
    bool ok = false;
    text.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

TFieldText CachedStockText(bool name) {
    return [name](const QString& code, const TRowField&) {
        if (code.isEmpty()) {
            return QString();
        }
        const RStockInfo stock = StockInfoA(code);
        return name ? stock.vc_stock_name : stock.vc_report_code;
    };
}

TFieldText CurrencyNameText() {
    return [](const QString& currency, const TRowField&) {
        return currency.isEmpty() ? QString() : CurrencyInfoA(currency).vc_currency_name;
    };
}

TFieldText DateText() {
    return [](const QString& date, const TRowField&) { return IntDateText(date); };
}

TFieldText TimeText() {
    return [](const QString& time, const TRowField&) { return IntTimeText(time); };
}

TFieldText MonthText() {
    return [](const QString& month, const TRowField&) {
        if (!isInt64(month)) {
            return month;
        }
        // Padding to six digits keeps the split valid for short numbers: "202406" gives "2024-06"
        // and "5" gives "0000-05". Texts that are no integer were returned unchanged above.
        const QString digits = QString::number(month.trimmed().toLongLong()).rightJustified(6, u'0');
        return digits.left(digits.size() - 2) + QStringLiteral("-") + digits.right(2);
    };
}
