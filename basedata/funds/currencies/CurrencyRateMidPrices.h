#pragma once

#include <functional>
#include <map>
#include <memory>

#include <QString>
#include <QStringList>

#include "import/ImportStatement.h"

namespace mavu::sql {
class Database;
}

// The dates whose rates changed while a rate window was open, and the recalculation of their mid
// prices when it closes.

/// The module's list of changed rate dates (yyyymmdd texts, each once, in the order added); empty
/// (no list) until a rate frame starts and after the list was consumed.
extern std::unique_ptr<QStringList> ChangedRateDates;

/// Creates the list when there is none, then adds the date unless it is in it.
void AddChangedRateDate(std::unique_ptr<QStringList>& list, const QString& date);
/// Recomputes the mid prices of every listed date in blocks of a little over 5000 characters,
/// reports the dates of failed blocks together, announces "TCurrencyRate" when a block succeeded,
/// and frees the list. Nothing for no list; database errors are reported, not raised.
void RecalcRateMidPrices(std::unique_ptr<QStringList>& list);

/// What a run of mid-price blocks gives: the dates of the failed blocks, each followed by ',', and
/// whether a block succeeded.
struct TMidPriceRun {
    QString FailedDates;
    bool AnySucceeded = false;
};
/// Takes the dates off the list one by one, joins their statements (`statementOf`) into blocks of
/// a little over 5000 characters and runs each block through `run`, given with the block's dates; a
/// failing block goes to `failed` with its error and the next block follows.
TMidPriceRun RunMidPriceBlocks(QStringList& dates, const std::function<QString(const QString& date)>& statementOf,
                               const std::function<void(const QString& block, const QStringList& dates)>& run,
                               const std::function<void(const QString& error)>& failed);

/// The statement that does what a block of dates' mid prices does, prepared once per number of dates,
/// for a run over many blocks: it runs once over all the block's dates, in a transaction of its own; a
/// failing block is rolled back and the failure raised with the block's text (20 retries).
class TMidPriceStatements {
public:
    explicit TMidPriceStatements(mavu::sql::Database& database);
    ~TMidPriceStatements();

    /// Runs the statements of the block's dates (yyyymmdd texts), the block being their text.
    void Run(const QString& block, const QStringList& dates);

private:
    TImportStatement& statementFor(int dates);

    mavu::sql::Database& m_database;
    std::map<int, TImportStatement> m_statements;
};
