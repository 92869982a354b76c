#include "admin/operators/FundRightsBatchSQL.h"

#include <memory>

#include "admin/operators/common/VTreePublic.h"
#include "admin/operators/dialog/RightsSavePipeline.h"
#include "common/syspublic/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

QString num(int value) {
    return QString::number(value);
}

/// A right text as read: its digits without a decimal part; a loaded "0" holds none.
QString digitsRead(const QString& value) {
    const QString text = value.trimmed().section(u'.', 0, 0);
    return text == u"0" ? QString() : text;
}

/// The right text of the first row of `sql`, or none when there is no row.
std::pair<bool, QString> firstRights(const QString& sql) {
    const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(sql);
    if (query->Eof())
        return {false, QString()};
    return {true, digitsRead(query->Fields(0)->AsString())};
}

QString ownRows(int op) {
    return QStringLiteral(" t.l_role_id = -1 and t.l_operator_no = ") + num(op);
}

QString keySelect(const QString& where) {
    return QStringLiteral("select t.l_operator_no,t.l_fund_id,t.l_asset_id,t.l_basecombi_id from topfundright t "
                          "where ") +
           where;
}

QString nodeCondition(const TBatchNode& n) {
    switch (n.Layer) {
    case 1:
        return QStringLiteral(" and t.l_fund_id  <> -1 and t.l_fund_id = ") + num(n.Fund);
    case 2:
        return QStringLiteral(" and t.l_asset_id  <> -1 and t.l_asset_id = ") + num(n.Asset);
    default:
        return QStringLiteral(" and t.l_basecombi_id  <> -1 and t.l_basecombi_id = ") + num(n.Combi);
    }
}

QString nodeKey(const TBatchNode& n) {
    return num(n.Layer == 1 ? n.Fund : n.Layer == 2 ? n.Asset : n.Combi);
}

QString rowKey(int op, const TBatchNode& n) {
    return num(op) + u',' + num(n.Fund) + u',' + num(n.Asset) + u',' + num(n.Combi);
}

QString insertValues(int op, const TBatchNode& n, const QString& rights) {
    return QStringLiteral(" (-1,") + num(op) + u',' + QuotedStr(num(n.Layer)) + u',' + num(n.Fund) + u',' +
           num(n.Asset) + u',' + num(n.Combi) + u',' + QuotedStr(rights) + QStringLiteral(");");
}

/// Takes the digits `removed` from the layers below a fund or an asset unit.
QString cascadeRemoved(int op, const TBatchNode& n, const QString& removed, TFundRightKeys& keys) {
    const QString where = ownRows(op) + nodeCondition(n);
    const QString below =
        n.Layer == 1 ? QStringLiteral("  and t.c_layer in ('2','3')") : QStringLiteral("  and t.c_layer ='3'");
    const QString eachBelow =
        n.Layer == 1 ? QStringLiteral("  and t.c_layer in ('2','3')") : QStringLiteral("  and t.c_layer='3'");
    TFundRightKeys::record(keys.Removed,
                           keySelect(where + QStringLiteral(" and t.vc_rights=") + QuotedStr(removed) + below));
    QString sql = QStringLiteral(" delete topfundright t  where ") + where + QStringLiteral(" and t.vc_rights=") +
                  QuotedStr(removed) + below + u';';
    for (const QChar d : removed) {
        TFundRightKeys::record(
            keys.Removed, keySelect(where + eachBelow + QStringLiteral(" and t.vc_rights=") + QuotedStr(QString(d))));
        sql += QStringLiteral(" delete topfundright t where") + where + eachBelow +
               QStringLiteral(" and t.vc_rights=") + d + u';' +
               QStringLiteral(" update topfundright t set t.vc_rights =replace(t.vc_rights,") + d +
               QStringLiteral(",'')") + QStringLiteral(" where") + where + eachBelow + u';';
    }
    return sql;
}

} // namespace

void TFundRightKeys::add(QStringList& list, const QString& key) {
    if (!list.contains(key))
        list.append(key);
}

void TFundRightKeys::record(QStringList& list, const QString& sql) {
    const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(sql);
    for (; !query->Eof(); query->Next()) {
        QStringList key;
        for (int i = 0; i < 4; ++i)
            key.append(query->Fields(i)->AsString().trimmed().section(u'.', 0, 0));
        add(list, key.join(u','));
    }
}

void TFundRightKeys::merge(const TFundRightKeys& other) {
    for (const QString& key : other.Added)
        add(Added, key);
    for (const QString& key : other.Modified)
        add(Modified, key);
    for (const QString& key : other.Removed)
        add(Removed, key);
}

void TFundRightKeys::send(std::initializer_list<int> types) const {
    for (const int type : types) {
        const QStringList& keys = type == 2 ? Removed : type == 3 ? Modified : Added;
        SendRightsBatch({QStringLiteral("topfundright"), type, keys, true});
    }
}

QString SortedDigits(const QString& text) {
    QString digits;
    for (char d = '1'; d <= '9'; ++d) {
        if (text.contains(QChar::fromLatin1(d)))
            digits += QChar::fromLatin1(d);
    }
    return digits;
}

