#include "structure/common/AssetOptSQL.h"

#include <memory>

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/holdings/common/HoldingsFixture.h"

namespace {

class AssetOptSQLTest : public HoldingsFixture {
protected:
    AssetOptSQLTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/assetunits.sql")) {}

    static QStringList firstColumn(const QString& sql) {
        QStringList lines;
        for (const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(sql); !query->Eof(); query->Next()) {
            lines.append(query->Fields(0)->AsString());
        }
        return lines;
    }
};

struct BranchCase {
    const char* name;
    const char* fund;
    const char* brokerType;
    const char* org;
    QStringList branches;
};

class AssetBranchListTest : public AssetOptSQLTest, public testing::WithParamInterface<BranchCase> {};

TEST_P(AssetBranchListTest, ListsBranchZeroAndTheBrokersSignedForTheFund) {
    const BranchCase& c = GetParam();
    EXPECT_EQ(firstColumn(AssetBranchListSQL(QString::fromLatin1(c.fund), QString::fromLatin1(c.brokerType),
                                             QString::fromLatin1(c.org))),
              c.branches);
}

// Fund 5 is listed in "5,6" but not in "15,25"; branch 0 is offered on both sides.
const BranchCase kBranchCases[] = {
    {"ExchangeBranchesOfFundFive", "5", "1", "0", {"0", "1", "4"}},
    {"ExchangeBranchesOfFundFifteen", "15", "1", "0", {"0", "1", "3"}},
    {"DerivativeBranches", "5", "2", "0", {"0", "2"}},
    {"AnotherOrganisationKeepsBranchZero", "5", "1", "7", {"0"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, AssetBranchListTest, testing::ValuesIn(kBranchCases),
                         [](const testing::TestParamInfo<BranchCase>& info) { return info.param.name; });

TEST_F(AssetOptSQLTest, CounterAccountsOfABranch) {
    EXPECT_EQ(firstColumn(CounterAccountListSQL(QStringLiteral("1"), QStringLiteral("0"), QString())),
              QStringList({"8001", "8002"}));
    EXPECT_TRUE(firstColumn(CounterAccountListSQL(QStringLiteral("1"), QStringLiteral("3"), QString())).isEmpty());
}

TEST_F(AssetOptSQLTest, TheUnitRowCarriesItsCollectCurrencyAmounts) {
    const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(AssetRowSQL(QStringLiteral("11")));
    ASSERT_FALSE(query->Eof());
    EXPECT_EQ(query->FieldByName(QStringLiteral("en_ratio"))->AsString(), QStringLiteral("10"));
    EXPECT_EQ(query->FieldByName(QStringLiteral("branch_qh"))->AsString(), QStringLiteral("0"));
    EXPECT_EQ(firstColumn(AssetLogRowSQL(QStringLiteral("11"))), QStringList({"1"}));
}

struct HiddenCase {
    const char* name;
    TAssetPageSwitches switches;
    const char* tags;
};

TAssetPageSwitches switches(bool add, bool custodian, bool foreign) {
    TAssetPageSwitches s;
    s.addMode = add;
    s.custodianMode = custodian;
    s.foreignFund = foreign;
    s.noValuationSet = true;
    return s;
}

class AssetHiddenTagsTest : public testing::TestWithParam<HiddenCase> {};

TEST_P(AssetHiddenTagsTest, HidesTheTagsOfTheConfiguration) {
    EXPECT_EQ(AssetPageHiddenTags(GetParam().switches), QString::fromLatin1(GetParam().tags));
}

const HiddenCase kHiddenCases[] = {
    {"AddWithCustodianMode", switches(true, true, false),
     "6,7,8,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,51,52,53,54,55,56,60,61,62,63,64"},
    {"ModifyForeignWithCustodianModeShowsTheCustodian", switches(false, true, true),
     "7,8,18,19,20,21,26,27,28,29,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,51,52,53,54,55,56,60,61,"
     "62,63,64"},
    {"CustodianModeOffHidesTheCustodianToo", switches(true, false, true),
     "6,7,8,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,51,52,53,54,55,56,60,61,62,63,64"},
};

INSTANTIATE_TEST_SUITE_P(Cases, AssetHiddenTagsTest, testing::ValuesIn(kHiddenCases),
                         [](const testing::TestParamInfo<HiddenCase>& info) { return info.param.name; });

TEST(AssetLogTextTest, TheAddTextFollowsTheLabelsCharacterForCharacter) {
    QStringList values;
    for (int item = 1; item <= 43; ++item) {
        values.append(QStringLiteral("v%1").arg(item));
    }
    values[4] = QStringLiteral("1");  // overdraft allowed
    values[8] = QString();            // asset type empty
    values[17] = QString();           // intrabank number empty
    values[27] = QStringLiteral("0"); // not in custody
    values[29] = QStringLiteral("1"); // cash pool
    const QString text = AssetLogPart(TAssetLogPart::Add, values, QStringLiteral("基金"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("单元序号：v1,单元名称：v2,基金序号：v3,资产单元状态：v4,"
                                               "资金管理类允许透支:允许,允许透支业务：v6,")));
    EXPECT_TRUE(text.contains(QStringLiteral("资产类型: 空,")));
    EXPECT_TRUE(text.contains(QStringLiteral("资金帐号: v12,资金帐号密码: **********,期货分仓营业部：v14,")));
    EXPECT_TRUE(text.contains(QStringLiteral("资金账号：v15,资金账号密码：**********,银行账号：v17,银联号：空,")));
    EXPECT_TRUE(text.contains(QStringLiteral("账户是否托管: 未托管,估值帐套编号：v29,是否资金池：是,")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("极速交易: v42,备注：v43.")));
}

TEST(AssetLogTextTest, TheBeforePartLeavesOutTheSwitchesAndEndsWithASemicolon) {
    QStringList values(43);
    values[0] = QStringLiteral("11");
    values[42] = QStringLiteral("旧备注");
    const QString text = AssetLogPart(TAssetLogPart::Before, values, QStringLiteral("基金"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("修改前:单元序号：11,")));
    EXPECT_TRUE(text.contains(QStringLiteral("资金管理类允许透支：不允许,允许透支业务:,")));
    // No "空" for the intrabank number in the before part; the switches of items 32 to 42 are not in it.
    EXPECT_TRUE(text.contains(QStringLiteral("银联号：,支付系统号：,")));
    EXPECT_FALSE(text.contains(QStringLiteral("极速交易")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("指令分仓机构: ,备注：旧备注;")));
}

TEST(AssetLogTextTest, FundAssetDefaultsByDataType) {
    EXPECT_EQ(FundAssetDefaultValues(QStringLiteral("NUMBER,VARCHAR2,DATE,CHAR")), QStringLiteral("0,'','',NULL"));
}

TEST(AssetLogTextTest, GeneralFloatTextKeepsFifteenDigits) {
    EXPECT_EQ(GeneralFloatText(0.125), QStringLiteral("0.125"));
    EXPECT_EQ(GeneralFloatText(12.5 / 100 * 100), QStringLiteral("12.5"));
    EXPECT_EQ(GeneralFloatText(-2.5), QStringLiteral("-2.5"));
    EXPECT_EQ(GeneralFloatText(0), QStringLiteral("0"));
}

} // namespace
