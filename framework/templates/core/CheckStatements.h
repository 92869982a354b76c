#pragma once

#include <QString>

#include "framework/templates/core/FieldValues.h"
#include "framework/templates/core/SQLParams.h"

// The statements of the double-entry review: the queue rows of an entry, its decision, and the
// reads around them.

/// The number of a new review entry.
inline const QString kNewInputNoSQL = QStringLiteral(" select seqCheckInputNo.Nextval from dual ");

/// The entry's business date, its key before the change (tcheck.vc_keys) and the operator who
/// entered it.
QString EntryDateSQL(const QString& inputNo);
QString EntryKeysSQL(const QString& inputNo);
QString EntryOperatorSQL(const QString& inputNo);
/// The organisation of an operator, as text.
QString OperatorOrgSQL(const QString& operatorNo);
/// The name of a menu.
QString MenuNameSQL(const QString& menuCode);
/// The current record of a table by a key condition.
QString CurrentRecordSQL(const QString& tableName, const QString& condition);

/// The tcheck row of a new entry: pending, of input flag `inputFlag` ('1' add, '3' modify).
QString CheckEntrySQL(const QString& inputNo, const QString& date, const QString& time, const QString& operatorNo,
                      const QString& inputFlag);
/// The conditions under which `operatorNo` may decide an entry, to be appended to a decision's
/// where-text on tcheck: the entry is pending and, unless self-review is allowed, it was entered by
/// another operator. A decision carrying them changes no row otherwise, so that exactly one decision
/// can succeed, and none by the enterer himself.
QString DecisionConditionSQL(const QString& operatorNo, bool selfCheckAllowed);
/// The decision of entry `inputNo` by `operatorNo`: approved ('2') or refused ('3'), under the
/// conditions of DecisionConditionSQL.
QString CheckUpdateSQL(bool approve, const QString& inputNo, const QString& date, const QString& time,
                       const QString& operatorNo, bool selfCheckAllowed);
/// The refusal of a decision on one's own entry.
inline const QString kOwnEntryRefusal = QStringLiteral("不能复核自己录入的记录");
/// The check flag and the entering operator of entry `inputNo`.
QString EntryStateSQL(const QString& inputNo);
/// Why `operatorNo` may not decide an entry of that check flag and entering operator (an entry that is
/// gone has an empty flag): "该" + entity + "记录已经确认,不能复核" for an entry no longer pending,
/// "不能复核自己录入的记录" for his own one unless self-review is allowed; empty when he may.
QString DecisionRefusalText(const QString& checkFlag, const QString& inputOperator, const QString& operatorNo,
                            bool selfCheckAllowed, const QString& entityWord);
/// The block that marks the review rows of entry `inputNo` refused in every table.
QString RefuseEntrySQL(const TSQLParams& tables, const QString& inputNo);
/// The count of decisions already taken on entry `inputNo`.
QString CheckDoneSQL(const QString& inputNo);
/// The count of pending entries of input flag `inputFlag` whose review rows carry the key.
QString PendingCheckSQL(const QString& checkTable, const QString& inputFlag, const QString& keyCondition);
/// The key condition of a review entry from its tcheck.vc_keys ("FIELD:value" items joined by '|').
/// Raises MavuError when an item names no key column of the table.
QString CheckKeysCondition(const TSQLParam& table, const QString& checkKeys);
/// The approved record of the key values among the rows of the list select `listSelect`.
QString OriginalRecordSQL(const QString& listSelect, const TSQLParam& table, const TFieldValues& keyValues);
/// `text` with "#ORGCON" replaced by the organisation. Organisation "0" admits every one: a
/// comparison "column = #ORGCON" becomes "(column = 0 or 1=1 )".
QString ReplaceOrgCondition(const QString& text, const QString& orgId);
/// The active operators holding a right of the menu whose remark names "复核", directly or through
/// a role.
QString ReviewOperatorsSQL(const QString& menuCode);
/// The operators (number, name) who entered (`entered`) or decided the entries of a review table.
QString CheckOperatorsSQL(const QString& checkTable, bool entered);
