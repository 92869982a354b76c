/*
 * Pins down the functions that decide which fields the combi edit dialog hides and what it queries
 * and logs. The first four tests pass plain strings and flags and compare the whole returned
 * string, so they need no database. The template and risk group tests load combis.sql, insert rows
 * of their own and run the generated SQL through QueryRows, so the statements are judged by the
 * rows they return and not by their wording.
 */
#include "structure/combi/CombiEditRules.h"

#include <gtest/gtest.h>

#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/structure/QueryRows.h"

namespace {

// The initialisers below fill params by position, so the order of its fields matters. The first
// flag is true when adding. The third hides tag 28 when true, while the last three hide 30, 31 and
// 29 when false.
struct HiddenCase {
    const char* name;
    TCombiLayoutParams params;
    const char* hidden;
};

class CombiHiddenTagsTest : public ::testing::TestWithParam<HiddenCase> {};

TEST_P(CombiHiddenTagsTest, HidesTheTagsOfTheModeAndParameters) {
    // The whole string is compared, so the order of the tags counts too: with everything off, 29
    // comes after 31. Invest types "0" and "2" both hide 12 while "1" keeps it, and adding hides 8
    // even with every option on.
    EXPECT_EQ(CombiHiddenTags(GetParam().params), QString::fromLatin1(GetParam().hidden));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CombiHiddenTagsTest,
    ::testing::Values(HiddenCase{"AddWithInvestTypeShown", {true, "1", false, true, true, true}, "8"},
                      HiddenCase{"AddInvestTypeOff", {true, "0", false, true, true, true}, "12,8"},
                      HiddenCase{"ModifyInvestTypeOff", {false, "2", false, true, true, true}, "12"},
                      HiddenCase{"ModifyAllOn", {false, "1", false, true, true, true}, ""},
                      HiddenCase{"FairTradeOff", {false, "1", true, true, true, true}, "28"},
                      HiddenCase{"NoOptionCombis", {false, "1", false, false, true, true}, "30"},
                      HiddenCase{"NoCollateralCombis", {false, "1", false, true, false, true}, "31"},
                      HiddenCase{"NoRiskGroups", {false, "1", false, true, true, false}, "29"},
                      HiddenCase{"AddAllOff", {true, "0", true, false, false, false}, "12,8,28,30,31,29"}),
    [](const ::testing::TestParamInfo<HiddenCase>& info) { return std::string(info.param.name); });

TEST(CombiEditRulesTest, AttributesNarrowTheBusinessClasses) {
    // Attribute 3 gives two classes joined by a comma; 4 and an empty attribute both give an empty
    // string.
    const std::pair<const char*, const char*> cases[] = {{"1", "x"}, {"2", "u"}, {"3", "r,q"}, {"4", ""}, {"", ""}};
    for (const auto& [attribute, classes] : cases) {
        EXPECT_EQ(AttributeBusinessClasses(QString::fromLatin1(attribute)), QString::fromLatin1(classes)) << attribute;
    }
}

TEST(CombiEditRulesTest, MarketStringsBecomeListsWithACommaAfterEachCode) {
    // Each character is one market code and the last gets its comma as well, while an empty string
    // must not turn into a lone comma.
    EXPECT_EQ(MarketCodeList(QStringLiteral("123")), QStringLiteral("1,2,3,"));
    EXPECT_EQ(MarketCodeList(QString()), QString());
}

TEST(CombiEditRulesTest, TheLogTextNamesTheCombiOnlyWhenGivenAndEndsInTheTemplate) {
    const TCombiLogFields fields{{QStringLiteral("组合代码："), QStringLiteral("N1")},
                                 {QStringLiteral("净值比例："), QStringLiteral("0.125")}};
    // The first argument is just the label put before 序号, each field brings its own colon, and an
    // empty template name is written as 空.
    EXPECT_EQ(CombiLogText(QStringLiteral("基金"), QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("7"),
                           fields, QString()),
              QStringLiteral("基金序号：1,资产单元：11,组合序号：7,组合代码：N1,净值比例：0.125,公共模板：空."));
    // An empty combi id drops the whole 组合序号 part, label included.
    EXPECT_EQ(CombiLogText(QStringLiteral("基金"), QStringLiteral("1"), QStringLiteral("11"), QString(), fields,
                           QStringLiteral("公共模板")),
              QStringLiteral("基金序号：1,资产单元：11,组合代码：N1,净值比例：0.125,公共模板：公共模板."));
}

class CombiTemplateListTest : public HoldingsFixture {
protected:
    CombiTemplateListTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/combis.sql")) {}
};

TEST_F(CombiTemplateListTest, ListsThePublicTemplatesTheFundsOwnAndTheGroupsTemplates) {
    // P10 lists funds 1 and 3, P11 only fund 2. G12 belongs to fund 5 but carries l_product_id 3,
    // the number of the group that holds fund 1 with asset unit 11. P9 is not inserted here; it
    // comes with the fixture's data.
    ExecuteSQLCmd(QStringLiteral(
        "begin insert into tcombibaseparam (l_param_id, vc_model_code, vc_model_name, l_fund_id, vc_fund_ids) "
        "values (10, 'P10', '限定模板', -1, '1,3'); "
        "insert into tcombibaseparam (l_param_id, vc_model_code, vc_model_name, l_fund_id, vc_fund_ids) "
        "values (11, 'P11', '他基金模板', -1, '2'); "
        "insert into tcombibaseparam (l_param_id, vc_model_code, vc_model_name, l_fund_id, l_product_id) "
        "values (12, 'G12', '组模板', 5, 3); "
        "insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id) values (3, 1, 11); end;"));
    struct Case {
        bool perFund;
        bool withGroups;
        QStringList rows;
    } cases[] = {
        {false, false, {"P10|限定模板", "P11|他基金模板", "P9|公共模板"}},
        {false, true, {"G12|组模板", "P10|限定模板", "P11|他基金模板", "P9|公共模板"}},
        {true, false, {"P10|限定模板", "P9|公共模板"}},
        {true, true, {"G12|组模板", "P10|限定模板", "P9|公共模板"}},
    };
    for (const Case& c : cases) {
        // The query is made for fund 1: perFund drops P11 and keeps P10, and withGroups adds G12
        // with or without perFund. The rows are expected by code as text, so P9 follows P11.
        EXPECT_EQ(QueryRows(CombiTemplateListSQL(c.perFund, c.withGroups, QStringLiteral("1"), QStringLiteral("111"))),
                  c.rows)
            << c.perFund << c.withGroups;
    }
}

TEST_F(CombiTemplateListTest, RiskGroupsAreThoseOfTypeEWhoseTypeTheOperatorMaintains) {
    ExecuteSQLCmd(QStringLiteral(
        "begin insert into taccountgrouptype (c_group_type, vc_type_name) values ('e', '风控组'); "
        "insert into taccountgrouptype (c_group_type, vc_type_name) values ('3', '客户组'); "
        "insert into taccountgroup (l_group_id, vc_group_name, c_group_type) values (1, '风控一', 'e'); "
        "insert into taccountgroup (l_group_id, vc_group_name, c_group_type) values (2, '风控二', 'e'); "
        "insert into taccountgroup (l_group_id, vc_group_name, c_group_type) values (3, '客户', '3'); "
        "insert into topgrouptyperight (l_operator_no, c_group_type, vc_rights) values (1001, 'e', '12'); "
        "insert into topgrouptyperight (l_operator_no, c_group_type, vc_rights) values (1001, '3', '12'); "
        "insert into topgrouptyperight (l_operator_no, c_group_type, vc_rights) values (1002, 'e', '1'); "
        "insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id) values (2, 1, -1, 111); "
        "end;"));
    // The order by is appended to the returned text, so the statement must not end in one of its
    // own. Group 3 stays out although 1001 holds the same rights on its type.
    EXPECT_EQ(QueryRows(CombiRiskGroupSQL(QStringLiteral("1001")) + QStringLiteral(" order by 1")),
              (QStringList{QStringLiteral("1|风控一"), QStringLiteral("2|风控二")}));
    // Operator 1002 has a row for type e too, but with rights 1 instead of 12, which is not enough
    // to list a group.
    EXPECT_EQ(QueryRows(CombiRiskGroupSQL(QStringLiteral("1002"))), QStringList{});
    // With a combi given, the list shrinks to the groups that contain it: only group 2 has a
    // tgroupfundcombi row for 111.
    EXPECT_EQ(QueryRows(CombiRiskGroupSQL(QStringLiteral("1001"), QStringLiteral("111"))),
              QStringList{QStringLiteral("2|风控二")});
}

} // namespace
