#include "admin/operators/FundRightsQuerySQL.h"

#include <QRegularExpression>

#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"

namespace {

const QString kLiveFunds = QStringLiteral("('1','2','3','5','6')");

QStringList checkedItems(const QString& list, const QString& what, const QRegularExpression& pattern) {
    QStringList items;
    for (const QString& raw : list.split(u',')) {
        const QString item = raw.trimmed();
        if (item.isEmpty())
            continue;
        if (!pattern.match(item).hasMatch())
            throw MavuError(what + QStringLiteral("不正确：") + item);
        items.append(item);
    }
    return items;
}

QString inList(const QStringList& items) {
    return QStringLiteral(" in (") + items.join(u',') + u')';
}

/// The funds of the source of status '1', '2', '3', '5' and '6', narrowed by the fund status condition.
QString liveSourceFunds(const TFundRightsFilter& f) {
    return QStringLiteral(" in (select s.l_fund_id from ") + f.FundSource +
           QStringLiteral(" s where s.c_fund_status in ") + kLiveFunds +
           (f.FundStatusCond.isEmpty() ? QString() : QStringLiteral(" and s.") + f.FundStatusCond) + u')';
}

/// " and " + alias + "." + condition, empty for no condition.
QString andOn(const QString& alias, const QString& condition) {
    return condition.isEmpty() ? QString() : QStringLiteral(" and ") + alias + u'.' + condition;
}

/// The funds of the source, narrowed by the fund status condition.
QString sourceFunds(const TFundRightsFilter& f) {
    return QStringLiteral("(select s.l_fund_id from ") + f.FundSource + QStringLiteral(" s where 1=1") +
           andOn(QStringLiteral("s"), f.FundStatusCond) + u')';
}

/// The operators whose rows the by-operator layers read, on the right rows' alias b.
QString operatorCondition(const TFundRightsFilter& f) {
    if (!f.Operators.isEmpty())
        return QStringLiteral(" and") + InstrListTest(f.Operators, QStringLiteral("to_char(b.l_operator_no)"));
    if (!f.OperStatuses.isEmpty())
        return QStringLiteral(" and b.l_operator_no in (select a.l_operator_no from toperator a where") +
               InstrListTest(f.OperStatuses, QStringLiteral("a.c_operator_status")) + f.OperOrgFilter + u')';
    if (!f.OrgCond.isEmpty())
        return QStringLiteral(" and b.l_operator_no in (select o.l_operator_no from toperator o where o.") + f.OrgCond +
               u')';
    return {};
}

QString rightsColumn() {
    return QStringLiteral(" to_number(nvl(b.vc_rights,0)) vc_rights ");
}

} // namespace

QStringList CheckedNumbers(const QString& list, const QString& what) {
    static const QRegularExpression number(QStringLiteral("^-?\\d{1,10}$"));
    return checkedItems(list, what, number);
}

QStringList CheckedCodes(const QString& list, const QString& what) {
    static const QRegularExpression code(QStringLiteral("^[0-9A-Za-z]$"));
    return checkedItems(list, what, code);
}

QString StatusCondition(const QString& column, const QStringList& codes) {
    if (codes.isEmpty())
        return {};
    QStringList quoted;
    for (const QString& code : codes)
        quoted.append(QuotedStr(code));
    return column + QStringLiteral(" in (") + quoted.join(u',') + u')';
}

QString InstrListTest(const QStringList& items, const QString& expression) {
    return QStringLiteral(" instr(") + QuotedStr(u',' + items.join(u',') + u',') + QStringLiteral(",','||") +
           expression + QStringLiteral("||',')>0 ");
}

QString StatusNarrowing(const TFundRightsFilter& f, const QString& column, bool assets, bool combis) {
    QString sql;
    if (assets && !f.AssetStatusCond.isEmpty())
        sql += QStringLiteral(" and ") + column + QStringLiteral(" in (select u.") + column.section(u'.', -1) +
               QStringLiteral(" from tasset u where u.") + f.AssetStatusCond + u')';
    if (combis && !f.CombiStatusCond.isEmpty())
        sql += QStringLiteral(" and ") + column + QStringLiteral(" in (select v.") + column.section(u'.', -1) +
               QStringLiteral(" from tcombi v where v.") + f.CombiStatusCond + u')';
    return sql;
}

QString OrgCondOn(const TFundRightsFilter& filter, const QString& alias) {
    return andOn(alias, filter.OrgCond);
}

