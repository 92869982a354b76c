/*
 * Builds the SQL text for role exclusions, role deletion, review look-ups and role menu rights,
 * and runs a few small queries itself. For a tree, RoleMenuSources supplies two sub-selects that
 * RoleMenuSelect and RoleExtraRightSelect join with the rights already held. For a save,
 * AppendRoleTreeStatements walks each tree and collects statements, log texts and the menus seen
 * in one shared TRoleRightsBlock. AppendUnshownRights must run after the last tree, because it
 * writes back the held menus missing from that block's Shown set. Ids and numbers taken as text
 * mostly pass through CheckedNumber or CheckedIdList before they enter a statement.
 */
#include "admin/roles/RoleRightsSQL.h"

#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The blanks at both ends matter, since the text is joined directly after "and" and before further
// clauses.
const QString kMenuTypes = QStringLiteral(" a.c_menu_type in ('1','3','5','6','9','A') ");

// Any state other than msOwn counts as not ticked, so such a node gives no insert and no letter.
bool ticked(const TMenuNode& node) {
    return node.State == msOwn;
}

/// The sub-select of the menus the role holds in its rights or in the operator's snapshot.
QString heldMenus(TRoleRightsSource source, int roleId, const QString& inputOperator) {
    // The text continues a from-list: it first gives the menu source before it the alias a, then
    // adds the held menus as b for the outer join in RoleMenuSelect. The operator matters for the
    // snapshot alone.
    const QString role = QString::number(roleId);
    switch (source) {
    case TRoleRightsSource::Editor:
        return QStringLiteral(" a, (select vc_menu_no from topmenurights where L_role_id=") + role +
               QStringLiteral(" and l_operator_no=-1) b");
    case TRoleRightsSource::Current:
        return QStringLiteral(" a, (select vc_menu_no from topmenurights where l_role_id=") + role +
               QStringLiteral(" ") + QStringLiteral(" and l_operator_no=-1 )b");
    case TRoleRightsSource::Snapshot:
        break;
    }
    return QStringLiteral(" a, (select vc_menu_no from tcheckopmenurights where l_role_id=") + role +
           QStringLiteral(" ") +
           QStringLiteral(" and l_operator_no=-1 and c_input_flag='2' and c_check_flag='2' and l_input_operator=") +
           CheckedNumber(inputOperator) + QStringLiteral(") b");
}

/// The sum of the role's (or the snapshot's) positions of the extra right's letter.
QString heldLetters(TRoleRightsSource source, int roleId, const QString& inputOperator) {
    // instr gives the letter's position, so with rights 'ACX' the letter C yields 2 and B yields
    // 0. Without a matching row the sum is null and nvl makes it 0. Any value above 0 therefore
    // means held; the figure is not a count.
    const QString role = QString::number(roleId);
    switch (source) {
    case TRoleRightsSource::Editor:
        return QStringLiteral(" (select nvl(sum(instr(vc_menu_rights, a.c_rights_id)), 0) ") +
               QStringLiteral("  from topmenurights where vc_menu_no = a.vc_menu_no ") +
               QStringLiteral("       and l_role_id=") + role + QStringLiteral(" and l_operator_no=-1)  hasright");
    case TRoleRightsSource::Current:
        return QStringLiteral("(select nvl(sum(instr(vc_menu_rights, a.c_rights_id)), 0) ") +
               QStringLiteral(" from topmenurights where vc_menu_no = a.vc_menu_no ") +
               QStringLiteral(" and l_role_id=") + role + QStringLiteral(" and l_operator_no=-1 ) hasright");
    case TRoleRightsSource::Snapshot:
        break;
    }
    return QStringLiteral(" (select nvl(sum(instr(vc_menu_rights, a.c_rights_id)), 0) ") +
           QStringLiteral("  from tcheckopmenurights where vc_menu_no = a.vc_menu_no ") +
           QStringLiteral("  and l_role_id=") + role + QStringLiteral("  and l_operator_no=-1 and c_input_flag='2' ") +
           QStringLiteral("  and c_check_flag='2' and l_input_operator=") + CheckedNumber(inputOperator) +
           QStringLiteral(")  hasright");
}

QString logHead(const TRoleRightsForm& form) {
    return QStringLiteral("修改角色") + u':' + form.Role;
}

QString menuNames(const TRoleRightsForm& form, const TStructMenu& menu) {
    const QString colon = form.FullWidthColons ? QStringLiteral("：") : QStringLiteral(":");
    return QStringLiteral("菜单编号") + colon + menu.Key + QStringLiteral(",菜单名称") + colon + menu.Caption;
}

