#include "framework/templates/core/PendingListSQL.h"

#include <QRegularExpression>

#include "framework/templates/core/SelectParser.h"
#include "framework/templates/core/SqlLiteral.h"

namespace {

/// The parts of a select as ParseSQLText gives them, items and tables as pairs.
struct SelectParts {
    QStringList tables;
    QStringList fields;
    bool distinct = false;
    QString from, where, groupBy, orderBy;
    bool parsed = false;
};

SelectParts parse(const QString& text) {
    SelectParts parts;
    parts.parsed = ParseSQLText(text, &parts.tables, &parts.fields, false, parts.distinct, parts.from, parts.where,
                                parts.groupBy, parts.orderBy, true) == 1;
    return parts;
}

QString pairPart(const QString& pair, int index) {
    return pair.section(QLatin1Char('|'), index, index);
}

/// The labels of the merged select replace the list's own flag columns, prefixed or not.
bool isFlagColumn(const QString& alias) {
    const QString name = alias.trimmed().toUpper().section(QLatin1Char('.'), -1);
    return name == u"VC_INPUT_FLAG" || name == u"VC_CHECK_FLAG";
}

/// A select item as the merged select writes it, followed by a comma.
QString columnItem(const QString& pair) {
    const QString expression = pairPart(pair, 0);
    const QString alias = pairPart(pair, 1);
    if (expression.compare(alias, Qt::CaseInsensitive) == 0) {
        return expression + QLatin1Char(',');
    }
    return expression + QLatin1Char(' ') + alias + QLatin1Char(',');
}

/// The first FROM item (table|alias) of table `table`; empty when none.
QString fromItemOf(const QStringList& tables, const QString& table) {
    for (const QString& pair : tables) {
        if (pairPart(pair, 0).compare(table.trimmed(), Qt::CaseInsensitive) == 0) {
            return pair;
        }
    }
    return {};
}

/// The FROM clause with every edited table, followed by a blank, comma or line break, in place of
/// its review table.
QString reviewFrom(QString from, const TSQLParams& tables) {
    for (const TSQLParam& table : tables) {
        const QRegularExpression name(QStringLiteral("\\b") + QRegularExpression::escape(table.TableName.trimmed()) +
                                          QStringLiteral("([ ,\r\n])"),
                                      QRegularExpression::CaseInsensitiveOption);
        from.replace(name, CheckTableNameOf(table.TableName.trimmed()) + QStringLiteral("\\1"));
    }
    return from;
}

QString notNullKey(const QString& column) {
    return QStringLiteral("decode(") + column + QStringLiteral(", null, '!',") + column + QLatin1Char(')');
}

} // namespace

QString ExpandStarColumns(const QString& selectText, const TTableFieldNames& fieldNames) {
    const SelectParts parts = parse(selectText);
    if (!parts.parsed) {
        return selectText;
    }
    QString items;
    bool expanded = false;
    for (const QString& pair : parts.fields) {
        const QString expression = pairPart(pair, 0).remove(QLatin1Char(' '));
        if (expression != u"*" && !expression.contains(QStringLiteral(".*"))) {
            items += columnItem(pair);
            continue;
        }
        const QString prefix = expression == u"*" ? QString() : expression.section(QStringLiteral(".*"), 0, 0);
        QString table;
        QString itemPrefix = prefix;
        for (const QString& from : parts.tables) {
            const bool noAlias = pairPart(from, 0) == pairPart(from, 1);
            if (prefix.isEmpty() ? noAlias : pairPart(from, 1) == prefix) {
                table = pairPart(from, 0);
                break;
            }
        }
        // "*" over one aliased table is that table's columns.
        if (table.isEmpty() && prefix.isEmpty() && parts.tables.size() == 1) {
            table = pairPart(parts.tables.first(), 0);
            itemPrefix = pairPart(parts.tables.first(), 1);
        }
        if (table.isEmpty()) {
            return selectText;
        }
        QStringList names = fieldNames(table);
        if (!itemPrefix.isEmpty()) {
            for (QString& name : names) {
                name.prepend(itemPrefix + QLatin1Char('.'));
            }
        }
        items += names.join(QLatin1Char(',')) + QLatin1Char(',');
        expanded = true;
    }
    if (!expanded) {
        return selectText;
    }
    items.chop(1);
    return QStringLiteral(" select ") + (parts.distinct ? QStringLiteral("DISTINCT") : QString()) + QLatin1Char(' ') +
           items + QLatin1Char(' ') + parts.from + QLatin1Char(' ') + parts.where + QLatin1Char(' ') + parts.groupBy +
           QLatin1Char(' ') + parts.orderBy;
}

