/*
 * Runs the query helpers against a seeded test database: parameter reading with type conversion,
 * captions, rights, the mid-price SQL, the choice between current and history tables, and the
 * building of in lists. Z9PublicFixture adds the login operator, and later tests rely on that row
 * for the organisation, the rights and the code column. A database test inserts its rows first,
 * then calls the helper and compares the returned value, the out message, the log or the changed
 * rows. The in-list suites work on text alone and do without the database fixture.
 */
#include <array>
#include <optional>
#include <type_traits>

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"
#include "tests/common/CommonFixture.h"

#include "tests/support/LabelledCase.h"

namespace {

/// The business date of the base seed.
constexpr int kBusinessDate = 20261224;
/// A parameter number the seed does not hold.
constexpr int kFreeParameter = 99001;
/// The login operator's organisation in these tests.
constexpr int kOperatorOrg = 3;

class Z9PublicFixture : public CommonFixture {
protected:
    // Operator 1001 must exist before a test body runs. Its organisation, 3, decides which
    // per-organisation parameter row applies, its code type, 2, serves as the default display
    // type, and the rights rows of later tests refer to its number.
    void SetUp() override {
        CommonFixture::SetUp();
        execute(QStringLiteral("insert into toperator (l_operator_no, vc_operator_name, l_org_id, c_stockcode_type) "
                               "values (1001, 'tester', %1, '2')")
                    .arg(kOperatorOrg));
    }

    void setOrgParameter(int number, int org, const QString& value) {
        execute(QStringLiteral("insert into tsysparameter_d (l_serial_no, l_org_id, vc_value) values (%1, %2, '%3')")
                    .arg(number)
                    .arg(org)
                    .arg(value));
        // The insert goes straight to the table, past the in-memory tables. Clearing them makes
        // the next read fetch the new row and not an older copy.
        mavu::memtable::clearAll();
    }
    // QString::arg replaces each occurrence of the lowest marker, so the id fills both places of
    // %1: fund 1 gets the code F1.
    void addFund(int id, int businessDate, const QString& status = QStringLiteral("2")) {
        execute(QStringLiteral("insert into tfundinfo (l_fund_id, vc_fund_code, c_fund_status, l_business_date) "
                               "values (%1, 'F%1', '%2', %3)")
                    .arg(id)
                    .arg(status)
                    .arg(businessDate));
    }
    QVariant valueAt(const QString& sql) {
        const mavu::sql::ResultSet rows = database().query(sql.toStdString());
        return rows.rowCount() == 0 ? QVariant() : QVariant(QString::fromStdString(rows.value(0, 0).toText()));
    }
};

// ---- GetSysParameter ------------------------------------------------------------------------------

struct ParameterCase : testsupport::LabelledCase {
    std::optional<QString> value; ///< no row when absent
    QVariant defaultValue;
    QVariant expected;
};

// Each case sets one parameter and reads it back. The type of the default value, not the look of
// the stored text, mostly steers the conversion.
class SysParameterTest : public Z9PublicFixture, public testing::WithParamInterface<ParameterCase> {};

TEST_P(SysParameterTest, ConvertsToTheDefaultsType) {
    const ParameterCase& c = GetParam();
    setParameter(kFreeParameter, c.value);
    const QVariant result = GetSysParameter(kFreeParameter, c.defaultValue);
    // QVariant compares numbers of different types by value, so 3 and 3.0 would count as equal.
    // The type is therefore checked separately.
    EXPECT_EQ(result.typeId(), c.expected.typeId());
    EXPECT_EQ(result, c.expected);
}

// An integer default does not force an integer: 30 comes back as int, but 2.5 as double. A float
// default turns 3 into 3.0. For a boolean only the text 1 is true, so Y gives false even where the
// default is true. A default of a type that is not handled, here a date, gives an invalid QVariant
// and not the default. byLabel supplies the test names, which googletest requires to be unique
// within a suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, SysParameterTest,
    testing::Values(
        ParameterCase{"AbsentGivesTheDefault", std::nullopt, QVariant(0), QVariant(0)},
        ParameterCase{"AbsentKeepsATextDefault", std::nullopt, QVariant(QStringLiteral("x")),
                      QVariant(QStringLiteral("x"))},
        ParameterCase{"IntegerText", QStringLiteral("30"), QVariant(0), QVariant(30)},
        ParameterCase{"FractionWithIntegerDefault", QStringLiteral("2.5"), QVariant(0), QVariant(2.5)},
        ParameterCase{"IntegerWithFloatDefault", QStringLiteral("3"), QVariant(0.0), QVariant(3.0)},
        ParameterCase{"OneIsTrue", QStringLiteral("1"), QVariant(false), QVariant(true)},
        ParameterCase{"YIsFalse", QStringLiteral("Y"), QVariant(true), QVariant(false)},
        ParameterCase{"ZeroIsFalse", QStringLiteral("0"), QVariant(true), QVariant(false)},
        ParameterCase{"Int64", QStringLiteral("12345678901"), QVariant(qlonglong(0)), QVariant(qlonglong(12345678901))},
        ParameterCase{"Text", QStringLiteral("abc"), QVariant(QString()), QVariant(QStringLiteral("abc"))},
        ParameterCase{"EmptyWithTextDefault", QStringLiteral(""), QVariant(QStringLiteral("x")), QVariant(QString(""))},
        ParameterCase{"EmptyWithBooleanDefault", QStringLiteral(""), QVariant(true), QVariant(true)},
        ParameterCase{"EmptyWithIntegerDefault", QStringLiteral(""), QVariant(7), QVariant(7)},
        ParameterCase{"OtherDefaultTypeGivesNothing", QStringLiteral("20240101"), QVariant(QDate(2024, 1, 1)),
                      QVariant()}),
    testsupport::byLabel);

