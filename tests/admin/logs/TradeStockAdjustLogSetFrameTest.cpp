#include "admin/logs/TradeStockAdjustLogSetFrame.h"

#include <QLabel>

#include "platform/controls/DBGridEh.h"
#include "tests/admin/logs/LogsFixture.h"

class TradeStockAdjustLogSetFrameTest : public LogsFixture {};

TEST_F(TradeStockAdjustLogSetFrameTest, ARowForAllFundsNamesThemWithTheFundWord) {
    TfmTradeStockAdjustLogSetFrame frame;
    open(frame);
    ASSERT_EQ(frame.queryInfo->RecordCount(), 1);
    EXPECT_EQ(frame.dbgridEhInfo->model().index(0, 3).data().toString(), QStringLiteral("所有基金"));
    EXPECT_EQ(frame.dbgridEhInfo->model().index(0, 4).data().toString(), QStringLiteral("行业分类"));
    EXPECT_EQ(frame.dbgridEhInfo->model().index(0, 10).data().toString(), QStringLiteral("一级行业"));
    EXPECT_EQ(frame.memRemarks->text(), QStringLiteral("操作说明:\r\n    调入银行"));
}

TEST_F(TradeStockAdjustLogSetFrameTest, AnEarlierRowIsDeletedOnlyWhereAllItsKeysMatch) {
    setParameter(40105, QStringLiteral("1"));
    TfmTradeStockAdjustLogSetFrame frame;
    open(frame);
    frame.ListWhere.clear();
    frame.RefreshQuery();
    ASSERT_EQ(frame.queryInfo->RecordCount(), 3);
    for (frame.queryInfo->First(); !frame.queryInfo->Eof(); frame.queryInfo->Next()) {
        if (frame.queryInfo->FieldByName(QStringLiteral("VC_OPCONTENT"))->AsString() == u"调出银行") {
            break;
        }
    }
    frame.btnDeleteClick();
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent from thistradestockadjust")),
              QStringList{QStringLiteral("调入银行")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from ttradestockadjust")), QStringList{QStringLiteral("1")});
}

TEST_F(TradeStockAdjustLogSetFrameTest, WithoutDigitThreeThePageStaysEmpty) {
    login(1003);
    TfmTradeStockAdjustLogSetFrame frame;
    frame.InitFrame(QStringLiteral("M16;x;16;"));
    EXPECT_TRUE(frame.pgClient->isHidden());
}
