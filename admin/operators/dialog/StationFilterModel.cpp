/*
 * Shows a station row when it meets the stored condition; setting a condition refilters at once,
 * and a row is then tested on four texts and the login date.
 */
#include "admin/operators/dialog/StationFilterModel.h"

void TStationFilterModel::SetCondition(const TCondition& condition) {
    m_condition = condition;
    invalidateFilter();
}

bool TStationFilterModel::contains(int row, const QModelIndex& parent, int column, const QString& text) const {
    if (text.isEmpty())
        return true;
    return sourceModel()->index(row, column, parent).data().toString().contains(text);
}

bool TStationFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const TCondition& c = m_condition;
    if (!contains(sourceRow, sourceParent, scName, c.Name) ||
        !contains(sourceRow, sourceParent, scStationNo, c.StationNo) ||
        !contains(sourceRow, sourceParent, scMac, c.Mac) || !contains(sourceRow, sourceParent, scSerial, c.Serial))
        return false;
    // A cell without a date reads as 0: it passes when only ToDate is set but fails as soon as
    // FromDate is above 0.
    const int date = sourceModel()->index(sourceRow, scLoginDate, sourceParent).data(Qt::UserRole).toInt();
    return (c.FromDate == 0 || date >= c.FromDate) && (c.ToDate == 0 || date <= c.ToDate);
}
