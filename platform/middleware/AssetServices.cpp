/*
 * Handlers that add and modify an asset unit and that change a password on a simulated futures
 * counter, entered in the service registry under their request names. An add or a modify checks
 * the operator's right, writes the tasset row from those known columns the request carries, and
 * then writes the rows that belong to it: day amounts, sub-accounts and, for a new unit, rights.
 * Database, request and reply travel in the ServiceContext, and nothing is kept here between
 * requests. Bad requests are refused by throwing MavuError, while a wrong counter password is
 * reported inside the reply.
 */
#include "platform/middleware/AssetServices.h"

#include <string_view>
#include <utility>
#include <vector>

#include <QStringList>

#include "platform/base/MavuError.h"
#include "platform/base/PasswordHash.h"
#include "platform/middleware/PackEx.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

/// The request fields that are tasset columns of the same name; integer columns take an empty text as null.
struct AssetColumn {
    // Serves as request field, tasset column and bind name at once, so the three must stay
    // identical.
    const char* name;
    // True stores an empty text as null and refuses anything else that is not a whole number;
    // false stores the trimmed text, even an empty one.
    bool integer;
};

// The tasset statements take their request-driven column names from this list, so a field that is
// not in it is ignored. l_asset_id, l_fund_id and l_account_id are absent: addAsset adds them
// itself, and a modify request cannot move a unit to another fund or account. A name may stand
// here only once, since a repeated one would put the same column twice into the insert.
constexpr AssetColumn kAssetColumns[] = {
    {"vc_asset_name", false},
    {"c_asset_status", false},
    {"c_overdraft", false},
    {"vc_invest_overdraft", false},
    {"l_securities_branch", true},
    {"vc_capital_account", false},
    {"vc_capital_password", false},
    {"l_securities_branch_qh", true},
    {"vc_capital_account_qh", false},
    {"vc_capital_password_qh", false},
    {"vc_remarks", false},
    {"vc_instr_branch_organ", false},
    {"c_futuer_liquidation", false},
    {"c_invest_area", false},
    {"c_third_party_custody", false},
    {"c_credit_asset", false},
    {"c_branch_adjust_flag", false},
    {"c_branch_adjust_flag_qh", false},
    {"c_instr_auto", false},
    {"c_future_instr_auto", false},
    {"c_entrust_auto", false},
    {"c_future_entrust_auto", false},
    {"c_rqn_trade", false},
    {"vc_bank_name", false},
    {"vc_account_name", false},
    {"l_local_custodian", true},
    {"vc_bank_account", false},
    {"vc_intrabank_no", false},
    {"vc_pay_no", false},
    {"vc_bank_linkman", false},
    {"vc_bank_phone", false},
    {"vc_bank_fax", false},
    {"vc_provincecode", false},
    {"vc_city", false},
    {"c_asset_type", false},
    {"c_trust", false},
    {"vc_asset_no", false},
    {"vc_fa_account_no", false},
    {"c_cash_pool", false},
};

// Trims the item, so a text of blanks counts as empty for the callers. Where outer blanks matter,
// as in the counter's passwords, GetItem is called directly.
QString field(const ServiceContext& context, const QString& name) {
    QString value;
    context.request.GetItem(name, value);
    return value.trimmed();
}

QString field(const ServiceContext& context, const char* name) {
    return field(context, QString::fromLatin1(name));
}

// Tells a field that was sent empty from one that was not sent at all. bindAssetColumns relies on
// this to leave unsent columns untouched.
bool hasField(const ServiceContext& context, const char* name) {
    QString value;
    return context.request.GetItem(QString::fromLatin1(name), value);
}

/// A whole number of the request; `name` names it in the refusal.
int integerField(const ServiceContext& context, const QString& name, const QString& what) {
    // toInt takes the whole text or nothing: "12" gives 12, while "12a", "1.5" and an empty text
    // are refused. Callers with an optional number therefore test for emptiness first.
    bool ok = false;
    const int value = field(context, name).toInt(&ok);
    if (!ok) {
        throw MavuError(context.service + QStringLiteral("：") + what + QStringLiteral("[") + field(context, name) +
                        QStringLiteral("]有误"));
    }
    return value;
}