struct BadNumberCase : testsupport::LabelledCase {
    QVariant defaultValue;
    QString message;
};

// Text that is no number must raise an error and must not fall back to the default, which is kept
// for absent rows.
class SysParameterBadNumberTest : public Z9PublicFixture, public testing::WithParamInterface<BadNumberCase> {};

TEST_P(SysParameterBadNumberTest, RaisesTheConversionError) {
    setParameter(kFreeParameter, QStringLiteral("abc"));
    try {
        GetSysParameter(kFreeParameter, GetParam().defaultValue);
        // FAIL leaves the test function by a return and not by an exception, so the handler below
        // does not see it.
        FAIL() << "no error";
    } catch (const MavuError& e) {
        EXPECT_EQ(e.message(), GetParam().message);
    }
}

// The integer default reports a floating point error because its text is parsed as a floating
// point number first, which is also how 2.5 gets through. Only the 64-bit default is parsed as an
// integer.
INSTANTIATE_TEST_SUITE_P(
    Cases, SysParameterBadNumberTest,
    testing::Values(BadNumberCase{"Integer", QVariant(0), "'abc' is not a valid floating point value"},
                    BadNumberCase{"Float", QVariant(0.0), "'abc' is not a valid floating point value"},
                    BadNumberCase{"Int64", QVariant(qlonglong(0)), "'abc' is not a valid integer value"}),
    testsupport::byLabel);

// One combination of the two switches, the parameter's own flag and the owner of the
// per-organisation row.
struct OrgCase : testsupport::LabelledCase {
    QString isolation;    ///< parameter 61021
    QString rightControl; ///< parameter 60673
    QString orgFlag;
    int orgRowOf; ///< organisation of the per-organisation row
    QString expected;
};

// Both rows exist in each case, one holding the text global and one holding org, so the returned
// text tells which row was picked.
class SysParameterOrgTest : public Z9PublicFixture, public testing::WithParamInterface<OrgCase> {};

TEST_P(SysParameterOrgTest, PicksTheRow) {
    const OrgCase& c = GetParam();
    setParameter(61021, c.isolation);
    setParameter(60673, c.rightControl);
    // The third argument marks the parameter as kept per organisation. Without that mark the
    // organisation's row is ignored, even with both switches on.
    setParameter(kFreeParameter, QStringLiteral("global"), c.orgFlag);
    setOrgParameter(kFreeParameter, c.orgRowOf, QStringLiteral("org"));
    EXPECT_EQ(GetSysParameter(kFreeParameter, QVariant(QString())).toString(), c.expected);
}

// The organisation's row wins if at least one switch is on, the parameter is marked, and the row
// belongs to the operator's organisation. In the last case the row belongs to organisation 4 while
// the operator is in 3, so the global value is returned.
INSTANTIATE_TEST_SUITE_P(Cases, SysParameterOrgTest,
                         testing::Values(OrgCase{"IsolationOn", "1", "0", "1", kOperatorOrg, "org"},
                                         OrgCase{"RightControlOn", "0", "1", "1", kOperatorOrg, "org"},
                                         OrgCase{"SwitchesOff", "0", "0", "1", kOperatorOrg, "global"},
                                         OrgCase{"NotMarkedPerOrganisation", "1", "1", "0", kOperatorOrg, "global"},
                                         OrgCase{"OtherOrganisationsRow", "1", "0", "1", kOperatorOrg + 1, "global"}),
                         testsupport::byLabel);

