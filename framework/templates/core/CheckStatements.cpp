/*
 * Builds the SQL texts of the review as plain strings and runs none of them. An entry starts
 * pending with flag '1' in CheckEntrySQL, and CheckUpdateSQL moves it to '2' or '3' while
 * DecisionConditionSQL still holds. When that update changes no row, the values read by
 * EntryStateSQL let DecisionRefusalText name the reason, so the condition and the text must be
 * changed together. Numbers go through number() and strings through QuotedStr, while table names,
 * conditions and list selects are inserted as passed and must already be SQL.
 */
#include "framework/templates/core/CheckStatements.h"

#include <QRegularExpression>
#include <QStringList>

#include "framework/templates/core/SqlLiteral.h"
#include "framework/templates/core/StatementText.h"
#include "platform/base/MavuError.h"

namespace {

// Numbers arrive as text; false asks ColumnLiteral for the unquoted form.
QString number(const QString& text) {
    return ColumnLiteral(false, text);
}

} // namespace

QString EntryDateSQL(const QString& inputNo) {
    return QStringLiteral("select l_input_date from tcheck t where t.l_input_no = ") + number(inputNo);
}

QString EntryKeysSQL(const QString& inputNo) {
    return QStringLiteral("select vc_keys from tcheck where L_INPUT_NO=") + number(inputNo);
}

QString EntryOperatorSQL(const QString& inputNo) {
    return QStringLiteral(" select l_input_operator from tcheck where l_input_no=") + number(inputNo);
}

QString OperatorOrgSQL(const QString& operatorNo) {
    return QStringLiteral("select to_char(l_org_id) from toperator where l_operator_no=") + number(operatorNo);
}

QString MenuNameSQL(const QString& menuCode) {
    return QStringLiteral("select vc_menu_name from tmenuitem where vc_menu_no = ") + QuotedStr(menuCode);
}

QString CurrentRecordSQL(const QString& tableName, const QString& condition) {
    return QStringLiteral(" select * from ") + tableName + QStringLiteral(" where ") + condition + QLatin1Char(' ');
}

QString CheckEntrySQL(const QString& inputNo, const QString& date, const QString& time, const QString& operatorNo,
                      const QString& inputFlag) {
    // The fixed '1' is the pending flag that DecisionConditionSQL looks for. The l_check_ columns
    // are left out and get their values from CheckUpdateSQL. The closing semicolon means the text
    // has to stand inside a PL/SQL block.
    return QStringLiteral(" insert into tcheck (l_input_no,l_input_date,     l_input_time,l_input_operator,"
                          "c_input_flag,c_check_flag)  values (") +
           number(inputNo) + QLatin1Char(',') + number(date) + QLatin1Char(',') + number(time) + QLatin1Char(',') +
           number(operatorNo) + QLatin1Char(',') + QuotedStr(inputFlag) + QStringLiteral(",'1'); ");
}

QString DecisionConditionSQL(const QString& operatorNo, bool selfCheckAllowed) {
    const QString pending = QStringLiteral(" and c_check_flag = '1' ");
    if (selfCheckAllowed) {
        return pending;
    }
    const QString reviewer = number(operatorNo);
    // In SQL a comparison with null is not true, so without the null test an entry that has no
    // operator could not be decided by anyone. The brackets keep the "or" from reaching the
    // pending test. Operator 7 gets "and (l_input_operator is null or l_input_operator <> 7)".
    return pending + QStringLiteral("and (l_input_operator is null or l_input_operator <> ") + reviewer +
           QStringLiteral(") ");
}

QString CheckUpdateSQL(bool approve, const QString& inputNo, const QString& date, const QString& time,
                       const QString& operatorNo, bool selfCheckAllowed) {
    // The pending test sits in the same update that changes the flag. A second decision therefore
    // finds no '1' and changes 0 rows, which is what a caller counting rows relies on. There is no
    // closing semicolon, so the text runs as a single statement.
    return QStringLiteral(" update tcheck     set c_check_flag='") + (approve ? u'2' : u'3') +
           QStringLiteral("',         l_check_date = ") + number(date) + QStringLiteral(",         l_check_time = ") +
           number(time) + QStringLiteral(",         l_check_operator = ") + number(operatorNo) +
           QStringLiteral("   where l_input_no=") + number(inputNo) +
           DecisionConditionSQL(operatorNo, selfCheckAllowed);
}

