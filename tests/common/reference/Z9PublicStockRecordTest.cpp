/*
 * Builds stock master records, turns them into SQL and saves them, then checks both the completed
 * record and the rows that reach the database. The fixture first registers the markets and stock
 * types the code looks up; a record gets its key fields, is initialised, and may then be changed
 * by the test. Building fills derived fields into the same record while it writes the SQL text, so
 * many tests look at the record afterwards and not at the text. Saving tests read the stored
 * columns back by the internal code, which is the actual code followed by the market's suffix,
 * such as 600000SH.
 */
#include "common/reference/Z9PublicStockRecord.h"

#include <gtest/gtest.h>

#include "platform/base/MavuError.h"
#include "tests/common/BaseDataFixture.h"

#include "tests/support/LabelledCase.h"

namespace {

class StockRecordFixture : public BaseDataFixture {
protected:
    // The suffixes and classes given here show up in the expected values: SH ends 019547SH, class
    // 3 makes type Q a bond for the price defaults, and the trailing 1 of type A returns as the
    // face value.
    void SetUp() override {
        BaseDataFixture::SetUp();
        addMarket(QStringLiteral("1"), QStringLiteral("SH"));
        addMarket(QStringLiteral("6"), QStringLiteral("HK"), QStringLiteral("00"), 8, QStringLiteral("HK"));
        addStockType(QStringLiteral("1"), QStringLiteral("Q"), QStringLiteral("3"));
        addStockType(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("1"), 1);
        addStockType(QStringLiteral("6"), QStringLiteral("F"), QStringLiteral("1"));
    }
    // The keys go in before InitStockInfoItem because that call keeps them but resets other fields
    // such as the name and the last price. A test that wants its own name, date or price must
    // therefore set it after this helper returns.
    TStockinfoItem record(const QString& market, const QString& code, const QString& type) {
        TStockinfoItem item;
        item.C_MARKET_NO = market;
        item.VC_REPORT_CODE = code;
        item.C_STOCK_TYPE = type;
        InitStockInfoItem(item);
        return item;
    }
    // Takes the item by reference since BuildStockInfoSQL completes it in place; callers that drop
    // the returned text still rely on that effect.
    QString built(TStockinfoItem& item) {
        QString sql;
        BuildStockInfoSQL(item, sql);
        return sql;
    }
    // The column argument may be a whole SQL expression, as the amounts test uses. The
    // three-argument form of arg replaces all markers in one pass, so text inserted for one marker
    // is not searched for the next.
    QVariant column(const QString& table, const QString& column, const QString& interCode) {
        return valueAt(QStringLiteral("select %1 from %2 where vc_inter_code = '%3'").arg(column, table, interCode));
    }
};

TEST_F(StockRecordFixture, InitSetsDefaultsAndKeepsTheKeys) {
    // Both parameters are stored in millionths: 500000 becomes 0.5 and 250000 becomes 0.25. The
    // second one feeds two fields, en_initestimate_prob and EN_ESTIMATE_PROB.
    setParameter(61256, QStringLiteral("500000"));
    setParameter(61257, QStringLiteral("250000"));
    TStockinfoItem item;
    item.C_MARKET_NO = QStringLiteral("1");
    item.VC_ACTUAL_CODE = QStringLiteral("X1");
    // The name and the price get values first so that the empty name and the 0 below prove a reset
    // and not merely a fresh object.
    item.VC_STOCK_NAME = QStringLiteral("old");
    item.EN_LAST_PRICE = 9;
    InitStockInfoItem(item);
    EXPECT_EQ(item.C_MARKET_NO, QStringLiteral("1"));
    EXPECT_EQ(item.VC_ACTUAL_CODE, QStringLiteral("X1"));
    EXPECT_TRUE(item.VC_STOCK_NAME.isEmpty());
    EXPECT_EQ(item.EN_LAST_PRICE, 0);
    EXPECT_EQ(item.L_DATE, kBusinessDate);
    EXPECT_EQ(item.l_wx_listing_date, kBusinessDate);
    EXPECT_EQ(item.l_add_date, 0);
    // -1 stands for "no value" in this numeric field; NullMarkersAndTextNull shows that it is
    // stored as a database null.
    EXPECT_EQ(item.L_COMPANY_ID, -1);
    EXPECT_EQ(item.VC_STOCK_SPELL, QStringLiteral("null"));
    EXPECT_EQ(item.c_stock_fee_type, QStringLiteral("!"));
    EXPECT_DOUBLE_EQ(item.en_venueestimate_prob, 0.5);
    EXPECT_DOUBLE_EQ(item.en_initestimate_prob, 0.25);
    EXPECT_DOUBLE_EQ(item.EN_ESTIMATE_PROB, 0.25);
}

// With no price supplied, a record of class 3 takes 100 for all four prices, and its yield ratio
// stays 0.
TEST_F(StockRecordFixture, BondWithoutPricesGetsOneHundred) {
    TStockinfoItem item = record(QStringLiteral("1"), QStringLiteral("019547"), QStringLiteral("Q"));
    built(item);
    EXPECT_EQ(item.VC_INTER_CODE, QStringLiteral("019547SH"));
    EXPECT_EQ(item.C_ASSET_CLASS, QStringLiteral("3"));
    for (const double price :
         {item.EN_LAST_PRICE, item.EN_AVG_PRICE, item.EN_YESTERDAY_CLOSE_PRICE, item.EN_FAIR_PRICE2}) {
        EXPECT_EQ(price, 100);
    }
    EXPECT_EQ(item.EN_YIELD_RATIO, 0);
    // An empty name falls back to the report code, as do the full name and the accountant code.
    EXPECT_EQ(item.VC_STOCK_NAME, QStringLiteral("019547"));
    EXPECT_EQ(item.VC_STOCK_FULLNAME, QStringLiteral("019547"));
    EXPECT_EQ(item.VC_ACCOUNTANT_STOCK_CODE, QStringLiteral("019547"));
    EXPECT_EQ(item.C_HZJY_FLAG, QStringLiteral("2"));
    EXPECT_EQ(item.C_DEFAULT_PRICE, QStringLiteral("2"));
    EXPECT_EQ(item.l_add_date, kBusinessDate);
    EXPECT_EQ(item.L_AMOUNT_PER_HAND, 100);
}

// The ratio is the change against yesterday's close: (10.123456 - 9) / 9 = 0.124828..., rounded to
// 0.1248. The average price was not supplied and stays 0, so the default of 100 for bonds does not
// reach this type A record.
TEST_F(StockRecordFixture, YieldRatioRoundsToFourDecimals) {
    TStockinfoItem item = record(QStringLiteral("1"), QStringLiteral("600000"), QStringLiteral("A"));
    item.EN_LAST_PRICE = 10.123456;
    item.EN_YESTERDAY_CLOSE_PRICE = 9;
    built(item);
    EXPECT_DOUBLE_EQ(item.EN_YIELD_RATIO, 0.1248);
    EXPECT_EQ(item.EN_AVG_PRICE, 0);
    EXPECT_EQ(item.EN_FACE_VALUES, 1);
}

TEST_F(StockRecordFixture, EarlierDateGoesToHistoryAndReplacesTheMarketRow) {
    // This row has the same date and code as the record saved below. Without the delete in the
    // built SQL the market table would end up with two rows, or the insert would collide.
    execute(QStringLiteral("insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, vc_stock_name) "
                           "values (20261201, '019547SH', '1', 'old')"));
    TStockinfoItem item = record(QStringLiteral("1"), QStringLiteral("019547"), QStringLiteral("Q"));
    // Set after record(), which puts the business date here. The earlier date is what sends the
    // record to thisstockinfo and leaves tstockinfo empty.
    item.L_DATE = 20261201;
    item.VC_STOCK_NAME = QStringLiteral("new");
    const QString sql = built(item);
    EXPECT_TRUE(sql.startsWith(QStringLiteral(" insert into thisstockinfo( L_DATE,VC_INTER_CODE,")));
    EXPECT_TRUE(sql.contains(
        QStringLiteral(" delete tstockmarketinfo where vc_inter_code = '019547SH' and l_date = 20261201;")));
    SaveStockInfoItem(item);
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from thisstockinfo")), 1);
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from tstockinfo")), 0);
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from tstockmarketinfo")), 1);
    EXPECT_EQ(column(QStringLiteral("tstockmarketinfo"), QStringLiteral("vc_stock_name"), QStringLiteral("019547SH")),
              QStringLiteral("new"));
}

TEST_F(StockRecordFixture, SaveWritesBothTablesInOneBlockWhateverTheName) {
    TStockinfoItem item = record(QStringLiteral("1"), QStringLiteral("600000"), QStringLiteral("A"));
    // The apostrophe would end an SQL string literal early unless it is escaped, and begin and end
    // are also the words that delimit an SQL block. The name must come back unchanged from both
    // tables.
    item.VC_STOCK_NAME = QStringLiteral("Legend begin's end");
    SaveStockInfoItem(item);
    for (const QString& table : {QStringLiteral("tstockinfo"), QStringLiteral("tstockmarketinfo")}) {
        EXPECT_EQ(column(table, QStringLiteral("vc_stock_name"), QStringLiteral("600000SH")),
                  QStringLiteral("Legend begin's end"));
        EXPECT_EQ(column(table, QStringLiteral("l_date"), QStringLiteral("600000SH")), QString::number(kBusinessDate));
    }
}

TEST_F(StockRecordFixture, NullMarkersAndTextNull) {
    TStockinfoItem item = record(QStringLiteral("1"), QStringLiteral("600000"), QStringLiteral("A"));
    // An explicit 0 is a real value and is stored as 0, unlike the null marker -1.
    item.L_MOTHER_COMPANY_ID = 0;
    SaveStockInfoItem(item);
    const QString code = QStringLiteral("600000SH");
    EXPECT_FALSE(column(QStringLiteral("tstockinfo"), QStringLiteral("l_company_id"), code).isValid());
    EXPECT_FALSE(column(QStringLiteral("tstockinfo"), QStringLiteral("l_near_amount"), code).isValid());
    // Finding 0 here also proves that the row exists, so the invalid values above come from null
    // columns and not from a missing row.
    EXPECT_EQ(column(QStringLiteral("tstockinfo"), QStringLiteral("l_mother_company_id"), code), QStringLiteral("0"));
    // The spell field holds the four-letter text null, which is stored as text and not as a
    // database null.
    EXPECT_EQ(column(QStringLiteral("tstockinfo"), QStringLiteral("vc_stock_spell"), code), QStringLiteral("null"));
}

// Amounts flow both ways between the new code and its assigned code. The new record brings only a
// turnover of 200, so it takes the total 500 and near amount 100 from A00001SH, while its 200
// replaces the 300 there. Both codes end at 500/200/100 in both tables.
TEST_F(StockRecordFixture, NewSecuritySharesAmountsWithItsAssignedCode) {
    execute(QStringLiteral("insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, l_total_amount, "
                           "l_turnover_amount, l_near_amount) values ('A00001SH', '1', 'A00001', 500, 300, 100)"));
    execute(QStringLiteral("insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, l_total_amount, "
                           "l_turnover_amount, l_near_amount) values (%1, 'A00001SH', '1', 500, 300, 100)")
                .arg(kBusinessDate));
    // The rows were inserted by plain SQL, so cached tables are dropped to let the code under test
    // see them.
    mavu::memtable::clearAll();
    TStockinfoItem item = record(QStringLiteral("1"), QStringLiteral("600000"), QStringLiteral("A"));
    item.VC_ASSIGN_CODE = QStringLiteral("A00001SH");
    item.L_TURNOVER_AMOUNT = 200;
    const QString sql = built(item);
    EXPECT_TRUE(sql.contains(QStringLiteral(
        " update tstockinfo a set (l_total_amount,l_near_amount)=( select nvl(l_total_amount,0),nvl(l_near_amount,0) "
        "from tstockinfo b where b.vc_inter_code='A00001SH') where a.vc_inter_code='600000SH';")));
    SaveStockInfoItem(item);
    for (const QString& table : {QStringLiteral("tstockinfo"), QStringLiteral("tstockmarketinfo")}) {
        for (const QString& code : {QStringLiteral("600000SH"), QStringLiteral("A00001SH")}) {
            EXPECT_EQ(column(table,
                             QStringLiteral("l_total_amount || '/' || l_turnover_amount || '/' || l_near_amount"),
                             code),
                      QStringLiteral("500/200/100"))
                << table.toStdString() << " " << code.toStdString();
        }
    }
}

TEST_F(StockRecordFixture, ActualCodeWithoutLeadingM) {
    // With this parameter on, the leading M is removed before the internal code is formed: M123456
    // gives 123456 and then 123456HK. The shorter M1234 shows that the removal does not depend on
    // a length of seven.
    setParameter(50908, QStringLiteral("1"));
    TStockinfoItem item = record(QStringLiteral("6"), QStringLiteral("M123456"), QStringLiteral("F"));
    built(item);
    EXPECT_EQ(item.VC_ACTUAL_CODE, QStringLiteral("123456"));
    EXPECT_EQ(item.VC_INTER_CODE, QStringLiteral("123456HK"));
    EXPECT_EQ(item.VC_ISSUE_COUNTRY, QStringLiteral("HK"));
    EXPECT_EQ(item.VC_RISK_COUNTRY, QStringLiteral("HK"));
    TStockinfoItem shortCode = record(QStringLiteral("6"), QStringLiteral("M1234"), QStringLiteral("F"));
    built(shortCode);
    EXPECT_EQ(shortCode.VC_ACTUAL_CODE, QStringLiteral("1234"));
}

struct RequiredCase : testsupport::LabelledCase {
    const char* market;
    const char* code;
    const char* type;
};

// The parameter comes in through WithParamInterface because StockRecordFixture already derives
// from the test base class.
class RequiredFieldsTest : public StockRecordFixture, public testing::WithParamInterface<RequiredCase> {};

TEST_P(RequiredFieldsTest, RefusesRecordWithoutKey) {
    TStockinfoItem item = record(QString::fromUtf8(GetParam().market), QString::fromUtf8(GetParam().code),
                                 QString::fromUtf8(GetParam().type));
    // The marker text shows that the check runs before anything is written to the output string,
    // so a caller's text survives a refusal.
    QString sql = QStringLiteral("untouched");
    try {
        BuildStockInfoSQL(item, sql);
        ADD_FAILURE();
    } catch (const MavuError& error) {
        // One message names all three required fields, whichever of them is empty.
        EXPECT_EQ(error.message(), QStringLiteral("以下必填字段不能为空：交易市场编号、证券代码、证券类别"));
    }
    EXPECT_EQ(sql, QStringLiteral("untouched"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RequiredFieldsTest,
                         testing::Values(RequiredCase{"NoMarket", "", "600000", "A"},
                                         RequiredCase{"NoCode", "1", "", "A"},
                                         RequiredCase{"NoType", "1", "600000", ""}),
                         [](const auto& info) { return info.param.label; });

} // namespace