/// An amount of the request booked into the unit's tassetday column of that name; an empty text is 0.
Value amountField(const ServiceContext& context, const char* name) {
    // AmountSign::Any lets a negative amount through, which addAssetDay then takes off the stored
    // figure: 100 with -30 becomes 70.
    return RequestItemAmount(context, name, QString::fromLatin1(name), {"tassetday", name}, AmountSign::Any,
                             WhenEmpty::Zero);
}

Value textValue(const QString& text) {
    return Value::text(text.toStdString());
}

/// An integer column's value: null for an empty text.
Value integerValue(const ServiceContext& context, const char* name) {
    const QString text = field(context, name);
    if (text.isEmpty()) {
        return Value();
    }
    return Value::integer(integerField(context, QString::fromLatin1(name), QString::fromLatin1(name)));
}

/// The count of a "select count(*)" is above 0.
bool counted(ServiceContext& context, std::string_view sql, const Binds& binds) {
    // count(*) returns one row even when nothing matches, so row 0 can be read without looking at
    // rowCount.
    return context.database.query(sql, binds).integer(0, 0) > 0;
}

// Extends columns and binds in step, so every listed name has a bind of the same name and the
// caller can build its SQL from columns alone. A request with no known field leaves both as they
// were.
void bindAssetColumns(const ServiceContext& context, Binds& binds, QStringList& columns) {
    for (const AssetColumn& column : kAssetColumns) {
        if (!hasField(context, column.name)) {
            continue;
        }
        columns.append(QString::fromLatin1(column.name));
        binds.set(column.name,
                  column.integer ? integerValue(context, column.name) : textValue(field(context, column.name)));
    }
}

/// The fund's collect currency and business date.
std::pair<QString, int> fundDay(ServiceContext& context, int fund) {
    Binds binds;
    binds.set("fund", Value::integer(fund));
    const mavu::sql::ResultSet found = context.database.query(
        "select nvl(vc_collect_currency_no, vc_currency_no), nvl(l_business_date, 0) from tfundinfo "
        "where l_fund_id = :fund",
        binds);
    if (found.rowCount() == 0) {
        throw MavuError(QStringLiteral("产品[%1]不存在").arg(fund));
    }
    // The currency falls back in two steps: the SQL takes the fund's own currency when the collect
    // currency is null, and CNY is used here when both are null. A null business date has become
    // 0.
    return {found.isNull(0, 0) ? QStringLiteral("CNY") : QString::fromUtf8(found.text(0, 0)),
            static_cast<int>(found.integer(0, 1))};
}

/// Adds the amounts to the unit's row in the fund's collect currency, creating it.
void addAssetDay(ServiceContext& context, int asset, int fund, const Value& ratio, const Value& prepare) {
    // The row is found by unit and currency, not by date. The fund's business date is written only
    // when the row is created; later calls keep the stored l_date.
    const auto [currency, date] = fundDay(context, fund);
    Binds binds;
    binds.set("asset", Value::integer(asset));
    binds.set("fund", Value::integer(fund));
    binds.set("currency", textValue(currency));
    binds.set("date", Value::integer(date));
    binds.set("ratio", ratio);
    binds.set("prepare", prepare);
    const bool exists = counted(
        context, "select count(*) from tassetday where l_asset_id = :asset and vc_currency_no = :currency", binds);
    if (exists) {
        // The amounts are increments, not new values: 100 stored and 20 sent give 120, and sending
        // 20 again gives 140. Without nvl a null column would stay null, because null plus a
        // number is null.
        context.database.execute("update tassetday set en_ratio = nvl(en_ratio, 0) + :ratio, en_futures_prepare = "
                                 "nvl(en_futures_prepare, 0) + :prepare where l_asset_id = :asset and "
                                 "vc_currency_no = :currency",
                                 &binds);
    } else {
        context.database.execute("insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_ratio, "
                                 "en_futures_prepare) values (:asset, :currency, :fund, :date, :ratio, :prepare)",
                                 &binds);
    }
}

