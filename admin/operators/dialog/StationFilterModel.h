#pragma once

#include <QSortFilterProxyModel>

/// The columns of the login station list, in their order.
enum TStationColumn { scHasRight, scName, scLoginDate, scStationNo, scMac, scSerial, scIp, scColumnCount };

/// The station filter of the operator dialog over the rows as loaded: each text condition a literal
/// substring of its column (typed quotes and "%" match themselves), the login date (the raw yyyymmdd in
/// Qt::UserRole) within the bounds that are set. Nothing set shows every row.
class TStationFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    struct TCondition {
        QString Name;
        QString StationNo;
        QString Mac;
        QString Serial;
        int FromDate = 0; ///< 0: no lower bound
        int ToDate = 0;   ///< 0: no upper bound
    };

    void SetCondition(const TCondition& condition);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool contains(int row, const QModelIndex& parent, int column, const QString& text) const;

    TCondition m_condition;
};
