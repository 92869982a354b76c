#pragma once

#include <QString>
#include <QStringList>

#include "platform/controls/GridRecords.h"

class TDBGridEh;

// Display-text handlers of the list frames' grids (their fields' OnGetText handlers), for
// TGridRecords::setFieldTexts: the stored values stay in the dataset, the cells show the texts.

/// The name of `code` among "code|name" items; `fallback` when none matches.
QString ItemName(const QStringList& items, const QString& code, const QString& fallback = QString());
/// A handler naming the codes of the items, blank for any other.
TFieldText ItemText(const QStringList& items);
/// A handler showing "否" for "0" and "是" for "1", blank for any other.
TFieldText YesNoText();
/// A handler naming the items of a dictionary, blank for an unknown item.
TFieldText DictionaryText(int dictionary);
/// The names in a dictionary of a list of codes separated by ',', joined with ','.
QString DictionaryNames(int dictionary, const QString& codes);
/// A handler naming each code of a ','-list by a dictionary (DictionaryNames).
TFieldText DictionaryListText(int dictionary);
/// A handler naming a market number by the cached market.
TFieldText MarketNameText();

/// One footer row under the grid, its first column counting the rows ("共 # 条").
void ShowRowCountFooter(TDBGridEh* grid);
