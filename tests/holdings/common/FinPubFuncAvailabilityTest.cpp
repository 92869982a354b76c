// The asset-unit and fund availability, the derivative margins and the holding figures on the rows of
// data/availability.sql, with the availability and margin services on the bus.
#include <gtest/gtest.h>

#include <QFile>

#include "common/messaging/ServerServices.h"
#include "common/messaging/ServicePackets.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/base/MavuError.h"
#include "platform/middleware/AvailabilityServices.h"
#include "platform/middleware/Tuxedo.h"
#include "tests/common/CommonFixture.h"
#include "tests/holdings/common/ServiceFakes.h"

namespace {

// Puts the availability rows on top of the common seed and the services on the bus, so a test can
// run against the registered services or cover one of them with a RecordingService for its own
// scope.
class FinPubFuncAvailabilityTest : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile script(QStringLiteral(MAVU_HOLDINGS_DATA_DIR "/availability.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        // The script writes to the database directly; memory tables filled before it would still
        // show the old rows.
        mavu::memtable::clearAll();
        registerServerServices();
        registerAvailabilityServices();
    }
    void TearDown() override {
        // Undoes SetUp in reverse order, with the services gone before the base fixture is torn
        // down.
        unregisterAvailabilityServices();
        unregisterServerServices();
        CommonFixture::TearDown();
    }

    // Fills only the key of the request. With the currency left empty the routine settles it
    // itself: units 11 and 13 of fund 1 are asked for in CNY.
    static TGetAssetInfo unit(const char* fund, const char* asset, const char* currency = "") {
        TGetAssetInfo info;
        info.FundId = QString::fromLatin1(fund);
        info.AssetId = QString::fromLatin1(asset);
        info.CurrencyNo = QString::fromLatin1(currency);
        // Values a routine that forgets to reset them would leave behind.
        info.CurrentCash = info.T0Enable = info.T1Enable = info.DerivativeEnable = 123;
        info.OverDraft = QStringLiteral("9");
        return info;
    }
};

/// A cash-availability answer of one record whose T+0 and T+1 tell the side apart.
RecordingService::Answer balanceAnswer(double entrustT0, double instrT0) {
    // The amounts are captured by value because the answer is called after balanceAnswer has
    // returned.
    return [=](const TqmPackage& request, TqmPackage& reply) {
        QString type;
        request.GetItem(QStringLiteral("vc_query_type"), type);
        // The query type is the only thing that separates the two sides in a request; whatever is
        // not ENTRUSTENABLE gets the instruction amount.
        const bool entrust = type == QLatin1String("ENTRUSTENABLE");
        QOUT_BALANCE_NEW row;
        row.vc_currency_no = QStringLiteral("CNY");
        row.en_t0_balance = entrust ? entrustT0 : instrT0;
        // One more than T+0, so that swapped fields show up: 100 is answered with 101, and 200
        // with 201.
        row.en_tn_balance = row.en_t0_balance + 1;
        QString text;
        ObjectToDelimited(&row, u'|', text);
        reply.Add(QStringLiteral("record0"), text);
        reply.Add(QStringLiteral("ErrCode"), 0);
        reply.Add(QStringLiteral("ErrMsg"), QString());
        reply.Add(QStringLiteral("l_return_count"), 1);
        return 0;
    };
}

// A unit without a day row is still a successful read. The preset 123s must turn to zero and the
// preset overdraft flag 9 to 1.
TEST_F(FinPubFuncAvailabilityTest, AUnitWithoutADayRowHasNothingAndMayOverdraw) {
    TGetAssetInfo info = unit("1", "13");
    ASSERT_TRUE(GetAssetCashInfo(info));
    EXPECT_EQ(info.CurrencyNo, QStringLiteral("CNY"));
    EXPECT_EQ(info.CurrentCash, 0.0);
    EXPECT_EQ(info.T0Enable, 0.0);
    EXPECT_EQ(info.T1Enable, 0.0);
    EXPECT_EQ(info.DerivativeEnable, 0.0);
    EXPECT_EQ(info.OverDraft, QStringLiteral("1"));
}

// An incomplete key answers false, yet T0Enable is reset from 123 to zero first, so a caller that
// ignores the result does not see stale cash.
TEST_F(FinPubFuncAvailabilityTest, AMissingFundOrUnitReadsNothing) {
    const std::pair<const char*, const char*> keys[] = {{"", "11"}, {"1", ""}};
    for (const auto& [fund, asset] : keys) {
        TGetAssetInfo info = unit(fund, asset);
        EXPECT_FALSE(GetAssetCashInfo(info)) << fund << "/" << asset;
        EXPECT_EQ(info.T0Enable, 0.0);
    }
}

TEST_F(FinPubFuncAvailabilityTest, TheDayRowTheServicesAndTheIndexFuturesMarginFillTheUnit) {
    TGetAssetInfo info = unit("1", "11", "CNY");
    ASSERT_TRUE(GetAssetCashInfo(info));
    EXPECT_EQ(info.CurrentCash, 10000.0);
    EXPECT_EQ(info.Frozen, 300.0);
    EXPECT_EQ(info.Unfrozen, 50.0);
    EXPECT_EQ(info.BasicFrozen, 20.0);
    EXPECT_EQ(info.FuturesBalance, 2000.0);
    // The flag comes from the day row here; a unit without such a row gets 1 instead.
    EXPECT_EQ(info.OverDraft, QStringLiteral("2"));
    // The stand-in's usable cash: current less frozen plus unfrozen.
    EXPECT_EQ(info.T0Enable, 9750.0);
    // 10000 - 300 + 50 = 9750 for both days. The basic frozen 20 is read into the record but not
    // taken off.
    EXPECT_EQ(info.T1Enable, 9750.0);
    // Fund 1 permits market '3': the index-futures margin, futures balance less frozen margin.
    EXPECT_EQ(info.DerivativeEnable, 1960.0);
}

// Both routines call svc_mavu_qrybalce and differ in vc_query_type, so the recorded answers 100
// and 200 show which side was asked.
TEST_F(FinPubFuncAvailabilityTest, TheTwoSidesAskTheirOwnService) {
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), balanceAnswer(100, 200));
    TGetAssetInfo trading = unit("1", "11");
    ASSERT_TRUE(GetAssetCashInfo(trading));
    EXPECT_EQ(trading.T0Enable, 100.0);
    EXPECT_EQ(trading.T1Enable, 101.0);
    TGetAssetInfo instruction = unit("1", "11");
    ASSERT_TRUE(GetAssetInstrCashInfo(instruction));
    EXPECT_EQ(instruction.T0Enable, 200.0);
    EXPECT_EQ(instruction.T1Enable, 201.0);
    // One request for each routine; the indexes 0 and 1 below rely on that order.
    ASSERT_EQ(balances.requests().size(), 2u);
    // The unit was built without a currency, but the record sent already carries CNY. Only the
    // start of the record is pinned down.
    EXPECT_TRUE(balances.item(0, "record0").startsWith(QStringLiteral("1|11|0|0|0|CNY||0")));
    EXPECT_EQ(balances.item(0, "c_amount_type"), QStringLiteral("0"));
    EXPECT_EQ(balances.item(0, "c_judge_date"), QStringLiteral("1"));
    EXPECT_EQ(balances.item(1, "vc_query_type"), QStringLiteral("INSTRENABLE"));
}

