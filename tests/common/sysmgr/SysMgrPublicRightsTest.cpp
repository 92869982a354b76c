/*
 * Checks the builders that return SQL text for rights, new asset units and default units, mostly
 * by running that text and reading the tables afterwards. Each test first sets up funds, asset
 * units, combis and operators, then passes the built statements through WrapSQLBlock to
 * ExecuteSQLCmd, so that they take effect together or not at all. Rights sit on three layers, 1
 * for the fund, 2 for the asset unit and 3 for the combi, and an id of -1 marks a level that a row
 * does not reach. The last tests catch a service request before it leaves and read the login
 * operator's organisation.
 */
#include "common/sysmgr/SysMgrPublic.h"

#include <functional>

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/ServiceRegistry.h"
#include "tests/common/SysMgrPublicFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Sits in the unnamed namespace, so another test source can define a template of the same name
// without a clash at link time.
template <typename Case> std::string byLabel(const testing::TestParamInfo<Case>& info) {
    return info.param.label;
}

constexpr int kFund = 1;
// The login operator of these tests also has number 1001. In rightsOf the first argument is the
// operator and the fourth the asset unit.
constexpr int kAsset = 1001;
// Equals l_product_id in two of the three base parameter rows of NewAssetTest, which is what
// selects them.
constexpr int kGroup = 7;

// ---- WrapSQLBlock and GetDeleteEntrustHolderSQL -------------------------------------------------

struct WrapCase : testsupport::LabelledCase {
    QString sql;
    // False means that the text has to come back unchanged.
    bool wrapped;
};

class WrapSQLBlockTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapSQLBlockTest, WrapsAllButBlocks) {
    const QString& sql = GetParam().sql;
    // The wrapper commits when the statements succeed. On an error it rolls back and raises again,
    // so the caller still learns of the failure after the changes are undone.
    const QString expected = GetParam().wrapped
                                 ? QStringLiteral(" begin ") + sql +
                                       QStringLiteral(" commit; exception when others then rollback; raise; end;")
                                 : sql;
    EXPECT_EQ(WrapSQLBlock(sql), expected);
}

// What counts is whether the text starts with the whole word begin or declare, in either case and
// after leading white space. The word may turn up elsewhere, as in l_end_date or 'Dividend
// begins', and begin_date_fix merely starts with the same letters, so these texts are wrapped.
// Empty text stays empty, which lets a builder return nothing to do.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapSQLBlockTest,
    testing::Values(WrapCase{"Empty", QString(), false},
                    WrapCase{"Statements", QStringLiteral(" delete from t; insert into t values (1);"), true},
                    WrapCase{"EndInAColumnName", QStringLiteral(" update tcombi set l_end_date = 0;"), true},
                    WrapCase{"BeginInAValue", QStringLiteral(" update t set vc_name = 'Dividend begins';"), true},
                    WrapCase{"WordStartingWithBegin", QStringLiteral("begin_date_fix(1);"), true},
                    WrapCase{"Block", QStringLiteral(" begin delete from t; commit; end;"), false},
                    WrapCase{"BlockInCapitals", QStringLiteral("BEGIN null; END;"), false},
                    WrapCase{"DeclareBlock", QStringLiteral("\n declare n number; begin null; end;"), false}),
    byLabel<WrapCase>);

TEST(DeleteEntrustHolderTest, NamesTheFundTwice) {
    // The second use of the fund number limits the subquery to the fund's own combis, so holders
    // whose base combi is no longer among them are deleted. Rows with base combi -1 are exempt.
    EXPECT_EQ(GetDeleteEntrustHolderSQL(42),
              QStringLiteral(" delete from tentruststockholder where l_fund_id =42 and l_basecombi_id<>-1 and "
                             "l_basecombi_id not in (select l_combi_id from tcombi where l_fund_id=42);"));
}

// ---- Rights ---------------------------------------------------------------------------------------

class RightsTest : public SysMgrPublicFixture {
protected:
    // Two combis under one asset unit let the tests see whether a builder reaches both of them or
    // just the one that was named.
    void SetUp() override {
        SysMgrPublicFixture::SetUp();
        addFund(kFund);
        addAsset(kAsset, kFund);
        addCombi(10001, kFund, kAsset);
        addCombi(10002, kFund, kAsset);
    }
    // The builders return bare statements, so the block around them is added here. An error in any
    // statement undoes the whole run and comes out as an exception.
    void run(const QString& sql) { ExecuteSQLCmd(WrapSQLBlock(sql)); }
};

