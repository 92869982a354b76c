/*
 * Fills the group, account, stockholder and seat lists of the holding dialogs by building SQL and
 * running it through SelectEntries, which returns each row as '|'-joined text. The two pickers
 * store their limits in setters and use them only when ownItems builds the list, so a setter has
 * to be followed by a refresh to show. The combos depend on each other in one direction: the
 * accounts are read for the group already chosen. GetStockHolder reads single stockholder data
 * with the same market condition.
 */
#include "basedata/brokers/instances/HolderSeatPickers.h"

#include "basedata/brokers/instances/HoldingsSQL.h"
#include "common/comm/SharedHelpers.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/QmComboBox.h"

namespace {

// The text begins with " and", so it can only follow an existing where clause. An empty market
// adds nothing, which is why the list queries start from "where 1 = 1".
QString marketCondition(const QString& alias, const QString& market) {
    return market.isEmpty() ? QString() : QStringLiteral(" and %1.c_market_no = %2").arg(alias, QuotedStr(market));
}

/// A combo refilled with an empty first entry and `entries`, the entry whose column 2 is `key` chosen.
void fillChoosing(TQmComboBox* box, const QStringList& entries, const QString& key) {
    box->SetItems(QStringList{QString()} + entries, -1);
    // Column 2 is the id in both group and account entries. An empty key goes straight to -1
    // instead of being looked up, since the blank first entry has no id to match.
    box->SetItemIndex(key.isEmpty() ? -1 : box->FindRow(key, 2));
}

} // namespace

void LoadTradingGroups(TQmComboBox* groups, const QString& groupId) {
    fillChoosing(groups, SelectEntries(TradingGroupsSQL(mavu::common::loginOperator())), groupId);
}

void LoadTradingAccounts(TQmComboBox* accounts, const TQmComboBox* groups, const QString& accountId) {
    // Cleared before the group is tested, so accounts of an earlier group do not stay behind when
    // no group is chosen.
    accounts->clear();
    if (groups->currentText().isEmpty()) {
        return;
    }
    QStringList entries;
    for (const QString& entry :
         SelectEntries(TradingAccountsSQL(groups->ColumnText(2).toInt(), mavu::common::loginOperator()))) {
        // Drops the account type and default flag that TradingAccountsSQL selects last:
        // "A1|Main|8|3|5|1|0" becomes "A1|Main|8|3|5".
        entries.append(entry.section(QLatin1Char('|'), 0, 4));
    }
    fillChoosing(accounts, entries, accountId);
}

void TfmStockHolder::SetFundCombi(int fundId, int combiId) {
    m_fund = fundId;
    m_combi = combiId;
}

QStringList TfmStockHolder::ownItems() const {
    QString sql = QStringLiteral("select distinct h.vc_stockholder_id, h.vc_stockholder_name from tstockholder h where "
                                 "1 = 1") +
                  marketCondition(QStringLiteral("h"), m_market);
    // Stockholder rows with base combi -1 apply to the whole fund, so for combi 5 the list takes
    // rows with -1 or 5.
    if (m_fund != 0) {
        sql += QStringLiteral(" and exists (select 1 from tentruststockholder e where e.vc_stockholder_id = "
                              "h.vc_stockholder_id and e.c_market_no = h.c_market_no and e.l_fund_id = %1 and "
                              "e.l_basecombi_id in (-1, %2))")
                   .arg(m_fund)
                   .arg(m_combi);
    }
    return SelectEntries(sql + QStringLiteral(" order by h.vc_stockholder_id"));
}

// With an empty market the id is searched in all markets and the first row returned is used,
// without a defined order.
TStockHolderRow GetStockHolder(const QString& id, const QString& market) {
    const QStringList rows =
        SelectEntries(QStringLiteral("select c_stockholder_type, vc_bind_seat, c_market_no from tstockholder where "
                                     "vc_stockholder_id = %1")
                          .arg(QuotedStr(id)) +
                      marketCondition(QStringLiteral("tstockholder"), market));
    if (rows.isEmpty()) {
        return {};
    }
    const QStringList cells = rows.first().split(QLatin1Char('|'));
    // The cells follow the order of the select list, which must match the member order of
    // TStockHolderRow.
    return {cells.value(0), cells.value(1), cells.value(2)};
}

QStringList TfmSeat::ownItems() const {
    QString sql = QStringLiteral("select distinct s.vc_seat_id, s.vc_seat_name from tseat s where 1 = 1") +
                  marketCondition(QStringLiteral("s"), m_market);
    if (m_listMode == 1) {
        sql += QStringLiteral(" and (s.vc_main_seat is null or s.vc_main_seat = s.vc_seat_id)");
    }
    QStringList items = SelectEntries(sql + QStringLiteral(" order by s.vc_seat_id"));
    // The test is for null, not for empty: a non-null text without characters still filters, and
    // keeps only entries whose id is empty.
    if (!m_only.isNull()) {
        // From the last entry to the first, as the seat rule removes them.
        for (qsizetype i = items.size() - 1; i >= 0; --i) {
            if (items[i].section(QLatin1Char('|'), 0, 0) != m_only) {
                items.removeAt(i);
            }
        }
    }
    return items;
}
