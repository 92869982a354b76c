#pragma once

#include <QString>
#include <QStringList>

/// What the margin-ratio query dialogs chose, as their "~"-joined selection text carries it: market, kind,
/// inner code, brokers, asset units and, in the history list, the begin and end dates. A part that was not
/// chosen ("-1" in the text) is empty.
struct TDepositRatioSelection {
    QString Market;
    QString Kind;
    QString InterCode;
    QStringList Brokers;
    /// Integers only: anything else read from a selection text is dropped.
    QStringList Assets;
    /// yyyymmdd integers; history selections only.
    QString BeginDate;
    QString EndDate;
};

/// Reads a selection text: parts joined by "~", each "-1" when not given, brokers and asset units ','-lists.
TDepositRatioSelection ParseDepositRatioSelection(const QString& text);
/// The selection text of the dialogs: five parts, and with `dated` the two dates ("-1" each when either is
/// not given).
QString DepositRatioSelectionText(const TDepositRatioSelection& selection, bool dated);

/// "  and column in (" + literals + ") ", the list cut into IN lists of at most 1000 literals joined by "or";
/// empty for no literals.
QString DepositRatioInList(const QString& column, const QStringList& literals);
/// The list conditions of a selection, in the order the lists apply them: market, kind, contract (with
/// `contractKind`, the contract's own kind, when no kind was chosen and it is not empty), brokers, asset units
/// and the dates given. Every text goes in as a quoted literal, numbers as numbers.
QString DepositRatioFilterSQL(const TDepositRatioSelection& selection, const QString& contractKind);
