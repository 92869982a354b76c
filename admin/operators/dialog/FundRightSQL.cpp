#include "admin/operators/dialog/FundRightSQL.h"

#include <memory>

#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kInsertHead = QStringLiteral(
    "insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights) ");

QString number(int value) {
    return QString::number(value);
}

QString key(int code, int fund, int asset, int combi) {
    return number(code) + u',' + number(fund) + u',' + number(asset) + u',' + number(combi);
}

/// A stored row of the operator.
struct TStoredRight {
    QString Layer;
    int Fund, Asset, Combi;
    QString Rights;
};

std::vector<TStoredRight> storedRows(const QString& sql) {
    std::vector<TStoredRight> stored;
    const std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(sql);
    for (; !rows->Eof(); rows->Next()) {
        const auto text = [&rows](const char* name) {
            return rows->FieldByName(QString::fromLatin1(name))->AsString().trimmed();
        };
        stored.push_back({text("c_layer"), text("l_fund_id").toInt(), text("l_asset_id").toInt(),
                          text("l_basecombi_id").toInt(), text("vc_rights")});
    }
    return stored;
}

std::vector<TStoredRight> allStored(int code) {
    return storedRows(QStringLiteral("select * from topfundright t where t.l_operator_no = ") + number(code));
}

QString whereRow(int code, int fund, int asset, int combi) {
    return QStringLiteral(" where (l_role_id = -1) and (l_operator_no = ") + number(code) + u')' +
           QStringLiteral(" and (l_fund_id = ") + number(fund) + u')' + QStringLiteral(" and (l_asset_id = ") +
           number(asset) + QStringLiteral(") and (l_basecombi_id = ") + number(combi) + QStringLiteral(");");
}

QString ownRowsOf(int code, int fund, const int* asset) {
    QString where = QStringLiteral(" where (l_role_id = -1) and (l_operator_no = ") + number(code) +
                    QStringLiteral(") and (l_fund_id = ") + number(fund) + u')';
    if (asset)
        where += QStringLiteral(" and (l_asset_id = ") + number(*asset) + u')';
    return where;
}

/// The rights a stored row below a changed fund or asset unit gets: the new digits, and on a combi benchmark
/// maintenance kept while query and operate remain.
QString cascaded(const TStoredRight& row, const QString& digits) {
    if (row.Layer != u"3")
        return digits;
    const bool keeps = digits.contains(u'1') && digits.contains(u'2') && row.Rights.contains(u'5');
    return keeps ? digits + u'5' : digits;
}

/// The company-wide insert-selects of one layer and the keys they add.
void grantLayer(const TFundRightSave& save, const QString& select, const QString& keys, TFundRightStatements& out) {
    out.Statements += kInsertHead + select + u';';
    const std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(keys);
    for (; !rows->Eof(); rows->Next()) {
        out.AddedRightKeys.append(key(save.Code, rows->Fields(0)->AsString().toInt(),
                                      rows->Fields(1)->AsString().toInt(), rows->Fields(2)->AsString().toInt()));
    }
}

void grantCompany(const TFundRightSave& save, TFundRightStatements& out) {
    const QString op = number(save.Code);
    const bool filtered = save.Org != u"0" && save.Isolation;
    const QString orgFilter = filtered ? QStringLiteral(" and t.l_org_id = ") + number(save.Org.toInt()) : QString();
    const QString funds = QStringLiteral(" from ") + save.FundSource + QStringLiteral(" t") +
                          (filtered ? QStringLiteral("   where t.l_org_id = ") + number(save.Org.toInt()) : QString());
    grantLayer(save, QStringLiteral(" select -1, ") + op + QStringLiteral(", '1', t.l_fund_id, -1, -1, '1234'") + funds,
               QStringLiteral("select t.l_fund_id, -1, -1") + funds, out);
    if (save.Depth >= 2) {
        const QString assets = QStringLiteral(" from tasset a, ") + save.FundSource +
                               QStringLiteral(" t where a.l_fund_id = t.l_fund_id") + orgFilter;
        grantLayer(save,
                   QStringLiteral(" select -1, ") + op +
                       QStringLiteral(", '2', a.l_fund_id, a.l_asset_id, -1, '1234'") + assets,
                   QStringLiteral("select a.l_fund_id, a.l_asset_id, -1") + assets, out);
    }
    if (save.Depth >= 3) {
        const QString combis = QStringLiteral(" from tcombi c, ") + save.FundSource +
                               QStringLiteral(" t where c.l_fund_id = t.l_fund_id") + orgFilter;
        grantLayer(save,
                   QStringLiteral(" select -1, ") + op +
                       QStringLiteral(", '3', c.l_fund_id, c.l_asset_id, c.l_combi_id, '12345'") + combis,
                   QStringLiteral("select c.l_fund_id, c.l_asset_id, c.l_combi_id") + combis, out);
    }
}

