/*
 * Holds the rules for saving an edited organisation: the insert and update statements, the text of
 * the operation log, and the test that refuses to take away a right still in use. The statements
 * and the log are built from column tables, so a new field has to be entered in each table that
 * concerns it. The edited values arrive as records keyed by column name, with the loaded state
 * beside the current one where a comparison is needed. CheckRemovedRightsInUse queries the
 * database, while the other public functions return text for the caller to use.
 */
#include "admin/organisations/OrgEditRules.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

// updateColumns uses the length of this list to find the end of the contacts, so it may grow
// without that position being adjusted.
const char* const kContacts[] = {"vc_contacts_name1", "vc_cellphone1", "vc_phone1", "vc_email1", "vc_qq1",
                                 "vc_contacts_name2", "vc_cellphone2", "vc_phone2", "vc_email2", "vc_qq2"};

/// A column and how its value is written: quoted text or checked number.
struct TColumn {
    const char* name;
    bool quoted;
};

QString value(const TOrgRec& rec, const char* column) {
    return rec.value(QString::fromLatin1(column));
}

QString literal(const TOrgRec& rec, const TColumn& column) {
    const QString text = value(rec, column.name);
    // Text keeps its outer spaces, while a number is trimmed before ColumnLiteral turns it into
    // SQL.
    return column.quoted ? QuotedStr(text) : ColumnLiteral(false, text.trimmed());
}

/// The columns the insert writes after the number, in its order: names, contacts, limits and restrictions.
QList<TColumn> insertColumns() {
    QList<TColumn> list{{"vc_org_name", true},
                        {"vc_org_shortname", true},
                        {"vc_org_type", true},
                        {"vc_org_code", true},
                        {"vc_org_address", true}};
    for (const char* contact : kContacts) {
        list.append({contact, true});
    }
    for (const TColumn& column :
         {TColumn{"l_rc_connect_count", false}, TColumn{"l_pwq_connect_count", false}, TColumn{"vc_invest_types", true},
          TColumn{"vc_futures_invest_types", true}, TColumn{"vc_busin_classes", true},
          TColumn{"vc_stocktype_right", true}, TColumn{"vc_entrdire_right", true}, TColumn{"vc_permit_market", true},
          TColumn{"vc_remarks", true}, TColumn{"l_plax_connect_count", false}, TColumn{"l_entrust_pur_seconds", false},
          TColumn{"l_query_pur_seconds", false}, TColumn{"l_total_entrust_daily", false},
          TColumn{"vc_kj_customer_acco", true}, TColumn{"c_approve_type", true}}) {
        list.append(column);
    }
    return list;
}

/// The update's order: the remarks right after the contacts, the IP switch last.
QList<TColumn> updateColumns() {
    QList<TColumn> list = insertColumns();
    // Five leading columns and ten contacts put this at index 15.
    const qsizetype contactsEnd = 5 + qsizetype(std::size(kContacts));
    const auto remarks = std::find_if(list.begin(), list.end(),
                                      [](const TColumn& column) { return qstrcmp(column.name, "vc_remarks") == 0; });
    // Moves the remarks from index 23 to 15 and shifts the columns between them back by one.
    // insertColumns must keep listing vc_remarks, because a failed search would give move() an
    // index past the end.
    list.move(remarks - list.begin(), contactsEnd);
    list.append({"c_use_ip_control", true});
    return list;
}

/// A log field: its column and caption ("公司" replaced by the organisation word).
struct TLogField {
    const char* column;
    const char* caption;
};

