// The changed-dates list and the mid-price recalculation of its dates, also from the closing frame host.
#include "basedata/funds/currencies/CurrencyRateMidPrices.h"

#include <memory>

#include <gtest/gtest.h>

#include "basedata/funds/currencies/CurrencyRateSetFrame.h"
#include "basedata/funds/currencies/ObjCurrencyRateImport.h"
#include "common/syspublic/SysPublic.h"
#include "framework/host/LoadFrameForm.h"
#include "tests/basedata/funds/CurrencyFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// Prepares rates whose mid price is 0, lists their dates as changed and checks what the
// recalculation writes, either called directly, through the import's SQL or on closing the frame
// host. ChangedRateDates is shared state outside the fixture, so it is cleared before and after
// each test; otherwise dates left by one test would be recalculated or asked about in the next. A
// mid price other than 0 has been computed, since the helper inserts none.
class CurrencyRateMidPricesTest : public CurrencyFixture {
protected:
    void SetUp() override {
        CurrencyFixture::SetUp();
        ChangedRateDates.reset();
    }
    void TearDown() override {
        ChangedRateDates.reset();
        CurrencyFixture::TearDown();
    }

    /// A rate of 20261224 whose direct price is its only price.
    void rate(const char* source, const char* target, const char* direct, int unit, int date = 20261224) {
        // The arguments fill the lowest markers first: the date takes %1, the three texts %2 to %4
        // and the unit %5.
        execute(QStringLiteral("insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, "
                               "en_direct_price, en_mid_price, l_unit_amount) values (%1, 0, '%2', '%3', %4, 0, %5)")
                    .arg(date)
                    .arg(QString::fromLatin1(source), QString::fromLatin1(target), QString::fromLatin1(direct))
                    .arg(unit));
    }
    QStringList mids(int date = 20261224) {
        return rows(QStringLiteral("select vc_currency_source, vc_currency_target, en_mid_price from tcurrencyrate "
                                   "where l_date = %1 order by vc_currency_source, vc_currency_target")
                        .arg(date));
    }
    /// CNY→USD, USD→JPY, the cross CNY→JPY per 100 and the unit rate CNY→CNY.
    void crossRates() {
        rate("CNY", "USD", "0.1389", 1);
        rate("USD", "JPY", "156", 1);
        rate("USD", "CNY", "7.2", 1);
        // The stored 20 per 100 is far from the price through USD, so the results show which of
        // the two was used.
        rate("CNY", "JPY", "20", 100);
        rate("CNY", "CNY", "1", 1);
    }
};

TEST_F(CurrencyRateMidPricesTest, DatesAreKeptOnceInTheOrderAdded) {
    for (const char* date : {"20261224", "20261223", "20261224"}) {
        // The first call creates the list that SetUp cleared; the repeated 20261224 neither adds
        // an entry nor moves the first one.
        AddChangedRateDate(ChangedRateDates, QString::fromLatin1(date));
    }
    EXPECT_EQ(*ChangedRateDates, QStringList({"20261224", "20261223"}));
}

TEST_F(CurrencyRateMidPricesTest, CrossRatesGoThroughUsdAndUnitRatesStayOne) {
    crossRates();
    AddChangedRateDate(ChangedRateDates, QStringLiteral("20261224"));
    RecalcRateMidPrices(ChangedRateDates);
    // CNY→JPY is .1389 * 156 * 100 = 2166.84, with 100 as its unit. CNY→CNY through USD would be
    // .1389 * 7.2 = 1.00008, so the 1 shows that unit rates are left out of the cross calculation.
    EXPECT_EQ(mids(), QStringList({"CNY|CNY|1", "CNY|JPY|2166.84", "CNY|USD|.1389", "USD|CNY|7.2", "USD|JPY|156"}));
    // The recalculation removes the whole list, and a single notice covers the table.
    EXPECT_FALSE(ChangedRateDates);
    EXPECT_EQ(notices(), QStringList({"TCurrencyRate|0"}));
}

