/*
 * Builds the selects that read an operator's menu rights, loads their rows into a TMenuTree, and
 * turns the edited trees back into SQL statements and log texts. Loading takes the menu rows
 * first, then SetStates, then the extra-right rows, which become child nodes carrying one letter
 * each. On save a loaded subsystem gets one delete followed by inserts of the rows still held, so
 * stored rows are replaced, not patched. In topmenurights an operator's own row has l_role_id -1
 * and a role's row has l_operator_no -1, which is how own and role rights are told apart.
 */
#include "admin/operators/dialog/MenuRightsSQL.h"

#include <exception>
#include <memory>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The condition needs the menu source under the alias `a`. subsystemDelete spells out the same
// list, so change both together; otherwise the save clears other menus than the tree shows.
const QString kMenuTypes = QStringLiteral(" a.c_menu_type in ('1','3','5','6','9','A')");

// An absent column reads as empty text, which LoadMenuTree takes as no right: the comparison with
// "1" fails and toInt gives 0.
QString text(TQMQuery& query, const char* name) {
    const TField* field = query.FindField(QString::fromLatin1(name));
    return field ? field->AsString().trimmed() : QString();
}

/// The sub-select of the operator's extra-right letters: own rows, or the rows of his roles.
QString letterSum(int code, const QString& roles, bool own) {
    // instr gives the 1-based position of the letter, or 0 when it is missing, so only "greater
    // than 0" has a meaning here. For letter b, rows "ab" and "b" sum to 2 + 1 = 3. nvl turns the
    // null sum of no rows into 0. The own part ends with a comma and the role part does not, so
    // the own part has to come first in the select list.
    return QStringLiteral(" (select nvl(sum(instr(vc_menu_rights, a.c_rights_id)), 0) ") +
           QStringLiteral("  from topmenurights where vc_menu_no = a.vc_menu_no ") +
           (own ? QStringLiteral("       and l_role_id=-1 and l_operator_no=") + QString::number(code) +
                      QStringLiteral(")  hasright,")
                : QStringLiteral("       and l_operator_no=-1 and l_role_id in (") + roles +
                      QStringLiteral("))  hasroleright"));
}

/// The letters and changes of the extra rights under one menu.
struct TMenuLetters {
    // The letters to store in the operator's own row; the other two lists serve the log and the
    // 5801 flag.
    QString Letters;
    QString Granted;
    QString Removed;
};

TMenuLetters lettersOf(const TMenuNode* menu) {
    TMenuLetters letters;
    for (const auto& child : menu->Children) {
        if (!child->isExtraRight())
            continue;
        const QString& letter = child->Data.Key;
        // A letter that comes only from a role is left out, because the role already grants it.
        // One held through a role and also as an own right stays in the own row.
        if (child->State == msOwn || (child->State == msRole && child->Data.HasOwnRight))
            letters.Letters += letter;
        // Compares with the state at loading, so an untouched letter lands in neither list. The
        // new state picks the list: msOwn means granted, a different one means removed.
        if (child->State != child->loadedState())
            (child->State == msOwn ? letters.Granted : letters.Removed) += letter;
    }
    return letters;
}

bool hasExtraRights(const TMenuNode* menu) {
    for (const auto& child : menu->Children) {
        if (child->isExtraRight())
            return true;
    }
    return false;
}

// Puts up to three parts into one sentence: the menu itself, the granted letters and the removed
// letters. The result is empty when nothing changed, and the caller then logs nothing.
QString menuLog(const TMenuNode* node, const QString& head, const TMenuLetters& letters) {
    const TStructMenu& menu = node->Data;
    QString log;
    // Only a menu with extra rights or without children reports its own gain or loss. A pure
    // grouping menu stays out of the log, though its row may still be written.
    if (hasExtraRights(node) || node->Children.empty()) {
        if (menu.HasOwnRight && node->State == msNone)
            log = head + QStringLiteral(",删除菜单权限:菜单编号:") + menu.Key + QStringLiteral(",菜单名称:") +
                  menu.Caption;
        else if (!menu.HasOwnRight && node->State == msOwn)
            log = head + QStringLiteral(",增加菜单权限:菜单编号:") + menu.Key + QStringLiteral(",菜单名称:") +
                  menu.Caption;
    }
    // The first part present brings the head and the menu number; a later one is joined with a
    // semicolon. A newly added menu with letters a and b therefore gives one text with the menu
    // part followed by ";增加附加权限:ab".
    if (!letters.Granted.isEmpty()) {
        log += log.isEmpty() ? head + QStringLiteral(",菜单权限:菜单编号:") + menu.Key + QStringLiteral(";菜单名称:") +
                                   menu.Caption + QStringLiteral(",增加附加权限:") + letters.Granted
                             : QStringLiteral(";增加附加权限:") + letters.Granted;
    }
    if (!letters.Removed.isEmpty()) {
        log += log.isEmpty() ? head + QStringLiteral(",菜单权限:菜单编号:") + menu.Key + QStringLiteral(",菜单名称:") +
                                   menu.Caption + QStringLiteral(",删除附加权限:") + letters.Removed
                             : QStringLiteral(";删除附加权限:") + letters.Removed;
    }
    return log.isEmpty() ? log : log + u'.';
}

