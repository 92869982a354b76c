/*
 * Builds, reads, edits and saves the stock-pool tree of one operator. StockPoolTreeSelect unites
 * node and leaf rows that are linked by the text keys vc_show and VC_PARENT; ReadStockPoolRows
 * turns them into TStockPoolRow, and TickStockPoolRights has to run next to mark what the operator
 * holds. Clicks then change State only, and GetTradeRightSQL compares it with OldState for the log
 * and writes the ticked leaves. The export reuses the same select but matches the held rights in
 * SQL instead of in memory.
 */
#include "admin/operators/dialog/StockPoolSQL.h"

#include <map>
#include <memory>

#include "common/syspublic/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Fund -1 becomes '000000-1' and fund 1234 becomes '00001234'. The key literals in nodeBranches
// are written in this padded form, so the width of 8 has to change in both places. The expression
// needs ttradetypes under the alias t.
const QString kOwnerKey = QStringLiteral("lpad(t.l_fund_id, 8, '0')");

QString number(int value) {
    return QString::number(value);
}

/// The texts the branches of the union share.
struct TPoolParts {
    QString Permitted; ///< "(select l_fund_id from tfundinfo where ...)"
    QString OrgOwner;  ///< the organisation's owner id, -3 minus the organisation
    QString DimFilter; ///< " and t.l_dimlayer_id in (...)", empty for the export
    QString OwnerName; ///< the owner's name of a right leaf
};

TPoolParts parts(const TStockPoolQuery& query) {
    const bool ownOrg = query.Org != 0 && query.Isolation;
    QString condition = ownOrg ? QStringLiteral(" l_org_id = ") + number(query.Org) : QStringLiteral(" 1 = 1 ");
    if (!query.ForExport) {
        condition += QStringLiteral(" and sf_gethavefundrights(1, ") + number(query.Code) +
                     QStringLiteral(", l_fund_id, 1) > 0 ");
    }
    TPoolParts p;
    p.Permitted = QStringLiteral("(select l_fund_id from tfundinfo where ") + condition + u')';
    // Organisation 5 gives -8. For organisation ids from 0 up the result is -3 or lower, so it
    // cannot collide with the company's -1 or the root's -2.
    p.OrgOwner = number(-3 - query.Org);
    if (!query.ForExport) {
        p.DimFilter = QStringLiteral(" and t.l_dimlayer_id in (select l_dimlayer_id from TDimensionLayer where ") +
                      (ownOrg ? QStringLiteral("l_org_id = ") + number(query.Org) : QStringLiteral("1=1")) +
                      QStringLiteral(" or nvl(l_org_id,0) = 0)");
    }
    p.OwnerName = QStringLiteral("decode(t.l_fund_id, -1, '全公司', nvl((select f.vc_fund_name from tfundinfo f where "
                                 "f.l_fund_id = t.l_fund_id), ''))");
    return p;
}

QString owners(const TPoolParts& p, const QString& ids) {
    // The outer brackets keep the "or" inside this one condition; without them a permitted fund
    // would let rows past the trade type, layer and parent tests before it.
    return QStringLiteral(" and (t.l_fund_id in (") + ids + QStringLiteral(") or t.l_fund_id in ") + p.Permitted + u')';
}

/// A pool node: its key and parent key as SQL expressions, and its condition.
QString poolBranch(const QString& show, const QString& parent, const QString& condition) {
    // The union matches columns by position, so these thirteen must stay in the order of the first
    // select in nodeBranches. The closing -1, -1 are the states that make isLeaf() false.
    return QStringLiteral(" union all select t.l_serial_id, t.l_parent_id, t.l_fund_id, 'ChangeShow', t.vc_trade_name, "
                          "'', t.c_stockpool_type, t.l_root_id, '', ") +
           show + QStringLiteral(", ") + parent +
           QStringLiteral(", -1, -1 from ttradetypes t where t.c_trade_type = '5'") + condition;
}

