// The foreign futures query: the kinds follow the chosen markets, and the conditions reach the list.
#include "basedata/derivatives/contracts/FuturesInfoQuery.h"

#include <functional>

#include <gtest/gtest.h>

#include "basedata/derivatives/contracts/FuturesInfoSetFrame.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/derivatives/ForeignContractsFixture.h"

namespace {

using FuturesInfoQueryTest = ForeignContractsFixture;

// The form handlers are called by hand after each value is set, so the kind list is checked both
// before and after the market change.
TEST_F(FuturesInfoQueryTest, TheFuturesKindsAreThoseOfTheOverseasFuturesMarketsUntilMarketsAreChosen) {
    TFuturesInfoSetFrameForm frame;
    frame.InitFrame(QStringLiteral("3303;0;19;"));
    const QStringList listed = query<TFuturesInfoQueryForm>(frame, [](TFuturesInfoQueryForm& form) {
        EXPECT_EQ(codes(form.fmKind->Items()), QStringList({"1", "2", "4", "5", "11", "179"}));
        form.fmMarket->SetValue(QStringLiteral("8"));
        form.fmMarketChange();
        // Market 8 removes kind 5 and leaves the other five kinds.
        EXPECT_EQ(codes(form.fmKind->Items()), QStringList({"1", "2", "4", "11", "179"}));
        // One value can hold several kinds joined by commas, so the condition that reaches the
        // list covers kinds 1 and 2 together.
        form.fmKind->SetValue(QStringLiteral("1,2"));
    });
    EXPECT_EQ(listed, QStringList{QStringLiteral("80000001")});
}

} // namespace