// One row per menu, either in the live rights or in the snapshot table. form.Role enters unquoted
// in both, so it must already be a number in text form. Menu and letters go through QuotedStr.
QString insertStatement(const TRoleRightsForm& form, const QString& menu, const QString& rights) {
    if (!form.Snapshot) {
        return QStringLiteral(" insert into TOPMENURIGHTS (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                              "values ") +
               QStringLiteral(" (") + form.Role + QStringLiteral(",-1,") + QuotedStr(menu) + u',' + QuotedStr(rights) +
               QStringLiteral(") ;") + kCrLf;
    }
    // Each snapshot row draws its own SeqCheckInputNo value. Date, time and operator pass
    // CheckedNumber, so text that is no number is written as 0.
    return QStringLiteral(" insert into TCHECKOPMENURIGHTS (l_input_no,l_input_date,l_input_time,") +
           QStringLiteral("l_input_operator,c_input_flag, c_check_flag,vc_input_reason,l_role_id, l_operator_no, "
                          "vc_menu_no, ") +
           QStringLiteral("vc_menu_rights) select SeqCheckInputNo.Nextval,") + CheckedNumber(form.Date) + u',' +
           CheckedNumber(form.Time) + u',' + u' ' + CheckedNumber(form.InputOperator) + QStringLiteral(",'2','2',") +
           QuotedStr(form.Reason) + u',' + form.Role + QStringLiteral(",-1,") + QuotedStr(menu) + u',' +
           QuotedStr(rights) + QStringLiteral(" from dual ;") + kCrLf;
}

/// The log text of one menu against the rights as loaded; empty when nothing changed.
QString menuLog(const TMenuNode& node, const TRoleRightsForm& form, const QString& granted, const QString& removed,
                bool hasExtraRights) {
    const TStructMenu& menu = node.Data;
    QString log;
    // A menu that merely groups submenus gets no added or deleted text of its own; leaves and
    // menus with extra rights do.
    if (hasExtraRights || node.Children.empty()) {
        if (menu.HasOwnRight && !ticked(node))
            log = logHead(form) + QStringLiteral(",删除菜单权限:") + menuNames(form, menu);
        else if (!menu.HasOwnRight && ticked(node))
            log = logHead(form) + QStringLiteral(",增加菜单权限:") + menuNames(form, menu);
    }
    // The first change writes the full heading, later ones are joined by ';'. A menu whose own
    // tick is unchanged, with A granted and C removed, gives the heading, then
    // "增加附加权限:A;删除附加权限:C", then the final '.'.
    const auto letters = [&](const QString& changed, const QString& word) {
        if (changed.isEmpty())
            return;
        log += log.isEmpty()
                   ? logHead(form) + QStringLiteral(",菜单权限:") + menuNames(form, menu) + u',' + word + u':' + changed
                   : u';' + word + u':' + changed;
    };
    letters(granted, QStringLiteral("增加附加权限"));
    letters(removed, QStringLiteral("删除附加权限"));
    return log.isEmpty() ? log : log + u'.';
}

/// The held letters of the menu that none of its extra-right nodes lists.
QString unshownLetters(const TMenuNode& node, const TRoleRightsForm& form) {
    // With 'ACX' held and nodes for A and C, 'X' remains. A menu the role does not hold gives an
    // empty text.
    QString kept = form.Held.value(node.Data.Key);
    for (const auto& child : node.Children) {
        if (child->isExtraRight())
            kept.remove(child->Data.Key);
    }
    return kept;
}

// Handles one menu and then its submenus, parent first. Extra-right nodes are read by their
// parent's call and skipped when the recursion reaches them.
void appendNode(const TMenuNode& node, const TRoleRightsForm& form, TRoleRightsBlock& block) {
    if (node.isExtraRight())
        return;
    // Entered even when the menu is not ticked; otherwise AppendUnshownRights would write a menu
    // back after the operator had unticked it.
    block.Shown.insert(node.Data.Key);
    QString rights;
    QString granted;
    QString removed;
    bool hasExtraRights = false;
    for (const auto& child : node.Children) {
        if (!child->isExtraRight())
            continue;
        hasExtraRights = true;
        const QString& letter = child->Data.Key;
        if (ticked(*child))
            rights += letter;
        // HasOwnRight is the flag as loaded and the state is the present tick, so a letter counts
        // as granted or removed only where the two differ.
        if (ticked(*child) && !child->Data.HasOwnRight)
            granted += letter;
        if (!ticked(*child) && child->Data.HasOwnRight)
            removed += letter;
    }
    // The row depends on the menu's own tick. With 'ACX' held, nodes A and C, and only A ticked,
    // the letters written are 'A' plus the unlisted 'X', so C is dropped and X survives.
    if (ticked(node))
        block.Statements += insertStatement(form, node.Data.Key, rights + unshownLetters(node, form));
    if (const QString log = menuLog(node, form, granted, removed, hasExtraRights); !log.isEmpty())
        block.Logs.append(log);
    for (const auto& child : node.Children)
        appendNode(*child, form, block);
}

// Records a skipped branch without writing or logging it. Without this, AppendUnshownRights would
// take its held menus for ones no tree showed and insert them again.
void markShown(const TMenuNode& node, TRoleRightsBlock& block) {
    if (node.isExtraRight())
        return;
    block.Shown.insert(node.Data.Key);
    for (const auto& child : node.Children)
        markShown(*child, block);
}

/// A top-level menu over submenus none of which is ticked.
bool emptyBranch(const TMenuNode& top) {
    // Only direct children are tested, and a ticked extra right is enough to keep the branch. A
    // top-level menu without submenus is never an empty branch, so it goes through appendNode.
    bool hasMenus = false;
    for (const auto& child : top.Children) {
        if (ticked(*child))
            return false;
        hasMenus = hasMenus || !child->isExtraRight();
    }
    return hasMenus;
}

} // namespace

