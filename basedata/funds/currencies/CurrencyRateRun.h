#pragma once

#include <functional>
#include <memory>

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include "basedata/funds/currencies/CurrencyRateBatch.h"
#include "import/ImportRun.h"
#include "import/ParserBase.h"

class TDataFileParser;

namespace mavu::sql {
class Database;
}

/// One rate row read from the file.
struct TCurrencyRate {
    QString SetNo;
    QString Date;
    QString Source;
    QString Target;
    QString UnitAmount;
    QString DirectPrice;
    QString Origin;
    /// False when the file left the data source empty: an insert takes "0", an update keeps the stored one.
    bool OriginGiven = true;
    QString BidPrice;
    QString AskPrice;
    int Pass = 0;
    bool Done = false;
    int Row = 0;
};

/// A rate key written by the batch not yet run, with the priority it was written with.
struct TFXRateUIndex {
    QString Date;
    QString Source;
    QString Target;
    QString SetNo;
    int Priority = 0;
};

/// The run of the rate import without windows: a rate file "FXRate#YYYYMMDD.xls" read from its source (interface
/// type "9", subtype "E"), every row written with its reverse and unit rates, in batches of a little over 5000
/// characters each in one transaction; then the mid prices of the imported dates and the rates between the funds'
/// base currencies and the other main currencies on the business date. TCurrencyRateImport shows it in its
/// dialogs.
class TCurrencyRateRun : public TParserBase {
public:
    /// Without `views`, the source and the run log have no windows.
    explicit TCurrencyRateRun(QObject* owner = nullptr, std::unique_ptr<TParserViews> views = {});
    ~TCurrencyRateRun() override;

    bool Execute() override;

    /// Replaces the run's waits of 500 ms (given their length); an empty function restores the real wait,
    /// which keeps the events flowing.
    void SetPause(std::function<void(int milliseconds)> pause) { m_pause = std::move(pause); }

    /// The checks of one row, in the order of the file's columns; a refused row is reported and
    /// counted as a failure.
    bool CheckRateRow(TCurrencyRate& rate);
    /// Appends the statements of a row and its reverse and unit rates to the batch of the run; false when
    /// none is needed.
    bool BuildRateRowSQL(TCurrencyRate& rate);

private:
    /// The key of a rate in m_stored: date, rate set, source and target.
    static TRateKey rateKey(const TCurrencyRate& rate);
    /// Reads the priorities of the date's stored rates into m_stored, once per run.
    void loadStoredRates(const QString& date);
    bool ReadRateFile();
    bool readRows(TDataFileParser& file);
    /// Appends the insert of a rate of that key, or its update when the batch inserted it already; false when
    /// the batch wrote it with a priority the pass may not overwrite.
    bool BuildNewRateSQL(const TCurrencyRate& rate, const TRateKey& key, int priority);
    /// Checks a price column; `emptyValue` stands for an empty cell ("" when it is required).
    bool checkPrice(TCurrencyRate& rate, QString& value, const QString& caption, const QString& emptyValue,
                    bool zeroAllowed);
    bool refuse(const TCurrencyRate& rate, const QString& caption, const QString& value, const QString& message);
    /// Whether the text is a date of 8 digits.
    bool validDate(const QString& date);
    /// The price of the reverse rate, "0.0000": the unit amount divided by the price.
    const QString& reversePrice(const QString& unitAmount, const QString& price);
    /// Runs the batch of rows firstRow..lastRow (from 1) in one transaction; `buildMs` is the time its
    /// checks and statements took.
    void runBatch(int firstRow, int lastRow, qint64 buildMs);
    void RecalcImportMidPrices();
    void buildLocalCurrencyRates();
    /// Begins the transaction that holds the writes of a step of the run.
    void beginRun(mavu::sql::Database& database);
    /// Commits the run's transaction when it is open.
    void commitRun();
    void finish(bool stopped, int rowsRead);
    void FreeRateLists();
    /// The first column of every row of a select on the import's query.
    QStringList columnOf(const QString& sql);
    void pause();

    /// The statements of the batch not yet run, during a run.
    std::unique_ptr<TRateBatch> m_batch;
    /// The database whose transaction holds the writes of the run's step, while it is open.
    mavu::sql::Database* m_transaction = nullptr;
    TEventPump m_pump;
    QString m_path;
    QString m_businessDate;
    QList<TCurrencyRate> m_rows;
    QList<TFXRateUIndex> m_batchKeys;
    QStringList m_dates;
    QSet<QString> m_listedDates;
    /// The priority of each stored rate of the dates read so far, as the database holds it once the batches
    /// run so far are written: one read per date instead of two per rate.
    QHash<TRateKey, int> m_stored;
    QSet<QString> m_loadedDates;
    /// The keys and priorities the batch not yet run writes, entered in m_stored once it succeeded.
    QList<QPair<TRateKey, int>> m_batchWrites;
    QSet<QString> m_mainCurrencies;
    /// The texts of a file repeat from row to row: the prices accepted (without and with 0 allowed) with the
    /// text they become, the valid dates and the reverse prices by unit amount and price, for the run.
    QHash<QString, QString> m_acceptedPrices[2];
    QSet<QString> m_validDates;
    QHash<QString, QString> m_reversePrices;
    std::function<void(int milliseconds)> m_pause;
};

/// Adds a date unless the list holds it; `listed` holds the list's dates, so that a file of many dates is not
/// searched through the list for each of its rows.
void AddImportRateDate(QStringList& list, QSet<QString>& listed, const QString& date);
/// The mid-price statement of an imported date: that of the rate window, so that unit rates keep
/// their price 1.
QString GetImportMidPriceSQL(const QString& date);
