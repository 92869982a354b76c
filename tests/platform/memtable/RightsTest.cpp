/*
 * Checks the rights of operators on funds, asset units, combis and menus, and their stored
 * settings. The operator comes from mavu::Session, not from an argument, so a test that needs
 * another one sets him before it asks. Rights are merged from his own rows and those of his roles,
 * then read either as a string of right characters or as an SQL condition, which the tests run
 * against the database to see which ids pass. Statements sent through execute bypass the cache, so
 * rights already read need a refresh to show them.
 */
#include <vector>

#include "MemtableFixture.h"
#include "platform/base/MavuError.h"
#include "platform/base/Session.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"
#include "tests/support/LabelledCase.h"

namespace {

/// An operator, a fund right and the funds the right condition lets through.
struct FundRightCase : testsupport::LabelledCase {
    int operatorNo;
    const char* right;
    std::vector<int> funds;
};

class FundRightTest : public MemtableFixture, public testing::WithParamInterface<FundRightCase> {
protected:
    // Judges the condition by its effect, not its text. Ordering by id makes the result comparable
    // with the expected list.
    std::vector<int> fundsPassing(const QString& condition) {
        const mavu::sql::ResultSet rows = database().query(
            ("select l_fund_id from tfundinfo a where " + condition + " order by l_fund_id").toStdString());
        std::vector<int> funds;
        for (size_t i = 0; i < rows.rowCount(); ++i) {
            funds.push_back(rows.value(i, 0).toVariant().toInt());
        }
        return funds;
    }
};

TEST_P(FundRightTest, ConditionLetsOnlyThePermittedFundsThrough) {
    const FundRightCase& c = GetParam();
    // Must come before the condition is built, because GetRightLimitSQL takes no operator and uses
    // the one in the session.
    mavu::Session::setOperator(c.operatorNo, QString());
    const QString condition = FundInfo().GetRightLimitSQL(QStringLiteral("a.l_fund_id"), QString::fromLatin1(c.right));
    EXPECT_EQ(fundsPassing(condition), c.funds) << condition.toStdString();
}

// Several right characters must all be held: right 1 gives funds 1 and 2, right 3 gives fund 1,
// and 13 gives only fund 1. An empty right, a right without holders and operator 0 let no fund
// through, yet still yield a condition that runs.
INSTANTIATE_TEST_SUITE_P(
    Operators, FundRightTest,
    testing::Values(FundRightCase{{"OwnRows"}, 1001, "1", {1, 2}}, FundRightCase{{"OwnAndRoleRows"}, 1001, "2", {1, 3}},
                    FundRightCase{{"RoleRowOnly"}, 1001, "3", {1}},
                    FundRightCase{{"BothRightsOnOneFund"}, 1001, "13", {1}},
                    FundRightCase{{"RightNobodyHolds"}, 1001, "5", {}}, FundRightCase{{"EmptyRight"}, 1001, "", {}},
                    FundRightCase{{"AnotherOperator"}, 1002, "1", {4}}, FundRightCase{{"NoLoginOperator"}, 0, "1", {}}),
    testsupport::byLabel);

using mavu::memtable::RightLayer;

/// An operator, a unit of a layer and the right characters he holds on it.
struct UnitRightCase : testsupport::LabelledCase {
    int operatorNo;
    RightLayer layer;
    int id;
    // Compared as a whole string, so the order of the characters counts as well.
    const char* rights;
};

class UnitRightTest : public MemtableFixture, public testing::WithParamInterface<UnitRightCase> {};

TEST_P(UnitRightTest, RightsOfMergeTheOperatorsAndHisRolesRowsOfTheLayer) {
    const UnitRightCase& c = GetParam();
    mavu::Session::setOperator(c.operatorNo, QString());
    EXPECT_EQ(FundInfo().rights().rightsOf(c.layer, c.id), QString::fromLatin1(c.rights));
    // The overload without a layer must answer for the fund layer.
    if (c.layer == RightLayer::Fund) {
        EXPECT_EQ(FundInfo().rights().rightsOf(c.id), QString::fromLatin1(c.rights));
    }
}

// Fund 1 yields 123 because own and role rows are joined into one string. The layers stay apart:
// operator 1001 holds rights on fund 1, but the same number asked as an asset unit gives an empty
// string.
INSTANTIATE_TEST_SUITE_P(
    Units, UnitRightTest,
    testing::Values(UnitRightCase{{"fund_own_row"}, 1001, RightLayer::Fund, 2, "1"},
                    UnitRightCase{{"fund_own_and_role_rows"}, 1001, RightLayer::Fund, 1, "123"},
                    UnitRightCase{{"fund_role_row_only"}, 1001, RightLayer::Fund, 3, "2"},
                    UnitRightCase{{"fund_of_a_role_he_lacks"}, 1001, RightLayer::Fund, 5, ""},
                    UnitRightCase{{"asset_unit_row_is_no_fund_right"}, 1001, RightLayer::Fund, 4, ""},
                    UnitRightCase{{"fund_of_another_operator"}, 1002, RightLayer::Fund, 4, "12"},
                    UnitRightCase{{"asset_unit_own_row"}, 1001, RightLayer::Asset, 41, "1"},
                    UnitRightCase{{"asset_unit_role_row"}, 1001, RightLayer::Asset, 42, "3"},
                    UnitRightCase{{"fund_row_is_no_asset_unit_right"}, 1001, RightLayer::Asset, 1, ""},
                    UnitRightCase{{"combi_own_and_role_rows"}, 1001, RightLayer::Combi, 411, "125"},
                    UnitRightCase{{"combi_of_another_operator"}, 1002, RightLayer::Combi, 411, ""},
                    UnitRightCase{{"no_login_operator"}, 0, RightLayer::Fund, 1, ""}),
    testsupport::byLabel);

/// An operator, an asset-unit right and the unit ids the condition with the all-units row lets through.
struct AllUnitsRightCase : testsupport::LabelledCase {
    int operatorNo;
    const char* right;
    std::vector<int> units;
};

class AllUnitsRightTest : public MemtableFixture, public testing::WithParamInterface<AllUnitsRightCase> {};

// The inline rows hold the all-units id -1, the units 41 and 42, and 7, on which no case expects a
// right. A condition that let everything through would show up as a 7 in the result.
TEST_P(AllUnitsRightTest, ConditionAdmitsTheRowForEveryUnitBesideThePermittedUnits) {
    const AllUnitsRightCase& c = GetParam();
    mavu::Session::setOperator(c.operatorNo, QString());
    const QString condition = AssetRightOrAllUnitsSQL(QStringLiteral("l_asset_id"), QString::fromLatin1(c.right));
    const mavu::sql::ResultSet rows = database().query(
        ("select l_asset_id from (select -1 l_asset_id from dual union all select 41 from dual union all select 42 "
         "from dual union all select 7 from dual) where " +
         condition + " order by l_asset_id")
            .toStdString());
    std::vector<int> units;
    for (size_t i = 0; i < rows.rowCount(); ++i) {
        units.push_back(rows.value(i, 0).toVariant().toInt());
    }
    EXPECT_EQ(units, c.units) << condition.toStdString();
}

// The -1 row passes even for operator 0 or a right that nobody holds, whereas the fund condition
// above lets nothing through in such cases.
INSTANTIATE_TEST_SUITE_P(Operators, AllUnitsRightTest,
                         testing::Values(AllUnitsRightCase{{"OwnUnitRow"}, 1001, "1", {-1, 41}},
                                         AllUnitsRightCase{{"RoleUnitRow"}, 1001, "3", {-1, 42}},
                                         AllUnitsRightCase{{"RightNobodyHolds"}, 1001, "5", {-1}},
                                         AllUnitsRightCase{{"NoLoginOperator"}, 0, "1", {-1}}),
                         testsupport::byLabel);

using RightsTest = MemtableFixture;

// One id list mixes a fund, two asset units and a combi, so a condition that took rights from the
// wrong layer would let a wrong id pass. Right 3 shows it: it admits asset unit 42 but no combi.
TEST_F(RightsTest, TheAssetUnitAndCombiConditionsLetTheUnitsOfTheirLayerThrough) {
    const auto passing = [this](const QString& condition) {
        const mavu::sql::ResultSet rows = database().query(
            ("select id from (select 1 id from dual union all select 41 from dual union all select 42 from dual "
             "union all select 411 from dual) where " +
             condition + " order by id")
                .toStdString());
        std::vector<int> ids;
        for (size_t i = 0; i < rows.rowCount(); ++i) {
            ids.push_back(rows.value(i, 0).toVariant().toInt());
        }
        return ids;
    };
    EXPECT_EQ(passing(Asset().GetRightLimitSQL(QStringLiteral("id"), QStringLiteral("1"))), std::vector<int>{41});
    EXPECT_EQ(passing(Asset().GetRightLimitSQL(QStringLiteral("id"), QStringLiteral("3"))), std::vector<int>{42});
    EXPECT_EQ(passing(Combi().GetRightLimitSQL(QStringLiteral("id"), QStringLiteral("5"))), std::vector<int>{411});
    EXPECT_TRUE(passing(Combi().GetRightLimitSQL(QStringLiteral("id"), QStringLiteral("3"))).empty());
}

TEST_F(RightsTest, TheOperatorsFundListHoldsTheFundsOfTheRightInFundOrder) {
    const auto ids = [](const QString& list) {
        QStringList funds;
        // Each item starts with the fund id up to the first bar, and only that part is compared,
        // so the names do not matter here.
        for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) {
            funds.append(item.section(u'|', 0, 0));
        }
        return funds;
    };
    EXPECT_EQ(ids(FundInfo().GetFundIdNameList(QStringLiteral("1"), QStringLiteral(","))), QStringList({"1", "2"}));
    EXPECT_EQ(ids(FundInfo().GetFundIdNameList(QStringLiteral("2"), QStringLiteral(","))), QStringList({"1", "3"}));
    EXPECT_TRUE(FundInfo().GetFundIdNameList(QStringLiteral("5"), QStringLiteral(",")).isEmpty());
}

