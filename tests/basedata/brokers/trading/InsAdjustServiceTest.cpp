#include "basedata/brokers/trading/InsAdjustService.h"

#include <gtest/gtest.h>

#include "platform/middleware/InstanceServices.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/ServiceRegistry.h"
#include "tests/basedata/brokers/trading/TradingFixture.h"

namespace {

/// The holding of instance 1 in fund 1, combi 101: 'S1', invest type '1', long, stockholder H1, seat T1.
TInsAdjustRequest adjustment(const char* type, qint64 amount, double invest = 0, double profit = 0) {
    TInsAdjustRequest request;
    request.InstanceId = QStringLiteral("1");
    request.FundId = QStringLiteral("1");
    request.CombiId = QStringLiteral("101");
    request.InterCode = QStringLiteral("S1");
    request.InvestType = QStringLiteral("1");
    request.PositionFlag = QStringLiteral("1");
    request.BindSeat = QStringLiteral("T1");
    request.StockholderId = QStringLiteral("H1");
    request.OperatorType = QString::fromLatin1(type);
    request.AdjustAmount = amount;
    request.AdjustInvest = invest;
    request.AdjustProfit = profit;
    return request;
}

class InsAdjustServiceTest : public TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        registerInstanceServices();
    }
    void TearDown() override {
        ServiceRegistry::setInterceptor(nullptr);
        unregisterInstanceServices();
        TradingFixture::TearDown();
    }

    /// Answers every call with `reply` and result `result`, keeping the request.
    void answer(int result, const QString& reply) {
        ServiceRegistry::setInterceptor(
            [this, result, reply](const QString&, const QString& service, const QString& request, QString& text) {
                m_service = service;
                m_request = request;
                text = reply;
                return result;
            });
    }

    QStringList holding() {
        return rows(QStringLiteral("select l_current_amount, en_begin_invest, en_begin_total_profit from "
                                   "tinstancestock where l_batch_serial_no = 1 and vc_inter_code = 'S1'"));
    }

    QString m_service;
    QString m_request;
};

TEST_F(InsAdjustServiceTest, TheRequestCarriesTheEntriesInTheServicesOrder) {
    answer(0, QStringLiteral("<ErrCode>0</ErrCode>"));
    QString message;
    ASSERT_TRUE(CallInsAdjust(adjustment("1", 100, 2.5), message));
    EXPECT_EQ(m_service, u"svc_mavu_insAdjust");
    const TqmPackage request(m_request);
    QStringList names;
    for (int i = 0; i < request.Count(); ++i) {
        names.append(request.Name(i));
    }
    EXPECT_EQ(names, QStringList({"l_instance_id", "l_fund_id", "l_combi_id", "vc_inter_code", "c_invest_type",
                                  "c_position_flag", "vc_bind_seat", "vc_stockholder_id", "c_operator_type",
                                  "c_combi_changed", "en_adjust_amount", "en_adjuct_invest", "en_adjust_profit",
                                  "l_operator_no", "vc_computer_name", "vc_mac", "vc_volserial_no"}));
    EXPECT_EQ(request.Value(11), u"2.5000");
    EXPECT_EQ(request.Value(12), u"0.0000");
    EXPECT_EQ(request.Value(13), u"1001");
    EXPECT_TRUE(hostLogHas(5, QStringLiteral("[svc_mavu_insAdjust]输入参数:") + m_request));
}

TEST_F(InsAdjustServiceTest, ZeroEntriesOfTheCostAndProfitRequestsAreIntegers) {
    answer(0, QStringLiteral("<ErrCode>0</ErrCode>"));
    TInsAdjustRequest request = adjustment("3", 0, 12.5);
    request.ZeroAsInteger = true;
    QString message;
    ASSERT_TRUE(CallInsAdjust(request, message));
    const TqmPackage sent(m_request);
    EXPECT_EQ(sent.Value(11), u"12.5000");
    EXPECT_EQ(sent.Value(12), u"0");
}

struct ReplyCase {
    const char* label;
    int result;
    const char* reply;
    const char* message;
    const char* logged;
};

class InsAdjustReplyTest : public InsAdjustServiceTest, public testing::WithParamInterface<ReplyCase> {};