// Right 5 is added on the combi layer to the inherited 12, giving 125, but not to 13. What
// separates the two operators is right 2.
TEST_F(RightsTest, CombisInheritAssetRightsWithRight5ForOperators) {
    addOperator(2001);
    addOperator(2002);
    addRight(2001, QStringLiteral("2"), kFund, kAsset, -1, QStringLiteral("12"));
    addRight(2002, QStringLiteral("2"), kFund, kAsset, -1, QStringLiteral("13"));
    // The empty last argument asks for inheritance: the rights are taken from the layer above,
    // here from the asset-unit rows just added. A list given there would be granted instead.
    run(GetOperatorRightSQL(3, TIdSet::CombisOfAsset(kAsset), TIdSet::Ids({2001, 2002}), QString()));
    for (const int combi : {10001, 10002}) {
        EXPECT_EQ(rightsOf(2001, QStringLiteral("3"), kFund, kAsset, combi), QStringLiteral("125"));
        EXPECT_EQ(rightsOf(2002, QStringLiteral("3"), kFund, kAsset, combi), QStringLiteral("13"));
    }
}

TEST_F(RightsTest, TheLayerCapWritesFundRowsOfTheCombisFund) {
    // With this parameter set to 1 the rights stay on the fund layer, even though the call below
    // asks for layer 3.
    setParameter(40112, QStringLiteral("1"));
    addOperator(2001);
    run(GetOperatorRightSQL(3, TIdSet::Ids({10001, 10002}), TIdSet::Ids({2001}), QString()));
    // The login operator's default fund rights without "5".
    EXPECT_EQ(rightsOf(2001, QStringLiteral("1"), kFund, -1, -1), QStringLiteral("123"));
    // Both combis belong to the same fund, so they must lead to one row and not two, and no combi
    // row may appear beside it.
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from topfundright")), 1);
}

TEST_F(RightsTest, GivenRightsExtendExistingRowsAndSkipInactiveOperators) {
    addOperator(2001);
    addOperator(2003, QStringLiteral("2"));
    addOperator(2004, QStringLiteral("3"));
    addRight(2001, QStringLiteral("1"), kFund, -1, -1, QStringLiteral("1"));
    // Given rights are merged into a row that exists, so 1 and 23 become 123, and a new row is
    // written where there was none. The operator added with "3" is passed over, while the one with
    // "2" is still served.
    run(GetOperatorRightSQL(1, TIdSet::Ids({kFund}), TIdSet::Ids({2001, 2003, 2004}), QStringLiteral("23")));
    EXPECT_EQ(rightsOf(2001, QStringLiteral("1"), kFund, -1, -1), QStringLiteral("123"));
    EXPECT_EQ(rightsOf(2003, QStringLiteral("1"), kFund, -1, -1), QStringLiteral("23"));
    EXPECT_EQ(rightsOf(2004, QStringLiteral("1"), kFund, -1, -1), std::nullopt);
    // Two rows in all: the extended one of 2001 and the new one of 2003.
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from topfundright")), 2);
}

TEST_F(RightsTest, GivenRightsOnLowerLayersAreLimitedToTheLayerAbove) {
    addOperator(2001);
    addOperator(2002);
    addOperator(2003);
    addRight(2001, QStringLiteral("1"), kFund, -1, -1, QStringLiteral("12"));
    addRight(2002, QStringLiteral("1"), kFund, -1, -1, QStringLiteral("3"));
    addRight(2003, QStringLiteral("1"), kFund, -1, -1, QStringLiteral("1235"));
    addRight(2003, QStringLiteral("2"), kFund, kAsset, -1, QStringLiteral("3"));
    // The given 25 is cut down to what the operator holds on the fund. 2001 has 12 there and keeps
    // just 2; 2002 has 3, so nothing is left and no row is written. 2003 holds both, and they are
    // put behind the 3 already in his row, giving 325; the digits are not sorted.
    run(GetOperatorRightSQL(2, TIdSet::Ids({kAsset}), TIdSet::Ids({2001, 2002, 2003}), QStringLiteral("25")));
    EXPECT_EQ(rightsOf(2001, QStringLiteral("2"), kFund, kAsset, -1), QStringLiteral("2"));
    EXPECT_EQ(rightsOf(2002, QStringLiteral("2"), kFund, kAsset, -1), std::nullopt); // nothing in common
    EXPECT_EQ(rightsOf(2003, QStringLiteral("2"), kFund, kAsset, -1), QStringLiteral("325"));
}

