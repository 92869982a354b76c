/*
 * Drives the dialogs that merge one stock code's holding into another, one position at a time or
 * as a batch over several funds. For a single merge, open() shows a dialog with source and target
 * entered; the test then presses OK or changes a field first. The outcome is read from the message
 * boxes kept by m_ui, the requests in m_requests and the database tables. Tests that look at
 * m_requests call recordCalls() before the press.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QPlainTextEdit>

#include "holdings/common/FinPubFunc.h"
#include "holdings/positions/dialogs/StockBatchMergeCodes.h"
#include "holdings/positions/dialogs/StockCodesMove.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WzStockCode.h"
#include "tests/holdings/positions/StockDialogsFixture.h"

namespace {

// Adds a ready-to-confirm merge dialog to the shared fixture; the database, the scripted boxes and
// the call recording come from the base class.
class StockCodesMoveTest : public StockDialogsFixture {
protected:
    /// The merge of combi 11's 600000SH into `target`, entered on a shown dialog.
    std::unique_ptr<TfrStockCodesMove> open(int checkBusinNo = 0, const QString& target = QStringLiteral("600001")) {
        // A checkBusinNo of 0 is a first entry, whose source position arrives through the setup.
        // Any other number is a re-entry of that recorded operation: the setup carries nothing but
        // the number, so the source has to be keyed in below.
        const bool entry = checkBusinNo == 0;
        auto dialog =
            std::make_unique<TfrStockCodesMove>(nullptr, entry ? TStockDialogSetup{.CheckBusinNo = checkBusinNo,
                                                                                   .FundId = "1",
                                                                                   .CombiId = "11",
                                                                                   .StockholderId = "A001",
                                                                                   .Seat = "S01",
                                                                                   .InvestType = "1",
                                                                                   .InterCode = "600000SH"}
                                                               : TStockDialogSetup{.CheckBusinNo = checkBusinNo});
        dialog->show();
        // Fund, combi and code are entered in this order, each followed by its own check, as a
        // second person would fill the blank dialog.
        if (!entry) {
            ComboLocateValue(dialog->fmFund, QStringLiteral("1"));
            ComboCheckSelected(dialog->fmFund);
            ComboLocateByField(dialog->fmSrcCombi, QStringLiteral("11"));
            ComboCheckSelected(dialog->fmSrcCombi);
            dialog->fmWzSCSrc->setValueAsString(QStringLiteral("600000"));
            dialog->fmWzSCValidate();
        }
        // The target comes after the source because the codes it accepts depend on the source's
        // market and type.
        dialog->fmWzSCDes->setValueAsString(target);
        dialog->fmWzSCDesValidate();
        return dialog;
    }
};

// With 600000SH as the source, 019001 resolves to nothing and the inter code stays empty, while
// 600001 resolves on the same dialog.
TEST_F(StockCodesMoveTest, TheTargetIsLimitedToTheSourcesMarketAndType) {
    const auto dialog = open(0, QStringLiteral("019001"));
    EXPECT_EQ(dialog->fmWzSCSrc->GetInterCode(), QStringLiteral("600000SH"));
    EXPECT_TRUE(dialog->fmWzSCDes->GetInterCode().isEmpty());
    dialog->fmWzSCDes->setValueAsString(QStringLiteral("600001"));
    EXPECT_EQ(dialog->fmWzSCDes->GetInterCode(), QStringLiteral("600001SH"));
}

TEST_F(StockCodesMoveTest, AMergeSendsBothCodesAndTheTradeDateAndMovesTheHolding) {
    recordCalls();
    const auto dialog = open();
    // Account and seat are asserted before the press, so a wrong preset stops the test here
    // instead of showing up as a puzzling refusal.
    ASSERT_EQ(dialog->fmStockHolder->GetValue(), QStringLiteral("A001"));
    ASSERT_EQ(dialog->fmSeat->GetValue(), QStringLiteral("S01"));
    dialog->btnOkClick();
    // A refused press explains itself in a box, so the box texts are printed on failure. The
    // assertion also guards the at(0) that follows.
    ASSERT_EQ(m_requests.size(), 1) << m_ui.boxTexts().join(u'/').toStdString();
    const TqmPackage sent(m_requests.at(0));
    EXPECT_EQ(item(sent, "vc_busin_opflag"), QStringLiteral("231"));
    EXPECT_EQ(item(sent, "vc_inter_code"), QStringLiteral("600000SH"));
    EXPECT_EQ(item(sent, "vc_target_stock"), QStringLiteral("600001SH"));
    EXPECT_EQ(item(sent, "l_trade_date"), QStringLiteral("20261224"));
    // The position counts too: the trade date has to be the last field of the package.
    EXPECT_EQ(sent.Name(sent.Count() - 1), QStringLiteral("l_trade_date"));
    EXPECT_TRUE(dialog->Done());
    // The source row survives with 0, and the target's 1300 includes the 1000 that combi 11 held
    // in 600000SH.
    EXPECT_EQ(rows(QStringLiteral("select vc_inter_code, l_current_amount from tunitstock where l_basecombi_id = 11 "
                                  "order by vc_inter_code")),
              (QStringList{"600000SH|0", "600001SH|1300"}));
}

TEST_F(StockCodesMoveTest, AnAccountAndASeatWithAQuoteAreTakenAsTyped) {
    recordCalls();
    // Ids holding a quote, as another source could list them: no holding of theirs, no SQL error.
    const auto dialog = open();
    // Replaces the listed accounts and seats, so that the quoted ids can be selected although the
    // database has none of them.
    dialog->fmStockHolder->SetItems({QStringLiteral("A001| |1|1"), QStringLiteral("B'01| |0|1")});
    dialog->fmStockHolder->SetValue(QStringLiteral("B'01"));
    dialog->fmSeat->SetItems({QStringLiteral("S'02|席位")});
    dialog->fmSeat->SetValue(QStringLiteral("S'02"));
    dialog->btnOkClick();
    // Pasted raw into a statement, the quote would end the string literal early. The ordinary
    // no-holding refusal shows that the lookup ran and found no row.
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"源证券在系统中不存在持仓,不允许合并!"});
    EXPECT_TRUE(m_requests.isEmpty());
}

TEST_F(StockCodesMoveTest, AMissingOrEmptySourceHoldingIsRefused) {
    // The order matters because both cases work on the same database: the first sets unit 1 to
    // zero and the second deletes it. Reversed, the update would find no row and the zero refusal
    // could not appear.
    const struct {
        const char* setup;
        const char* refusal;
    } cases[] = {{"update tunitstock set l_current_amount = 0, en_untransfered_invest = 0, en_current_cost = 0, "
                  "en_accumulate_profit = 0 where l_unit_id = 1; update tspecstock set l_uncirculated_amount = 0, "
                  "l_yjuncirculated_amount = 0 where l_unit_id = 1",
                  "源证券在系统中的各合并项均为0,无需合并!"},
                 {"delete from tunitstock where l_unit_id = 1", "源证券在系统中不存在持仓,不允许合并!"}};
    for (const auto& c : cases) {
        // A setup may hold several statements, run one by one after splitting at semicolons, so no
        // literal in them may contain a semicolon.
        for (const QString& statement : QString::fromUtf8(c.setup).split(u';', Qt::SkipEmptyParts)) {
            execute(statement);
        }
        recordCalls();
        const auto dialog = open();
        // Boxes pile up over both passes; the count taken before the press cuts off the earlier
        // ones.
        const size_t before = m_ui.boxes().size();
        dialog->btnOkClick();
        EXPECT_EQ(m_ui.boxTexts().mid(int(before)), QStringList{QString::fromUtf8(c.refusal)});
        EXPECT_TRUE(m_requests.isEmpty());
        EXPECT_FALSE(dialog->Done());
    }
}

TEST_F(StockCodesMoveTest, ATradeDateAfterTheBusinessDateIsRefused) {
    const auto dialog = open();
    dialog->dtpTradeDate->SetDateInt(20261225);
    EXPECT_FALSE(dialog->dtpTradeDateValidate());
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"交易日期不能大于基金业务日期!"});
    // The limit is inclusive: the business date itself, 20261224, passes and the day after it does
    // not.
    dialog->dtpTradeDate->SetDateInt(20261224);
    EXPECT_TRUE(dialog->dtpTradeDateValidate());
}

TEST_F(StockCodesMoveTest, AReentryWithAnotherTradeDateIsListed) {
    // The recorded merge has trade date 20261220, unlike the date with which the re-entry dialog
    // opens.
    execute(QStringLiteral("insert into tstockbusiness (l_busin_no, l_batch_no, l_date, vc_busin_opflag, l_fund_id, "
                           "l_basecombi_id, vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, "
                           "vc_target_stock, l_operate_enable_date, l_trade_date, c_check_flag, c_deal_flag, "
                           "c_del_status, l_operator_no) values (9001, 9001, 20261224, '231', 1, 11, 'A001', 'S01', "
                           "'1', '600000SH', '600001SH', 20261224, 20261220, '1', '0', '0', 1002)"));
    const auto dialog = open(9001);
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"复核失败(\r\n复核确认的交易日期不符;)"});
    // The mismatch leaves the dialog usable, so the date is corrected and OK pressed again on the
    // same one.
    dialog->dtpTradeDate->SetDateInt(20261220);
    dialog->btnOkClick();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Still one row: the re-entry confirms the recorded operation and does not add another.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockbusiness")), QStringList{"1"});
}

TEST_F(StockCodesMoveTest, ATargetCodeWithAQuoteIsSimplyUnknown) {
    const auto dialog = open(0, QStringLiteral("60'1"));
    // An unknown code passes validation silently; the empty inter code is the sign that nothing
    // was found.
    EXPECT_TRUE(dialog->fmWzSCDesValidate());
    EXPECT_TRUE(dialog->fmWzSCDes->GetInterCode().isEmpty());
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
}

TEST_F(StockCodesMoveTest, TheBatchMergeOffersTheHoldingFundsAndSendsOneRequestPerHeldRow) {
    // Unit 3 is combi 12's position, which the log below reports as empty. The batch thus meets
    // one row to send and one to skip.
    execute(QStringLiteral("update tunitstock set l_current_amount = 0 where l_unit_id = 3"));
    setParameter(30219, QStringLiteral("1"));
    TMessageClient client(database());
    recordCalls();
    TStockBMCodes dialog(QStringLiteral("600000SH"));
    dialog.show();
    EXPECT_EQ(dialog.fmFund->Items(), QStringList{"1|成长基金"});
    // The dialog itself offers fund 1 alone. Funds 2 and 3 are listed by hand to run the batch
    // over funds without this holding; they add no row, and the total stays at 2.
    dialog.fmFund->SetItems({QStringLiteral("1|成长基金"), QStringLiteral("2|价值基金"), QStringLiteral("3|备用基金")});
    dialog.fmFund->SetValue(QStringLiteral("1,2,3"));
    dialog.fmwzstckcdWzSCDes->setValueAsString(QStringLiteral("600001"));
    dialog.btnOkClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << m_ui.boxTexts().join(u'/').toStdString();
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_EQ(item(TqmPackage(m_requests.at(0)), "vc_memo"), QStringLiteral("证券代码批量合并！"));
    // Row numbers and total count skipped rows as well: row 1 is queued, row 2 has nothing to
    // merge, yet the total says 2.
    const QStringList log = dialog.mmo1->toPlainText().split(u'\n');
    EXPECT_TRUE(log.contains(QStringLiteral("第2条数据: 基金编号 1组合编号 12当前持仓为0,无需合并.")));
    EXPECT_TRUE(log.contains(QStringLiteral("第1条数据: 基金编号 1组合编号 11,需要复核,已成功插入复核队列!")));
    EXPECT_TRUE(log.contains(QStringLiteral("总共批量处理了2数据。")));
    // The number is assigned during the press, so it is read back and built into the expected
    // message. Without a row, value(0) gives an empty string and the comparison fails without a
    // crash.
    const QString businNo = rows(QStringLiteral("select l_busin_no from tstockbusiness")).value(0);
    EXPECT_EQ(
        rows(QStringLiteral("select vc_msg_text, vc_msg_title from tmavumessage")),
        QStringList{QStringLiteral("231|") + businNo + QStringLiteral("|1|11|1||成长基金 批量证券代码合并需要复核!")});
}

} // namespace
