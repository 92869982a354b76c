#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "import/ImportStatement.h"

struct TCurrencyRate;

namespace mavu::sql {
class Database;
}

/// The statements of the rate import's batch not yet run. Its text is the block's, which the batch length and the
/// operation log of a failed batch go by; the same writes are run with their values bound on an insert and an
/// update prepared once, so that no text is parsed per rate.
class TRateBatch {
public:
    explicit TRateBatch(mavu::sql::Database& database);

    /// Appends the insert of a rate with the priority.
    void Insert(const TCurrencyRate& rate, int priority);
    /// Appends the update of a rate to its values and the priority, with the spacing of a rate the batch wrote
    /// when `batchWritten`.
    void Update(const TCurrencyRate& rate, int priority, bool batchWritten);
    /// Counts the row whose statements were appended since the last one.
    void EndRow();
    /// The length of the text.
    qsizetype Length() const { return m_text.size(); }

    const QString& Text() const { return m_text; }
    int Rows() const { return m_rows; }
    bool IsEmpty() const { return m_text.isEmpty(); }
    /// Runs the writes in one transaction as the block of the text runs (20 retries); a failure rolls them back
    /// and raises as the block's failure does, with its text.
    void Run();
    void Clear();

private:
    /// A rate's value in a numeric column: the literal the text shows and the value bound.
    struct TNumber {
        QString Literal;
        QVariant Bound;
    };
    const TNumber& number(const QString& value);

    mavu::sql::Database& m_database;
    TImportStatement m_insert;
    TImportStatement m_update;
    QString m_text;
    int m_rows = 0;
    /// The writes in the order of the text: the insert's or the update's values.
    QList<std::pair<bool, QVariantList>> m_writes;
    /// Dates, set numbers, amounts and prices repeat from row to row.
    QHash<QString, TNumber> m_numbers;
};