const TLogField kLogFields[] = {
    {"vc_org_code", "公司代码"},
    {"vc_org_shortname", "公司简称"},
    {"vc_org_name", "公司全称"},
    {"vc_org_type", "公司类型"},
    {"l_rc_connect_count", "远程客户端最大连接数"},
    {"l_pwq_connect_count", "PWQ接口最大连接数"},
    {"l_plax_connect_count", "PLAX连接数"},
    {"l_entrust_pur_seconds", "每分钟委托数"},
    {"l_query_pur_seconds", "每分钟查询数"},
    {"l_total_entrust_daily", "单日总委托笔数"},
    {"vc_busin_classes", "业务分类权限"},
    {"vc_stocktype_right", "证券类别权限"},
    {"vc_entrdire_right", "委托方向权限"},
    {"vc_permit_market", "允许投资的市场"},
    {"vc_invest_types", "投资类型"},
    {"vc_futures_invest_types", "期货投资类型"},
    {"vc_org_address", "地址"},
    {"vc_contacts_name1", "联系人"},
    {"vc_cellphone1", "手机"},
    {"vc_phone1", "电话"},
    {"vc_email1", "邮箱"},
    {"vc_qq1", "QQ"},
    {"vc_contacts_name2", "备用联系人"},
    {"vc_cellphone2", "备用手机"},
    {"vc_phone2", "备用电话"},
    {"vc_email2", "备用邮箱"},
    {"vc_qq2", "备用QQ"},
    {"vc_remarks", "备注"},
    {"c_approve_type", "审批方式"},
    {"c_use_ip_control", "站点是否使用IP控制"},
};

/// The codes of `loaded` that `current` no longer holds, in order, each once; list separators are no codes.
QStringList removedCodes(const QString& loaded, const QString& current) {
    QStringList codes;
    for (const QChar c : DeleteChars(loaded, current)) {
        if (c != u',' && !codes.contains(QString(c))) {
            codes.append(QString(c));
        }
    }
    return codes;
}

/// The first six rows of `sql` as `item` gives them, joined by ",".
QString firstSix(const QString& sql, const std::function<QString(TQMQuery&)>& item) {
    const std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(sql);
    QStringList items;
    for (; !rows->Eof() && items.size() < 6; rows->Next()) {
        items.append(item(*rows));
    }
    return items.join(u',');
}

QString field(TQMQuery& rows, const char* name) {
    return rows.FieldByName(QString::fromLatin1(name))->AsString();
}

// Names the combis of the organisation's funds that meet `condition`, each as
// "[fund,asset,combi]". The condition is appended to a finished where clause, so it must begin
// with "and". The outer join keeps a combi in the list when its asset row is missing.
QString combisUsing(const QString& org, const QString& condition) {
    return firstSix(QStringLiteral("select c.VC_FUND_Name||'('||a.l_fund_id||')' VC_FUND_Name, "
                                   "b.VC_ASSET_NAME||'('||a.l_asset_id||')' VC_ASSET_NAME, "
                                   "a.VC_COMBI_NAME||'('||a.l_combi_id||')' VC_COMBI_NAME from tcombi a, tasset b, "
                                   "tfundinfo c  where a.l_asset_id = b.l_asset_id(+)   and a.l_fund_id = "
                                   "c.l_fund_id(+)  and c.l_org_id =") +
                        org + condition,
                    [](TQMQuery& rows) {
                        return u'[' + field(rows, "VC_FUND_Name") + u',' + field(rows, "VC_ASSET_NAME") + u',' +
                               field(rows, "VC_COMBI_NAME") + u']';
                    });
}

QString operatorsUsing(const QString& org, const QString& condition) {
    return firstSix(QStringLiteral("select VC_OPERATOR_NAME||'('||L_OPERATOR_NO||')' VC_OPERATOR_NAME from "
                                   "TOPERATOR   where l_org_id = ") +
                        org + condition,
                    [](TQMQuery& rows) { return field(rows, "VC_OPERATOR_NAME"); });
}

// Both the stored list and the code are wrapped in commas, so only a whole entry matches: code 1
// is not found in "11,2", because ",11,2," does not contain ",1,".
QString listCondition(const char* column, const QString& code) {
    return QStringLiteral(" and   instr(',' || ") + QLatin1String(column) + QStringLiteral(" || ',', ") +
           QuotedStr(u',' + code + u',') + QStringLiteral(" )>0 ");
}