QString ChosenUnits(const TFundRightsFilter& f, const QString& alias, const QString& combiColumn, bool assets) {
    if (!combiColumn.isEmpty() && !f.Combis.isEmpty())
        return QStringLiteral(" and ") + alias + u'.' + combiColumn + inList(f.Combis);
    if (assets && !f.Assets.isEmpty())
        return QStringLiteral(" and ") + alias + QStringLiteral(".l_asset_id") + inList(f.Assets);
    if (!f.Funds.isEmpty())
        return QStringLiteral(" and ") + alias + QStringLiteral(".l_fund_id") + inList(f.Funds);
    return {};
}

QString CombiNameWithStatus(const QString& alias) {
    return QStringLiteral("(case ") + alias + QStringLiteral(".c_combi_status when '2' then ") + alias +
           QStringLiteral(".vc_combi_name||'(已经过期)' when '3' then ") + alias +
           QStringLiteral(".vc_combi_name||'(已经冻结)' else ") + alias + QStringLiteral(".vc_combi_name end)");
}

QString OperatorNodesSelect(const TFundRightsFilter& f) {
    QString condition = QStringLiteral(" where 1=1 ");
    if (!f.Operators.isEmpty())
        condition = QStringLiteral(" where") + InstrListTest(f.Operators, QStringLiteral("to_char(a.l_operator_no)"));
    else if (!f.OperStatuses.isEmpty())
        condition = QStringLiteral(" where") + InstrListTest(f.OperStatuses, QStringLiteral("a.c_operator_status"));
    return QStringLiteral(" select a.l_operator_no,a.vc_operator_name from toperator a ") + condition +
           f.OperOrgFilter + QStringLiteral(" order by a.l_operator_no ");
}

QString OperatorFundRowsSelect(const TFundRightsFilter& f) {
    return QStringLiteral(" select b.l_operator_no,a.l_fund_id,a.vc_fund_name,") + rightsColumn() +
           QStringLiteral(" from ") + f.FundSource +
           QStringLiteral(" a,topfundright b where  a.l_fund_id = b.l_fund_id and b.c_layer = '1' and b.l_role_id "
                          "= -1 ") +
           operatorCondition(f) + andOn(QStringLiteral("a"), f.FundStatusCond) +
           StatusNarrowing(f, QStringLiteral("a.l_fund_id"), true, true) +
           QStringLiteral(" and b.l_fund_id<> -1 order by b.l_operator_no,a.l_fund_id ");
}

QString OperatorAssetRowsSelect(const TFundRightsFilter& f) {
    return QStringLiteral(" select distinct c.l_asset_id,c.vc_asset_name,") + rightsColumn() +
           QStringLiteral(",b.l_fund_id,b.l_operator_no from topfundright b,tasset c where b.l_asset_id = "
                          "c.l_asset_id and b.c_layer = '2' and b.l_role_id = -1 and b.l_fund_id in ") +
           sourceFunds(f) + operatorCondition(f) + andOn(QStringLiteral("c"), f.AssetStatusCond) +
           StatusNarrowing(f, QStringLiteral("c.l_asset_id"), false, true) +
           QStringLiteral(" order by b.l_operator_no,b.l_fund_id,c.l_asset_id ");
}

QString OperatorCombiRowsSelect(const TFundRightsFilter& f) {
    return QStringLiteral(" select distinct c.l_combi_id,") + CombiNameWithStatus(QStringLiteral("c")) +
           QStringLiteral(" vc_combi_name,") + rightsColumn() +
           QStringLiteral(",b.l_asset_id,b.l_fund_id,b.l_operator_no from topfundright b,tcombi c where "
                          "b.l_basecombi_id = c.l_combi_id and b.c_layer = '3' and b.l_role_id = -1 and b.l_fund_id "
                          "in ") +
           sourceFunds(f) + operatorCondition(f) + StatusNarrowing(f, QStringLiteral("b.l_asset_id"), true, false) +
           andOn(QStringLiteral("c"), f.CombiStatusCond) +
           QStringLiteral(" order by b.l_operator_no,b.l_fund_id,b.l_asset_id,c.l_combi_id ");
}

