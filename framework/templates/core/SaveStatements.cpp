/*
 * Turns a table description and the values of a dialog's controls into the PL/SQL text of a save;
 * the text is built here, not run. BuildSaveSQL passes once over the tables and appends one piece
 * per table to each statement, using the condition, set and insert builders above it. The
 * statements are built in every mode; mode and entry flag decide only the saved condition, the
 * form of the remove statement and the log detail.
 */
#include "framework/templates/core/SaveStatements.h"

#include "framework/templates/core/CheckStatements.h"
#include "framework/templates/core/SqlLiteral.h"
#include "framework/templates/core/StatementText.h"

namespace {

const QString kNoChange = QStringLiteral("数据没有发生变化");

/// The FIELD=value pairs of the extra values whose field is not among `columns`: the fields and the
/// values, each followed by ','.
/// " (select ... ) + (select ...) " closed as one count select.
QString closeCount(QString select) {
    // Each table leaves a '+' behind its count and the last one is cut here, so at least one table
    // must have been added before.
    select.chop(1);
    return select + QStringLiteral(" ) a from dual ");
}

/// The log detail of a change: the log texts and the changes, or kNoChange without any.
QString changeDetail(const QString& logTexts, const QString& changes) {
    if (changes.isEmpty()) {
        return kNoChange;
    }
    return QLatin1Char('[') + logTexts + QStringLiteral(",操作记录:(") + changes + QStringLiteral(")]");
}

void appendListed(QString& list, const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    if (!list.isEmpty()) {
        list += QLatin1Char(',');
    }
    list += text;
}

} // namespace

// Names are compared in capitals, and one already in `columns` is skipped because an insert may
// not name a column twice. "c_flag=1,l_no=2" with columns "L_NO" gives "C_FLAG," and "1,"; the
// final commas let the caller's own lists follow directly, also when both texts are empty.
TExtraPairs ExtraFieldPairs(const QString& extraFieldValues, const QString& columns) {
    const QStringList taken = columns.toUpper().split(QLatin1Char(','));
    TExtraPairs pairs;
    for (const QString& pair : extraFieldValues.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString field = pair.section(QLatin1Char('='), 0, 0).trimmed().toUpper();
        if (!field.isEmpty() && !taken.contains(field)) {
            pairs.fields += field + QLatin1Char(',');
            // Section 1 runs to the end of the pair, so a value may itself hold '=': "A=B=C" gives
            // B=C.
            pairs.values += pair.section(QLatin1Char('='), 1) + QLatin1Char(',');
        }
    }
    return pairs;
}

QString RemoveStatement(const TSQLParam& table, const QString& condition, bool deleteRows) {
    if (deleteRows) {
        return QStringLiteral(" delete ") + table.TableName + QStringLiteral(" where ") + condition +
               QStringLiteral("; ");
    }
    return QStringLiteral(" update ") + table.TableName + QStringLiteral("    set ") + table.StatusField +
           QLatin1Char('=') + QuotedStr(table.CancelValue) + QStringLiteral("  where ") + condition +
           QStringLiteral("; ");
}

QString BuildKeyCondition(const TSQLParam& table, const TFieldValues& values) {
    QString condition;
    for (const TSQLField& key : table.KeyFields) {
        const QString value = values.value(key.Field);
        // Oracle treats an empty string as null, and "= null" matches no row, so a blank key needs
        // its own test.
        if (value.trimmed().isEmpty()) {
            condition += QLatin1Char(' ') + key.Column + QStringLiteral(" is null  and");
        } else if (key.Quoted) {
            condition +=
                QLatin1Char(' ') + key.Column + QStringLiteral(" = ") + QuotedStr(value) + QStringLiteral(" and");
        } else {
            condition += QLatin1Char(' ') + key.Column + QStringLiteral(" = ") + ColumnLiteral(false, value) +
                         QStringLiteral("  and");
        }
    }
    // Every branch must end in exactly "and", which is cut here. Key C_CODE with value A and a
    // blank L_NO give " C_CODE = 'A' and L_NO is null  "; without key fields the condition is
    // empty.
    condition.chop(3);
    return condition;
}