// On the trading side the 4900 stands in T0Enable and T1Enable is zero, whereas the instruction
// side reports 4900 for T+1.
TEST_F(FinPubFuncAvailabilityTest, AnOptionsUnitTakesItsOptionsAvailableOnTheTradingSideOnly) {
    TGetAssetInfo trading = unit("1", "12");
    ASSERT_TRUE(GetAssetCashInfo(trading));
    EXPECT_EQ(trading.CreditAsset, QStringLiteral("3"));
    EXPECT_EQ(trading.OverDraft, QStringLiteral("1"));
    EXPECT_EQ(trading.T0Enable, 4900.0);
    EXPECT_EQ(trading.T1Enable, 0.0);
    TGetAssetInfo instruction = unit("1", "12");
    ASSERT_TRUE(GetAssetInstrCashInfo(instruction));
    EXPECT_EQ(instruction.T1Enable, 4900.0);
}

TEST_F(FinPubFuncAvailabilityTest, AFailingOptionsQueryIsShownAndLeavesNothingAvailable) {
    // The service itself succeeds with 0. For business class r the balance is a text that is no
    // number, which is what makes the options query fail, while other classes get a usable 5.
    RecordingService ifBalance(QStringLiteral("svc_if_balance"), [](const TqmPackage& request, TqmPackage& reply) {
        QString businClass;
        request.GetItem(QStringLiteral("c_busin_class"), businClass);
        if (businClass == QLatin1String("r")) {
            reply.Add(QStringLiteral("en_balance"), QStringLiteral("无此账户"));
        } else {
            reply.Add(QStringLiteral("en_balance"), QStringLiteral("5"));
        }
        return 0;
    });
    TGetAssetInfo info = unit("1", "12");
    // The failed options query does not fail the whole read: the cash figures drop to zero, the
    // margin of 5 from the other class is kept, and the user sees one message box holding the
    // service's text.
    ASSERT_TRUE(GetAssetCashInfo(info));
    EXPECT_EQ(info.T0Enable, 0.0);
    EXPECT_EQ(info.T1Enable, 0.0);
    EXPECT_EQ(info.DerivativeEnable, 5.0);
    ASSERT_EQ(m_ui.boxTexts().size(), 1);
    EXPECT_TRUE(m_ui.boxTexts()[0].startsWith(QStringLiteral("取期权可用失败!"))) << m_ui.boxTexts()[0].toStdString();
    EXPECT_TRUE(m_ui.boxTexts()[0].contains(QStringLiteral("无此账户")));
}

