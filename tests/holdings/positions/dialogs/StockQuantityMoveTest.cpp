/*
 * Runs the quantity move over the funds of a run, through the QString function and through the
 * exported C function. The set-up seeds funds, ETF combis and run rows, and the tests then check
 * which service requests result and what becomes of the caller's message. Most tests intercept the
 * services and inspect the recorded requests; the last one leaves them in place and checks the log
 * they write.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "holdings/positions/dialogs/StockQuantityMove.h"
#include "tests/holdings/positions/PositionsFixture.h"

// Shares its name with the QString function, so the argument list decides which one a call
// reaches. The caller owns the buffer and passes its size.
extern "C" int StockQuantityMove(const char* params, char* message, int messageSize);

namespace {

class StockQuantityMoveTest : public PositionsFixture {
protected:
    void SetUp() override {
        PositionsFixture::SetUp();
        // Fund 3 gets a business date of its own, 20261222, so that a request dated from the
        // parameters instead of from the fund would be noticed.
        execute(QStringLiteral("insert into tfundinfo (l_fund_id, vc_fund_name, l_business_date) values (3, "
                               "'稳健基金', 20261222)"));
        execute(QStringLiteral("insert into tcombi (l_combi_id, l_fund_id, l_asset_id, c_combi_status) values (31, "
                               "3, 3, '1')"));
        // Status '2' takes combi 22 out of the move. Its ETF row below must therefore produce no
        // request, which leaves fund 2 with combi 21 alone.
        execute(QStringLiteral("insert into tcombi (l_combi_id, l_fund_id, l_asset_id, c_combi_status) values (22, "
                               "2, 2, '2')"));
        for (const char* row : {"1, '510300SH', 11", "2, '510300SH', 21", "3, '510300SH', 31", "2, '510500SH', 22"}) {
            execute(QStringLiteral("insert into tetfbasicinfoserver (l_fund_id, vc_inter_code2, l_basecombi_id) "
                                   "values (") +
                    QString::fromLatin1(row) + u')');
        }
        // Run 77 holds all three funds and run 78 only fund 1, so a test picks its scope by the
        // run number.
        for (const int fund : {1, 2, 3}) {
            execute(QStringLiteral("insert into tflowfundinfo (l_session_no, l_fund_id) values (77, %1)").arg(fund));
        }
        execute(QStringLiteral("insert into tflowfundinfo (l_session_no, l_fund_id) values (78, 1)"));
    }

    /// Records every request; the call of index `failing` fails.
    void recordCalls(int failing) {
        // The request is stored before the comparison, so size() - 1 is the index of the current
        // call, and a failing index of -1 matches no call. The reply is filled even on success,
        // which lets the tests prove that such a text does not reach the caller's message.
        interceptServices([this, failing](const QString& service, const QString& request, QString& reply) {
            services.push_back(service);
            requests.emplace_back(request);
            reply = QStringLiteral("错误");
            return int(requests.size()) - 1 == failing ? -1 : 0;
        });
    }

    // The date comes first, then the comma-separated funds, then a stretch of empty fields, and
    // the run number last. The number of separators matters, since the fields are told apart by
    // position only.
    static QString params(const char* funds, const char* run) {
        return QStringLiteral("20261224|") + QString::fromLatin1(funds) + QStringLiteral("||||||||||") +
               QString::fromLatin1(run);
    }

    // Both lists grow by one entry per call, so equal indexes belong to the same call.
    std::vector<QString> services;
    std::vector<TqmPackage> requests;
};

// An empty fund list is an error of its own, raised before any service is called.
TEST_F(StockQuantityMoveTest, AnEmptyFundListIsRefused) {
    recordCalls(-1);
    QString msg;
    EXPECT_EQ(StockQuantityMove(params("", "77"), msg), -1);
    EXPECT_EQ(msg, QStringLiteral("没有找到需要处理的基金"));
    EXPECT_TRUE(requests.empty());
}

TEST_F(StockQuantityMoveTest, AFailingFundIsReportedAndTheOthersAreMoved) {
    // Index 1 is the second call. The third request must still go out, and the message must name
    // only the fund that failed.
    recordCalls(1);
    QString msg = QStringLiteral("before");
    EXPECT_EQ(StockQuantityMove(params("1,2,3", "77"), msg), -1);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(services, std::vector<QString>(3, QStringLiteral("svc_move_stock")));
    // The text set beforehand is gone: a failure replaces the message instead of adding to it.
    EXPECT_EQ(msg, QStringLiteral("\r\n基金[价值基金]主动组合证券划转到被动组合操作失败!"));
    QStringList combis;
    for (const TqmPackage& request : requests) {
        combis.append(item(request, "l_fund_id") + u'/' + item(request, "l_basecombi_id") + u'/' +
                      item(request, "l_date"));
    }
    // Sorting keeps this check independent of the order of the calls. The parameters carry only
    // 20261224, so the earlier dates of funds 2 and 3 must come from the funds themselves.
    combis.sort();
    EXPECT_EQ(combis, QStringList({"1/11/20261224", "2/21/20261223", "3/31/20261222"}));
}

TEST_F(StockQuantityMoveTest, TheRequestCarriesTheDocumentedFields) {
    recordCalls(-1);
    QString msg = QStringLiteral("kept");
    EXPECT_EQ(StockQuantityMove(params("1", "78"), msg), 0);
    EXPECT_EQ(msg, QStringLiteral("kept"));
    ASSERT_EQ(requests.size(), 1u);
    QStringList names;
    // Reading by index also captures the order of the fields, which a lookup by name would not
    // show. Adding, renaming or moving a field breaks the comparison below.
    for (int i = 0; i < requests[0].Count(); ++i) {
        names.append(requests[0].Name(i));
    }
    EXPECT_EQ(names, QStringList({"l_busin_no",
                                  "l_batch_no",
                                  "l_date",
                                  "l_fund_id",
                                  "l_basecombi_id",
                                  "l_target_fund",
                                  "l_target_combi",
                                  "l_operate_enable_date",
                                  "l_operate_disable_date",
                                  "l_operator_no",
                                  "l_check_operator",
                                  "l_frozen_no",
                                  "en_occur_amount",
                                  "en_price",
                                  "en_occur_cost",
                                  "en_occur_profit",
                                  "c_invest_type",
                                  "c_target_invest_type",
                                  "c_adjust_invest",
                                  "c_check_flag",
                                  "c_deal_flag",
                                  "vc_stockholder_id",
                                  "vc_bind_seat",
                                  "vc_busin_opflag",
                                  "vc_inter_code",
                                  "vc_memo",
                                  "vc_check_memo",
                                  "vc_computer_name",
                                  "vc_mac",
                                  "vc_volserial_no",
                                  "vc_isfutures"}));
    EXPECT_EQ(item(requests[0], "l_operator_no"), QStringLiteral("1001"));
    EXPECT_EQ(item(requests[0], "c_check_flag"), QStringLiteral("2"));
    EXPECT_EQ(item(requests[0], "vc_computer_name"), QStringLiteral("WS-TEST"));
}

// A listed fund without a usable ETF combi is no error: the result is 0 and no request is sent,
// unlike the empty fund list, which returns -1.
TEST_F(StockQuantityMoveTest, AFundWhoseOnlyEtfCombiHasExpiredIsSkipped) {
    execute(QStringLiteral("update tcombi set c_combi_status = '2' where l_combi_id = 11"));
    recordCalls(-1);
    QString msg;
    EXPECT_EQ(StockQuantityMove(params("1", "78"), msg), 0);
    EXPECT_TRUE(requests.empty());
}

// The whole text has to be a number; a parser that stops at the first letter would read 7 here.
// The wording of the message is left open, only that one was written.
TEST_F(StockQuantityMoveTest, ARunNumberThatIsNoNumberIsRefusedWithoutACall) {
    recordCalls(-1);
    char message[256] = "kept";
    EXPECT_EQ(StockQuantityMove(params("1", "7x").toUtf8().constData(), message, int(sizeof message)), -1);
    EXPECT_STRNE(message, "kept");
    EXPECT_GT(std::strlen(message), 0u);
    EXPECT_TRUE(requests.empty());
}

// No interception here, so the registered service really runs and leaves its log row. As the
// buffer is untouched on success, a caller must go by the return value and not by the text.
TEST_F(StockQuantityMoveTest, TheExportLeavesTheMessageOnSuccessAndRunsOnTheServices) {
    char message[256] = "kept";
    EXPECT_EQ(StockQuantityMove(params("1", "78").toUtf8().constData(), message, int(sizeof message)), 0);
    EXPECT_STREQ(message, "kept");
    EXPECT_EQ(rows(QStringLiteral("select l_operator_no, vc_opcontent from tsystemlog")),
              QStringList{QStringLiteral("1001|svc_move_stock")});
}

} // namespace
