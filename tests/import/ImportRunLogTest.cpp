// The run log of an import without a window: its lines, the red marks and the gauge it tells a window.
#include "import/ImportRunLog.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

/// Records what the log tells a window.
class RecordingLog : public TImportRunLog {
public:
    std::vector<std::pair<int, int>> red;
    std::vector<int> positions;

protected:
    void LinesMarkedRed(int from, int to) override { red.emplace_back(from, to); }
    void GaugeChanged(int /*min*/, int /*max*/, int position) override { positions.push_back(position); }
};

TEST(ImportRunLogTest, ALineWithLineBreaksIsOneLogLineEachAndRedMarksStayOnTheLines) {
    RecordingLog log;
    log.MarkLastLineRed();
    EXPECT_TRUE(log.red.empty());

    log.AddInfo(QStringLiteral("first\nsecond"));
    ASSERT_EQ(log.LogLines().size(), 2);
    EXPECT_TRUE(log.LogLines().at(0).endsWith(QStringLiteral("]first")));
    EXPECT_EQ(log.LogLines().at(1), QStringLiteral("second"));

    log.MarkLinesRed(-3, 10);
    log.MarkLastLineRed();
    EXPECT_EQ(log.red, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}}));
}

TEST(ImportRunLogTest, TheGaugeMovesWithinItsRangeAndARunStartsItAtZero) {
    RecordingLog log;
    log.SetRange(10, 0);
    log.SetProgress(4);
    log.SetProgress(11);
    log.SetProgress(-1);
    log.StartRun();
    EXPECT_EQ(log.positions, (std::vector<int>{0, 4, 0}));
    EXPECT_TRUE(log.LogLines().last().endsWith(QStringLiteral("导入信息开始运行!")));
}

TEST(ImportRunLogTest, TheStopButtonStateTogglesWithTheRun) {
    TImportRunLog log;
    EXPECT_FALSE(log.Running());
    log.ToggleStopButton();
    EXPECT_TRUE(log.Running());
    log.ToggleStopButton();
    EXPECT_FALSE(log.Running());
}

} // namespace
