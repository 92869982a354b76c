/*
 * Checks how a security code is scored against masks, rewritten and matched to a model row, and
 * how markets and securities are looked up and admitted to a combi. The mask functions are tested
 * on plain strings, while the other tests go through SysMgrPublicFixture and fill its database
 * with SQL. LookupFixture writes one shared set of markets, securities and pool rows and then
 * clears the memory tables, so that a lookup does not answer from rows read earlier. A test that
 * changes rows afterwards has to clear them again before it calls the code.
 */
#include "common/sysmgr/SysMgrPublic.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "tests/common/SysMgrPublicFixture.h"

#include "tests/support/LabelledCase.h"

namespace {

// Turns a case's label into the last part of the test name. GoogleTest accepts only letters,
// digits and underscores there and needs the names within one suite to differ, so a new case needs
// a fresh label without spaces or punctuation.
template <typename Case> std::string byLabel(const testing::TestParamInfo<Case>& info) {
    return info.param.label;
}

// ---- MatchMask and ApplyCodeMask ------------------------------------------------------------------

struct MaskCase : testsupport::LabelledCase {
    QString text;
    QString mask;
    // Holds a string of scores in the MatchMask cases and the rewritten code in the ApplyCodeMask
    // cases.
    QString expected;
};

class MatchMaskTest : public testing::TestWithParam<MaskCase> {};

// The result is text with one digit for each position of the mask: 2 for the same character and 1
// for a star. One fixed character that differs turns the whole result into a single "0".
TEST_P(MatchMaskTest, ScoresEveryMaskPosition) {
    EXPECT_EQ(MatchMask(GetParam().text, GetParam().mask), GetParam().expected);
}

// 600036 against 6***** gives 2 for the equal first character and 1 for each star, so 211111. The
// length follows the mask and not the text: a four-character text still scores six digits, and 60*
// looks at just three characters of 60003612. A star matches even where the text has ended, but a
// fixed character there counts as a difference. An empty mask gives the same "0" as a mismatch.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchMaskTest,
    testing::Values(
        MaskCase{"StarsMatchAny", QStringLiteral("600036"), QStringLiteral("6*****"), QStringLiteral("211111")},
        MaskCase{"OtherCharacterIsZero", QStringLiteral("600036"), QStringLiteral("5*****"), QStringLiteral("0")},
        MaskCase{"StarsMatchBeyondTheText", QStringLiteral("6000"), QStringLiteral("6*****"), QStringLiteral("211111")},
        MaskCase{"FixedBeyondTheTextIsZero", QStringLiteral("600"), QStringLiteral("6000"), QStringLiteral("0")},
        MaskCase{"TextBeyondTheMaskIgnored", QStringLiteral("60003612"), QStringLiteral("60*"), QStringLiteral("221")},
        MaskCase{"EmptyMask", QStringLiteral("600036"), QString(), QStringLiteral("0")}),
    byLabel<MaskCase>);

class ApplyCodeMaskTest : public testing::TestWithParam<MaskCase> {};

// The rewriting has two steps. A number of eight digits is first shortened to Q and five base-62
// digits, and then the fixed characters of the mask replace those at the same position while stars
// keep them.
TEST_P(ApplyCodeMaskTest, RewritesTheCodeThroughTheMask) {
    EXPECT_EQ(ApplyCodeMask(GetParam().text, GetParam().mask), GetParam().expected);
}

// The base-62 digits run 0-9, a-z, A-Z. 12345678 splits into 0, 51, 49, 41, 52, which are written
// 0PNFQ; 99999999 gives 6, 47, 36, 35, 13, so 6LAzd. Small numbers are padded with zeros to keep
// six characters in all. A mask of another length than the code leaves the code alone, and
// -1234567 shows that being eight characters long is not enough for the conversion.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyCodeMaskTest,
    testing::Values(
        MaskCase{"EightDigitsInBase62", QStringLiteral("12345678"), QStringLiteral("Q*****"), QStringLiteral("Q0PNFQ")},
        MaskCase{"EightZeros", QStringLiteral("00000000"), QStringLiteral("******"), QStringLiteral("Q00000")},
        MaskCase{"LargestEightDigits", QStringLiteral("99999999"), QStringLiteral("******"), QStringLiteral("Q6LAzd")},
        MaskCase{"FixedPositionsReplace", QStringLiteral("600000"), QStringLiteral("7*****"), QStringLiteral("700000")},
        MaskCase{"LengthsDiffer", QStringLiteral("600000"), QStringLiteral("7****"), QStringLiteral("600000")},
        MaskCase{"NegativeIsNotRewritten", QStringLiteral("-1234567"), QStringLiteral("********"),
                 QStringLiteral("-1234567")}),
    byLabel<MaskCase>);

