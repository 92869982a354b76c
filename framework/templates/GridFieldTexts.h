#pragma once

#include <QString>
#include <QStringList>

#include "platform/controls/GridRecords.h"

class QColor;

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

/// The stored fields of grid row `row` (from 0) of a grid over a dataset, also those no column shows.
TRowField GridRowFields(TDBGridEh* grid, int row);
/// The text colour of a row of an operation list: olive for a void ('5') or deleted row, else blue for a passed
/// one ('3') and, with `refusedRed`, red for a refused one ('4'); other rows keep `text`.
void ReviewRowColour(const TRowField& row, bool refusedRed, QColor& text);