// The static assertions pin the return type at compile time: a plain int, double, bool or literal
// default gives that type back, with a literal giving QString, and not a QVariant. A changed
// overload set would stop the build here.
TEST_F(Z9PublicFixture, TypedReadersKeepTheirTypes) {
    static_assert(std::is_same_v<decltype(GetSysParameter(1, 0)), int>);
    static_assert(std::is_same_v<decltype(GetSysParameter(1, 0.0)), double>);
    static_assert(std::is_same_v<decltype(GetSysParameter(1, false)), bool>);
    static_assert(std::is_same_v<decltype(GetSysParameter(1, "x")), QString>);
    setParameter(kFreeParameter, QStringLiteral("1"));
    // The same stored text, 1, is read three ways: as a string, as true and as the number 1.
    // Number 99002 has no row and so gives its default, 5.
    EXPECT_EQ(GetSysParameter(kFreeParameter, "x"), QStringLiteral("1"));
    EXPECT_TRUE(GetSysParameter(kFreeParameter, false));
    EXPECT_EQ(GetSysParameter(kFreeParameter, 0), 1);
    EXPECT_EQ(GetSysParameter(kFreeParameter + 1, 5), 5);
}

// ---- Caption words --------------------------------------------------------------------------------

struct CaptionCase : testsupport::LabelledCase {
    int number;
    // A plain function pointer, so that one test body can call each of the caption functions.
    QString (*caption)();
    QString defaultWord;
};

class CaptionTest : public Z9PublicFixture, public testing::WithParamInterface<CaptionCase> {};

// The replacement word differs from all three default words, so a function that ignored its
// parameter would fail here.
TEST_P(CaptionTest, ReadsTheParameter) {
    setParameter(GetParam().number, QStringLiteral("产品"));
    EXPECT_EQ(GetParam().caption(), QStringLiteral("产品"));
}

TEST_P(CaptionTest, DefaultsWithoutTheParameter) {
    // Takes the row away, since the seed may already hold one of these numbers and would hide the
    // built-in word.
    setParameter(GetParam().number, std::nullopt);
    EXPECT_EQ(GetParam().caption(), GetParam().defaultWord);
}

INSTANTIATE_TEST_SUITE_P(Cases, CaptionTest,
                         testing::Values(CaptionCase{"Fund", 60077, GetFundCaption, QStringLiteral("基金")},
                                         CaptionCase{"Combi", 61057, GetCombiCaption, QStringLiteral("组合")},
                                         CaptionCase{"Company", 61020, GetCompanyCaption, QStringLiteral("公司")}),
                         testsupport::byLabel);

// ---- Rights, code columns and business dates ------------------------------------------------------

struct CodeColumnCase : testsupport::LabelledCase {
    QString displayType;
    QString expected;
};

// The mapping depends on the database for one case only: OperatorsOwnSetting expects the column of
// display type 2, the type stored in the operator row of SetUp.
class StockCodeFieldTest : public Z9PublicFixture, public testing::WithParamInterface<CodeColumnCase> {};

TEST_P(StockCodeFieldTest, MapsTheDisplayType) {
    EXPECT_EQ(GetStockCodeFieldName(GetParam().displayType), GetParam().expected);
}

// The digits 0 to 5 each have a column. Other text, such as 6 or x, gives an empty name and raises
// no error, so a caller has to expect that result before putting the name into a query.
INSTANTIATE_TEST_SUITE_P(Cases, StockCodeFieldTest,
                         testing::Values(CodeColumnCase{"ReportCode", "0", "vc_report_code"},
                                         CodeColumnCase{"Ric", "1", "vc_ric_code"},
                                         CodeColumnCase{"Bloomberg", "2", "vc_bloomberg_code"},
                                         CodeColumnCase{"Cusip", "3", "vc_cusip_code"},
                                         CodeColumnCase{"Sedol", "4", "vc_sedol_code"},
                                         CodeColumnCase{"International", "5", "vc_international_code"},
                                         CodeColumnCase{"Unknown", "6", ""}, CodeColumnCase{"NotADigit", "x", ""},
                                         CodeColumnCase{"OperatorsOwnSetting", "", "vc_bloomberg_code"}),
                         testsupport::byLabel);

// The rights text is a set of one-character rights and not a single number: 12 grants 1 and 2, so
// 2 is found and 3 is not. Menu 1202 has no row at all and is refused as well.
TEST_F(Z9PublicFixture, ExtraRightOfTheMenu) {
    execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                           "values (-1, 1001, '1201', '12')"));
    EXPECT_TRUE(HaveExtraRight(QStringLiteral("1201"), QStringLiteral("2")));
    EXPECT_FALSE(HaveExtraRight(QStringLiteral("1201"), QStringLiteral("3")));
    EXPECT_FALSE(HaveExtraRight(QStringLiteral("1202"), QStringLiteral("1")));
}

TEST_F(Z9PublicFixture, FundBusinessDate) {
    addFund(1, 20261220);
    EXPECT_EQ(GetFundBusinessDate(1), 20261220);
    // Fund 2 was not added. An unknown fund yields 0 and no error.
    EXPECT_EQ(GetFundBusinessDate(2), 0);
}

// ---- GetCurrencyMidPriceSQL -----------------------------------------------------------------------

