// The deal of the batch futures form on data/batchop.sql: position details, the foreign-market and availability
// checks, target costs, the packet and the stop at a missing detail.
#include <memory>

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "holdings/common/FutureOpInput.h"
#include "tests/holdings/common/BatchOpFixture.h"

namespace {

/// A long opening of `amount` CLF7 in combi 11 at 100; `changes` replace fields.
std::map<QString, QString> futureOperation(const QString& name, const QString& code, const QString& amount,
                                           const std::map<QString, QString>& changes = {}) {
    // The cost stays at 10000 whatever amount is passed. That fits 2 contracts at 100 with a
    // multiple of 50; a test that depends on the cost has to put its own value in the changes.
    std::map<QString, QString> row = {{"VC_BUSIN_OPFLAG", code},
                                      {"vc_busin_name", name},
                                      {"l_detail_id", "0"},
                                      {"L_FUND_ID", "1"},
                                      {"L_BASECOMBI_ID", "11"},
                                      {"VC_STOCKHOLDER_ID", "G001"},
                                      {"VC_BIND_SEAT", "GS1"},
                                      {"C_INVEST_TYPE", "a"},
                                      {"c_position_flag", "1"},
                                      {"VC_INTER_CODE", "CLF7"},
                                      {"L_TARGET_FUND", "0"},
                                      {"L_TARGET_COMBI", "0"},
                                      {"C_TARGET_INVEST_TYPE", "0"},
                                      {"EN_OCCUR_AMOUNT", amount},
                                      {"EN_PRICE", "100"},
                                      {"EN_OCCUR_COST", "10000"},
                                      {"C_ADJUST_INVEST", "1"},
                                      {"c_post_type", "0"},
                                      {"L_OPERATE_ENABLE_DATE", "20261224"},
                                      {"l_open_date", "20261224"},
                                      {"l_open_time", "93000"},
                                      {"vc_deal_no", "D9"},
                                      {"vc_memo", ""}};
    // A field name that is not in the list above is added to the row instead of replacing
    // anything, so a misspelt key leaves the default in place.
    for (const auto& [field, value] : changes) {
        row[field] = value;
    }
    return row;
}

class FutureOpDealTest : public BatchOpFixture {
protected:
    // The form is released before the base fixture takes down what it had set up.
    void TearDown() override {
        form.reset();
        BatchOpFixture::TearDown();
    }
    void SetUp() override {
        BatchOpFixture::SetUp();
        form = std::make_unique<TfrmFutureOpInput>();
        // Both parameters are set to 0 for each test; one that needs another value has to set it
        // before calling deal().
        setParameter(30208, QStringLiteral("0"));
        setParameter(30213, QStringLiteral("0"));
    }
    void add(const std::map<QString, QString>& row) {
        appendRow(*form->qryStockIn, row);
        // The rows are put straight into the grid data without an import, so the button is enabled
        // here by hand. A later test relies on its state after the deal.
        form->btnDeal->setEnabled(true);
    }
    /// Presses "处理业务"; the summary it shows, "" when none.
    QString deal() {
        // Without the reset, a deal that stops before its summary would return the text of the
        // press before. The script for the summary must be queued before the click, because the
        // box is answered while the click is still running.
        m_summary.clear();
        pushSummaryScript();
        form->btnDealClick();
        return m_summary;
    }
    QStringList column(const QString& field) {
        QStringList texts;
        for (const QStringList& row : gridRows(*form->qryStockIn, {field})) {
            texts.append(row.first());
        }
        return texts;
    }
    /// Answers the availability with `buy` contracts to buy and `sale` to sell, every other call with success.
    void interceptAll(int buy = 8, int sale = 8) {
        // The two counts are the last parts of the record, buy first and sale second, and the
        // chained arg calls fill them in that order.
        const QString amounts = QStringLiteral("<record0>1|CLF7|0|0|%1|%2</record0><ErrCode>0</ErrCode>"
                                               "<l_return_count>1</l_return_count>")
                                    .arg(buy)
                                    .arg(sale);
        // The reply text is captured by value, since the handler is still used after this method
        // has returned.
        interceptCalls([amounts](const QString& service, const TqmPackage&, QString& reply) {
            reply = service == u"svc_mavu_futureamt" ? amounts : QStringLiteral("<c_check>0</c_check>");
            return 0;
        });
    }
    // Availability queries are left out, so the size of the result is the number of operations
    // that were really sent, in the order of sending.
    std::vector<SentCall> sentOperations() const {
        std::vector<SentCall> sent;
        for (const SentCall& call : m_calls) {
            if (call.service != u"svc_mavu_futureamt") {
                sent.push_back(call);
            }
        }
        return sent;
    }