// Fund 2 gets its 400 from the foreign futures alone, without a call to svc_if_balance. Fund 1
// permits index futures, so the same recorder is then asked once and its 999 becomes the margin.
TEST_F(FinPubFuncAvailabilityTest, WithoutIndexFuturesMarketsOnlyTheForeignFuturesMarginCounts) {
    RecordingService ifBalance(QStringLiteral("svc_if_balance"), [](const TqmPackage&, TqmPackage& reply) {
        reply.Add(QStringLiteral("en_balance"), QStringLiteral("999"));
        return 0;
    });
    TGetAssetInfo info = unit("2", "21", "USD");
    ASSERT_TRUE(GetAssetCashInfo(info));
    // Has to be checked before the second unit is read, because the recorder keeps collecting
    // requests.
    EXPECT_TRUE(ifBalance.requests().empty());
    EXPECT_EQ(info.DerivativeEnable, 400.0);
    TGetAssetInfo indexUnit = unit("1", "11");
    ASSERT_TRUE(GetAssetCashInfo(indexUnit));
    ASSERT_EQ(ifBalance.requests().size(), 1u);
    EXPECT_EQ(ifBalance.item(0, "l_asset_id"), QStringLiteral("11"));
    EXPECT_EQ(indexUnit.DerivativeEnable, 999.0);
}

TEST_F(FinPubFuncAvailabilityTest, AFailedMarginCallIsLoggedAndAnsweredFalse) {
    RecordingService futures(QStringLiteral("svc_mavu_futurebalce"), failingAnswer(QStringLiteral("柜台断开")));
    double enable = -1;
    double occupied = -1;
    // With true as the last argument the failure is written to the log and no box appears.
    EXPECT_FALSE(FinGetmavuFutures(QStringLiteral("USD"), QStringLiteral("21"), enable, occupied, true));
    EXPECT_TRUE(m_ui.boxes().empty());
    // The log writes a line break inside a text as "\n".
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("FinGetmavuFutures调用服务svc_mavu_futurebalce失败!\\n柜台断开")));
    // The unit and the currency lead the record, and the remaining places go out as zeros or
    // empty. A single record is sent, hence the query count of 1.
    EXPECT_EQ(futures.item(0, "record0"), QStringLiteral("21|USD|0||0||"));
    EXPECT_EQ(futures.item(0, "l_query_count"), QStringLiteral("1"));
}

// The margin in use is 100 of a balance of 500, which leaves 400 available.
TEST_F(FinPubFuncAvailabilityTest, TheForeignFuturesReplyGivesTheAvailableAndTheMarginInUse) {
    double enable = 0;
    double occupied = 0;
    ASSERT_TRUE(FinGetmavuFutures(QStringLiteral("USD"), QStringLiteral("21"), enable, occupied, false));
    EXPECT_EQ(enable, 400.0);
    EXPECT_EQ(occupied, 100.0);
}