class MidPriceTest : public Z9PublicFixture {
protected:
    void addCurrency(const QString& currency, const QString& directTargets) {
        execute(
            QStringLiteral("insert into tcurrencyinfo (vc_currency_no, vc_direct_target_currency) values ('%1', '%2')")
                .arg(currency, directTargets));
    }
    // The prices are text because they go into the statement unquoted: the word null becomes an
    // SQL null, which a double could not express.
    void addRate(int date, const QString& source, const QString& target, const QString& mid, const QString& direct,
                 int unit = 1) {
        execute(QStringLiteral("insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, "
                               "en_mid_price, en_direct_price, l_unit_amount) values (%1, 1, '%2', '%3', %4, %5, %6)")
                    .arg(date)
                    .arg(source, target, mid, direct)
                    .arg(unit));
    }
    double midPrice(int date, const QString& source, const QString& target) {
        return valueAt(QStringLiteral("select en_mid_price from tcurrencyrate where l_date = %1 and "
                                      "vc_currency_source = '%2' and vc_currency_target = '%3'")
                           .arg(date)
                           .arg(source, target))
            .toDouble();
    }
};

// Rates to or from USD take their direct price: USD to CNY changes from 7 to 7.1. Where the direct
// price is null, as for USD to JPY, the mid price becomes 1. Other pairs are crossed through USD,
// so the direct 0.9 of HKD to CNY is not used, unless the source currency lists the target as a
// direct one.
TEST_F(MidPriceTest, RecomputesTheRatesOfTheDate) {
    addCurrency(QStringLiteral("HKD"), QString());
    addCurrency(QStringLiteral("EUR"), QStringLiteral("GBP"));
    addRate(kBusinessDate, "USD", "CNY", "7", "7.1");
    addRate(kBusinessDate, "HKD", "USD", "0.13", "0.128");
    addRate(kBusinessDate, "USD", "JPY", "150", "null");
    addRate(kBusinessDate, "HKD", "CNY", "0", "0.9", 100);
    addRate(kBusinessDate, "EUR", "USD", "1.1", "1.1");
    addRate(kBusinessDate, "USD", "GBP", "0.8", "0.8");
    // The cross rate would be 1.1 * 0.8 = 0.88, so the expected 0.86 can only come from the direct
    // price.
    addRate(kBusinessDate, "EUR", "GBP", "0", "0.86");
    addRate(kBusinessDate, "EUR", "CNY", "0", "null");
    // A row of the day before, whose direct price, 6.9, differs from its mid price, 6. It must
    // stay at 6, which shows that the SQL called without a date touches the business date only.
    addRate(kBusinessDate - 1, "USD", "CNY", "6", "6.9");
    // Callers run the block nested in a block of their own.
    ExecuteSQLCmd(QStringLiteral(" begin ") + GetCurrencyMidPriceSQL(QString()) +
                  QStringLiteral(" commit; exception when others then rollback; raise; end;"));
    EXPECT_DOUBLE_EQ(midPrice(kBusinessDate, "USD", "CNY"), 7.1);
    EXPECT_DOUBLE_EQ(midPrice(kBusinessDate, "HKD", "USD"), 0.128);
    EXPECT_DOUBLE_EQ(midPrice(kBusinessDate, "USD", "JPY"), 1);
    // 0.128 / 1 * 7.1 / 1 * 100: the cross rate through USD.
    EXPECT_NEAR(midPrice(kBusinessDate, "HKD", "CNY"), 90.88, 1e-9);
    // EUR quotes GBP directly.
    EXPECT_DOUBLE_EQ(midPrice(kBusinessDate, "EUR", "GBP"), 0.86);
    EXPECT_NEAR(midPrice(kBusinessDate, "EUR", "CNY"), 1.1 * 7.1, 1e-9);
    EXPECT_DOUBLE_EQ(midPrice(kBusinessDate - 1, "USD", "CNY"), 6);
}

// HKD to USD is there but USD to CNY is not, so no cross rate can be formed, and the row takes its
// direct price, 0.9, in place of the inserted 0. The block is executed by itself here, so it has
// to be complete both alone and nested.
TEST_F(MidPriceTest, MissingLegKeepsTheDirectPrice) {
    addCurrency(QStringLiteral("HKD"), QString());
    addRate(20261201, "HKD", "CNY", "0", "0.9");
    addRate(20261201, "HKD", "USD", "0.13", "0.13");
    ExecuteSQLCmd(GetCurrencyMidPriceSQL(QStringLiteral("20261201")));
    EXPECT_DOUBLE_EQ(midPrice(20261201, "HKD", "CNY"), 0.9);
}

