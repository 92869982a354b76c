// The statements of the fund right equalisation, one operator at a time.
#include <memory>

#include "admin/operators/FundRightsBatchSQL.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

QString num(int value) {
    return QString::number(value);
}

/// The right text of the first row of `sql` ("" for no row or no text), checked to hold digits only, since it
/// goes into the statements again.
QString rightsOf(const QString& sql) {
    const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(sql);
    const QString rights = query->Eof() ? QString() : query->Fields(0)->AsString().trimmed();
    for (const QChar c : rights) {
        if (!c.isDigit())
            throw MavuError(QStringLiteral("权限不正确：") + rights);
    }
    return rights;
}

bool hasRow(const QString& sql) {
    return !ExecuteSQLQuery(sql)->Eof();
}

/// The select of operator `op`'s row of one layer.
QString rowSelect(const QString& column, int op, int fund, int asset, int combi, char layer) {
    return QStringLiteral(" select ") + column + QStringLiteral(" from topfundright a where  a.l_fund_id=") +
           num(fund) + QStringLiteral(" and a.l_asset_id=") + num(asset) + QStringLiteral(" and a.l_basecombi_id=") +
           num(combi) + QStringLiteral(" and a.l_operator_no =") + QuotedStr(num(op)) +
           QStringLiteral(" and a.c_layer='") + QChar::fromLatin1(layer) + u'\'';
}

QString rightsSelect(int op, int fund, int asset, int combi, char layer) {
    return rowSelect(QStringLiteral("a.vc_rights"), op, fund, asset, combi, layer);
}

/// sf_str_add of the operator's text on a row and `rights`, computed by the database.
QString unitedRights(int op, int fund, int asset, int combi, char layer, const QString& rights) {
    return rightsOf(QStringLiteral(" select sf_str_add((") + rightsSelect(op, fund, asset, combi, layer) +
                    QStringLiteral("),") + QuotedStr(rights) + QStringLiteral(") from dual"));
}

QString insertHead() {
    return QStringLiteral(" insert into topfundright(l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id,"
                          "l_basecombi_id, vc_rights)  ");
}

/// Inserts one row and records its key as added.
QString insertRow(int op, char layer, int fund, int asset, int combi, const QString& rights, TFundRightKeys& keys) {
    TFundRightKeys::add(keys.Added, num(op) + u',' + num(fund) + u',' + num(asset) + u',' + num(combi));
    return insertHead() + QStringLiteral(" select -1,") + num(op) + QStringLiteral(",'") + QChar::fromLatin1(layer) +
           QStringLiteral("',") + num(fund) + u',' + num(asset) + u',' + num(combi) + u',' + QuotedStr(rights) +
           QStringLiteral(" from dual;");
}

/// Inserts one row per asset unit (layer '2') or combi (layer '3') of a fund or an asset unit, keys recorded.
QString insertBelow(int op, char layer, const QString& parentCondition, const QString& rights, TFundRightKeys& keys) {
    const bool assets = layer == '2';
    const QString rows = assets ? QStringLiteral(" tasset b where ") : QStringLiteral(" tcombi c where ");
    TFundRightKeys::record(
        keys.Added,
        (assets ? QStringLiteral("select ") + num(op) + QStringLiteral(",b.l_fund_id,b.l_asset_id,-1 from")
                : QStringLiteral("select ") + num(op) + QStringLiteral(",c.l_fund_id,c.l_asset_id,c.l_combi_id from")) +
            rows + parentCondition);
    return insertHead() + QStringLiteral(" select -1,") + num(op) + QStringLiteral(",'") + QChar::fromLatin1(layer) +
           QStringLiteral("',") +
           (assets ? QStringLiteral("b.l_fund_id,b.l_asset_id,-1,")
                   : QStringLiteral("c.l_fund_id,c.l_asset_id,c.l_combi_id,")) +
           QuotedStr(rights) + QStringLiteral(" from ") + rows + parentCondition + u';';
}

/// Deletes the operator's rows on the target fund that `extra` names, recording them as removed.
QString deleteRows(int op, int fund, const QString& extra, TFundRightKeys& keys) {
    const QString where = QStringLiteral(" a.l_fund_id=") + QuotedStr(num(fund)) +
                          QStringLiteral(" and a.l_operator_no = ") + QuotedStr(num(op)) + extra;
    TFundRightKeys::record(keys.Removed,
                           QStringLiteral("select a.l_operator_no,a.l_fund_id,a.l_asset_id,a.l_basecombi_id "
                                          "from topfundright a where") +
                               where);
    return QStringLiteral(" delete from topfundright a where") + where + u';';
}

/// Raises the operator's row of a layer above by `rights`.
QString raiseRow(int op, int fund, int asset, char layer, const QString& rights, TFundRightKeys& keys) {
    const QString where = QStringLiteral(" l_fund_id=") + num(fund) + QStringLiteral(" and l_operator_no =") +
                          QuotedStr(num(op)) +
                          (layer == '2' ? QStringLiteral(" and l_asset_id=") + num(asset) : QString()) +
                          QStringLiteral(" and c_layer='") + QChar::fromLatin1(layer) + u'\'';
    TFundRightKeys::record(keys.Modified,
                           QStringLiteral("select l_operator_no,l_fund_id,l_asset_id,l_basecombi_id from topfundright "
                                          "where") +
                               where);
    return QStringLiteral(" update topfundright set vc_rights=sf_str_add(vc_rights,") + QuotedStr(rights) +
           QStringLiteral(") where ") + where + u';';
}

