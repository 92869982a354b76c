/*
 * Splits and gathers the item lists that the fund dialog's controls show, and lets a check combo
 * hold codes stored side by side: its two value methods translate between "1256" and the base
 * class's "1,2,5,6".
 */
#include "basedata/funds/fund/FundInfoEditLists.h"

#include "common/syspublic/SysPublic.h"
#include "platform/controls/CachedLists.h"

QStringList SplitItems(const QString& items) {
    return items.split(u',', Qt::SkipEmptyParts);
}

QStringList DictionaryNames(int dictionary) {
    QStringList names;
    for (const auto& item : DictionaryPairs(dictionary)) {
        names.append(item.second);
    }
    return names;
}

namespace {

/// "1256" or "1,2,5,6" as the list of codes.
QString commaCodes(const QString& value) {
    QStringList codes;
    QString chars = value;
    // Commas go first, so both spellings give the same list; a blank value gives an empty string.
    chars.remove(u',');
    for (const QChar code : std::as_const(chars)) {
        codes.append(code);
    }
    return codes.join(u',');
}

} // namespace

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
