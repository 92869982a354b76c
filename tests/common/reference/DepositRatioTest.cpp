/*
 * Runs the deposit ratio functions on a seeded test database and reads tfuturedepositratio back to
 * see which rows and ratios they wrote. The fixture holds three kinds with eight live contracts
 * and one of status 3, and the tests add templates by broker, stockholder and kind where they need
 * them. A contract's month is matched with five positions counted from the business date, and the
 * position picks the pair of template columns. SetDepositratio works for a broker with type "1"
 * and for a single contract with type "2". Refused arguments come back as -1 with a message, while
 * unreadable codes and failed statements throw.
 */
#include "common/reference/DepositRatio.h"

#include <gtest/gtest.h>

#include "platform/base/MavuError.h"
#include "tests/common/BaseDataFixture.h"

#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

namespace {

/// Business date 2026-03-10 (before the March contract's expiry on the third Friday, the 20th); calendar
/// "00" for the first half of 2026; the default ratio 10%.
class DepositRatioFixture : public BaseDataFixture {
protected:
    void SetUp() override {
        BaseDataFixture::SetUp();
        setBusinessDate(20260310);
        addCalendar(QStringLiteral("00"), 20260101, 20260630);
        // The parameter is a percentage and the ratio columns hold fractions, so 10 here reads
        // back as .1 in the tests.
        setParameter(60213, QStringLiteral("10"));
        addMarket(QStringLiteral("7"), QStringLiteral("ZJ"));
        addMarket(QStringLiteral("k"), QStringLiteral("SH"));
        run(QStringLiteral("insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code) values (1, '7', 'IF')"));
        run(QStringLiteral("insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code) values (2, '7', 'T')"));
        run(QStringLiteral("insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code) values (3, 'k', 'cu')"));
        // Seen from March 2026, the first five months fill the five positions 3, 4, 6, 9 and 12.
        // July falls in none of them and serves as the contract that has to fall back to the
        // default ratio.
        for (const QString& code :
             {QStringLiteral("IF2603ZJ"), QStringLiteral("IF2604ZJ"), QStringLiteral("IF2606ZJ"),
              QStringLiteral("IF2609ZJ"), QStringLiteral("IF2612ZJ"), QStringLiteral("IF2607ZJ")}) {
            addFuture(code, QStringLiteral("7"), 1);
        }
        // The kind code T has one letter, so a zero in front brings the contract code to the same
        // length as the IF codes.
        addFuture(QStringLiteral("0T2606ZJ"), QStringLiteral("7"), 2);
        addFuture(QStringLiteral("cu2605SH"), QStringLiteral("k"), 3);
        // Status 3 replaces the default 1 and makes this the one contract a run over the whole
        // broker must leave out.
        addFuture(QStringLiteral("IF2512ZJ"), QStringLiteral("7"), 1, QStringLiteral("3"));
    }