/// The one statement, run once over two dates bound together, gives those dates the mid prices the block gives
/// each date of the same rates on its own: direct quotes, a missing direct price, units and a unit rate.
TEST_F(MidPriceTest, TheStatementOverSeveralDatesDoesWhatTheBlockDoesForEach) {
    // Both ways of computing must start from equal rows, so the loop below gives the three dates
    // identical rates. The dates must differ because the block and the statement run in the same
    // table.
    addCurrency(QStringLiteral("HKD"), QString());
    addCurrency(QStringLiteral("EUR"), QStringLiteral("GBP"));
    const int byBlock = 20261201;
    const std::array<int, 2> byStatement{20261202, 20261203};
    for (const int date : {byBlock, byStatement[0], byStatement[1]}) {
        addRate(date, "USD", "CNY", "7", "7.1");
        addRate(date, "HKD", "USD", "0.13", "0.128");
        addRate(date, "USD", "JPY", "150", "null");
        addRate(date, "HKD", "CNY", "0", "0.9", 100);
        addRate(date, "EUR", "GBP", "0", "0.86");
        addRate(date, "USD", "GBP", "0.8", "0.8");
        addRate(date, "EUR", "USD", "1.1", "1.1");
        addRate(date, "CNY", "CNY", "0", "1");
        addRate(date, "HKD", "JPY", "0", "19");
    }
    // Only the first date is named in the block. The other two keep their inserted mid prices
    // until the statement runs.
    ExecuteSQLCmd(GetCurrencyMidPriceSQL(QString::number(byBlock)));
    mavu::sql::Binds binds;
    // The argument of CurrencyMidPriceStatement is the number of dates to bind, so it has to match
    // the number of positional values, here two.
    binds.positional = {mavu::sql::Value::integer(byStatement[0]), mavu::sql::Value::integer(byStatement[1])};
    database().execute(CurrencyMidPriceStatement(2).toStdString(), &binds);
    // Turns the rates of one date into sorted texts such as HKDCNY=90.88. The date itself is left
    // out so that lists of different dates can be compared. nvl writes a null price as a word,
    // since a null price stays distinct from 0 that way.
    const auto mids = [this](int date) {
        const mavu::sql::ResultSet rows = database().query(
            QStringLiteral("select vc_currency_source || vc_currency_target || '=' || nvl(to_char(en_mid_price), "
                           "'null') from tcurrencyrate where l_date = %1 order by 1")
                .arg(date)
                .toStdString());
        QStringList texts;
        for (size_t r = 0; r < rows.rowCount(); ++r) {
            texts.append(QString::fromStdString(rows.value(r, 0).toText()));
        }
        return texts;
    };
    EXPECT_EQ(mids(byStatement[0]), mids(byBlock));
    EXPECT_EQ(mids(byStatement[1]), mids(byBlock));
    // Equal lists alone would also result if neither way changed anything. This fixed value, 0.128
    // * 7.1 * 100, shows that the rates were really computed.
    EXPECT_TRUE(mids(byBlock).contains(QStringLiteral("HKDCNY=90.88"))) << mids(byBlock).join(u' ').toStdString();
}

// The date becomes part of SQL text, so the function accepts a plain eight-digit number and raises
// for the rest. The error comes while the text is being built, before a statement runs.
class MidPriceDateTest : public Z9PublicFixture, public testing::WithParamInterface<testsupport::LabelledText> {};

TEST_P(MidPriceDateTest, RefusesAnythingButADateNumber) {
    EXPECT_THROW(GetCurrencyMidPriceSQL(QString::fromUtf8(GetParam().text)), MavuError);
}

// Seven and nine digits lie just beside the accepted length. The fourth case starts with a valid
// date, so checking only the first eight characters would not be enough.
INSTANTIATE_TEST_SUITE_P(Cases, MidPriceDateTest,
                         testing::Values(testsupport::LabelledText{"SevenDigits", "2026122"},
                                         testsupport::LabelledText{"NineDigits", "202612245"},
                                         testsupport::LabelledText{"WithDashes", "2026-12-24"},
                                         testsupport::LabelledText{"DateWithCondition", "20261224 or 1=1"},
                                         testsupport::LabelledText{"FunctionName", "sf_init_date"}),
                         testsupport::byLabel);

// ---- GetHisTableName ------------------------------------------------------------------------------

struct TableCase : testsupport::LabelledCase {
    QString table;
    int minDate;
    int maxDate;
    QString expected;
    QString msg;
};

class HisTableNameTest : public Z9PublicFixture, public testing::WithParamInterface<TableCase> {};

TEST_P(HisTableNameTest, ChoosesTheTable) {
    const TableCase& c = GetParam();
    // Both funds stand at the same business date, 20261220, so that date divides history from
    // current data. With different dates the system date would be used.
    addFund(1, 20261220);
    addFund(2, 20261220);
    // Starts with a leftover text to show that the function sets the message on success too and
    // does not leave an old one standing.
    QString msg = QStringLiteral("old");
    EXPECT_EQ(GetHisTableName(c.table, QStringLiteral("1,2"), c.minDate, c.maxDate, msg, false), c.expected);
    EXPECT_EQ(msg, c.msg);
}