// For columns searched by character, where codes may stand side by side without separators: code 2
// is found in "123".
QString charCondition(const char* column, const QString& code) {
    return QStringLiteral(" and   instr(") + QLatin1String(column) + QStringLiteral(", ") + QuotedStr(code) +
           QStringLiteral(" )>0 ");
}

/// One restriction list of the removal check.
struct TRemovalCheck {
    const char* column;
    const char* title;       ///< "业务分类权限" and the like
    const char* combiColumn; ///< the combi column, searched as a ','-list (`listSearch`) or by character
    bool listSearch;
    const char* operatorColumn; ///< nullptr when operators are not looked at
    bool operatorListSearch;
    bool emptyCurrentCounts; ///< markets: also tested when the current value is empty
};

// The checks run in this order, and the first right found in use ends them, so the order decides
// which refusal the user sees.
const TRemovalCheck kRemovalChecks[] = {
    {"vc_busin_classes", "业务分类权限", "a.vc_permit_busin_class", true, "VC_BUSIN_CLASSES", true, false},
    {"vc_stocktype_right", "证券类别权限", "a.VC_STOCKTYPE_RIGHT", true, "VC_MANAGE_RIGHT", false, false},
    {"vc_entrdire_right", "委托方向权限", "a.VC_ENTRDIRE_RIGHT", false, nullptr, false, false},
    {"vc_permit_market", "允许投资的市场", "a.VC_PERMIT_MARKET", false, nullptr, false, true},
};

} // namespace

// Names and values are built side by side and must stay in step. The organisation's own number is
// also written as its l_mould_id.
QString OrgInsertSQL(const QString& org, const TOrgRec& rec) {
    const QList<TColumn> list = insertColumns();
    const QString number = ColumnLiteral(false, org);
    QStringList names{QStringLiteral("l_org_id")};
    QStringList values{number};
    for (const TColumn& column : list) {
        names.append(QString::fromLatin1(column.name));
        values.append(literal(rec, column));
    }
    names << QStringLiteral("vc_kj_password") << QStringLiteral("l_register_date") << QStringLiteral("l_mould_id")
          << QStringLiteral("c_use_ip_control");
    // The password appears in the statement as a named parameter, so the caller must bind
    // kKjPasswordParam when running it and the text itself does not carry the value.
    values << u':' + kKjPasswordParam << QStringLiteral("(select to_char(sysdate, 'yyyymmdd') from dual)") << number
           << QuotedStr(value(rec, "c_use_ip_control"));
    return QStringLiteral("insert into torganizationinfo (") + names.join(QStringLiteral(", ")) +
           QStringLiteral(") values (") + values.join(QStringLiteral(", ")) + QStringLiteral(");");
}

// Writes the whole column list whether or not a value changed, so `rec` must hold the complete
// record and not just the edited fields. The password is a bound parameter here as well.
QString OrgUpdateSQL(const QString& org, const TOrgRec& rec) {
    const QList<TColumn> list = updateColumns();
    const QString number = ColumnLiteral(false, org);
    QStringList sets;
    for (const TColumn& column : list) {
        sets.append(QString::fromLatin1(column.name) + u'=' + literal(rec, column));
    }
    sets << QStringLiteral("vc_kj_password=:") + kKjPasswordParam << QStringLiteral("l_mould_id=") + number;
    return QStringLiteral("update torganizationinfo set  ") + sets.join(QStringLiteral(", ")) +
           QStringLiteral(" where l_org_id=") + number + u';';
}

