// Operator rights on funds, asset units and combis (topfundright), and the removal of a security's rights.
#include "common/sysmgr/SysMgrPublic.h"

#include "common/comm/SharedHelpers.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

using mavu::common::loginOperator;

namespace {

// The order of the columns is the contract for the select lists built below: role, operator,
// layer, then the three ids from RightLayer::values, and the rights last. A change here has to be
// made in those selects too. GetCombiAssetRightSQL spells out the same list for itself.
const QString kInsertColumns = QStringLiteral(
    "insert into topfundright (l_role_id,l_operator_no,c_layer,l_fund_id,l_asset_id,l_basecombi_id,vc_rights) ");
// The inner join drops a fund whose organisation has no row in torganizationinfo. The text ends
// without an alias; orgTable adds the f that orgCondition refers to.
const QString kOrgFunds =
    QStringLiteral(" ( select f.l_fund_id,bb.l_org_id from tfundinfo f,torganizationinfo bb where f.l_org_id = "
                   "bb.l_org_id ) ");

/// The funds joined with their organisation, for the from-list.
QString orgTable(bool on) {
    // The leading comma lets the text follow any from-list. Pass the same flag here and to
    // orgCondition: the condition alone would name an unknown f, and the table alone would pair
    // each row with every fund.
    return on ? QStringLiteral(",") + kOrgFunds + QStringLiteral("f") : QString();
}

/// Operators get rights only on funds of their own organisation, but for organisation 0.
QString orgCondition(bool on, const QString& unit) {
    // Needs a from-list in which a is the operator and unit names a row with l_fund_id. The inner
    // parentheses keep the "or" from loosening the conditions joined before and after it.
    return on ? QStringLiteral("  and  ") + unit +
                    QStringLiteral(".l_fund_id=f.l_fund_id  and  ((a.l_org_id = 0) or (f.l_org_id= a.l_org_id ))  ")
              : QString();
}

/// The layer written: the caller's, capped by parameter 40112.
int cappedLayer(int layer) {
    // With the parameter at 2, a request for layer 3 gives 2: combi ids still pick the units, but
    // the rows are written for their asset units.
    return std::min(layer, GetSysParameter(40112, 3));
}

/// The right codes of r that b also holds.
QString limitedTo(const QString& r, const QString& b) {
    // Takes from r what is left of r without b. For r '1235' and b '25' the inner difference is
    // '13' and the outer one '25'. If nothing is shared, the outer difference is empty, which
    // Oracle treats as null, and nvl returns the whole of r. So each use must be paired with
    // meets, which keeps such rows out.
    return QStringLiteral("nvl(sf_str_minus(%1, sf_str_minus(%1, %2)), %1)").arg(r, b);
}

/// True when r and b share a right code.
QString meets(const QString& r, const QString& b) {
    // The first test holds when taking b away changes r. If b covers r completely, the difference
    // is empty, hence null in Oracle, and the comparison is not true; the second test is there for
    // that case.
    return QStringLiteral("(sf_str_minus(%1, %2) <> %1 or sf_str_exists(%1, %2) = 1)").arg(r, b);
}

/// The columns of one rights layer, relative to the alias of the unit row they are taken from.
struct RightLayer {
    // 1 is the fund, 2 the asset unit, 3 the combi. Both SQL builders store the capped layer here,
    // which can be lower than the one requested.
    int layer;