// One tassetfcset row without its unit. The branch is a Value so that a further sub-account
// without a branch can be stored with null.
struct SubAccount {
    QString type;
    Value branch;
    QString account;
    QString password;
};

/// Writes a sub-account row; `insert` false updates the unit's row of that type.
void writeSubAccount(ServiceContext& context, int asset, const SubAccount& row, bool insert) {
    // The caller decides between insert and update; no lookup is made here. An update finds its
    // row by unit and type, so it cannot change the type itself.
    Binds binds;
    binds.set("asset", Value::integer(asset));
    binds.set("type", textValue(row.type));
    binds.set("branch", row.branch);
    binds.set("account", textValue(row.account));
    binds.set("password", textValue(row.password));
    if (insert) {
        context.database.execute("insert into tassetfcset (l_asset_id, c_fc_type, l_branch_no, vc_capital_account, "
                                 "vc_capital_password) values (:asset, :type, :branch, :account, :password)",
                                 &binds);
    } else {
        context.database.execute("update tassetfcset set l_branch_no = :branch, vc_capital_account = :account, "
                                 "vc_capital_password = :password where l_asset_id = :asset and c_fc_type = :type",
                                 &binds);
    }
}

/// The sub-account of one of the unit's two branches (type 1 exchange, 2 derivative): written while the branch
/// is set, dropped when it is "0".
void writeBranchSubAccount(ServiceContext& context, int asset, const char* type, const char* suffix) {
    // With the suffix "_qh" the fields read are l_securities_branch_qh, vc_capital_account_qh and
    // vc_capital_password_qh; with an empty suffix they are the same names without the ending.
    const QString name = QStringLiteral("l_securities_branch") + QString::fromLatin1(suffix);
    QString branch;
    // A branch that was not sent leaves the sub-account as it is, so a modify request may omit it.
    // One that was sent empty counts as "0" and removes the row.
    if (!context.request.GetItem(name, branch)) {
        return;
    }
    branch = branch.trimmed();
    Binds binds;
    binds.set("asset", Value::integer(asset));
    binds.set("type", Value::text(type));
    const bool exists =
        counted(context, "select count(*) from tassetfcset where l_asset_id = :asset and c_fc_type = :type", binds);
    if (branch.isEmpty() || branch == u"0") {
        context.database.execute("delete from tassetfcset where l_asset_id = :asset and c_fc_type = :type", &binds);
        return;
    }
    // Account and password come from this request and not from the stored row, so they are
    // replaced together with the branch.
    SubAccount row{QString::fromLatin1(type), Value::integer(integerField(context, name, name)),
                   field(context, QStringLiteral("vc_capital_account") + QString::fromLatin1(suffix)),
                   field(context, QStringLiteral("vc_capital_password") + QString::fromLatin1(suffix))};
    // Choosing by the earlier count keeps a repeated branch from adding a second row of the same
    // type.
    writeSubAccount(context, asset, row, !exists);
}

