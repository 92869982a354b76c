#include "holdings/dialogs/FinderChecks.h"

#include <QStringList>

#include "holdings/common/FinPubFuncChecks.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

const QString kNotMarketOne =
    QStringLiteral(" and l_fund_id in(select l_fund_id from tfundinfo where c_market_type <> '1')");

/// The ids of a group list as they may enter SQL; false (logged under `caller`) for anything but integers.
bool CheckedIds(const QString& groupIds, const QString& caller) {
    if (groupIds.isEmpty())
        return false;
    if (finpubfunc::IsIdList(groupIds))
        return true;
    finpubfunc::LogQuietly(0, caller + QStringLiteral("账户组编号不是整数列表: ") + groupIds);
    return false;
}

QString InGroups(const QString& groupIds) {
    return QStringLiteral("where l_group_id in (") + groupIds + u')';
}

/// Column 0 of every row of `sql` joined by ','; on a failure the rows read so far, and the log line.
QString JoinedColumn(TQMQuery& query, const QString& sql, const QString& caller) {
    QStringList ids;
    try {
        query.Close();
        query.SQL().Clear();
        query.SQL().Add(sql);
        query.Open();
        for (query.First(); !query.Eof(); query.Next()) {
            ids.append(query.Fields(0)->AsString());
        }
        query.Close();
    } catch (const std::exception& error) {
        finpubfunc::LogQuietly(0, caller + errorMessage(error) + QStringLiteral("\r\nthe sql is:") + sql);
    }
    return ids.join(u',');
}

/// The asset units of one group: its units, or every unit of its funds when its first member is a whole fund.
QString GroupAssetIdsOf(TQMQuery& query, const QString& groupId, const QString& caller) {
    const QString first =
        JoinedColumn(query, QStringLiteral("select l_asset_id from tgroupfundcombi ") + InGroups(groupId), caller)
            .section(u',', 0, 0);
    if (first.isEmpty())
        return {};
    if (first != u"-1")
        return JoinedColumn(query,
                            QStringLiteral("select distinct l_asset_id from tgroupfundcombi ") + InGroups(groupId) +
                                kNotMarketOne + u' ',
                            caller);
    return JoinedColumn(query,
                        QStringLiteral("select distinct b.l_asset_id from tgroupfundcombi a, tasset b where "
                                       "a.l_fund_id = b.l_fund_id and  l_group_id in (") +
                            groupId +
                            QStringLiteral(") and b.l_fund_id in(select l_fund_id from tfundinfo where "
                                           "c_market_type <> '1') "),
                        caller);
}

} // namespace

int FirstReversedRange(const std::vector<TDateRange>& ranges) {
    for (size_t i = 0; i < ranges.size(); ++i) {
        const TDateRange& range = ranges[i];
        if (range.startUsed && range.endUsed && range.end < range.start)
            return static_cast<int>(i);
    }
    return -1;
}

QString GroupFundIds(TQMQuery& query, const QString& groupIds) {
    const QString caller = QStringLiteral("TAccountGroupFrame.getFundIDS: ");
    if (!CheckedIds(groupIds, caller))
        return {};
    return JoinedColumn(
        query, QStringLiteral("select l_fund_id from tgroupfundcombi ") + InGroups(groupIds) + kNotMarketOne, caller);
}

QString GroupAssetIds(TQMQuery& query, const QString& groupIds) {
    const QString caller = QStringLiteral("TAccountGroupFrame.getAssetIDS: ");
    if (!CheckedIds(groupIds, caller))
        return {};
    // Each group is read on its own: whether its first member is a whole fund decides for that group alone, so
    // a group of whole funds does not widen a group of single units to all units of their funds.
    QStringList ids;
    for (const QString& group : groupIds.split(u',')) {
        for (const QString& id : GroupAssetIdsOf(query, group.trimmed(), caller).split(u',', Qt::SkipEmptyParts)) {
            if (!ids.contains(id))
                ids.append(id);
        }
    }
    return ids.join(u',');
}

QString GroupFundSubquery(const QString& groupIds) {
    if (!CheckedIds(groupIds, QStringLiteral("TAccountGroupFrame.getFundIDS: ")))
        return {};
    return QStringLiteral("select distinct l_fund_id from tgroupfundcombi ") + InGroups(groupIds);
}

QString GroupAssetSubquery(const QString& groupIds) {
    if (!CheckedIds(groupIds, QStringLiteral("TAccountGroupFrame.getAssetIDS: ")))
        return {};
    return QStringLiteral("select distinct l_asset_id from tgroupfundcombi ") + InGroups(groupIds);
}