    QString code() const { return QString::number(layer); }
    // Gives fund, asset unit and combi in the order of kInsertColumns, with -1 for the levels
    // below the layer. Layer 2 with alias c gives "c.l_fund_id, c.l_asset_id, -1". Only ids down
    // to the layer are read, so a combi row can also supply the columns of an asset-unit or fund
    // row.
    QString values(const QString& unit) const {
        return unit + QStringLiteral(".l_fund_id, ") +
               (layer == 1 ? QStringLiteral("-1") : unit + QStringLiteral(".l_asset_id")) + QStringLiteral(", ") +
               (layer == 3 ? unit + QStringLiteral(".l_combi_id") : QStringLiteral("-1"));
    }
    /// Row o of this layer belongs to the unit.
    QString sameUnit(const QString& unit) const {
        // Compares one id only. Rows of the deeper layers carry the fund and asset ids too, so the
        // caller must also test o.c_layer, as noRowYet and both updates do.
        switch (layer) {
        case 1:
            return QStringLiteral("o.l_fund_id = ") + unit + QStringLiteral(".l_fund_id");
        case 2:
            return QStringLiteral("o.l_asset_id = ") + unit + QStringLiteral(".l_asset_id");
        default:
            return QStringLiteral("o.l_basecombi_id = ") + unit + QStringLiteral(".l_combi_id");
        }
    }
    /// Row b is the operator's own row of the layer above for the unit (layers 2 and 3). The rows he holds
    /// under roles are left out: each would give him a second row with the same key.
    QString parent(const QString& unit) const {
        // The caller joins b to the operator itself. The ids fixed at -1 and the role -1 narrow b
        // to one row per operator and unit, which the scalar subqueries in the updates depend on:
        // a second row would make the statement fail.
        return layer == 2 ? QStringLiteral("b.l_role_id = -1 and b.c_layer = '1' and b.l_fund_id = ") + unit +
                                QStringLiteral(".l_fund_id and b.l_asset_id = -1 and b.l_basecombi_id = -1")
                          : QStringLiteral("b.l_role_id = -1 and b.c_layer = '2' and b.l_asset_id = ") + unit +
                                QStringLiteral(".l_asset_id and b.l_basecombi_id = -1");
    }
    /// The operator a has no row of this layer for the unit yet.
    QString noRowYet(const QString& unit) const {
        // Expects the operator under the alias a. The role of o is not tested, so a row held under
        // a role also counts as present and suppresses the insert.
        return QStringLiteral(" and not exists (select 1 from topfundright o where o.l_operator_no = a.l_operator_no "
                              "and o.c_layer = '") +
               code() + QStringLiteral("' and ") + sameUnit(unit) + QStringLiteral(")");
    }
};

QString joinIds(const std::vector<int>& ids) {
    QStringList texts;
    for (const int id : ids) {
        texts.append(QString::number(id));
    }
    // An empty list gives an empty text. The builders check IsEmpty before they use a set, since
    // "in ()" is not valid SQL.
    return texts.join(u',');
}

} // namespace

TIdSet TIdSet::Ids(const std::vector<int>& ids) {
    return TIdSet(joinIds(ids));
}

// Holds a subquery instead of a list, so the combis are looked up when the final statement runs.
// Its alias a is local to the subquery and hides the operator alias a of the statement around it.
TIdSet TIdSet::CombisOfAsset(int assetId) {
    return TIdSet(QStringLiteral("select l_combi_id from tcombi a where a.l_asset_id=") + QString::number(assetId));
}

// The union brings in the login operator even without a row in toptradeinfo and removes the
// duplicate if there is one. The login is read now and fixed in the text.
TIdSet TIdSet::TradeOperatorsAndLogin() {
    return TIdSet(QStringLiteral("select l_operator_no from toptradeinfo union select ") +
                  QString::number(loginOperator()) + QStringLiteral(" from dual "));
}