TEST_F(CurrencyRateMidPricesTest, ImportedDatesKeepUnitRatesAtOne) {
    crossRates();
    // The import has SQL of its own for this calculation, so the rule for unit rates is checked on
    // it as well.
    ExecuteSQLCmd(GetImportMidPriceSQL(QStringLiteral("20261224")));
    EXPECT_EQ(mids().first(), QStringLiteral("CNY|CNY|1"));
}

TEST_F(CurrencyRateMidPricesTest, ManyDatesRunInBlocksAndAFailingBlockNamesOnlyItsDates) {
    QStringList dates;
    for (int day = 1; day <= 300; ++day) {
        // The dates run from 20260102 to 20261028, and the refused one, dates[150], is 20260601.
        const int date = DateToDateInt(QDate(2026, 1, 1).addDays(day));
        dates.append(QString::number(date));
        rate("USD", "CNY", "7.2", 1, date);
        AddChangedRateDate(ChangedRateDates, dates.last());
    }
    // The database refuses the new mid price of one date: the block holding it fails.
    testsupport::refuse(database(), {.table = "tcurrencyrate",
                                     .write = testsupport::Write::Update,
                                     .where = {{"l_date", dates[150].toLongLong()}}});
    RecalcRateMidPrices(ChangedRateDates);
    ASSERT_EQ(m_ui.boxTexts().size(), 1);
    const QString text = m_ui.boxTexts().first();
    ASSERT_TRUE(text.startsWith(QStringLiteral("重算日期[")) && text.endsWith(QStringLiteral("]的中间价出错!")))
        << text.toStdString();
    const QStringList failed = text.mid(5, text.size() - 5 - 9).split(u',');
    EXPECT_TRUE(failed.contains(dates[150]));
    // A bound and not an exact number, so the block size may change as long as it stays below ten
    // dates.
    EXPECT_LT(failed.size(), 10);
    // USD→CNY takes its direct price 7.2 as mid price. The dates that stay at 0 must be as many as
    // the message names, which shows that the failing block is undone whole and the others are
    // kept.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcurrencyrate where en_mid_price = 7.2")).first(),
              QString::number(300 - failed.size()));
}

struct CloseCase : LabelledCase {
    bool changed;
    // The answer given to the question box: 6 is yes and 7 is no.
    int answer;
    QStringList boxes;
    const char* cnyJpy;
};

class RateHostCloseTest : public CurrencyRateMidPricesTest, public testing::WithParamInterface<CloseCase> {};

// The question is asked when the host closes, so close() is called explicitly before the results
// are read.
TEST_P(RateHostCloseTest, ClosingTheRateHostAsksOnlyForChangedDates) {
    const CloseCase& c = GetParam();
    crossRates();
    std::unique_ptr<QWidget> host(OpenFrameHost(nullptr, "3103;0;", 22));
    ASSERT_TRUE(host->findChild<TCurrencyRateSetFrameForm*>());
    if (c.changed) {
        AddChangedRateDate(ChangedRateDates, QStringLiteral("20261224"));
    }
    // The answer is queued even where no question is expected; the empty box list then proves that
    // none was asked.
    m_ui.pushAnswer(c.answer);
    host->close();
    EXPECT_EQ(m_ui.boxTexts(), c.boxes);
    // Index 1 is CNY→JPY, which sorts right after CNY→CNY.
    EXPECT_EQ(mids()[1], QString::fromLatin1(c.cnyJpy));
    // The list is gone in all three cases, so answering no drops the dates as well.
    EXPECT_FALSE(ChangedRateDates);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RateHostCloseTest,
    testing::Values(
        CloseCase{{"YesRecalculates"}, true, 6, {"日期[20261224]的汇率信息已改变，是否重算中间价"}, "CNY|JPY|2166.84"},
        CloseCase{{"NoLeavesThePrices"}, true, 7, {"日期[20261224]的汇率信息已改变，是否重算中间价"}, "CNY|JPY|0"},
        CloseCase{{"EmptyListAsksNothing"}, false, 6, {}, "CNY|JPY|0"}),
    byLabel);

} // namespace
