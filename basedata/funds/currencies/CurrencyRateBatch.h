#pragma once

#include <array>
#include <unordered_map>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantList>

#include "import/ImportStatement.h"

struct TCurrencyRate;

/// The row of tcurrencyrate a rate writes: its date, rate set, and source and target currency (of at most 3
/// characters each, as the row check allows; a shorter code ends in zeros).
struct TRateKey {
    qint64 Date = 0;
    qint64 SetNo = 0;
    std::array<char16_t, 6> Codes{};
    bool operator==(const TRateKey&) const = default;
};
size_t qHash(const TRateKey& key, size_t seed = 0);
/// The key of those values; false for a code longer than 3 characters, which no rate of a file has.
bool MakeRateKey(qint64 date, qint64 setNo, QStringView source, QStringView target, TRateKey& key);

namespace mavu::sql {
class Database;
}

/// The statements of the rate import's batch not yet run. Its text is the block's, which the batch length and the
/// operation log of a failed batch go by; the same writes are run with their values bound on an insert and an
/// update prepared once, so that no text is parsed per rate. The text is written out only when it is asked for
/// (a failure): the batch keeps its statements and the text's length.
class TRateBatch {
public:
    explicit TRateBatch(mavu::sql::Database& database);

    /// Appends the insert of a rate with the priority; `key` names its row (date, set number, source and
    /// target).
    void Insert(const TCurrencyRate& rate, const TRateKey& key, int priority);
    /// Appends the update of a rate to its direct price, unit amount, priority and, when the file gave one, data
    /// source (the stored bid and ask prices stay), with the spacing of a rate the batch wrote when `batchWritten`. An
    /// update to the very values the batch wrote to the row already stays in the text but is not run again: the row
    /// holds them.
    void Update(const TCurrencyRate& rate, const TRateKey& key, int priority, bool batchWritten);
    /// Counts the row whose statements were appended since the last one.
    void EndRow();
    /// The length of the text.
    qsizetype Length() const { return m_length; }

    QString Text() const;
    int Rows() const { return m_rows; }
    bool IsEmpty() const { return m_statements.isEmpty(); }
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
    /// The numeric columns of a rate, as the insert and the update write them.
    struct TRateNumbers {
        const TNumber& Date;
        const TNumber& SetNo;
        const TNumber& UnitAmount;
        const TNumber& BidPrice;
        const TNumber& AskPrice;
        const TNumber& DirectPrice;
    };
    TRateNumbers numbers(const TCurrencyRate& rate);
    const TNumber& number(const QString& value);
    /// What a write of the batch left in a row: its numbers, priority and data source.
    struct TWritten {
        std::array<const TNumber*, 6> Numbers;
        int Priority = 0;
        QString Origin;
        bool operator==(const TWritten&) const = default;
    };
    static TWritten written(const TRateNumbers& numbers, int priority, const QString& origin);
    /// One statement of the text: an insert, or an update with the spacing of a rate the batch wrote.
    struct TStatement {
        bool Insert = true;
        bool BatchWritten = false;
        std::array<const TNumber*, 6> Numbers; ///< date, set number, unit amount, bid, ask and direct price
        QString Source;
        QString Target;
        QString Origin;
        int Priority = 0;
    };
    /// Writes the statement's pieces into `sink` (its text, or its length).
    template <typename Sink> static void writeStatement(Sink& sink, const TStatement& statement);
    void append(TStatement statement);

    mavu::sql::Database& m_database;
    TImportStatement m_insert;
    TImportStatement m_update;
    QList<TStatement> m_statements;
    qsizetype m_length = 0;
    int m_rows = 0;
    /// The writes in the order of the text: the insert's or the update's values.
    QList<std::pair<bool, QVariantList>> m_writes;
    /// The rows the writes of the batch left, by key.
    QHash<TRateKey, TWritten> m_written;
    /// Dates, set numbers, amounts and prices repeat from row to row; a node map, so that the numbers of a
    /// rate stay where they are while the next ones are added.
    std::unordered_map<QString, TNumber> m_numbers;
};
