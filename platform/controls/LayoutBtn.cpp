#include "platform/controls/LayoutBtn.h"

#include "platform/controls/DBGridEh.h"

TLayoutBtn::TLayoutBtn(QWidget* parent) : QToolButton(parent) {
    setPopupMode(QToolButton::InstantPopup);
}

void TLayoutBtn::ClearDBGridEhList() {
    m_grids.clear();
    m_active = nullptr;
}

void TLayoutBtn::AddDBGridEh(TDBGridEh* grid, const QString& gridName, const QString& ownerName) {
    m_grids.append({grid, gridName, ownerName, QString()});
}

bool TLayoutBtn::IsHiddenField(const QString& fieldName) const {
    // The windows spell the hidden fields in either case.
    return !fieldName.isEmpty() && HiddenFields.split(u'|').contains(fieldName, Qt::CaseInsensitive);
}

void TLayoutBtn::hideHiddenFields(TDBGridEh* grid) const {
    QList<TColumnEh> columns = grid->Columns();
    for (TColumnEh& column : columns) {
        if (IsHiddenField(column.FieldName)) {
            column.Visible = false;
        }
    }
    grid->setColumns(columns);
}

void TLayoutBtn::LoadDefaultLayouts() {
    for (const TLayoutGridItem& item : m_grids) {
        if (item.Grid && !item.LayoutText.isEmpty() && m_apply) {
            m_apply(item.LayoutText, item.Grid);
            hideHiddenFields(item.Grid);
        }
    }
}
