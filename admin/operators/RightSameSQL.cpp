/*
 * Makes operators' rights equal to those of a template operator by preparing the whole change as
 * one TRightsStep. The table kCategories drives both the copy statements and the log texts, so a
 * category is described in a single row. RightSameStep walks targets and categories, reads the
 * present rights for the log and the fund keys, and collects statements without running them. The
 * log therefore shows the state before the change, provided the step is built before its
 * statements are executed. RightSameTargets turns the typed list into the targets.
 */
#include "admin/operators/RightSameSQL.h"

#include <algorithm>
#include <memory>

#include <QRegularExpression>

#include "common/syspublic/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// One category: its table, the columns copied besides l_role_id and l_operator_no, the select of its log
/// items (%1 the operator) and its labels; "@F@" stands for the fund word.
struct TCategory {
    const char* Table;
    // Used for the insert list and, apart from the fund-rights replacement, for the select list
    // too, so the order is the same on both sides. Empty for roles, where l_role_id is itself the
    // right being copied.
    const char* Columns;
    // itemList reads the first column alone, so an item made of several values has to be
    // concatenated in the select.
    const char* Items;
    const char* OldLabel;
    const char* NewLabel;
    // A complete text for an operator without items, not a prefix: itemList returns it without
    // adding a closing bracket.
    const char* OldEmpty;
    const char* NewEmpty;
};

// Indexed directly by TRightCategory, so the rows must stand in the order of the enum. A new
// category needs its row at the same position; a missing row would leave null pointers.
constexpr TCategory kCategories[rcCount] = {
    {"TOPMENURIGHTS", "vc_menu_no, vc_menu_rights",
     "select vc_menu_no || '<' || nvl(vc_menu_rights, '') || '>' from TOPMENURIGHTS where l_operator_no = %1 order by "
     "vc_menu_no",
     "原菜单权限:[", "新菜单权限:[", "原菜单权限:[空];", "新菜单权限:[空];"},
    {"TOPROLERIGHTS", "", "select l_role_id from TOPROLERIGHTS where l_operator_no = %1 order by l_role_id",
     "原角色权限:[", "新角色权限:[", "原角色权限:[空]", "新角色权限:[空]"},
    {"TOPSTATION", "vc_station_no", "select vc_station_no from TOPSTATION where l_operator_no = %1 order by 1",
     "原站点权限:[", "新站点权限:[", "原站点权限:[空]", "新站点权限:[空]"},
    {"TOPTIMECONTROL", "c_subsystem_no, vc_menu_no, l_begin_date, l_begin_time, l_end_date, l_end_time",
     "select l_begin_time || '-' || l_end_time from TOPTIMECONTROL where l_operator_no = %1 order by l_begin_time",
     "原登录时间权限:[", "新登录时间权限:[", "原登录时间权限[空]", "新登录时间权限:[空]"},
    {"TOPFUNDRIGHT", "c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights",
     "select distinct l_fund_id from TOPFUNDRIGHT where l_operator_no = %1 and l_fund_id <> -1 order by 1",
     "原@F@权限:[", "新@F@权限:[", "原@F@权限:[空]", "新@F@权限:[空]"},
    {"toptradetype", "l_serial_id, vc_right, l_begin_date, l_end_date, c_status",
     "select a.l_fund_id || '<' || a.l_serial_id || '>' from toptradetype t, ttradetypes a where t.l_serial_id = "
     "a.l_serial_id and t.l_operator_no = %1 order by t.l_serial_id",
     "原股票池权限:[", "新股票池权限:[", "原股票池权限:[空]", "新股票池权限:[空]"},
    {"topmsgrights", "l_message_type", "select l_message_type from topmsgrights where l_operator_no = %1 order by 1",
     "原消息权限:[", "新消息权限:[", "原消息权限:[空]", "新消息权限[空]"},
    {"topgrouptyperight", "c_group_type, vc_rights",
     "select distinct c_group_type from topgrouptyperight where l_operator_no = %1 order by 1", "原账户分组类型权限:[",
     "新账户分组类型权限:[", "原账户分组类型权限:[空]", "新账户分组类型权限:[空]"},
    {"topbusinessright", "l_busin_flag, vc_rights",
     "select distinct l_busin_flag from topbusinessright where l_operator_no = %1 order by 1", "原非投资类业务权限:[",
     "新非投资类业务权限:[", "原非投资类业务权限:[空]", "新非投资类业务权限:[空]"},
};

QString word(const char* text, const QString& fundWord) {
    return QString::fromUtf8(text).replace(QStringLiteral("@F@"), fundWord);
}

QString itemList(const TCategory& category, int op, bool old, const QString& fundWord) {
    // Items such as 3 and 8 become "3;8;" between the label and "]".
    const std::unique_ptr<TQMQuery> items = ExecuteSQLQuery(QString::fromUtf8(category.Items).arg(QString::number(op)));
    QString list;
    for (; !items->Eof(); items->Next())
        list += items->Fields(0)->AsString().trimmed() + u';';
    if (list.isEmpty())
        return word(old ? category.OldEmpty : category.NewEmpty, fundWord);
    return word(old ? category.OldLabel : category.NewLabel, fundWord) + list + u']';
}

