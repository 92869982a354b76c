// Availability queries: packets, batches by business date and reply checks, against the recording bus.
#include "common/messaging/AvailableAmount.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/base/MavuError.h"
#include "tests/common/MessagingFixture.h"

#include "tests/support/LabelledCase.h"

namespace {

class AvailableAmountTest : public MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        // Funds 1 and 3 on one business date, fund 2 on another; asset unit 10n and combi 20n of fund n.
        for (const auto& [fund, date] : {std::pair{1, 20240105}, {2, 20240108}, {3, 20240105}}) {
            // The first arg call fills both %1 places, so fund 2 gets the code F2; the second call
            // then fills %2 with the date.
            execute(QStringLiteral(
                        "insert into tfundinfo (l_fund_id, vc_fund_code, l_business_date) values (%1, 'F%1', %2)")
                        .arg(fund)
                        .arg(date));
            execute(
                QStringLiteral("insert into tasset (l_asset_id, l_fund_id) values (%1, %2)").arg(100 + fund).arg(fund));
            execute(QStringLiteral("insert into tcombi (l_combi_id, l_fund_id, l_asset_id) values (%1, %2, %3)")
                        .arg(200 + fund)
                        .arg(fund)
                        .arg(100 + fund));
        }
        // The lambda holds only this and reads m_errCode and m_rows at each call, so a test may
        // change them after SetUp.
        m_answer = [this](const RecordedCall& call, QString& reply) { return echo(call, reply); };
    }

    /// Answers every request row with one reply row of the service's kind whose first field is 1000 times
    /// the call's number plus the row's number in the call.
    int echo(const RecordedCall& call, QString& reply) {
        // The default row suits the cash service. Its values differ from one another, so a reply
        // field read from the wrong position shows up: en_t0_balance must be 3.5, the fourth
        // field, and vc_Inter_Code the last.
        QString rest = QStringLiteral("|2|CNY|3.5|4|5|6|7|8|9|10|11|12|13|14|15|16|17|600000");
        if (call.service == QLatin1String("svc_mavu_qryamt")) {
            rest = QStringLiteral("|600000|1|2|3");
        } else if (call.service == QLatin1String("svc_qry_T2blnc")) {
            rest = QStringLiteral("|101|CNY|1|2");
        } else if (call.service == QLatin1String("svc_mavu_futureamt")) {
            rest = QStringLiteral("|CLZ4|5|6|7|8");
        }
        // The number of rows follows the request, so each batch gets as many replies as it asked
        // for.
        const int count = call.field("l_query_count").toInt();
        TqmPackage answer;
        answer.Add(QStringLiteral("ErrCode"), m_errCode);
        answer.Add(QStringLiteral("ErrMsg"), QStringLiteral("额度不足"));
        // m_rows changes only the announced count; the record rows are still added below. With
        // m_rows at 0 the reply therefore holds rows but declares none, and the declared count is
        // what the queries must obey.
        answer.Add(QStringLiteral("l_return_count"), m_rows < 0 ? count : m_rows);
        for (int i = 0; i < count; ++i) {
            // The current call is already in m_calls when the reply is built, so call numbers
            // start at 1: row 0 of the second call begins with 2000.
            answer.Add(QStringLiteral("record") + QString::number(i),
                       QString::number(m_calls.size() * 1000 + i) + rest);
        }
        reply = answer.GetText();
        // Zero means that the call itself succeeded. An error of the service travels in ErrCode,
        // while a failed call returns a negative value and puts its text in the reply.
        return 0;
    }
    // Gives the batch sizes in the order sent, which shows both where the list was cut and that no
    // batch was left out.
    std::vector<int> batchCounts() const {
        std::vector<int> counts;
        for (const RecordedCall& call : m_calls) {
            counts.push_back(call.field("l_query_count").toInt());
        }
        return counts;
    }
    // Returns the message of a MavuError, or an empty text if the operation ends normally.
    // Exceptions of other types pass through and fail the test.
    QString raised(const std::function<void()>& operation) {
        try {
            operation();
        } catch (const MavuError& error) {
            return error.message();
        }
        return {};
    }

    int m_errCode = 0;
    int m_rows = -1; ///< reply rows; -1: as many as requested
};

