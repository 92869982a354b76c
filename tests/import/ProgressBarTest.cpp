// The bare progress bar window.
#include "import/ProgressBar.h"

#include <gtest/gtest.h>

#include <QProgressBar>

namespace {

// Sets both values on the window and checks that UpdateProgress hands them to the bar. A
// QProgressBar starts with a maximum of 100 and ignores values beyond it, so 250 would be lost if
// it were set before the new maximum.
TEST(TfrmProgressBarTest, UpdateAppliesTheMaximumBeforeThePosition) {
    TfrmProgressBar bar;
    EXPECT_EQ(bar.Position, 0);
    bar.Max = 500;
    bar.Position = 250;
    bar.UpdateProgress();
    EXPECT_EQ(bar.pbProgress->maximum(), 500);
    EXPECT_EQ(bar.pbProgress->value(), 250);
}

} // namespace