QString CheckedNumber(const QString& text) {
    // The whole trimmed text must be an integer: " 12 " gives "12", while "12a" or a number too
    // large for 64 bits gives "0". The result is digits with at most a minus sign, so it can stand
    // unquoted in SQL.
    return QString::number(text.trimmed().toLongLong());
}

QString CheckedIdList(const QString& list) {
    QStringList ids;
    // "3, x,,5" becomes "3,5". Duplicates stay, and the result is empty when no piece is an
    // integer.
    for (const QString& piece : list.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qlonglong id = piece.trimmed().toLongLong(&ok);
        if (ok)
            ids.append(QString::number(id));
    }
    return ids.join(u',');
}

QString AddExclusionSQL(const QString& roleId, const QString& roleList) {
    // Commas are put around both list and id so that whole ids are compared: role 1 is not found
    // in "12,3", because ",12,3," lacks ",1,", and the list becomes "12,3,1". A null list becomes
    // just the id, and a list already naming the role is left unchanged.
    const QString q = QuotedStr(CheckedNumber(roleId));
    return QStringLiteral("update trole set exclusive_roles=(case when exclusive_roles is null then ") + q +
           QStringLiteral(" when instr(','||exclusive_roles||',', ','||") + q + QStringLiteral("||',') <= 0 then ") +
           QStringLiteral(" exclusive_roles||','||") + q + QStringLiteral(" else exclusive_roles end)") +
           QStringLiteral(" where instr(','||") + QuotedStr(CheckedIdList(roleList)) +
           QStringLiteral("||',',','||l_role_id||',')>0;");
}

QString RemoveExclusionSQL(const QString& roleId) {
    // For role 7 and list "3,7,9", the wrapped ",3,7,9," becomes ",3,9,", and substr cuts the
    // outer commas to leave "3,9". If 7 was the sole entry, just "," remains, the length is -1 and
    // Oracle's substr returns null, which is the empty form AddExclusionSQL tests for.
    const QString q = QuotedStr(CheckedNumber(roleId));
    return QStringLiteral("update trole set exclusive_roles =substr(replace(','||exclusive_roles||',', ','||") + q +
           QStringLiteral("||',',','),2,length(replace(','||exclusive_roles||',', ','||") + q +
           QStringLiteral("||',',','))-2) where instr(','||exclusive_roles||',',','||") + q +
           QStringLiteral("||',')>0;");
}

QString RoleDeleteSQL(const QString& roleId) {
    // The result is several statements in one text, each ended by ';'. Snapshot rows with a check
    // flag other than '2' are kept.
    const QString id = CheckedNumber(roleId);
    return QStringLiteral("delete from toprolerights where  L_ROLE_ID=") + id + u';' +
           QStringLiteral("delete from topmenurights where  L_ROLE_ID=") + id + u';' +
           QStringLiteral("delete from tcheckopmenurights where  L_ROLE_ID=") + id +
           QStringLiteral(" and c_check_flag='2'; ") + RemoveExclusionSQL(id);
}

