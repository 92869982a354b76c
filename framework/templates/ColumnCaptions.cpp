/*
 * Changes column captions by field name, either in a plain list or on a grid.
 */
#include "framework/templates/ColumnCaptions.h"

#include "platform/controls/DBGridEh.h"

void SetColumnCaption(QList<TColumnEh>& columns, QStringView field, const QString& caption) {
    for (TColumnEh& column : columns) {
        // The loop does not stop at a match, so repeated fields are all renamed.
        if (column.FieldName.compare(field, Qt::CaseInsensitive) == 0) {
            column.Caption = caption;
        }
    }
}

void SetColumnCaption(TDBGridEh& grid, QStringView field, const QString& caption) {
    // Edits a local list, which setColumns must hand back.
    QList<TColumnEh> columns = grid.Columns();
    SetColumnCaption(columns, field, caption);
    grid.setColumns(columns);
}