/// The right leaves of pools: one per item of dictionary 12009.
QString leafBranch(const TPoolParts& p, const QString& prefix, const QString& parent, const QString& condition) {
    // Nothing links the two tables, so a pool is paired with each dictionary item except '!'.
    // VC_TRADE_NAME holds the right's name here, the pool's name moves to VC_REMARKS and the
    // owner's name to VC_DYNAMIC_SQL; GetTradeRightSQL logs them in these roles. Prefix abc_, item
    // 2, fund 1234 and serial 77 give the key abc_2_00001234_77.
    return QStringLiteral(
               " union all select t.l_serial_id, t.l_parent_id, t.l_fund_id, d.c_lemma_item, d.vc_item_name, "
               "t.vc_trade_name, t.c_stockpool_type, t.l_root_id, ") +
           p.OwnerName + QStringLiteral(", '") + prefix + QStringLiteral("' || d.c_lemma_item || '_' || ") + kOwnerKey +
           QStringLiteral(" || '_' || t.l_serial_id, ") + parent +
           QStringLiteral(", 1, 1 from ttradetypes t, tdictionary d where d.l_dictionary_no = 12009 and d.c_lemma_item "
                          "<> '!' and t.c_trade_type = '5'") +
           condition;
}

QString nodeBranches(const TStockPoolQuery& query, const TPoolParts& p) {
    // The first select names the columns of the whole union. The root's parent '-3' is the key of
    // no row, which ends the climb in StockPoolRowBelow.
    QString sql = QStringLiteral(
        " select -2 L_SERIAL_ID, -3 L_PARENT_ID, -2 L_FUND_ID, 'ChangeShow' VC_RIGHT, '证券池' VC_TRADE_NAME, '' "
        "VC_REMARKS, '' C_STOCKPOOL_TYPE, -2 L_ROOT_ID, '' VC_DYNAMIC_SQL, '-2' vc_show, '-3' VC_PARENT, -1 "
        "state_index, -1 old_state from dual"
        " union all select -1, -2, -1, 'ChangeShow', '全公司', '', '', -1, '', '000000-1', '-2', -1, -1 from dual");
    if (!query.ForExport) {
        sql += QStringLiteral(" union all select ") + p.OrgOwner + QStringLiteral(", -2, ") + p.OrgOwner +
               QStringLiteral(", 'ChangeShow', ") + QuotedStr(query.OrgName) + QStringLiteral(", '', '', ") +
               p.OrgOwner + QStringLiteral(", '', lpad(") + p.OrgOwner +
               QStringLiteral(", 8, '0'), '-2', -1, -1 from dual");
    }
    // A fund gets a node only when it is permitted and owns at least one pool.
    sql += QStringLiteral(" union all select f.l_fund_id, -2, f.l_fund_id, 'ChangeShow', f.vc_fund_name || '(' || "
                          "f.l_fund_id || ')'") +
           (query.ForExport ? QString() : QStringLiteral(" || decode(f.c_fund_status, '5', '[已注销]', '')")) +
           QStringLiteral(", '', '', f.l_fund_id, '', lpad(f.l_fund_id, 8, '0'), '-2', -1, -1 from tfundinfo f where "
                          "f.l_fund_id > 0 and f.l_fund_id in ") +
           p.Permitted +
           QStringLiteral(" and f.l_fund_id in (select l_fund_id from ttradetypes where c_trade_type = '5')");
    // Layer 12 gets the key '000000-1_-999_000012', which the layered top pools name as their
    // parent; both sides must pad to 6.
    sql += QStringLiteral(" union all select d.l_dimlayer_id, -2, -1, 'ChangeShow', d.vc_dimlayer_name, '', '', "
                          "d.l_dimlayer_id, '', '000000-1_-999_' || lpad(d.l_dimlayer_id, 6, '0'), '-2', -1, -1 from "
                          "TDimensionLayer d") +
           (query.ForExport ? QString()
                            : QStringLiteral(" where d.l_dimlayer_id in (select l_dimlayer_id from TDimensionLayer t "
                                             "where 1=1") +
                                  p.DimFilter + u')');
    return sql;
}

} // namespace

