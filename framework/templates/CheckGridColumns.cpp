/*
 * Builds the entry and review columns of a review list by running one helper for each side, so
 * both sides share the same order, widths and caption pattern.
 */
#include "framework/templates/CheckGridColumns.h"

namespace {

/// The columns of one side (entry or review) of the entry: its date, time and operator.
void appendSide(QList<TColumnEh>& columns, const TCheckEntryFields& fields, const char* date, const char* time,
                const char* operatorField, const QString& side) {
    const auto add = [&](const QString& caption, const char* field, int width) {
        if (field != nullptr) {
            columns.append(GridColumn(caption, field, fields.Width > 0 ? fields.Width : width));
        }
    };
    const auto addOperator = [&] {
        // With OperatorsFirst the entry side reads 录入操作员, 录入日期, 录入时间; without it 录入日期, 录入时间, 录入员.
        add(side + (fields.OperatorsFirst ? QStringLiteral("操作员") : QStringLiteral("员")), operatorField, 80);
    };
    if (fields.OperatorsFirst) {
        addOperator();
    }
    add(side + QStringLiteral("日期"), date, 80);
    add(side + QStringLiteral("时间"), time, 70);
    if (!fields.OperatorsFirst) {
        addOperator();
    }
}

} // namespace

QList<TColumnEh> CheckEntryColumns(const TCheckEntryFields& fields) {
    QList<TColumnEh> columns;
    // The entry side is appended before the review side, and the prefix passed here starts each
    // caption of that side.
    appendSide(columns, fields, fields.InputDate, fields.InputTime, fields.InputOperator, QStringLiteral("录入"));
    appendSide(columns, fields, fields.CheckDate, fields.CheckTime, fields.CheckOperator, QStringLiteral("复核"));
    return columns;
}
