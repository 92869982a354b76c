// The deal of the batch stock frame on data/batchop.sql: rights, the holding check of 61074, the packet, the
// services and the result texts.
#include <memory>

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "holdings/common/StockOpInput.h"
#include "platform/base/MavuError.h"
#include "tests/holdings/common/BatchOpFixture.h"

namespace {

/// A decrease of `amount` of 600000SH in combi 11 (500 held), by default; `changes` replace fields.
std::map<QString, QString> stockOperation(const QString& code, const QString& amount,
                                          const std::map<QString, QString>& changes = {}) {
    // The defaults form one complete row, so a test names just the fields it cares about. The date
    // 20261224 is what the packet test later expects back as l_date.
    std::map<QString, QString> row = {{"VC_BUSIN_OPFLAG", code},
                                      {"L_FUND_ID", "1"},
                                      {"L_BASECOMBI_ID", "11"},
                                      {"VC_STOCKHOLDER_ID", "A001"},
                                      {"VC_BIND_SEAT", "S01"},
                                      {"C_INVEST_TYPE", "1"},
                                      {"VC_INTER_CODE", "600000SH"},
                                      {"L_TARGET_FUND", "0"},
                                      {"L_TARGET_COMBI", "0"},
                                      {"C_TARGET_INVEST_TYPE", "1"},
                                      {"EN_OCCUR_AMOUNT", amount},
                                      {"EN_PRICE", "0"},
                                      {"C_ADJUST_INVEST", "0"},
                                      {"EN_OCCUR_COST", "0"},
                                      {"EN_OCCUR_PROFIT", "0"},
                                      {"L_OPERATE_ENABLE_DATE", "20261224"},
                                      {"L_OPERATE_DISABLE_DATE", "20261224"},
                                      {"vc_memo", "批量"},
                                      {"C_POSITION_FLAG", "1"}};
    // operator[] overwrites a default or adds a new field, so a misspelt name in `changes` leaves
    // the default in force and goes unnoticed here.
    for (const auto& [field, value] : changes) {
        row[field] = value;
    }
    return row;
}

// Holds one frame per test. add() writes rows straight into the frame's input dataset, deal()
// presses the button with the summary dialog already scripted, and results() reads back what each
// row was told.
class StockOpDealTest : public BatchOpFixture {
protected:
    // The frame is destroyed before the base tears down, the reverse of SetUp, so what the base
    // fixture provides still exists while the frame goes.
    void TearDown() override {
        frame.reset();
        BatchOpFixture::TearDown();
    }
    void SetUp() override {
        BatchOpFixture::SetUp();
        frame = std::make_unique<TfrmStockOpInput>();
    }
    // The row bypasses the frame's own input controls, hence the button is enabled by hand. A
    // completed deal disables it again.
    void add(const std::map<QString, QString>& row) {
        appendRow(*frame->qryStockIn, row);
        frame->btnDeal->setEnabled(true);
    }
    /// Presses "处理业务"; the summary it shows, "" when none.
    QString deal() {
        // Clearing first keeps the summary of an earlier deal from being returned. The script has
        // to be queued before the click, because the summary appears while btnDealClick is still
        // running.
        m_summary.clear();
        pushSummaryScript();
        frame->btnDealClick();
        return m_summary;
    }
    // Gives one text per row in grid order. A row that has not been dealt with yet contributes an
    // empty string, so positions still line up with the order of the add() calls.
    QStringList results() {
        QStringList texts;
        for (const QStringList& row : gridRows(*frame->qryStockIn, {QStringLiteral("VC_DEAL_RESULT")})) {
            texts.append(row.first());
        }
        return texts;
    }