    // A contract needs two rows: the stock row, which also takes the first six characters of the
    // code (IF2603 from IF2603ZJ), and the tfuturesinfo row that ties it to its kind and status.
    // The values are put into the statement text, so a code given here must not contain a quote.
    void addFuture(const QString& code, const QString& market, int kind, const QString& status = QStringLiteral("1")) {
        addStock(code, market, code.left(6), QStringLiteral("Z"));
        run(QStringLiteral("insert into tfuturesinfo (vc_inter_code, l_kind_no, c_status) values ('%1', %2, '%3')")
                .arg(code)
                .arg(kind)
                .arg(status));
    }
    /// Template of broker, stockholder and kind whose buy ratio of position p is 0.0p1 and sell ratio 0.0p2.
    void addTemplate(const QString& broker, const QString& holder, int kind) {
        // The columns come in buy and sell pairs in position order: jy, xy, jj, xj, yj. The fifth
        // pair differs from the rest, as its sell ratio is null. A contract that really took it
        // would show .051, so the tests can tell it from the fourth pair.
        run(QStringLiteral("insert into tfutureratiotemplet (vc_broker_no, vc_stockholder_id, l_kind_no, en_jy_ratio, "
                           "en_sale_jy_ratio, en_xy_ratio, en_sale_xy_ratio, en_jj_ratio, en_sale_jj_ratio, "
                           "en_xj_ratio, en_sale_xj_ratio, en_yj_ratio, en_sale_yj_ratio) values ('%1', '%2', %3, "
                           "0.011, 0.012, 0.021, 0.022, 0.031, 0.032, 0.041, 0.042, 0.051, null)")
                .arg(broker, holder)
                .arg(kind));
    }
    /// "buy/sell" of the row, "" when there is none.
    QString ratiosOf(const QString& broker, const QString& code) {
        // Numbers joined to text lose the zero before the point, which is why the tests expect
        // .011/.012 and not 0.011/0.012. The stockholder is not part of the filter, so the helper
        // suits data with one row per broker and contract.
        return valueAt(QStringLiteral("select en_ratio || '/' || en_sale_ratio from tfuturedepositratio where "
                                      "vc_broker_no = '%1' and vc_inter_code = '%2'")
                           .arg(broker, code))
            .toString();
    }
    int rows() { return countOf(QStringLiteral("select count(*) from tfuturedepositratio")); }
    /// Every row of the table as text, in key order.
    QString table() {
        // The inner query sorts before the rows are joined. Without that, two snapshots of the
        // same rows could differ by order alone and comparing them would prove nothing.
        return valueAt(
                   QStringLiteral("select sf_z9_concat(r) from (select vc_broker_no || '/' || vc_inter_code || '/' || "
                                  "en_ratio || '/' || en_sale_ratio || '/' || l_date r from tfuturedepositratio "
                                  "order by 1)"))
            .toString();
    }
};

// The expected value holds the five months first and then their two-digit years at the same
// positions. In {5, 6, 9, 12, 3, 26, 26, 26, 26, 27} the fifth position is therefore March 2027.
// The label fills the base struct, so it stands first in the braces of each case.
struct MonthsCase : testsupport::LabelledCase {
    int businessDate;
    int expiryDate;
    TContractMonths expected;
};

class ContractMonthsTest : public DepositRatioFixture, public testing::WithParamInterface<MonthsCase> {};

TEST_P(ContractMonthsTest, GivesTheFivePositions) {
    // Replaces the date set by the fixture and has to come before the call, because the months are
    // counted from the business date.
    setBusinessDate(GetParam().businessDate);
    TContractMonths months{};
    GetContractMonths(GetParam().expiryDate, months);
    EXPECT_EQ(months, GetParam().expected);
}

// The first position is the current month as long as its contract has not expired, and the expiry
// day itself still counts. On 20261224 the December contract, expired on the 18th, is gone, so the
// row starts at January 2027. The second position is the month after the first, and the other
// three are the next quarter months: November gives 11 and 12, then 3, 6 and 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContractMonthsTest,
    testing::Values(MonthsCase{"MarchNotExpired", 20260310, 20260320, {3, 4, 6, 9, 12, 26, 26, 26, 26, 26}},
                    MonthsCase{"MarchExpiryDay", 20260320, 20260320, {3, 4, 6, 9, 12, 26, 26, 26, 26, 26}},
                    MonthsCase{"DecemberExpired", 20261224, 20261218, {1, 2, 3, 6, 9, 27, 27, 27, 27, 27}},
                    MonthsCase{"MayThirdQuarterNextYear", 20260504, 20260515, {5, 6, 9, 12, 3, 26, 26, 26, 26, 27}},
                    MonthsCase{"NovemberQuarters", 20261102, 20261120, {11, 12, 3, 6, 9, 26, 26, 27, 27, 27}}),
    [](const auto& info) { return info.param.label; });

