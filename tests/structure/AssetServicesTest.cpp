#include "platform/middleware/AssetServices.h"

#include <memory>

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "platform/base/PasswordHash.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/PackEx.h"
#include "platform/middleware/PackageLog.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/structure/QueryRows.h"

namespace {

class AssetServicesTest : public HoldingsFixture {
protected:
    AssetServicesTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/assetunits.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        registerAssetServices();
    }
    void TearDown() override {
        unregisterAssetServices();
        HoldingsFixture::TearDown();
    }

    static QStringList rows(const QString& sql) { return QueryRows(sql); }

    static int call(const char* service, const TqmPackage& request, QString& reply) {
        return Tuxedo::CallService(QString::fromLatin1(service), request.GetText(), reply);
    }
};

/// The fields an asset packet carries, as far as a test needs them.
TqmPackage assetRequest(const QString& fund, const QString& asset, const QString& name) {
    TqmPackage request;
    request.Add(QStringLiteral("l_operator_no"), QStringLiteral("1001"));
    request.Add(QStringLiteral("vc_password"), QStringLiteral("000000"));
    request.Add(QStringLiteral("l_fund_id"), fund);
    request.Add(QStringLiteral("l_asset_id"), asset);
    request.Add(QStringLiteral("vc_asset_name"), name);
    request.Add(QStringLiteral("c_asset_status"), QStringLiteral("1"));
    request.Add(QStringLiteral("vc_asset_no"), QStringLiteral("N1"));
    return request;
}

void addBranches(TqmPackage& request, const char* exchange, const char* derivative) {
    request.Add(QStringLiteral("l_securities_branch"), QString::fromLatin1(exchange));
    request.Add(QStringLiteral("vc_capital_account"), QStringLiteral("8002"));
    request.Add(QStringLiteral("vc_capital_password"), QStringLiteral("cipher1"));
    request.Add(QStringLiteral("l_securities_branch_qh"), QString::fromLatin1(derivative));
    request.Add(QStringLiteral("vc_capital_account_qh"), QStringLiteral("9001"));
    request.Add(QStringLiteral("vc_capital_password_qh"), QStringLiteral("cipher2"));
}

TEST_F(AssetServicesTest, AddingCreatesTheUnitItsCashRowSubAccountsAndRights) {
    TqmPackage request = assetRequest(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("新单元"));
    request.Add(QStringLiteral("en_ratio"), QStringLiteral("1.5"));
    request.Add(QStringLiteral("en_futures_prepare"), QStringLiteral("200.00"));
    addBranches(request, "1", "0");
    request.Add(QStringLiteral("l_account_id"), 0);
    request.Add(QStringLiteral("c_modify_flag1"), QStringLiteral("0"));
    request.Add(QStringLiteral("c_fc_type1"), QStringLiteral("3"));
    request.Add(QStringLiteral("l_branch_no1"), QStringLiteral("4"));
    request.Add(QStringLiteral("vc_capital_account1"), QStringLiteral("7001"));
    request.Add(QStringLiteral("vc_capital_password1"), QStringLiteral("cipher3"));
    request.Add(QStringLiteral("l_fc_Amount"), 1);
    QString reply;
    ASSERT_EQ(call("svc_asset_add", request, reply), 0) << reply.toStdString();
    QString id;
    ASSERT_TRUE(TqmPackage(reply).GetItem(QStringLiteral("l_asset_id"), id));
    EXPECT_EQ(id, QStringLiteral("1001"));
    EXPECT_EQ(rows(QStringLiteral("select l_fund_id, nvl(l_account_id, -1), vc_asset_name, vc_asset_no, "
                                  "l_securities_branch, vc_capital_password from tasset where l_asset_id = 1001")),
              QStringList({"1|-1|新单元|N1|1|cipher1"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_currency_no, l_fund_id, l_date, en_ratio, en_futures_prepare from "
                                  "tassetday where l_asset_id = 1001")),
              QStringList({"CNY|1|20261224|1.5|200"}));
    // Branch "0" on the derivative side gives no type-2 row.
    EXPECT_EQ(rows(QStringLiteral("select c_fc_type, l_branch_no, vc_capital_account, vc_capital_password from "
                                  "tassetfcset where l_asset_id = 1001 order by c_fc_type")),
              QStringList({"1|1|8002|cipher1", "3|4|7001|cipher3"}));
    // Every operator with a fund row of his own gets his fund rights on the unit.
    EXPECT_EQ(rows(QStringLiteral("select l_operator_no, vc_rights from topfundright where c_layer = '2' and "
                                  "l_asset_id = 1001 and l_role_id = -1 order by l_operator_no")),
              QStringList({"1001|12", "1002|1"}));
}

