#pragma once

#include <optional>

#include <QString>

/// The conditions of the cash position list that the finder's first panel gives after OK. The lists are the
/// pickers' comma lists (empty: not chosen); the group sub-queries are the finder's, empty without a group type.
struct TCashPositionFinder {
    QString fundIds;
    QString assetIds;
    QString currencies;
    QString custodianIds;
    int startDate = 0; ///< yyyymmdd
    int endDate = 0;
    QString groupAssetSubquery;
    QString groupFundSubquery;
};

/// What the statement of the cash position list is built from.
struct TCashPositionRequest {
    QString table = QStringLiteral("tassetday"); ///< tassetday or its history table thisassetday
    /// System parameter 40711: "1" joins the fund's custodian; any other value the asset unit's, so that each
    /// position is listed once.
    QString custodianSetting = QStringLiteral("2");
    bool showCancelFund = true; ///< funds of status '4' and '5' stay out unless funds are chosen
    std::optional<TCashPositionFinder> finder;
};

/// The statement of the cash position list: every position of funds not of market type '1' in credit-setting 'A'
/// asset units on which the login operator holds right '1', narrowed by the finder's conditions and dates. Each
/// group sub-query is run once and joins the conditions unless its first value is -1. A list that is no list of
/// ids (or currency codes) raises MavuError and nothing is built.
QString CashPositionSQL(const TCashPositionRequest& request);