// A range that ends before 20261220 is history, one that starts on it is current, and one that has
// days on both sides is refused with an empty name. The history name puts HIS after the leading t,
// as in tHISfundasset. The market info table has a history name of its own, and the currency rates
// keep one table for past dates too. A reversed range gets its own message.
INSTANTIATE_TEST_SUITE_P(
    Cases, HisTableNameTest,
    testing::Values(TableCase{"HistoryTable", "tfundasset", 20261201, 20261219, "tHISfundasset", ""},
                    TableCase{"CurrentTable", "tfundasset", 20261220, 20261231, "tfundasset", ""},
                    TableCase{"MarketInfoHistory", "TSTOCKMARKETINFO", 20261201, 20261219, "thisstockinfo", ""},
                    TableCase{"MarketInfoCurrent", "TSTOCKMARKETINFO", 20261220, 20261220, "tstockmarketinfo", ""},
                    TableCase{"RatesHaveNoHistory", "tcurrencyrate", 20261201, 20261219, "tcurrencyrate", ""},
                    TableCase{"CrossingTheBusinessDate", "tfundasset", 20261201, 20261220, "",
                              QStringLiteral("不能同时查询当前数据和历史数据!")},
                    TableCase{"EndBeforeStart", "tfundasset", 20261210, 20261201, "",
                              QStringLiteral("开始日期不能大于结束日期!")}),
    testsupport::byLabel);

// Dates 20261220 and 20261222 give no common dividing day, so the system date, 20261224, takes
// over. The range 20261222 to 20261223 is then history, although fund 2 itself stands at 20261222.
// Without fund ids the same rule covers all the funds.
TEST_F(Z9PublicFixture, FundsAtDifferentDatesAreJudgedByTheSystemDate) {
    addFund(1, 20261220);
    addFund(2, 20261222);
    QString msg;
    EXPECT_EQ(GetHisTableName(QStringLiteral("tfundasset"), QStringLiteral("1,2"), 20261222, 20261223, msg, false),
              QStringLiteral("tHISfundasset"));
    EXPECT_EQ(GetHisTableName(QStringLiteral("tfundasset"), QString(), 20261224, 20261224, msg, false),
              QStringLiteral("tfundasset"));
}

TEST_F(Z9PublicFixture, RightsLimitTheFunds) {
    addFund(1, 20261220);
    addFund(2, 20261222);
    // Gives the operator a right to fund 1 only. It matters just for calls whose last argument is
    // true.
    execute(QStringLiteral("insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) "
                           "values (-1, 1001, '1', 1, '1')"));
    QString msg;
    // Only fund 1 counts, so 20261220 and later is current.
    EXPECT_EQ(GetHisTableName(QStringLiteral("tfundasset"), QString(), 20261220, 20261221, msg, true),
              QStringLiteral("tfundasset"));
    // With the rights left out both funds count. Their dates differ, so the system date, 20261224,
    // divides, and the same range turns into history.
    EXPECT_EQ(GetHisTableName(QStringLiteral("tfundasset"), QString(), 20261220, 20261221, msg, false),
              QStringLiteral("tHISfundasset"));
}

// ---- IsQueryHisTable ------------------------------------------------------------------------------

struct HistoryCase : testsupport::LabelledCase {
    QString fundIds;
    int minDate;
    int maxDate;
    QString limit; ///< parameter 61094
    bool expected;
    QString msg;
};

class IsQueryHisTableTest : public Z9PublicFixture, public testing::WithParamInterface<HistoryCase> {};

TEST_P(IsQueryHisTableTest, Decides) {
    const HistoryCase& c = GetParam();
    addFund(1, 20261224);
    addFund(2, 20261224);
    // Fund 3 differs from the others in status, 4, and stands at 20261101, well before the ranges
    // it is asked about.
    addFund(3, 20261101, QStringLiteral("4"));
    setParameter(61094, c.limit);
    QString msg = QStringLiteral("old");
    EXPECT_EQ(IsQueryHisTable(c.fundIds, c.minDate, c.maxDate, msg, false), c.expected);
    EXPECT_EQ(msg, c.msg);
}

