#pragma once

#include <vector>

#include <QString>

#include "platform/middleware/StockServiceRow.h"
#include "platform/sql/Database.h"

// The current position rows the security services change: tunitstock, its special figures in tspecstock and its
// settlement-currency figures in tsettleunitstock, on the fund's business date.

/// A position: fund, combi, stockholder, seat, invest type, security and position flag.
struct PositionKey {
    qint64 fund = 0;
    qint64 combi = 0;
    QString holder;
    QString seat;
    QString invest;
    QString code;
    QString flag;
};

/// A change of one figure column, exact.
struct Delta {
    const char* column;
    mavu::sql::Value amount;
};

/// The operation's own position.
PositionKey SourceKey(const StockRow& row);
/// The position a transfer reaches: the target fund (the source's when 0), target combi and target invest type
/// (the source's when empty).
PositionKey TargetKey(const StockRow& row);
/// The source position with another security.
PositionKey WithCode(PositionKey key, const QString& code);

/// The positions of one service call, on its transaction.
class StockPositions {
public:
    explicit StockPositions(mavu::sql::Database& db) : m_db(db) {}

    /// Adds the changes to the tunitstock row of the key, created when missing.
    void AddUnit(const PositionKey& key, const std::vector<Delta>& deltas);
    /// Adds the changes to the tspecstock row of the key's position, both created when missing.
    void AddSpecial(const PositionKey& key, const std::vector<Delta>& deltas);
    /// Adds the changes to the tsettleunitstock row of the key, created when missing.
    void AddSettle(const PositionKey& key, const std::vector<Delta>& deltas);
    /// A figure of the existing tunitstock row; a missing row is refused with "证券持仓不存在".
    mavu::sql::Value UnitFigure(const PositionKey& key, const char* column);
    /// A figure (a column or an expression over its columns) of the key's row in `table` (tunitstock,
    /// tsettleunitstock); 0 when there is none.
    mavu::sql::Value FigureOrZero(const char* table, const PositionKey& key, const char* figure);
    /// The key has a row in `table`.
    bool HasRow(const char* table, const PositionKey& key);
    /// A figure of the position's tspecstock row; 0 when it has none.
    mavu::sql::Value SpecialFigure(const PositionKey& key, const char* column);
    /// The fund's business date; an unknown fund is refused.
    qint64 BusinessDate(qint64 fund);
    mavu::sql::Database& Database() { return m_db; }

private:
    mavu::sql::Binds keyBinds(const PositionKey& key);
    /// The position number of the row of the key in `table`, the row created when missing.
    qint64 ensureRow(const char* table, const PositionKey& key);
    void add(const char* table, const char* where, mavu::sql::Binds binds, const std::vector<Delta>& deltas);

    mavu::sql::Database& m_db;
};