// Adding lists the filled fields; modifying lists the fields that differ between `loaded` and
// `current`. `loaded` is not read when adding.
QString BuildOrgLogText(bool add, const QString& org, const QString& word, const TOrgRec& loaded,
                        const TOrgRec& current) {
    const auto caption = [&word](const TLogField& field) {
        // With the word "营业部", the caption "公司代码" becomes "营业部代码"; captions without "公司" stay as
        // they are.
        return QString::fromUtf8(field.caption).replace(QStringLiteral("公司"), word);
    };
    if (add) {
        QString text = QStringLiteral("新增") + word + QStringLiteral("信息:[") + org + QStringLiteral("][") +
                       value(current, "vc_org_shortname") + QStringLiteral("];");
        for (const TLogField& field : kLogFields) {
            const QString now = value(current, field.column).trimmed();
            // The approval type and the IP switch are logged even when empty. The short name is
            // left out of the loop because the heading already shows it.
            const bool always =
                qstrcmp(field.column, "c_approve_type") == 0 || qstrcmp(field.column, "c_use_ip_control") == 0;
            if (qstrcmp(field.column, "vc_org_shortname") != 0 && (always || !now.isEmpty())) {
                text += caption(field) + u':' + now + u';';
            }
        }
        return text;
    }
    QString text = QStringLiteral("修改") + word + QStringLiteral("信息[") + org + QStringLiteral("]:");
    for (const TLogField& field : kLogFields) {
        const QString before = value(loaded, field.column).trimmed();
        const QString now = value(current, field.column).trimmed();
        // Both sides are trimmed, so a change in outer spaces is not logged. A code changed from
        // A1 to A2 adds "修改公司代码:[A1]-->[A2];". Without changes the heading alone is returned.
        if (before != now) {
            text += QStringLiteral("修改") + caption(field) + QStringLiteral(":[") + before + QStringLiteral("]-->[") +
                    now + QStringLiteral("];");
        }
    }
    return text;
}

// Returns the refusal for the first removed code that a combi or an operator still uses, or an
// empty string when none is. It compares the two records, so it has to run while `loaded` still
// holds the state before the edit.
QString CheckRemovedRightsInUse(const QString& org, const TOrgRec& loaded, const TOrgRec& current,
                                const TCodeName& name) {
    const QString number = ColumnLiteral(false, org);
    QString combiWord = GetSysParameter(61057, QStringLiteral("组合"));
    // The default passed above covers a parameter that is not set; this covers one that is set but
    // empty, which would leave a hole in the message.
    if (combiWord.isEmpty()) {
        combiWord = QStringLiteral("组合");
    }
    for (const TRemovalCheck& check : kRemovalChecks) {
        const QString before = value(loaded, check.column);
        const QString now = value(current, check.column);
        // Nothing can have been removed from an empty or unchanged list. A list that has been
        // emptied is passed over except for markets: going from "1,2" to empty tests codes 1 and 2
        // for vc_permit_market but skips vc_busin_classes.
        if (before.isEmpty() || before == now || (now.isEmpty() && !check.emptyCurrentCounts)) {
            continue;
        }
        const QString title = QString::fromUtf8(check.title);
        const bool market = check.emptyCurrentCounts;
        for (const QString& code : removedCodes(before, now)) {
            // The opening shared by the refusals below: the right, the code and its name as the
            // caller's `name` function gives it.
            const QString item =
                title + u'[' + code + u'-' + name(QString::fromLatin1(check.column), code) + QStringLiteral("]已经被");
            const QString combis = combisUsing(number, check.listSearch ? listCondition(check.combiColumn, code)
                                                                        : charCondition(check.combiColumn, code));
            // Combis are looked at before operators, so a code used by both is reported with its
            // combis.
            if (!combis.isEmpty()) {
                return market
                           ? item + combiWord + u':' + combis + QStringLiteral("等使用,请先删除对应") + combiWord +
                                 QStringLiteral("上该投资市场！")
                           : item + combiWord + QStringLiteral("：") + combis + QStringLiteral("等使用,请先删除对应") +
                                 combiWord + QStringLiteral("上的该") + title + QStringLiteral("！");
            }
            // Reached when no combi uses the code. Entrust directions and markets have no operator
            // column and go straight on to the next code.
            if (check.operatorColumn) {
                const QString operators =
                    operatorsUsing(number, check.operatorListSearch ? listCondition(check.operatorColumn, code)
                                                                    : charCondition(check.operatorColumn, code));
                if (!operators.isEmpty()) {
                    return item + QStringLiteral("操作员：") + operators +
                           QStringLiteral("等使用,请先删除对应操作员上的该") + title + QStringLiteral("！");
                }
            }
        }
    }
    return {};
}