QString StockPoolTreeSelect(const TStockPoolQuery& query) {
    const TPoolParts p = parts(query);
    // A pool in a dimension layer gets an extra front part: serial 77 of fund 1234 is
    // '000000-1_00001234_77' here and '00001234_77' in the plain form.
    const QString inDim = QStringLiteral("'000000-1_' || ") + kOwnerKey + QStringLiteral(" || '_' || t.l_serial_id");
    const QString plain = kOwnerKey + QStringLiteral(" || '_' || t.l_serial_id");
    const QString childOwners = owners(p, QStringLiteral("-1, -999, ") + p.OrgOwner);
    QString sql = nodeBranches(query, p);
    sql += poolBranch(plain, kOwnerKey,
                      QStringLiteral(" and nvl(t.l_dimlayer_id, 0) = 0 and t.l_parent_id = -1") +
                          owners(p, QStringLiteral("-1, ") + p.OrgOwner));
    sql += poolBranch(inDim, QStringLiteral("'000000-1_-999_' || lpad(t.l_dimlayer_id, 6, '0')"),
                      QStringLiteral(" and nvl(t.l_dimlayer_id, 0) <> 0 and t.l_parent_id = -1") +
                          owners(p, QStringLiteral("-1, -999")) + p.DimFilter);
    sql +=
        leafBranch(p, QStringLiteral("A_"), inDim, QStringLiteral(" and nvl(t.l_dimlayer_id, 0) <> 0") + childOwners);
    // The parent key is built from the child's own fund id and its parent's serial, so a child
    // pool finds its node only when the parent pool has the same owner and also lies in a layer.
    sql += poolBranch(inDim, QStringLiteral("'000000-1_' || ") + kOwnerKey + QStringLiteral(" || '_' || t.l_parent_id"),
                      QStringLiteral(" and t.l_parent_id <> -1 and nvl(t.l_dimlayer_id, 0) <> 0") + childOwners);
    sql += poolBranch(plain, kOwnerKey + QStringLiteral(" || '_' || t.l_parent_id"),
                      QStringLiteral(" and t.l_parent_id <> -1 and nvl(t.l_dimlayer_id, 0) = 0") + childOwners);
    sql += leafBranch(p, QStringLiteral("abc_"), plain, owners(p, QStringLiteral("-1, ") + p.OrgOwner));
    return QStringLiteral("select * from (") + sql +
           QStringLiteral(") order by L_SERIAL_ID desc, L_PARENT_ID desc, vc_show desc, L_FUND_ID, VC_PARENT, "
                          "C_STOCKPOOL_TYPE desc, VC_RIGHT desc");
}

QString StockPoolExportSelect(int code, int org, const QString& statusCondition) {
    TStockPoolQuery query;
    query.Code = code;
    query.Org = org;
    // A given organisation limits the tree to its own funds. ForExport switches off the test of
    // the operator's fund rights, so Code serves only the outer select.
    query.Isolation = org != 0;
    query.ForExport = true;
    // instr looks for a leaf's code in the held string, so vc_right '12' matches the leaves of
    // right 1 and right 2, while node rows with 'ChangeShow' drop out. An operator without
    // toptradetype rows yields no row. statusCondition follows a finished condition, so unless it
    // is empty it must bring its own leading "and".
    return QStringLiteral("with tZQC as (") + StockPoolTreeSelect(query) + u')' + kCrLf +
           QStringLiteral(
               "  select o.l_operator_no, NVL(tZQC.vc_remarks,'无') vc_remarks, NVL(tZQC.vc_trade_name,'无') "
               "vc_trade_name  ") +
           kCrLf + QStringLiteral("  from toperator o, toptradetype a,tZQC  ") + kCrLf +
           QStringLiteral("  where (o.l_operator_no = ") + number(code) + u')' + kCrLf +
           QStringLiteral("  and (o.l_operator_no = a.l_operator_no/*(+)*/)  ") + kCrLf + statusCondition + kCrLf +
           QStringLiteral("    and (a.l_serial_id = tZQC.l_serial_id(+)) ") + kCrLf +
           QStringLiteral("    and ((instr(a.vc_right,tZQC.vc_right)>0) ") + kCrLf +
           QStringLiteral("         or ((a.vc_right is null) and (tZQC.vc_right is null))) ") + kCrLf +
           QStringLiteral("  order by o.l_operator_no, a.L_SERIAL_ID desc");
}

