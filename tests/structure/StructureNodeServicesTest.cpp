/*
 * Checks the services that delete asset units and combis and bind stockholders to combis, by
 * calling them through Tuxedo::CallService() and reading the tables afterwards. The fixture loads
 * structure.sql, registers the services and gives two units a matching set of dependent rows.
 * call() builds a request and hands back result and reply, while leftRows() flattens the affected
 * tables into one sorted list. With it a test can compare everything that survived a delete, or
 * show with two snapshots that a refusal changed nothing.
 */
#include "platform/middleware/StructureNodeServices.h"

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/structure/QueryRows.h"

namespace {

class StructureNodeServicesTest : public HoldingsFixture {
protected:
    StructureNodeServicesTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/structure.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        registerStructureNodeServices();
        // Asset unit 11 (combis 101 to 105) and unit 21 (combi 201) each with a cash row, a sub-account, an order
        // stockholder and a seat, so that a delete that reaches too far shows.
        for (const char* sql :
             {"insert into tassetday (l_asset_id, vc_currency_no, l_fund_id) values (11, 'CNY', 1)",
              "insert into tassetday (l_asset_id, vc_currency_no, l_fund_id) values (21, 'CNY', 2)",
              "insert into tassetfcset (l_asset_id, c_fc_type, l_branch_no) values (11, '1', 3)",
              "insert into tassetfcset (l_asset_id, c_fc_type, l_branch_no) values (21, '1', 3)",
              "insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id)"
              " values (1, -1, 101, '1', 'B001')",
              "insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id)"
              " values (2, -1, 201, '1', 'B002')",
              "insert into ttradeseat (l_fund_id, l_basecombi_id, vc_seat_id, c_market_no) values (1, 102, 'S1', '1')",
              "insert into ttradeseat (l_fund_id, l_basecombi_id, vc_seat_id, c_market_no) values (2, 201, 'S2', "
              "'1')"}) {
            ExecuteSQLCmd(QString::fromUtf8(sql));
        }
    }
    void TearDown() override {
        unregisterStructureNodeServices();
        HoldingsFixture::TearDown();
    }

    // Puts operator 1001 and a password in front of the fields given, so a case names only its own
    // ones. The result is negative on a refusal, and the reason is then in reply.
    static int call(const char* service, std::initializer_list<std::pair<const char*, const char*>> fields,
                    QString& reply) {
        TqmPackage request;
        request.Add(QStringLiteral("l_operator_no"), 1001);
        request.Add(QStringLiteral("vc_password"), QStringLiteral("x"));
        for (const auto& [name, value] : fields) {
            request.Add(QString::fromLatin1(name), QString::fromUtf8(value));
        }
        return Tuxedo::CallService(QString::fromLatin1(service), request.GetText(), reply);
    }
    /// The rows left of every table the deletes touch, "table:key" each.
    static QStringList leftRows() {
        // The where clause belongs to the last select only: rights are read for units 11 and 21,
        // the other tables in full. A right reads as layer, unit and combi, so 'right:2/21/-1' is
        // on unit 21 as a whole, with -1 in place of a combi. The sort is on the text and expected
        // lists have to follow it: 'right:3/21/201' comes before 'seat:201'.
        return QueryRows(QStringLiteral(
            "select 'tasset:' || l_asset_id from tasset union all select 'tassetday:' || l_asset_id from tassetday "
            "union all select 'tassetfcset:' || l_asset_id from tassetfcset union all select 'tcombi:' || "
            "l_combi_id from tcombi union all select 'stockholder:' || l_basecombi_id from tentruststockholder "
            "union all select 'seat:' || l_basecombi_id from ttradeseat union all select 'right:' || c_layer || "
            "'/' || l_asset_id || '/' || l_basecombi_id from topfundright where l_asset_id in (11, 21) order by 1"));
    }
};

TEST_F(StructureNodeServicesTest, DeletingAnAssetUnitTakesItsCombisAndTheirRowsAndLeavesTheOtherUnit) {
    QString reply;
    ASSERT_EQ(call("svc_dele_asset", {{"l_asset_id", "11"}}, reply), 0) << reply.toStdString();
    // Unit 11 is gone from all seven selects while unit 21 keeps a row in each of them. Unit 51
    // and combi 501 are not added by SetUp() but loaded before it.
    EXPECT_EQ(leftRows(), QStringList({"right:2/21/-1", "right:3/21/201", "seat:201", "stockholder:201", "tasset:21",
                                       "tasset:51", "tassetday:21", "tassetfcset:21", "tcombi:201", "tcombi:501"}));
}