TEST_F(RightsTest, OperatorsOfOtherOrganisationsGetNoRightsUnderIsolation) {
    // Switches the separation of organisations on; the fund is then placed in organisation 5, and
    // the operators in 5, 6 and none.
    setParameter(61021, QStringLiteral("1"));
    execute(QStringLiteral("insert into torganizationinfo (l_org_id, vc_org_name) values (5, 'Org5')"));
    execute(QStringLiteral("insert into torganizationinfo (l_org_id, vc_org_name) values (6, 'Org6')"));
    execute(QStringLiteral("update tfundinfo set l_org_id = 5"));
    addOperator(2001);
    addOperator(2002);
    addOperator(2003);
    execute(QStringLiteral("update toperator set l_org_id = 5 where l_operator_no = 2001"));
    execute(QStringLiteral("update toperator set l_org_id = 6 where l_operator_no = 2002"));
    run(GetOperatorRightSQL(1, TIdSet::Ids({kFund}), TIdSet::Ids({2001, 2002, 2003}), QStringLiteral("1")));
    EXPECT_EQ(rightsOf(2001, QStringLiteral("1"), kFund, -1, -1), QStringLiteral("1"));
    EXPECT_EQ(rightsOf(2002, QStringLiteral("1"), kFund, -1, -1), std::nullopt);
    EXPECT_EQ(rightsOf(2003, QStringLiteral("1"), kFund, -1, -1), QStringLiteral("1")); // organisation 0
}

TEST_F(RightsTest, DefaultFundRightsGoToEveryOperatorHoldingThem) {
    // The defaults are 125, and the last argument marks an operator who also receives rights on
    // new units. Operator 2002 is added without defaults and must end up with no row.
    addOperator(2001, QStringLiteral("1"), QStringLiteral("125"), QStringLiteral("1"));
    addOperator(2002);
    addOperator(2005, QStringLiteral("1"), QStringLiteral("1"));
    addRight(2005, QStringLiteral("1"), kFund, -1, -1, QStringLiteral("3"));
    run(GetFundDefRightSQL(1, TIdSet::Ids({kFund})));
    // Right 5 is held back on the fund layer, so 125 becomes 12.
    EXPECT_EQ(rightsOf(2001, QStringLiteral("1"), kFund, -1, -1), QStringLiteral("12"));
    EXPECT_EQ(rightsOf(2002, QStringLiteral("1"), kFund, -1, -1), std::nullopt);
    // The default 1 is put behind the 3 he already held, so an existing row is extended and not
    // replaced.
    EXPECT_EQ(rightsOf(2005, QStringLiteral("1"), kFund, -1, -1), QStringLiteral("31"));
    EXPECT_EQ(rightsOf(1001, QStringLiteral("1"), kFund, -1, -1), QStringLiteral("123"));

    // Lower layers only for operators that receive rights on new units, within their fund rights.
    run(GetFundDefRightSQL(2, TIdSet::Ids({kAsset})));
    EXPECT_EQ(rightsOf(2001, QStringLiteral("2"), kFund, kAsset, -1), QStringLiteral("12"));
    EXPECT_EQ(rightsOf(1001, QStringLiteral("2"), kFund, kAsset, -1), std::nullopt);
    // The fund and asset runs above have to come first, as the lower rows depend on what they
    // wrote. On the combi layer the 5 from his defaults is included again, so 125 appears although
    // the layers above show 12.
    run(GetFundDefRightSQL(3, TIdSet::Ids({10001})));
    EXPECT_EQ(rightsOf(2001, QStringLiteral("3"), kFund, kAsset, 10001), QStringLiteral("125"));
}

TEST_F(RightsTest, CombiRightsAreCopiedFromTheAssetUnitsRights) {
    addOperator(2001);
    addOperator(2002);
    // This flag makes an operator's asset-unit rights pass down to combis. 2002 goes without it,
    // so his 3 must not be copied at first.
    execute(QStringLiteral("update toperator set c_combi_asset_rights = '1' where l_operator_no = 2001"));
    addRight(2001, QStringLiteral("2"), kFund, kAsset, -1, QStringLiteral("12"));
    addRight(2002, QStringLiteral("2"), kFund, kAsset, -1, QStringLiteral("3"));
    addRight(2001, QStringLiteral("3"), kFund, kAsset, 10002, QStringLiteral("1"));
    EXPECT_EQ(GetCombiAssetRightSQL(99999, 0), QString()); // not cached
    // The first argument names a combi and the second an asset unit, with 0 for the one not used.
    // Given the asset unit, the builder covers its combis together.
    run(GetCombiAssetRightSQL(0, kAsset));
    EXPECT_EQ(rightsOf(2001, QStringLiteral("3"), kFund, kAsset, 10001), QStringLiteral("12"));
    // An existing combi row is left as it is. Merging would have made it 12, which is what happens
    // with the rights given through GetOperatorRightSQL.
    EXPECT_EQ(rightsOf(2001, QStringLiteral("3"), kFund, kAsset, 10002), QStringLiteral("1")); // kept
    EXPECT_EQ(rightsOf(2002, QStringLiteral("3"), kFund, kAsset, 10001), std::nullopt);

    // With this parameter set, the copy also covers operators without the flag, so 2002 now
    // receives his 3.
    setParameter(61054, QStringLiteral("1"));
    run(GetCombiAssetRightSQL(10001, 0));
    EXPECT_EQ(rightsOf(2002, QStringLiteral("3"), kFund, kAsset, 10001), QStringLiteral("3"));
}

