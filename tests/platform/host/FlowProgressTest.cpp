/*
 * Checks that progress lines given to FlowAddInfo reach the sink that is registered at that
 * moment. The registration is process-wide, and these tests hand in stack objects, relying on a
 * sink's destruction to clear it for the next test.
 */
#include "platform/host/FlowProgress.h"

#include <thread>

#include <gtest/gtest.h>

using mavu::host::FlowAddInfo;
using mavu::host::FlowProgress;
using mavu::host::RecordingFlowProgressSink;

namespace {

TEST(FlowProgress, LinesWithoutASinkAreDropped) {
    ASSERT_EQ(FlowProgress::sink(), nullptr);
    FlowAddInfo(2, "日终清算", "失败", 0, 0);
    RecordingFlowProgressSink sink;
    FlowProgress::setSink(&sink);
    EXPECT_TRUE(sink.lines().empty());
}

TEST(FlowProgress, RegisteredSinkReceivesEveryLine) {
    {
        RecordingFlowProgressSink sink;
        FlowProgress::setSink(&sink);
        FlowAddInfo(0, "ETF申赎", "开始处理", 0, 0);
        FlowAddInfo(1, "ETF申赎", QString(), 0, 0);

        const std::vector<RecordingFlowProgressSink::Line> lines = sink.lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].level, 0);
        EXPECT_EQ(lines[0].flowName, "ETF申赎");
        EXPECT_EQ(lines[0].text, "开始处理");
        EXPECT_EQ(lines[1].level, 1);
        // isNull is stricter than isEmpty: a null QString must not arrive as an empty string.
        EXPECT_TRUE(lines[1].text.isNull()) << "no text stays no text";
    }
    EXPECT_EQ(FlowProgress::sink(), nullptr) << "a destroyed sink unregisters itself";
}

TEST(FlowProgress, LinesFromSeveralThreadsAllArrive) {
    RecordingFlowProgressSink sink;
    FlowProgress::setSink(&sink);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i)
                FlowAddInfo(0, QString::number(t), QString::number(i), 0, 0);
        });
    // The threads must be joined before counting: 4 threads with 100 lines each give 400.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(sink.lines().size(), 400u);
}

} // namespace