// A text that would join a second test to the condition must throw, not come back as a wider
// condition.
TEST_F(RightsTest, TheAllUnitsConditionRefusesAnythingButAColumnName) {
    EXPECT_THROW(AssetRightOrAllUnitsSQL(QStringLiteral("1=1 or l_asset_id"), QStringLiteral("1")), MavuError);
}

TEST_F(RightsTest, RightConditionOverManyFundsRunsInChunks) {
    // A single transaction covers the 2500 inserts, funds 101 to 2600. They precede the first
    // rights read of the test, so no refresh is needed.
    database().begin();
    for (int fund = 101; fund <= 2600; ++fund) {
        execute(QStringLiteral("insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) "
                               "values (-1, 1001, '1', %1, '4')")
                    .arg(fund));
    }
    database().commit();
    const QString condition = FundInfo().GetRightLimitSQL(QStringLiteral("l_fund_id"), QStringLiteral("4"));
    // The 2500 ids must be spread over three lists, as some databases limit the length of one
    // list.
    EXPECT_EQ(condition.count(QStringLiteral(" in (")), 3);
    // Every fund must be found across the lists: a chunk lost or cut short at a boundary would
    // lower the count.
    const mavu::sql::ResultSet rows =
        database().query(("select count(*) from topfundright where c_layer = '1' and " + condition).toStdString());
    EXPECT_EQ(rows.value(0, 0).toVariant().toInt(), 2500);
}

