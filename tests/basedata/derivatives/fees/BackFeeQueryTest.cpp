// The fee query: a picked security adds its inner code, and the kinds and combis follow the markets and funds.
#include "basedata/derivatives/fees/BackFeeQuery.h"

#include <gtest/gtest.h>

#include "platform/controls/PickerFrames.h"
#include "platform/controls/WzStockCode.h"
#include "tests/basedata/derivatives/FeesFixture.h"

namespace {

using BackFeeQueryTest = FeesFixture;

TEST_F(BackFeeQueryTest, APickedSecurityAddsItsInnerCode) {
    TBackFeeQueryForm form;
    form.fmStockCode1->Refresh();
    form.fmStockCode1->setValueAsString(QStringLiteral("00700"));
    form.fmStockCode1->change();
    EXPECT_TRUE(form.BuildCondition(form.pnlCtl).contains(QStringLiteral("00700H")))
        << form.BuildCondition(form.pnlCtl).toStdString();
}

TEST_F(BackFeeQueryTest, TheKindsFollowTheChosenMarkets) {
    TBackFeeQueryForm form;
    form.dictKind->Refresh();
    EXPECT_TRUE(form.dictKind->Items().contains(QStringLiteral("1|标普500")));
    form.fmMarket1->Refresh();
    form.fmMarket1->SetValue(QStringLiteral("a"));
    form.fmMarket1Change();
    EXPECT_EQ(form.dictKind->Items(), QStringList{QStringLiteral("5|恒指")});
}

} // namespace