TEST_F(StructureNodeServicesTest, DeletingACombiTakesItsRightsBindingsAndSeatsOnly) {
    QString reply;
    ASSERT_EQ(call("svc_dele_combi", {{"l_basecombi_id", "201"}}, reply), 0) << reply.toStdString();
    const QStringList left = leftRows();
    EXPECT_FALSE(left.contains(QStringLiteral("tcombi:201")));
    // Searching the joined text for the id catches several kinds of row at once, here 'seat:201',
    // 'stockholder:201' and 'right:3/21/201'.
    EXPECT_FALSE(left.join(u' ').contains(QStringLiteral("201"))) << left.join(u' ').toStdString();
    EXPECT_TRUE(left.contains(QStringLiteral("tasset:21")));
    // The right on unit 21 itself has to survive the loss of its combi.
    EXPECT_TRUE(left.contains(QStringLiteral("right:2/21/-1")));
    EXPECT_TRUE(left.contains(QStringLiteral("seat:102")));
    EXPECT_TRUE(left.contains(QStringLiteral("stockholder:101")));
}

TEST_F(StructureNodeServicesTest, AUnitThatDoesNotExistOrIsNotOperatedIsRefusedAndNothingIsDeleted) {
    const QStringList before = leftRows();
    struct Case {
        const char* service;
        const char* key;
        const char* id;
        // Part of the refusal text, enough to tell apart a missing id, a missing right and the id
        // 'x' that is no number.
        const char* reason;
    };
    // Combi 104: the operator holds only the query right on it.
    for (const Case& c : {Case{"svc_dele_asset", "l_asset_id", "99", "资产单元[99]不存在"},
                          Case{"svc_dele_combi", "l_basecombi_id", "99", "组合[99]不存在"},
                          Case{"svc_dele_combi", "l_basecombi_id", "104", "没有组合[104]的操作权限"},
                          Case{"svc_dele_asset", "l_asset_id", "x", "有误"}}) {
        QString reply;
        EXPECT_LT(call(c.service, {{c.key, c.id}}, reply), 0) << c.service << c.id;
        EXPECT_TRUE(reply.contains(QString::fromUtf8(c.reason))) << reply.toStdString();
    }
    EXPECT_EQ(leftRows(), before);
}

TEST_F(StructureNodeServicesTest, AStockholderIsBoundToTheCombiOnceAndUnboundAgain) {
    // Gives an empty string for an accepted call and the refusal text otherwise, so one comparison
    // covers both outcomes.
    const auto binding = [](const char* service, const char* fund, const char* combi) {
        QString reply;
        const int result = call(service,
                                {{"l_fund_id", fund},
                                 {"l_combi_id", combi},
                                 {"c_market_no", "2"},
                                 {"vc_stockholder_id", "B900"},
                                 {"c_default_status", "0"}},
                                reply);
        return result < 0 ? reply : QString();
    };
    const QString bound = QStringLiteral("select l_fund_id || '/' || l_asset_id || '/' || l_basecombi_id || '/' || "
                                         "c_default_status from tentruststockholder where vc_stockholder_id = 'B900'");
    EXPECT_EQ(binding("svc_add_tdstkhd", "1", "101"), QString());
    // Binding the same stockholder again succeeds without a second row, as the single entry
    // '1/-1/101/0' shows: fund 1, -1 as the unit, combi 101 and default status 0.
    EXPECT_EQ(binding("svc_add_tdstkhd", "1", "101"), QString());
    EXPECT_EQ(QueryRows(bound), QStringList({"1/-1/101/0"}));
    // Combi 101 belongs to fund 1, so the same request under fund 2 is refused.
    EXPECT_TRUE(binding("svc_add_tdstkhd", "2", "101").contains(QStringLiteral("不属于")));
    EXPECT_EQ(binding("svc_del_tdstkhd", "1", "101"), QString());
    EXPECT_EQ(QueryRows(bound), QStringList());
}

} // namespace