/// The (fund, asset unit, combi) triples of an operator's fund rights.
QStringList fundTriples(int op) {
    QStringList triples;
    // The select has no distinct, so rows that differ in layer or rights repeat a triple;
    // RightSameStep drops the repeats with appendOnce.
    const std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(
        QStringLiteral("select l_fund_id, l_asset_id, l_basecombi_id from topfundright where l_operator_no = ") +
        QString::number(op) + QStringLiteral(" order by 1, 2, 3"));
    for (; !rows->Eof(); rows->Next()) {
        triples.append(rows->Fields(0)->AsString().trimmed() + u',' + rows->Fields(1)->AsString().trimmed() + u',' +
                       rows->Fields(2)->AsString().trimmed());
    }
    return triples;
}

void appendOnce(QStringList& keys, const QString& key) {
    if (!keys.contains(key))
        keys.append(key);
}

QString joined(const std::vector<int>& numbers) {
    QStringList texts;
    for (const int number : numbers)
        texts.append(QString::number(number));
    return texts.join(u',');
}

} // namespace

// The delete comes first, so that the template's rows replace the target's instead of adding to
// them. Both statements end in ';' and are simply joined, which lets RightSameStep append one
// category after another.
QString RightSameStatements(TRightCategory category, int templ, int target, bool benchmarkOn) {
    const TCategory& c = kCategories[category];
    const QString table = QString::fromLatin1(c.Table);
    QString columns = QString::fromLatin1(c.Columns);
    QString selected = columns;
    // The replacement goes into the select list alone; the insert list still needs the plain
    // column name. With benchmarkOn off, rights "1,5" reach the target as "1,".
    if (category == rcFundCombi && !benchmarkOn)
        selected.replace(QStringLiteral("vc_rights"), QStringLiteral("replace(vc_rights,'5','')"));
    // Without this, the empty column list of the roles would leave a dangling comma in both lists.
    const QString separator = columns.isEmpty() ? QString() : QStringLiteral(", ");
    return QStringLiteral("delete ") + table + QStringLiteral(" where l_operator_no=") + QString::number(target) +
           u';' + QStringLiteral("insert into ") + table + QStringLiteral(" (l_role_id, l_operator_no") + separator +
           columns + QStringLiteral(") ") + QStringLiteral("    select l_role_id, ") + QString::number(target) +
           separator + selected + QStringLiteral(" ") + QStringLiteral("      from ") + table +
           QStringLiteral(" where l_operator_no=") + QString::number(templ) + u';';
}

// Queries the database for both operators: the target's items go under the old label, the
// template's under the new one.
QString RightSameLog(TRightCategory category, int templ, int target, const QString& fundWord) {
    const TCategory& c = kCategories[category];
    const QString number = QString::number(target);
    return QStringLiteral("删除") + number + itemList(c, target, true, fundWord) + QStringLiteral("添加") + number +
           itemList(c, templ, false, fundWord);
}

TRightsStep RightSameStep(int templ, const std::vector<int>& targets, const std::vector<TRightCategory>& categories,
                          int loginOperator, bool benchmarkOn, const QString& fundWord) {
    TRightsStep step;
    QString logs;
    QStringList removed, added;
    // The fund keys are gathered just when fund rights are among the categories, which spares the
    // queries otherwise. The template's triples are the same for every target and are read once.
    const bool funds = std::find(categories.begin(), categories.end(), rcFundCombi) != categories.end();
    const QStringList templateTriples = funds ? fundTriples(templ) : QStringList();
    for (const int target : targets) {
        for (const TRightCategory category : categories) {
            // Texts of all targets and categories run together here and end up in the single log
            // entry added after the loop.
            logs += RightSameLog(category, templ, target, fundWord);
            step.Statements += RightSameStatements(category, templ, target, benchmarkOn);
        }
        if (!funds)
            continue;
        // Keys carry the target in front: triple "101,3,0" of target 8 becomes "8,101,3,0". A
        // triple held by both target and template lands in both lists.
        for (const QString& triple : fundTriples(target))
            appendOnce(removed, QString::number(target) + u',' + triple);
        for (const QString& triple : templateTriples)
            appendOnce(added, QString::number(target) + u',' + triple);
    }
    step.Logs.append(QStringLiteral("{权限等同:操作用户") + QString::number(loginOperator) +
                     QStringLiteral("对操作员") + joined(targets) + QStringLiteral("权限与") + QString::number(templ) +
                     QStringLiteral("的权限进行等同:") + logs + u'}');
    // These notices are added whatever categories were chosen, unlike the fund-right batches
    // below.
    for (const char* table : {"topmenurights", "toprolerights", "TFundInfo", "TAsset", "TCombi"})
        step.Notices.push_back({QString::fromLatin1(table), 0});
    if (funds) {
        const QString table = QStringLiteral("topfundright");
        // The removed keys precede the added ones, so a key found in both lists is added after its
        // removal. The final entry carries no keys.
        step.Batches = {{table, 2, removed}, {table, 1, added}, {table, 3, {}}};
    }
    return step;
}

std::vector<int> RightSameTargets(const QString& list) {
    // The whole text must match before anything is converted: " 12, 7" gives 12 and 7, while
    // "12,,7", "12," and "-3" give an empty result rather than a partial one. Repeated numbers are
    // kept.
    static const QRegularExpression kList(QStringLiteral("^\\s*\\d+\\s*(,\\s*\\d+\\s*)*$"));
    std::vector<int> targets;
    if (!kList.match(list).hasMatch())
        return targets;
    for (const QString& item : list.split(u',', Qt::SkipEmptyParts))
        targets.push_back(item.trimmed().toInt());
    return targets;
}
