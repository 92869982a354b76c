/*
 * Builds and runs the queries that the trading-account windows use to test holdings, combi
 * mappings and template overlaps, and reopens a list query in place. The tests reduce a count to a
 * bool; TemplateItemsInUse yields a ','-list that FirstOverlappingItem can compare with a new
 * choice.
 */
#include "basedata/brokers/trading/AccountMngrSQL.h"

#include "common/syspublic/SysPublic.h"
#include "platform/dataset/QMQuery.h"

bool CheckNoHoldings(int id, int kind) {
    QString scope;
    if (kind == hkGroup) {
        scope = QStringLiteral(" and c.l_account_group_id = %1").arg(id);
    } else if (kind == hkAccount) {
        scope = QStringLiteral(" and c.l_account_id = %1").arg(id);
    } else {
        return false;
    }
    // Joins each holding to an account through fund code and combi number, then through the
    // batch's instance to the account's group. One matching row is enough to make the result
    // false.
    const QString sql =
        QStringLiteral("select count(*) from tinstancestock s, mavuaccount c, tfundinfo f, tcombi b, "
                       "mavutradeinstance i where s.l_current_amount > 0 and c.c_account_status = '0' and "
                       "f.vc_fund_code = c.vc_origin_account and s.l_fund_id = f.l_fund_id and b.vc_combi_no = "
                       "c.vc_origin_subaccount and s.l_basecombi_id = b.l_combi_id and i.l_instance_id = "
                       "s.l_batch_serial_no and i.l_account_group_id = c.l_account_group_id") +
        scope;
    return ExecuteSQL(sql).toInt() < 1;
}

bool IsCombiLinkedInGroup(int groupId, int combiId) {
    return ExecuteSQL(QStringLiteral("select count(*) from mavuaccount c, tcombi b where c.l_account_group_id = %1 "
                                     "and c.c_account_status = '0' and b.l_combi_id = %2 and c.vc_origin_subaccount "
                                     "= b.vc_combi_no")
                          .arg(groupId)
                          .arg(combiId))
               .toInt() > 0;
}

QString FirstOverlappingItem(const QString& inUse, const QString& chosen) {
    // The commas at both ends let an item match only as a whole: with "1,12" in use, choosing
    // "2,12" tests ",2," without a hit and then returns "12".
    const QString wrapped = u',' + inUse + u',';
    // As many items as the text has commas plus one.
    for (const QString& item : chosen.split(u',')) {
        if (!item.isEmpty() && wrapped.contains(u',' + item + u',')) {
            return item;
        }
    }
    return QString();
}

// The column is spliced in as SQL text, while the account type is quoted. Status '1' selects
// templates here, unlike in mavuaccount, where a cancel writes '1'.
QString TemplateItemsInUse(const QString& column, const QString& accountType, int groupId, int ownId) {
    QString sql =
        QStringLiteral("select sf_z9_concat(") + column +
        QStringLiteral(") from mavuaccounttemplate where l_account_group_id = %1 and c_account_type = ").arg(groupId) +
        QuotedStr(accountType) + QStringLiteral(" and c_account_type_status = '1'");
    if (ownId != 0) {
        sql += QStringLiteral(" and l_account_template_id <> %1").arg(ownId);
    }
    return ExecuteSQL(sql).toString();
}

void ReopenKeepingRow(TQMQuery* query, const QString& sql) {
    query->DisableControls();
    // The bookmark has to be taken before Close; on a first opening it stays null and the first
    // row is chosen.
    const TBookmark bookmark = query->Active() ? query->GetBookmark() : TBookmark();
    query->Close();
    query->SQL().Clear();
    query->SQL().Add(sql);
    query->Open();
    if (!bookmark.isNull() && query->BookmarkValid(bookmark)) {
        query->GotoBookmark(bookmark);
    } else {
        query->First();
    }
    query->EnableControls();
}
