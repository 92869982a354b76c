/*
 * Table-driven checks of the free rule functions behind the stock operation dialogs. They are
 * called with plain values, so no database, dialog or fixture is involved. The functions that
 * judge an input return the refusal text, and an empty text means it passes. The loops use EXPECT
 * and stream their inputs, so one failing row is identified and does not hide the rows after it.
 */
#include <gtest/gtest.h>

#include "holdings/positions/dialogs/StockOpRules.h"

namespace {

// 150 in units of 100 is 1.5 units and raises the question. 1.005 in units of 0.01 is 100.5 units
// and raises none, so a plain remainder test would fail that row. A unit of 0 has to answer false.
TEST(StockOpRulesTest, TheUnitQuestionAsksForPartsOfAUnitAndNeverDividesByZero) {
    const struct {
        double quantity;
        double unit;
        bool asks;
    } cases[] = {{150, 100, true}, {200, 100, false}, {1.005, 0.01, false},
                 {1.5, 1, true},   {7, 0.001, false}, {7, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(UnitQuestionNeeded(c.quantity, c.unit), c.asks) << c.quantity << " / " << c.unit;
    }
}

// A combi type of one space counts as blank, just like the empty text, and leaves the security's
// own type in force. Market 7 takes the combi's type, while the rows of markets 1 and 2 ignore it.
TEST(StockOpRulesTest, TheDerivedInvestTypeFollowsMarketAndType) {
    const struct {
        const char* market;
        const char* type;
        const char* combi;
        const char* derived;
    } cases[] = {{"3", "a", "", "a"},  {"3", "a", " ", "a"}, {"7", "a", "c", "c"},
                 {"1", "E", "c", "4"}, {"2", "x", "c", "1"}, {"1", "a", "c", "1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(
            DerivedInvestType(QString::fromLatin1(c.market), QString::fromLatin1(c.type), QString::fromLatin1(c.combi)),
            QString::fromLatin1(c.derived))
            << c.market << c.type;
    }
}

// The same code can change sign with the option flag: 201 gives 1 for the plain security but -1
// for an option with flag 2. Code 211 gives 0, so callers must accept a factor that cancels the
// amount.
TEST(StockOpRulesTest, TheCostSignFollowsTheTable) {
    const struct {
        bool option;
        const char* flag;
        int code;
        bool priceToCost;
        int factor;
    } cases[] = {{false, "1", 202, true, -1}, {false, "2", 212, false, -1}, {false, "1", 201, true, 1},
                 {true, "1", 220, true, -1},  {true, "2", 201, true, -1},   {true, "b", 202, true, 1},
                 {true, "2", 211, true, 0},   {true, "2", 201, false, -1},  {true, "b", 212, false, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(CostFactor(c.option, QString::fromLatin1(c.flag), c.code, c.priceToCost), c.factor)
            << c.option << c.flag << c.code << c.priceToCost;
    }
}

TEST(StockOpRulesTest, OptionPricesKeepTheirTargetTypesDecimals) {
    EXPECT_EQ(OptionPriceRefusal(QStringLiteral("1.23456"), QStringLiteral("01")),
              QStringLiteral("成本单价在最小价差[0.0001]范围外!"));
    EXPECT_TRUE(OptionPriceRefusal(QStringLiteral("1.2345"), QStringLiteral("01")).isEmpty());
    EXPECT_EQ(OptionPriceRefusal(QStringLiteral("1.2345"), QStringLiteral("02")),
              QStringLiteral("成本单价在最小价差[0.001]范围外!"));
    EXPECT_EQ(OptionPriceRefusal(QStringLiteral("1.234"), QStringLiteral("IF")),
              QStringLiteral("成本单价在最小价差[0.01]范围外!"));
    EXPECT_EQ(OptionPriceText(0.5, QStringLiteral("IF")), QStringLiteral("0.50"));
    EXPECT_EQ(OptionPriceText(1234.5, QStringLiteral("01")), QStringLiteral("1,234.5000"));
}

// The sign of the quantity picks the figure to test. For 203 an increase is held against the
// available quantity and a decrease against the frozen one; for 204 only the decrease is limited.
// Using a figure up completely is allowed, as 500 of 500 shows.
TEST(StockOpRulesTest, TheFreezeTableTestsTheRightFigure) {
    const struct {
        int code;
        double quantity;
        double available;
        double frozen;
        double unfrozen;
        const char* refusal;
    } cases[] = {{203, 600, 500, 0, 0, "证券的可用数量小于冻结数量,不允许进行操作!"},
                 {203, 500, 500, 0, 0, ""},
                 {203, -300, 0, 200, 0, "证券的冻结数量不足,不允许进行操作!"},
                 {203, -200, 0, 200, 0, ""},
                 {203, -1, 0, -5, 0, "证券的冻结数量已小于零,不允许进行操作!"},
                 {204, 999999, 0, 0, 0, ""},
                 {204, -10, 0, 0, -1, "证券的解冻数量已小于零,不允许进行操作!"},
                 {204, -10, 0, 0, 5, "证券的解冻数量不足,不允许进行操作!"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FreezeShortfall(c.code, c.quantity, c.available, c.frozen, c.unfrozen), QString::fromUtf8(c.refusal))
            << c.code << " " << c.quantity;
    }
}

TEST(StockOpRulesTest, ADecreaseOfAZeroFigureIsShortAndANegativeOneBelowZero) {
    THoldingFigures figures;
    EXPECT_EQ(ChangeShortfall(202, 1, figures), QStringLiteral("证券的可用数量不足,不允许继续减少!"));
    figures.Available = -1;
    EXPECT_EQ(ChangeShortfall(202, 1, figures), QStringLiteral("证券的可用数量已小于等于零,不允许继续减少!"));
    // A distribution of 10 does not cover a 226 decrease of 10, because the refusal comes from the
    // unfrozen quantity.
    figures.Distribution = 10;
    EXPECT_EQ(ChangeShortfall(226, 10, figures), QStringLiteral("证券的解冻数量不足,不允许继续减少!"));
    // An increase passes even though the available quantity is still -1 here.
    EXPECT_TRUE(ChangeShortfall(201, 1e9, figures).isEmpty());
}

TEST(StockOpRulesTest, TheMemoCarriesTheTdmsRemarkAndGivesItBack) {
    const QString name = QStringLiteral("证券增加(手工)");
    EXPECT_EQ(StockOpMemo(name, QString(), false), name);
    EXPECT_EQ(StockOpMemo(name, QStringLiteral("备注"), false), name + QStringLiteral(":备注"));
    // Sixty characters are cut to 51: 14 + 1 + 51 * 2 = 117 bytes, and one more would make 119.
    // The marker is added after the cut, so it survives a long remark.
    const QString notSent = StockOpMemo(name, QString(60, u'中'), true);
    EXPECT_TRUE(notSent.endsWith(QStringLiteral("(不传TDMS)")));
    EXPECT_EQ(notSent.size(), 9 + 51 + 8); // within 118 bytes: the name's 14, ':' and 51 characters of two
    bool wasNotSent = false;
    EXPECT_EQ(StockOpRemark(StockOpMemo(name, QStringLiteral("x'y"), true), name, wasNotSent), QStringLiteral("x'y"));
    EXPECT_TRUE(wasNotSent);
    // The flag is still true from the call before, so this also proves that it is reset for a memo
    // without the marker.
    EXPECT_EQ(StockOpRemark(name + QStringLiteral(":z"), name, wasNotSent), QStringLiteral("z"));
    EXPECT_FALSE(wasNotSent);
}

} // namespace