TEST_F(AssetServicesTest, AddingIsRefusedWithoutTheOperateRightOnTheFund) {
    ExecuteSQLCmd(
        QStringLiteral("update topfundright set vc_rights = '1' where l_operator_no = 1001 and c_layer = '1'"));
    QString reply;
    EXPECT_LT(
        call("svc_asset_add", assetRequest(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("新单元")), reply),
        0);
    EXPECT_TRUE(rows(QStringLiteral("select l_asset_id from tasset where l_asset_id <> 11")).isEmpty());
}

TEST_F(AssetServicesTest, ModifyingAddsTheAmountsAsIncrementsAndFollowsTheBranches) {
    ExecuteSQLCmd(QStringLiteral("insert into tassetfcset (l_asset_id, c_fc_type, l_branch_no, vc_capital_account) "
                                 "values (11, '3', 4, '7001')"));
    TqmPackage request = assetRequest(QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("改名单元"));
    request.Add(QStringLiteral("en_ratio"), QStringLiteral("-2.5"));
    request.Add(QStringLiteral("en_futures_prepare"), QStringLiteral("0"));
    addBranches(request, "0", "2");
    request.Add(QStringLiteral("c_modify_flag1"), QStringLiteral("1"));
    request.Add(QStringLiteral("c_fc_type1"), QStringLiteral("3"));
    request.Add(QStringLiteral("l_branch_no1"), QStringLiteral("3"));
    request.Add(QStringLiteral("vc_capital_account1"), QStringLiteral("7002"));
    request.Add(QStringLiteral("vc_capital_password1"), QString());
    request.Add(QStringLiteral("l_fc_Amount"), 1);
    QString reply;
    ASSERT_EQ(call("svc_asset_modif", request, reply), 0) << reply.toStdString();
    EXPECT_EQ(rows(QStringLiteral("select vc_asset_name, l_securities_branch, l_securities_branch_qh from tasset "
                                  "where l_asset_id = 11")),
              QStringList({"改名单元|0|2"}));
    EXPECT_EQ(rows(QStringLiteral("select en_ratio, en_futures_prepare from tassetday where l_asset_id = 11")),
              QStringList({"7.5|100"}));
    EXPECT_EQ(rows(QStringLiteral("select c_fc_type, l_branch_no, vc_capital_account from tassetfcset where "
                                  "l_asset_id = 11 order by c_fc_type")),
              QStringList({"2|2|9001", "3|3|7002"}));
}

struct StatusCase {
    const char* name;
    const char* status;
    QStringList combis;
};

class AssetStatusTest : public AssetServicesTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(AssetStatusTest, AStatusChangeCarriesOverToTheCombis) {
    ExecuteSQLCmd(QStringLiteral("insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, "
                                 "c_combi_class, c_combi_status) values (113, 1, 11, 'C113', '冻结组合', '2', '3')"));
    TqmPackage request = assetRequest(QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("一号单元"));
    QString reply;
    TqmPackage changed;
    for (int index = 0; index < request.Count(); ++index) {
        changed.Add(request.Name(index), request.Name(index) == u"c_asset_status"
                                             ? QString::fromLatin1(GetParam().status)
                                             : request.Value(index));
    }
    ASSERT_EQ(call("svc_asset_modif", changed, reply), 0) << reply.toStdString();
    EXPECT_EQ(rows(QStringLiteral("select l_combi_id, c_combi_status from tcombi where l_asset_id = 11 order by 1")),
              GetParam().combis);
}