std::vector<TStockPoolRow> ReadStockPoolRows(const QString& sql) {
    std::vector<TStockPoolRow> rows;
    const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(sql);
    for (; !query->Eof(); query->Next()) {
        const auto text = [&query](const char* name) {
            return query->FieldByName(QString::fromLatin1(name))->AsString().trimmed();
        };
        TStockPoolRow row;
        row.Serial = text("L_SERIAL_ID").toInt();
        row.ParentId = text("L_PARENT_ID").toInt();
        row.Fund = text("L_FUND_ID").toInt();
        row.Right = text("VC_RIGHT");
        row.Name = text("VC_TRADE_NAME");
        row.Remarks = text("VC_REMARKS");
        row.DynamicSql = text("VC_DYNAMIC_SQL");
        row.Show = text("vc_show");
        row.Parent = text("VC_PARENT");
        row.State = row.OldState = text("state_index").toInt();
        rows.push_back(row);
    }
    return rows;
}

namespace {

// The result -1 tells TickStockPoolRights that the loaded rows have no leaf for this right; the
// right is then skipped.
int leafOf(const std::vector<TStockPoolRow>& rows, int serial, const QString& right) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].isLeaf() && rows[i].Serial == serial && rows[i].Right == right)
            return int(i);
    }
    return -1;
}

} // namespace

void TickStockPoolRights(std::vector<TStockPoolRow>& rows, int code) {
    const std::unique_ptr<TQMQuery> held =
        ExecuteSQLQuery(QStringLiteral("select * from toptradetype a where a.l_operator_no = ") + number(code) +
                        QStringLiteral(" order by a.l_serial_id "));
    for (; !held->Eof(); held->Next()) {
        const int serial = held->FieldByName(QStringLiteral("l_serial_id"))->AsString().toInt();
        // vc_right packs one-character codes: "12" on serial 77 ticks right 1 and right 2 of that
        // pool. Setting OldState as well keeps these ticks out of the log of a modification.
        for (const QChar right : held->FieldByName(QStringLiteral("vc_right"))->AsString().trimmed()) {
            if (const int leaf = leafOf(rows, serial, QString(right)); leaf >= 0)
                rows[std::size_t(leaf)].State = rows[std::size_t(leaf)].OldState = 2;
        }
    }
}

// Only State changes here. OldState keeps the loaded value, so a tick that is set and taken back
// leaves no log entry in a modification.
void ClickStockPoolLeaf(std::vector<TStockPoolRow>& rows, int index) {
    TStockPoolRow& leaf = rows[std::size_t(index)];
    if (!leaf.isLeaf())
        return;
    leaf.State = leaf.State == 2 ? 1 : 2;
    const bool ticked = leaf.State == 2;
    // Right "1" never stays ticked without right "2" of the same pool.
    const QString companion = ticked && leaf.Right == u"1"    ? QStringLiteral("2")
                              : !ticked && leaf.Right == u"2" ? QStringLiteral("1")
                                                              : QString();
    if (companion.isEmpty())
        return;
    // The companion takes the clicked leaf's new state: ticking 1 where both were clear ticks 1
    // and 2, and unticking 2 clears both. The Parent test keeps the change below the same node.
    for (TStockPoolRow& other : rows) {
        if (other.isLeaf() && other.Serial == leaf.Serial && other.Right == companion && other.Parent == leaf.Parent)
            other.State = leaf.State;
    }
}