// ---- MatchStockModel ------------------------------------------------------------------------------

TStockModel model(const QString& market, const QString& codeMask, const QString& nameMask, const QString& assignMask) {
    // Builds a model row from the four values that the tests vary. The remaining values are fixed,
    // because the expectations below repeat them, and masks not set here stay empty.
    TStockModel m;
    m.MarketNo = market;
    m.StockCodeMask = codeMask;
    m.StockNameMask = nameMask;
    m.AssignMask = assignMask;
    // Yields a second code from the same row: 600000 becomes 100000 whatever AssignMask says.
    m.EntrustFrozenMask = QStringLiteral("1*****");
    m.UpLimitedRatio = 0.1;
    m.DownLimitedRatio = 0.2;
    m.MixedTypes = QStringLiteral("ab");
    m.BusinClasses = QStringLiteral("12");
    return m;
}

class MatchStockModelTest : public SysMgrPublicFixture {
protected:
    // The base fixture has to run first, as it provides the database that the insert needs.
    // Without this market row there would be no SS to put behind the codes that the tests expect.
    void SetUp() override {
        SysMgrPublicFixture::SetUp();
        execute(QStringLiteral("insert into tmarketinfo (c_market_no, vc_market_name, vc_market_char) values ('1', "
                               "'上海', 'SS')"));
    }
};

TEST_F(MatchStockModelTest, TheHighestScoreWinsWhateverItsPlace) {
    // Both code masks score 222222, so the name has to decide: AB scores 12 against *B and 22
    // against AB. The better row stands second, which shows that the search does not stop at the
    // first match.
    const TStockModels models{
        model(QStringLiteral("1"), QStringLiteral("600000"), QStringLiteral("*B"), QStringLiteral("7*****")),
        model(QStringLiteral("1"), QStringLiteral("600000"), QStringLiteral("AB"), QStringLiteral("8*****"))};
    const RLinkCode link = MatchStockModel(QStringLiteral("600000"), QStringLiteral("AB"), QStringLiteral("1"),
                                           QStringLiteral("DEF"), models);
    // 8***** turns 600000 into 800000, and the market's characters SS are added after the mask has
    // been applied.
    EXPECT_EQ(link.AssignCode, QStringLiteral("800000SS"));
    EXPECT_EQ(link.EntrustFrozenCode, QStringLiteral("100000SS"));
    EXPECT_EQ(link.AssetRelativeCode, QStringLiteral("600000SS")); // an empty mask keeps the code
    EXPECT_DOUBLE_EQ(link.UpLimitedRatio, 0.1);
    EXPECT_DOUBLE_EQ(link.DownLimitedRatio, 0.2);
    EXPECT_EQ(link.MixedTypes, QStringLiteral("ab"));
    EXPECT_EQ(link.BusinClasses, QStringLiteral("12"));
}

TEST_F(MatchStockModelTest, OfEqualScoresTheEarlierRowWins) {
    // Code and name score the same in both rows, 211111 and 1, and only AssignMask tells them
    // apart. Replacing the best row on an equal score, and not just on a higher one, would give
    // 800000SS here.
    const TStockModels models{
        model(QStringLiteral("1"), QStringLiteral("6*****"), QStringLiteral("*"), QStringLiteral("7*****")),
        model(QStringLiteral("1"), QStringLiteral("6*****"), QStringLiteral("*"), QStringLiteral("8*****"))};
    EXPECT_EQ(MatchStockModel(QStringLiteral("600000"), QStringLiteral("X"), QStringLiteral("1"), QString(), models)
                  .AssignCode,
              QStringLiteral("700000SS"));
}