    std::unique_ptr<TfrmStockOpInput> frame;
};

// The row takes 800 from a holding of 500. Mode 0 refuses it before any call; mode 1 sends it and
// puts the service's own error into the result; mode 2 sends it and, on success, adds the shortage
// as a hint.
TEST_F(StockOpDealTest, HoldingCheckModesOnADecreaseBeyondTheHolding) {
    struct Case {
        const char* mode;
        int result;
        const char* reply;
        const char* text;
        // Expected number of service calls; 0 shows that the refusal came from the frame and not
        // from the service.
        size_t calls;
    };
    for (const Case& c :
         {Case{"0", 0, "", "证券的可用数量不足,不允许继续减少!,不允许操作", 0},
          Case{"1", -1, "证券持仓不足", "操作失败(证券持仓不足)", 1},
          Case{"2", 0, "<c_check>0</c_check>", "操作成功(提示:证券的可用数量不足,不允许继续减少!)", 1}}) {
        setParameter(61074, QString::fromLatin1(c.mode));
        // One frame serves all three modes, so calls recorded for the previous mode must be
        // dropped before they are counted.
        m_calls.clear();
        // Capturing the case by reference works because the case outlives the deal() call made in
        // the same pass.
        interceptCalls([&c](const QString&, const TqmPackage&, QString& reply) {
            reply = QString::fromUtf8(c.reply);
            return c.result;
        });
        // This must leave the grid empty: results() is compared with a single text, and a row left
        // from the previous mode would make it longer.
        frame->btn3Click();
        add(stockOperation(QStringLiteral("202"), QStringLiteral("800")));
        deal();
        EXPECT_EQ(results(), QStringList{QString::fromUtf8(c.text)}) << c.mode;
        EXPECT_EQ(m_calls.size(), c.calls) << c.mode;
    }
}

// The names are joined in packet order, so an item added, dropped, renamed or moved fails the
// test. Besides the row's fields the packet carries operator, workstation and check items that the
// row does not hold.
TEST_F(StockOpDealTest, ThePacketCarriesTheRowInItsOrder) {
    interceptCalls([](const QString&, const TqmPackage&, QString& reply) {
        reply = QStringLiteral("<c_check>0</c_check>");
        return 0;
    });
    add(stockOperation(QStringLiteral("201"), QStringLiteral("100"),
                       {{"EN_OCCUR_COST", "800"}, {"C_ADJUST_INVEST", "1"}}));
    deal();
    // An ASSERT is needed here, since m_calls[0] is read next and must exist.
    ASSERT_EQ(m_calls.size(), 1U);
    const TqmPackage& sent = m_calls[0].request;
    QStringList names;
    for (int i = 0; i < sent.Count(); ++i) {
        names.append(sent.Name(i));
    }
    EXPECT_EQ(names.join(u','),
              QStringLiteral("l_busin_no,l_batch_no,l_date,l_fund_id,l_basecombi_id,l_target_fund,l_target_combi,"
                             "l_operate_enable_date,l_operate_disable_date,l_operator_no,l_check_operator,l_frozen_no,"
                             "en_occur_amount,en_price,en_occur_cost,en_occur_profit,c_invest_type,"
                             "c_target_invest_type,c_adjust_invest,c_check_flag,c_deal_flag,vc_stockholder_id,"
                             "vc_bind_seat,vc_busin_opflag,vc_inter_code,vc_memo,vc_check_memo,vc_computer_name,vc_mac,"
                             "vc_volserial_no,c_position_flag,c_judge_check"));
    EXPECT_EQ(m_calls[0].service, QStringLiteral("svc_mavu_changestock"));
    EXPECT_EQ(item(sent, "l_date"), QStringLiteral("20261224"));
    EXPECT_EQ(item(sent, "c_check_flag"), QStringLiteral("2"));
    // The row's memo "批量" is kept and the batch suffix is appended to it.
    EXPECT_EQ(item(sent, "vc_memo"), QStringLiteral("批量(批量业务处理)"));
    EXPECT_EQ(item(sent, "l_operator_no"), QStringLiteral("1001"));
    EXPECT_EQ(item(sent, "vc_computer_name"), QStringLiteral("WS-TEST"));
    // Stays 0 under the fixture's parameters; it becomes 1 when parameter 60701 is "12", as a
    // later test shows.
    EXPECT_EQ(item(sent, "c_judge_check"), QStringLiteral("0"));
}

// Five rows, five outcomes, and just the first reaches the service. The others stop earlier: no
// service for 213, amount 0, no right to fund 9, no right to target combi 91. One refused row does
// not stop the rows after it.
TEST_F(StockOpDealTest, ResultTextsAndTheSummary) {
    interceptCalls([](const QString&, const TqmPackage& request, QString& reply) {
        // Amount 7 marks the row whose reply asks for a check.
        reply = item(request, "en_occur_amount").toDouble() == 7 ? QStringLiteral("<c_check>1</c_check>")
                                                                 : QStringLiteral("<c_check>0</c_check>");
        return 0;
    });
    add(stockOperation(QStringLiteral("201"), QStringLiteral("7")));
    add(stockOperation(QStringLiteral("213"), QStringLiteral("100")));
    add(stockOperation(QStringLiteral("201"), QStringLiteral("0")));
    add(stockOperation(QStringLiteral("201"), QStringLiteral("100"), {{"L_FUND_ID", "9"}}));
    add(stockOperation(QStringLiteral("207"), QStringLiteral("100"), {{"L_TARGET_COMBI", "91"}}));
    const QString summary = deal();
    EXPECT_EQ(results(), (QStringList{"该操作需要复核", "操作失败(找不到该业务类别对应的服务)", "无需处理",
                                      "操作失败(您没有该基金的操作权限)", "操作失败(您没有目标组合的操作权限)"}));
    // The row awaiting a check and the zero-amount row both count as successes, giving 2; the
    // three refusals give 3.
    EXPECT_EQ(summary, QStringLiteral("处理完毕!\n成功 2 条,\n失败 3 条."));
    EXPECT_EQ(m_calls.size(), 1U);
    // Once the whole list has been worked through the button is off, unlike after an interrupted
    // deal.
    EXPECT_FALSE(frame->btnDeal->isEnabled());
}

TEST_F(StockOpDealTest, TheSummaryTellsOfReviewsWhen60701Holds2) {
    // The value "12" contains the digit 2 next to another one, so the setting is matched by
    // content and not by equality with "2".
    setParameter(60701, QStringLiteral("12"));
    interceptCalls([](const QString&, const TqmPackage&, QString& reply) {
        reply = QStringLiteral("<c_check>1</c_check>");
        return 0;
    });
    add(stockOperation(QStringLiteral("201"), QStringLiteral("100")));
    EXPECT_EQ(deal(), QStringLiteral("处理完毕!\n成功 1 条,需要复核\n失败 0 条."));
    EXPECT_EQ(item(m_calls.at(0).request, "c_judge_check"), QStringLiteral("1"));
}

// Call 1 settles the first row, call 2 throws on the second, and call 3 is the second row again
// after the new press. Resending the first row would give four calls and put amount 100, not 200,
// into the third.
TEST_F(StockOpDealTest, ANewPressAfterAnInterruptedDealResendsNoRowThatHasAResult) {
    int calls = 0;
    interceptCalls([&calls](const QString&, const TqmPackage&, QString& reply) {
        if (++calls == 2) {
            throw MavuError(QStringLiteral("网络中断"));
        }
        reply = QStringLiteral("<c_check>0</c_check>");
        return 0;
    });
    add(stockOperation(QStringLiteral("201"), QStringLiteral("100")));
    add(stockOperation(QStringLiteral("201"), QStringLiteral("200")));
    // The click is made directly and not through deal(), since the exception leaves before a
    // summary is shown and a queued script would stay unused.
    EXPECT_THROW(frame->btnDealClick(), MavuError);
    // The button must stay enabled, or the user could not resume with the rows that still have no
    // result.
    EXPECT_TRUE(frame->btnDeal->isEnabled());
    EXPECT_EQ(results(), (QStringList{"操作成功", ""}));
    deal();
    EXPECT_EQ(results(), (QStringList{"操作成功", "操作成功"}));
    ASSERT_EQ(m_calls.size(), 3U);
    EXPECT_EQ(item(m_calls[2].request, "en_occur_amount").toDouble(), 200);
}

// No interceptor is set, so the real service runs against the test database. The 500 held plus the
// 100 added gives the 600 read back.
TEST_F(StockOpDealTest, AnIncreaseReachesTheHoldingThroughTheService) {
    setParameter(30208, QStringLiteral("0"));
    add(stockOperation(QStringLiteral("201"), QStringLiteral("100"),
                       {{"EN_OCCUR_COST", "800"}, {"C_ADJUST_INVEST", "1"}}));
    deal();
    EXPECT_EQ(results(), QStringList{QStringLiteral("操作成功")});
    EXPECT_EQ(rows(QStringLiteral("select l_current_amount || '/' || en_untransfered_invest from tunitstock where "
                                  "l_basecombi_id = 11 and vc_inter_code = '600000SH'")),
              QStringList{QStringLiteral("600/4800")});
}

} // namespace