QString EntryStateSQL(const QString& inputNo) {
    return QStringLiteral(" select c_check_flag, l_input_operator from tcheck where l_input_no=") + number(inputNo);
}

QString DecisionRefusalText(const QString& checkFlag, const QString& inputOperator, const QString& operatorNo,
                            bool selfCheckAllowed, const QString& entityWord) {
    // The flag is tested first, so an operator's own entry that is already decided is reported as
    // decided, not as his own.
    if (checkFlag.trimmed() != u"1") {
        return QStringLiteral("该") + entityWord + QStringLiteral("记录已经确认,不能复核");
    }
    bool entered = false;
    bool reviewing = false;
    const qlonglong enterer = inputOperator.trimmed().toLongLong(&entered);
    const qlonglong reviewer = operatorNo.trimmed().toLongLong(&reviewing);
    // A failed conversion yields 0, so without the two success flags an empty operator and an
    // unreadable one would count as equal. An entry with no operator passes here, as it does in
    // DecisionConditionSQL. Comparing numbers makes " 7" and "7" the same operator.
    if (!selfCheckAllowed && entered && reviewing && enterer == reviewer) {
        return kOwnEntryRefusal;
    }
    return QString();
}

QString RefuseEntrySQL(const TSQLParams& tables, const QString& inputNo) {
    QString block = QStringLiteral(" begin ");
    for (const TSQLParam& table : tables) {
        // Each update ends in its own semicolon, so all tables are marked by one block. The flag
        // '3' is the one CheckUpdateSQL writes to tcheck for a refusal.
        block += QStringLiteral(" update ") + CheckTableNameOf(table.TableName) +
                 QStringLiteral(" set c_check_flag='3'   where l_input_no=") + number(inputNo) + QStringLiteral("; ");
    }
    return block + kBlockEnd;
}

QString CheckDoneSQL(const QString& inputNo) {
    // '2' and '3' are the results of CheckUpdateSQL. A pending entry counts 0, and so does a
    // number that has no row.
    return QStringLiteral(" select count(1) from tcheck   where l_input_no=") + number(inputNo) +
           QStringLiteral("     and c_check_flag in('2','3','4') ");
}

QString PendingCheckSQL(const QString& checkTable, const QString& inputFlag, const QString& keyCondition) {
    // The flags are tested on the joined tcheck row (b), not on the review row (a). `keyCondition`
    // follows a bare "and", so it must not be empty.
    return QStringLiteral(" select count(1) from ") + checkTable +
           QStringLiteral(" a,tcheck b   where a.l_input_no = b.l_input_no     and b.c_check_flag='1'     and "
                          "b.c_input_flag = ") +
           QuotedStr(inputFlag) + QStringLiteral("    and ") + keyCondition;
}

QString CheckKeysCondition(const TSQLParam& table, const QString& checkKeys) {
    QStringList conditions;
    // Empty parts are skipped, so a trailing '|' adds no condition. With L_ID unquoted and VC_CODE
    // quoted, "L_ID:12|VC_CODE:a:b" becomes "L_ID = 12 and VC_CODE = 'a:b'". Empty keys give an
    // empty text.
    for (const QString& item : checkKeys.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QString field = item.section(QLatin1Char(':'), 0, 0).trimmed();
        // Everything after the first ':' belongs to the value, later colons included.
        const QString value = item.section(QLatin1Char(':'), 1);
        const TSQLField* key = nullptr;
        for (const TSQLField& entry : table.KeyFields) {
            if (entry.Column.compare(field, Qt::CaseInsensitive) == 0) {
                key = &entry;
            }
        }
        // Skipping an unknown item instead of raising would drop part of the key and let the
        // condition match more rows.
        if (!key) {
            throw MavuError(QStringLiteral("复核记录的原键值不是") + table.TableName + QStringLiteral("的主键:") +
                            item);
        }
        // The column name comes from the table's definition and not from the stored text, which
        // served for the lookup alone.
        conditions.append(key->Column + QStringLiteral(" = ") + ColumnLiteral(key->Quoted, value));
    }
    return conditions.join(QStringLiteral(" and "));
}