TEST_F(MatchStockModelTest, WithoutAMatchEveryCodeIsTheDefault) {
    // Each row fails for its own reason: the first belongs to market 2 although its masks fit, and
    // the second has a 5 where the code has a 6.
    const TStockModels models{
        model(QStringLiteral("2"), QStringLiteral("6*****"), QStringLiteral("*"), QStringLiteral("7*****")),
        model(QStringLiteral("1"), QStringLiteral("5*****"), QStringLiteral("*"), QStringLiteral("7*****"))};
    const RLinkCode link = MatchStockModel(QStringLiteral("600000"), QStringLiteral("X"), QStringLiteral("1"),
                                           QStringLiteral("DEF"), models);
    // The default comes back as it was passed, without the market's characters, in all six codes.
    // The ratios and lists of the result stay at zero and empty.
    for (const QString& code : {link.EntrustFrozenCode, link.EntrustRelaFrozenCode, link.AssignCode,
                                link.AssetRelativeCode, link.MatchRelative1Code, link.MatchRelative2Code}) {
        EXPECT_EQ(code, QStringLiteral("DEF"));
    }
    EXPECT_EQ(link.UpLimitedRatio, 0);
    EXPECT_TRUE(link.MixedTypes.isEmpty());
}

TEST_F(MatchStockModelTest, AGivenContractIdMustMatchItsMask) {
    TStockModel withContract =
        model(QStringLiteral("1"), QStringLiteral("6*****"), QStringLiteral("*"), QStringLiteral("7*****"));
    // The other tests leave this mask empty and pass no contract id, so the id plays no part in
    // them.
    withContract.ContractIdMask = QStringLiteral("C*");
    const TStockModels models{withContract};
    // D1 differs from C* in its first character, so the row is dropped although code and name both
    // match, and the default is returned. C1 below fits the same mask and brings the row back.
    EXPECT_EQ(MatchStockModel(QStringLiteral("600000"), QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("DEF"),
                              models, QStringLiteral("D1"))
                  .AssignCode,
              QStringLiteral("DEF"));
    EXPECT_EQ(MatchStockModel(QStringLiteral("600000"), QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("DEF"),
                              models, QStringLiteral("C1"))
                  .AssignCode,
              QStringLiteral("700000SS"));
}

// The order of loading matters because MatchStockModel gives equal scores to the earlier row. The
// rows are sorted by code mask and then by name mask.
TEST_F(MatchStockModelTest, LoadsTheModelsInMaskOrder) {
    // The rows go in out of order on purpose. 0***** is inserted last but must come first,
    // although its market 2 is higher than the others' 1, and A must overtake B within the same
    // code mask.
    for (const char* row : {"'1', '6*****', 'B', '7*****', 0.05", "'1', '6*****', 'A', '8*****', 0.1",
                            "'2', '0*****', null, '3*****', 0.2"}) {
        execute(QStringLiteral("insert into tstockmodel (c_market_no, vc_stockcode_mask, vc_stock_name_mask, "
                               "vc_assign_mask, en_uplimited_ratio) values (%1)")
                    .arg(QString::fromUtf8(row)));
    }
    const TStockModels models = LoadStockModels();
    // An ASSERT ends the test here when the count is wrong, so the indexing below cannot run past
    // the end.
    ASSERT_EQ(models.size(), 3u);
    EXPECT_EQ(models[0].StockCodeMask, QStringLiteral("0*****"));
    EXPECT_EQ(models[1].StockNameMask, QStringLiteral("A"));
    EXPECT_EQ(models[1].AssignMask, QStringLiteral("8*****"));
    EXPECT_DOUBLE_EQ(models[1].UpLimitedRatio, 0.1);
    EXPECT_EQ(models[2].StockNameMask, QStringLiteral("B"));
}

// ---- CheckCombiStock ------------------------------------------------------------------------------