/// The further sub-account rows 1 to l_fc_Amount; `add` inserts every row, else each by its modify flag.
void writeFurtherSubAccounts(ServiceContext& context, int asset, bool add) {
    const QString amount = field(context, "l_fc_Amount");
    // An empty count means no further rows; zero or a negative number skips the loop as well.
    const int count =
        amount.isEmpty() ? 0 : integerField(context, QStringLiteral("l_fc_Amount"), QStringLiteral("分仓个数"));
    // The field names are numbered from 1: row 2 is read from c_fc_type2, l_branch_no2,
    // vc_capital_account2 and vc_capital_password2.
    for (int n = 1; n <= count; ++n) {
        const QString index = QString::number(n);
        const QString branchName = QStringLiteral("l_branch_no") + index;
        const QString branch = field(context, branchName);
        SubAccount row{field(context, QStringLiteral("c_fc_type") + index),
                       branch.isEmpty() ? Value() : Value::integer(integerField(context, branchName, branchName)),
                       field(context, QStringLiteral("vc_capital_account") + index),
                       field(context, QStringLiteral("vc_capital_password") + index)};
        // Later updates find the row by its type, so a row without one is refused.
        if (row.type.isEmpty()) {
            throw MavuError(context.service + QStringLiteral("：第%1个分仓没有分仓类型").arg(n));
        }
        // On a modify only the flag "1" updates; "0" and an empty flag both insert.
        writeSubAccount(context, asset, row, add || field(context, QStringLiteral("c_modify_flag") + index) != u"1");
    }
}

/// Layer-2 rights on the new unit: each operator's own fund rights, and the caller's fund rights (with his
/// roles') when he has no fund row of his own.
void grantAssetRights(ServiceContext& context, int fund, int asset) {
    Binds binds;
    binds.set("fund", Value::integer(fund));
    binds.set("asset", Value::integer(asset));
    binds.set("op", Value::integer(context.operatorNo));
    // Copies each operator's own layer-1 row on the fund, recognised by l_role_id -1 and a
    // positive operator number, to layer 2 with the new unit's id and the same vc_rights. Role
    // rows carry operator -1 and are not copied.
    context.database.execute("insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, "
                             "l_basecombi_id, vc_rights) select -1, l_operator_no, '2', l_fund_id, :asset, -1, "
                             "vc_rights from topfundright where c_layer = '1' and l_fund_id = :fund and "
                             "l_role_id = -1 and l_operator_no > 0",
                             &binds);
    // A caller with a fund row of his own was served by the copy above; going on would give him a
    // second row for the unit.
    if (counted(context,
                "select count(*) from topfundright where c_layer = '2' and l_asset_id = :asset and l_role_id = -1 "
                "and l_operator_no = :op",
                binds)) {
        return;
    }
    // What remains is a caller whose fund rights come through roles: toprolerights lists his
    // roles, and their layer-1 rows on the fund hold the rights.
    const mavu::sql::ResultSet held =
        context.database.query("select vc_rights from topfundright where c_layer = '1' and l_fund_id = :fund and "
                               "l_operator_no = -1 and l_role_id in (select l_role_id from toprolerights where "
                               "l_operator_no = :op)",
                               binds);
    QString rights;
    for (size_t row = 0; row < held.rowCount(); ++row) {
        // Merges the roles' rights character by character without repeats: "12" and "23" give
        // "123". A null vc_rights adds nothing.
        for (const QChar right : held.isNull(row, 0) ? QString() : QString::fromUtf8(held.text(row, 0))) {
            if (!rights.contains(right)) {
                rights.append(right);
            }
        }
    }
    binds.set("rights", textValue(rights));
    context.database.execute("insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, "
                             "l_basecombi_id, vc_rights) values (-1, :op, '2', :fund, :asset, -1, :rights)",
                             &binds);
}

