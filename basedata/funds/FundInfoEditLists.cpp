/*
 * Builds picker lists from comma-separated text and from dictionary rows, and converts a check
 * combo's value between a run of one-character codes and the comma form. DictionaryNames works on
 * the items DictionaryItems has already filtered, so both leave out the "!" row.
 */
#include "basedata/funds/FundInfoEditLists.h"

#include "common/SysPublic.h"
#include "platform/controls/CachedLists.h"

QStringList SplitItems(const QString& items) {
    return items.split(u',', Qt::SkipEmptyParts);
}

// A code passes when only is empty or lists it and except does not list it: with only "1,2" and
// except "2", just item 1 is kept. The item "!" is dropped even when only names it.
QStringList DictionaryItems(int dictionary, const QString& only, const QString& except) {
    const QStringList kept = splitCodes(only);
    const QStringList dropped = splitCodes(except);
    QStringList items;
    for (const RDictionary& row : listedDictionaryItems(dictionary)) {
        if (row.c_lemma_item == u"!" || (!kept.isEmpty() && !kept.contains(row.c_lemma_item)) ||
            dropped.contains(row.c_lemma_item)) {
            continue;
        }
        items.append(row.c_lemma_item + u'|' + row.vc_item_name);
    }
    return items;
}

QStringList DictionaryNames(int dictionary) {
    QStringList names;
    for (const QString& item : DictionaryItems(dictionary)) {
        names.append(qmGetCol(item, 1));
    }
    return names;
}

namespace {

/// "1256" or "1,2,5,6" as the list of codes.
QString commaCodes(const QString& value) {
    QStringList codes;
    QString chars = value;
    chars.remove(u',');
    for (const QChar code : std::as_const(chars)) {
        codes.append(code);
    }
    return codes.join(u',');
}

} // namespace

// The checked codes "1,2,5,6" are given out as "1256"; the way back splits at each character, so a
// code must be exactly one character long.
QString TCodeCharsCombo::valueAsString() const {
    return Tqmcheckcombo::columnValue(0).remove(u',');
}

void TCodeCharsCombo::setValueAsString(const QString& value) {
    // A blank value unchecks every item.
    for (int i = 0; i < Count(); ++i) {
        SetChecked(i, false);
    }
    Tqmcheckcombo::setColumnValue(0, commaCodes(value));
}
