/*
 * Checks the display of a position's usable quantities, both through ShowStockEnableDialog and on
 * a dialog built directly. The set-up adds order directions, from which the display offers the
 * ones that are permitted and sell. Figures of a modal display are read in a queued callback,
 * since the function that shows it returns nothing.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "holdings/positions/dialogs/StockOperationDialog.h"
#include "holdings/positions/dialogs/StockShowEnable.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/middleware/ServiceRegistry.h"
#include "tests/holdings/positions/StockDialogsFixture.h"

namespace {

/// Type a of market 1 is ordered in the directions 1, 2 and Q; the directions 2, Q and R sell.
class StockShowEnableTest : public StockDialogsFixture {
protected:
    void SetUp() override {
        StockDialogsFixture::SetUp();
        execute(QStringLiteral("update tstocktype set vc_entrust_right = '12Q' where c_market_no = '1' and "
                               "c_stock_type = 'a'"));
        // Two rows are there to be left out, each for its own reason: 1 is permitted but buys, and
        // R sells but is not among the permitted directions. That leaves 2 and Q.
        const char* const directions[] = {"'1', '买入', '1'", "'2', '卖出', '2'", "'Q', '融券卖出', '2'",
                                          "'R', '还券卖出', '2'"};
        for (const char* direction : directions) {
            execute(QStringLiteral("insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, "
                                   "vc_entrustdir_name, c_stock_direction) values ('1', 'a', %1)")
                        .arg(QString::fromUtf8(direction)));
        }
    }
    // Account, seat and invest type stand both in the inner request and beside it, so they are
    // assigned together to keep the two copies equal. A combi of -1 asks for the whole fund.
    static TStockEnableRequest position(int combi) {
        TStockEnableRequest request;
        request.Request.c_entrust_direction = QStringLiteral("2");
        request.Request.l_basecombi_id = combi;
        request.Request.vc_inter_code = QStringLiteral("600000SH");
        request.Request.vc_stockholder_id = request.StockholderId = QStringLiteral("A001");
        request.Request.vc_seat_no = request.BindSeat = QStringLiteral("S01");
        request.Request.c_invest_type = request.InvestType = QStringLiteral("1");
        request.FundId = QStringLiteral("1");
        request.FundName = QStringLiteral("成长基金");
        request.Combi = QString::number(combi);
        request.Security = QStringLiteral("600000-浦发银行");
        request.StockType = QStringLiteral("a");
        request.PositionFlag = QStringLiteral("1");
        request.MarketNo = QStringLiteral("1");
        return request;
    }
    /// The four figures of the next shown display.
    void catchFigures(QStringList& figures) {
        // Has to be queued before the display is shown. The cast to a reference throws if another
        // kind of dialog appears, so a wrong dialog cannot pass unnoticed.
        m_ui.pushDialog([&figures](QDialog& shown) {
            auto& display = dynamic_cast<TfrmShowStockEnable&>(shown);
            for (QLineEdit* edit :
                 {display.edtT0InsEanble, display.edtT1InsEanble, display.edtT0EntEanble, display.edtT1EntEanble}) {
                figures.append(edit->text());
            }
            // The direction list follows as a fifth entry; a test that wants only the figures cuts
            // it off with mid(0, 4).
            figures.append(display.fmEntrustDirection->Items().join(u','));
        });
    }
};

TEST_F(StockShowEnableTest, AFundLevelPositionShowsTheSumsOverTheFundsCombis) {
    QStringList figures;
    catchFigures(figures);
    ShowStockEnableDialog(position(-1));
    // Combi 11 holds 1,000 and the fund's other combis add 40.
    EXPECT_EQ(figures, (QStringList{"1,040.00", "1,040.00", "1,040.00", "1,040.00", "2|卖出,Q|融券卖出"}));
    figures.clear();
    // Freezing 100 of combi 11's 1,000 leaves 900 usable, and the position is now asked for that
    // combi alone.
    execute(QStringLiteral("update tunitstock set l_frozen_amount = 100 where l_basecombi_id = 11"));
    catchFigures(figures);
    ShowStockEnableDialog(position(11));
    EXPECT_EQ(figures.mid(0, 4), (QStringList{"900.00", "900.00", "900.00", "900.00"}));
}

TEST_F(StockShowEnableTest, DirectionQBlanksBothNextDayFigures) {
    TfrmShowStockEnable display;
    display.Request = position(11).Request;
    display.FundId = 1;
    // The list is filled before a direction is chosen from it, and the refresh comes last because
    // it takes the direction from the picker. The request starts with 2 and must hold Q
    // afterwards.
    display.FillEntrustDirections(QStringLiteral("a"), QStringLiteral("1"));
    display.fmEntrustDirection->SetValue(QStringLiteral("Q"));
    display.RefreshFigures();
    EXPECT_EQ(display.Request.c_entrust_direction, QStringLiteral("Q"));
    EXPECT_EQ(display.edtT0InsEanble->text(), QStringLiteral("1,000.00"));
    EXPECT_TRUE(display.edtT1InsEanble->text().isEmpty());
    EXPECT_TRUE(display.edtT1EntEanble->text().isEmpty());
}

TEST_F(StockShowEnableTest, AFailingFirstRefreshIsShownAndTheDialogIsNot) {
    // Registering the name again puts a throwing handler in its place. The error is caught inside
    // ShowStockEnableDialog and shown behind a prefix naming the failed step; no display follows.
    ServiceRegistry::instance().registerService(QStringLiteral("svc_mavu_qryamt"), [](ServiceContext&) -> int {
        throw MavuError(QStringLiteral("持仓服务中断"));
    });
    ShowStockEnableDialog(position(11));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("取指令端数量可用失败：\r\n持仓服务中断")});
    EXPECT_TRUE(m_ui.dialogs().empty());
}

TEST_F(StockShowEnableTest, AMarketOrTypeWithAQuoteIsBound) {
    TfrmShowStockEnable display;
    // Joined into the statement these values would change its condition. Bound as parameters they
    // are compared as plain text, match no row and leave the list empty.
    display.FillEntrustDirections(QStringLiteral("a'"), QStringLiteral("1' or '1' = '1"));
    EXPECT_TRUE(display.fmEntrustDirection->Items().isEmpty());
}

} // namespace