const StatusCase kStatusCases[] = {
    {"ExpiringExpiresEveryCombi", "2", {"111|2", "112|2", "113|2"}},
    {"FreezingFreezesTheValidCombis", "3", {"111|3", "112|2", "113|3"}},
    {"BackToNormalLeavesTheCombis", "1", {"111|1", "112|2", "113|3"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, AssetStatusTest, testing::ValuesIn(kStatusCases),
                         [](const testing::TestParamInfo<StatusCase>& info) { return info.param.name; });

TEST(PackageLogTest, ALoggedRequestHoldsNoPassword) {
    TqmPackage request;
    request.Add(QStringLiteral("l_operator_no"), QStringLiteral("1001"));
    request.Add(QStringLiteral("vc_password"), QStringLiteral("907358"));
    request.Add(QStringLiteral("vc_capital_password"), QStringLiteral("c1"));
    request.Add(QStringLiteral("VC_CAPITAL_PASSWORD_QH"), QStringLiteral("c2"));
    request.Add(QStringLiteral("vc_capital_password1"), QStringLiteral("c3"));
    request.Add(QStringLiteral("trade_pwd"), QStringLiteral("c4"));
    request.Add(QStringLiteral("verify_code"), QStringLiteral("8888"));
    TqmPackage expected;
    expected.Add(QStringLiteral("l_operator_no"), QStringLiteral("1001"));
    expected.Add(QStringLiteral("vc_capital_password"), QStringLiteral("***"));
    expected.Add(QStringLiteral("VC_CAPITAL_PASSWORD_QH"), QStringLiteral("***"));
    expected.Add(QStringLiteral("vc_capital_password1"), QStringLiteral("***"));
    expected.Add(QStringLiteral("trade_pwd"), QStringLiteral("***"));
    expected.Add(QStringLiteral("verify_code"), QStringLiteral("***"));
    EXPECT_EQ(LoggedPackageText(request), expected.GetText());
}

struct CounterCase {
    const char* name;
    const char* oldPassword;
    int errorNo;
    const char* storedAfter; ///< the password the counter holds afterwards
};

class FuturesCounterTest : public AssetServicesTest, public testing::WithParamInterface<CounterCase> {};

TEST_P(FuturesCounterTest, ChangesThePasswordOnlyWhenTheOldOneMatches) {
    ExecuteSQLCmd(QStringLiteral("insert into tcounteraccount (vc_branch_no, vc_fund_account, vc_password_hash) "
                                 "values ('2', '9001', ") +
                  QuotedStr(mavu::hashPassword(QStringLiteral("old123"))) + u')');
    TqmPackage request;
    request.Add(QStringLiteral("query_type"), QStringLiteral("4"));
    request.Add(QStringLiteral("l_branch_serial_no"), QStringLiteral("2"));
    request.Add(QStringLiteral("vc_capital_account"), QStringLiteral("9001"));
    request.Add(QStringLiteral("vc_capital_password"), QString::fromLatin1(GetParam().oldPassword));
    request.Add(QStringLiteral("vc_capital_password_new"), QStringLiteral("new456"));
    QString reply;
    ASSERT_EQ(call("svc_ctp_qry", request, reply), 0) << reply.toStdString();
    QString packed;
    ASSERT_TRUE(TqmPackage(reply).GetItem(QStringLiteral("ret_pack"), packed));
    const TUnPackEx answer(packed);
    EXPECT_EQ(answer.FieldByName(QStringLiteral("error_no")).AsInteger(), GetParam().errorNo);
    const QString hash = rows(QStringLiteral("select vc_password_hash from tcounteraccount")).value(0);
    EXPECT_TRUE(mavu::verifyPassword(hash, QString::fromLatin1(GetParam().storedAfter)));
}

const CounterCase kCounterCases[] = {
    {"TheMatchingOldPasswordIsReplaced", "old123", 0, "new456"},
    {"AWrongOldPasswordChangesNothing", "wrong", -1, "old123"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FuturesCounterTest, testing::ValuesIn(kCounterCases),
                         [](const testing::TestParamInfo<CounterCase>& info) { return info.param.name; });

} // namespace
