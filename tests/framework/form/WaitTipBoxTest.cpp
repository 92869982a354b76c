/*
 * Tests the waiting box: its initial texts, the cancel flag, where the tip and gauge are placed,
 * and when progress makes the window behind it repaint. The fixture shows an owner that counts its
 * paints and builds the box on it, so a test can reset the counter, set a progress value and see
 * whether the owner was painted.
 */
#include "framework/form/WaitTipBox.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "tests/support/LabelledCase.h"

namespace {

/// A window that counts its paints.
class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

class WaitTipBoxTest : public testing::Test {
protected:
    void SetUp() override {
        owner.resize(400, 300);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        box = new TfrmWaitTipBox(&owner);
    }
    // Deletes the box before the owner member goes; a deleted child leaves its parent's list, so
    // it is not deleted twice. If the assertion in SetUp fails, box is still null and delete does
    // nothing.
    void TearDown() override { delete box; }

    PaintCounter owner;
    TfrmWaitTipBox* box = nullptr;
};

TEST_F(WaitTipBoxTest, CreatedWithTheCancelButtonHidden) {
    EXPECT_FALSE(box->CancelRequested);
    // isHidden, not isVisible: the box itself is not shown yet, so isVisible would be false for a
    // button that was never hidden.
    EXPECT_TRUE(box->btnCancel->isHidden());
    EXPECT_EQ(box->windowTitle(), u"请稍候...");
    EXPECT_EQ(box->stxTip->text(), u"数据查询更新中，请稍作等候...");
}

TEST_F(WaitTipBoxTest, CancelButtonRequestsCancel) {
    box->btnCancel->show();
    box->btnCancel->click();
    EXPECT_TRUE(box->CancelRequested);
}

TEST_F(WaitTipBoxTest, ShowTipWithGaugePutsTheTipAboveIt) {
    box->ShowTip(QStringLiteral("导入中"), true);

    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->stxTip->text(), u"导入中");
    // With a gauge the tip sits at a fixed height; without one it is centred vertically, as the
    // next test checks.
    EXPECT_EQ(box->stxTip->y(), 64);
    EXPECT_EQ(box->stxTip->x(), (box->pnlText->width() - box->stxTip->width()) / 2);
    EXPECT_EQ(box->PrgBar->x(), (box->pnlText->width() - box->PrgBar->width()) / 2);
    EXPECT_EQ(box->PrgBar->minimum(), 0);
    EXPECT_EQ(box->PrgBar->maximum(), 100);
    EXPECT_EQ(box->PrgBar->value(), 0);
}

TEST_F(WaitTipBoxTest, ShowTipWithoutGaugeCentresTheTip) {
    box->ShowTip(QStringLiteral("查询中"), false);

    EXPECT_FALSE(box->PrgBar->isVisible());
    EXPECT_EQ(box->stxTip->y(), (box->pnlText->height() - box->stxTip->height()) / 2);
}

struct ProgressCase : testsupport::LabelledCase {
    int position;
    int min;
    int max;
    bool repaintsOwner;
};

class SetProgressTest : public WaitTipBoxTest, public testing::WithParamInterface<ProgressCase> {};

TEST_P(SetProgressTest, OwnerRepaintsAtWholeTensOfPercent) {
    box->ShowTip(QStringLiteral("导入中"), true);
    // Drops the paints caused by showing the box. The test processes no events after SetProgress,
    // so a repaint has to happen within that call to be counted.
    owner.paints = 0;

    box->SetProgress(GetParam().position, GetParam().min, GetParam().max);

    EXPECT_EQ(owner.paints > 0, GetParam().repaintsOwner);
    EXPECT_EQ(box->PrgBar->minimum(), GetParam().min);
    EXPECT_EQ(box->PrgBar->maximum(), GetParam().max);
}

// The percentage is taken over the range and truncated: 7 of 0..30 is 23.3, so 23 and no repaint,
// while 60 in 10..110 is (60 - 10) * 100 / 100 = 50 and repaints. MinEqualsMax has a range of
// zero, which cannot be divided by, and still has to repaint.
INSTANTIATE_TEST_SUITE_P(Percents, SetProgressTest,
                         testing::Values(ProgressCase{{"ThirtyFive"}, 35, 0, 100, false},
                                         ProgressCase{{"Forty"}, 40, 0, 100, true},
                                         ProgressCase{{"Start"}, 0, 0, 100, true},
                                         ProgressCase{{"TruncatedTwentyThree"}, 7, 0, 30, false},
                                         ProgressCase{{"OffsetRangeFifty"}, 60, 10, 110, true},
                                         ProgressCase{{"MinEqualsMax"}, 5, 5, 5, true}),
                         testsupport::byLabel);

} // namespace