// An operator who also holds rights on the layer above under roles gets one row per unit: his own
// rights are the ones passed down.
struct RoleRowsCase : testsupport::LabelledCase {
    const char* parentLayer;
    int asset;                      ///< of the parent rows: -1 for fund rows
    const char* roleRights;         ///< the parent rights he holds under each of two roles
    // A function and not a finished text, because the case tables are built before the fixture
    // exists, while the builders need its data and have to run after the rights are in place.
    std::function<QString()> build; ///< the statements
    const char* layer;              ///< of the rows they write
    // Doubles as the combi id in the lookup, so it has to fit the layer above it.
    int combi;                      ///< of the row checked: -1 for asset-unit rows
    const char* expected;           ///< his own rights there
};

class RoleRowsTest : public RightsTest, public testing::WithParamInterface<RoleRowsCase> {};

// The operator has three rows on the parent layer, his own and one for each of two roles. A
// builder that joined them without telling them apart would find him three times, or mix in rights
// that he holds only through a role.
TEST_P(RoleRowsTest, GiveOneRowFromTheOperatorsOwnRights) {
    const RoleRowsCase& c = GetParam();
    addOperator(2001, QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("1"));
    // Needed by the two CombiCopy cases, where the operator's flag decides whether anything is
    // copied.
    execute(QStringLiteral("update toperator set c_combi_asset_rights = '1' where l_operator_no = 2001"));
    const QString layer = QString::fromLatin1(c.parentLayer);
    addRight(2001, layer, kFund, c.asset, -1, QStringLiteral("12"));
    // The last argument of addRight is the role, and leaving it out, as above, makes the row his
    // own.
    addRight(2001, layer, kFund, c.asset, -1, QString::fromLatin1(c.roleRights), 50);
    addRight(2001, layer, kFund, c.asset, -1, QString::fromLatin1(c.roleRights), 51);
    run(c.build());
    EXPECT_EQ(rightsOf(2001, QString::fromLatin1(c.layer), kFund, kAsset, c.combi), QString::fromLatin1(c.expected));
}

// The role rights are mostly picked so that a mix-up shows in the result: a 3 in the expected text
// could only have come from a role. CombiCopySameRights gives the roles the same 12 as the
// operator, so there the rows differ in nothing but their role.
INSTANTIATE_TEST_SUITE_P(Builders, RoleRowsTest,
                         testing::Values(RoleRowsCase{{"CombiCopyDifferentRights"},
                                                      "2",
                                                      kAsset,
                                                      "3",
                                                      [] { return GetCombiAssetRightSQL(0, kAsset); },
                                                      "3",
                                                      10001,
                                                      "12"},
                                         RoleRowsCase{{"CombiCopySameRights"},
                                                      "2",
                                                      kAsset,
                                                      "12",
                                                      [] { return GetCombiAssetRightSQL(10001, 0); },
                                                      "3",
                                                      10001,
                                                      "12"},
                                         RoleRowsCase{{"AssetRowsInherited"},
                                                      "1",
                                                      -1,
                                                      "3",
                                                      [] {
                                                          // Inherits from the fund row, so his own 12 has to
                                                          // arrive unchanged without the 3 of the roles.
                                                          return GetOperatorRightSQL(2, TIdSet::Ids({kAsset}),
                                                                                     TIdSet::Ids({2001}), QString());
                                                      },
                                                      "2",
                                                      -1,
                                                      "12"},
                                         RoleRowsCase{{"AssetRowsGiven"},
                                                      "1",
                                                      -1,
                                                      "13",
                                                      [] {
                                                          // His own 12 and the given 23 share just 2. Measured
                                                          // against the 13 of the roles, right 3 would have
                                                          // been let through too.
                                                          return GetOperatorRightSQL(2, TIdSet::Ids({kAsset}),
                                                                                     TIdSet::Ids({2001}),
                                                                                     QStringLiteral("23"));
                                                      },
                                                      "2",
                                                      -1,
                                                      "2"},
                                         RoleRowsCase{{"CombiRowsInherited"},
                                                      "2",
                                                      kAsset,
                                                      "3",
                                                      [] {
                                                          // His own 12 becomes 125 on the way to the combi,
                                                          // because inheritance adds right 5 there.
                                                          return GetOperatorRightSQL(3, TIdSet::CombisOfAsset(kAsset),
                                                                                     TIdSet::Ids({2001}), QString());
                                                      },
                                                      "3",
                                                      10001,
                                                      "125"},
                                         RoleRowsCase{{"AssetRowsFromDefaults"},
                                                      "1",
                                                      -1,
                                                      "13",
                                                      [] { return GetFundDefRightSQL(2, TIdSet::Ids({kAsset})); },
                                                      "2",
                                                      -1,
                                                      "12"},
                                         RoleRowsCase{{"CombiRowsFromDefaults"},
                                                      "2",
                                                      kAsset,
                                                      "13",
                                                      [] { return GetFundDefRightSQL(3, TIdSet::Ids({10001})); },
                                                      "3",
                                                      10001,
                                                      "12"}),
                         testsupport::byLabel);