// A limit of 0 switches the check off, so a range of several years passes. Otherwise the distance
// may equal the limit: 90 days pass, and one day more, from 20260923, is refused. Fund 3 counts as
// history even for a range after its own date that reaches 20261224. The limit still holds for it,
// and its 92 days are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsQueryHisTableTest,
    testing::Values(HistoryCase{"WholeRangeBefore", "1,2", 20261201, 20261223, "0", true, ""},
                    HistoryCase{"WholeRangeCurrent", "1", 20261224, 20261231, "0", false, ""},
                    HistoryCase{"AllFunds", "", 20261201, 20261223, "0", true, ""},
                    HistoryCase{"CrossingTheBusinessDate", "1", 20261201, 20261224, "0", false,
                                QStringLiteral("不能同时查询当前数据和历史数据!")},
                    HistoryCase{"EndBeforeStart", "1", 20261210, 20261201, "0", false,
                                QStringLiteral("开始日期不能大于结束日期!")},
                    // 2026-09-24 to 2026-12-23 is 90 days.
                    HistoryCase{"LimitReached", "1", 20260924, 20261223, "90", true, ""},
                    HistoryCase{"LimitExceeded", "1", 20260923, 20261223, "90", false,
                                QStringLiteral("开始日期与结束日期间隔超过系统参数历史查询日期间隔所设置的值90天")},
                    HistoryCase{"NoLimit", "1", 20200101, 20261223, "0", true, ""},
                    HistoryCase{"StoppedFundIsHistory", "3", 20261102, 20261224, "0", true, ""},
                    HistoryCase{"StoppedFundBeyondTheLimit", "3", 20260923, 20261224, "90", false,
                                QStringLiteral("开始日期与结束日期间隔超过系统参数历史查询日期间隔所设置的值90天")}),
    testsupport::byLabel);

TEST_F(Z9PublicFixture, IsQueryHisTableJudgesFundsAtDifferentDatesByTheSystemDate) {
    addFund(1, 20261220);
    addFund(2, 20261222);
    QString msg;
    // The system date, 20261224, divides here as well. The first range ends the day before it and
    // is history. The second includes it and is refused as crossing, hence the message.
    EXPECT_TRUE(IsQueryHisTable(QStringLiteral("1,2"), 20261222, 20261223, msg, false));
    EXPECT_FALSE(IsQueryHisTable(QStringLiteral("1,2"), 20261223, 20261224, msg, false));
    EXPECT_EQ(msg, QStringLiteral("不能同时查询当前数据和历史数据!"));
}

// Looks only at the log, under level 5, so the returned value is ignored. The distance leaves out
// the start day: 20261201 to 20261223 makes 22 days. The logged text has no space before MaxDate,
// and the expected text must match that.
TEST_F(Z9PublicFixture, IsQueryHisTableLogsItsArguments) {
    addFund(1, 20261224);
    QString msg;
    IsQueryHisTable(QStringLiteral("1"), 20261201, 20261223, msg, false);
    EXPECT_TRUE(hostLogHas(5, QStringLiteral("IsQueryHisTable 方法的传入参数为：sFundIDs = 1 MinDate = 20261201"
                                             "MaxDate = 20261223")));
    EXPECT_TRUE(hostLogHas(5, QStringLiteral("传入参数，MAXDATE和MINDATE之间相隔22天")));
}

TEST_F(Z9PublicFixture, IsQueryHisTableRaisesForAnInvalidDate) {
    addFund(1, 20261224);
    QString msg;
    // 31 November does not exist, yet as a number 20261131 is smaller than 20261201. The
    // comparison of start and end therefore finds nothing wrong, and the error has to come from
    // reading the date itself.
    EXPECT_THROW(IsQueryHisTable(QStringLiteral("1"), 20261131, 20261201, msg, false), MavuError);
}

// Passes more ids than fit into one chunk of an in list, which holds 1000 values.
TEST_F(Z9PublicFixture, IsQueryHisTableTakesManyFunds) {
    QStringList ids;
    for (int id = 1; id <= 2500; ++id) {
        ids.append(QString::number(id));
    }
    // Only the last id has a row, so a list cut off after the first or second thousand would miss
    // the one fund that supplies a business date.
    addFund(2500, 20261224);
    QString msg;
    EXPECT_TRUE(IsQueryHisTable(ids.join(','), 20261201, 20261223, msg, false));
    EXPECT_EQ(GetHisTableName(QStringLiteral("tfundasset"), ids.join(','), 20261201, 20261223, msg, false),
              QStringLiteral("tHISfundasset"));
}

// Both functions taking a fund list must refuse the same texts, so each case runs through the two
// of them. One bad item spoils the whole list, even next to a good one, as in 1,x.
class FundIdListTest : public Z9PublicFixture, public testing::WithParamInterface<testsupport::LabelledText> {};

TEST_P(FundIdListTest, RefusesAnythingButIntegers) {
    QString msg;
    EXPECT_THROW(IsQueryHisTable(QString::fromUtf8(GetParam().text), 20261201, 20261223, msg, false), MavuError);
    EXPECT_THROW(GetHisTableName(QStringLiteral("tfundasset"), QString::fromUtf8(GetParam().text), 20261201, 20261223,
                                 msg, false),
                 MavuError);
}

// Fund ids are held to whole numbers. The fraction 1.5 is refused here, although GetInListSQL
// accepts a decimal such as -1.25 for kind 0.
INSTANTIATE_TEST_SUITE_P(Cases, FundIdListTest,
                         testing::Values(testsupport::LabelledText{"ClosingParenthesis", "1) or (1=1"},
                                         testsupport::LabelledText{"Letter", "1,x"},
                                         testsupport::LabelledText{"EmptyItem", "1,,2"},
                                         testsupport::LabelledText{"Fraction", "1.5"},
                                         testsupport::LabelledText{"Semicolon", "1;2"}),
                         testsupport::byLabel);

