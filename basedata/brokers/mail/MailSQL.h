#pragma once

#include <QString>
#include <QStringList>

// The statements and text rules of the mail settings, without widgets. Typed texts enter the statements as
// literals with their quotes doubled; operator, member, group and template numbers as they are.

/// The members the operator sees (his own and the public ones), with their owners' names.
QString MailMemberListSQL(const QString& operatorNo);
/// The groups the operator sees, with their owners' names.
QString MailGroupListSQL(const QString& operatorNo);
/// The members of a group, whatever their private flag, with their owners' names.
QString MailGroupMembersSQL(const QString& groupNo);
/// The members the operator may add to a group: public or his own, not yet in the group.
QString MailCandidateMembersSQL(const QString& groupNo, const QString& operatorNo);
/// The groups the address picker offers and the members of one of them the operator may address.
QString MailPickerGroupsSQL(const QString& operatorNo);
QString MailPickerMembersSQL(const QString& groupNo, const QString& operatorNo);
/// The names of the groups, joined by commas, that contain the member; with `otherThan`, only the groups that
/// operator does not own.
QString MailMemberGroupNamesSQL(const QString& memberId, const QString& otherThan = QString());

/// The statements run as one block: committed together, rolled back together.
QString MailBlock(const QStringList& statements);

/// The templates with their brokers' and owners' names, under the conditions (" and "-joined, may be empty).
QString MailTemplateListSQL(const QString& conditions);
/// The conditions of the template query: name and title contain the typed texts, the broker is one of the
/// comma list, the mail type the chosen one; the empty ones are left out.
QString MailTemplateConditions(const QString& name, const QString& brokers, const QString& mailType,
                               const QString& title);
/// The processing rules, "全部券商" naming the all-brokers rules ('-1'), of the brokers of a comma list (every rule
/// when it is empty).
QString MailDealRuleListSQL(const QString& brokers);

/// The addresses of a text of addresses separated by ';', ',' or blanks, each once, in their first order.
QStringList SplitMailAddresses(const QString& text);
/// The addresses, each followed by ';'.
QString JoinMailAddresses(const QStringList& addresses);
/// `text` without its characters above code 128.
QString AsciiMailText(const QString& text);

/// The parameter of a line of the parameter list: from its first '[' to the following ']' inclusive; empty when
/// the line has none.
QString MailParameterOf(const QString& line);
/// `text` with `inserted` put into line `line` (0-based) at column `column`; a line or column past the end is
/// taken as the end.
QString InsertIntoLine(const QString& text, int line, int column, const QString& inserted);