// Builds an insert for operators that have no row on the unit yet and, when rights are given, an
// update that adds them to the rows of the layer. With empty rights, layer 1 takes the login
// operator's defaults and the deeper layers take the rights of the parent row. Layers 2 and 3
// never give a code of the rights parameter that the operator lacks one layer up. The text may
// hold two statements, each ended by a semicolon, and is empty when there is nothing to build.
QString GetOperatorRightSQL(int layer, const TIdSet& ids, const TIdSet& operators, const QString& rights) {
    // The range check also protects the array accesses with layer - 1 below.
    if (ids.IsEmpty() || operators.IsEmpty() || layer < 1 || layer > 3) {
        return QString();
    }
    static const char* const kUnits[] = {"tfundinfo c", "tasset c", "tcombi c"};
    static const char* const kUnitIds[] = {"c.l_fund_id", "c.l_asset_id", "c.l_combi_id"};
    const QString unit = QLatin1String(kUnits[layer - 1]);
    // The ids belong to the requested layer, so the unit table and this filter follow layer, while
    // the columns and the layer code written follow target.
    const QString unitCondition = QStringLiteral(" and ") + QLatin1String(kUnitIds[layer - 1]) +
                                  QStringLiteral(" in (") + ids.Text() + u')' + u' ';
    const bool org = GetSysParameter(61021, false) || GetSysParameter(60673, false);
    // Used twice, in the insert and inside a subquery of the update; both name the operator table
    // a.
    const QString operatorCondition = QStringLiteral("a.l_operator_no in (") + operators.Text() +
                                      QStringLiteral(") and a.c_operator_status in ('1','2')");
    const RightLayer target{cappedLayer(layer)};
    const QString given = QuotedStr(rights);

    QString newRights;
    QString parentJoin;
    // A fund row has no layer above it, so nothing limits the rights here and no row b is joined.
    // The defaults are queried only when no rights were passed.
    if (target.layer == 1) {
        newRights = rights.isEmpty()
                        ? QStringLiteral("sf_str_minus(") + QuotedStr(GetFundDefRights()) + QStringLiteral(",'5')")
                        : given;
    } else {
        // As an inner join, this gives no row to an operator that has no own right one layer up.
        parentJoin = QStringLiteral(" and b.l_operator_no = a.l_operator_no and ") + target.parent(QStringLiteral("c"));
        if (rights.isEmpty()) {
            // An asset unit copies the fund rights as they are. A combi also gains '5' when the
            // asset unit holds '2': a parent with '12' gets '5' added, one with '13' is copied
            // unchanged.
            newRights = target.layer == 2 ? QStringLiteral("b.vc_rights")
                                          : QStringLiteral("case when instr(b.vc_rights, '2') > 0 then "
                                                           "sf_str_add(b.vc_rights, '5') else b.vc_rights end");
        } else {
            // For given '123' and a parent with '24' the new row gets '2'; for a parent with '4'
            // meets fails and no row is written.
            newRights = limitedTo(given, QStringLiteral("b.vc_rights"));
            parentJoin += QStringLiteral(" and ") + meets(given, QStringLiteral("b.vc_rights"));
        }
    }
    // The distinct matters when the layer was capped: combis 11 and 12 of asset unit 5, written at
    // layer 2, both yield the fund, 5 and -1, and must end as a single row.
    QString sql = kInsertColumns + QStringLiteral("select distinct -1, a.l_operator_no, '") + target.code() +
                  QStringLiteral("', ") + target.values(QStringLiteral("c")) + QStringLiteral(", ") + newRights +
                  QStringLiteral(" from TOPERATOR a, ") + unit +
                  (target.layer == 1 ? QString() : QStringLiteral(", topfundright b")) + orgTable(org) +
                  QStringLiteral(" where ") + operatorCondition + unitCondition +
                  orgCondition(org, QStringLiteral("c")) + parentJoin + target.noRowYet(QStringLiteral("c")) +
                  QStringLiteral(";");
    // Without explicit rights, rows that already exist stay untouched.
    if (rights.isEmpty()) {
        return sql;
    }
    QString added = given;
    QString rowCondition;
    if (target.layer > 1) {
        // Here the parent is found from the ids stored in the existing row o, because the update
        // has no unit row in scope at that point.
        const QString parentOfRow =
            QStringLiteral("b.l_operator_no = o.l_operator_no and ") + target.parent(QStringLiteral("o"));
        added = QStringLiteral("(select ") + limitedTo(given, QStringLiteral("b.vc_rights")) +
                QStringLiteral(" from topfundright b where ") + parentOfRow + QStringLiteral(")");
        // Repeats the parent test outside the subquery. Without it, a row lacking a suitable
        // parent would still be updated, with null as the rights to add.
        rowCondition = QStringLiteral(" and exists (select 1 from topfundright b where ") + parentOfRow +
                       QStringLiteral(" and ") + meets(given, QStringLiteral("b.vc_rights")) + QStringLiteral(")");
    }
    // The units are checked with exists, so a row is updated once even if several requested combis
    // belong to its asset unit.
    sql += QStringLiteral(" update topfundright o set vc_rights = sf_str_add(vc_rights, ") + added +
           QStringLiteral(") where o.c_layer = '") + target.code() +
           QStringLiteral("' and o.l_operator_no in (select a.l_operator_no from TOPERATOR a where ") +
           operatorCondition + QStringLiteral(") and exists (select 1 from ") + unit + QStringLiteral(" where ") +
           target.sameUnit(QStringLiteral("c")) + unitCondition + QStringLiteral(")") + rowCondition +
           QStringLiteral(";");
    return sql;
}