TEST_F(RightsTest, DefaultFundRightsComeFromTheOperatorOrTheDictionary) {
    // The login operator's own defaults and the dictionary both give 1235, so this line and the
    // next check cannot tell the two sources apart. The check after the delete can.
    EXPECT_EQ(GetFundDefRights(), QStringLiteral("1235"));
    execute(QStringLiteral("update toperator set vc_fund_def_rights = null where l_operator_no = 1001"));
    EXPECT_EQ(GetFundDefRights(), QStringLiteral("1235"));
    // Taking item 2 out of the dictionary changes the result to 135, which shows that the text is
    // put together from the dictionary's items once the operator has no value of his own.
    execute(QStringLiteral("delete from tdictionary where l_dictionary_no = 60011 and c_lemma_item = '2'"));
    EXPECT_EQ(GetFundDefRights(), QStringLiteral("135"));
}

// ---- GetNewAssetSQL -------------------------------------------------------------------------------

class NewAssetTest : public RightsTest {
protected:
    void SetUp() override {
        // Calls the base fixture directly and not RightsTest::SetUp, because that one adds two
        // combis. Here tcombi has to start empty, so that the rows in it afterwards are the ones
        // made by the block.
        SysMgrPublicFixture::SetUp();
        addFund(kFund);
        addAsset(kAsset, kFund, QStringLiteral("Alpha"));
        // Two rows belong to product 7, the group passed to GetNewAssetSQL. The third belongs to 8
        // and must not lead to a combi.
        for (const char* row :
             {"1, 'A1', 'Model1', 7, '1', '2', '01', 'x'", "2, 'B2', 'Model2', 7, '2', '1', '02', 'y'",
              "3, 'C3', 'Other', 8, '1', '1', '03', 'z'"}) {
            execute(
                QStringLiteral("insert into tcombibaseparam (l_param_id, vc_model_code, vc_model_name, l_product_id, "
                               "c_combi_class, c_invest_type, vc_stocktype_right, vc_permit_busin_class) values (%1)")
                    .arg(QString::fromUtf8(row)));
        }
        execute(QStringLiteral("insert into tgroupfundcombi (l_group_id, l_fund_id) values (7, 1)"));
        execute(QStringLiteral("insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id) values (7, 1, 1001)"));
        // Makes the login operator receive rights on new units, limited by the fund row that is
        // added next.
        execute(QStringLiteral("update toperator set c_carightaddbyf = '1' where l_operator_no = 1001"));
        addRight(1001, QStringLiteral("1"), kFund, -1, -1, QStringLiteral("1235"));
        addOperator(2001);
        // Operator 2001 holds role 50, and the parameter below lists that role, which together
        // bring him right 1 on the new unit.
        execute(QStringLiteral("insert into toprolerights (l_operator_no, l_role_id) values (2001, 50)"));
        setParameter(60233, QStringLiteral("50"));
        // Base combi 99 does not exist, so this holder is a leftover that the block has to remove.
        execute(QStringLiteral("insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, "
                               "vc_stockholder_id) values (1, 1001, 99, '1', 'GONE')"));
    }
    // Packs the new combis into one text, so that a single comparison covers their number, order
    // and contents. The inner select sorts first and the outer one joins the rows with commas.
    QString combis() {
        return valueAt(QStringLiteral(
            "select sf_z9_concat(x) from (select vc_combi_no || '/' || vc_combi_name || '/' || c_combi_class || "
            "c_invest_type || vc_stocktype_right || vc_permit_busin_class || c_combi_status || c_join_distribute || "
            "l_setup_date || '/' || l_end_date x from tcombi order by vc_combi_no)"));
    }
    // The ids are given out while the block runs, so the tests have to read them back before they
    // can look up the combi rights.
    std::vector<int> combiIds() {
        std::vector<int> ids;
        const mavu::sql::ResultSet rows =
            database().query("select l_combi_id from tcombi where l_asset_id = 1001 order by vc_combi_no");
        for (size_t i = 0; i < rows.rowCount(); ++i) {
            ids.push_back(int(rows.value(i, 0).toInt()));
        }
        return ids;
    }
};

