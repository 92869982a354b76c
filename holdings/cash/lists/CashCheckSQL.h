#pragma once

#include <optional>

#include <QString>

/// The conditions the finder's review or operations panel gives after OK. Lists are the controls' comma lists
/// (empty: not chosen); a date bound is 0 when its picker is not ticked.
struct TCashCheckFinder {
    QString groupAssetSubquery;
    QString groupFundSubquery;
    QString fundIds;
    QString assetIds;
    QString currencies;
    QString opFlags;
    QString checkFlags;
    QString operators;
    QString checkOperators;
    QString delStatus;
    QString custodianIds;
    int entryFrom = 0; ///< yyyymmdd
    int entryTo = 0;
    int checkFrom = 0;
    int checkTo = 0;
    int enableFrom = 0;
    int enableTo = 0;
    int disableFrom = 0; ///< the operations query only
    int disableTo = 0;
};

/// Which listing: the review queue ("资金管理复核") or the operations query ("资金类操作查询").
enum class TCashCheckList { Review, Operations };

struct TCashCheckRequest {
    TCashCheckList list = TCashCheckList::Review;
    /// System parameter 40711: "1" joins the fund's custodian, any other value the asset unit's.
    QString custodianSetting = QStringLiteral("2");
    /// The operations query without a finder lists the operations of this date (yyyymmdd).
    int businessDate = 0;
    std::optional<TCashCheckFinder> finder;
};

/// The statement of the listing over tcashbusiness and its history thiscashbusiness: the futures-margin
/// operations of funds not of market type '1' on the login operator's asset units of right '1'; the review queue
/// the rows of states '1', '3', '4', '5', the operations query those of '2' and '3'. Without a finder the queue
/// holds the pending undeleted rows and the query today's undeleted rows. A finder list that is no list of ids or
/// codes raises MavuError; a group sub-query whose first value is -1 adds no condition.
QString CashCheckSQL(const TCashCheckRequest& request);

/// The begin and end dates the listing's dataset serves: the ticked bounds in the listing's order, a later
/// pair overriding an earlier one; 0 when none is ticked.
std::pair<int, int> CashCheckDates(const TCashCheckFinder& finder, TCashCheckList list);