// Spreads the default rights to the given units for every operator that has vc_fund_def_rights.
// Unlike GetOperatorRightSQL, it takes the defaults of each operator himself, not those of the
// login. Returns an update of existing rows followed by an insert of the absent ones, or an empty
// text for an empty set or a layer outside 1 to 3.
QString GetFundDefRightSQL(int layer, const TIdSet& ids) {
    if (ids.IsEmpty() || layer < 1 || layer > 3) {
        return QString();
    }
    // Each variant offers the same three id columns under the alias t, with -1 where a level does
    // not apply, so RightLayer can address them alike.
    static const char* const kUnits[] = {
        " (select l_fund_id,-1 l_asset_id, -1 l_combi_id ,l_org_id from tfundinfo where l_fund_id in (%1) ) t",
        " (select l_fund_id,l_asset_id,-1 l_combi_id from tasset where l_asset_id in (%1)) t",
        " (select l_fund_id,l_asset_id,l_combi_id from tcombi where l_combi_id in (%1)) t"};
    const QString units = QString::fromLatin1(kUnits[layer - 1]).arg(ids.Text());
    const bool org = GetSysParameter(61021, false);
    const RightLayer target{cappedLayer(layer)};
    const QString defaults = QStringLiteral("a.vc_fund_def_rights");
    const QString withDefaults = QStringLiteral("a.vc_fund_def_rights is not null");

    // The rights a row of the layer receives, and the joins and conditions that row b above needs.
    QString newRights;
    QString parentTable;
    QString parentCondition;
    if (target.layer == 1) {
        newRights = QStringLiteral("sf_str_minus(a.vc_fund_def_rights,'5')");
    } else {
        const QString limited = limitedTo(defaults, QStringLiteral("b.vc_rights"));
        // Code '5' gets special treatment: layers 1 and 2 never pass it on, and a combi receives
        // it only if the parent holds '2' and the defaults hold '5'. With defaults '125', a parent
        // with '12' gives '12' plus '5', while a parent with '15' gives just '1'.
        newRights = target.layer == 2
                        ? QStringLiteral("sf_str_minus(") + limited + QStringLiteral(",'5')")
                        : QStringLiteral("case when instr(b.vc_rights, '2') > 0 and instr(a.vc_fund_def_rights, '5') "
                                         "> 0 then sf_str_add(") +
                              limited + QStringLiteral(", '5') else sf_str_minus(") + limited +
                              QStringLiteral(", '5') end");
        parentTable = QStringLiteral(", topfundright b");
        // meets is required beside limitedTo, which would otherwise return the full defaults when
        // nothing is shared.
        parentCondition = QStringLiteral(" and b.l_operator_no = a.l_operator_no and ") +
                          meets(defaults, QStringLiteral("b.vc_rights"));
    }
    // Ties row b to the stored row o in the update and to the unit row t in the insert. Empty for
    // layer 1, where b is not in the from-list.
    const auto parentOf = [&](const QString& unit) {
        return target.layer == 1 ? QString() : QStringLiteral(" and ") + target.parent(unit);
    };

    // The scalar subquery computes the rights for the operator of row o. The exists part repeats
    // its joins and conditions, so only rows for which it finds a value are changed; it also
    // limits the update to the requested units and, if switched on, the organisation.
    const QString update =
        QStringLiteral(" update topfundright o set vc_rights = sf_str_add(vc_rights, (select ") + newRights +
        QStringLiteral(" from toperator a") + parentTable + QStringLiteral(" where a.l_operator_no = o.l_operator_no") +
        parentCondition + parentOf(QStringLiteral("o")) + QStringLiteral(")) where o.c_layer = '") + target.code() +
        QStringLiteral("' and exists (select 1 from toperator a, ") + units + parentTable + orgTable(org) +
        QStringLiteral(" where a.l_operator_no = o.l_operator_no and ") + withDefaults + QStringLiteral(" and ") +
        target.sameUnit(QStringLiteral("t")) + orgCondition(org, QStringLiteral("t")) + parentCondition +
        parentOf(QStringLiteral("o")) + QStringLiteral(");");
    // Below the fund layer a new row also needs c_carightaddbyf '1' on the operator; the update
    // does not ask for that flag.
    const QString insert = kInsertColumns + QStringLiteral("select distinct -1, a.l_operator_no, '") + target.code() +
                           QStringLiteral("', ") + target.values(QStringLiteral("t")) + QStringLiteral(", ") +
                           newRights + QStringLiteral(" from toperator a, ") + units + parentTable + orgTable(org) +
                           QStringLiteral(" where ") + withDefaults +
                           (target.layer == 1 ? QString() : QStringLiteral(" and a.c_carightaddbyf = '1'")) +
                           orgCondition(org, QStringLiteral("t")) + parentCondition + parentOf(QStringLiteral("t")) +
                           target.noRowYet(QStringLiteral("t")) + QStringLiteral(";");
    // The update comes first so that it does not run again over the rows the insert has just
    // added.
    return update + insert;
}