TEST_F(NewAssetTest, SetsUpTheAssetUnitInOneBlock) {
    run(GetNewAssetSQL(kGroup, kFund, kAsset));
    EXPECT_EQ(valueAt(QStringLiteral("select l_date || ':' || en_ratio || ':' || en_begin_cash || ':' || "
                                     "en_futures_asset from tassetday where l_asset_id = 1001 and l_fund_id = 1")),
              QStringLiteral("20261224:100:0:0"));
    // The first entry splits into the number N1001_A1, the name Alpha_Model1, then class 1, type
    // 2, security types 01, business class x, status 1, distribution 1 and the date 20261224, and
    // after the slash the end date 0.
    EXPECT_EQ(combis(),
              QStringLiteral("N1001_A1/Alpha_Model1/1201x1120261224/0,N1001_B2/Alpha_Model2/2102y1120261224/0"));
    EXPECT_EQ(valueAt(QStringLiteral("select count(*) from tentruststockholder")), QStringLiteral("0"));

    const std::vector<int> ids = combiIds();
    // Stops the test if a combi is missing or left over, as the loop below would otherwise check
    // too few rows or the wrong ones.
    ASSERT_EQ(ids.size(), 2u);
    // The login operator receives rights on new asset units and combis of its funds.
    EXPECT_EQ(rightsOf(1001, QStringLiteral("2"), kFund, kAsset, -1), QStringLiteral("1235"));
    // The role operator gets right "1" on every layer.
    EXPECT_EQ(rightsOf(2001, QStringLiteral("1"), kFund, -1, -1), QStringLiteral("1"));
    EXPECT_EQ(rightsOf(2001, QStringLiteral("2"), kFund, kAsset, -1), QStringLiteral("1"));
    for (const int combi : ids) {
        EXPECT_EQ(rightsOf(1001, QStringLiteral("3"), kFund, kAsset, combi), QStringLiteral("1235"));
        EXPECT_EQ(rightsOf(2001, QStringLiteral("3"), kFund, kAsset, combi), QStringLiteral("1"));
    }
    // Two operators with four rows each: one for the fund, one for the asset unit and one for each
    // of the two combis. The login operator's fund row was already there.
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from topfundright")), 8);
}

TEST_F(NewAssetTest, TheLayerCapKeepsRightsOnTheFund) {
    // The combis are still to be created, but no rights may be written below the fund layer.
    setParameter(40112, QStringLiteral("1"));
    run(GetNewAssetSQL(kGroup, kFund, kAsset));
    EXPECT_EQ(rightsOf(2001, QStringLiteral("1"), kFund, -1, -1), QStringLiteral("1"));
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from topfundright where c_layer <> '1'")), 0);
}

TEST_F(NewAssetTest, TradingOperatorsGetInheritedRightsOnEveryLayer) {
    // Brings in the operators listed in toptradeinfo. The role list is emptied next, so that 2002
    // can have his rights only from this path.
    setParameter(20401, QStringLiteral("1"));
    setParameter(60233, QString());
    addOperator(2002);
    execute(QStringLiteral("insert into toptradeinfo (l_operator_no) values (2002)"));
    run(GetNewAssetSQL(kGroup, kFund, kAsset));
    EXPECT_EQ(rightsOf(2002, QStringLiteral("1"), kFund, -1, -1), QStringLiteral("123"));
    EXPECT_EQ(rightsOf(2002, QStringLiteral("2"), kFund, kAsset, -1), QStringLiteral("123"));
    // Right 5 appears on the combi layer alone, as with the other inherited rights. One combi is
    // enough here, since the test above checks both.
    EXPECT_EQ(rightsOf(2002, QStringLiteral("3"), kFund, kAsset, combiIds().front()), QStringLiteral("1235"));
    EXPECT_EQ(rightsOf(1001, QStringLiteral("1"), kFund, -1, -1), QStringLiteral("1235")); // already held
}