bool StockPoolRowBelow(const std::vector<TStockPoolRow>& rows, int index, int node) {
    // The tree exists only in the rows' key texts, so a map from key to parent is built on each
    // call. With duplicate keys emplace keeps the first row's parent.
    std::map<QString, QString> parentOf;
    for (const TStockPoolRow& row : rows)
        parentOf.emplace(row.Show, row.Parent);
    const QString target = rows[std::size_t(node)].Show;
    QString key = rows[std::size_t(index)].Show;
    // The climb starts at the row itself, so a node counts as below itself. For example
    // abc_2_00001234_77 leads to 00001234_77, 00001234, -2 and -3, where the lookup fails. The
    // step limit ends the loop should the parents form a ring.
    for (std::size_t steps = 0; steps <= rows.size(); ++steps) {
        if (key == target)
            return true;
        const auto up = parentOf.find(key);
        if (up == parentOf.end())
            return false;
        key = up->second;
    }
    return false;
}

TRightsStep GetTradeRightSQL(int code, bool isAdd, const std::vector<TStockPoolRow>& rows, const QString& fundWord) {
    TRightsStep step;
    const QString op = number(code);
    const QString head = (isAdd ? QStringLiteral("新增操作员") : QStringLiteral("修改操作员")) + u':' + op;
    std::vector<std::pair<int, QString>> pools;
    for (const TStockPoolRow& row : rows) {
        if (!row.isLeaf())
            continue;
        const QString text = fundWord + QStringLiteral("=<") + number(row.Fund) + row.DynamicSql +
                             QStringLiteral(">维度=<") + number(row.Serial) + row.Remarks + QStringLiteral(">操作=<") +
                             row.Name + u'>';
        // A new operator logs each ticked leaf. In a modification only a difference counts: from 1
        // to 2 is logged as added, from 2 to 1 as removed.
        if (isAdd && row.State == 2)
            step.Logs.append(head + QStringLiteral(",维度管理权限：") + text);
        else if (!isAdd && row.State > 0 && row.State != row.OldState)
            step.Logs.append(
                head +
                (row.State == 1 ? QStringLiteral(",删除维度管理权限：") : QStringLiteral(",增加维度管理权限：")) +
                text);
        if (row.State != 2)
            continue;
        // Ticked leaves of one serial share a row: codes 2 and 1 met in this order give "21". A
        // code already present is not added again.
        auto pool = std::find_if(pools.begin(), pools.end(), [&row](const auto& p) { return p.first == row.Serial; });
        if (pool == pools.end())
            pools.emplace_back(row.Serial, row.Right);
        else if (!pool->second.contains(row.Right))
            pool->second += row.Right;
    }
    // The delete clears the operator's rows entirely, so the inserts have to carry the unchanged
    // ticks too. With nothing ticked only the delete is left.
    step.Statements = QStringLiteral("delete TOPTRADETYPE where l_operator_no = ") + op + u';' + kCrLf;
    for (const auto& [serial, codes] : pools) {
        step.Statements += QStringLiteral("insert into TOPTRADETYPE (l_role_id, l_operator_no, l_serial_id, vc_right, "
                                          "l_begin_date, l_end_date, c_status) values (") +
                           QStringLiteral("-1,") + op + QStringLiteral(", ") + number(serial) + QStringLiteral(",") +
                           QuotedStr(codes) + QStringLiteral(",0,0,1);") + kCrLf;
    }
    return step;
}

// The picker's new text alone is ambiguous, so the previous one tells two cases of "1" apart:
// after "" right 1 was just ticked and the result is "12"; after "12" right 2 was just taken away
// and right 1 goes with it. A change to the pairing of the two rights has to be made in
// ClickStockPoolLeaf as well.
QString StockPoolRightsAfterChange(const QString& previous, const QString& chosen) {
    if (chosen == u"1" && previous.isEmpty())
        return QStringLiteral("12");
    if (chosen == u"1" && previous == u"12")
        return QString();
    return chosen;
}