TEST_P(InsAdjustReplyTest, AFailureGivesItsMessage) {
    const ReplyCase& c = GetParam();
    answer(c.result, QString::fromUtf8(c.reply));
    QString message;
    EXPECT_FALSE(CallInsAdjust(adjustment("1", 1), message));
    EXPECT_EQ(message, QString::fromUtf8(c.message));
    EXPECT_TRUE(hostLogHas(0, QString::fromUtf8(c.logged) + message));
}

INSTANTIATE_TEST_SUITE_P(Cases, InsAdjustReplyTest,
                         testing::Values(ReplyCase{"CallFailed", -1, "服务不可用", "服务不可用",
                                                   "[svc_mavu_insAdjust]服务调用失败:"},
                                         ReplyCase{"NoErrCode", 0, "<ErrMsg>半截</ErrMsg>", "<ErrMsg>半截</ErrMsg>",
                                                   "[svc_mavu_insAdjust]errMsg="},
                                         ReplyCase{"ErrCode5", 0, "<ErrCode>5</ErrCode><ErrMsg>持仓不足</ErrMsg>",
                                                   "持仓不足", "[svc_mavu_insAdjust]errMsg="}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(InsAdjustServiceTest, AnIncreaseIsListedAsTheCurrentQuantityPlusIt) {
    execute(QStringLiteral("update tinstancestock set l_current_amount = 30, en_begin_invest = 300 where "
                           "l_batch_serial_no = 1"));
    QString message;
    ASSERT_TRUE(CallInsAdjust(adjustment("1", 100, 1000), message)) << message.toStdString();
    EXPECT_EQ(holding(), QStringList{"130|1300|0"});
    // A decrease states the cost that leaves, as the dialog does, without a sign.
    ASSERT_TRUE(CallInsAdjust(adjustment("2", 30, 300), message)) << message.toStdString();
    EXPECT_EQ(holding(), QStringList{"100|1000|0"});
}

TEST_F(InsAdjustServiceTest, AnIncreaseOfAnAbsentHoldingCreatesItAndTheCombiRowToo) {
    execute(QStringLiteral("delete from tinstancestock where l_batch_serial_no = 1"));
    TInsAdjustRequest request = adjustment("1", 40, 400);
    request.CombiChanged = QStringLiteral("1");
    QString message;
    ASSERT_TRUE(CallInsAdjust(request, message)) << message.toStdString();
    EXPECT_EQ(holding(), QStringList{"40|400|0"});
    EXPECT_EQ(rows(QStringLiteral("select l_date, l_current_amount from tunitstock where l_basecombi_id = 101 and "
                                  "vc_inter_code = 'S1' and vc_stockholder_id = 'H1' and vc_bind_seat = 'T1'")),
              QStringList{"20261224|40"});
}

TEST_F(InsAdjustServiceTest, ADecreaseBeyondTheQuantityIsRefusedAndWritesNothing) {
    execute(QStringLiteral("update tinstancestock set l_current_amount = 10 where l_batch_serial_no = 1"));
    QString message;
    EXPECT_FALSE(CallInsAdjust(adjustment("2", 11, -5), message));
    EXPECT_EQ(message, u"调整数量大于实例持仓的当前数量");
    EXPECT_EQ(holding(), QStringList{"10|0|0"});
}

TEST_F(InsAdjustServiceTest, ADecreaseIsComparedWithTheQuantityInEveryDigit) {
    // 2^53 and 2^53 + 1 are one double.
    execute(
        QStringLiteral("update tinstancestock set l_current_amount = 9007199254740992 where l_batch_serial_no = 1"));
    QString message;
    EXPECT_FALSE(CallInsAdjust(adjustment("2", 9007199254740993LL), message));
    EXPECT_EQ(message, u"调整数量大于实例持仓的当前数量");
    ASSERT_TRUE(CallInsAdjust(adjustment("2", 9007199254740991LL), message)) << message.toStdString();
    EXPECT_EQ(holding(), QStringList{"1|0|0"});
}

TEST_F(InsAdjustServiceTest, ACostAdjustMovesTheHoldingCostAndKeepsTheProfit) {
    // C 30, S 10, I 400: holding cost 300, sold part 100, profit 0 + 120 - 0 - 100 = 20.
    execute(QStringLiteral("update tinstancestock set l_current_amount = 30, l_sale_amount = 10, en_begin_invest = "
                           "400, en_sale_balance = 120 where l_batch_serial_no = 1"));
    TInsAdjustRequest request = adjustment("3", 0, 60);
    request.ZeroAsInteger = true;
    QString message;
    ASSERT_TRUE(CallInsAdjust(request, message)) << message.toStdString();
    const QString figures =
        QStringLiteral("select (a.en_begin_invest + a.en_buy_balance + a.en_buy_fee) * a.l_current_amount / "
                       "(a.l_current_amount + a.l_sale_amount), round(a.en_begin_total_profit + (a.en_sale_balance - "
                       "a.en_sale_fee - a.l_sale_amount * (a.en_begin_invest + a.en_buy_balance + a.en_buy_fee) / "
                       "(a.l_current_amount + a.l_sale_amount)), 2) from tinstancestock a where "
                       "a.l_batch_serial_no = 1");
    EXPECT_EQ(rows(figures), QStringList{"360|20"});
    TInsAdjustRequest profit = adjustment("3", 0, 0, -7.5);
    profit.ZeroAsInteger = true;
    ASSERT_TRUE(CallInsAdjust(profit, message)) << message.toStdString();
    EXPECT_EQ(rows(figures), QStringList{"360|12.5"});
}

TEST_F(InsAdjustServiceTest, ACostAdjustOfAnAbsentHoldingIsRefused) {
    execute(QStringLiteral("delete from tinstancestock where l_batch_serial_no = 1"));
    QString message;
    EXPECT_FALSE(CallInsAdjust(adjustment("3", 0, 10), message));
    EXPECT_EQ(message, u"实例持仓不存在,不能调整成本或收益");
}

TEST_F(InsAdjustServiceTest, AnInstanceOfAGroupWithoutTheOperatorsRightIsRefused) {
    login(1003);
    QString message;
    EXPECT_FALSE(CallInsAdjust(adjustment("1", 1), message));
    EXPECT_EQ(message, u"操作员[1003]没有该交易实例所属账户组的权限");
    EXPECT_EQ(holding(), QStringList{"0|0|0"});
}

/// A quantity adjustment of the holding C 300, S 300 (invested 225,000, sold for 176,250: holding cost 112,500, unit
/// cost 375, realised profit 63,750) with the invested-amount change the dialog sends, the cost change scaled by
/// (C + S) / C, and the quantity, holding cost and realised profit it leaves.
struct QuantityCase {
    const char* name;
    const char* type;
    qint64 amount;
    double invest;
    const char* expected;
};

class InsAdjustQuantityTest : public InsAdjustServiceTest, public testing::WithParamInterface<QuantityCase> {};

TEST_P(InsAdjustQuantityTest, TheHoldingCostMovesByTheStatedChangeAndTheProfitStays) {
    const QuantityCase& c = GetParam();
    execute(QStringLiteral("update tinstancestock set l_current_amount = 300, l_sale_amount = 300, en_begin_invest = "
                           "225000, en_sale_balance = 176250 where l_batch_serial_no = 1"));
    QString message;
    ASSERT_TRUE(CallInsAdjust(adjustment(c.type, c.amount, c.invest), message)) << message.toStdString();
    EXPECT_EQ(rows(QStringLiteral("select c, round(i - decode(c + s, 0, 0, round(s * i / (c + s), 3)), 2), round(p + "
                                  "sb - decode(c + s, 0, 0, s * i / (c + s)), 2) from (select l_current_amount c, "
                                  "l_sale_amount s, en_begin_invest + en_buy_balance + en_buy_fee i, "
                                  "en_begin_total_profit p, en_sale_balance - en_sale_fee sb from tinstancestock "
                                  "where l_batch_serial_no = 1)")),
              QStringList{QString::fromLatin1(c.expected)});
}

INSTANTIATE_TEST_SUITE_P(Cases, InsAdjustQuantityTest,
                         testing::Values(QuantityCase{"Decrease", "2", 65, 48750, "235|88125|63750"},
                                         QuantityCase{"Increase", "1", 100, 70480, "400|147740|63750"},
                                         QuantityCase{"DecreaseOfAll", "2", 300, 225000, "0|0|63750"}),
                         [](const testing::TestParamInfo<QuantityCase>& info) { return std::string(info.param.name); });

} // namespace