// The fund right and the unit's name are checked before the sequence is drawn or a row is written.
// The tasset row comes first, and the helpers after it all use the new id, which is also the
// reply.
int addAsset(ServiceContext& context) {
    const int fund = integerField(context, QStringLiteral("l_fund_id"), QStringLiteral("产品序号"));
    if (!OperatorOperates(context, "1", fund)) {
        throw MavuError(QStringLiteral("操作员[%1]没有产品[%2]的操作权限").arg(context.operatorNo).arg(fund));
    }
    if (field(context, "vc_asset_name").isEmpty()) {
        throw MavuError(context.service + QStringLiteral("：资产单元名称不能为空"));
    }
    const int asset = static_cast<int>(context.database.query("select seqassetid.nextval from dual").integer(0, 0));
    Binds binds;
    QStringList columns;
    bindAssetColumns(context, binds, columns);
    binds.set("l_asset_id", Value::integer(asset));
    binds.set("l_fund_id", Value::integer(fund));
    const QString account = field(context, "l_account_id");
    // An empty text and "0" both mean no account and are stored as null.
    binds.set("l_account_id",
              account.isEmpty() || account == u"0"
                  ? Value()
                  : Value::integer(integerField(context, QStringLiteral("l_account_id"), QStringLiteral("账户序号"))));
    columns.prepend(QStringLiteral("l_account_id"));
    columns.prepend(QStringLiteral("l_fund_id"));
    columns.prepend(QStringLiteral("l_asset_id"));
    // Column list and bind list come from the same names. With only vc_asset_name sent, the values
    // part reads (:l_asset_id, :l_fund_id, :l_account_id, :vc_asset_name); the first colon is in
    // the literal and the others come from the join.
    context.database.execute((QStringLiteral("insert into tasset (") + columns.join(QStringLiteral(", ")) +
                              QStringLiteral(") values (:") + columns.join(QStringLiteral(", :")) + u')')
                                 .toStdString(),
                             &binds);
    // Runs even when both amounts are empty, so a new unit starts with a day row holding zeros.
    addAssetDay(context, asset, fund, amountField(context, "en_ratio"), amountField(context, "en_futures_prepare"));
    writeBranchSubAccount(context, asset, "1", "");
    writeBranchSubAccount(context, asset, "2", "_qh");
    writeFurtherSubAccounts(context, asset, true);
    grantAssetRights(context, fund, asset);
    context.reply.Add(QStringLiteral("l_asset_id"), asset);
    return 0;
}

int modifyAsset(ServiceContext& context) {
    const int asset = integerField(context, QStringLiteral("l_asset_id"), QStringLiteral("资产单元序号"));
    Binds binds;
    binds.set("l_asset_id", Value::integer(asset));
    // Fund and status are read before the update below can overwrite the status, because the
    // change to the combis depends on the old value.
    const mavu::sql::ResultSet stored =
        context.database.query("select l_fund_id, c_asset_status from tasset where l_asset_id = :l_asset_id", binds);
    if (stored.rowCount() == 0) {
        throw MavuError(QStringLiteral("资产单元[%1]不存在").arg(asset));
    }
    if (!OperatorOperates(context, "2", asset)) {
        throw MavuError(QStringLiteral("操作员[%1]没有资产单元[%2]的操作权限").arg(context.operatorNo).arg(asset));
    }
    const int fund = static_cast<int>(stored.integer(0, 0));
    const QString oldStatus = stored.isNull(0, 1) ? QString() : QString::fromUtf8(stored.text(0, 1));
    QStringList columns;
    bindAssetColumns(context, binds, columns);
    // A request with only amounts or sub-accounts names no tasset column, and the update would
    // then have an empty set list.
    if (!columns.isEmpty()) {
        QStringList assignments;
        for (const QString& column : columns) {
            assignments.append(column + QStringLiteral(" = :") + column);
        }
        context.database.execute((QStringLiteral("update tasset set ") + assignments.join(QStringLiteral(", ")) +
                                  QStringLiteral(" where l_asset_id = :l_asset_id"))
                                     .toStdString(),
                                 &binds);
    }
    addAssetDay(context, asset, fund, amountField(context, "en_ratio"), amountField(context, "en_futures_prepare"));
    const QString status = field(context, "c_asset_status");
    // Only a change reaches the combis: sending the stored status again does nothing to them.
    // Status "2" is passed to every combi of the unit, while "3" is passed only to those at '1',
    // so a combi already at '2' stays there. Other new statuses touch no combi.
    if (status != oldStatus && status == u"2") {
        context.database.execute("update tcombi set c_combi_status = '2' where l_asset_id = :l_asset_id", &binds);
    } else if (status != oldStatus && status == u"3") {
        context.database.execute(
            "update tcombi set c_combi_status = '3' where l_asset_id = :l_asset_id and c_combi_status = '1'", &binds);
    }
    writeBranchSubAccount(context, asset, "1", "");
    writeBranchSubAccount(context, asset, "2", "_qh");
    writeFurtherSubAccounts(context, asset, false);
    context.reply.Add(QStringLiteral("l_asset_id"), asset);
    return 0;
}