class LookupFixture : public SysMgrPublicFixture {
protected:
    // Fills in data with deliberate overlaps, which the lookup tests depend on. A row added here
    // can turn a unique hit into an ambiguous one, so check the expected counts of the cases below
    // before extending it.
    void SetUp() override {
        SysMgrPublicFixture::SetUp();
        // 上海 is also the beginning of 上海期货, so a search for it hits two markets, while 深 hits just
        // one.
        for (const char* row : {"'1', '上海', 'SS'", "'2', '深圳', 'SZ'", "'7', '上海期货', 'FF'"}) {
            execute(QStringLiteral("insert into tmarketinfo (c_market_no, vc_market_name, vc_market_char) values (%1)")
                        .arg(QString::fromUtf8(row)));
        }
        for (const char* row : {"'1', '0', '股票'", "'1', 'Z', '其他'", "'2', '0', '股票'", "'7', '0', '股指期货'"}) {
            execute(QStringLiteral("insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name) values (%1)")
                        .arg(QString::fromUtf8(row)));
        }
        // The code 000001 exists in markets 1 and 2, and the name 平安银行 belongs to both 000001SZ
        // and 600001SS. Z00001SS is the one security of type Z, and IF0001FF the one of market 7.
        for (const char* row :
             {"'600000SS', '1', '600000', '浦发银行', '0'", "'000001SZ', '2', '000001', '平安银行', '0'",
              "'000001SS', '1', '000001', '上证指数', '0'", "'Z00001SS', '1', 'Z00001', '其他', 'Z'",
              "'IF0001FF', '7', 'IF0001', '股指', '0'", "'600001SS', '1', '600001', '平安银行', '0'"}) {
            execute(QStringLiteral("insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, "
                                   "vc_stock_name, c_stock_type) values (20261224, %1)")
                        .arg(QString::fromUtf8(row)));
        }
        addFund(1, QStringLiteral("127"));
        execute(
            QStringLiteral("insert into tcombi (l_combi_id, l_fund_id, l_asset_id, c_invest_type) values (10001, 1, "
                           "1001, '1')"));
        // Supplies the word 交易性 that the refusal of investment type 2 has to quote.
        execute(
            QStringLiteral("insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, '2', "
                           "'交易性')"));
        // Puts 600001SS into a pool of type Y under fund -1, which takes effect for the combi of
        // fund 1. The two inserts belong together through l_serial_id 1.
        execute(
            QStringLiteral("insert into ttradetypes (l_serial_id, c_trade_type, c_stockpool_type, l_fund_id) values "
                           "(1, '5', 'Y', -1)"));
        execute(QStringLiteral("insert into ttradestock (l_serial_id, vc_inter_code) values (1, '600001SS')"));
        // Has to come after the last insert, or a table cached earlier could hide the new rows.
        mavu::memtable::clearAll();
    }
};

struct CombiStockCase : testsupport::LabelledCase {
    QStringList setup; ///< statements run before the check
    // Takes the code with its market characters, such as 600000SS, unlike the plain code given to
    // FindStockCode.
    QString interCode;
    QString investType;
    // 0 means allowed. Each refusal has a negative number, and -2 is shared by the security type
    // and both market checks, which differ only in their message.
    int expected;
    QString msg;
};

class CheckCombiStockTest : public LookupFixture, public testing::WithParamInterface<CombiStockCase> {};

// The setup of a case removes the obstacles that would be met earlier, so that the refusal under
// test is the one reported.
TEST_P(CheckCombiStockTest, RefusesInItsOrder) {
    for (const QString& sql : GetParam().setup) {
        execute(sql);
    }
    // The updates above ran after the fixture had cleared the memory tables, so these have to be
    // cleared once more.
    mavu::memtable::clearAll();
    QString msg;
    EXPECT_EQ(CheckCombiStock(10001, GetParam().interCode, GetParam().investType, msg), GetParam().expected);
    // An allowed security also leaves a text, 未知错误, in msg, so the return value and not the
    // message tells success from refusal.
    EXPECT_EQ(msg, GetParam().msg);
}

// QString::arg fills the lowest-numbered marker first, so the first call gives the serial number
// and the second the value, although %2 stands earlier in the text.
const QString kParameter = QStringLiteral("update tsysparameter set vc_value = '%2' where l_serial_no = %1");