TEST_F(NewAssetTest, AFailureLeavesNothingBehind) {
    // Replaces the procedure that the block calls with one that fails. The error reaches the
    // block's exception branch, which rolls back and raises again, so run throws.
    database().registerProcedure(
        "sp_refresh_tradeseat", [](mavu::sql::ProcedureCall&) { throw mavu::sql::SqlError(QStringLiteral("forced")); });
    EXPECT_THROW(run(GetNewAssetSQL(kGroup, kFund, kAsset)), MavuError);
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from tassetday")), 0);
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from tcombi")), 0);
    // One holder and one right are the rows written by SetUp. They have to survive, since the
    // rollback covers the block's own work and not what came before.
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from tentruststockholder")), 1);
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from topfundright")), 1);
}

TEST_F(NewAssetTest, ARoleListThatIsNoNumberListIsRefused) {
    setParameter(60233, QStringLiteral("50) or (1=1"));
    // The refusal comes while the text is being built, so there is no need for run here. The
    // parameter goes into a list of numbers, and a text with brackets and words is not one.
    EXPECT_THROW(GetNewAssetSQL(kGroup, kFund, kAsset), MavuError);
}

// ---- GetDefaultAssetCombiSQL ----------------------------------------------------------------------

struct DefaultCase : testsupport::LabelledCase {
    QStringList setup;
    // The asset unit proposed by the caller, or 0 for none.
    int assetId;
    /// The fund's default asset unit and combi after the repair, "asset:combi".
    QString expected;
    /// Statements run in the repair's block before it.
    QString before = QString();
};

class DefaultAssetCombiTest : public SysMgrPublicFixture, public testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultAssetCombiTest, PointsTheDefaultsAtUsableUnits) {
    // The fund has to exist before the setup runs, because several cases update its default
    // columns.
    addFund(kFund);
    for (const QString& sql : GetParam().setup) {
        execute(sql);
    }
    // The texts are joined before they are wrapped, so both run in one block. The repair therefore
    // has to see changes that are not yet committed.
    ExecuteSQLCmd(WrapSQLBlock(GetParam().before + GetDefaultAssetCombiSQL(kFund, GetParam().assetId)));
    EXPECT_EQ(valueAt(QStringLiteral("select l_default_asset || ':' || l_default_combi from tfundinfo")),
              GetParam().expected);
}

// %2 is the status: units with 1 can be used, while those with 2 are closed and cannot serve as a
// default.
const QString kAssetRow =
    QStringLiteral("insert into tasset (l_asset_id, l_fund_id, c_asset_status) values (%1, 1, '%2')");
// %3 decides whether an open combi may be the default: with "a" it can be chosen, with "c" it is
// skipped.
const QString kCombiRow = QStringLiteral("insert into tcombi (l_combi_id, l_fund_id, l_asset_id, c_combi_status, "
                                         "c_futures_invest_type) values (%1, 1, 1001, "
                                         "'%2', '%3')");

