/*
 * Drives the stock transfer dialog through its own controls and handlers and judges it by the
 * boxes it shows, the requests recorded in m_requests and the rows in the tables. open() gives a
 * dialog with operation code and target chosen, a test fills in the rest, and press() enters the
 * amount, confirms and returns the boxes of that confirmation. Tests that count requests call
 * recordCalls() beforehand. A test that changes a table under an open dialog also clears the
 * memory tables, so that the next press works from the changed row.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/syspublic/SysPublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/positions/dialogs/StockExchange.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "tests/holdings/positions/StockDialogsFixture.h"

namespace {

// The reply queued through pushAnswer() to turn a question down. Where no reply is queued, the
// tests expect the dialog to carry on past its questions.
constexpr int kNo = 7;

class StockExchangeTest : public StockDialogsFixture {
protected:
    /// The transfer of combi 11's 600000SH to `target`, shown so that its presets ran.
    std::unique_ptr<TfrStockMove> open(const char* code, const QString& target = QStringLiteral("12")) {
        // The source position is the same for every caller; only the operation code and the target
        // combi vary. Tests that need another setup, such as an existing business number, build
        // the dialog themselves.
        auto dialog = std::make_unique<TfrStockMove>(nullptr, TStockDialogSetup{.FundId = "1",
                                                                                .CombiId = "11",
                                                                                .StockholderId = "A001",
                                                                                .Seat = "S01",
                                                                                .InvestType = "1",
                                                                                .InterCode = "600000SH"});
        dialog->show();
        ComboLocateValue(dialog->cboOperType, QString::fromLatin1(code));
        // The handler is called by hand after the value is set, so the dialog's reaction does not
        // depend on whether a change made from code raises a signal. The target below follows the
        // same pattern, and comes after the code.
        dialog->cboOperTypeChange();
        ComboLocateByField(dialog->fmDesCombi, target);
        dialog->fmDesCombiValidate();
        return dialog;
    }
    /// Presses OK with the amount; the boxes it showed.
    QStringList press(TfrStockMove& dialog, const char* amount) {
        dialog.edtAmount->setText(QString::fromLatin1(amount));
        // m_ui collects the boxes of the whole test, so the count taken before the click marks
        // where this press begins. With one box already shown, mid(1) leaves that one out; an
        // empty result means the click showed nothing new.
        const size_t before = m_ui.boxes().size();
        dialog.btnOkClick();
        return m_ui.boxTexts().mid(int(before));
    }
};

TEST_F(StockExchangeTest, TheSameCombiOnBothSidesIsRefused) {
    const auto dialog = open("207", QStringLiteral("11"));
    EXPECT_EQ(press(*dialog, "100"), QStringList{"目标组合不能和源组合相同!"});
}

TEST_F(StockExchangeTest, ThePresetsStopAtASecurityTheFirstTargetCombiMayNotTake) {
    // After the fund the target picker holds its first combi, 11: a combi of class 0 takes only its constituents.
    for (const auto& [combiClass, preset] : {std::pair{"1", "600000SH"}, {"0", ""}}) {
        // The class has to be in the table before the dialog is built, because the check under
        // test runs while show() applies the presets. A new dialog per pass keeps the first class
        // from influencing the second.
        execute(QStringLiteral("update tcombi set c_combi_class = '%1' where l_combi_id = 11").arg(combiClass));
        // open() is no use here: it goes on to choose a target, which would replace the first
        // combi that this test is about.
        TfrStockMove dialog(nullptr, TStockDialogSetup{.FundId = "1",
                                                       .CombiId = "11",
                                                       .StockholderId = "A001",
                                                       .Seat = "S01",
                                                       .InvestType = "1",
                                                       .InterCode = "600000SH"});
        dialog.show();
        EXPECT_EQ(dialog.fmWzSC->GetInterCode(), QString::fromLatin1(preset)) << combiClass;
    }
    EXPECT_TRUE(m_ui.boxTexts().isEmpty()) << "the presets only log their refusals";
}

TEST_F(StockExchangeTest, AnAccountAndASeatWithAQuoteAreTakenAsTyped) {
    recordCalls();
    const auto dialog = open("207");
    // Ids holding a quote, as another source could list them: no holding of theirs, no SQL error.
    dialog->fmStockHolder->SetItems({QStringLiteral("A001| |1|1"), QStringLiteral("B'01| |0|1")});
    // A value is chosen by the part of the item before the first bar, so the list must hold "B'01|
    // |0|1" before B'01 can be set. The seat is handled in the same order.
    dialog->fmStockHolder->SetValue(QStringLiteral("B'01"));
    dialog->fmSeat->SetItems({QStringLiteral("S'02|席位")});
    dialog->fmSeat->SetValue(QStringLiteral("S'02"));
    // The target combi does not order through that account: the question first, then the source's holding.
    const QStringList boxes = press(*dialog, "100");
    // An assertion, because last() on an empty list is invalid. The count of two also shows that
    // the question was passed with the default reply and that the refusal came from the check
    // after it.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.last(), QStringLiteral("源组合的可用数量不足,不允许继续操作!"));
    EXPECT_TRUE(m_requests.isEmpty());
}

TEST_F(StockExchangeTest, EachCodeIsComparedWithItsOwnSourceFigure) {
    // The amounts are picked so that a mixed-up figure would show. 207 passes with 1000 and fails
    // with 1001, 208 passes with 60 and fails with 61. The 61 refused for 208 would pass as a 207,
    // and the 26 refused for 210 would pass as either of the others.
    const struct {
        const char* code;
        const char* amount;
        const char* refusal;
    } cases[] = {{"207", "1001", "源组合的可用数量不足,不允许继续操作!"},
                 {"208", "61", "源组合的网上新股待上市数量不足,不允许继续操作!"},
                 {"210", "26", "源组合的网下新股待上市数量不足,不允许继续操作!"},
                 {"208", "60", ""},
                 {"207", "1000", ""}};
    for (const auto& c : cases) {
        recordCalls();
        // Requests pile up across the loop, so they are dropped for each case; otherwise the
        // expected 0 or 1 would include those of earlier cases.
        m_requests.clear();
        const auto dialog = open(c.code);
        const QStringList boxes = press(*dialog, c.amount);
        // A text that starts with its terminating 0 is empty and marks a case that must go
        // through: no refusal box and exactly one request.
        const bool refused = *c.refusal != 0;
        EXPECT_EQ(boxes.contains(QString::fromUtf8(c.refusal)), refused) << c.code << " " << c.amount;
        EXPECT_EQ(m_requests.size(), refused ? 0 : 1) << c.code << " " << c.amount;
    }
    // Read once after the loop, so it covers the accepted cases as well: they sent a request, and
    // the holding of unit 3 stands at 1040 afterwards.
    EXPECT_EQ(rows(QStringLiteral("select l_current_amount from tunitstock where l_unit_id = 3")), QStringList{"1040"});
}

TEST_F(StockExchangeTest, AnAmountOutsideTheSellUnitAsksAndAUnitOfZeroDoesNot) {
    const auto dialog = open("207");
    // Queued before the press, since the question is answered inside btnOkClick(). 125 leaves 25
    // over when divided by the unit of 100, so the question appears.
    m_ui.pushAnswer(kNo);
    EXPECT_EQ(press(*dialog, "125"), QStringList{"划转数量不是最小卖出单位100的整数倍,是否继续?"});
    // A unit of 0 cannot serve as a divisor, so it has to count as no restriction: the same 125
    // now passes without a box and sends one request.
    execute(QStringLiteral("update tstocktype set l_sale_unit = 0 where c_stock_type = 'a'"));
    mavu::memtable::clearAll();
    recordCalls();
    EXPECT_TRUE(press(*dialog, "125").isEmpty());
    EXPECT_EQ(m_requests.size(), 1);
}

TEST_F(StockExchangeTest, AReturnNeedsADateItCanStillReach) {
    // The business date is 20261224. On that day point 1 is refused and point 2 accepted, so the
    // point decides when the dates are equal; one day earlier even point 2 is refused, with the
    // same text.
    const struct {
        const char* point;
        int date;
        bool refused;
    } cases[] = {{"1", 20261224, true}, {"2", 20261224, false}, {"2", 20261223, true}};
    for (const auto& c : cases) {
        recordCalls();
        m_requests.clear();
        const auto dialog = open("207");
        dialog->fmdctnryDictReturn->SetValue(QStringLiteral("1"));
        // The return is switched on and its handler run before point and date are filled in, so
        // that nothing the handler presets can replace the values of the case.
        dialog->fmdctnryDictReturnChange();
        dialog->fmdctnryDictReturnPoint->SetValue(QString::fromLatin1(c.point));
        dialog->qmdtmpckrReturnDate->SetDateInt(c.date);
        const QStringList boxes = press(*dialog, "100");
        EXPECT_EQ(boxes.contains(QStringLiteral("当天生效的操作不能选择当天的日初返还时点!")), c.refused)
            << c.point << c.date;
        if (!c.refused) {
            // at(0) below needs an element, so a missing request must end the test here instead of
            // failing inside the list access.
            ASSERT_EQ(m_requests.size(), 1);
            const TqmPackage sent(m_requests.at(0));
            EXPECT_EQ(QStringList({item(sent, "l_return_date"), item(sent, "c_return_point"),
                                   item(sent, "c_return_deal_flag")}),
                      (QStringList{"20261224", "2", "0"}));
        }
    }
}

TEST_F(StockExchangeTest, AModifiedTransferKeepsItsReturn) {
    // The pending transfer is written straight to the table with a return on 20261225 at point 1.
    // The setup below refers to it by business number 9001 and repeats its position, amount and
    // target.
    execute(QStringLiteral("insert into tstockbusiness (l_busin_no, l_batch_no, l_date, vc_busin_opflag, l_fund_id, "
                           "l_basecombi_id, vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, "
                           "l_target_fund, l_target_combi, c_target_invest_type, en_occur_amount, "
                           "l_operate_enable_date, l_return_date, c_return_point, c_return_deal_flag, c_check_flag, "
                           "c_deal_flag, c_del_status, l_operator_no) values (9001, 9001, 20261224, '207', 1, 11, "
                           "'A001', 'S01', '1', '600000SH', 1, 12, '1', 100, 20261224, 20261225, '1', '0', '1', '0', "
                           "'0', 1002)"));
    auto dialog = std::make_unique<TfrStockMove>(nullptr, TStockDialogSetup{.BusinNo = 9001,
                                                                            .OpFlag = "207",
                                                                            .FundId = "1",
                                                                            .CombiId = "11",
                                                                            .StockholderId = "A001",
                                                                            .Seat = "S01",
                                                                            .InvestType = "1",
                                                                            .InterCode = "600000SH",
                                                                            .Amount = 100,
                                                                            .TargetCombi = 12,
                                                                            .TargetInvestType = "1"});
    dialog->show();
    // Only the return switch and the date are entered again. The point is left alone, yet the
    // stored result must still carry 1.
    dialog->fmdctnryDictReturn->SetValue(QStringLiteral("1"));
    dialog->fmdctnryDictReturnChange();
    dialog->qmdtmpckrReturnDate->SetDateInt(20261225);
    dialog->edtAmount->setText(QStringLiteral("200"));
    dialog->btnOkClick();
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << m_ui.boxTexts().join(u'/').toStdString();
    // A modification does not overwrite the row: the old one stays with check flag 5 and amount
    // 100, and a new one with flag 1 and amount 200 takes its place. Sorting by the flag makes the
    // order of the two predictable.
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag, en_occur_amount, l_return_date, c_return_point, "
                                  "c_return_deal_flag, l_target_combi from tstockbusiness order by c_check_flag")),
              (QStringList{"1|200|20261225|1|0|12", "5|100|20261225|1|0|12"}));
}

TEST_F(StockExchangeTest, AnInternalSaleWorksOutCostAndProfitAndChecksTheBuyersCash) {
    execute(QStringLiteral("update tunitstock set en_untransfered_invest = 10500 where l_unit_id = 1"));
    recordCalls();
    const auto dialog = open("251", QStringLiteral("14"));
    dialog->edtAmount->setText(QStringLiteral("1000"));
    dialog->edtPrice->setText(QStringLiteral("12"));
    // Amount and price must both be set before this call, which works out the two figures: the
    // cost is the 10500 stored above, and the profit is 1000 * 12 - 10500 = 1500.
    EXPECT_TRUE(dialog->edtPriceValidate());
    EXPECT_EQ(dialog->edtCost->text(), QStringLiteral("10,500.00"));
    EXPECT_EQ(dialog->edtProfit->text(), QStringLiteral("1,500.00"));
    EXPECT_EQ(press(*dialog, "1000"), QStringList{"该资产单元的可用金额小于内部交易买入金额,不允许进行操作!"});
    EXPECT_TRUE(m_requests.isEmpty());
    // The shortage itself stays the same; this flag turns the refusal into a question. The default
    // reply then lets the same dialog send the request it held back before.
    execute(QStringLiteral("update tasset set c_overdraft = '1' where l_asset_id = 3"));
    mavu::memtable::clearAll();
    EXPECT_EQ(press(*dialog, "1000"), (QStringList{"该资产单元的可用金额小于内部交易买入金额,您需要继续吗?"}));
    EXPECT_EQ(m_requests.size(), 1);
}

TEST_F(StockExchangeTest, APriceOffItsStepIsRefused) {
    const auto dialog = open("207");
    dialog->edtPrice->setText(QStringLiteral("9.003"));
    // 9.003 / 0.01 is 900.3, not a whole number of steps. The price check reports this on its own,
    // before OK is pressed.
    EXPECT_FALSE(dialog->edtPriceValidate());
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"划转单价必须为最小价差[0.01]的整数倍！"})
        << m_ui.boxTexts().join(u'/').toStdString();
}

TEST_F(StockExchangeTest, AReentryWithAnotherAmountIsListed) {
    execute(QStringLiteral("insert into tstockbusiness (l_busin_no, l_batch_no, l_date, vc_busin_opflag, l_fund_id, "
                           "l_basecombi_id, vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, "
                           "l_target_fund, l_target_combi, c_target_invest_type, en_occur_amount, en_price, "
                           "en_occur_cost, l_operate_enable_date, vc_adjust_invest, c_check_flag, c_deal_flag, "
                           "c_del_status, l_operator_no) values (9001, 9001, 20261224, '207', 1, 11, 'A001', 'S01', "
                           "'1', '600000SH', 1, 12, '1', 100, 5, 500, 20261224, '1', '1', '0', '0', 1002)"));
    // With only CheckBusinNo given, the dialog opens for a re-entry: the values have to be entered
    // again and are compared with row 9001 on OK. Each pick is confirmed by its handler before the
    // next one, from fund to security to target.
    auto dialog = std::make_unique<TfrStockMove>(nullptr, TStockDialogSetup{.CheckBusinNo = 9001});
    dialog->show();
    ComboLocateValue(dialog->fmFund, QStringLiteral("1"));
    ComboCheckSelected(dialog->fmFund);
    dialog->fmWzSC->setValueAsString(QStringLiteral("600000"));
    dialog->fmWzSCValidate();
    ComboLocateByField(dialog->fmDesCombi, QStringLiteral("12"));
    dialog->fmDesCombiValidate();
    dialog->edtPrice->setText(QStringLiteral("5"));
    dialog->edtCost->setText(QStringLiteral("500"));
    // Price 5 and cost 500 agree with the row, so the list names the amount alone. The dialog
    // stays usable after the failure, and the second press with 100 is accepted.
    EXPECT_EQ(press(*dialog, "200"), QStringList{"复核失败(\r\n复核确认的划转数量不符;)"});
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(press(*dialog, "100").isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(StockExchangeTest, AnEtfFixesBothInvestTypesUntilAnotherSecurityIsChosen) {
    setParameter(40301, QStringLiteral("1"));
    const auto dialog = open("207");
    // The invest type checks below rest on this panel, so the test stops without it. The parameter
    // is set before the dialog opens.
    ASSERT_FALSE(dialog->pnlInvest1->isHidden());
    // The target is validated again after the security, so that both sides have reacted to the new
    // code before the invest types are read.
    const auto choose = [&dialog](const char* code) {
        dialog->fmWzSC->setValueAsString(QString::fromLatin1(code));
        dialog->fmWzSCValidate();
        dialog->fmDesCombiValidate();
    };
    choose("510050");
    EXPECT_EQ(QStringList({dialog->fmSrcInvest->GetValue(), dialog->fmDesInvest->GetValue()}), (QStringList{"4", "4"}));
    EXPECT_FALSE(dialog->fmSrcInvest->isEnabled());
    EXPECT_FALSE(dialog->fmDesInvest->isEnabled());
    // Leaving the ETF must undo both effects: the source type goes from 4 back to 1, and both
    // pickers can be used again.
    choose("600000");
    EXPECT_EQ(dialog->fmSrcInvest->GetValue(), QStringLiteral("1"));
    EXPECT_TRUE(dialog->fmSrcInvest->isEnabled());
    EXPECT_TRUE(dialog->fmDesInvest->isEnabled());
}

} // namespace