void removeCompany(const TFundRightSave& save, TFundRightStatements& out) {
    out.Statements += QStringLiteral(" delete from topfundright where l_operator_no = ") + number(save.Code) + u';';
    for (const TStoredRight& row : allStored(save.Code))
        out.RemovedRightKeys.append(key(save.Code, row.Fund, row.Asset, row.Combi));
}

/// The statements of one changed row of the working set.
QString rowStatements(const TFundRightSave& save, const TFundRightRow& row) {
    const int code = save.Code;
    const bool wholeFund = save.Depth == 1;
    const bool wholeAsset = save.Depth == 2 && row.Layer == u"2";
    if (row.Rights.isEmpty()) {
        if (save.AllCompanyRights)
            return {};
        return kInsertHead + QStringLiteral("values (-1, ") + number(code) + QStringLiteral(", ") +
               QuotedStr(row.Layer) + QStringLiteral(", ") + number(row.Fund) + QStringLiteral(", ") +
               number(row.Asset) + QStringLiteral(", ") + number(row.Combi) + QStringLiteral(", ") +
               QuotedStr(row.NewRights) + QStringLiteral(");") + kCrLf;
    }
    const int* asset = wholeAsset ? &row.Asset : nullptr;
    if (row.NewRights.isEmpty()) {
        QString sql = QStringLiteral(" delete topfundright ") + whereRow(code, row.Fund, row.Asset, row.Combi) + kCrLf;
        if (wholeFund || wholeAsset)
            sql += QStringLiteral(" delete topfundright ") + ownRowsOf(code, row.Fund, asset) + u';' + kCrLf;
        return sql;
    }
    QString sql = QStringLiteral(" update topfundright set vc_rights = ") + QuotedStr(row.NewRights) +
                  whereRow(code, row.Fund, row.Asset, row.Combi) + kCrLf;
    if (wholeFund || wholeAsset) {
        for (const TStoredRight& stored :
             storedRows(QStringLiteral("select * from topfundright") + ownRowsOf(code, row.Fund, asset))) {
            sql += QStringLiteral(" update topfundright set vc_rights = ") +
                   QuotedStr(cascaded(stored, row.NewRights)) +
                   whereRow(code, stored.Fund, stored.Asset, stored.Combi) + kCrLf;
        }
    }
    return sql;
}

/// A stored right "0" means none.
QString loadedRights(const QString& rights) {
    return rights == u"0" ? QString() : rights;
}

} // namespace

bool SameRights(const QString& Old, const QString& New) {
    if (Old.size() != New.size())
        return false;
    QString left = New;
    for (const QChar digit : Old) {
        const qsizetype at = left.indexOf(digit);
        if (at < 0)
            return false;
        left.remove(at, 1);
    }
    return true;
}

TFundRightStatements GetFundRightSQL(const TFundRightSave& save, std::vector<TFundRightRow>& rows) {
    TFundRightStatements out;
    if (save.Org != save.OldOrg && save.Isolation) {
        for (const TStoredRight& stored : allStored(save.Code))
            rows.push_back({stored.Fund, stored.Asset, stored.Combi, stored.Rights, QString(), stored.Layer});
    }
    if (save.AllCompanyRights) {
        removeCompany(save, out);
        grantCompany(save, out);
    }
    if (save.NoCompanyRights)
        removeCompany(save, out);
    for (TFundRightRow& row : rows) {
        row.Rights = loadedRights(row.Rights);
        if (!SameRights(row.Rights, row.NewRights))
            out.Statements += rowStatements(save, row);
    }
    WriteHostLog(5, QStringLiteral("更新基金权限SQL：") + out.Statements);
    return out;
}

TRightsStep FundRightStep(const TFundRightSave& save, std::vector<TFundRightRow>& rows) {
    const TFundRightStatements statements = GetFundRightSQL(save, rows);
    TRightsStep step;
    step.Statements = statements.Statements;
    if (save.AllCompanyRights || save.NoCompanyRights) {
        for (const char* table : {"TCombi", "TAsset", "TFundInfo"})
            step.Notices.push_back({QString::fromLatin1(table), 0});
    }
    QStringList added, modified, removed;
    for (const TFundRightRow& row : rows) {
        if (SameRights(row.Rights, row.NewRights))
            continue;
        const QString tail = QStringLiteral("]SysSendMsg:基金：") + number(row.Fund) + QStringLiteral("资产单元：") +
                             number(row.Asset) + QStringLiteral("组合：") + number(row.Combi);
        if (row.Combi != -1)
            step.Notices.push_back(
                {QStringLiteral("TCombi|") + number(row.Combi), 3, QStringLiteral("刷新【TCombi】开始["), tail});
        else if (row.Asset != -1)
            step.Notices.push_back(
                {QStringLiteral("TAsset|") + number(row.Asset), 3, QStringLiteral("刷新【TAsset】开始["), tail});
        else
            step.Notices.push_back({QStringLiteral("TFundInfo|") + number(row.Fund), 3,
                                    QStringLiteral("刷新【TFundInfo】开始ADD["), tail});
        const QString rowKey = key(save.Code, row.Fund, row.Asset, row.Combi);
        (row.Rights.isEmpty() ? added : row.NewRights.isEmpty() ? removed : modified).append(rowKey);
    }
    const QString table = QStringLiteral("topfundright");
    step.Batches = {{table, 2, statements.RemovedRightKeys},
                    {table, 1, statements.AddedRightKeys},
                    {table, 1, added},
                    {table, 3, modified},
                    {table, 2, removed}};
    return step;
}

