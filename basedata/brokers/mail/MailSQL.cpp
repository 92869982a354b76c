#include "basedata/brokers/mail/MailSQL.h"

#include <QRegularExpression>

#include "framework/templates/core/ConditionText.h"
#include "platform/base/QuotedStr.h"

namespace {

const char* const kMemberColumns =
    "select a.l_member_id, a.vc_member_name, a.vc_member_mail_address, a.l_operator_no, b.vc_operator_name, "
    "a.vc_member_remark, a.c_private, a.l_update_date from tmailmember a, toperator b "
    "where a.l_operator_no = b.l_operator_no(+) ";

/// Owned by the operator or public, for the table alias.
QString visibleTo(const QString& alias, const QString& operatorNo) {
    return QStringLiteral(" and (") + alias + QStringLiteral(".l_operator_no = ") + operatorNo +
           QStringLiteral(" or ") + alias + QStringLiteral(".c_private = '2') ");
}

/// The field's value is one of the comma list's items.
QString inCommaList(const QString& list, const QString& field) {
    return QStringLiteral("instr(','||") + QuotedStr(list) + QStringLiteral("||',', ','||") + field +
           QStringLiteral("||',')>0");
}

} // namespace

QString MailMemberListSQL(const QString& operatorNo) {
    return QString::fromLatin1(kMemberColumns) + visibleTo(QStringLiteral("a"), operatorNo) +
           QStringLiteral(" order by a.l_member_id");
}

QString MailGroupListSQL(const QString& operatorNo) {
    return QStringLiteral("select a.l_serial_no, a.vc_group_name, a.l_operator_no, b.vc_operator_name, a.vc_remark, "
                          "a.c_private, a.l_update_date from tmailcontactgroup a, toperator b "
                          "where a.l_operator_no = b.l_operator_no(+) ") +
           visibleTo(QStringLiteral("a"), operatorNo) + QStringLiteral(" order by a.l_serial_no");
}

QString MailGroupMembersSQL(const QString& groupNo) {
    return QString::fromLatin1(kMemberColumns) +
           QStringLiteral(" and a.l_member_id in (select c.l_member_id from tmailcontactgroupmember c where "
                          "c.l_serial_no = ") +
           groupNo + QStringLiteral(") order by a.l_member_id");
}

QString MailCandidateMembersSQL(const QString& groupNo, const QString& operatorNo) {
    return QStringLiteral("select a.l_member_id, a.vc_member_name from tmailmember a where 1 = 1 ") +
           visibleTo(QStringLiteral("a"), operatorNo) +
           QStringLiteral(" and a.l_member_id not in (select c.l_member_id from tmailcontactgroupmember c where "
                          "c.l_serial_no = ") +
           groupNo + QStringLiteral(") order by a.l_member_id");
}

QString MailPickerGroupsSQL(const QString& operatorNo) {
    return QStringLiteral("select a.l_serial_no, a.vc_group_name from tmailcontactgroup a where 1 = 1 ") +
           visibleTo(QStringLiteral("a"), operatorNo) + QStringLiteral(" order by a.l_serial_no");
}

QString MailPickerMembersSQL(const QString& groupNo, const QString& operatorNo) {
    return QStringLiteral("select a.vc_member_name, a.vc_member_mail_address from tmailmember a, "
                          "tmailcontactgroupmember c where a.l_member_id = c.l_member_id and c.l_serial_no = ") +
           groupNo + visibleTo(QStringLiteral("a"), operatorNo) + QStringLiteral(" order by a.l_member_id");
}

QString MailMemberGroupNamesSQL(const QString& memberId, const QString& otherThan) {
    QString sql = QStringLiteral("select sf_z9_concat(b.vc_group_name) from tmailcontactgroupmember a, "
                                 "tmailcontactgroup b where a.l_serial_no = b.l_serial_no and a.l_member_id = ") +
                  memberId;
    if (!otherThan.isEmpty()) {
        sql += QStringLiteral(" and b.l_operator_no <> ") + otherThan;
    }
    return sql;
}