    std::unique_ptr<TfrmFutureOpInput> form;
};

// No calls are intercepted, so the first opening is stored before the second is handled. The
// second finds that detail and adds to it, which leaves one row of 2 + 2 = 4 contracts. Detail 7
// is excluded because the test data already contains it.
TEST_F(FutureOpDealTest, ASecondOpeningReusesTheDetailOnceTheFirstExists) {
    add(futureOperation(QStringLiteral("新增开仓"), QStringLiteral("201"), QStringLiteral("2")));
    add(futureOperation(QStringLiteral("新增开仓"), QStringLiteral("201"), QStringLiteral("2")));
    EXPECT_EQ(deal(), QStringLiteral("处理完毕!\n成功 2 条,\n失败 0 条."));
    EXPECT_EQ(column(QStringLiteral("VC_DEAL_RESULT")), (QStringList{"操作成功", "操作成功"}));
    const QStringList details = rows(QStringLiteral("select l_detail_id || '/' || l_holding_amount || '/' || "
                                                    "vc_deal_no from tmavuholdingdetail where l_detail_id <> 7"));
    ASSERT_EQ(details.size(), 1);
    EXPECT_TRUE(details.first().endsWith(QStringLiteral("/4/D9")));
}

// The intercepted calls report success but store nothing, so the second opening finds no detail to
// reuse and takes the next number. This is the counterpart of the test above.
TEST_F(FutureOpDealTest, OpeningsTakeNewNumbersWhileNoDetailExists) {
    interceptAll();
    add(futureOperation(QStringLiteral("新增开仓"), QStringLiteral("201"), QStringLiteral("2")));
    add(futureOperation(QStringLiteral("新增开仓"), QStringLiteral("201"), QStringLiteral("2")));
    deal();
    const std::vector<SentCall> sent = sentOperations();
    ASSERT_EQ(sent.size(), 2U);
    const qint64 first = item(sent[0].request, "l_detail_id").toLongLong();
    EXPECT_GT(first, 0);
    EXPECT_EQ(item(sent[1].request, "l_detail_id").toLongLong(), first + 1);
    EXPECT_EQ(item(sent[0].request, "l_open_time"), QStringLiteral("93000"));
    EXPECT_EQ(item(sent[0].request, "vc_deal_no"), QStringLiteral("D9"));
    EXPECT_EQ(item(sent[0].request, "c_check_flag"), QStringLiteral("2"));
    EXPECT_EQ(item(sent[0].request, "vc_memo"), QStringLiteral("(批量业务处理)"));
}

// A refused row does not stop the rows after it. Ten contracts exceed what can be bought, and for
// the transfer that limit is the one of the target combi. The last row has neither amount nor
// cost, needs no work and still counts as a success, hence 1 and 3.
TEST_F(FutureOpDealTest, MarketAndAvailabilityRefusals) {
    add(futureOperation(QStringLiteral("新增开仓"), QStringLiteral("201"), QStringLiteral("1"),
                        {{"VC_INTER_CODE", "IF2701"}}));
    add(futureOperation(QStringLiteral("新增开仓"), QStringLiteral("201"), QStringLiteral("10")));
    add(futureOperation(QStringLiteral("持仓划转"), QStringLiteral("207"), QStringLiteral("10"),
                        {{"l_detail_id", "7"}, {"L_TARGET_FUND", "1"}, {"L_TARGET_COMBI", "12"}}));
    add(futureOperation(QStringLiteral("未平仓数量减少"), QStringLiteral("202"), QStringLiteral("0"),
                        {{"l_detail_id", "7"}, {"EN_OCCUR_COST", "0"}}));
    EXPECT_EQ(deal(), QStringLiteral("处理完毕!\n成功 1 条,\n失败 3 条."));
    EXPECT_EQ(
        column(QStringLiteral("VC_DEAL_RESULT")),
        (QStringList{"操作失败()", "操作失败(可买数量不足)", "操作失败(划入组合对应的可买数量不足)", "无需处理"}));
}

// With 2 to buy and 5 to sell, the short opening of 4 passes, the long one of 3 fails on buying
// and the short one of 6 fails on selling. If the sides were swapped, the first row would be
// refused.
TEST_F(FutureOpDealTest, EachSideIsMeasuredAgainstItsOwnAvailability) {
    interceptAll(2, 5);
    add(futureOperation(QStringLiteral("新增开仓"), QStringLiteral("201"), QStringLiteral("4"),
                        {{"c_position_flag", "2"}}));
    add(futureOperation(QStringLiteral("新增开仓"), QStringLiteral("201"), QStringLiteral("3")));
    add(futureOperation(QStringLiteral("新增开仓"), QStringLiteral("201"), QStringLiteral("6"),
                        {{"c_position_flag", "2"}}));
    EXPECT_EQ(deal(), QStringLiteral("处理完毕!\n成功 1 条,\n失败 2 条."));
    EXPECT_EQ(column(QStringLiteral("VC_DEAL_RESULT")),
              (QStringList{"操作成功", "操作失败(可买数量不足)", "操作失败(可卖数量不足)"}));
}

// The position costs 50000 at the start, so the first row asks for no change and sends nothing.
// The second row sends only the difference, 52000 - 50000 = 2000, not the target itself. The
// detail number goes out as -1 although the row holds 0.
TEST_F(FutureOpDealTest, ACostAdjustmentToTheCurrentCostNeedsNoCall) {
    interceptAll();
    add(futureOperation(QStringLiteral("调整成本"), QStringLiteral("209"), QStringLiteral("0"),
                        {{"c_post_type", "1"}, {"EN_OCCUR_COST", "50000"}}));
    add(futureOperation(QStringLiteral("调整成本"), QStringLiteral("209"), QStringLiteral("0"),
                        {{"c_post_type", "1"}, {"EN_OCCUR_COST", "52000"}}));
    deal();
    EXPECT_EQ(column(QStringLiteral("VC_DEAL_RESULT")), (QStringList{"无需处理(目标成本与源成本相同)", "操作成功"}));
    const std::vector<SentCall> sent = sentOperations();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(item(sent[0].request, "en_occur_cost").toDouble(), 2000);
    EXPECT_EQ(item(sent[0].request, "c_adjust_invest"), QStringLiteral("1"));
    EXPECT_EQ(item(sent[0].request, "l_detail_id"), QStringLiteral("-1"));
}

// A detail that can't be found ends the whole run, unlike a refusal, which only marks its row. The
// third row stays untouched although its detail 7 exists, and no summary is shown.
TEST_F(FutureOpDealTest, AMissingDetailStopsTheDealAndANewPressSkipsTheRowsWithAResult) {
    interceptAll();
    add(futureOperation(QStringLiteral("未平仓数量增加"), QStringLiteral("201"), QStringLiteral("1"),
                        {{"l_detail_id", "7"}}));
    add(futureOperation(QStringLiteral("未平仓数量增加"), QStringLiteral("201"), QStringLiteral("1"),
                        {{"l_detail_id", "99"}}));
    add(futureOperation(QStringLiteral("未平仓数量减少"), QStringLiteral("202"), QStringLiteral("1"),
                        {{"l_detail_id", "7"}}));
    EXPECT_EQ(deal(), QString());
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxes().back().text, QStringLiteral("未平仓数量增加:取得的持仓明细信息失败!"));
    EXPECT_EQ(column(QStringLiteral("VC_DEAL_RESULT")), (QStringList{"操作成功", "", ""}));
    // The button stays enabled after the stop, so the user can correct the row and press again.
    EXPECT_TRUE(form->btnDeal->isEnabled());
    EXPECT_EQ(sentOperations().size(), 1U);

    // Records are counted from 1, so this is the row with the missing detail 99.
    form->qryStockIn->setRecNo(2);
    form->qryStockIn->Edit();
    form->qryStockIn->FieldByName(QStringLiteral("l_detail_id"))->setAsString(QStringLiteral("7"));
    form->qryStockIn->Post();
    // The summary covers only the two rows handled by this press. The first row already has a
    // result and is skipped, which keeps its operation from being sent twice: 1 call from the
    // first press and 2 from this one make 3.
    EXPECT_EQ(deal(), QStringLiteral("处理完毕!\n成功 2 条,\n失败 0 条."));
    EXPECT_EQ(column(QStringLiteral("VC_DEAL_RESULT")), (QStringList{"操作成功", "操作成功", "操作成功"}));
    EXPECT_EQ(sentOperations().size(), 3U);
    // Once all rows have a result the button is disabled.
    EXPECT_FALSE(form->btnDeal->isEnabled());
}

} // namespace
