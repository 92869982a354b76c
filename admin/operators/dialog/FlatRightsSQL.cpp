#include "admin/operators/dialog/FlatRightsSQL.h"

#include <functional>

#include "platform/base/QuotedStr.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

/// One family of flat rights: its table, key column, how a key enters SQL, its log words and right names.
struct TFlatFamily {
    QString Table;
    QString KeyColumn;
    std::function<QString(const QString&)> Literal;
    QString Word; ///< "账户分组类型权限" or "非投资类业务权限"
};

/// One item as the save reads it.
struct TFlatItem {
    QString Key;
    QString Text;
    std::array<int, 3> Rights;
    QString RightText;
    QString RightCaption;
    std::function<QString(int)> Name;
};

/// The change texts of one save: modified, added, removed.
struct TFlatLogs {
    QString Modified;
    QString Added;
    QString Removed;
};

QString numberLiteral(const QString& key) {
    return QString::number(key.trimmed().toLongLong());
}

TRightsStep flatStep(int code, bool isAdd, const TFlatFamily& family, const std::vector<TFlatItem>& items,
                     const std::function<void(int type, const TFlatItem&, const QString& digits)>& changed) {
    const QString op = QString::number(code);
    const QString head = (isAdd ? QStringLiteral("新增操作员:") : QStringLiteral("修改操作员:")) + op;
    TFlatLogs logs;
    QString inserts;
    QStringList listed;
    for (const TFlatItem& item : items) {
        listed.append(family.Literal(item.Key));
        QString digits;
        QStringList names;
        for (int i = 0; i < 3; ++i) {
            if (item.Rights[std::size_t(i)] == rsTicked) {
                digits += QString::number(i + 1);
                names.append(item.Name(i));
            }
        }
        if (!digits.isEmpty()) {
            inserts += QStringLiteral("insert into ") + family.Table + QStringLiteral(" (L_ROLE_ID, L_OPERATOR_NO ,") +
                       family.KeyColumn + QStringLiteral(" ,VC_RIGHTS) ") + QStringLiteral(" values(-1, ") + op + u',' +
                       family.Literal(item.Key) + u',' + QuotedStr(digits) + QStringLiteral(");") + kCrLf;
        }
        if (digits == item.RightText)
            continue;
        const QString newPart = digits + u'(' + names.join(u',') + u')';
        const QString oldPart = item.RightText + u'(' + item.RightCaption + u')';
        if (!digits.isEmpty() && !item.RightText.isEmpty()) {
            logs.Modified += item.Text + QStringLiteral(",权限：") + oldPart + QStringLiteral("-->") + newPart + u';';
            changed(3, item, digits);
        } else if (!digits.isEmpty()) {
            logs.Added += item.Text + QStringLiteral(",权限：") + newPart + u';';
            changed(1, item, digits);
        } else {
            logs.Removed += item.Text + QStringLiteral(",权限：") + oldPart + u';';
            changed(2, item, digits);
        }
    }
    TRightsStep step;
    for (const auto& [text, verb] :
         {std::pair{logs.Modified, QStringLiteral(",修改")}, std::pair{logs.Added, QStringLiteral(",增加")},
          std::pair{logs.Removed, QStringLiteral(",删除")}}) {
        if (!text.isEmpty())
            step.Logs.append(head + verb + family.Word + QStringLiteral("：") + text);
    }
    if (!listed.isEmpty()) {
        // Only the rows of the keys the tree lists are replaced: rights on keys it never shows stay.
        step.Statements = QStringLiteral("delete from ") + family.Table +
                          QStringLiteral(" t where t.l_role_id=-1 and t.l_operator_no= ") + op +
                          QStringLiteral(" and t.") + family.KeyColumn.toLower() + QStringLiteral(" in (") +
                          listed.join(u',') + QStringLiteral(")") + u';' + kCrLf + inserts;
    }
    return step;
}

template <typename Data> QString itemText(const Data& data) {
    return (data.Key + u' ' + data.Caption).trimmed();
}

void grant(std::array<int, 3>& rights, std::initializer_list<int> which) {
    for (const int right : which)
        rights[std::size_t(right - 1)] = rsTicked;
}

void revoke(std::array<int, 3>& rights, std::initializer_list<int> which) {
    for (const int right : which)
        rights[std::size_t(right - 1)] = rsUnticked;
}

} // namespace