TEST_F(FinPubFuncAvailabilityTest, TheForeignFuturesServiceAnswersEveryRecordOfAPacket) {
    TqmPackage request;
    // Covers a unit with foreign futures, one with index futures, one without rows, an empty
    // currency, and a unit asked for in a currency it has no rows in.
    const QStringList records{"21|USD|0||0||", "11|CNY|0||0||", "13|CNY|0||0||", "21||0||0||", "11|USD|0||0||"};
    for (int i = 0; i < records.size(); ++i) {
        request.Add(QStringLiteral("record") + QString::number(i), records[i]);
    }
    request.Add(QStringLiteral("l_query_count"), int(records.size()));
    QString replyText;
    ASSERT_EQ(Tuxedo::CallService(QStringLiteral("svc_mavu_futurebalce"), request.GetText(), replyText), 0)
        << replyText.toStdString();
    const TqmPackage reply(replyText);
    QStringList answers;
    for (int i = 0; i < records.size(); ++i) {
        QString record;
        reply.GetItem(QStringLiteral("record") + QString::number(i), record);
        answers.append(record);
    }
    // Answers keep the index of their question and read unit, currency, available, balance, margin
    // in use: 500 - 100 = 400 and 2000 - 40 = 1960. An empty currency comes back as CNY, and a
    // pair without rows gives zeros rather than an error.
    EXPECT_EQ(answers, (QStringList{"21|USD|400.00|500.00|100.00|", "11|CNY|1960.00|2000.00|40.00|",
                                    "13|CNY|0.00|0.00|0.00|", "21|CNY|0.00|0.00|0.00|", "11|USD|0.00|0.00|0.00|"}));
    int returned = 0;
    EXPECT_TRUE(reply.GetItem(QStringLiteral("l_return_count"), returned));
    EXPECT_EQ(returned, 5);
    // A unit that is no number refuses the packet.
    request.Add(QStringLiteral("record5"), QStringLiteral("x|CNY|0||0||"));
    // The count is raised to match the six records now in the packet. The five good ones do not
    // save it: the call as a whole returns a negative result.
    request.Put(QStringLiteral("l_query_count"), QStringLiteral("6"));
    EXPECT_LT(Tuxedo::CallService(QStringLiteral("svc_mavu_futurebalce"), request.GetText(), replyText), 0);
    EXPECT_TRUE(replyText.contains(QStringLiteral("资产单元[x]有误"))) << replyText.toStdString();
}

// A mode of GetFundCashEnable with the T+0 and T+1 amounts it must give when the trading side
// answers 100 and the instruction side 200.
struct FundModeCase {
    int mode;
    double t0;
    double t1;
};

class FundCashEnableTest : public FinPubFuncAvailabilityTest, public testing::WithParamInterface<FundModeCase> {};

TEST_P(FundCashEnableTest, BothSidesAreAskedAndTheModeChoosesTheAnswer) {
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), balanceAnswer(100, 200));
    TGetAssetInfo info = unit("1", "11");
    QString currency;
    // Starts at -1 so that the zeros expected for mode 2 prove the routine wrote them.
    double t0 = -1;
    double t1 = -1;
    ASSERT_TRUE(GetFundCashEnable(info, currency, t0, t1, GetParam().mode));
    EXPECT_EQ(currency, QStringLiteral("CNY"));
    EXPECT_EQ(t0, GetParam().t0);
    EXPECT_EQ(t1, GetParam().t1);
    // Both sides are asked whatever the mode, trading first; the mode only decides which answer is
    // handed out.
    ASSERT_EQ(balances.requests().size(), 2u);
    EXPECT_EQ(balances.item(0, "vc_query_type"), QStringLiteral("ENTRUSTENABLE"));
    EXPECT_EQ(balances.item(1, "vc_query_type"), QStringLiteral("INSTRENABLE"));
    // The fund is asked as a whole: unit 11 of the request is replaced by -1 in the record.
    EXPECT_TRUE(balances.item(0, "record0").startsWith(QStringLiteral("1|-1|0|0|0|CNY||0")));
}

// Mode 0 takes the trading side, mode 1 the instruction side, and mode 2 gives zero although both
// were asked.
INSTANTIATE_TEST_SUITE_P(Modes, FundCashEnableTest,
                         testing::Values(FundModeCase{0, 100, 101}, FundModeCase{1, 200, 201}, FundModeCase{2, 0, 0}));

TEST_F(FinPubFuncAvailabilityTest, TheWholeFundSumsItsUnitsAndAFailureReachesTheCaller) {
    QString currency;
    // The sum of the units seen above: 9750 for unit 11, 4900 for unit 12 and nothing for unit 13.
    EXPECT_EQ(GetFundT0Enable(QStringLiteral("1"), currency), 14650.0);
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), failingAnswer(QStringLiteral("服务忙")));
    // This routine has no success flag to return, so a refused service surfaces as an exception,
    // unlike the margin call, which answers false.
    EXPECT_THROW(GetFundT0Enable(QStringLiteral("1"), currency), MavuError);
}

