#include "framework/templates/GridFieldTexts.h"

#include "framework/templates/PickerLists.h"
#include "platform/controls/DBGridEh.h"
#include "platform/memtable/Tabmem.h"

QString ItemName(const QStringList& items, const QString& code, const QString& fallback) {
    for (const QString& item : items) {
        if (item.section(u'|', 0, 0) == code) {
            return item.section(u'|', 1);
        }
    }
    return fallback;
}

TFieldText ItemText(const QStringList& items) {
    return [items](const QString& text, const TRowField&) { return ItemName(items, text); };
}

TFieldText YesNoText() {
    return ItemText(YesNoItems());
}

TFieldText DictionaryText(int dictionary) {
    return [dictionary](const QString& text, const TRowField&) {
        return text.isEmpty() ? QString() : DictionaryA(dictionary, text).vc_item_name;
    };
}

QString DictionaryNames(int dictionary, const QString& codes) {
    QStringList names;
    for (const QString& code : codes.split(u',', Qt::SkipEmptyParts)) {
        names.append(DictionaryA(dictionary, code.trimmed()).vc_item_name);
    }
    return names.join(u',');
}

TFieldText DictionaryListText(int dictionary) {
    return [dictionary](const QString& text, const TRowField&) { return DictionaryNames(dictionary, text); };
}

TFieldText MarketNameText() {
    return [](const QString& text, const TRowField&) {
        return text.isEmpty() ? QString() : MarketInfoA(text).vc_market_name;
    };
}

void ShowRowCountFooter(TDBGridEh* grid) {
    TColumnEh& first = grid->Column(0);
    first.FooterValueType = fvtCount;
    first.FooterText = QStringLiteral("共 # 条");
    grid->setFooterRowCount(1);
}