QString MailBlock(const QStringList& statements) {
    return QStringLiteral(" begin ") + statements.join(QStringLiteral("; ")) +
           QStringLiteral("; commit; exception when others then rollback; raise; end;");
}

QString MailTemplateListSQL(const QString& conditions) {
    QString sql =
        QStringLiteral("select a.l_template_id, a.vc_template_name, a.vc_broker_no, b.vc_broker_name, a.c_mail_type, "
                       "a.vc_mail_title, a.vc_mail_text, a.vc_addressee_operator, a.vc_cc_operator, a.l_operator, "
                       "c.vc_operator_name, a.d_datetime, a.vc_remark from tmailsendtemplate a, tbroker b, toperator c "
                       "where a.vc_broker_no = b.vc_broker_no(+) and a.l_operator = c.l_operator_no(+) ");
    if (!conditions.isEmpty()) {
        sql += QStringLiteral(" and ") + conditions;
    }
    return sql + QStringLiteral(" order by a.l_template_id");
}

QString MailTemplateConditions(const QString& name, const QString& brokers, const QString& mailType,
                               const QString& title) {
    QStringList conditions;
    if (!name.isEmpty()) {
        conditions.append(LikeContains(QStringLiteral("a.vc_template_name"), name));
    }
    if (!brokers.isEmpty()) {
        conditions.append(inCommaList(brokers, QStringLiteral("a.vc_broker_no")));
    }
    if (!mailType.isEmpty()) {
        conditions.append(QStringLiteral("a.c_mail_type = ") + QuotedStr(mailType));
    }
    if (!title.isEmpty()) {
        conditions.append(LikeContains(QStringLiteral("a.vc_mail_title"), title));
    }
    return conditions.join(QStringLiteral(" and "));
}

QString MailDealRuleListSQL(const QString& brokers) {
    QString sql =
        QStringLiteral("select a.l_field_no, a.vc_broker_no, case when a.vc_broker_no = '-1' then '全部券商' else "
                       "b.vc_broker_name end vc_broker_name, a.l_rule_serial_no, a.vc_filter_regular_expression, "
                       "a.c_abstract_regular_type, a.vc_abstract_regular_expression, a.vc_replace_regular_expression, "
                       "a.vc_remark from tmaildealrule a, tbroker b where a.vc_broker_no = b.vc_broker_no(+) ");
    if (!brokers.isEmpty()) {
        sql += QStringLiteral(" and ") + inCommaList(brokers, QStringLiteral("a.vc_broker_no"));
    }
    return sql + QStringLiteral(" order by a.l_field_no, a.vc_broker_no, a.l_rule_serial_no");
}

QStringList SplitMailAddresses(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[;,\\s]+"));
    QStringList addresses;
    for (const QString& address : text.split(separators, Qt::SkipEmptyParts)) {
        if (!addresses.contains(address)) {
            addresses.append(address);
        }
    }
    return addresses;
}

QString JoinMailAddresses(const QStringList& addresses) {
    QString text;
    for (const QString& address : addresses) {
        text += address + u';';
    }
    return text;
}

QString AsciiMailText(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        if (c.unicode() <= 128) {
            kept.append(c);
        }
    }
    return kept;
}

QString MailParameterOf(const QString& line) {
    const qsizetype open = line.indexOf(u'[');
    if (open < 0) {
        return QString();
    }
    const qsizetype close = line.indexOf(u']', open);
    return close < 0 ? QString() : line.mid(open, close - open + 1);
}

QString InsertIntoLine(const QString& text, int line, int column, const QString& inserted) {
    QStringList lines = text.split(u'\n');
    const int at = std::clamp(line, 0, int(lines.size()) - 1);
    QString& target = lines[at];
    target.insert(std::clamp(column, 0, int(target.size())), inserted);
    return lines.join(u'\n');
}