/// The futures counter's answer as the packed result set of ret_pack.
void counterAnswer(ServiceContext& context, int errorNo, const QString& errorInfo) {
    // One row of two fields, so the values must be added in the order in which the fields were.
    TPackEx answer(true);
    answer.SetRange(2, 1);
    answer.AddField(QStringLiteral("error_no"));
    answer.AddField(QStringLiteral("error_info"));
    answer.AddValue(QString::number(errorNo));
    answer.AddValue(errorInfo);
    context.reply.Add(QStringLiteral("ret_pack"), answer.GetPackText());
}

int futuresCounterQuery(ServiceContext& context) {
    if (field(context, "query_type") != u"4") {
        throw MavuError(context.service + QStringLiteral("：不支持的查询类型[") + field(context, "query_type") + u']');
    }
    Binds binds;
    binds.set("branch", textValue(field(context, "l_branch_serial_no")));
    binds.set("account", textValue(field(context, "vc_capital_account")));
    const mavu::sql::ResultSet stored = context.database.query(
        "select vc_password_hash from tcounteraccount where vc_branch_no = :branch and vc_fund_account = :account",
        binds);
    // Read without field(), since trimming would alter a password that begins or ends with a
    // blank.
    QString given;
    context.request.GetItem(QStringLiteral("vc_capital_password"), given);
    // The row count is tested first, so the hash is read only when exactly one account matched. An
    // unknown account, a null hash and a wrong password get the same answer, and the handler still
    // returns 0: the failure shows only in error_no of ret_pack.
    if (stored.rowCount() != 1 || stored.isNull(0, 0) ||
        !mavu::verifyPassword(QString::fromUtf8(stored.text(0, 0)), given)) {
        counterAnswer(context, -1, QStringLiteral("资金账号或原密码不正确"));
        return 0;
    }
    QString newPassword;
    context.request.GetItem(QStringLiteral("vc_capital_password_new"), newPassword);
    // Joins the branch and account binds kept from the lookup, so the update addresses the account
    // whose password was just verified.
    binds.set("hash", textValue(mavu::hashPassword(newPassword)));
    context.database.execute("update tcounteraccount set vc_password_hash = :hash where vc_branch_no = :branch and "
                             "vc_fund_account = :account",
                             &binds);
    counterAnswer(context, 0, QString());
    return 0;
}

// Builds a new list on each call. Registering can therefore move the handlers out of its copy, and
// unregistering still gets the same names.
std::vector<std::pair<QString, ServiceRegistry::Handler>> assetServices() {
    return {{QStringLiteral("svc_asset_add"), AddAssetUnit},
            {QStringLiteral("svc_asset_modif"), ModifyAssetUnit},
            {QStringLiteral("svc_ctp_qry"), futuresCounterQuery}};
}

} // namespace

// Lets other code run the add directly, without the registry. The checks sit in addAsset, so they
// apply on both paths.
int AddAssetUnit(ServiceContext& context) {
    return addAsset(context);
}

int ModifyAssetUnit(ServiceContext& context) {
    return modifyAsset(context);
}

void registerAssetServices() {
    for (auto& [name, handler] : assetServices()) {
        ServiceRegistry::instance().registerService(name, std::move(handler));
    }
}

void unregisterAssetServices() {
    for (const auto& service : assetServices()) {
        ServiceRegistry::instance().unregisterService(service.first);
    }
}