QString fundLayer(const TEqualRun& r, int op, TFundRightKeys& keys) {
    const QString source = rightsOf(rightsSelect(op, r.SourceFund, -1, -1, '1'));
    const QString rights = r.Overwrite ? source : unitedRights(op, r.TargetFund, -1, -1, '1', source);
    const bool onlyFundRow = r.All && r.Level > 1;
    QString sql =
        deleteRows(op, r.TargetFund,
                   onlyFundRow ? QStringLiteral(" and a.l_asset_id= -1 and a.l_basecombi_id=-1") : QString(), keys);
    if (rights.isEmpty())
        return sql;
    sql += insertRow(op, '1', r.TargetFund, -1, -1, rights, keys);
    if (onlyFundRow)
        return sql;
    if (r.Layers >= 2)
        sql += insertBelow(op, '2', QStringLiteral("b.l_fund_id=") + num(r.TargetFund), rights, keys);
    if (r.Layers >= 3)
        sql += insertBelow(op, '3', QStringLiteral("c.l_fund_id=") + num(r.TargetFund), rights, keys);
    return sql;
}

QString assetLayer(const TEqualRun& r, int op, TFundRightKeys& keys) {
    const QString source = rightsOf(rightsSelect(op, r.SourceFund, r.SourceAsset, -1, '2'));
    QString sql;
    QString rights;
    if (r.Overwrite) {
        rights = r.All ? source : CommonDigits(rightsOf(rightsSelect(op, r.TargetFund, -1, -1, '1')), source);
    } else {
        rights = unitedRights(op, r.TargetFund, r.TargetAsset, -1, '2', source);
        if (!r.All) {
            if (hasRow(rightsSelect(op, r.TargetFund, -1, -1, '1')))
                sql += raiseRow(op, r.TargetFund, -1, '1', source, keys);
            else if (!rights.isEmpty())
                sql += insertRow(op, '1', r.TargetFund, -1, -1, rights, keys);
        }
    }
    const bool onlyAssetRow = r.All && r.Level > 2;
    sql += deleteRows(op, r.TargetFund,
                      (onlyAssetRow ? QStringLiteral(" and a.l_basecombi_id=-1 ") : QString()) +
                          QStringLiteral(" and a.l_asset_id= ") + QuotedStr(num(r.TargetAsset)),
                      keys);
    if (rights.isEmpty())
        return sql;
    sql += insertRow(op, '2', r.TargetFund, r.TargetAsset, -1, rights, keys);
    if (!onlyAssetRow && r.Layers >= 3)
        sql += insertBelow(op, '3', QStringLiteral("c.l_asset_id=") + num(r.TargetAsset), rights, keys);
    return sql;
}

QString combiLayer(const TEqualRun& r, int op, TFundRightKeys& keys) {
    const QString source = rightsOf(rightsSelect(op, r.SourceFund, r.SourceAsset, r.SourceCombi, '3'));
    QString sql;
    QString rights;
    if (r.Overwrite) {
        rights =
            r.All ? source : CommonDigits(rightsOf(rightsSelect(op, r.TargetFund, r.TargetAsset, -1, '2')), source);
    } else {
        rights = unitedRights(op, r.TargetFund, r.TargetAsset, r.TargetCombi, '3', source);
        if (!r.All) {
            if (hasRow(rightsSelect(op, r.TargetFund, -1, -1, '1'))) {
                sql += raiseRow(op, r.TargetFund, -1, '1', source, keys);
                if (hasRow(rightsSelect(op, r.TargetFund, r.TargetAsset, -1, '2')))
                    sql += raiseRow(op, r.TargetFund, r.TargetAsset, '2', source, keys);
                else if (!rights.isEmpty())
                    sql += insertRow(op, '2', r.TargetFund, r.TargetAsset, -1, rights, keys);
            } else if (!rights.isEmpty()) {
                sql += insertRow(op, '1', r.TargetFund, -1, -1, rights, keys);
                sql += insertRow(op, '2', r.TargetFund, r.TargetAsset, -1, rights, keys);
            }
        }
    }
    sql +=
        deleteRows(op, r.TargetFund, QStringLiteral(" and a.l_basecombi_id= ") + QuotedStr(num(r.TargetCombi)), keys);
    if (!rights.isEmpty())
        sql += insertRow(op, '3', r.TargetFund, r.TargetAsset, r.TargetCombi, rights, keys);
    return sql;
}

} // namespace

QString EqualLogText(const TEqualRun& r, const QString& fundWord, const QString& operators) {
    QString text = fundWord + QStringLiteral("权限等同[源") + fundWord + QStringLiteral("序号:") + num(r.SourceFund) +
                   QStringLiteral(",目标") + fundWord + QStringLiteral("序号:") + num(r.TargetFund);
    if (r.Level > 1)
        text += QStringLiteral(",源资产单元序号:") + num(r.SourceAsset) + QStringLiteral(",目标资产单元序号:") +
                num(r.TargetAsset);
    if (r.Level > 2)
        text +=
            QStringLiteral(",源组合序号:") + num(r.SourceCombi) + QStringLiteral(",目标组合序号:") + num(r.TargetCombi);
    return text + QStringLiteral(",操作员代码:") + operators + u']';
}

QString EqualStatements(const TEqualRun& r, int op, TFundRightKeys& keys) {
    QString sql;
    if (r.Level == 1 || r.All)
        sql += fundLayer(r, op, keys);
    if (r.Level == 2 || (r.All && r.Level >= 2))
        sql += assetLayer(r, op, keys);
    if (r.Level == 3)
        sql += combiLayer(r, op, keys);
    return sql;
}
