#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include "import/BlockImportParser.h"

/// One accepted row of a margin-ratio file, its fields as read (trimmed) until the row check converts them.
struct TFutureDepositRatio : TImportRecord {
    QString Date;
    QString CodeType;
    QString LastChangeDate;
    QString AssetId;
    QString BrokerNo;
    QString BasicMargin;
    QString MaintainMargin;
    QString InterCode;
    /// Set by the row check: the margin cell was empty, so an update keeps the stored margin.
    bool BasicMarginEmpty = false;
    bool MaintainMarginEmpty = false;
};

/// What a file cell of the layout is: its Excel position (from 0) and its DBF field name.
struct TDepositRatioColumn {
    int Position;
    const char* Field;
};
/// The eight columns read, in the order of the record's fields: date, code type, last change date, asset unit,
/// broker, basic margin, maintenance margin, contract.
extern const TDepositRatioColumn kDepositRatioColumns[8];

/// A row from its eight cells in the order of kDepositRatioColumns.
TFutureDepositRatio DepositRatioRowOf(const QStringList& cells, int rowNo);

/// The key by which a later row replaces an earlier one: broker, asset unit, contract and code type as read.
QString DepositRatioRowKey(const TFutureDepositRatio& row);
/// The log line of a row replaced by a later one.
QString DepositRatioDuplicateText(int earlierRow, int laterRow);

/// The look-ups of one run: broker numbers, credit asset units and the foreign futures' inner codes.
struct TDepositRatioLookups {
    QSet<QString> Brokers;
    QSet<QString> CreditAssets;
    QSet<QString> ForeignFutures;
};

/// What a new row takes beside the file's columns: the contract's kind, market and currency.
struct TDepositRatioContract {
    QString KindNo;
    QString MarketNo;
    QString CurrencyNo;
};

/// The row check: "" when the row passes, its values then converted (code type "1"/"2", empty margins "0",
/// the date without "-", the last change date the business date); else the log line of the first fault.
QString CheckDepositRatioRow(TFutureDepositRatio& row, const TDepositRatioLookups& lookups, int businessDate);

/// The count of stored rows with the row's contract, broker, code type and asset unit.
QString DepositRatioCountSQL(const TFutureDepositRatio& row);
/// The update of those rows: the dates, and each margin whose cell was not empty.
QString DepositRatioUpdateSQL(const TFutureDepositRatio& row);
/// The refusal of a new row whose contract has no futures information, and so no kind to insert.
QString DepositRatioContractFault(const TFutureDepositRatio& row);
/// The insert of a new row, with the contract's kind, market and currency, the operator's organisation, every
/// fund (-1) and the futures position "0", so that the list shows it.
QString DepositRatioInsertSQL(const TFutureDepositRatio& row, const TDepositRatioContract& contract,
                              const QString& orgId);

/// The lines of the configuration dialog's memo, which documents the file layout.
QStringList DepositRatioMemoLines();
