#include "flows/steps/OtherSteps.h"

#include <gtest/gtest.h>

#include "tests/flows/FlowsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using Call = FlowServiceJournal::Call;

class OtherStepsTest : public FlowsFixture {
protected:
    std::vector<Call> callsOf(const QString& service) const {
        std::vector<Call> result;
        for (const Call& call : FlowServiceJournal::calls())
            if (call.service == service)
                result.push_back(call);
        return result;
    }
    static QString item(const TqmPackage& packet, const char* name) {
        QString value = QStringLiteral("<missing>");
        packet.GetItem(QString::fromLatin1(name), value);
        return value;
    }
};

using Step = int (*)(const QString&, QString&);

struct SettlementCase : testsupport::LabelledCase {
    Step step;
    const char* service;
    const char* params;
    bool fails;
    const char* message;
    const char* item;
    const char* value;
};

const SettlementCase kSettlements[] = {
    {{"HlsSucceeds"}, ex_DealHLSData, "svc_GetHls", "x|3,5", false, "红利税补缴结算处理成功!", "FundIDs", "3,5"},
    {{"HlsOneFieldSendsEmptyFunds"},
     ex_DealHLSData,
     "svc_GetHls",
     "x",
     false,
     "红利税补缴结算处理成功!",
     "FundIDs",
     ""},
    {{"HlsFails"}, ex_DealHLSData, "svc_GetHls", "x|3", true, "红利税补缴结算处理失败!后台出错", nullptr, nullptr},
    {{"ZrtSessionWithFourDecimals"},
     ex_DealZRTCJR,
     "svc_ZrtCjr",
     "0|1|2|3|4|5|6|7|8|9|10|12.5",
     false,
     "转融通出借人端处理成功!",
     "l_session_no",
     "12.5000"},
    {{"ZrtOperator"},
     ex_DealZRTCJR,
     "svc_ZrtCjr",
     "0|1|2|3|4|5|6|7|8|9|10|7",
     false,
     "转融通出借人端处理成功!",
     "l_operator_no",
     "1001"},
    {{"ZrtFails"},
     ex_DealZRTCJR,
     "svc_ZrtCjr",
     "0|1|2|3|4|5|6|7|8|9|10|7",
     true,
     "转融通出借人端处理失败!后台出错",
     nullptr,
     nullptr},
};

class SettlementTest : public OtherStepsTest, public testing::WithParamInterface<SettlementCase> {};

TEST_P(SettlementTest, SendsItsPacketAndAnswersWithItsText) {
    const QString service = QString::fromLatin1(GetParam().service);
    if (GetParam().fails)
        FlowServiceJournal::scriptFailure(service, QStringLiteral("后台出错"));
    QString errMsg;
    EXPECT_EQ(GetParam().step(QString::fromUtf8(GetParam().params), errMsg), GetParam().fails ? -1 : 0);
    EXPECT_EQ(errMsg, QString::fromUtf8(GetParam().message));
    if (!GetParam().item)
        return;
    const std::vector<Call> calls = callsOf(service);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(item(calls[0].request, GetParam().item), QString::fromUtf8(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Settlements, SettlementTest, testing::ValuesIn(kSettlements), testsupport::byLabel);

TEST_F(OtherStepsTest, ZrtWithoutANumberFailsWithItsMessageUntouched) {
    QString errMsg = QStringLiteral("untouched");
    EXPECT_EQ(ex_DealZRTCJR(QStringLiteral("0"), errMsg), -1);
    EXPECT_EQ(errMsg, QStringLiteral("untouched"));
    EXPECT_TRUE(FlowServiceJournal::calls().empty());
}

struct FreezeCase : testsupport::LabelledCase {
    int success;
    int code;
    const char* message;
    int result;
};

const FreezeCase kFreezes[] = {
    {{"Succeeds"}, 0, 0, "", 0},
    {{"KnownError"}, 1, 9, "冻结资金不足(9)", -1},
    {{"UnknownError"}, 1, 8, "调用存储过程sp_fundhb_CshSbFrzn_ETFServer出现异常(8)", -1},
};

class CashFreezeTest : public OtherStepsTest, public testing::WithParamInterface<FreezeCase> {};

TEST_P(CashFreezeTest, AnswersByTheProceduresResult) {
    if (GetParam().success != 0)
        mavu::sql::scriptFlowProcedureResult("sp_fundhb_CshSbFrzn_ETFServer", GetParam().success, GetParam().code);
    QString errMsg;
    EXPECT_EQ(Ex_sp_fundhb_CshSbFrzn_ETFServer(QStringLiteral("a|b"), errMsg), GetParam().result);
    EXPECT_EQ(errMsg, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(mavu::sql::flowProcedureCalls().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Freezes, CashFreezeTest, testing::ValuesIn(kFreezes), testsupport::byLabel);

TEST_F(OtherStepsTest, EtfTransfersSendCashThenStocks) {
    QString errMsg = QStringLiteral("untouched");
    EXPECT_EQ(ex_DealRTGSEtfData(QString(), errMsg), 0);
    EXPECT_EQ(errMsg, QStringLiteral("untouched"));
    EXPECT_TRUE(m_ui.boxes().empty());
    const std::vector<Call> cash = callsOf(QStringLiteral("svc_RTGSCash"));
    ASSERT_EQ(cash.size(), 2u);
    EXPECT_EQ(item(cash[0].request, "l_fund_id"), QStringLiteral("3"));
    EXPECT_EQ(item(cash[0].request, "l_asset_id"), QStringLiteral("302"));
    EXPECT_EQ(item(cash[0].request, "l_target_asset"), QStringLiteral("301"));
    EXPECT_EQ(item(cash[0].request, "en_occur_balance"), QStringLiteral("150.50"));
    EXPECT_EQ(item(cash[0].request, "vc_currency_no"), QStringLiteral("CNY"));
    const std::vector<Call> stocks = callsOf(QStringLiteral("svc_RTGSStock"));
    ASSERT_EQ(stocks.size(), 1u);
    EXPECT_EQ(item(stocks[0].request, "record0"), QStringLiteral("1000|12.5|600000"));
    EXPECT_EQ(item(stocks[0].request, "l_basecombi_id"), QStringLiteral("32"));
    EXPECT_EQ(item(stocks[0].request, "l_target_combi"), QStringLiteral("31"));
}

TEST_F(OtherStepsTest, EtfTransfersStopAtTheFirstFailureAndReportIt) {
    FlowServiceJournal::scriptFailure(QStringLiteral("svc_RTGSCash"), QStringLiteral("余额不足"),
                                      QStringLiteral("<l_fund_id>5</l_fund_id>"));
    QString errMsg;
    EXPECT_EQ(ex_DealRTGSEtfData(QString(), errMsg), -1);
    const QString text = QStringLiteral("KalvorETF补券资金划转处理错误：余额不足");
    EXPECT_EQ(errMsg, text);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, text);
    ASSERT_EQ(m_sink.lines().size(), 1u);
    EXPECT_EQ(m_sink.lines()[0].level, 2);
    EXPECT_EQ(callsOf(QStringLiteral("svc_RTGSCash")).size(), 1u); // the transfer of fund 3 stays done
    EXPECT_TRUE(callsOf(QStringLiteral("svc_RTGSStock")).empty());
}

} // namespace