QString OriginalRecordSQL(const QString& listSelect, const TSQLParam& table, const TFieldValues& keyValues) {
    QStringList conditions;
    for (const TSQLField& key : table.KeyFields) {
        // The conditions use `Field` where CheckKeysCondition uses `Column`, because they apply to
        // the result columns of the wrapped select. At least one key field is needed, or the
        // "where" stays bare.
        conditions.append(QStringLiteral("SALIAS.") + key.Field + QLatin1Char('=') +
                          ColumnLiteral(key.Quoted, keyValues.value(key.Field)));
    }
    return QStringLiteral(" SELECT * FROM ( ") + listSelect + QStringLiteral(") SALIAS WHERE ") +
           conditions.join(QStringLiteral(" and "));
}

QString ReplaceOrgCondition(const QString& text, const QString& orgId) {
    const QString org = number(orgId);
    if (org != u"0") {
        return QString(text).replace(QStringLiteral("#ORGCON"), org);
    }
    // The comparison is bracketed whole, so that its "or" cannot reach the conditions around it.
    static const QRegularExpression comparison(QStringLiteral("([A-Za-z_][\\w.]*)\\s*=\\s*#ORGCON"));
    // Whole comparisons are replaced first; in the other order no placeholder would be left for
    // the expression to find. For organisation "0", "a.l_org_id = #ORGCON and x = 1" becomes
    // "(a.l_org_id = 0 or 1=1 ) and x = 1". The second replacement takes the placeholders that
    // have no such comparison in front.
    return QString(text)
        .replace(comparison, QStringLiteral("(\\1 = 0 or 1=1 )"))
        .replace(QStringLiteral("#ORGCON"), QStringLiteral("0 or 1=1 "));
}

QString ReviewOperatorsSQL(const QString& menuCode) {
    const QString menu = QuotedStr(menuCode);
    // Both halves of the union append this text, so each must use the aliases b and c for the same
    // two tables.
    const QString reviewRight = QStringLiteral(" and c.vc_menu_no = b.vc_menu_no and instr(b.vc_menu_rights, "
                                               "c.c_rights_id) > 0 and instr(c.vc_remarks, '复核') > 0 ");
    // In topmenurights a row of an operator has role -1, and a row of a role has operator -1. The
    // first half reads the former, the second reaches the latter through toprolerights. The union
    // lists an operator who holds the right both ways once.
    return QStringLiteral(" select distinct a.l_operator_no from toperator a, topmenurights b, tmenurights c "
                          " where a.c_operator_status = '1' and b.l_role_id = -1 "
                          " and b.l_operator_no = a.l_operator_no and b.vc_menu_no = ") +
           menu + reviewRight +
           QStringLiteral(" union  select distinct a.l_operator_no from toperator a, toprolerights r, "
                          "topmenurights b, tmenurights c  where a.c_operator_status = '1' "
                          " and r.l_operator_no = a.l_operator_no and b.l_role_id = r.l_role_id "
                          " and b.l_operator_no = -1 and b.vc_menu_no = ") +
           menu + reviewRight;
}

QString CheckOperatorsSQL(const QString& checkTable, bool entered) {
    // The flag picks the tcheck column that is joined to the operator. Entries with no deciding
    // operator drop out of the second form, since null joins no row. An operator with many entries
    // appears once.
    return QStringLiteral(" select distinct b.l_operator_no,b.vc_operator_name    from ") + checkTable +
           QStringLiteral(" a,toperator b,tcheck c   where a.l_input_no = c.l_input_no ") +
           (entered ? QStringLiteral("    and c.l_input_operator = b.l_operator_no ")
                    : QStringLiteral("    and c.l_check_operator = b.l_operator_no ")) +
           QStringLiteral("  order by b.l_operator_no ");
}
