/*
 * Turns the ticks of an organisation's menu tree into SQL text and change-log lines, and builds
 * the selects that list menus and extra rights with a hasright column. The save text first clears
 * a subsystem's stored menus, then walks the tree depth first and inserts what is ticked now.
 * Comparing each tick with the right held before decides the log text and what the organisation's
 * operators lose as well. Nothing is executed here, and the statements must run in the order they
 * are joined.
 */
#include "admin/organisations/OrgMenuRightsSQL.h"

#include "admin/operators/common/MenuRightTree.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/QuotedStr.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString number(const QString& org) {
    return ColumnLiteral(false, org.trimmed());
}

// A node in any state other than msOwn counts as not ticked.
bool ticked(const TMenuNode& node) {
    return node.State == msOwn;
}

// Extra-right nodes return at once because the menu above them gathers their letters. With letters
// 1 and 2 held before and 1 and 3 ticked now, rights becomes "13", added "3" and removed "2".
void menuNodeSQL(const TOrgMenuSave& save, const TMenuNode& menu, QString& sql, QStringList& logs) {
    if (menu.isExtraRight()) {
        return;
    }
    const QString org = number(save.Org);
    const QString code = menu.Data.Key;
    const QString name = menu.Data.Caption;
    const QString header = (save.Add ? QStringLiteral("新增") : QStringLiteral("修改")) + save.Word;
    QString rights;
    QString added;
    QString removed;
    bool hasRights = false;
    for (const auto& child : menu.Children) {
        if (!child->isExtraRight()) {
            continue;
        }
        hasRights = true;
        if (ticked(*child)) {
            rights += child->Data.Key;
            if (!child->Data.HasOwnRight) {
                added += child->Data.Key;
            }
        } else if (child->Data.HasOwnRight) {
            removed += child->Data.Key;
        }
    }
    // A withheld 5813 counts as not granted even when ticked, so it gets no insert and is compared
    // below as if it were unticked.
    const bool granted = ticked(menu) && !(code == u"5813" && save.Withhold5813);
    if (granted) {
        sql += QStringLiteral(" insert into torgmenurights (l_org_id, vc_menu_no, vc_menu_rights) values  (") + org +
               u',' + QuotedStr(code) + u',' + QuotedStr(rights) + QStringLiteral(") ;") + kCrLf;
    }
    QString text;
    bool taken = false;
    // A menu that has children but no extra rights only groups others: its insert is written
    // above, but its own grant or removal is neither logged nor passed on to operators.
    if (hasRights || menu.Children.empty()) {
        if (menu.Data.HasOwnRight && !granted) {
            taken = true;
            text = header + u':' + org + QStringLiteral(",删除菜单权限:菜单编号:") + code +
                   QStringLiteral(",菜单名称:") + name + QStringLiteral(",同步删除此") + save.Word +
                   QStringLiteral("所属人员菜单权限");
            // The operators' own rows (role -1) would outlive the organisation's right, so they
            // are deleted with it.
            sql += QStringLiteral(" delete topmenurights where VC_MENU_NO=") + QuotedStr(code) +
                   QStringLiteral(" and L_ROLE_ID=-1 and L_OPERATOR_NO in (") + save.OperatorSQL +
                   QStringLiteral(" );");
        } else if (!menu.Data.HasOwnRight && granted) {
            text = header + u':' + org + QStringLiteral(",增加菜单权限:菜单编号:") + code +
                   QStringLiteral(",菜单名称:") + name;
        }
    }
    if (!added.isEmpty()) {
        // A text begun by the grant or removal branch is continued after a semicolon; otherwise
        // the letters need a header of their own that names the menu.
        text += text.isEmpty() ? header + u':' + org + QStringLiteral(",菜单权限:菜单编号:") + code +
                                     QStringLiteral(";菜单名称:") + name + QStringLiteral(",增加附加权限:") + added
                               : QStringLiteral(";增加附加权限:") + added;
    }
    if (!removed.isEmpty()) {
        text += text.isEmpty() ? header + u':' + org + QStringLiteral(",菜单权限:菜单编号:") + code +
                                     QStringLiteral(",菜单名称:") + name + QStringLiteral(",删除附加权限:") + removed
                               : QStringLiteral(";删除附加权限:") + removed;
        // When the whole menu was taken, the operators' rows are already deleted. Otherwise each
        // letter is cut out singly, because removed letters need not be adjacent in the stored
        // text: taking "24" from "1234" leaves "13".
        if (!taken) {
            for (const QChar letter : removed) {
                sql += QStringLiteral(" update topmenurights t set t.VC_MENU_RIGHTS =replace(t.VC_MENU_RIGHTS,") +
                       QuotedStr(QString(letter)) + QStringLiteral(",'') where t.l_role_id = -1 and VC_MENU_NO=") +
                       QuotedStr(code) + QStringLiteral(" and L_OPERATOR_NO in (") + save.OperatorSQL +
                       QStringLiteral(" );");
            }
        }
    }
    if (!text.isEmpty()) {
        logs.append(text + u'.');
    }
    for (const auto& child : menu.Children) {
        menuNodeSQL(save, *child, sql, logs);
    }
}

} // namespace