TEST_F(DepositRatioFixture, ExpiryIsTheThirdFridayOnCalendar00) {
    EXPECT_EQ(GetContractExpiryByRule(1), 20260320);
    // With flag 2 on the 20th the expiry moves back to the day before, not forward to the
    // following Monday.
    run(QStringLiteral("update tmarkettradeday set c_trade_flag = '2' where l_date = 20260320"));
    EXPECT_EQ(GetContractExpiryByRule(1), 20260319);
}

TEST_F(DepositRatioFixture, BrokerWithoutKindGetsDefaultRatioOnDomesticFutures) {
    QString msg;
    EXPECT_EQ(SetBrokerDepositratio(msg, QStringLiteral("1"), QStringLiteral("B1"), QString(), QStringLiteral("-1"),
                                    QStringLiteral("CN"), 0),
              0);
    // Six IF contracts, 0T2606ZJ and cu2605SH make eight: kind 0 sets no limit on the kind, and
    // both markets are included.
    EXPECT_EQ(rows(), 8); // every contract but the ended one
    // Counts the rows that deviate, so one query checks all eight. The stockholder -1 must be
    // stored just as it was passed.
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from tfuturedepositratio where en_ratio <> 0.1 or "
                                     "en_sale_ratio <> 0.1 or vc_stockholder_id <> '-1'")),
              0);
    EXPECT_EQ(ratiosOf(QStringLiteral("B1"), QStringLiteral("cu2605SH")), QStringLiteral(".1/.1"));
    EXPECT_TRUE(ratiosOf(QStringLiteral("B1"), QStringLiteral("IF2512ZJ")).isEmpty());
    EXPECT_EQ(valueAt(QStringLiteral("select min(l_date) || '/' || max(l_last_change_date) from tfuturedepositratio"))
                  .toString(),
              QStringLiteral("20260310/20260310"));
}

TEST_F(DepositRatioFixture, BrokerWithKindTakesTemplatePositions) {
    addTemplate(QStringLiteral("B1"), QStringLiteral("-1"), 1);
    QString msg;
    EXPECT_EQ(SetDepositratio(msg, QStringLiteral("1"), QStringLiteral("B1"), QString(), QStringLiteral("-1"),
                              QStringLiteral("CN"), 1, QString()),
              0);
    // Kind 1 limits the run to the IF contracts; the contracts of kinds 2 and 3 get no row.
    EXPECT_EQ(rows(), 6);
    EXPECT_EQ(ratiosOf(QStringLiteral("B1"), QStringLiteral("IF2603ZJ")), QStringLiteral(".011/.012"));
    EXPECT_EQ(ratiosOf(QStringLiteral("B1"), QStringLiteral("IF2604ZJ")), QStringLiteral(".021/.022"));
    EXPECT_EQ(ratiosOf(QStringLiteral("B1"), QStringLiteral("IF2606ZJ")), QStringLiteral(".031/.032"));
    EXPECT_EQ(ratiosOf(QStringLiteral("B1"), QStringLiteral("IF2609ZJ")), QStringLiteral(".041/.042"));
    // IF takes the second quarter's pair for the third quarter.
    EXPECT_EQ(ratiosOf(QStringLiteral("B1"), QStringLiteral("IF2612ZJ")), QStringLiteral(".041/.042"));
    // July matches no position, so the contract still gets a row, but with the default 10% in
    // place of a template pair.
    EXPECT_EQ(ratiosOf(QStringLiteral("B1"), QStringLiteral("IF2607ZJ")), QStringLiteral(".1/.1"));
}

struct IndexKindCase : testsupport::LabelledCase {
    const char* kindCode;
};

// Repeats the rule for IF with two more kind codes, each added as its own kind, so that a change
// to the list of such kinds shows up here.
class IndexKindThirdQuarterTest : public DepositRatioFixture, public testing::WithParamInterface<IndexKindCase> {};