QString FundNodesSelect(const TFundRightsFilter& f) {
    QString condition;
    if (f.Level >= 3 && !f.Combis.isEmpty())
        condition = QStringLiteral(" and a.l_fund_id in (select v.l_fund_id from tcombi v where v.l_combi_id") +
                    inList(f.Combis) + u')';
    else if (f.Level >= 2 && !f.Assets.isEmpty())
        condition = QStringLiteral(" and a.l_fund_id in (select u.l_fund_id from tasset u where u.l_asset_id") +
                    inList(f.Assets) + u')';
    else if (!f.Funds.isEmpty())
        condition = QStringLiteral(" and a.l_fund_id") + inList(f.Funds);
    condition += andOn(QStringLiteral("a"), f.FundStatusCond) +
                 StatusNarrowing(f, QStringLiteral("a.l_fund_id"), f.Level >= 2, f.Level >= 3);
    return QStringLiteral(" select a.l_fund_id,a.vc_fund_name,a.c_fund_status from ") + f.FundSource +
           QStringLiteral(" a where a.c_fund_status in ('1', '2', '3','5','6') ") + condition +
           QStringLiteral(" order by a.l_fund_id ");
}

QString AssetNodesSelect(const TFundRightsFilter& f) {
    return QStringLiteral(" select a.l_fund_id,a.l_asset_id,a.vc_asset_name from tasset a where a.l_fund_id") +
           liveSourceFunds(f) + ChosenUnits(f, QStringLiteral("a"), QString()) +
           andOn(QStringLiteral("a"), f.AssetStatusCond) +
           StatusNarrowing(f, QStringLiteral("a.l_asset_id"), false, f.Level >= 3) +
           QStringLiteral(" order by a.l_fund_id,a.l_asset_id ");
}

QString CombiNodesSelect(const TFundRightsFilter& f) {
    return QStringLiteral(" select a.l_asset_id,a.l_combi_id,") + CombiNameWithStatus(QStringLiteral("a")) +
           QStringLiteral(" vc_combi_name from tcombi a where a.l_fund_id") + liveSourceFunds(f) +
           ChosenUnits(f, QStringLiteral("a"), QStringLiteral("l_combi_id")) +
           StatusNarrowing(f, QStringLiteral("a.l_asset_id"), true, false) +
           andOn(QStringLiteral("a"), f.CombiStatusCond) +
           QStringLiteral(" order by a.l_fund_id,a.l_asset_id,a.l_combi_id ");
}

QString FundOperatorRowsSelect(const TFundRightsFilter& f) {
    const int level = qBound(1, f.Level, 3);
    const QString key = level == 1   ? QStringLiteral("l_fund_id")
                        : level == 2 ? QStringLiteral("l_asset_id")
                                     : QStringLiteral("l_basecombi_id");
    QString tables = QStringLiteral(" from toperator a,topfundright b,tfundinfo e");
    QString conditions = QStringLiteral(" and b.l_fund_id in ") + sourceFunds(f) +
                         QStringLiteral(" and e.c_fund_status in ") + kLiveFunds +
                         StatusNarrowing(f, QStringLiteral("b.l_fund_id"), level >= 2, level >= 3);
    QString parents;
    if (level == 2) {
        tables += QStringLiteral(",tasset c,tfundinfo d");
        conditions += QStringLiteral(" and b.l_asset_id = c.l_asset_id and c.l_fund_id = d.l_fund_id") +
                      andOn(QStringLiteral("c"), f.AssetStatusCond);
        parents = QStringLiteral(" b.l_fund_id,");
    } else if (level == 3) {
        tables += QStringLiteral(",tcombi c,tfundinfo d");
        conditions += QStringLiteral(" and b.l_basecombi_id = c.l_combi_id and c.l_fund_id = d.l_fund_id") +
                      andOn(QStringLiteral("c"), f.CombiStatusCond);
        parents = QStringLiteral(" b.l_fund_id, b.l_asset_id,");
    }
    conditions +=
        ChosenUnits(f, QStringLiteral("b"), level >= 3 ? QStringLiteral("l_basecombi_id") : QString(), level >= 2);
    if (!f.OperStatuses.isEmpty())
        conditions += QStringLiteral(" and") + InstrListTest(f.OperStatuses, QStringLiteral("a.c_operator_status"));
    return QStringLiteral(" select    b.") + key + QStringLiteral(" ,a.l_operator_no,a.vc_operator_name ,") +
           rightsColumn() + tables + QStringLiteral(" where  a.l_operator_no = b.l_operator_no and b.c_layer = ") +
           QuotedStr(QString::number(level)) + QStringLiteral(" and b.l_role_id = -1 ") + conditions + f.OperOrgFilter +
           QStringLiteral(" and b.") + key + QStringLiteral(" <> -1 and b.l_fund_id = e.l_fund_id  order by") +
           parents + QStringLiteral(" b.") + key + QStringLiteral(",a.l_operator_no");
}