namespace {

const QString kLiveFunds = QStringLiteral(" in ('1','2','3','6','5')");

/// The operator's own rights rows of one layer, outer-joined as `b`.
QString ownRights(int code, const char* layer, const char* keyCondition) {
    return QStringLiteral(" (select * from TOPFUNDRIGHT where l_role_id = -1 and l_operator_no = ") + number(code) +
           QStringLiteral(" and c_layer = '") + QLatin1String(layer) + QStringLiteral("' and ") +
           QLatin1String(keyCondition) + QStringLiteral(") b ");
}

QString statusCaption(const char* alias, const char* nameColumn, const char* statusColumn) {
    const QString name = QLatin1String(alias) + u'.' + QLatin1String(nameColumn);
    return QStringLiteral("decode(") + QLatin1String(alias) + u'.' + QLatin1String(statusColumn) +
           QStringLiteral(", '2', ") + name + QStringLiteral(" || '(已经过期)', '3', ") + name +
           QStringLiteral(" || '(已经冻结)', ") + name + u')';
}

} // namespace

QString OrgLayerSelect(const QString& org, const QString& fundSource, bool isolation) {
    QString sql = QStringLiteral("select -1, a.l_org_id, a.vc_org_shortname || '-(' || (select count(*) from ") +
                  fundSource + QStringLiteral(" f where f.l_org_id = a.l_org_id and f.c_fund_status") + kLiveFunds +
                  QStringLiteral(") || ')', '0', '' from torganizationinfo a where a.c_status = '1'");
    if (!isolation)
        sql += QStringLiteral(" and a.l_org_id = 0");
    else if (org != u"0")
        sql += QStringLiteral(" and a.l_org_id = ") + number(org.toInt());
    return sql + QStringLiteral(" order by a.l_org_id");
}

QString FundLayerSelect(int code, int org, const QString& fundSource, int depth) {
    const QString caption =
        depth > 1 ? QStringLiteral("a.vc_fund_name || '-(' || (select count(*) from tasset s where s.l_fund_id = "
                                   "a.l_fund_id) || ')'")
                  : QStringLiteral("a.vc_fund_name");
    return QStringLiteral("select a.l_org_id, a.l_fund_id, ") + caption +
           QStringLiteral(", to_number(nvl(b.vc_rights,0)), a.c_fund_status from ") + fundSource +
           QStringLiteral(" a,") + ownRights(code, "1", "l_fund_id <> -1") +
           QStringLiteral("where a.l_fund_id = b.l_fund_id(+) and a.l_org_id = ") + number(org) +
           QStringLiteral(" and a.c_fund_status") + kLiveFunds + QStringLiteral(" order by a.l_fund_id");
}

QString AssetLayerSelect(int code, int fund, int depth) {
    QString caption = statusCaption("a", "vc_asset_name", "c_Asset_status");
    if (depth > 2)
        caption +=
            QStringLiteral(" || '-(' || (select count(*) from tcombi s where s.l_asset_id = a.l_asset_id) || ')'");
    return QStringLiteral("select a.l_fund_id, a.l_asset_id, ") + caption +
           QStringLiteral(", to_number(nvl(b.vc_rights,0)), '' from TASSET a,") +
           ownRights(code, "2", "l_asset_id <> '-1'") +
           QStringLiteral("where a.l_fund_id = b.l_fund_id(+) and a.l_asset_id = b.l_asset_id(+) and a.l_fund_id = ") +
           number(fund) + QStringLiteral(" order by a.l_fund_id, a.l_asset_id");
}

QString CombiLayerSelect(int code, int asset) {
    return QStringLiteral("select a.l_asset_id, a.l_combi_id, ") +
           statusCaption("a", "vc_combi_name", "c_combi_status") +
           QStringLiteral(", to_number(nvl(b.vc_rights,0)), '' from TCOMBI a,") +
           ownRights(code, "3", "l_basecombi_id <> '-1'") +
           QStringLiteral("where a.l_combi_id = b.l_basecombi_id(+) and a.l_asset_id = ") + number(asset) +
           QStringLiteral(" order by a.l_fund_id, a.l_asset_id, a.l_combi_id");
}