/// The statements of one menu node and its children, depth first.
void GetMenuNodeSQL(const TMenuNode* node, const QString& code, const QString& head, TRightsStep& step,
                    bool& removed5801) {
    // An extra right has no row of its own; its letter is stored in the row of its parent menu
    // through lettersOf.
    if (node->isExtraRight())
        return;
    const TMenuLetters letters = lettersOf(node);
    // The flag is only ever raised during the recursion, so the caller must set it to false before
    // the first node.
    if (!letters.Removed.isEmpty() && node->Data.Key == u"5801")
        removed5801 = true;
    const bool kept = node->State == msOwn || node->State == msRole;
    // A menu held purely through a role gets no own row. With msRole, a row is written only if the
    // operator also had an own right or keeps letters of his own. With msNone nothing is inserted,
    // and the delete ahead of these inserts has already dropped the old row.
    if (kept && (!letters.Letters.isEmpty() || node->Data.HasOwnRight || node->State == msOwn)) {
        step.Statements += QStringLiteral(" insert into TOPMENURIGHTS (l_role_id, l_operator_no, vc_menu_no, "
                                          "vc_menu_rights) values ") +
                           QStringLiteral(" (-1,") + code + QStringLiteral(",") + QuotedStr(node->Data.Key) +
                           QStringLiteral(",") + QuotedStr(letters.Letters) + QStringLiteral(") ;") + kCrLf;
    }
    if (const QString log = menuLog(node, head, letters); !log.isEmpty())
        step.Logs.append(log);
    // Children are visited even when their parent gets no row, since each menu's right is stored
    // separately.
    for (const auto& child : node->Children)
        GetMenuNodeSQL(child.get(), code, head, step, removed5801);
}

/// Expands the tree as its loading does: a node without the right stays collapsed.
void expandHeld(TMenuNode* node) {
    node->Expanded = node->isRoot() || node->State != msNone;
    for (const auto& child : node->Children)
        expandHeld(child.get());
}

// Finds the subsystem by its item name in dictionary 10002 and deletes the operator's own rows for
// its menus. Rows of roles stay, as do rows of menus named '-' or of a type outside the list.
QString subsystemDelete(const QString& code, const QString& name) {
    return QStringLiteral("delete TOPMENURIGHTS where l_role_id=-1 and l_operator_no = ") + code +
           QStringLiteral(" and vc_menu_no in (select a.vc_menu_no from tmenuitem a,tdictionary b ") +
           QStringLiteral(" where b.l_dictionary_no = 10002 and b.vc_item_name =") + QuotedStr(name) +
           QStringLiteral(" and a.c_subsystem_no = b.c_lemma_item ") +
           QStringLiteral(" and a.vc_menu_name<> '-' and a.c_menu_type in ('1','3','5','6','9','A')") +
           QStringLiteral("  )") + u';' + kCrLf;
}

} // namespace

TMenuFilter MenuFilter(bool approveHead, bool hideBy61234, bool by61228, const QString& userType) {
    TMenuFilter filter;
    filter.Hide5813 = approveHead || hideBy61234;
    if (by61228) {
        // User type "3" loses the menus under 55 and 53, every other type those under 52.
        filter.HiddenParents = userType == u"3" ? QStringList{QStringLiteral("55"), QStringLiteral("53")}
                                                : QStringList{QStringLiteral("52")};
    }
    return filter;
}

// The result is placed inside "l_role_id in (...)", where both an id list and a sub-select are
// valid. Ticked roles 3 and 7 give "3,7".
QString MenuRolesText(int code, bool rolesLoaded, const std::vector<int>& tickedRoles) {
    if (!rolesLoaded)
        return QStringLiteral("select l_role_id from toprolerights where l_operator_no = ") + QString::number(code);
    // An empty list would produce "in ()", which is not valid SQL, so a select without rows stands
    // in for it.
    if (tickedRoles.empty())
        return QStringLiteral("select l_role_id from toprolerights where 1=2 ");
    QStringList ids;
    for (const int role : tickedRoles)
        ids.append(QString::number(role));
    return ids.join(u',');
}

QString SubsystemCodeSelect(const QString& subsystemName) {
    return QStringLiteral("select c_lemma_item from tdictionary where l_dictionary_no = 10002 and vc_item_name = ") +
           QuotedStr(subsystemName);
}