TEST_F(RightsTest, RightsOfFollowARefreshOfTheRightTable) {
    EXPECT_EQ(FundInfo().rights().rightsOf(RightLayer::Combi, 411), QStringLiteral("125"));
    // Changes only the operator's own row, the one with role -1. The role's 2 and 5 remain, so
    // after the refresh the merged rights go from 125 to 325.
    execute(QStringLiteral("update topfundright set vc_rights = '3' where l_basecombi_id = 411 and l_role_id = -1"));
    EXPECT_EQ(FundInfo().rights().rightsOf(RightLayer::Combi, 411), QStringLiteral("125")) << "cached until refreshed";
    RefreshTabmem(QStringLiteral("topfundright|0"));
    EXPECT_EQ(FundInfo().rights().rightsOf(RightLayer::Combi, 411), QStringLiteral("325"));
}

TEST_F(RightsTest, RightConditionRefusesAnythingButAColumnName) {
    EXPECT_THROW(FundInfo().GetRightLimitSQL(QStringLiteral("l_fund_id) or (1=1"), QStringLiteral("1")), MavuError);
    EXPECT_THROW(FundInfo().GetRightLimitSQL(QString(), QStringLiteral("1")), MavuError);
}

// An unknown menu gives an empty string, not an error. The operator can change without a refresh:
// the next call already answers for 1002.
TEST_F(RightsTest, ExtraRightsMergeTheOperatorsAndHisRolesRows) {
    EXPECT_EQ(MenuRight().GetExtraRight(QStringLiteral("1502")), QStringLiteral("19D"));
    EXPECT_EQ(MenuRight().GetExtraRight(QStringLiteral("9999")), QString());
    mavu::Session::setOperator(1002, QString());
    EXPECT_EQ(MenuRight().GetExtraRight(QStringLiteral("1502")), QStringLiteral("4"));
}