QString ExclusionConflictSelect(const QString& roleId, const QString& chosen) {
    // Both sides read toprolerights and meet on the operator; distinct returns a role once however
    // many operators it shares. If roleId itself is among the chosen, it matches itself as soon as
    // it has an operator.
    return QStringLiteral("select distinct b.l_role_id from (select * from toprolerights where l_role_id =") +
           CheckedNumber(roleId) + QStringLiteral(") a, ") +
           QStringLiteral("(select * from toprolerights where instr(','||") + QuotedStr(CheckedIdList(chosen)) +
           QStringLiteral("||',',','||l_role_id||',')>0) b ") +
           QStringLiteral(" where a.l_operator_no=b.l_operator_no");
}

QString NextRoleId() {
    QString id = ExecuteSQL(QStringLiteral(" select SEQ_LROLEID.Nextval from dual ")).toString();
    // Draws again until no trole row has the number. Skipped values are used up, and the returned
    // id is not reserved in trole.
    while (ExecuteSQL(QStringLiteral(" select count(*) from trole where l_role_id = ") + CheckedNumber(id)).toInt() > 0)
        id = ExecuteSQL(QStringLiteral(" select SEQ_LROLEID.Nextval from dual ")).toString();
    return CheckedNumber(id);
}

// Pending means the joined tcheck entry still has check flag '1'. rightFlag is placed between the
// quotes as it is.
QString PendingRoleCountSQL(const QString& roleId, char rightFlag) {
    return QStringLiteral("select count(*) from tcheckrole a, tcheck b where a.l_role_id=") + CheckedNumber(roleId) +
           QStringLiteral(" and a.c_right_flag= '") + QLatin1Char(rightFlag) +
           QStringLiteral("' and a.l_input_no=b.l_input_no and b.c_check_flag='1'");
}

QString PendingRightsOperator(const QString& roleId) {
    const auto entry = ExecuteSQLQuery(
        QStringLiteral("select b.l_input_operator from tcheckrole a, tcheck b where a.l_role_id=") +
        CheckedNumber(roleId) +
        QStringLiteral(" and a.c_right_flag= '2' and a.l_input_no=b.l_input_no and b.c_check_flag='1'"));
    // If several entries are pending, the first row returned decides; the select sets no order.
    return entry->IsEmpty() ? QString() : entry->Fields(0)->AsString().trimmed();
}

TRoleMenuSources RoleMenuSources(int orgId) {
    // Organisation 0 draws on the menu tables directly. Others see just the menus in
    // torgmenurights, and an extra right only if its letter is in the organisation's own letters
    // for that menu. Both texts are bracketed sub-selects so that the callers can append an alias.
    if (orgId == 0) {
        return {QStringLiteral(" (select * from TMENUITEM where c_menuBeLong in ('1','2')) "),
                QStringLiteral(" (select * from tmenurights where c_menuBeLong in ('1','2')) ")};
    }
    const QString org = QString::number(orgId);
    return {QStringLiteral(" (select t.* from TMENUITEM t, torgmenurights k where k.l_org_id=") + org +
                QStringLiteral(" and k.VC_MENU_NO=t.VC_MENU_NO and t.c_menuBeLong in ('0','2'))"),
            QStringLiteral("(select t.* from tmenurights t , torgmenurights k where k.vc_menu_no=t.vc_menu_no and "
                           "instr(k.vc_menu_rights, t.c_rights_id)>0 and k.l_org_id= ") +
                org + QStringLiteral(" and t.c_menuBeLong in ('0','2') )")};
}

bool RoleHides5813(int roleId) {
    // The approval type is queried only for a head office role, and the system parameter only when
    // that test has not already hidden the menu.
    const bool headOffice =
        ExecuteSQL(QStringLiteral(" select l_org_id from trole where l_role_id = ") + QString::number(roleId))
            .toString()
            .trimmed() == u"0";
    const bool approving =
        headOffice && ExecuteSQL(QStringLiteral("select c_approve_type from torganizationinfo where l_org_id = 0"))
                              .toString()
                              .trimmed() == u"1";
    return approving || GetSysParameter(61234, "2") == u"2";
}