QString WithoutDigits(const QString& text, const QString& digits) {
    QString rest;
    for (const QChar c : text) {
        if (!digits.contains(c))
            rest += c;
    }
    return rest;
}

QString CommonDigits(const QString& text, const QString& other) {
    QString common;
    for (const QChar c : text) {
        if (other.contains(c))
            common += c;
    }
    return common;
}

QString FundRightNamesOf(const QString& digits) {
    QStringList names;
    for (const QChar c : digits) {
        const int at = c.digitValue();
        if (at >= 1 && at <= kFundRightCount)
            names.append(FundRightNames[std::size_t(at - 1)]);
    }
    return names.join(u',');
}

QString BatchNodeStatements(int op, const TBatchNode& n, bool overwrite, const TBatchWords& words, TFundRightKeys& keys,
                            QString& log) {
    const QString condition = nodeCondition(n);
    const QString layer = QuotedStr(num(n.Layer));
    const QString grantWord = n.Layer == 1   ? words.Fund
                              : n.Layer == 2 ? QStringLiteral("资产单元")
                                             : QStringLiteral("组合");
    const QString layerWord = n.Layer == 1 ? words.Fund : n.Layer == 2 ? QStringLiteral("资产单元") : words.Combi;
    const QString key = nodeKey(n);
    const QString rowWhere = ownRows(op) + condition + QStringLiteral("  and t.c_layer = ") + layer;
    const auto [exists, old] = firstRights(
        QStringLiteral(" select  to_number(nvl(t.vc_rights,0))  vc_rights ,t.l_fund_id,t.l_asset_id,t.l_basecombi_id "
                       "from topfundright t where ") +
        rowWhere);
    const QString& grant = n.Grant;
    QString sql;
    if (!exists) {
        if (grant.isEmpty())
            return {};
        TFundRightKeys::add(keys.Added, rowKey(op, n));
        log += QStringLiteral("增加") + grantWord + QStringLiteral("：") + key + QStringLiteral("权限为:") + grant +
               u'(' + n.GrantNames + QStringLiteral(");");
        return QStringLiteral(" insert into topfundright(l_role_id,l_operator_no,c_layer,l_fund_id,l_asset_id,  "
                              "l_basecombi_id,vc_rights)  values ") +
               insertValues(op, n, grant);
    }
    QString current = old;
    if (!grant.isEmpty() && overwrite) {
        if (grant == old)
            return {};
        TFundRightKeys::record(keys.Removed, keySelect(rowWhere));
        TFundRightKeys::add(keys.Added, rowKey(op, n));
        sql += QStringLiteral(" delete from topfundright t where") + rowWhere + u';' +
               QStringLiteral(" insert into topfundright(l_role_id,l_operator_no,c_layer,l_fund_id,l_asset_id, ") +
               QStringLiteral(" l_basecombi_id,vc_rights) ") + QStringLiteral(" values ") + insertValues(op, n, grant);
        log += QStringLiteral("修改") + grantWord + QStringLiteral("：") + key + QStringLiteral("权限为") + old +
               QStringLiteral("-->") + grant + u'(' + n.GrantNames + QStringLiteral(");");
        const QString lost = WithoutDigits(old, grant);
        if (!lost.isEmpty() && n.Layer < 3) {
            log += n.Layer == 1 ? QStringLiteral("---删除") + words.Fund + QStringLiteral("：") + key +
                                      QStringLiteral(" 相应资产单元和组合节点权限---")
                                : QStringLiteral("---删除资产单元：") + key + QStringLiteral(" 相应组合节点权限---");
            sql += cascadeRemoved(op, n, lost, keys);
        }
        return sql;
    }
    const auto update = [&](const QString& rights) {
        TFundRightKeys::record(keys.Modified, keySelect(rowWhere));
        return QStringLiteral(" update topfundright t set t.vc_rights = ") + QuotedStr(rights) +
               QStringLiteral(" where ") + rowWhere + u';';
    };
    if (!grant.isEmpty() && !WithoutDigits(grant, old).isEmpty()) {
        current = SortedDigits(old + grant);
        sql += update(current);
        log += QStringLiteral("修改") + grantWord + QStringLiteral("：") + key + QStringLiteral("权限为") + old +
               QStringLiteral("-->") + current + u'(' + FundRightNamesOf(current) + QStringLiteral(");");
    }
    if (n.Take.isEmpty())
        return sql;
    const QString rest = WithoutDigits(current, n.Take);
    if (rest.isEmpty()) {
        TFundRightKeys::record(keys.Removed, keySelect(ownRows(op) + condition));
        log +=
            QStringLiteral("删除") + layerWord + QStringLiteral("：") + key + QStringLiteral("权限") + current + u';';
        return sql + QStringLiteral(" delete from  topfundright t where ") + ownRows(op) + condition + u';';
    }
    if (rest == current)
        return sql;
    sql += update(rest);
    log += QStringLiteral("修改") + layerWord + QStringLiteral("：") + key + QStringLiteral("权限为") + current +
           QStringLiteral("-->") + rest + u';';
    if (n.Layer < 3)
        sql += cascadeRemoved(op, n, WithoutDigits(current, rest), keys);
    return sql;
}
