// The rate import's batch: its text and the writes it runs.
#include "basedata/funds/currencies/CurrencyRateBatch.h"

#include <gtest/gtest.h>

#include "basedata/funds/currencies/ObjCurrencyRateImport.h"
#include "tests/basedata/funds/CurrencyFixture.h"

namespace {

// Fills one TRateBatch by hand, compares the SQL it has collected character by character and then
// runs it on the fixture's database. The helpers supply a rate whose fields are text and the
// matching key, and the key test shows which parts tell two keys apart. Text is compared before
// Run and the table after it, so a wrong statement and a wrong effect fail separately.
class CurrencyRateBatchTest : public CurrencyFixture {};

TCurrencyRate rate(const char* source, const char* target, const char* price, const char* origin = "1") {
    TCurrencyRate r;
    r.SetNo = QStringLiteral("0");
    r.Date = QStringLiteral("20261224");
    r.Source = QString::fromLatin1(source);
    r.Target = QString::fromLatin1(target);
    r.UnitAmount = QStringLiteral("1");
    r.DirectPrice = QString::fromLatin1(price);
    r.BidPrice = QStringLiteral("1.0000");
    r.AskPrice = QStringLiteral("1.0000");
    r.Origin = QString::fromLatin1(origin);
    return r;
}

/// The key of a rate of 2026-12-24 in rate set 0.
TRateKey key(const char* source, const char* target) {
    TRateKey made;
    // EXPECT instead of ASSERT, because a fatal gtest assertion returns void and cannot stand in a
    // function that returns a value.
    EXPECT_TRUE(MakeRateKey(20261224, 0, QString::fromLatin1(source), QString::fromLatin1(target), made));
    return made;
}

TEST(RateKeyTest, KeysTellEveryFieldApartAndRefuseLongerCodes) {
    EXPECT_EQ(key("USD", "CNY"), key("USD", "CNY"));
    EXPECT_FALSE(key("USD", "CNY") == key("CNY", "USD"));
    // Both pairs run together to USDCN, so a key that merely joined the two codes would take them
    // for the same rate.
    EXPECT_FALSE(key("US", "DCN") == key("USD", "CN"));
    TRateKey other;
    ASSERT_TRUE(MakeRateKey(20261224, 1, u"USD", u"CNY", other));
    EXPECT_FALSE(other == key("USD", "CNY"));
    ASSERT_TRUE(MakeRateKey(20261225, 0, u"USD", u"CNY", other));
    EXPECT_FALSE(other == key("USD", "CNY"));
    EXPECT_FALSE(MakeRateKey(20261224, 0, u"USDX", u"CNY", other));
    EXPECT_FALSE(MakeRateKey(20261224, 0, u"USD", u"CNYX", other));
}

TEST_F(CurrencyRateBatchTest, TheTextIsTheBlocksStatementsAndTheWritesLeaveItsRows) {
    TRateBatch batch(database());
    batch.Insert(rate("USD", "CNY", "7.2000"), key("USD", "CNY"), 3);
    // The quote in O'x has to come out doubled in the SQL. No CNY→USD row exists, so this update
    // changes nothing when it runs.
    batch.Update(rate("CNY", "USD", ".1389", "O'x"), key("CNY", "USD"), 0, false);
    TCurrencyRate unsourced = rate("USD", "CNY", "7.3000");
    // Without a given origin the update leaves vc_origin out, and the row keeps the '1' of its
    // insert.
    unsourced.OriginGiven = false;
    batch.Update(unsourced, key("USD", "CNY"), 3, true);
    batch.EndRow();
    const QString expected = QStringLiteral(
        " insert into tcurrencyrate (l_date,vc_currency_source,  vc_currency_target,en_bid_price,en_ask_price,   "
        "       en_mid_price,l_unit_amount,l_priority_level,vc_origin, en_direct_price,l_set_no,C_UPDATED)  values "
        "(20261224,'USD','CNY',1.0000,1.0000,7.2000,1,3,'1',7.2000,0,'1');  update tcurrencyrate set "
        "en_direct_price = .1389, l_unit_amount = 1, C_UPDATED='1' , l_priority_level = 0, vc_origin = 'O''x' where "
        "l_date = 20261224 and l_set_no = 0 and vc_currency_source = 'CNY' and vc_currency_target = 'USD' ;  update "
        "tcurrencyrate set en_direct_price =  7.3000, l_unit_amount = 1, C_UPDATED ='1' , l_priority_level = 3 "
        "where l_date = 20261224 and l_set_no = 0 and vc_currency_source = 'USD' and vc_currency_target = 'CNY' "
        "; ");
    EXPECT_EQ(batch.Text(), expected);
    EXPECT_EQ(batch.Length(), expected.size());
    // The three statements count as one row, because EndRow was called once after them.
    EXPECT_EQ(batch.Rows(), 1);
    batch.Run();
    // The insert wrote 7.2 as both direct and mid price; the later update moves the direct price
    // alone, hence 7.3 beside 7.2.
    EXPECT_EQ(rows(QStringLiteral("select vc_currency_source, vc_currency_target, en_direct_price, en_mid_price, "
                                  "l_priority_level, vc_origin from tcurrencyrate where l_date = 20261224 order by 1")),
              QStringList({"USD|CNY|7.3|7.2|3|1"}));
    batch.Clear();
    EXPECT_TRUE(batch.IsEmpty());
    EXPECT_EQ(batch.Length(), 0);
}

} // namespace
