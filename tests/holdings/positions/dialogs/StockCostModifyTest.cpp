/*
 * Tests the figures behind a manual cost or profit adjustment and the dialog that records them.
 * The computation functions are called directly with a TCostChangeInput, which input() fills for
 * combi 11's 600000SH position and the cases vary. The dialog tests go through open(), enter an
 * amount and call press(), then compare boxes, sent packages, recorded operations and positions.
 * An entered amount is a target by default, from which the change is derived, and becomes the
 * change itself in change mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include <QGroupBox>
#include <QLabel>

#include "common/syspublic/SysPublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/dialogs/StockCostChange.h"
#include "holdings/positions/dialogs/StockCostModify.h"
#include "holdings/positions/dialogs/StockOperationDialog.h"
#include "holdings/positions/window/StockDialogMakers.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/msgclient/MessageClient.h"
#include "tests/holdings/positions/StockDialogsFixture.h"

namespace {

// Combi 11 holds 1000 of 600000SH (cost 5000, profit 70) on account A001, seat S01, in fund 1 whose business date
// is 20261224 and clearing date 20261225. SetUp adds the Hong Kong security 00700HK in market n with its
// settlement-currency holding, and the day's pending settlements.
class StockCostModifyTest : public StockDialogsFixture {
protected:
    void SetUp() override {
        // The base class goes first, since the rows below are added to the database it prepares.
        StockDialogsFixture::SetUp();
        // Unit and settlement holding agree in amounts, 100 held and 20 sold, but not in cost,
        // 1000 against 900. That difference lets a result show which of the two was read.
        for (const char* statement : {
                 "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
                 "c_asset_class, vc_currency_no) values ('00700HK', 'n', '00700', '腾讯控股', 'a', '1', 'HKD')",
                 "insert into tseat (vc_seat_id, c_market_no, vc_seat_name) values ('HK01', 'n', '港股通席位')",
                 "insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids, "
                 "c_bind_status, vc_bind_seat) values ('H001', 'n', '成长基金港股通', '1', '1', 'HK01')",
                 "insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, "
                 "vc_stockholder_id, c_default_status) values (1, 1, 11, 'n', 'H001', '1')",
                 "insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, "
                 "c_invest_type, vc_stockholder_id, vc_bind_seat, l_current_amount, l_sale_amount, "
                 "en_untransfered_invest, en_current_cost, l_unit_id, l_asset_id) values (20261224, 1, 11, "
                 "'00700HK', 'n', '1', 'H001', 'HK01', 100, 20, 1000, 1000, 9, 1)",
                 "insert into tsettleunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, "
                 "c_invest_type, vc_stockholder_id, vc_bind_seat, l_current_amount, l_sale_amount, "
                 "en_untransfered_invest, l_unit_id, l_asset_id) values (20261224, 1, 11, '00700HK', 'n', '1', "
                 "'H001', 'HK01', 100, 20, 900, 9, 1)",
             }) {
            execute(QString::fromUtf8(statement));
        }
        // Cleared after the inserts: done earlier, a lookup in between could fill the in-memory
        // tables again without the new rows.
        mavu::memtable::clearAll();
    }

    /// The dialog of kind 0 (cost) or 1 (profit) on combi 11's position in `interCode`, shown so that its presets
    /// ran; `prepare` runs before the showing.
    std::unique_ptr<TfrStockCostModify> open(int kind, const QString& interCode = QStringLiteral("600000SH"),
                                             int checkBusinNo = 0, int businNo = 0,
                                             const std::function<void(TfrStockCostModify&)>& prepare = {}) {
        // Account and seat follow the code, because a position is found by all three together. Any
        // code other than 00700HK, an empty one included, gets A001 and S01.
        const bool hk = interCode == u"00700HK";
        auto dialog = std::make_unique<TfrStockCostModify>(nullptr, kind,
                                                           TStockDialogSetup{.CheckBusinNo = checkBusinNo,
                                                                             .BusinNo = businNo,
                                                                             .FundId = "1",
                                                                             .CombiId = "11",
                                                                             .StockholderId = hk ? "H001" : "A001",
                                                                             .Seat = hk ? "HK01" : "S01",
                                                                             .InvestType = "1",
                                                                             .InterCode = interCode});
        // What is set here, such as AdjustInvest and Memo of a modify, is picked up by the presets
        // during show(); set later, it would miss them.
        if (prepare) {
            prepare(*dialog);
        }
        dialog->show();
        return dialog;
    }
    /// Presses OK; the boxes it showed.
    QStringList press(TfrStockCostModify& dialog) {
        // m_ui keeps the boxes of the whole test, so the count before the press separates the new
        // ones. An empty result means that OK raised no box.
        const size_t before = m_ui.boxes().size();
        dialog.btnOkClick();
        return m_ui.boxTexts().mid(int(before));
    }
    // Index 1 is the change mode. The handler is called by hand after the index is set, so the
    // dialog has reacted to the new mode before an amount is entered.
    static void changeMode(TfrStockCostModify& dialog) {
        dialog.cboCostChangeType->SetItemIndex(1);
        dialog.cboCostChangeTypeChange();
    }
    /// The input of a computation on combi 11's position in 600000SH on the business date.
    static TCostChangeInput input(double entered) {
        // ChangeMode, BasisListed and Current keep the defaults of the struct; the cases below
        // switch them where they matter.
        TCostChangeInput in;
        in.Date = 20261224;
        in.BusinessDate = 20261224;
        in.FundId = 1;
        in.CombiId = 11;
        in.StockholderId = QStringLiteral("A001");
        in.Seat = QStringLiteral("S01");
        in.InterCode = QStringLiteral("600000SH");
        in.InvestType = QStringLiteral("1");
        in.Basis = 1;
        in.Entered = entered;
        return in;
    }
    // Adds a pending settlement on the 600000SH position; direction '3' is a buy and '4' a sale.
    void pending(char direction, int tradeDate, int settleDate, int amount, double net, double fee) {
        // Static, so that serial numbers stay distinct across calls and tests of one run. Their
        // values depend on what ran before and must not be compared.
        static int serial = 0;
        // Chained arg() calls fill the lowest remaining marker first, so their order has to match
        // the numbering %1 to %7.
        execute(QStringLiteral("insert into tpendsettle (l_serial_no, l_fund_id, l_basecombi_id, vc_inter_code, "
                               "vc_stockholder_id, vc_bind_seat, c_invest_type, c_status, c_entrust_direction, "
                               "c_asset_settle_flag, c_clear_speed, l_trade_date, l_settle_date, l_settle_amount, "
                               "en_net_balance, en_fee_total) values (%1, 1, 11, '600000SH', 'A001', 'S01', '1', "
                               "'1', '%2', '1', '1', %3, %4, %5, %6, %7)")
                    .arg(++serial)
                    .arg(QChar::fromLatin1(direction))
                    .arg(tradeDate)
                    .arg(settleDate)
                    .arg(amount)
                    .arg(net)
                    .arg(fee));
    }
};

// Unless a case varies it, the target is 6000 against a cost of 5000 with 1000 held and none sold,
// which gives a change of 1000. Without a holding on the date the old cost counts as 0 and the
// whole 6000 is the change.
TEST_F(StockCostModifyTest, TheChangesFollowTheModeBasisAndHolding) {
    // The history row costs 2000 where the current one costs 5000, so the expected 6000 − 2000 =
    // 4000 proves that the history was read.
    const auto history = [this] {
        execute(QStringLiteral("insert into thisunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, "
                               "c_market_no, c_invest_type, vc_stockholder_id, vc_bind_seat, l_current_amount, "
                               "l_sale_amount, en_untransfered_invest, l_unit_id, l_asset_id) values (20261225, 1, "
                               "11, '600000SH', '1', '1', 'A001', 'S01', 400, 100, 2000, 1, 1)"));
    };
    const struct {
        // Printed with each failed expectation, as all cases share the same two check lines.
        const char* name;
        std::function<void()> setup;
        std::function<void(TCostChangeInput&)> vary;
        // Selects the position behind the computation: Unit reads the cost in tunitstock, Settle
        // the one in tsettleunitstock.
        TChangeHolding holding;
        bool profit;
        // A cost change under one cent is dropped, not rounded: 5000.0099 against 5000 leaves
        // 0.0099, which rounding would turn into 0.01, yet 0 is expected. A full cent is kept.
        double expected;
    } cases[] = {
        {"target above the cost", {}, {}, TChangeHolding::Unit, false, 1000},
        {"target equal to the cost",
         {},
         [](TCostChangeInput& in) { in.Entered = 5000; },
         TChangeHolding::Unit,
         false,
         0},
        {"a result below a cent",
         {},
         [](TCostChangeInput& in) { in.Entered = 5000.0099; },
         TChangeHolding::Unit,
         false,
         0},
        {"a result of a cent",
         {},
         [](TCostChangeInput& in) { in.Entered = 5000.01; },
         TChangeHolding::Unit,
         false,
         0.01},
        {"no holding on the date",
         {},
         [](TCostChangeInput& in) { in.Date = 20261220; },
         TChangeHolding::Unit,
         false,
         6000},
        {"the clearing date reads the history", history,
         [](TCostChangeInput& in) {
             // Date and Current change together: the date is that of the history row, and Current
             // = false turns the reading away from the current holding.
             in.Date = 20261225;
             in.Current = false;
         },
         TChangeHolding::Unit, false, 4000},
        // 00700HK holds 100 and sold 20: the unit divides by C + S, the settlement holding by C only.
        {"unit target over what was held",
         {},
         [](TCostChangeInput& in) {
             // Code, account and seat must all name the Hong Kong position. If one were left
             // behind, no row would match and the result would be the full 3000 instead of 3000 ×
             // 120 / 120 − 1000 = 2000.
             in.InterCode = QStringLiteral("00700HK");
             in.StockholderId = QStringLiteral("H001");
             in.Seat = QStringLiteral("HK01");
             in.Entered = 3000;
         },
         TChangeHolding::Unit,
         false,
         2000},
        {"settlement target over what is held",
         {},
         [](TCostChangeInput& in) {
             // Same target, other holding: 120 × 3000 / 100 is 3600, less the settlement cost of
             // 900 leaves 2700.
             in.InterCode = QStringLiteral("00700HK");
             in.StockholderId = QStringLiteral("H001");
             in.Seat = QStringLiteral("HK01");
             in.Entered = 3000;
         },
         TChangeHolding::Settle,
         false,
         120 * 3000 / 100.0 - 900},
        {"change spread over what is still held",
         {},
         [](TCostChangeInput& in) {
             in.InterCode = QStringLiteral("00700HK");
             in.StockholderId = QStringLiteral("H001");
             in.Seat = QStringLiteral("HK01");
             // In change mode the unit divides by what is still held, unlike its target mode: 100
             // × 120 / 100 = 120.
             in.ChangeMode = true;
             in.Entered = 100;
         },
         TChangeHolding::Unit,
         false,
         120},
        {"a listed basis 2 subtracts the turned cost",
         [this] { execute(QStringLiteral("update tunitstock set en_turn_invest = 4500 where l_unit_id = 1")); },
         [](TCostChangeInput& in) {
             // With basis 2 listed, the turned cost takes the place of the ordinary one: 6000 −
             // 4500 = 1500, where basis 1 would give 1000.
             in.BasisListed = true;
             in.Basis = 2;
         },
         TChangeHolding::Unit, false, 1500},
        {"profit target", {}, [](TCostChangeInput& in) { in.Entered = 100; }, TChangeHolding::Unit, true, 30},
        {"profit target less the cost of what was sold",
         [this] {
             // Selling 250 makes 1250 held and sold at a cost of 5000, or 4 a share. The profit so
             // far is 70 + 2000 − 5 − 250 × 4 = 1065, so a target of 100 needs a change of −965.
             execute(QStringLiteral("update tunitstock set l_sale_amount = 250, en_sale_balance = 2000, "
                                    "en_sale_fee = 5 where l_unit_id = 1"));
         },
         [](TCostChangeInput& in) { in.Entered = 100; }, TChangeHolding::Unit, true,
         100 - (70 + 2000 - 5 - 250 * (5000.0 / 1250))},
        {"profit change",
         {},
         [](TCostChangeInput& in) {
             // A profit change is taken as entered, neither scaled by shares nor rounded to cents,
             // hence 12.345 comes back whole.
             in.ChangeMode = true;
             in.Entered = 12.345;
         },
         TChangeHolding::Unit,
         true,
         12.345},
    };
    for (const auto& c : cases) {
        // The cases share one database, so the history and the columns of unit 1 that setups alter
        // go back to their start before each case. A setup that touches another column needs it
        // added here.
        execute(QStringLiteral("delete from thisunitstock"));
        execute(QStringLiteral("update tunitstock set l_sale_amount = 0, en_sale_balance = 0, en_sale_fee = 0, "
                               "en_turn_invest = 0 where l_unit_id = 1"));
        // An empty function stands for nothing to do; calling it would throw
        // std::bad_function_call.
        if (c.setup) {
            c.setup();
        }
        TCostChangeInput in = input(6000);
        if (c.vary) {
            c.vary(in);
        }
        const TChangeResult result = c.profit ? ChangeProfit(in, c.holding) : ChangeInvest(in, c.holding);
        EXPECT_FALSE(result.Failed) << c.name << ": " << result.Error.toStdString();
        EXPECT_NEAR(result.Value, c.expected, 1e-9) << c.name;
    }
}

TEST_F(StockCostModifyTest, TheNewBasisSubtractsTodaysPendingSettlements) {
    // The new basis has columns of its own, filled with 4000 and 50 so that they cannot be
    // mistaken for the ordinary cost of 5000 and profit of 70.
    execute(QStringLiteral("update tunitstock set en_untransfered_invest_new = 4000, en_accumulate_profit_new = 50 "
                           "where l_unit_id = 1"));
    // Bought 100 today for 900 (the fee of investment type 1 left out), sold 10 today for 200; a buy of another
    // day counts as neither.
    pending('3', 20261224, 20261225, 100, 900, 10);
    pending('4', 20261224, 20261225, 10, 200, 5);
    // The large figures make this row easy to notice: counted by mistake, it would move both
    // results far from what is expected.
    pending('3', 20261223, 20261226, 999, 9999, 9);
    // The clearing date as the effective date still compares the pending rows with the business date.
    execute(QStringLiteral("insert into thisunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, "
                           "c_invest_type, vc_stockholder_id, vc_bind_seat, l_current_amount, "
                           "en_untransfered_invest_new, en_accumulate_profit_new, l_unit_id, l_asset_id) values "
                           "(20261225, 1, 11, '600000SH', '1', '1', 'A001', 'S01', 1000, 4000, 50, 1, 1)"));
    // The history row repeats amount, cost and profit of the current one, so both passes must give
    // the same figures.
    for (const bool current : {true, false}) {
        TCostChangeInput in = input(5000);
        in.Current = current;
        in.Date = current ? 20261224 : 20261225;
        // (C + S − BT + SS) × N / (C + ST − BT) − (U + buys − NBT) = 900 × 5000 / 910 − (4000 − 900)
        const TChangeResult cost = ChangeInvestNew(in);
        EXPECT_FALSE(cost.Failed) << cost.Error.toStdString();
        // 4945.0549 − 3100 is 1845.0549, and the function returns it in cents as 1845.05.
        EXPECT_NEAR(cost.Value, std::round((900 * 5000 / 910.0 - 3100) * 100) / 100, 1e-9) << current;

        // The profit on the new basis is computed just for a listed basis, so the flag is set
        // before the second call; Basis is still 1.
        in.BasisListed = true;
        in.Entered = 80;
        // N − (PN − NST + FST − (S − ST) × (U − NBT) / (C + S − BT + SS)) with S = 0, ST = 10, FST = 0.
        const TChangeResult profit = ChangeProfitNew(in);
        EXPECT_FALSE(profit.Failed) << profit.Error.toStdString();
        // The part in brackets is 50 − 200 + 34.4444 = −115.5556, so the target of 80 needs a
        // change of 195.56.
        EXPECT_NEAR(profit.Value, std::round((80 - (50 - 200 + 10 * (3100 / 900.0))) * 100) / 100, 1e-9) << current;
    }
    TCostChangeInput listed = input(5000);
    listed.BasisListed = true;
    listed.Basis = 3;
    EXPECT_EQ(ChangeInvestNew(listed).Value, 0) << "a listed basis 3 has no new-basis expression";
    // Basis returns to 1, leaving the missing list as the sole reason for the 0 that follows.
    listed.Basis = 1;
    listed.BasisListed = false;
    EXPECT_EQ(ChangeProfitNew(listed).Value, 0) << "without a listed profit basis nothing is computed";
}

TEST_F(StockCostModifyTest, ATargetCostIsRecordedAndMovesTheHolding) {
    const auto dialog = open(0);
    EXPECT_EQ(dialog->stxtCurAmount->text(), QStringLiteral("1,000.00"));
    // isHidden() asks whether the widget itself was hidden; isVisible() would also be false
    // because of a hidden parent.
    EXPECT_TRUE(dialog->grp1->isHidden());
    EXPECT_TRUE(dialog->edtProfit->isHidden());
    EXPECT_TRUE(dialog->CboCostType->isHidden()) << "60158 is 2";
    EXPECT_TRUE(dialog->edtRMB->isHidden());
    EXPECT_TRUE(dialog->edtNewCost->isHidden()) << "61086 is 1";
    // A target, since the dialog opens in target mode: 6000 over the cost of 5000 is recorded as a
    // change of 1000.
    dialog->edtCost->setText(QStringLiteral("6000"));
    dialog->frmsummary->edtSummary->setText(QStringLiteral("补记成本"));
    EXPECT_TRUE(press(*dialog).isEmpty());
    EXPECT_TRUE(dialog->Done());
    // The row stores the change and not the target, and its memo is the operation's name, a colon
    // and the typed remark.
    EXPECT_EQ(operations(QStringLiteral("vc_busin_opflag, en_occur_cost, en_occur_profit, vc_adjust_invest, "
                                        "vc_adjust_profit, vc_memo, c_check_flag")),
              QStringList{"209|1000|0|1|0|证券成本调整(手工):补记成本|2"});
    // The position moves at once: 5000 plus the recorded 1000 is the 6000 that was entered.
    EXPECT_EQ(rows(QStringLiteral("select en_untransfered_invest from tunitstock where l_unit_id = 1")),
              QStringList{"6000"});
}

TEST_F(StockCostModifyTest, AFailingComputationRecordsNothing) {
    // Nothing held but 100 sold makes the change mode divide by zero, as it spreads the amount
    // over what is still held. The target mode would divide by 100 and succeed, so changeMode()
    // below is essential.
    execute(QStringLiteral("update tunitstock set l_current_amount = 0, l_sale_amount = 100 where l_unit_id = 1"));
    recordCalls();
    const auto dialog = open(0);
    changeMode(*dialog);
    dialog->edtCost->setText(QStringLiteral("100"));
    const QStringList boxes = press(*dialog);
    ASSERT_EQ(boxes.size(), 1);
    // The beginning of the text is compared and the rest left open.
    EXPECT_TRUE(boxes.at(0).startsWith(QStringLiteral("取变动成本失败!"))) << boxes.at(0).toStdString();
    // The computation fails before any call goes out, so nothing is half recorded.
    EXPECT_TRUE(m_calls.isEmpty());
    EXPECT_FALSE(dialog->Done());
    const auto logged = hostLog();
    // The log must hold a level 0 line that names the failing step and carries its statement;
    // other lines may surround it.
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const auto& line) {
        return line.level == 0 && line.text.startsWith(QStringLiteral("失败!(StockCostModify/GetChangeInvest)")) &&
               line.text.contains(QStringLiteral(" The Sql is:"));
    }));
}

TEST_F(StockCostModifyTest, TheRmbRowBelongsToTheHongKongMarkets) {
    // At 2 this parameter brings up the field for the new cost, which stays hidden at 1.
    setParameter(61086, QStringLiteral("2"));
    recordCalls();
    const auto dialog = open(0, QStringLiteral("00700HK"));
    EXPECT_FALSE(dialog->edtRMB->isHidden());
    EXPECT_FALSE(dialog->edtNewCost->isHidden());
    changeMode(*dialog);
    dialog->edtCost->setText(QStringLiteral("100"));
    dialog->edtNewCost->setText(QStringLiteral("50"));
    // The settlement change is mandatory for this market: left empty it counts as 0 and the press
    // is refused. The single request asserted below shows that this first press sent nothing.
    EXPECT_EQ(press(*dialog), QStringList{"人民币变动成本不能为0!"});
    dialog->edtRMB->setText(QStringLiteral("90"));
    EXPECT_TRUE(press(*dialog).isEmpty());
    ASSERT_EQ(m_requests.size(), 1);
    const TqmPackage sent(m_requests.at(0));
    // 120 held and sold, 100 held: changes of 100 × 120 / 100 on the unit, 90 × 120 / 100 on the settlement
    // holding, and 50 × 120 / 100 on the new basis (no pending settlements).
    EXPECT_EQ(item(sent, "en_occur_cost"), QStringLiteral("120"));
    EXPECT_EQ(item(sent, "en_occur_cost_hk"), QStringLiteral("108"));
    // Compared as text, so the four decimals of the new-basis field count, while the other two are
    // sent without trailing zeros.
    EXPECT_EQ(item(sent, "en_occur_cost_new"), QStringLiteral("60.0000"));

    // Whether the RMB row shows is decided again when the code is validated, so moving to 600000SH
    // hides it on the open dialog.
    dialog->fmWzSC->SetInterCode(QStringLiteral("600000SH"));
    dialog->fmWzSCValidate();
    EXPECT_TRUE(dialog->edtRMB->isHidden());
}

// The new-basis field is still sent when its input is hidden, with 0.0000. The settlement figure
// comes from the target mode here: 120 × 3000 / 100 − 900 = 2700.
TEST_F(StockCostModifyTest, WithoutTheNewBasisItsFigureIsZero) {
    recordCalls();
    const auto dialog = open(0, QStringLiteral("00700HK"));
    dialog->edtCost->setText(QStringLiteral("3000"));
    dialog->edtRMB->setText(QStringLiteral("3000"));
    EXPECT_TRUE(press(*dialog).isEmpty());
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_EQ(item(TqmPackage(m_requests.at(0)), "en_occur_cost_new"), QStringLiteral("0.0000"));
    EXPECT_EQ(item(TqmPackage(m_requests.at(0)), "en_occur_cost_hk"), QStringLiteral("2700"));
}

TEST_F(StockCostModifyTest, AQueuedProfitAdjustmentTellsEveryoneAndAModifyKeepsItsFigures) {
    setParameter(30208, QStringLiteral("1"));
    setParameter(60817, QStringLiteral("12"));
    TMessageClient client(database());
    const auto dialog = open(1);
    EXPECT_TRUE(dialog->grb1->isHidden());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("证券收益调整"));
    EXPECT_FALSE(dialog->cbbsyTypedan->isHidden());
    EXPECT_EQ(dialog->txtTotalProfit->text(), QStringLiteral("70.00"));
    // The position shows a profit of 70, so a target of 100 is recorded as a change of 30.
    dialog->edtProfit->setText(QStringLiteral("100"));
    EXPECT_EQ(press(*dialog), QStringList{"该操作需要复核,已成功插入复核队列!"});
    // Queuing raises a box and leaves Done() false, unlike the direct recording of a cost above.
    EXPECT_FALSE(dialog->Done());
    // The number is assigned on insertion and needed twice: in the expected message and to open
    // the row for the modify.
    const QString businNo = operations(QStringLiteral("l_busin_no")).value(0);
    EXPECT_EQ(operations(QStringLiteral("vc_busin_opflag, en_occur_profit, vc_adjust_profit, c_check_flag")),
              QStringList{"252|30|1|1"});
    // Columns are joined with a bar and the message text contains bars as well, so one of the two
    // before the title is the column separator.
    EXPECT_EQ(rows(QStringLiteral("select vc_msg_type, vc_msg_subtype, vc_msg_text, vc_msg_title from tmavumessage")),
              QStringList{QStringLiteral("432|1|252|") + businNo +
                          QStringLiteral("|1|11|1||成长基金 证券收益调整需要复核!")});

    // The modify replaces the row with the change mode's basis list and every computed figure.
    const auto modify = open(1, QStringLiteral("600000SH"), 0, businNo.toInt(), [](TfrStockCostModify& d) {
        d.AdjustInvest = QStringLiteral("0");
        d.Memo = GetBusinOpFlagName(252, 0) + QStringLiteral(":原备注");
    });
    // A modify starts in change mode because the recorded figure is a change, not a target.
    EXPECT_EQ(modify->cboCostChangeType->ItemIndex(), 1);
    // The operation's name and colon are cut from the memo, leaving the remark alone; otherwise
    // the prefix would be added a second time on saving.
    EXPECT_EQ(modify->frmsummary->edtSummary->text(), QStringLiteral("原备注"));
    // The change mode has a list that takes several bases, stored joined by a comma as
    // vc_adjust_profit.
    modify->cbosyTypeduo->SetValue(QStringLiteral("1,2"));
    modify->edtProfit->setText(QStringLiteral("25"));
    EXPECT_TRUE(press(*modify).isEmpty());
    EXPECT_TRUE(modify->Done());
    // The old row stays with its figures and check flag 5, and a new pending row with flag 1
    // follows it. The 25 is stored as entered, as change mode asks.
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag, vc_busin_opflag, en_occur_profit, vc_adjust_profit, "
                                  "en_occur_profit_new from tstockbusiness order by l_busin_no")),
              (QStringList{"5|252|30|1|0", "1|252|25|1,2|0"}));
}

TEST_F(StockCostModifyTest, AModifyOfARowPassedMeanwhileIsRefusedAndKeepsTheDialogOpen) {
    addPending(9001, QStringLiteral("209"), 0, GetBusinOpFlagName(209, 0) + QStringLiteral(":原备注"));
    const auto dialog = open(0, QStringLiteral("600000SH"), 0, 9001);
    dialog->edtCost->setText(QStringLiteral("80"));
    // The flag changes after the dialog has loaded the row and before OK, so the refusal must come
    // from a check made at the press.
    execute(QStringLiteral("update tstockbusiness set c_check_flag = '3' where l_busin_no = 9001"));
    EXPECT_EQ(press(*dialog), QStringList{"修改证券类操作失败!\r\n该记录已经被操作,不能再次进行操作!"});
    EXPECT_FALSE(dialog->Done());
    // Still 0, so the dialog was not accepted and the user keeps the entry.
    EXPECT_EQ(dialog->result(), 0);
    // One row with flag 3: neither was the passed row replaced nor a new one added.
    EXPECT_EQ(operations(QStringLiteral("l_busin_no, c_check_flag")), QStringList{"9001|3"});
}

TEST_F(StockCostModifyTest, AReentryComparesTheChangeNotTheRemark) {
    addPending(9001, QStringLiteral("209"), 0, QStringLiteral("成本调整:别的备注"));
    // The recorded change is what the re-entry must reproduce: 6000 against the cost of 5000 gives
    // the same 1000, while 6100 gives another figure and is refused.
    execute(QStringLiteral("update tstockbusiness set en_occur_cost = 1000 where l_busin_no = 9001"));
    for (const auto& [entered, boxes] :
         {std::pair{"6000", QStringList()}, std::pair{"6100", QStringList{"复核失败(\r\n复核确认的变动成本不符;)"}}}) {
        // A re-entry must not show what was recorded, so it opens without a code, and fund and
        // code are entered by hand.
        const auto dialog = open(0, QString(), 9001);
        ComboLocateValue(dialog->fmFund, QStringLiteral("1"));
        ComboCheckSelected(dialog->fmFund);
        dialog->fmWzSC->SetInterCode(QStringLiteral("600000SH"));
        dialog->fmWzSCValidate();
        dialog->edtCost->setText(QString::fromLatin1(entered));
        // Unlike the recorded memo on purpose; the matching amount has to pass all the same.
        dialog->frmsummary->edtSummary->setText(QStringLiteral("复核人的备注"));
        EXPECT_EQ(press(*dialog), boxes) << entered;
        EXPECT_EQ(dialog->Done(), boxes.isEmpty()) << entered;
    }
    // Neither the confirmed nor the refused re-entry added a row of its own.
    EXPECT_EQ(operations(QStringLiteral("l_busin_no")), QStringList{"9001"});
}

TEST_F(StockCostModifyTest, QuotesInTheKeysReachTheStatementsAsTyped) {
    // In SQL a doubled quote inside a literal stands for one, so the stored ids are those set on
    // the input below.
    execute(QStringLiteral("insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, "
                           "c_invest_type, vc_stockholder_id, vc_bind_seat, l_current_amount, en_untransfered_invest, "
                           "l_unit_id, l_asset_id) values (20261224, 1, 11, '600000SH', '1', '1', 'B''01', 'S''02', "
                           "200, 800, 8, 1)"));
    TCostChangeInput in = input(1000);
    in.StockholderId = QStringLiteral("B'01");
    in.Seat = QStringLiteral("S'02");
    for (const bool profit : {false, true}) {
        const TChangeResult result =
            profit ? ChangeProfit(in, TChangeHolding::Unit) : ChangeInvest(in, TChangeHolding::Unit);
        EXPECT_FALSE(result.Failed) << result.Error.toStdString();
        // The 200 proves that the quoted row was found: 1000 − 800, where a missing row would give
        // 1000. The profit starts from 0, so its change is the whole target.
        EXPECT_EQ(result.Value, profit ? 1000 : 200) << profit;
    }
    EXPECT_FALSE(ChangeInvestNew(in).Failed);
}

} // namespace

namespace {

TEST_F(StockCostModifyTest, TheReviewPagesModifyOpensThePendingProfitAdjustmentFilled) {
    // Has to precede PendingDialogMaker(), which looks for the dialog among the registered ones.
    RegisterStockOperationDialogs();
    TPendingRow row;
    row.BusinNo = 9001;
    row.BatchNo = 9001;
    TStockBusiness& b = row.Business;
    b.BusinOpFlag = QStringLiteral("252");
    b.FundId = 1;
    b.CombiId = 11;
    b.StockholderId = QStringLiteral("A001");
    b.BindSeat = QStringLiteral("S01");
    b.InvestType = QStringLiteral("1");
    b.InterCode = QStringLiteral("600000SH");
    // A recorded change, so the dialog is expected to show 40 as it stands, in change mode.
    b.OccurProfit = 40;
    b.AdjustInvest = QStringLiteral("0");
    b.Memo = GetBusinOpFlagName(252, 0) + QStringLiteral(":原备注");
    QStringList shown;
    // The handler is queued before the dialog opens, because ShowModal() does not return until the
    // dialog is closed, which the handler does by rejecting it.
    m_ui.pushDialog([&shown](QDialog& dialog) {
        // The cast to a reference throws std::bad_cast if another kind of dialog was opened, so a
        // wrong maker cannot go unnoticed.
        auto& d = dynamic_cast<TfrStockCostModify&>(dialog);
        shown << d.windowTitle() << d.fmWzSC->GetInterCode() << d.fmSeat->GetValue()
              << QString::number(d.cboCostChangeType->ItemIndex()) << QString::number(d.edtProfit->GetAsFloat())
              << d.frmsummary->edtSummary->text();
        dialog.reject();
    });
    const TPendingDialogMaker maker = PendingDialogMaker(PendingDialogOf(row, TPendingMode::Modify));
    // Stops the test before an empty maker is called.
    ASSERT_TRUE(maker);
    // 1 would mean accepted; the handler rejects, so any other result is right. The values in
    // shown are compared once the modal run is over.
    EXPECT_NE(maker(row, TPendingMode::Modify)->ShowModal(), 1);
    EXPECT_EQ(shown, (QStringList{"证券收益调整", "600000SH", "S01", "1", "40", "原备注"}));
}

} // namespace
