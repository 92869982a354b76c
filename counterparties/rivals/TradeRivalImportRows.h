#pragma once

#include <functional>

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "import/BlockImportParser.h"

// The rows of the trade rival import without a parser: the record of a row, its checks, and its update or
// insert against the banks and rivals as they were before the first write.

/// One kept row of the rival file or table: the 22 read values and the resolved bank head.
struct TTradeRival : TImportRecord {
    QString Name, AllName, MarketTypes, RivalType, OuterAppraise, InsideAppraise, Appraise;
    QString Address, Linkman, Phone, Fax, Summary, BankId;
    QString Code, Capital, TotalAsset, NetAsset, BankHead, ChinabondDvp, ShclearingDvp, Issuer, FixedId;
    /// The bank-head number found for BankHead.
    QString BankHeadId;
};

/// The column names of a DBF file or source table in the order of the record's values; the first 13 (columns 1 to
/// 7 and 12 to 17) must be present in a DBF file, and DSBH too in a table.
const QStringList& TradeRivalImportFields();
/// The record of the values in the order of TradeRivalImportFields, trimmed.
TTradeRival TradeRivalOf(const QStringList& values);

/// The snapshots of a run: bank names, the rivals and the dictionary items, taken before the first write.
struct TRivalSnapshot {
    QHash<QString, QString> BankByName;
    struct Rival {
        QString Number, Code, Name, AllName, BankId;
    };
    QList<Rival> Rivals;
    QHash<QString, int> ByCode, ByName, ByAllName, ByBankId;
    QSet<QString> RivalTypes, Ratings, InsideRatings;

    void AddRival(const Rival& rival);
};

/// A refusal of a row: a row error (caption, value, message), or a line of its own (caption empty).
struct TRivalRowFault {
    QString Caption;
    QString Value;
    QString Message;
};

/// The check of a record; on success it may rewrite the business types, the bank head and the issuer. `notes`
/// gets the hints that do not refuse the row; `issuerOf` gives the issuer number of a code or name ("" none).
QList<TRivalRowFault> CheckTradeRival(TTradeRival& record, const TRivalSnapshot& snapshot, QStringList& notes,
                                      const std::function<QString(const QString&)>& issuerOf);

/// The statement of a checked record, or the refusal logged instead (`statement` empty); `addAllowed` is
/// system parameter 60340.
struct TRivalRowSQL {
    QString Statement;
    TRivalRowFault Fault;
};
TRivalRowSQL TradeRivalSQL(const TTradeRival& record, const TRivalSnapshot& snapshot, bool addAllowed);