// The first open unit is the one with the lowest id: 1003 is inserted before 1002, yet 1002 wins.
// A proposed 1009 is taken without a row of its own in tasset, but it does not displace a default
// that is still open. Open defaults also stay when lower ids such as 1000 and 10000 exist. With
// 10001 closed and 10002 of type c, the combi falls to 10003. Where nothing fits, the default is
// 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultAssetCombiTest,
    testing::Values(
        DefaultCase{"ClosedDefaultWithoutOpenUnit",
                    {kAssetRow.arg(1001).arg(2), QStringLiteral("update tfundinfo set l_default_asset = 1001")},
                    0,
                    QStringLiteral("0:0")},
        DefaultCase{"ClosedDefaultTakesTheFirstOpenUnit",
                    {kAssetRow.arg(1001).arg(2), kAssetRow.arg(1003).arg(1), kAssetRow.arg(1002).arg(1),
                     QStringLiteral("update tfundinfo set l_default_asset = 1001")},
                    0,
                    QStringLiteral("1002:0")},
        DefaultCase{"GivenUnitWins", {kAssetRow.arg(1002).arg(1)}, 1009, QStringLiteral("1009:0")},
        DefaultCase{"OpenDefaultsStay",
                    {kAssetRow.arg(1001).arg(1), kAssetRow.arg(1000).arg(1),
                     kCombiRow.arg(10001).arg(1).arg(QStringLiteral("a")),
                     kCombiRow.arg(10000).arg(1).arg(QStringLiteral("a")),
                     QStringLiteral("update tfundinfo set l_default_asset = 1001, l_default_combi = 10001")},
                    1009,
                    QStringLiteral("1001:10001")},
        DefaultCase{"CombiSkipsClosedAndFuturesHedging",
                    {kAssetRow.arg(1001).arg(1), kCombiRow.arg(10001).arg(2).arg(QStringLiteral("a")),
                     kCombiRow.arg(10002).arg(1).arg(QStringLiteral("c")),
                     kCombiRow.arg(10003).arg(1).arg(QStringLiteral("a")),
                     QStringLiteral("update tfundinfo set l_default_asset = 1001, l_default_combi = 10001")},
                    0,
                    QStringLiteral("1001:10003")},
        DefaultCase{"SeesTheDeletesBeforeItInItsBlock",
                    {kAssetRow.arg(1001).arg(1), kCombiRow.arg(10001).arg(1).arg(QStringLiteral("a")),
                     kCombiRow.arg(10002).arg(1).arg(QStringLiteral("a")),
                     QStringLiteral("update tfundinfo set l_default_asset = 1001, l_default_combi = 10001")},
                    0,
                    QStringLiteral("1001:10002"),
                    QStringLiteral(" delete from tcombi where l_combi_id = 10001;")},
        DefaultCase{"NothingToPointAt", {}, 0, QStringLiteral("0:0")}),
    byLabel<DefaultCase>);

// ---- CallDeleteRight and GetLoginOrgID ----------------------------------------------------------

class ServiceCallTest : public SysMgrPublicFixture {
protected:
    // The interceptor is static and would outlive the test, and it holds references to the test's
    // local variables. It has to be taken away before another test can make a service call.
    void TearDown() override {
        ServiceRegistry::setInterceptor(nullptr);
        SysMgrPublicFixture::TearDown();
    }
};

TEST_F(ServiceCallTest, DeleteRightSendsTheRequestAndReturnsTheResult) {
    QString service;
    QString request;
    // Answers in place of the service and keeps the name and the text of the request. The -3 and
    // the reply are arbitrary and have to reach the caller unchanged.
    ServiceRegistry::setInterceptor([&](const QString&, const QString& name, const QString& text, QString& reply) {
        service = name;
        request = text;
        reply = QStringLiteral("没有权限");
        return -3;
    });
    QString reply;
    EXPECT_EQ(CallDeleteRight(QStringLiteral("600000SS"), 2, reply), -3);
    EXPECT_EQ(reply, QStringLiteral("没有权限"));
    EXPECT_EQ(service, QStringLiteral("svr_dele_right"));
    // Reads the request back as a package, so the checks depend on its fields and not on how the
    // text is laid out.
    const TqmPackage packet(request);
    QStringList names;
    for (int i = 0; i < packet.Count(); ++i) {
        names.append(packet.Name(i));
    }
    // Both the names and their order are compared, and the checks by index below rely on that
    // order.
    EXPECT_EQ(names, (QStringList{"l_operator_no", "vc_password", "vc_inter_code", "vc_connection_id",
                                  "vc_computer_name", "vc_mac", "vc_volserial_no", "l_clear_type"}));
    const QString password = packet.Value(1);
    EXPECT_EQ(password, GetDefaultPassword());
    EXPECT_EQ(packet.Value(0), QStringLiteral("1001"));
    EXPECT_EQ(packet.Value(2), QStringLiteral("600000SS"));
    EXPECT_EQ(packet.Value(3), QStringLiteral("0"));
    EXPECT_EQ(packet.Value(4), QStringLiteral("WS-TEST"));
    EXPECT_EQ(packet.Value(7), QStringLiteral("2"));
    // The password has to be in the request but must not turn up in any line of the log. The
    // message prints the line concerned when the check fails.
    for (const HostLogLine& line : hostLog()) {
        EXPECT_FALSE(line.text.contains(password)) << line.text.toStdString();
    }
}

TEST_F(ServiceCallTest, LoginOrgIdComesFromTheCachedOperator) {
    execute(QStringLiteral("update toperator set l_org_id = 12 where l_operator_no = 1001"));
    // The organisation is read from the cached operator, so the cache has to be emptied after the
    // update for the 12 to be seen.
    mavu::memtable::clearAll();
    EXPECT_EQ(GetLoginOrgID(), QStringLiteral("12"));
    EXPECT_TRUE(hostLogHas(5, QStringLiteral("取到的机构ID为：12")));
}

} // namespace
