#pragma once

#include <QList>
#include <QString>

#include "framework/templates/core/TemplateRecords.h"

// The statements on ttemplatequeryconfig and ttemplatefieldinfo: print settings of grid layouts and
// the operators' saved query conditions.

/// The id of a new saved item.
inline const QString kNewConfigIdSQL = QStringLiteral(" select seqgeneral.nextval from dual ");

/// The print settings of a saved layout.
QString LoadPreviewConfigSQL(const QString& key1, const QString& key2, const QString& configType,
                             const QString& operatorNo);
/// The update that stores print settings into a saved layout.
QString SavePreviewConfigSQL(const QString& key1, const QString& key2, const QString& configType,
                             const QString& operatorNo, const TPrevewConfig& config);

/// The condition that selects an operator's saved query conditions of a frame and list mode.
QString QueryConfigCondition(const QString& key1, const QString& key2, const QString& operatorNo);
/// The lines of the saved conditions: id, "field|operator|value", in saved order.
QString QueryConfigLinesSQL(const QString& condition);
/// The saved conditions (id, name, default) in id order; `defaultOnly` only the default one.
QString QueryConfigListSQL(const QString& condition, bool defaultOnly);
/// The block that saves a condition text under a name with its lines.
QString InsertQueryConfigSQL(const QString& id, const QString& name, const QString& isDefault,
                             const QString& conditionText, const QString& key1, const QString& key2,
                             const QString& operatorNo);
/// The block that deletes a saved condition with its lines.
QString DeleteQueryConfigSQL(const QString& id);
/// The block that makes `id` the default in place of `formerId`.
QString SetDefaultConfigSQL(const QString& formerId, const QString& id);
/// The update that takes the default mark from `id`.
QString ClearDefaultConfigSQL(const QString& id);

/// One column of a saved grid layout.
struct TLayoutColumn {
    QString FieldName;
    QString Caption;
    QString Width;
    QString Visible;
    QString Printed;
};

/// The settings of a saved grid layout besides its columns.
struct TLayoutGlobals {
    QString FixedCols;
    QString HighLight;
    QString HighColor;
    QString ShowPrint;
    QString ShowTotal;
};

/// The id of an operator's saved layout of a frame (key1) and list (key2).
QString LayoutIdSQL(const QString& key1, const QString& key2, const QString& operatorNo);
/// The saved layout's settings: frozen columns, highlight, footer rows, print as shown, grid colour,
/// even-row colour, footer colour.
QString LayoutGlobalsSQL(const QString& id);
/// The saved layout's columns: index, caption, width, alignment, field, visible, printed.
QString LayoutColumnsSQL(const QString& id);
/// The block replacing an operator's saved layout `formerId` (none when empty) by layout `id`.
QString ReplaceLayoutSQL(const QString& formerId, const QString& id, const QString& key1, const QString& key2,
                         const QString& operatorNo, const TLayoutGlobals& globals, const QList<TLayoutColumn>& columns);
/// The block deleting saved layout `id` with its columns.
QString DeleteLayoutSQL(const QString& id);
