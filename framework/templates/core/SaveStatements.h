#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "framework/templates/core/FieldValues.h"
#include "framework/templates/core/SQLParams.h"
#include "framework/templates/core/TemplateRecords.h"

// The statements of an edit dialog's save, built from the table description and the values of its
// bound controls.

/// The insert lists of one table: columns, literals, and the log text "table:(label:value,...)".
struct TInsertLists {
    QString Fields;
    QString Values;
    QString LogText;
};

/// The extra columns and values of an insert.
struct TExtraPairs {
    QString fields;
    QString values;
};

/// The pairs of `extraFieldValues` (NAME=value, separated by ',') whose name is not among
/// `columns`, each field and value followed by ','.
TExtraPairs ExtraFieldPairs(const QString& extraFieldValues, const QString& columns);
/// The statement that deletes the rows of the key condition, or sets their status field to the
/// cancelled value.
QString RemoveStatement(const TSQLParam& table, const QString& condition, bool deleteRows);

/// What one save is built from.
struct TSaveInputs {
    TEditMode Mode = TEditMode::Add;
    bool ReviewOn = false;
    /// The review entry's number ("0" without review) and its date, time and operator.
    QString NewInputNo = QStringLiteral("0");
    QString InputDate;
    QString InputTime;
    QString InputOperator;
    QString ExtraFieldValues;
    /// The frame's statements that end the remove block (review of a delete or cancel entry).
    QString Key;
    QString AddExtraSQL;
    QString ModifyExtraSQL;
    /// Statements written with a queued add or modify entry.
    QString CheckExtraSQL;
    /// Review only: the entry's c_input_flag and its tcheck.vc_keys.
    QString InputFlag;
    QString CheckKeys;
    /// The bound controls' values, the list row's texts and the fields' display labels.
    TFieldValues Controls;
    TFieldValues RowValues;
    TFieldValues Labels;
    /// The key values of the source row, taken at show.
    TKeywords KeyValues;
    /// Whether a non-key field goes into the set list; it may change the value. All do when unset.
    std::function<bool(const QString& column, QString& value)> IsSaveField;
    /// Review of a modification: the changes between the table's current record (found by the
    /// condition) and the queued row.
    std::function<QString(int table, const QString& condition)> ChangeText;
};

/// The statements and the log detail of one save.
struct TSaveStatements {
    TMgntOptSqls Sqls;
    QString Detail;
};

/// The key condition of a table: " col = literal and ..." with the last "and" cut off; a blank
/// value gives " col is null ".
QString BuildKeyCondition(const TSQLParam& table, const TFieldValues& values);
/// " col = literal," for the non-key fields `isSaveField` accepts, then every key field; the last
/// ',' cut off.
QString BuildSetList(const TSQLParam& table, const TFieldValues& values,
                     const std::function<bool(const QString& column, QString& value)>& isSaveField);
TInsertLists BuildInsertLists(const TSQLParam& table, const TFieldValues& values, const TFieldValues& labels);
/// "label:before->after" for each field of the all-fields list whose texts differ, joined by ','.
QString BuildChangeList(const TSQLParam& table, const TFieldValues& labels, const TFieldValues& before,
                        const TFieldValues& after);
/// The values of every field of every all-fields list in order, each followed by ';'.
QString LogFieldValues(const TSQLParams& tables, const TFieldValues& controls);
/// The row of the list select `listSelect` that the saved key values name, read afresh.
QString FreshRowSQL(const QString& listSelect, const TSQLParams& tables, const TKeywords& keyValues);
/// Every statement of a save and its log detail.
TSaveStatements BuildSaveSQL(const TSQLParams& tables, const TSaveInputs& inputs);
