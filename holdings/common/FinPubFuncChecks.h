#pragma once

#include <QString>

// The list checks and the quiet host log of the holdings routines, which the holdings windows use too.

namespace finpubfunc {

/// Writes a host-log line; a log writer that cannot be reached is ignored, so the routines that never raise
/// keep to it.
void LogQuietly(int level, const QString& text) noexcept;
/// A comma-separated list of integers (blanks around items allowed); false for an empty text.
bool IsIdList(const QString& ids);
/// A comma-separated list of codes made of letters, digits, '_', '-' and '.'; false for an empty text.
bool IsCodeList(const QString& codes);
/// The ids or codes of a checked list as the items of an IN list: "1,2" or "'A','B'".
QString InItems(const QString& list, bool quoted);
/// The items of an IN list of ids; raises "序号列表[" + ids + "]有误" for anything but a list of integers.
QString CheckedIdItems(const QString& ids);
/// The items of an IN list of codes; raises `word` + "列表[" + codes + "]有误" for anything but a list of codes.
QString CheckedCodeItems(const QString& codes, const QString& word);
/// `prefix` + the items of a checked id list + ")"; empty for an empty list (raises as CheckedIdItems).
QString IdsCondition(const QString& prefix, const QString& ids);
/// `prefix` + the items of a checked code list + ")"; empty for an empty list (raises as CheckedCodeItems).
QString CodesCondition(const QString& prefix, const QString& codes, const QString& word);
/// " and column>=from" and " and column<=to" for the bounds that are set (above 0).
QString DateBounds(const QString& column, int from, int to);
/// The conditions of a finder's group sub-queries on `a.l_asset_id` and `a.l_fund_id`: a sub-query counts unless
/// it is empty or its first value is -1 (each is run once).
QString GroupConditions(const QString& assetSubquery, const QString& fundSubquery);

} // namespace finpubfunc
