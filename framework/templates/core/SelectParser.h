#pragma once

#include <QString>
#include <QStringList>

/// The forms SplitSelectItem gives of a select or table item.
enum TSelectItemForm { sfAlias = 1, sfExpression = 2, sfPair = 3 };

/// The alias, the expression or both ("expression|alias") of one select or table item, trimmed;
/// nothing for a blank item. The split point is the last blank or ')' outside quotes; without one
/// the item is its own alias and expression.
void SplitSelectItem(const QString& item, QStringList& list, TSelectItemForm form);

/// Splits a select text, upper-cased, into its select items (`fields`: pairs with `fieldPairs`,
/// else aliases with `aliasOnly`, else expressions), its table items (pairs) and the texts from
/// FROM, WHERE, GROUP BY and ORDER BY on, each up to the next. Keywords count only as whole words
/// outside brackets and quoted literals. Returns 1 parsed, 0 not a select or a list missing.
int ParseSQLText(const QString& sql, QStringList* tables, QStringList* fields, bool aliasOnly, bool& distinct,
                 QString& fromText, QString& whereText, QString& groupByText, QString& orderByText, bool fieldPairs);