TEST_P(IndexKindThirdQuarterTest, TakesTheSecondQuarterPair) {
    const QString kindCode = QString::fromUtf8(GetParam().kindCode);
    run(QStringLiteral("insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code) values (4, '7', '%1')")
            .arg(kindCode));
    // December 2026 is the fifth position in March. The expected .041/.042 is the fourth pair,
    // which proves that the fifth with its null sell ratio was passed over.
    addFuture(kindCode + QStringLiteral("2612ZJ"), QStringLiteral("7"), 4);
    addTemplate(QStringLiteral("B1"), QStringLiteral("-1"), 4);
    QString msg;
    EXPECT_EQ(SetDepositratio(msg, QStringLiteral("1"), QStringLiteral("B1"), QString(), QStringLiteral("-1"),
                              QStringLiteral("CN"), 4, QString()),
              0);
    EXPECT_EQ(ratiosOf(QStringLiteral("B1"), kindCode + QStringLiteral("2612ZJ")), QStringLiteral(".041/.042"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, IndexKindThirdQuarterTest,
                         testing::Values(IndexKindCase{"IC", "IC"}, IndexKindCase{"IH", "IH"}), testsupport::byLabel);

TEST_F(DepositRatioFixture, OneLetterKindIsWrittenWithZero) {
    addTemplate(QStringLiteral("B1"), QStringLiteral("-1"), 2);
    QString msg;
    EXPECT_EQ(SetDepositratio(msg, QStringLiteral("1"), QStringLiteral("B1"), QString(), QStringLiteral("-1"),
                              QStringLiteral("CN"), 2, QString()),
              0);
    // June is the third position, so the match must have worked although the kind is stored as T
    // and the contract starts with 0T.
    EXPECT_EQ(ratiosOf(QStringLiteral("B1"), QStringLiteral("0T2606ZJ")), QStringLiteral(".031/.032"));
}

TEST_F(DepositRatioFixture, ContractTakesEveryTemplateOfItsKind) {
    addTemplate(QStringLiteral("B1"), QStringLiteral("-1"), 1);
    addTemplate(QStringLiteral("B2"), QStringLiteral("H2"), 1);
    // A template of another kind, there to show that B3 gets no row for an IF contract.
    addTemplate(QStringLiteral("B3"), QStringLiteral("-1"), 3);
    QString msg;
    EXPECT_EQ(SetDepositratio(msg, QStringLiteral("2"), QString(), QStringLiteral("IF2604ZJ"), QString(), QString(), 1,
                              QString()),
              0);
    // One row for B1 and one for B2. The broker argument is empty with type "2", so the brokers
    // come from the templates of the kind.
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(ratiosOf(QStringLiteral("B2"), QStringLiteral("IF2604ZJ")), QStringLiteral(".021/.022"));
    // A month outside the five positions keeps the default ratio; the null sell ratio too.
    EXPECT_EQ(SetDepositratio(msg, QStringLiteral("2"), QString(), QStringLiteral("IF2607ZJ"), QString(), QString(), 1,
                              QStringLiteral("7")),
              0);
    EXPECT_EQ(ratiosOf(QStringLiteral("B1"), QStringLiteral("IF2607ZJ")), QStringLiteral(".1/.1"));
    EXPECT_EQ(SetDepositratio(msg, QStringLiteral("2"), QString(), QStringLiteral("cu2605SH"), QString(), QString(), 3,
                              QString()),
              0);
    // May is not among the positions 3, 4, 6, 9 and 12, yet this contract takes the first pair and
    // not the default. The five positions checked above for kind 1 do not decide the pair here.
    EXPECT_EQ(ratiosOf(QStringLiteral("B3"), QStringLiteral("cu2605SH")), QStringLiteral(".011/.012"));
}

struct ArgumentCase : testsupport::LabelledCase {
    const char* cType;
    const char* broker;
    const char* contract;
    const char* market;
    const char* message;
};

class DepositRatioArgumentTest : public DepositRatioFixture, public testing::WithParamInterface<ArgumentCase> {};

TEST_P(DepositRatioArgumentTest, RefusesWithMessage) {
    const ArgumentCase& c = GetParam();
    QString msg;
    EXPECT_EQ(SetDepositratio(msg, QString::fromUtf8(c.cType), QString::fromUtf8(c.broker),
                              QString::fromUtf8(c.contract), QStringLiteral("-1"), QStringLiteral("CN"), 0,
                              QString::fromUtf8(c.market)),
              -1);
    EXPECT_EQ(msg, QString::fromUtf8(c.message));
    EXPECT_EQ(rows(), 0);
}

// Each case must fail on its own argument, so the values before it are valid for its type:
// NoContract uses type "2", where an empty broker is accepted. The messages are compared whole,
// including the market or type quoted in brackets.
INSTANTIATE_TEST_SUITE_P(
    Cases, DepositRatioArgumentTest,
    testing::Values(ArgumentCase{"NoBroker", "1", "", "", "", "调用SetDepositratio出错,传入参数sBrockno不能为空!"},
                    ArgumentCase{"NoContract", "2", "", "", "", "调用SetDepositratio出错,传入参数sFuturecode不能为空!"},
                    ArgumentCase{"UnsupportedMarket", "2", "", "600000SH", "1",
                                 "调用SetDepositratio出错,传入参数sMarketNo[1]无效或者要设置市场[1]不支持!"},
                    ArgumentCase{"BadType", "3", "B1", "", "", "调用SetDepositratio出错,传入参数cType[3]无效!"}),
    [](const auto& info) { return info.param.label; });

TEST_F(DepositRatioFixture, ForeignBrokerChangesNothing) {
    QString msg;
    EXPECT_EQ(SetBrokerDepositratio(msg, QStringLiteral("1"), QStringLiteral("B1"), QString(), QStringLiteral("-1"),
                                    QStringLiteral("US"), 0),
              0);
    // A country other than CN is no error: the call returns 0 and simply writes nothing.
    EXPECT_EQ(rows(), 0);
}

TEST_F(DepositRatioFixture, NonDigitMonthFailsBeforeAnyStatement) {
    QString msg;
    // The letters stand where IF2603ZJ has 26. Such a code is not refused with -1 like the bad
    // arguments above, but ends in an exception the caller has to catch.
    EXPECT_THROW(SetDepositratio(msg, QStringLiteral("2"), QString(), QStringLiteral("IFxx03ZJ"), QString(), QString(),
                                 1, QStringLiteral("7")),
                 MavuError);
    EXPECT_EQ(rows(), 0);
}

TEST_F(DepositRatioFixture, ABlockFailingHalfwayLeavesTheTableAsItWas) {
    QString msg;
    SetBrokerDepositratio(msg, QStringLiteral("1"), QStringLiteral("B1"), QString(), QStringLiteral("-1"),
                          QStringLiteral("CN"), 0);
    // Makes one row differ from what a new run would write. Otherwise a run that went through
    // would leave the same rows, and the comparison at the end could not tell it from one that was
    // undone.
    run(QStringLiteral("update tfuturedepositratio set en_ratio = 0.5 where vc_inter_code = 'IF2603ZJ'"));
    const QString before = table();
    // The block's delete runs; its insert fails.
    testsupport::refuse(database(), {"tfuturedepositratio", testsupport::Write::Insert, {}, {}, "disk full"});
    try {
        SetBrokerDepositratio(msg, QStringLiteral("1"), QStringLiteral("B1"), QString(), QStringLiteral("-1"),
                              QStringLiteral("CN"), 0);
        ADD_FAILURE();
    } catch (const MavuError& error) {
        // Only the start is compared, since the text of the database error follows it.
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("[SetDepositratio]出错!函数ExecuteSQL出错!")));
    }
    // The 0.5 must still be there and the deleted rows must be back, so the delete and the insert
    // stand or fall together.
    EXPECT_EQ(table(), before);
}

} // namespace