// The operator's types are a comma-separated list compared item by item, so '10' does not grant
// type 0. The combi's types and the markets are single characters in a row, so '27' means markets
// 2 and 7. IndexFutures grants type 0 and market 7 to get past those checks and reach -5.
// InvestType needs both 40301 and 40303 set; with 40301 alone the same type 2 passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckCombiStockTest,
    testing::Values(
        CombiStockCase{"Allowed", {}, QStringLiteral("600000SS"), QString(), 0, QStringLiteral("未知错误")},
        CombiStockCase{"OperatorTypes",
                       {QStringLiteral("update toperator set vc_manage_right = '1,2' where l_operator_no = 1001")},
                       QStringLiteral("600000SS"),
                       QString(),
                       -1,
                       QStringLiteral("操作员没有该证券类别的权限")},
        CombiStockCase{"OperatorTypesAreWholeItems",
                       {QStringLiteral("update toperator set vc_manage_right = '10' where l_operator_no = 1001")},
                       QStringLiteral("600000SS"),
                       QString(),
                       -1,
                       QStringLiteral("操作员没有该证券类别的权限")},
        CombiStockCase{"OperatorTypeHeld",
                       {QStringLiteral("update toperator set vc_manage_right = '1,0' where l_operator_no = 1001")},
                       QStringLiteral("600000SS"),
                       QString(),
                       0,
                       QStringLiteral("未知错误")},
        CombiStockCase{"CombiTypes",
                       {QStringLiteral("update tcombi set vc_stocktype_right = '12'")},
                       QStringLiteral("600000SS"),
                       QString(),
                       -2,
                       QStringLiteral("当前组合不允许添加股票证券!")},
        CombiStockCase{"CombiMarkets",
                       {QStringLiteral("update tcombi set vc_permit_market = '2'")},
                       QStringLiteral("600000SS"),
                       QString(),
                       -2,
                       QStringLiteral("当前组合不允许添加上海市场的证券!")},
        CombiStockCase{"FundMarkets",
                       {QStringLiteral("update tfundinfo set vc_permit_market = '27'")},
                       QStringLiteral("600000SS"),
                       QString(),
                       -2,
                       QStringLiteral("当前组合不允许添加上海市场的证券!")},
        CombiStockCase{"IndexFutures",
                       {QStringLiteral("update tcombi set vc_stocktype_right = '0', vc_permit_market = '17'")},
                       QStringLiteral("IF0001FF"),
                       QString(),
                       -5,
                       QStringLiteral("股指期货代码不允许进行证券名单维护!")},
        CombiStockCase{"InvestType",
                       {kParameter.arg(40301).arg(1), kParameter.arg(40303).arg(1)},
                       QStringLiteral("600000SS"),
                       QStringLiteral("2"),
                       -3,
                       QStringLiteral("当前组合不允许添加交易性证券!")},
        CombiStockCase{"InvestTypeOfTheCombi",
                       {kParameter.arg(40301).arg(1), kParameter.arg(40303).arg(1)},
                       QStringLiteral("600000SS"),
                       QStringLiteral("1"),
                       0,
                       QStringLiteral("未知错误")},
        CombiStockCase{"InvestTypeControlOff",
                       {kParameter.arg(40301).arg(1)},
                       QStringLiteral("600000SS"),
                       QStringLiteral("2"),
                       0,
                       QStringLiteral("未知错误")},
        CombiStockCase{"TypeZ",
                       {},
                       QStringLiteral("Z00001SS"),
                       QString(),
                       -6,
                       QStringLiteral("证券类别为其他的证券不能添加为成分股！")},
        CombiStockCase{"ForbiddenPool",
                       {},
                       QStringLiteral("600001SS"),
                       QString(),
                       -4,
                       QStringLiteral("当前组合不允许添加禁止股票池中的股票!")},
        CombiStockCase{"PoolOfAnotherFund",
                       {QStringLiteral("update ttradetypes set l_fund_id = 2")},
                       QStringLiteral("600001SS"),
                       QString(),
                       0,
                       QStringLiteral("未知错误")},
        CombiStockCase{"PoolCheckOff",
                       {kParameter.arg(20402).arg(1)},
                       QStringLiteral("600001SS"),
                       QString(),
                       0,
                       QStringLiteral("未知错误")}),
    byLabel<CombiStockCase>);

// ---- FindMarketNo and FindStockCode -------------------------------------------------------------

struct MarketCase : testsupport::LabelledCase {
    QString text;
    QString expected;
    // Stays empty for a hit and also for an empty search text.
    QString msg;
};

class FindMarketNoTest : public LookupFixture, public testing::WithParamInterface<MarketCase> {};

TEST_P(FindMarketNoTest, FindsOneMarketByNameOrNumber) {
    QString msg;
    // "9" is the fallback and belongs to no market of the fixture, so getting it back shows that
    // nothing was chosen.
    EXPECT_EQ(FindMarketNo(GetParam().text, QStringLiteral("9"), msg), GetParam().expected);
    EXPECT_EQ(msg, GetParam().msg);
}

// Names match on a part: 深 finds 深圳. An exact name gets no preference, so 上海 counts as not unique
// because 上海期货 contains it as well. An empty text returns the fallback without a message.
INSTANTIATE_TEST_SUITE_P(Cases, FindMarketNoTest,
                         testing::Values(MarketCase{"ByName", QStringLiteral("深"), QStringLiteral("2"), QString()},
                                         MarketCase{"ByNumber", QStringLiteral("7"), QStringLiteral("7"), QString()},
                                         MarketCase{"NotUnique", QStringLiteral("上海"), QStringLiteral("9"),
                                                    QStringLiteral("交易市场【上海】不唯一!")},
                                         MarketCase{"NotFound", QStringLiteral("香港"), QStringLiteral("9"),
                                                    QStringLiteral("交易市场【香港】没有找到!")},
                                         MarketCase{"Empty", QString(), QStringLiteral("9"), QString()}),
                         byLabel<MarketCase>);