QString BuildSetList(const TSQLParam& table, const TFieldValues& values,
                     const std::function<bool(const QString& column, QString& value)>& isSaveField) {
    QString list;
    const auto add = [&list](const TSQLField& field, const QString& value) {
        list += QLatin1Char(' ') + field.Column + QStringLiteral(" = ") + ColumnLiteral(field.Quoted, value) +
                (field.Quoted ? QStringLiteral(",") : QStringLiteral(" ,"));
    };
    for (const TSQLField& field : table.RowFields) {
        QString value = values.value(field.Field);
        // The callback gets the local copy by reference, so a value it changes is the one written,
        // while `values` stays as it was.
        if (!isSaveField || isSaveField(field.Column, value)) {
            add(field, value);
        }
    }
    // Keys are written without asking the callback, so a changed key reaches the row; the where
    // condition must therefore hold the old key values.
    for (const TSQLField& key : table.KeyFields) {
        add(key, values.value(key.Field));
    }
    list.chop(1);
    return list;
}

// Columns and literals are filled in one pass so that they match by position. The log text takes
// the value as entered, not its literal: table TUSER with C_NAME labelled Name and value Bob gives
// "TUSER:(Name:Bob)".
TInsertLists BuildInsertLists(const TSQLParam& table, const TFieldValues& values, const TFieldValues& labels) {
    QStringList fields;
    QStringList literals;
    QStringList pairs;
    for (const TSQLField& field : table.AllFields) {
        const QString value = values.value(field.Field);
        fields.append(field.Column);
        literals.append(ColumnLiteral(field.Quoted, value));
        const QString label = labels.contains(field.Field) ? labels.value(field.Field) : field.Field;
        pairs.append(label + QLatin1Char(':') + value);
    }
    return {fields.join(QLatin1Char(',')), literals.join(QLatin1Char(',')),
            table.TableName + QStringLiteral(":(") + pairs.join(QLatin1Char(',')) + QLatin1Char(')')};
}

QString BuildChangeList(const TSQLParam& table, const TFieldValues& labels, const TFieldValues& before,
                        const TFieldValues& after) {
    QStringList changes;
    for (const TSQLField& field : table.AllFields) {
        const QString old = before.value(field.Field);
        const QString now = after.value(field.Field);
        // The texts are compared as they stand, so "1" against "1.0" counts as a change.
        if (old != now) {
            const QString label = labels.contains(field.Field) ? labels.value(field.Field) : field.Field;
            changes.append(label + QLatin1Char(':') + old + QStringLiteral("->") + now);
        }
    }
    return changes.join(QLatin1Char(','));
}

QString LogFieldValues(const TSQLParams& tables, const TFieldValues& controls) {
    QString text;
    for (const TSQLParam& table : tables) {
        for (const TSQLField& field : table.AllFields) {
            text += controls.value(field.Field) + QLatin1Char(';');
        }
    }
    return text;
}

// The conditions name bare columns outside the inline view, so the list select must return each
// key column under the name in the description.
QString FreshRowSQL(const QString& listSelect, const TSQLParams& tables, const TKeywords& keyValues) {
    QStringList conditions;
    for (const TSQLParam& table : tables) {
        conditions.append(BuildKeyCondition(table, TFieldValues::ofKeywords(keyValues, table.TableName)));
    }
    return QStringLiteral("select * from  ( ") + listSelect + QStringLiteral(" ) where ") +
           conditions.join(QStringLiteral("  and"));
}

