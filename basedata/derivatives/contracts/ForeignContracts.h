#pragma once

#include <initializer_list>

#include <QList>
#include <QPair>
#include <QString>

class TfmListFrame;

// What the foreign futures and option windows share: the contract's record date and history back-fill, the
// currency and code rules of its kind, the security-row refresh and the valuation push.

/// The latest security date of the market, "select max(l_date) from Tstockinfo …" (as text; "0" or empty when
/// the market has no securities).
QString MarketRecordDate(const QString& market);
/// The market's local date (yyyymmdd) from its time zone and the system's.
QString MarketLocalDate(const QString& market);

/// The tables of a history back-fill: the contract table, its history table and the texts of the run.
struct THistoryBackfill {
    QString Table;
    QString HisTable;
    QString LogLine;
    QString ErrorText;
};

/// The statements that copy the just-inserted row of contract `code` into the history table for each trading
/// day of `market` from the trading day before the business date up to, not including, `upperDate` (days that
/// already have a copy are skipped). Nothing for a domestic market, when either date is missing or when the market's
/// calendar has no trading day before the business date. An error
/// shows and logs tables.ErrorText and gives the statements built so far.
QString BuildHistoryBackfill(const THistoryBackfill& tables, const QString& code, const QString& market,
                             const QString& upperDate);

/// The trading currency of the kind, logged at level 5; empty (after telling the operator) when it has none.
QString KindCurrency(const QString& kind);
/// The currency pickers become read-only and take the kind's trading currency (KindCurrency); false, the pickers
/// as they were, when the kind has none.
bool FillKindCurrencies(const QString& kind, std::initializer_list<TfmListFrame*> pickers);
/// The contract month and default dates of `code` by the rules of `kind`; false after the message of the failed
/// check. The outputs stay as they were on failure.
bool TakeContractDates(int kind, const QString& code, QString& month, int& lastTradeDate, int& deliveryDate);
/// Whether `month` followed by "01" is a calendar date.
bool IsMonthText(const QString& month);

/// Runs sp_mavu_update_stockinfo for the contract.
void RefreshContractStockInfo(const QString& code);

/// Whether the valuation push is on (system parameter 60208).
bool ContractValuationOn();
/// The TIFStock row of a contract: its serial and the block that writes it; an empty block pushes nothing.
struct TContractValuationRow {
    QString Serial;
    QString Block;
};
/// The row of contract `code` (by its cached security type) with the operation flag ("1" add, "2" modify,
/// "3" delete), built from the contract's current rows.
TContractValuationRow BuildContractValuationRow(const QString& code, const QString& operateFlag);
/// A saved contract's row written and pushed; the push's text, or the failure, is shown once.
void PushSavedContractRow(const TContractValuationRow& row);
/// A deleted contract's row written and pushed; only a refused push or a failure is shown.
void PushDeletedContractRow(const TContractValuationRow& row);

/// The markets that support one of the business classes of a ','-list, (number, name) each.
QList<QPair<QString, QString>> BusinessClassMarketPairs(const QString& classes);
/// The kinds of contract type `type` ('1' futures, '2' options) whose market lies in the ','-list `markets`, or,
/// when it is empty, in `fallback`; "code  name" when `withCode`, else the name.
QList<QPair<QString, QString>> ContractKindPairs(const QString& type, const QString& markets, const QString& fallback);