QString MenuTreeSelect(int code, const QString& menuSource, const QString& subsystem, const QString& roles,
                       const TMenuFilter& filter) {
    // The outer joins keep menus without any right, with both flags 0. `distinct` in c matters
    // because several roles may hold the same menu, and the join would then repeat it. ord is 0
    // for a menu that is its own parent, which sorts top-level menus ahead of the rest. Only the
    // first character of `subsystem` is compared.
    QString sql =
        QStringLiteral(" select a.vc_menu_no, a.vc_parentmenu_no, a.vc_menu_name, decode(b.vc_menu_no, "
                       "NULL, 0, 1) hasright,") +
        QStringLiteral(" decode(c.vc_menu_no, NULL, 0, 1) hasroleright, ") +
        QStringLiteral("(case when a.vc_menu_no =a.vc_parentmenu_no then 0 else 1 end) ord ") +
        QStringLiteral(" from ") + menuSource +
        QStringLiteral(" a, (select vc_menu_no from topmenurights where l_role_id=-1 and l_operator_no=") +
        QString::number(code) + QStringLiteral(") b") +
        QStringLiteral(", (select distinct vc_menu_no from topmenurights where l_operator_no=-1 and l_role_id "
                       "in (") +
        roles + QStringLiteral(")) c") +
        QStringLiteral(" where a.vc_menu_no=b.vc_menu_no(+) and a.vc_menu_no=c.vc_menu_no(+) and "
                       "a.vc_menu_name<>'-' and") +
        kMenuTypes + QStringLiteral(" ") + QStringLiteral(" and a.c_subsystem_no = ") + QuotedStr(subsystem.left(1)) +
        u' ';
    // Without nvl, a menu with a null parent would fail the <> comparison and vanish from the
    // tree.
    for (const QString& parent : filter.HiddenParents)
        sql += QStringLiteral(" and  nvl(a.vc_parentmenu_no, '-1') <> ") + QuotedStr(parent);
    if (filter.Hide5813)
        sql += QStringLiteral(" and  nvl(a.vc_menu_no, '-1') <> '5813'");
    return sql + QStringLiteral(" order by ord,a.l_show_order,a.vc_parentmenu_no,a.vc_menu_no ");
}

QString MenuExtraRightSelect(int code, const QString& rightSource, const QString& roles) {
    return QStringLiteral(" select a.vc_menu_no, a.c_rights_id, a.vc_remarks, ") + letterSum(code, roles, true) +
           letterSum(code, roles, false) + QStringLiteral(" from ") + rightSource +
           QStringLiteral(" a order by a.vc_menu_no,a.c_rights_id ");
}

// The tree is emptied first, and a failing query leaves in it whatever was read until then. After
// false the tree must not go to BuildMenuRightStatements, which would delete the subsystem's rows
// and write back only the part that was read; pass nullptr instead.
bool LoadMenuTree(TMenuTree& tree, const QString& menuSelect, const QString& extraSelect, bool adoptEarlier) {
    tree.Clear();
    try {
        const std::unique_ptr<TQMQuery> menus = ExecuteSQLQuery(menuSelect);
        for (; !menus->Eof(); menus->Next()) {
            tree.AddMenu({text(*menus, "vc_parentmenu_no"), text(*menus, "vc_menu_no"), text(*menus, "vc_menu_name"), 1,
                          text(*menus, "hasright") == u"1", text(*menus, "hasroleright") == u"1"},
                         adoptEarlier);
        }
        tree.SetStates();
        const std::unique_ptr<TQMQuery> rights = ExecuteSQLQuery(extraSelect);
        for (; !rights->Eof(); rights->Next()) {
            // The letter becomes the node's Key, which lettersOf later collects. These rights
            // arrive as sums, hence the test for greater than 0 instead of equality with "1".
            tree.AddExtraRight({text(*rights, "vc_menu_no"), text(*rights, "c_rights_id"), text(*rights, "vc_remarks"),
                                2, text(*rights, "hasright").toInt() > 0, text(*rights, "hasroleright").toInt() > 0});
        }
    } catch (const std::exception& error) {
        ShowInfoBox(errorMessage(error));
        tree.Changed();
        return false;
    }
    expandHeld(tree.Root());
    tree.Focused = tree.Root();
    tree.Changed();
    return true;
}

TRightsStep BuildMenuRightStatements(const TMenuSave& save, const std::vector<TMenuSubsystem>& subsystems,
                                     bool& removed5801) {
    TRightsStep step;
    const QString code = QString::number(save.Code);
    const QString head = (save.IsAdd ? QStringLiteral("新增操作员") : QStringLiteral("修改操作员")) + u':' + code;
    removed5801 = false;
    for (const TMenuSubsystem& subsystem : subsystems) {
        // A tree that was not loaded says nothing about the rights, so the stored rows stay as
        // they are unless ClearUnopened asks for them to be wiped.
        if (!subsystem.Tree) {
            if (save.ClearUnopened)
                step.Statements += subsystemDelete(code, subsystem.Name);
            continue;
        }
        // The delete has to precede the inserts: it makes room for the rewritten rows and removes
        // those of menus no longer held.
        step.Statements += subsystemDelete(code, subsystem.Name);
        for (const auto& child : subsystem.Tree->Root()->Children)
            GetMenuNodeSQL(child.get(), code, head, step, removed5801);
        // Follows the inserts, so a 5813 row written just above is deleted too.
        if (save.ApproveHead && save.Code != 0) {
            step.Statements += QStringLiteral(" delete from TOPMENURIGHTS t where t.vc_menu_no = '5813' and  ") +
                               QStringLiteral(" t.l_operator_no = ") + code + u';' + kCrLf;
        }
    }
    // The notice is added even when no subsystem produced a statement.
    step.Notices.push_back({QStringLiteral("topmenurights"), 0});
    return step;
}
