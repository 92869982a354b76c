#pragma once

#include <QString>

// The statements of the exchange window's lists: the exchange records of the review and query pages and the
// daily cash rows of the asset-day listing, each with the conditions of its finder panel.

/// The conditions of a finder panel; an empty text or a zero date does not limit. Id lists are comma lists of
/// integers, flag and currency lists comma lists of codes: anything else is refused.
struct TExchangeConditions {
    QString funds;
    QString assets;
    QString flags;
    QString makers;
    QString reviewers;
    QString sources;
    QString targets;
    int minDate = 0;
    int maxDate = 0;
    int minCheckDate = 0;
    int maxCheckDate = 0;
};

/// The review list: pending, passed, refused and void records of the operator's asset units; without
/// conditions (no finder used yet) pending records only.
QString ExchangeReviewSQL(const TExchangeConditions* conditions);
/// The executed exchanges: records needing no review and passed ones.
QString ExchangeQuerySQL(const TExchangeConditions* conditions);

/// The cash rows of `table` (tassetday or thisassetday) of the operator's asset units, of multi-currency funds
/// only when `multiCurrency`; `conditions` from the finder (funds, assets, sources as currencies, the entry dates),
/// the dates applied when given or when the table is not tassetday.
QString ExchangeAssetDaySQL(const QString& table, bool multiCurrency, const TExchangeConditions* conditions);
