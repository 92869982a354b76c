#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// The condition text: the saved form of a query condition, items field|operator|value joined by
// '^'. Saved conditions come back from the database, so an item is turned into SQL only when its
// field is one the dialog binds, its operator one of the fixed list and its value literals.

/// The where-text of a condition and the items left out of it.
struct TConditionWhere {
    /// Empty for a blank condition; "TooLarge" for an IN list of 1000 values or more.
    QString Where;
    /// The items refused: an unknown field or operator, or a value that is not literals.
    QStringList Rejected;
};

/// The where-text of `condition`: " " + one " and ..." text per item + " ". `fields` are the field
/// names an item may name, each also as "lower(" + field + ")"; compared without regard to case.
/// The like items (LIKE, LEFTLIKE, RIGHTLIKE, FULLLIKE) escape '%', '_' and '\' in their text with
/// '\' and carry " escape '\'", so that the typed text matches as it stands.
TConditionWhere ConditionToWhere(const QString& condition, const QStringList& fields);

/// One item of a condition text; a case-blind item names "lower(" + field + ")" and holds its
/// value in lower case.
QString ConditionItem(const QString& field, const QString& op, const QString& value, bool caseBlind);
/// The value of the first item whose field and operator match (the field also as a case-blind
/// item), as written; nothing when the condition holds no such item.
std::optional<QString> FindConditionValue(const QString& condition, const QString& field, const QString& op);
/// A value as the controls take it back: the texts of its quoted literals joined by ','; a value
/// that is not literals stays as it is.
QString UnquoteConditionValue(const QString& value);
/// A text for a LIKE pattern with " escape '\'": '\', '%' and '_' preceded by '\', so that each matches only itself.
QString EscapeLike(const QString& text);
/// The escaped text as a quoted literal.
QString LikePattern(const QString& text);
/// " escape '\'", the clause that goes with such a pattern.
QString LikeEscapeClause();
/// column + " like '%'||" + the pattern + "||'%' escape '\'": the column holds the text anywhere.
QString LikeContains(const QString& column, const QString& text);