struct StockCase : testsupport::LabelledCase {
    QString code;
    QString name;
    // One character for each market, as in "27"; empty searches without this limit.
    QString markets;
    // The number of securities found, or -1 when the code is empty.
    int expected;
    QString codeAfter;
    QString marketsAfter;
    QString msg;
};

class FindStockCodeTest : public LookupFixture, public testing::WithParamInterface<StockCase> {};

// Code and markets are passed in and written back, so the test works on copies of the constant
// case and then compares what is left in them.
TEST_P(FindStockCodeTest, CountsTheSecuritiesFound) {
    const StockCase& c = GetParam();
    QString code = c.code;
    QString markets = c.markets;
    // The old text shows that a successful search clears the message and does not merely leave it
    // alone.
    QString msg = QStringLiteral("old");
    EXPECT_EQ(FindStockCode(code, c.name, markets, msg), c.expected);
    EXPECT_EQ(code, c.codeAfter);
    EXPECT_EQ(markets, c.marketsAfter);
    EXPECT_EQ(msg, c.msg);
}

// The name is tried when the code finds nothing: 999999 with 浦发银行 ends as code 600000 in market 1.
// Only a single hit writes code and markets back. Markets 27 drop the Shanghai 000001 and leave
// the one in market 2. In the name cases the message quotes the name and not the code.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindStockCodeTest,
    testing::Values(StockCase{"OneByCode", QStringLiteral("600000"), QString(), QString(), 1, QStringLiteral("600000"),
                              QStringLiteral("1"), QString()},
                    StockCase{"CodeInTwoMarkets", QStringLiteral("000001"), QString(), QString(), 2,
                              QStringLiteral("000001"), QString(),
                              QStringLiteral("证券【000001】找到的证券多于一个,请指定交易市场!")},
                    StockCase{"MarketsNarrowTheCode", QStringLiteral("000001"), QString(), QStringLiteral("27"), 1,
                              QStringLiteral("000001"), QStringLiteral("2"), QString()},
                    StockCase{"EmptyCode", QString(), QString(), QString(), -1, QString(), QString(),
                              QStringLiteral("证券代码为空!")},
                    StockCase{"UnknownWithoutName", QStringLiteral("999999"), QString(), QString(), 0,
                              QStringLiteral("999999"), QString(), QStringLiteral("证券【999999】不存在!")},
                    StockCase{"OneByName", QStringLiteral("999999"), QStringLiteral("浦发银行"), QString(), 1,
                              QStringLiteral("600000"), QStringLiteral("1"), QString()},
                    StockCase{"NameTwice", QStringLiteral("999999"), QStringLiteral("平安银行"), QString(), 2,
                              QStringLiteral("999999"), QString(), QStringLiteral("证券【平安银行】存在名称相同!")},
                    StockCase{"UnknownName", QStringLiteral("999999"), QStringLiteral("无名"), QString(), 0,
                              QStringLiteral("999999"), QString(), QStringLiteral("证券【无名】不存在!")}),
    byLabel<StockCase>);

TEST_F(LookupFixture, FundTypesAndListsReadTheCache) {
    addFund(8);
    addFund(9);
    execute(QStringLiteral("update tfundinfo set c_fund_type = '8' where l_fund_id = 8"));
    execute(QStringLiteral("update tfundinfo set c_fund_type = '9' where l_fund_id = 9"));
    // The types were set by SQL after the fixture had cleared the cache, so without this the
    // checks could still see the funds as they were before.
    mavu::memtable::clearAll();
    EXPECT_TRUE(IsFundType8(8));
    EXPECT_FALSE(IsFundType8(9));
    EXPECT_TRUE(IsFundType9(9));
    EXPECT_FALSE(IsFundType9(1));
    // An empty list means no restriction, so it admits the value. This is the opposite of a list
    // that simply lacks it, as with 3 in "1,2".
    EXPECT_TRUE(InListOrEmpty(QStringLiteral("2"), QString()));
    EXPECT_TRUE(InListOrEmpty(QStringLiteral("2"), QStringLiteral("1,2")));
    EXPECT_FALSE(InListOrEmpty(QStringLiteral("3"), QStringLiteral("1,2")));
}

} // namespace