QString PendingListSQL(const QString& selectText, const TSQLParams& tables, const QString& cancelWord) {
    const SelectParts parts = parse(selectText);
    const TSQLParam& main = tables.first();
    const QString mainItem = fromItemOf(parts.tables, main.TableName);
    const QString mainAlias = pairPart(mainItem, 1);
    const QString prefix = !mainItem.isEmpty() && mainAlias.compare(pairPart(mainItem, 0), Qt::CaseInsensitive) != 0
                               ? mainAlias + QLatin1Char('.')
                               : QString();
    QString columns;
    for (const QString& pair : parts.fields) {
        if (!isFlagColumn(pairPart(pair, 1))) {
            columns += columnItem(pair);
        }
    }
    QString join;
    for (const TSQLParam& table : tables) {
        const QString item = fromItemOf(parts.tables, table.TableName);
        if (!item.isEmpty()) {
            join +=
                QStringLiteral(" and ") + pairPart(item, 1) + QStringLiteral(".l_input_no = checktable.l_input_no ");
        }
    }
    QStringList keyValues;
    QString keyJoin;
    for (const TSQLField& key : main.KeyFields) {
        keyValues.append(notNullKey(key.Column) + QStringLiteral(" V_") + key.Column);
        keyJoin += QStringLiteral(" and ") + notNullKey(prefix + key.Column) + QStringLiteral(" = vchecktable.V_") +
                   key.Column + QStringLiteral("(+)");
    }
    if (!main.KeyFields.isEmpty()) {
        keyJoin += QStringLiteral(" and  vchecktable.V_") + main.KeyFields.last().Column + QStringLiteral(" is null ");
    }
    const QString distinct = parts.distinct ? QStringLiteral(" distinct ") : QString();
    return QStringLiteral(" with vcheck as ( select ") + keyValues.join(QLatin1Char(',')) + QStringLiteral(" from ") +
           CheckTableNameOf(main.TableName.trimmed()) +
           QStringLiteral(" a,tcheck checktable where a.l_input_no = checktable.l_input_no and "
                          "checktable.c_check_flag='1' )  select ") +
           distinct + columns +
           QStringLiteral(" '正常' vc_input_flag,'正常' vc_check_flag,'0' c_input_flag,'0' c_check_flag ") +
           parts.from + QStringLiteral(", vcheck vchecktable ") + parts.where + QLatin1Char(' ') + keyJoin +
           QStringLiteral(" union  select ") + distinct + columns + QLatin1Char(' ') +
           InputFlagWord(QStringLiteral("checktable.c_input_flag"), cancelWord) + QStringLiteral(" vc_input_flag,  ") +
           CheckFlagWord(QStringLiteral("checktable.c_check_flag")) +
           QStringLiteral(" vc_check_flag,  checktable.c_input_flag,checktable.c_check_flag ") +
           reviewFrom(parts.from, tables) + QStringLiteral(" ,tcheck checktable ") + parts.where +
           QStringLiteral("  and checktable.c_check_flag = '1' ") + join + parts.groupBy + QLatin1Char(' ') +
           parts.orderBy;
}

QString CheckDateSQL(const QString& column) {
    return QStringLiteral("to_char(to_date(%1,'yyyymmdd'),'yyyy-mm-dd')").arg(column);
}

QString CheckTimeSQL(const QString& column) {
    const QString padded = QStringLiteral("to_char(%1,'fm000000')").arg(column);
    return QStringLiteral("case when %1 is null then null else substr(%2,1,2)||':'||substr(%2,3,2)||':'||"
                          "substr(%2,5,2) end")
        .arg(column, padded);
}

QString CheckFlagWord(const QString& column) {
    return QStringLiteral("decode(") + column +
           QStringLiteral(",'1','未复核','2','复核通过','3','复核拒绝','4','无效','其它')");
}

QString InputFlagWord(const QString& column, const QString& cancelWord) {
    return QStringLiteral("decode(") + column + QStringLiteral(",'1','增加','2','删除','3','修改','4',") +
           QuotedStr(cancelWord) + QStringLiteral(",'其它')");
}

QString ReviewFlagWords(const QString& checkColumn, const QString& inputColumn) {
    return CheckFlagWord(checkColumn) + QStringLiteral(" vc_check_flag,") + InputFlagWord(inputColumn) +
           QStringLiteral(" vc_input_flag");
}

QString CheckListSelect(const QString& fields, const QString& checkTable) {
    return QStringLiteral(" select  T.L_INPUT_NO,") + fields + QStringLiteral(",C.C_INPUT_FLAG,C.C_CHECK_FLAG,") +
           InputFlagWord(QStringLiteral("C.C_INPUT_FLAG")) + QStringLiteral(" vc_input_flag,") +
           CheckFlagWord(QStringLiteral("C.C_CHECK_FLAG")) +
           QStringLiteral(" vc_check_flag,C.L_INPUT_DATE,C.L_INPUT_TIME,") +
           CheckDateSQL(QStringLiteral("C.L_INPUT_DATE")) + QStringLiteral(" VC_INPUT_DATE,") +
           CheckTimeSQL(QStringLiteral("C.L_INPUT_TIME")) +
           QStringLiteral(" VC_INPUT_TIME,C.L_INPUT_OPERATOR,D.VC_OPERATOR_NAME VC_INPUT_OPERATOR_NAME,"
                          "C.L_CHECK_DATE,C.L_CHECK_TIME,") +
           CheckDateSQL(QStringLiteral("C.L_CHECK_DATE")) + QStringLiteral(" VC_CHECK_DATE,") +
           CheckTimeSQL(QStringLiteral("C.L_CHECK_TIME")) +
           QStringLiteral(" VC_CHECK_TIME,C.L_CHECK_OPERATOR,E.VC_OPERATOR_NAME VC_CHECK_OPERATOR_NAME FROM ") +
           checkTable +
           QStringLiteral(" T, TCHECK C, TOPERATOR D, TOPERATOR E WHERE T.L_INPUT_NO = C.L_INPUT_NO AND "
                          "C.L_INPUT_OPERATOR = D.L_OPERATOR_NO(+) AND C.L_CHECK_OPERATOR = E.L_OPERATOR_NO(+) ");
}