QString RoleMenuSelect(TRoleRightsSource source, int roleId, const QString& inputOperator,
                       const TRoleMenuSources& sources, const QString& subsystem, bool hide5813) {
    // The outer join keeps menus the role does not hold; for them b.vc_menu_no is null and decode,
    // which treats null as equal to null, gives 0. ord is 0 for a menu that is its own parent, so
    // such top-level rows come before the others.
    QString sql = QStringLiteral(" select a.vc_menu_no, a.vc_parentmenu_no, a.vc_menu_name, decode(b.vc_menu_no, "
                                 "NULL, 0, 1) hasright,") +
                  QStringLiteral("(case when a.vc_menu_no =a.vc_parentmenu_no then 0 else 1 end) ord ") +
                  QStringLiteral(" from ") + sources.Menus + heldMenus(source, roleId, inputOperator);
    // Just the first character of the subsystem code is compared.
    const QString code = QuotedStr(subsystem.left(1));
    sql += QStringLiteral(" where a.vc_menu_no=b.vc_menu_no(+) and a.vc_menu_name<>'-' ") +
           QStringLiteral(" and a.c_subsystem_no = ") + code + QStringLiteral(" and") + kMenuTypes;
    // Comparing a null menu number directly would be unknown and drop the row; nvl turns it into
    // '-1' so the row stays.
    if (hide5813)
        sql += QStringLiteral(" and  nvl(a.vc_menu_no, '-1') <> '5813'");
    return sql + QStringLiteral(" order by ord,a.l_show_order,a.vc_parentmenu_no,a.vc_menu_no ");
}

QString RoleExtraRightSelect(TRoleRightsSource source, int roleId, const QString& inputOperator,
                             const TRoleMenuSources& sources) {
    // Not limited to a subsystem: it returns the extra rights of every menu in the source, ordered
    // by menu and letter.
    return QStringLiteral(" select a.vc_menu_no, a.c_rights_id, a.vc_remarks, ") +
           heldLetters(source, roleId, inputOperator) + QStringLiteral(" from ") + sources.Rights +
           QStringLiteral(" a order by a.vc_menu_no,a.c_rights_id ");
}

QString RoleSubsystemCodeSelect(const QString& itemName) {
    return QStringLiteral("select a.c_lemma_item from tdictionary a where a.l_dictionary_no=10002 and "
                          "a.vc_item_name=") +
           QuotedStr(itemName);
}

TRoleHeldRights RoleHeldRights(int roleId) {
    TRoleHeldRights held;
    const auto rows = ExecuteSQLQuery(
        QStringLiteral(
            "select vc_menu_no, vc_menu_rights from topmenurights where l_operator_no = -1 and l_role_id = ") +
        QString::number(roleId));
    // Keys are trimmed because they are looked up by the tree nodes' menu numbers. A second row
    // for the same menu would replace the first.
    for (; !rows->Eof(); rows->Next())
        held.insert(rows->Fields(0)->AsString().trimmed(), rows->Fields(1)->AsString().trimmed());
    return held;
}

// Adds to the block without clearing it, so the trees of several subsystems can be collected one
// after another.
void AppendRoleTreeStatements(const TMenuTree& tree, const TRoleRightsForm& form, TRoleRightsBlock& block) {
    for (const auto& top : tree.Root()->Children) {
        if (emptyBranch(*top))
            markShown(*top, block);
        else
            appendNode(*top, form, block);
    }
}

void AppendUnshownRights(const TRoleRightsForm& form, TRoleRightsBlock& block) {
    // If menus 10 and 20 are held and the trees showed 10 alone, 20 is inserted with its stored
    // letters. Called before a tree was appended, it would also write that tree's held menus, and
    // the ticked ones would get two rows.
    for (auto held = form.Held.cbegin(); held != form.Held.cend(); ++held) {
        if (!block.Shown.contains(held.key()))
            block.Statements += insertStatement(form, held.key(), held.value());
    }
}

void CopyGrantedByPosition(const TMenuNode& from, TMenuNode& to) {
    // Stops at the shorter child list, so surplus nodes keep their flags. Where keys differ, the
    // flag stays but the children are still paired by position. Ticks are never touched, so both
    // trees should list the same menus in the same order.
    for (std::size_t i = 0; i < from.Children.size() && i < to.Children.size(); ++i) {
        TMenuNode& target = *to.Children[i];
        if (target.Data.Key == from.Children[i]->Data.Key)
            target.Data.HasOwnRight = from.Children[i]->Data.HasOwnRight;
        CopyGrantedByPosition(*from.Children[i], target);
    }
}