// Copies asset-unit rights down to layer 3, for one combi or for all combis of an asset unit. The
// combi takes precedence; the asset unit is used only when the combi id is 0 or not found. The
// rights are copied unchanged, without the handling of '5' in the other builders. Returns an empty
// text if neither id is found.
QString GetCombiAssetRightSQL(int combiId, int assetId) {
    // Parameter 61054 lifts the demand that the operator has c_combi_asset_rights '1'.
    const QString operatorCondition =
        GetSysParameter(61054, false) ? QString() : QStringLiteral(" and b.c_combi_asset_rights ='1' ");
    // Only the operators' own asset-unit rows are copied (one per operator; rows held under roles would
    // repeat the key), and an operator that already holds a right on the combi keeps it.
    const auto noRowYet = [](const QString& combi) {
        // The operator is b in these statements and a is the rights row, so RightLayer::noRowYet
        // cannot be used here.
        return QStringLiteral(" and not exists (select 1 from topfundright o where o.l_operator_no = b.l_operator_no "
                              "and o.c_layer = '3' and o.l_basecombi_id = ") +
               combi + QStringLiteral(")");
    };
    // Comparing the id of the looked-up record with the one asked for confirms that the combi
    // exists; 0 stands for no combi.
    if (combiId != 0 && CombiA(combiId).l_combi_id == combiId) {
        const QString combi = QString::number(combiId);
        return QStringLiteral("insert into topfundright ") + QStringLiteral("(l_role_id,l_operator_no,c_layer,") +
               QStringLiteral("l_fund_id,l_asset_id,l_basecombi_id,vc_rights) ") +
               QStringLiteral("select -1, b.l_operator_no, '3', l_fund_id, l_asset_id, ") + combi +
               QStringLiteral(", vc_rights ") + QStringLiteral("from topfundright a,toperator b ") +
               QStringLiteral("where l_asset_id = (select l_asset_id from tcombi where l_combi_id = ") + combi +
               QStringLiteral(" ) and c_layer = '2' ") + QStringLiteral("and a.l_operator_no = b.l_operator_no ") +
               QStringLiteral("and a.l_role_id = -1 ") + operatorCondition + noRowYet(combi) + QStringLiteral(";");
    }
    if (assetId != 0 && AssetA(assetId).l_asset_id == assetId) {
        // One row per operator and combi. tcombi has fund and asset columns of its own, so here
        // the columns need their alias.
        return QStringLiteral("insert into topfundright ") + QStringLiteral("(l_role_id,l_operator_no,c_layer,") +
               QStringLiteral("l_fund_id,l_asset_id,l_basecombi_id,vc_rights) ") +
               QStringLiteral(
                   "select -1, b.l_operator_no, '3', a.l_fund_id, a.l_asset_id, c.l_combi_id, a.vc_rights ") +
               QStringLiteral("from topfundright a,toperator b,tcombi c ") +
               QStringLiteral("where a.l_asset_id = c.l_asset_id and c.l_asset_id = ") + QString::number(assetId) +
               QStringLiteral(" and a.c_layer = '2' ") + QStringLiteral("and a.l_operator_no = b.l_operator_no ") +
               QStringLiteral("and a.l_role_id = -1 ") + operatorCondition + noRowYet(QStringLiteral("c.l_combi_id")) +
               QStringLiteral(";");
    }
    return QString();
}