/// A menu, a right and whether operator 1001 holds it.
struct ExtraRightCase : testsupport::LabelledCase {
    const char* menu;
    const char* right;
    bool held;
};

class ExtraRightTest : public MemtableFixture, public testing::WithParamInterface<ExtraRightCase> {};

TEST_P(ExtraRightTest, HaveExtraRight) {
    const ExtraRightCase& c = GetParam();
    EXPECT_EQ(MenuRight().HaveExtraRight(QString::fromLatin1(c.menu), QString::fromLatin1(c.right)), c.held);
}

// Right 4 on menu 1502 belongs to operator 1002 and must not count for 1001. An empty right counts
// as not held, even on a menu he has.
INSTANTIATE_TEST_SUITE_P(Menus, ExtraRightTest,
                         testing::Values(ExtraRightCase{{"OwnRight"}, "1502", "1", true},
                                         ExtraRightCase{{"RoleRight"}, "1502", "D", true},
                                         ExtraRightCase{{"RightOfAnotherRole"}, "1502", "E", false},
                                         ExtraRightCase{{"RightOfAnotherOperator"}, "1502", "4", false},
                                         ExtraRightCase{{"MenuOnlyThroughTheRole"}, "1604", "3", true},
                                         ExtraRightCase{{"MenuNotGranted"}, "9999", "1", false},
                                         ExtraRightCase{{"EmptyRight"}, "1502", "", false}),
                         testsupport::byLabel);

TEST_F(RightsTest, OpConfigureRoundTripThroughTheDatabase) {
    OpConfigure().SetOpConfigure(QStringLiteral("CSI_BOND_IMPORT"), QStringLiteral("MARKET"), QStringLiteral("1,2"), 1);
    EXPECT_EQ(OpConfigure().GetOpConfigure(QStringLiteral("CSI_BOND_IMPORT"), QStringLiteral("MARKET")),
              QStringLiteral("1,2"));
    // Setting the same pair of keys again replaces the value, which the single row below confirms.
    OpConfigure().SetOpConfigure(QStringLiteral("CSI_BOND_IMPORT"), QStringLiteral("MARKET"), QStringLiteral("5"), 0);
    EXPECT_EQ(OpConfigure().GetOpConfigure(QStringLiteral("CSI_BOND_IMPORT"), QStringLiteral("MARKET")),
              QStringLiteral("5"));
    EXPECT_EQ(OpConfigure().GetOpConfigure(QStringLiteral("CSI_BOND_IMPORT"), QStringLiteral("OTHER")), QString());

    const mavu::sql::ResultSet rows =
        database().query("select l_role_id, l_operator_no, vc_key_value, c_key_status from topconfigure");
    ASSERT_EQ(rows.rowCount(), 1u);
    // The setting is stored under role -1 and the logged-in operator, so it is his own rather than
    // a role's.
    EXPECT_EQ(rows.value(0, 0).toVariant().toInt(), -1);
    EXPECT_EQ(rows.value(0, 1).toVariant().toInt(), 1001);
    EXPECT_EQ(rows.value(0, 2).toVariant().toString(), QStringLiteral("5"));
    EXPECT_EQ(rows.value(0, 3).toVariant().toString(), QStringLiteral("0"));

    // Without emptying the cache the next read could be answered from memory and would not prove
    // that the value was stored.
    mavu::memtable::clearAll();
    EXPECT_EQ(OpConfigure().GetOpConfigure(QStringLiteral("CSI_BOND_IMPORT"), QStringLiteral("MARKET")),
              QStringLiteral("5"));
    mavu::Session::setOperator(1002, QString());
    EXPECT_EQ(OpConfigure().GetOpConfigure(QStringLiteral("CSI_BOND_IMPORT"), QStringLiteral("MARKET")), QString());
}

TEST_F(RightsTest, OpConfigureNeedsALoginOperator) {
    // A setting is stored under the operator's number, so with no one logged in the call must
    // throw.
    mavu::Session::clear();
    EXPECT_THROW(OpConfigure().SetOpConfigure(QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("v"), 1),
                 MavuError);
}

} // namespace
