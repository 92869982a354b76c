/*
 * Each factory returns a function that turns the raw text of a grid cell into its display text and
 * leaves the row record unused. Parameters are captured by value, so the returned function stays
 * valid after the factory has returned.
 */
#include "basedata/securities/SecuritiesGridText.h"

#include <QLocale>
#include <QStringList>

#include "platform/controls/IntDateTimeText.h"
#include "platform/memtable/Tabmem.h"

namespace securities {

TFieldText CodeNames(const char* items) {
    // The list is split once per factory call, not once per cell.
    const QStringList list = QString::fromUtf8(items).split(u',');
    return [list](const QString& text, const TRowField&) {
        for (const QString& item : list) {
            if (item.section(u'|', 0, 0) == text) {
                // Everything after the first bar is the name, so a name may hold a bar but not a
                // comma. With duplicate codes the first item wins.
                return item.section(u'|', 1);
            }
        }
        return QString();
    };
}

TFieldText DictionaryNames(int dictionary) {
    return [dictionary](const QString& text, const TRowField&) {
        return text.trimmed().isEmpty() ? QString() : DictionaryA(dictionary, text).vc_item_name;
    };
}

TFieldText MarketNames() {
    return [](const QString& text, const TRowField&) {
        return text.isEmpty() ? QString() : MarketInfoA(text).vc_market_name;
    };
}

TFieldText CurrencyNames() {
    return [](const QString& text, const TRowField&) {
        return text.isEmpty() ? QString() : CurrencyInfoA(text).vc_currency_name;
    };
}

TFieldText NumberFormat(int decimals, double factor) {
    return [decimals, factor](const QString& text, const TRowField&) {
        if (text.trimmed().isEmpty()) {
            return QString();
        }
        // The fixed English locale keeps the comma grouping whatever the machine's settings:
        // "1234.5" with 2 decimals and factor 1 gives "1,234.50". Text that is not a number
        // converts to 0 and shows as zero.
        return QLocale(QLocale::English).toString(text.toDouble() * factor, 'f', decimals);
    };
}

TFieldText DateFormat() {
    return [](const QString& text, const TRowField&) { return IntDateText(text); };
}

TFieldText TimeFormat() {
    return [](const QString& text, const TRowField&) { return IntTimeText(text); };
}

} // namespace securities