QString GroupTypeRightSelect(int code) {
    return QStringLiteral(
               "select a.c_group_type,\r\n       a.vc_type_name,\r\n       to_number(nvl(b.vc_rights, 0)) "
               "vc_rights,\r\n       a.c_self_creatuse\r\n  from taccountgrouptype a,\r\n       (select *\r\n "
               "         from topgrouptyperight\r\n         where l_role_id = -1\r\n           and "
               "l_operator_no = ") +
           QString::number(code) + QStringLiteral(") b") + kCrLf +
           QStringLiteral(" where a.c_group_type = b.c_group_type(+) and a.c_group_type<>'f' ") + kCrLf +
           QStringLiteral(" order by a.c_group_type");
}

QString BusiRightSelect(int code) {
    return QStringLiteral(
               "select c.l_busin_flag,\r\n       c.vc_busin_caption,\r\n       to_number(nvl(d.vc_rights, "
               "0)) hasright\r\n  from (select distinct a.l_busin_flag, b.vc_busin_caption\r\n          from "
               "toutbusinessconfig a, tbusinflag b\r\n         where a.l_busin_flag = b.l_busin_flag\r\n     "
               "      and c_busin_class = 'M' and a.l_busin_flag not in (40101,40102) ) c,\r\n       (select "
               "* from topbusinessright where l_operator_no = ") +
           QString::number(code) + QStringLiteral(") d") + kCrLf +
           QStringLiteral(" where c.l_busin_flag = d.l_busin_flag(+)") + kCrLf +
           QStringLiteral(" order by c.l_busin_flag ");
}

void ToggleFlatRight(std::array<int, 3>& rights, int column, bool linked) {
    if (column < 1 || column > 3)
        return;
    int& state = rights[std::size_t(column - 1)];
    state = state == rsTicked ? rsUnticked : rsTicked;
    if (state == rsTicked) {
        if (column == 2 || column == 3)
            grant(rights, {1});
        if (linked && column == 3)
            grant(rights, {2});
    } else {
        if (column == 1)
            revoke(rights, {2, 3});
        if (linked && column == 2)
            revoke(rights, {3});
    }
}

void ApplyFlatRightCommand(std::array<int, 3>& rights, TFlatRightCommand command, bool linked) {
    switch (command) {
    case frAll:
        grant(rights, {1, 2, 3});
        break;
    case frNone:
    case frQueryNone:
        revoke(rights, {1, 2, 3});
        break;
    case frQueryAll:
        grant(rights, {1});
        break;
    case frOperateAll:
        grant(rights, {1, 2});
        break;
    case frOperateNone:
        revoke(rights, {2});
        if (linked)
            revoke(rights, {3});
        break;
    case frOtherAll:
        grant(rights, {1, 3});
        if (linked)
            grant(rights, {2});
        break;
    case frOtherNone:
        revoke(rights, {3});
        break;
    }
}

bool LinkedGroupRights(const TGroupRight& item) {
    return item.SelfCreateUse.trimmed() == u"0";
}

TRightsStep GetGroupRightSQL(int code, bool isAdd, const std::vector<const TGroupRight*>& items, QStringList& changes) {
    const TFlatFamily family{QStringLiteral("topgrouptyperight"), QStringLiteral("C_GROUP_TYPE"),
                             [](const QString& key) { return QuotedStr(key.trimmed()); },
                             QStringLiteral("账户分组类型权限")};
    std::vector<TFlatItem> flat;
    for (const TGroupRight* item : items) {
        const int variant = item->SelfCreateUse.trimmed().toInt();
        flat.push_back({item->Key, itemText(*item), item->Rights, item->RightText, item->RightCaption,
                        [variant](int i) { return GroupRightNames[std::size_t(i)].section(u'|', variant, variant); }});
    }
    changes.clear();
    std::vector<TRightsNotice> notices;
    const QString op = QString::number(code);
    TRightsStep step = flatStep(code, isAdd, family, flat, [&](int type, const TFlatItem& item, const QString& digits) {
        changes.append(QString::number(type) + u',' + op + u',' + item.Key.trimmed() + u',' + digits);
        notices.push_back({QStringLiteral("TOPGROUPTYPERIGHT|-1|") + op + u'|' + item.Key.trimmed(), type});
    });
    step.Notices = std::move(notices);
    return step;
}

TRightsStep GetBusiRightSQL(int code, bool isAdd, const std::vector<const TBusiRight*>& items) {
    const TFlatFamily family{QStringLiteral("topbusinessright"), QStringLiteral("L_BUSIN_FLAG"), numberLiteral,
                             QStringLiteral("非投资类业务权限")};
    std::vector<TFlatItem> flat;
    for (const TBusiRight* item : items) {
        flat.push_back({item->Key, itemText(*item), item->Rights, item->RightText, item->RightCaption,
                        [](int i) { return BusiRightNames[std::size_t(i)]; }});
    }
    return flatStep(code, isAdd, family, flat, [](int, const TFlatItem&, const QString&) {});
}