TEST_F(AvailableAmountTest, CashRequestsOfOneDateGoInBatchesOfFourHundred) {
    // The vector gets its full size at once, because the pointers taken below would dangle if it
    // grew later.
    std::vector<QIN_BALANCE_NEW> requests(401);
    TQinputArray pointers;
    for (QIN_BALANCE_NEW& request : requests) {
        // One fund means one business date, so only the size limit can cut the list.
        request.l_fund_id = 1;
        pointers.push_back(&request);
    }
    TOutputArray replies;
    EXPECT_TRUE(
        GetInstrEnableBalances(pointers, replies, QStringLiteral("1"), 5, QString(), QStringLiteral("0"), QString()));
    EXPECT_EQ(batchCounts(), (std::vector<int>{400, 1}));
    EXPECT_EQ(replies.size(), 401u);
    // The last reply is row 0 of call 2, hence 2 * 1000 + 0, which proves that replies are
    // appended in request order across batches.
    EXPECT_EQ(replies.back()->l_fund_id, 2000);
    EXPECT_EQ(m_calls[0].service, QStringLiteral("svc_mavu_qrybalce"));
    EXPECT_EQ(m_calls[0].field("vc_query_type"), QStringLiteral("INSTRENABLE"));
    EXPECT_EQ(m_calls[0].field("l_batch_serial_no"), QStringLiteral("5"));
    // Rows count from 0 within a batch, so record399 is the last row of the full first batch.
    EXPECT_EQ(m_calls[0].field("record399"), QStringLiteral("1|0||0|0|CNY||0.000000000000|0|"));
    // The default currency is also written back into the caller's request, not just into the
    // packet.
    EXPECT_EQ(requests[0].vc_currency_no, QStringLiteral("CNY"));
}