// The outer join keeps menus the organisation lacks, and decode turns their null into hasright 0.
// A menu that is its own parent gets ord 0, so top menus are returned before the rest.
QString OrgMenuTreeSelect(const QString& org, const QString& letter, bool hide5813) {
    return QStringLiteral(" select a.vc_menu_no, a.vc_parentmenu_no, a.vc_menu_name, decode(b.vc_menu_no, NULL, 0, "
                          "1) hasright, 0 hasroleright,(case when a.vc_menu_no =a.vc_parentmenu_no then 0 else 1 "
                          "end) ord  from tmenuitem a, (select vc_menu_no from torgmenurights where  l_org_id=") +
           number(org) +
           QStringLiteral(") b where a.vc_menu_no=b.vc_menu_no(+) and a.vc_menu_name<>'-' and a.c_menu_type in "
                          "('1','3','5','6','9','A')  and a.c_menuBeLong in ('0','2')  and a.c_subsystem_no = ") +
           QuotedStr(letter) + u' ' + (hide5813 ? QStringLiteral(" and a.vc_menu_no <> '5813'") : QString()) +
           QStringLiteral(" order by ord,a.l_show_order,a.vc_parentmenu_no,a.vc_menu_no");
}

// hasright is the letter's position, not a flag: '3' in '135' gives 2. Without a stored row the
// sum is null, which nvl makes 0.
QString OrgExtraRightSelect(const QString& org) {
    return QStringLiteral(" select a.vc_menu_no, a.c_rights_id, a.vc_remarks,  (select "
                          "nvl(sum(instr(vc_menu_rights, a.c_rights_id)), 0)   from torgmenurights where vc_menu_no "
                          "= a.vc_menu_no        and l_org_id=") +
           number(org) +
           QStringLiteral(")  hasright, 0 hasroleright from tmenurights a where a.c_menuBeLong in ('0','2') order by "
                          "a.vc_menu_no,a.c_rights_id ");
}

QString OrgSubsystemMenuSQL(const TOrgMenuSave& save, const QString& subsystemName, const TMenuTree& tree,
                            QStringList& logs) {
    // The delete covers the subsystem's menus of these types whatever the tree holds, so a partly
    // filled tree would lose the rights of its absent menus.
    QString sql = QStringLiteral(" delete torgmenurights where  l_org_id = ") + number(save.Org) +
                  QStringLiteral(" and vc_menu_no in (select a.vc_menu_no from tmenuitem a,tdictionary b  where "
                                 "b.l_dictionary_no = 10002 and b.vc_item_name =") +
                  QuotedStr(subsystemName) +
                  QStringLiteral(" and a.c_subsystem_no = b.c_lemma_item  and a.vc_menu_name<> '-' and a.c_menu_type "
                                 "in ('1','3','5','6','9','A')  );") +
                  kCrLf;
    for (const auto& child : tree.Root()->Children) {
        menuNodeSQL(save, *child, sql, logs);
    }
    return sql;
}

QString OrgStationSQL(const QString& org, const QStringList& ticked, bool listHasRows) {
    // An empty list leaves the stored station rights alone, whereas a list with rows but no ticks
    // still deletes them.
    if (!listHasRows) {
        return {};
    }
    const QString id = number(org);
    QString sql = QStringLiteral("delete TOPSTATION where l_role_id=-1 and l_org_id = ") + id + u';' + kCrLf;
    for (const QString& station : ticked) {
        sql += QStringLiteral("insert into TOPSTATION (l_role_id, l_operator_no, vc_station_no, l_org_id)  values "
                              "(-1,-1, ") +
               QuotedStr(station) + QStringLiteral(", ") + id + QStringLiteral(");") + kCrLf;
        // Only a workstation still at organisation -1 is claimed; one already assigned keeps its
        // organisation.
        sql += QStringLiteral("update tworkstation set l_org_id = ") + id + QStringLiteral(" where vc_station_no = ") +
               QuotedStr(station) + QStringLiteral(" and l_org_id = -1; ") + kCrLf;
    }
    return sql;
}