TSaveStatements BuildSaveSQL(const TSQLParams& tables, const TSaveInputs& in) {
    TSaveStatements out;
    TMgntOptSqls& sql = out.Sqls;
    sql.AddSQL = sql.CheckAddSQL = sql.CheckModifySQL = sql.ModifySQL = sql.RemoveSQL = QStringLiteral(" begin ");
    sql.DupCountSQL = sql.PendingDupCountSQL = QStringLiteral(" select (");
    const bool review = in.Mode == TEditMode::Check;
    QString logTexts;
    QString changes;
    for (int t = 0; t < tables.size(); ++t) {
        const TSQLParam& table = tables[t];
        const QString checkTable = CheckTableNameOf(table.TableName);
        const TInsertLists lists = BuildInsertLists(table, in.Controls, in.Labels);
        const TExtraPairs extra = ExtraFieldPairs(in.ExtraFieldValues, lists.Fields);
        sql.AddSQL += QStringLiteral(" insert into ") + table.TableName + QStringLiteral(" (") + extra.fields +
                      lists.Fields + QStringLiteral(")   values (") + extra.values + lists.Values +
                      QStringLiteral("); ");
        const QString queued = QStringLiteral(" insert into ") + checkTable + QStringLiteral(" (L_INPUT_NO,") +
                               extra.fields + lists.Fields + QStringLiteral(") values(") +
                               ColumnLiteral(false, in.NewInputNo) + QLatin1Char(',') + extra.values + lists.Values +
                               QStringLiteral("); ");
        // Both blocks queue the same row; they differ only in the "1" or "3" passed to
        // CheckEntrySQL after the loop.
        sql.CheckAddSQL += queued;
        sql.CheckModifySQL += queued;

        // Finds the row as it was before the edit: by the entry's own keys in a review that has
        // them, else by the key values taken at show. The update can't use `entered`, since a key
        // changed in the dialog would miss the old row.
        const QString saved = review && !in.CheckKeys.trimmed().isEmpty()
                                  ? CheckKeysCondition(table, in.CheckKeys)
                                  : BuildKeyCondition(table, TFieldValues::ofKeywords(in.KeyValues, table.TableName));
        // Holds the keys about to be written; the two counts use it to find rows that already have
        // them.
        const QString entered = BuildKeyCondition(table, in.Controls);
        sql.ModifySQL += QStringLiteral(" update ") + table.TableName + QStringLiteral(" set ") +
                         BuildSetList(table, in.Controls, in.IsSaveField) + QStringLiteral(" where ") + saved +
                         QStringLiteral("; ");
        // Rows are deleted only in the review of an entry flagged "2"; otherwise the status field
        // is set to the cancel value.
        sql.RemoveSQL += RemoveStatement(table, saved, review && in.InputFlag == u"2");
        sql.DupCountSQL += QStringLiteral(" (select count(1) from ") + table.TableName + QStringLiteral(" where ") +
                           entered + QStringLiteral(") +");
        sql.PendingDupCountSQL += QStringLiteral(" (select count(1) from ") + checkTable +
                                  QStringLiteral(",tcheck b where ") + checkTable +
                                  QStringLiteral(".l_input_no = b.l_input_no and b.c_check_flag = '1' and ") + entered +
                                  QStringLiteral(") +");

        appendListed(logTexts, lists.LogText);
        if (in.Mode == TEditMode::Modify) {
            appendListed(changes, BuildChangeList(table, in.Labels, in.RowValues, in.Controls));
        } else if (review && in.InputFlag == u"3" && in.ChangeText) {
            // Without a callback no changes are gathered, and the detail becomes kNoChange.
            appendListed(changes, in.ChangeText(t, saved));
        }
    }
    // Extra statements stand behind those of all tables and before the commit in kBlockEnd, so an
    // error in one of them rolls back the whole block.
    sql.AddSQL += QLatin1Char(' ') + FormatSQLStatement(in.AddExtraSQL) + kBlockEnd;
    sql.ModifySQL += QLatin1Char(' ') + FormatSQLStatement(in.ModifyExtraSQL) + kBlockEnd;
    sql.RemoveSQL += QLatin1Char(' ') + FormatSQLStatement(in.Key) + kBlockEnd;
    sql.CheckAddSQL += FormatSQLStatement(in.CheckExtraSQL);
    sql.CheckModifySQL += FormatSQLStatement(in.CheckExtraSQL);
    sql.CheckAddSQL +=
        CheckEntrySQL(in.NewInputNo, in.InputDate, in.InputTime, in.InputOperator, QStringLiteral("1")) + kBlockEnd;
    sql.CheckModifySQL +=
        CheckEntrySQL(in.NewInputNo, in.InputDate, in.InputTime, in.InputOperator, QStringLiteral("3")) + kBlockEnd;
    // Each count is a sum over the tables, so one match in one table is enough to make it
    // non-zero.
    sql.DupCountSQL = closeCount(sql.DupCountSQL);
    sql.PendingDupCountSQL = closeCount(sql.PendingDupCountSQL);

    if (in.Mode == TEditMode::Modify || (review && in.InputFlag == u"3")) {
        out.Detail = changeDetail(logTexts, changes);
    } else if (review && in.InputFlag == u"2") {
        out.Detail = logTexts;
    } else {
        out.Detail = QLatin1Char('[') + logTexts + QLatin1Char(']');
    }
    return out;
}
