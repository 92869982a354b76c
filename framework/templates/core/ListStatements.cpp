#include "framework/templates/core/ListStatements.h"

#include <QStringList>

#include "framework/templates/core/SaveStatements.h"
#include "framework/templates/core/SqlLiteral.h"
#include "framework/templates/core/StatementText.h"

TDeleteStatements BuildDeleteSQL(const TSQLParams& tables, const TFieldValues& row, const TFieldValues& labels,
                                 bool cancel, const QString& frameSQL) {
    TDeleteStatements result;
    result.SQL = QStringLiteral(" begin ");
    QStringList logTexts;
    for (const TSQLParam& table : tables) {
        result.SQL += RemoveStatement(table, BuildKeyCondition(table, row), !cancel);
        logTexts.append(BuildInsertLists(table, row, labels).LogText);
    }
    result.SQL += QLatin1Char(' ') + FormatSQLStatement(frameSQL) + kBlockEnd;
    result.Detail = QLatin1Char('[') + logTexts.join(QLatin1Char(',')) + QLatin1Char(']');
    return result;
}

QString BuildPendingCountSQL(const TSQLParams& tables, const TFieldValues& row) {
    return QStringLiteral(" select count(1) from ") + CheckTableNameOf(tables.first().TableName) +
           QStringLiteral(" a,tcheck b   where a.l_input_no = b.l_input_no     and b.c_check_flag='1' and ") +
           BuildKeyCondition(tables.first(), row);
}

QString BuildVoidPendingSQL(const TSQLParams& tables, const TFieldValues& row, const QString& date, const QString& time,
                            const QString& operatorNo) {
    QString sql;
    for (const TSQLParam& table : tables) {
        sql += QStringLiteral(" update tcheck set c_check_flag = '4',                    l_check_date = ") +
               ColumnLiteral(false, date) + QStringLiteral(",                    l_check_time = ") +
               ColumnLiteral(false, time) + QStringLiteral(",                    l_check_operator = ") +
               ColumnLiteral(false, operatorNo) +
               QStringLiteral("   where l_input_no =         (select a.l_input_no            from ") +
               CheckTableNameOf(table.TableName) +
               QStringLiteral(" a ,tcheck b           where a.l_input_no = b.l_input_no             and "
                              "b.c_check_flag = '1'             and ") +
               BuildKeyCondition(table, row) + QStringLiteral("); ");
    }
    return sql;
}

QString BuildCheckInsertSQL(const TSQLParams& tables, const TFieldValues& row, const QString& extraFieldValues,
                            bool cancel, const QString& inputNo, const QString& date, const QString& time,
                            const QString& operatorNo) {
    QString sql;
    const QString number = ColumnLiteral(false, inputNo);
    for (const TSQLParam& table : tables) {
        const TInsertLists lists = BuildInsertLists(table, row, TFieldValues());
        const TExtraPairs extra = ExtraFieldPairs(extraFieldValues.toUpper(), lists.Fields);
        sql += QStringLiteral(" insert into ") + CheckTableNameOf(table.TableName) + QStringLiteral(" (L_INPUT_NO,") +
               extra.fields + lists.Fields + QStringLiteral(") values(") + number + QLatin1Char(',') + extra.values +
               lists.Values + QStringLiteral("); ");
    }
    return sql +
           QStringLiteral(" insert into tcheck (l_input_no,l_input_date,     l_input_time,l_input_operator,"
                          "c_input_flag,c_check_flag)  values (") +
           number + QLatin1Char(',') + ColumnLiteral(false, date) + QLatin1Char(',') + ColumnLiteral(false, time) +
           QLatin1Char(',') + ColumnLiteral(false, operatorNo) +
           (cancel ? QStringLiteral(",'4','1'); ") : QStringLiteral(",'2','1'); "));
}

QString BuildVoidCheckSQL(const TSQLParams& tables, const QString& inputNo) {
    const auto voidRows = [&inputNo](const TSQLParam& table) {
        return QStringLiteral(" update ") + CheckTableNameOf(table.TableName) +
               QStringLiteral(" set c_check_flag='4'   where l_input_no=") + ColumnLiteral(false, inputNo);
    };
    if (tables.size() == 1) {
        return voidRows(tables.first()) + QLatin1Char(' ');
    }
    QString block = QStringLiteral(" begin ");
    for (const TSQLParam& table : tables) {
        block += voidRows(table) + QStringLiteral("; ");
    }
    return block + kBlockEnd;
}

QString PendingKeysSQL(const TSQLParams& tables) {
    QString columns;
    for (const TSQLField& key : tables.first().KeyFields) {
        columns += QStringLiteral("a.") + key.Column + QLatin1Char(',');
    }
    return QStringLiteral(" select ") + columns + QStringLiteral("b.c_input_flag  from ") +
           CheckTableNameOf(tables.first().TableName) +
           QStringLiteral(" a,tcheck b   where a.l_input_no = b.l_input_no     and b.c_check_flag='1' ");
}

QString RowKeyValues(const TSQLParam& table, const TFieldValues& row) {
    QStringList values;
    for (const TSQLField& key : table.KeyFields) {
        values.append(row.value(key.Field));
    }
    return values.join(QLatin1Char('^'));
}