// Builds the full key of the one seeded position; tests change a single part of it to reach the
// other cases.
TGetStockInfo position(const char* date) {
    TGetStockInfo info;
    info.Date = QString::fromLatin1(date);
    info.FundId = QStringLiteral("1");
    info.CombiId = QStringLiteral("101");
    info.InvestType = QStringLiteral("1");
    info.StockholderId = QStringLiteral("A001");
    info.BindSeat = QStringLiteral("S1");
    info.InterCode = QStringLiteral("600000");
    return info;
}

TEST_F(FinPubFuncAvailabilityTest, TheBusinessDayReadsTheCurrentTablesOnly) {
    TGetStockInfo info = position("20261224");
    ASSERT_TRUE(GetStockHoldingInfo(info));
    EXPECT_EQ(info.PositionFlag, QStringLiteral("1"));
    EXPECT_EQ(info.CurrentAmount, 1000.0);
    EXPECT_EQ(info.FrozenAmount, 100.0);
    EXPECT_EQ(info.UnfrozenAmount, 30.0);
    // 1000 - 100 frozen + 30 unfrozen = 930; the 10 under ImpawnAmount do not lower it.
    EXPECT_EQ(info.EnableAmount, 930.0);
    EXPECT_EQ(info.ImpawnAmount, 10.0);
    EXPECT_EQ(info.CostPrice, 10.0);
    EXPECT_EQ(info.Cost, 10000.0);
    EXPECT_EQ(info.LockEnable, 40.0);
    EXPECT_EQ(info.InterestInvest, 11.0);
    EXPECT_EQ(info.InterestProfit, 13.0);
    EXPECT_EQ(info.DividendRightAmount, 40.0);
    EXPECT_EQ(info.Shareout, 12.0);
    EXPECT_EQ(info.TodayShareout, 3.0);
    EXPECT_EQ(info.TotalShareout, 9.0);
    EXPECT_EQ(info.UncirculatedAmount, 60.0);
    EXPECT_EQ(info.YjUncirculatedAmount, 6.0);
    // The sum of the two uncirculated figures, 60 + 6.
    EXPECT_EQ(info.UncirculatedAll, 66.0);
    EXPECT_EQ(info.TotalDividend, 2.5);
    EXPECT_EQ(info.DistributionLimitAmount, 70.0);
}

// The key is the same as on the business day and only the date differs, so 800 instead of 1000
// shows that the rows were not mixed or added up.
TEST_F(FinPubFuncAvailabilityTest, AnEarlierDayReadsTheHistoryTablesOnly) {
    TGetStockInfo info = position("20261223");
    ASSERT_TRUE(GetStockHoldingInfo(info));
    EXPECT_EQ(info.CurrentAmount, 800.0);
    EXPECT_EQ(info.Cost, 8000.0);
    EXPECT_EQ(info.DividendRightAmount, 4.0);
    EXPECT_EQ(info.Shareout, 1.0);
}

TEST_F(FinPubFuncAvailabilityTest, APositionWithoutRowsHasNothing) {
    // An empty seat is a valid key that matches no row, so like the unknown seat S2 it succeeds
    // with zeros.
    for (const char* seat : {"S2", ""}) {
        TGetStockInfo info = position("");
        info.BindSeat = QString::fromLatin1(seat);
        // A leftover amount that the read has to clear even though it finds no row.
        info.CurrentAmount = 5;
        ASSERT_TRUE(GetStockHoldingInfo(info)) << seat;
        // The empty date was filled in with the business day and written back to the record.
        EXPECT_EQ(info.Date, QStringLiteral("20261224"));
        EXPECT_EQ(info.CurrentAmount, 0.0) << seat;
        EXPECT_EQ(info.CostPrice, 0.0);
        EXPECT_EQ(info.DividendRightAmount, 0.0);
    }
}

// Without the security code the read answers false. The code is a required part of the key, unlike
// the seat and the date, which may be empty.
TEST_F(FinPubFuncAvailabilityTest, AMissingKeyReadsNothing) {
    TGetStockInfo info = position("20261224");
    info.InterCode.clear();
    EXPECT_FALSE(GetStockHoldingInfo(info));
    EXPECT_EQ(info.CurrentAmount, 0.0);
}

} // namespace