TEST_F(AvailableAmountTest, BatchesNeverMixBusinessDates) {
    std::vector<QIN_BALANCE_NEW> requests(4);
    // The dates run 20240105, 20240105, 20240108, 20240105. A batch ends wherever the date
    // changes, and the fourth request opens a new batch instead of joining the first, so the order
    // of requests is kept.
    const int funds[] = {1, 1, 2, 1};
    TQinputArray pointers;
    for (int i = 0; i < 4; ++i) {
        requests[size_t(i)].l_fund_id = funds[i];
        pointers.push_back(&requests[size_t(i)]);
    }
    TOutputArray replies;
    GetEntrustEnableBalances(pointers, replies, QString(), QString(), QString(), QStringLiteral("1"), QString());
    EXPECT_EQ(batchCounts(), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(replies.size(), 4u);
    EXPECT_EQ(m_calls[0].field("c_request"), QStringLiteral("1"));
}

TEST_F(AvailableAmountTest, FundsOfTheSameDateShareABatch) {
    std::vector<QIN_AMOUNT_NEW> requests(301);
    TInAmountArray pointers;
    for (size_t i = 0; i < requests.size(); ++i) {
        // Combis 201 and 203 belong to funds 1 and 3, which share a date, so alternating them
        // makes no cut. The limit for quantities is 300 requests, not the 400 of cash.
        requests[i].l_basecombi_id = i % 2 == 0 ? 201 : 203;
        pointers.push_back(&requests[i]);
    }
    TOutAmountArray replies;
    EXPECT_TRUE(GetInstrEnableAmounts(pointers, replies, QStringLiteral(" 0 "), 1, 0, 0));
    EXPECT_EQ(batchCounts(), (std::vector<int>{300, 1}));
    EXPECT_EQ(m_calls[0].service, QStringLiteral("svc_mavu_qryamt"));
    EXPECT_EQ(m_calls[0].field("c_busin_class"), QString());
}

TEST_F(AvailableAmountTest, TwoDayRequestsKeepTheirCurrencyAndCutByTheAssetsFund) {
    std::vector<QIN_BALANCE_NEW> requests(3);
    // Only the asset unit is set. Units 101 and 102 belong to funds 1 and 2 with different dates,
    // so the cut after the first request shows that the date is found through the unit.
    const int assets[] = {101, 102, 102};
    TInputHKStockArray pointers;
    for (int i = 0; i < 3; ++i) {
        requests[size_t(i)].l_asset_id = assets[i];
        pointers.push_back(&requests[size_t(i)]);
    }
    TOutputHKStockArray replies;
    EXPECT_TRUE(GetEntrustT2EnableBalances(pointers, replies));
    EXPECT_EQ(batchCounts(), (std::vector<int>{1, 2}));
    // The whole packet is compared, so the order of its fields counts too. The currency stays
    // empty, unlike in the cash queries, which fill in CNY.
    EXPECT_EQ(m_calls[0].request,
              QStringLiteral("<record0>0|101||0|0|||0.000000000000|0|</record0>"
                             "<l_query_count>1</l_query_count><vc_query_type>ENTRUSTENABLE</vc_query_type>"));
    EXPECT_EQ(requests[0].vc_currency_no, QString());
    EXPECT_EQ(replies.size(), 3u);
}

TEST_F(AvailableAmountTest, NoRequestsSendNothing) {
    TOutputArray replies;
    EXPECT_FALSE(GetInstrEnableBalances({}, replies, QString(), 0, QString(), QString(), QString()));
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(AvailableAmountTest, SingleCashQueryFillsTheHeaderAndTheReply) {
    QIN_BALANCE_NEW request;
    request.l_fund_id = 1;
    std::unique_ptr<QOUT_BALANCE_NEW> reply;
    // Text arguments are trimmed before sending: " 2 " arrives as "2" and a lone space as an empty
    // field.
    EXPECT_TRUE(GetInstrEnableBalance(request, reply, QStringLiteral(" 2 "), 9, QStringLiteral(" "),
                                      QStringLiteral("1"), QStringLiteral("20240105")));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->en_t0_balance, 3.5);
    EXPECT_EQ(reply->vc_Inter_Code, QStringLiteral("600000"));
    const RecordedCall& call = m_calls[0];
    EXPECT_EQ(call.field("c_amount_type"), QStringLiteral("2"));
    EXPECT_EQ(call.field("c_enable_point"), QString());
    EXPECT_EQ(call.field("c_judge_date"), QStringLiteral("20240105"));
    EXPECT_EQ(call.field("l_query_count"), QStringLiteral("1"));
    EXPECT_EQ(request.vc_currency_no, QStringLiteral("CNY"));
}

TEST_F(AvailableAmountTest, CashRequestKeepsItsCurrency) {
    QIN_BALANCE_NEW request;
    request.l_fund_id = 1;
    request.vc_currency_no = QStringLiteral("HKD");
    std::unique_ptr<QOUT_BALANCE_NEW> reply;
    EXPECT_TRUE(GetEntrustEnableBalance(request, reply, QString(), QString(), QString(), QString(), QString()));
    // CNY replaces only an empty currency; HKD reaches the packet and stays in the request.
    EXPECT_EQ(m_calls[0].field("record0"), QStringLiteral("1|0||0|0|HKD||0.000000000000|0|"));
    EXPECT_EQ(request.vc_currency_no, QStringLiteral("HKD"));
}

// Holds one query and its two message prefixes: failed is for a call that doesn't get through,
// error for a reply that reports an error or declares no rows.
struct FailureCase : testsupport::LabelledCase {
    std::function<void()> operation;
    const char* failed;
    const char* error;
};

std::vector<FailureCase> failureCases() {
    // The operations run long after this function has returned, so their requests need static
    // storage, which also lets the lambdas use them without a capture. All cases share these
    // objects, and a query may fill in a currency that later ones then see.
    static QIN_BALANCE_NEW cash;
    static QIN_AMOUNT_NEW amount;
    static Q_IN_HK_INSAMOUNT future;
    static std::vector<QIN_BALANCE_NEW*> many{&cash};
    return {
        {"InstrCash",
         [] {
             std::unique_ptr<QOUT_BALANCE_NEW> reply;
             GetInstrEnableBalance(cash, reply, QString(), 0, QString(), QString(), QString());
         },
         "取指令端资金可用失败：\r\n", "取指令端资金可用出错：\r\n"},
        {"EntrustCash",
         [] {
             std::unique_ptr<QOUT_BALANCE_NEW> reply;
             GetEntrustEnableBalance(cash, reply, QString(), QString(), QString(), QString(), QString());
         },
         "取委托端资金可用失败：\r\n", "取委托端资金可用出错：\r\n"},
        {"InstrT2",
         [] {
             TOutputHKStockArray replies;
             GetInstrT2EnableBalances(many, replies);
         },
         "取指令端T+2可用失败：\r\n", "取指令端T+2可用出错：\r\n"},
        {"InstrAmount",
         [] {
             std::unique_ptr<QOUT_AMOUNT_NEW> reply;
             GetInstrEnableAmount(amount, reply, QString(), 0, 0, 0);
         },
         "取指令端数量可用失败：\r\n", "取指令端数量可用出错：\r\n"},
        {"EntrustAmount",
         [] {
             std::unique_ptr<QOUT_AMOUNT_NEW> reply;
             GetEntrustEnableAmount(amount, reply, QString(), 0, 0);
         },
         "取委托端数量可用失败：\r\n", "取委托端数量可用出错：\r\n"},
        {"Future",
         [] {
             Q_OUT_HK_INSAMOUNT reply;
             GetFutureEnableAmount(future, reply, QStringLiteral("ENTRUST_AMOUNT"));
         },
         "取境外期货可用数量失败：\r\n", "取境外期货可用数量出错：\r\n"},
    };
}

// Joins the fixture's data and reply control with a test parameter; the plain tests above stay
// free of parameters.
class AvailableFailureTest : public AvailableAmountTest, public testing::WithParamInterface<FailureCase> {};

// Runs the same operation three times, changing only the reply, so each outcome is tied to one
// cause.
TEST_P(AvailableFailureTest, FailedCallErrorReplyAndNoRowRaiseTheOperationsTexts) {
    const FailureCase& c = GetParam();
    m_answer = [](const RecordedCall&, QString& reply) {
        reply = QStringLiteral("服务超时");
        return -1;
    };
    EXPECT_EQ(raised(c.operation), QString::fromUtf8(c.failed) + QStringLiteral("服务超时"));

    m_answer = [this](const RecordedCall& call, QString& reply) { return echo(call, reply); };
    m_errCode = 7;
    EXPECT_EQ(raised(c.operation), QString::fromUtf8(c.error) + QStringLiteral("额度不足"));

    // The error code must be cleared first, or its message would hide the result of the empty
    // reply.
    m_errCode = 0;
    m_rows = 0;
    const QString noRow = raised(c.operation);
    // The T+2 list query accepts a reply without rows and raises nothing, while the other
    // operations here treat it as an error.
    if (QString::fromUtf8(c.label) != QLatin1String("InstrT2")) {
        EXPECT_EQ(noRow, QString::fromUtf8(c.error) + QStringLiteral("后台服务返回的记录条数为0！"));
    } else {
        EXPECT_EQ(noRow, QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, AvailableFailureTest, testing::ValuesIn(failureCases()), testsupport::byLabel);

TEST_F(AvailableAmountTest, LaterBatchErrorKeepsTheEarlierReplies) {
    std::vector<QIN_BALANCE_NEW> requests(2);
    // Different business dates force two calls, so the second can fail after the first has
    // delivered.
    requests[0].l_fund_id = 1;
    requests[1].l_fund_id = 2;
    TQinputArray pointers{&requests[0], &requests[1]};
    m_answer = [this](const RecordedCall& call, QString& reply) {
        // The size already counts the call being answered, so this picks the second one.
        if (m_calls.size() == 2) {
            reply = QStringLiteral("断开");
            return -1;
        }
        return echo(call, reply);
    };
    TOutputArray replies;
    EXPECT_EQ(raised([&] { GetInstrEnableBalances(pointers, replies, QString(), 0, QString(), QString(), QString()); }),
              QStringLiteral("取指令端资金可用失败：\r\n断开"));
    // The output list is not rolled back: a caller that catches the error finds the reply of the
    // first batch still in it.
    EXPECT_EQ(replies.size(), 1u);
}

TEST_F(AvailableAmountTest, FutureQuantityPacket) {
    Q_IN_HK_INSAMOUNT request;
    request.l_asset_id = 101;
    request.vc_inter_code = QStringLiteral("CLZ4");
    Q_OUT_HK_INSAMOUNT reply;
    EXPECT_TRUE(GetFutureEnableAmount(request, reply, QStringLiteral(" ENTRUST_AMOUNT ")));
    EXPECT_EQ(m_calls[0].service, QStringLiteral("svc_mavu_futureamt"));
    // Only one request fits this query, so the count is 1 and the row is record0. The query type
    // arrives trimmed, and the comparison fixes the field order as well.
    EXPECT_EQ(m_calls[0].request,
              QStringLiteral("<vc_query_type>ENTRUST_AMOUNT</vc_query_type><l_query_count>1</l_query_count>"
                             "<record0>101||CLZ4||0|0||0.000000000000</record0><l_batch_serial_no>0</l_batch_serial_no>"
                             "<c_need_exchange>1</c_need_exchange>"));
    EXPECT_EQ(reply.l_asset_id, 1000);
    EXPECT_EQ(reply.vc_inter_code, QStringLiteral("CLZ4"));
    // 8 is the last value of the futures row that echo builds, so a shift in the field positions
    // would be noticed.
    EXPECT_EQ(reply.l_avl_sale_amount, 8.0);
}

} // namespace