// An operator without defaults of his own gets all items of dictionary 60011 except '4' and '!',
// run together without a separator: items 1, 2, 3 and 4 give '123'. The query has no "order by",
// so the order of the codes is not fixed.
QString GetFundDefRights() {
    const QString rights =
        ExecuteSQL(QStringLiteral("select vc_fund_def_rights from toperator where l_operator_no = ") +
                   QString::number(loginOperator()))
            .toString();
    if (!rights.isEmpty()) {
        return rights;
    }
    return QryFieldToString(QStringLiteral(" select c_lemma_item from tdictionary  where l_dictionary_no=60011 and "
                                           "c_lemma_item <> '4'  and c_lemma_item <>'!'"),
                            0, QString());
}

// Sends the request for the login operator together with the identity of this computer. The result
// of the service call is returned unchanged and reply is passed through, so judging success is
// left to the caller.
int CallDeleteRight(const QString& interCode, int clearType, QString& reply) {
    TqmComputerInfo computer;
    // Has to run before the package is filled, as three of the fields are taken from it.
    qmGetComputerInfo(computer);
    TqmPackage request;
    request.Add(QStringLiteral("l_operator_no"), loginOperator());
    // The service authorises by the session's operator; the password field is kept for the wire format.
    request.Add(QStringLiteral("vc_password"), GetDefaultPassword());
    request.Add(QStringLiteral("vc_inter_code"), interCode);
    request.Add(QStringLiteral("vc_connection_id"), QStringLiteral("0"));
    request.Add(QStringLiteral("vc_computer_name"), computer.ComputerName);
    request.Add(QStringLiteral("vc_mac"), computer.MacAddress);
    request.Add(QStringLiteral("vc_volserial_no"), computer.MachineId);
    request.Add(QStringLiteral("l_clear_type"), clearType);
    return Tuxedo::CallService(QStringLiteral("svr_dele_right"), request.GetText(), reply);
}

QString GetLoginOrgID() {
    const QString id = QString::number(OperatorA(loginOperator()).l_org_id);
    WriteHostLog(5, QStringLiteral("取到的机构ID为：") + id);
    return id;
}
