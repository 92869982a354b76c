#pragma once

#include <optional>

#include <QString>
#include <QVariant>

#include "tests/common/CommonFixture.h"

/// The common fixture with the schema's routines registered, the login operator's row and helpers to
/// seed funds, asset units, combis and parameters.
class SysMgrPublicFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        execute(QStringLiteral("insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, "
                               "vc_fund_def_rights) values (1001, 'tester', '1', 0, '1235')"));
    }

    void addOperator(int no, const QString& status = QStringLiteral("1"), const QString& defaultRights = QString(),
                     const QString& rightsByFund = QStringLiteral("0")) {
        execute(QStringLiteral("insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, "
                               "vc_fund_def_rights, c_carightaddbyf) values (%1, 'op%1', '%2', 0, %3, '%4')")
                    .arg(no)
                    .arg(status,
                         defaultRights.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + defaultRights + u'\'',
                         rightsByFund));
    }
    void addFund(int id, const QString& markets = QStringLiteral("12")) {
        execute(QStringLiteral("insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_permit_market, "
                               "l_default_asset, l_default_combi) values (%1, 'F%1', 'Fund%1', '%2', 0, 0)")
                    .arg(id)
                    .arg(markets));
    }
    void addAsset(int id, int fund, const QString& name = QStringLiteral("Alpha"),
                  const QString& status = QStringLiteral("1")) {
        execute(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_asset_status) "
                               "values (%1, %2, '%3', '%4')")
                    .arg(id)
                    .arg(fund)
                    .arg(name, status));
    }
    void addCombi(int id, int fund, int asset, const QString& status = QStringLiteral("1")) {
        execute(QStringLiteral("insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, c_combi_status) "
                               "values (%1, %2, %3, 'C%1', '%4')")
                    .arg(id)
                    .arg(fund)
                    .arg(asset)
                    .arg(status));
    }
    /// A right of the operator himself (role -1), or one he holds under a role.
    void addRight(int operatorNo, const QString& layer, int fund, int asset, int combi, const QString& rights,
                  int role = -1) {
        execute(QStringLiteral("insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, "
                               "l_basecombi_id, vc_rights) values (%7, %1, '%2', %3, %4, %5, '%6')")
                    .arg(operatorNo)
                    .arg(layer)
                    .arg(fund)
                    .arg(asset)
                    .arg(combi)
                    .arg(rights)
                    .arg(role));
    }
    /// The operator's own rights (role -1) on a unit of a layer; nullopt when there is no row.
    std::optional<QString> rightsOf(int operatorNo, const QString& layer, int fund, int asset, int combi) {
        const mavu::sql::ResultSet rows = database().query(
            QStringLiteral("select vc_rights from topfundright where l_role_id = -1 and l_operator_no = %1 and "
                           "c_layer = '%2' and l_fund_id = %3 and l_asset_id = %4 and l_basecombi_id = %5")
                .arg(operatorNo)
                .arg(layer)
                .arg(fund)
                .arg(asset)
                .arg(combi)
                .toStdString());
        if (rows.rowCount() == 0) {
            return std::nullopt;
        }
        return QString::fromStdString(rows.value(0, 0).toText());
    }
    /// The first value of a select as text ("" for none or NULL).
    QString valueAt(const QString& sql) {
        const mavu::sql::ResultSet rows = database().query(sql.toStdString());
        return rows.rowCount() == 0 ? QString() : QString::fromStdString(rows.value(0, 0).toText());
    }
    int countOf(const QString& sql) { return valueAt(sql).toInt(); }
};
