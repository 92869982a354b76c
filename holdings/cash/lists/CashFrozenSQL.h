#pragma once

#include <optional>

#include <QString>

/// The conditions the finder's freeze panel gives after OK. Lists are the controls' comma lists (empty: not
/// chosen); a date bound is 0 when its picker is not ticked.
struct TCashFrozenFinder {
    QString groupAssetSubquery;
    QString groupFundSubquery;
    QString fundIds;
    QString assetIds;
    QString currencies;
    QString kinds;  ///< c_cash_back_flag
    QString states; ///< c_status
    QString operators;
    int dateFrom = 0; ///< yyyymmdd
    int dateTo = 0;
    int expireFrom = 0;
    int expireTo = 0;
};

struct TCashFrozenRequest {
    /// The business date whose pending cancellations mark a record "待复核".
    int businessDate = 0;
    /// "显示非手工类业务": also the records that came from other business than manual entry.
    bool showNonManual = false;
    std::optional<TCashFrozenFinder> finder;
};

/// The freeze list over tcashfrozendetail and its history thiscashfrozendetail: the records without the forced
/// expiry 99991231 of funds not of market type '1' on the login operator's asset units of right '1'; without a
/// finder only those in force. A finder list that is no list of ids or codes raises MavuError.
QString CashFrozenSQL(const TCashFrozenRequest& request);
