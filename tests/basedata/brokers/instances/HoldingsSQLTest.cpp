#include "basedata/brokers/instances/HoldingsSQL.h"

#include <gtest/gtest.h>

#include "tests/basedata/brokers/instances/HoldingsFixture.h"

namespace {

class HoldingsSQLTest : public HoldingsFixture {
protected:
    /// The holding list of operator 1001 under the condition string: instance, account and security of each row.
    QStringList listed(const QString& conditions) {
        return rows(QStringLiteral("select l_instance_id, l_account_id, vc_inter_code from (") + HoldingListSQL(1001) +
                    HoldingConditionText(conditions) + QStringLiteral(") order by 1, 2, 3"));
    }
};

TEST_F(HoldingsSQLTest, TheSourceListOffersTheMovableQuantityOfEachHolding) {
    // S1: 100 less 10 frozen less 20 bought today; inside one combi today's buys move too.
    const TTransferSide side{11, QStringLiteral("A1"), 101};
    const QString columns = QStringLiteral("select vc_inter_code, l_enable_amount, vc_move_type, en_last_price from (");
    EXPECT_EQ(rows(columns + InstanceHoldingSQL(1, side, false) + u')'),
              QStringList({"S1|70|2-最新价|12.5", "SR|4|2-最新价|4000"}));
    EXPECT_EQ(rows(columns + InstanceHoldingSQL(1, side, true) + u')'),
              QStringList({"S1|90|2-最新价|12.5", "SR|4|2-最新价|4000"}));
    // Another account's combi holds none of them.
    EXPECT_TRUE(rows(InstanceHoldingSQL(1, {11, QStringLiteral("A2"), 102}, false)).isEmpty());
}

TEST_F(HoldingsSQLTest, TheTargetListOfACombiShowsWhatTheInstancesLeaveFree) {
    // C101 holds 500 S1 of which instances 1, 2 and 4 hold 130; 10 SR of which 4.
    EXPECT_EQ(rows(QStringLiteral("select vc_inter_code, l_current_amount from (") +
                   TargetHoldingSQL(0, {11, QStringLiteral("A1"), 101}) + u')'),
              QStringList({"S1|370", "SR|6"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_inter_code, l_current_amount from (") +
                   TargetHoldingSQL(2, {11, QStringLiteral("A1"), 101}) + u')'),
              QStringList({"S1|30"}));
}

TEST_F(HoldingsSQLTest, AHoldingIsListedOncePerVisibleAccountZeroQuantitiesIncluded) {
    EXPECT_EQ(listed(QString()),
              QStringList({"1|21|S1", "1|21|SR", "1|24|S1", "1|24|SR", "2|21|S1", "2|24|S1", "4|21|S1", "4|24|S1"}));
}

TEST_F(HoldingsSQLTest, TheQueryConditionsNarrowTheListAndTakeTextsLiterally) {
    struct Case {
        const char* conditions;
        QStringList expected;
    };
    const Case cases[] = {
        {"11|21||||||", {"1|21|S1", "1|21|SR", "2|21|S1", "4|21|S1"}},
        {"|24|2|||||", {"2|24|S1"}},
        {"||||SR|||", {"1|21|SR", "1|24|SR"}},
        {"|21|||S1|H1|T1|", {"1|21|S1", "2|21|S1", "4|21|S1"}},
        {"|||||||a'b", {"4|21|S1", "4|24|S1"}},
        {"|||||||'", {"4|21|S1", "4|24|S1"}},
        // A quote in a text cannot end the literal; an id that is no number matches nothing.
        {"|||||H1' or '1'='1||", {}},
        {"1 or 1=1|||||||", {}},
        // Typed wildcards match only themselves.
        {"|||||||I_", {}},
        {"|||||||%", {}},
        {"||||||||", {"1|21|S1", "1|21|SR", "1|24|S1", "1|24|SR", "2|21|S1", "2|24|S1", "4|21|S1", "4|24|S1"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listed(QString::fromUtf8(c.conditions)), c.expected) << c.conditions;
    }
}

TEST_F(HoldingsSQLTest, TheListCarriesTheDerivedFiguresOfAHolding) {
    // I = 2000, C = 100, S = 100: sold cost 1000, holding cost 1000, unit cost 10, profit 1500 - 1000.
    EXPECT_EQ(rows(QStringLiteral("select moveEnableAmount, TotalCB, CB, YSXSY, vc_invest_name, combi_type, "
                                  "position_flag from (") +
                   HoldingListSQL(1001) +
                   QStringLiteral(") where l_instance_id = 1 and vc_inter_code = 'S1' and "
                                  "l_account_id = 21")),
              QStringList({"70|1000|10|500|可交易|期现套利|1"}));
}

TEST_F(HoldingsSQLTest, OpenInstructionsAreThoseOfTheInstanceStillRunning) {
    EXPECT_EQ(rows(OpenInstructionsSQL(2)), QStringList({"1"}));
    EXPECT_EQ(rows(OpenInstructionsSQL(1)), QStringList({"0"}));
}

TEST(HoldingsRulesTest, TheGridEditsTheQuantityAndPriceTypeAndAGivenPrice) {
    struct Case {
        const char* field;
        const char* priceType;
        bool editable;
    };
    const Case cases[] = {{"L_MOVE_AMOUNT", "2-最新价", true},    {"VC_MOVE_TYPE", "2-最新价", true},
                          {"EN_MOVE_PRICE", "2-最新价", false},   {"EN_MOVE_PRICE", "0-指定价", true},
                          {"L_ENABLE_AMOUNT", "0-指定价", false}, {"c_check_flag", "0-指定价", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(TransferColumnEditable(QString::fromLatin1(c.field), QString::fromUtf8(c.priceType)), c.editable)
            << c.field << ' ' << c.priceType;
    }
}

TEST(HoldingsRulesTest, ATypedPriceIsRefusedWhenEmptyMalformedTooLargeOrNegative) {
    const std::pair<const char*, const char*> cases[] = {{"", "划转价格为空，请重新输入!"},
                                                         {"1.2.3", "划转价格不合法，请重新输入!"},
                                                         {"1e15", "输入的划转价格过大，请重新输入!"},
                                                         {"-0.5", "划转价格为负，请重新输入!"},
                                                         {"999999999999999", ""},
                                                         {"0", ""}};
    for (const auto& [text, refusal] : cases) {
        EXPECT_EQ(TransferPriceRefusal(QString::fromLatin1(text)), QString::fromUtf8(refusal)) << text;
    }
}

TEST(HoldingsRulesTest, TheInvestChangeIsScaledByTheSoldShare) {
    struct Case {
        double current, sold, change, expected;
    };
    const Case cases[] = {{100, 100, 500, 1000},
                          {100, 0, 500, 500},
                          {0, 100, 500, 500},
                          {0, 0, 7, 7},
                          {3, 1, 1, 1.333},
                          // Halves go to the even neighbour: 0.0625 and 0.1875 are exact halves at 3 decimals.
                          {1, 1, 0.03125, 0.062},
                          {1, 1, 0.09375, 0.188}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ScaleInvestAdjustment(c.current, c.sold, c.change), c.expected)
            << c.current << ' ' << c.sold << ' ' << c.change;
    }
}

} // namespace
