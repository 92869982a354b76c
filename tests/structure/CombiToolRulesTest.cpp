/*
 * Checks the rules behind the combi tools: turning typed weights into fractions, limiting markets
 * and cutting long id lists into SQL conditions. The first two are plain calculations, while the
 * id condition is also run against the combis.sql fixture to prove that it selects the right rows.
 */
#include "structure/combi/CombiToolRules.h"

#include <gtest/gtest.h>

#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/structure/QueryRows.h"

namespace {

// Type 4 scales by the sum, so 10 and 30 become 10/40 = 0.25 and 0.75. Type 7 divides by 100,
// whatever the sum. All-zero weights stay zero under type 4 instead of dividing by zero.
TEST(CombiToolRulesTest, TypedWeightsBecomeFractionsByTheCalculationType) {
    struct Case {
        std::vector<double> percents;
        const char* type;
        QStringList fractions;
    } cases[] = {
        {{30, 30}, "4", {"0.500000", "0.500000"}}, {{30, 30}, "7", {"0.300000", "0.300000"}},
        {{10, 30}, "4", {"0.250000", "0.750000"}}, {{0, 0}, "4", {"0.000000", "0.000000"}},
        {{0, 0}, "7", {"0.000000", "0.000000"}},
    };
    for (const Case& c : cases) {
        QStringList texts;
        for (const double fraction : TypedWeightFractions(c.percents, QString::fromLatin1(c.type))) {
            texts.append(WeightFractionText(fraction));
        }
        EXPECT_EQ(texts, c.fractions) << c.type;
    }
}

TEST(CombiToolRulesTest, TargetsKeepTheTemplatesMarketsTheirFundPermits) {
    EXPECT_EQ(PermittedMarkets(QStringLiteral("1234"), QStringLiteral("13")), QStringLiteral("13"));
    // The result follows the order of the first argument: 4 is dropped and 321 remains.
    EXPECT_EQ(PermittedMarkets(QStringLiteral("4321"), QStringLiteral("123")), QStringLiteral("321"));
    EXPECT_EQ(PermittedMarkets(QStringLiteral("1234"), QString()), QString());
}

class CombiIdGroupsTest : public HoldingsFixture {
protected:
    CombiIdGroupsTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/combis.sql")) {}
};

TEST_F(CombiIdGroupsTest, IdsAreCutIntoGroupsOf701ThatTogetherSelectEveryListedCombi) {
    QStringList ids;
    for (int id = 1000; id < 2497; ++id) {
        ids.append(QString::number(id));
    }
    // Three fixture combis: one in the first group, one in the last, one not listed.
    ids.insert(0, QStringLiteral("111"));
    // With 111 in front and 1497 numbers behind it, these two are entries 1499 and 1500 and fall
    // into the last group.
    ids.append({QStringLiteral("113"), QStringLiteral("115")});
    ASSERT_EQ(ids.size(), 1500);
    const QString condition = IdGroupsCondition(ids, QStringLiteral("l_combi_id"));
    EXPECT_EQ(condition.count(QStringLiteral(" or ")), 2);
    const QStringList groups = condition.split(QStringLiteral(" or "));
    std::vector<qsizetype> sizes;
    for (const QString& group : groups) {
        // Each quoted list has a comma before, between and after its ids, so n ids give n + 1
        // commas.
        sizes.push_back(group.section(u'\'', 1, 1).count(u',') - 1);
    }
    EXPECT_EQ(sizes, (std::vector<qsizetype>{701, 701, 98}));
    EXPECT_EQ(
        QueryRows(QStringLiteral("select l_combi_id from tcombi where ") + condition + QStringLiteral(" order by 1")),
        (QStringList{QStringLiteral("111"), QStringLiteral("113"), QStringLiteral("115")}));
}

} // namespace