// ---- GetInListSQL ---------------------------------------------------------------------------------

struct InListCase : testsupport::LabelledCase {
    // Kinds 0 and 1 write the items as bare numbers, and kind 2 writes them as quoted text.
    int kind;
    QStringList items;
    QString expected;
};

class InListTest : public testing::TestWithParam<InListCase> {};

TEST_P(InListTest, BuildsTheCondition) {
    // Begins with a leftover text, so the comparison fails if the condition is appended to the
    // result and does not replace it.
    QString result = QStringLiteral("old");
    GetInListSQL(QStringLiteral("f"), GetParam().kind, GetParam().items, result);
    EXPECT_EQ(result, GetParam().expected);
}

// The spaces and brackets are compared exactly. A quote inside a text is doubled, so O'Neil
// becomes 'O''Neil' and does not end the literal early.
INSTANTIATE_TEST_SUITE_P(Cases, InListTest,
                         testing::Values(InListCase{"Numbers", 1, {"1", "2"}, " ( (f in (1,2) ) ) "},
                                         InListCase{"Texts", 2, {"a", "O'Neil"}, " ( (f in ('a','O''Neil') ) ) "},
                                         InListCase{"EmptyText", 2, {""}, " ( (f in ('') ) ) "},
                                         InListCase{"Decimal", 0, {"-1.25"}, " ( (f in (-1.25) ) ) "},
                                         InListCase{"NoItems", 1, {}, ""}),
                         testsupport::byLabel);

// 2500 values make chunks of 1000, 1000 and 500, joined by or. The outer brackets hold these parts
// together when a caller adds further conditions with and.
TEST(InListChunks, ThousandValuesAChunk) {
    QStringList items;
    for (int i = 1; i <= 2500; ++i) {
        items.append(QString::number(i));
    }
    QString result;
    GetInListSQL(QStringLiteral("f"), 1, items, result);
    // Lists the numbers from the first to the last inclusive, so neighbouring chunks must start at
    // 1001 and 2001 to neither repeat nor lose a value.
    const auto values = [](int from, int to) {
        QStringList list;
        for (int i = from; i <= to; ++i) {
            list.append(QString::number(i));
        }
        return list.join(',');
    };
    EXPECT_EQ(result, QStringLiteral(" ( (f in (%1) )  or (f in (%2) )  or (f in (%3) ) ) ")
                          .arg(values(1, 1000), values(1001, 2000), values(2001, 2500)));
}

// Numbers are written without quotes, so an item that is not a plain number would change the
// condition itself. The bad item comes second, which shows that the check goes on past a good
// first one.
class InListRefusalTest : public testing::TestWithParam<testsupport::LabelledText> {};

TEST_P(InListRefusalTest, RefusesANonNumber) {
    QString result;
    EXPECT_THROW(
        GetInListSQL(QStringLiteral("f"), 1, {QStringLiteral("1"), QString::fromUtf8(GetParam().text)}, result),
        MavuError);
}

// Exponent and hexadecimal forms are refused too, although many number parsers would take 1e5 or
// 0x10.
INSTANTIATE_TEST_SUITE_P(Cases, InListRefusalTest,
                         testing::Values(testsupport::LabelledText{"Letter", "x"},
                                         testsupport::LabelledText{"Empty", ""},
                                         testsupport::LabelledText{"ClosingParenthesis", "1) or (1=1"},
                                         testsupport::LabelledText{"Exponent", "1e5"},
                                         testsupport::LabelledText{"Hexadecimal", "0x10"}),
                         testsupport::byLabel);

struct InListTextCase : testsupport::LabelledCase {
    int kind;
    QString text;
    QString expected;
};

// Covers the step from one separated text to the item list. The conditions look the same as those
// of GetInListSQL.
class InListFromTextTest : public testing::TestWithParam<InListTextCase> {};

TEST_P(InListFromTextTest, SplitsTheText) {
    EXPECT_EQ(GetInListSQLFromText(QStringLiteral("f"), GetParam().kind, GetParam().text, ','), GetParam().expected);
}

// Values between two separators are kept, and so is the one after a final separator: a,,b, splits
// into four items, the second and fourth of them empty.
INSTANTIATE_TEST_SUITE_P(Cases, InListFromTextTest,
                         testing::Values(InListTextCase{"Numbers", 1, "3,4", " ( (f in (3,4) ) ) "},
                                         InListTextCase{"EmptyValuesKept", 2, "a,,b,", " ( (f in ('a','','b','') ) ) "},
                                         InListTextCase{"EmptyText", 2, "", ""}),
                         testsupport::byLabel);

} // namespace
