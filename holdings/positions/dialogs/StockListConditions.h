#pragma once

#include <initializer_list>

#include <QString>

// The condition texts the security holdings lists share. Every value of the query dialog enters as a checked
// integer, a literal of the one quoting routine or a LIKE pattern with its escape, never as typed.

/// What a list of ids that is not all integers makes of its condition.
enum class TBadIds { MatchNothing, Drop };
/// `prefix` + the integers of a comma list + ")"; empty for an empty list. A list that is not all integers is
/// logged and, as `bad` says, matches nothing or adds no condition.
QString IdsIn(const QString& prefix, const QString& ids, TBadIds bad = TBadIds::Drop);
/// `prefix` + the codes of a comma list as quoted literals + ")"; empty for an empty list.
QString CodesIn(const QString& prefix, const QString& codes);
/// The code column that a typed security text is matched in for a code display type ("0" report code … "5"
/// ISIN); empty for another type.
QString StockCodeColumn(const QString& codeDisplayType);
/// " and alias.column like '%text%'" on the code column of the display type, the text matched literally;
/// empty for an empty text or a type without a column.
QString TypedCodeLike(const QString& alias, const QString& codeDisplayType, const QString& text);
/// The dataset dates of ticked ranges taken in order: each lower bound not 0 replaces the begin date, each
/// upper bound not 0 the end date.
struct TDateRange {
    int From = 0;
    int To = 0;
};
TDateRange LastTickedDates(std::initializer_list<TDateRange> ranges);
