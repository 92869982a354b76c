// The import progress window offscreen: counters, statistics, the stop button and the daily import log.
#include "import/QmImportDataProgressFrm.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "platform/base/Gbk.h"
#include "platform/base/Settings.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/TestFiles.h"

namespace {

// Feeds the progress window counts, lines and gauge positions as an import would and checks the
// labels, the memo, the buttons and the log file of the day. A run begins with StartRun, collects
// counts through AddCount and ends with ShowStatistics, which builds the summary, decides on a
// warning, writes the log and sets the counters back to zero. The log folder depends on the path
// of the host program, which each test points into a temporary folder.
class QmImportDataProgressFrmTest : public testing::Test {
protected:
    void SetUp() override { useHost("mavuhost"); }
    // The path is a global setting, so it is reset for the tests that follow.
    void TearDown() override { mavu::Settings::setHostExecutablePath(QString()); }

    void useHost(const char* exe) { mavu::Settings::setHostExecutablePath(m_dir.filePath(QString::fromLatin1(exe))); }
    // The name carries today's date, so runs of one day share a file.
    QString logFile(const char* folder) const {
        return m_dir.filePath(QString::fromLatin1(folder) + QStringLiteral("/DataImport_Log_") +
                              QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".txt"));
    }
    void count(std::initializer_list<std::pair<TQmImportDataProgressFrm::TCountKind, int>> counts) {
        for (const auto& [kind, n] : counts) {
            m_form.AddCount(kind, n);
        }
    }

    QTemporaryDir m_dir;
    // Constructed before SetUp sets the host path, so the window must look up the log folder when
    // it writes and not in its constructor.
    TQmImportDataProgressFrm m_form;
};

TEST_F(QmImportDataProgressFrmTest, RowErrorIsLoggedAsBuilt) {
    const QString text =
        m_form.AddRowError(3, QStringLiteral("证券代码"), QStringLiteral("X"), QStringLiteral("不存在"));
    // The returned text is the one logged; the next check uses endsWith because a log line may
    // have a prefix in front of it.
    EXPECT_EQ(text, QStringLiteral("第 3 行数据有误：证券代码 [ X ] --- 不存在!"));
    EXPECT_TRUE(m_form.LogLines().last().endsWith(text));
}

TEST_F(QmImportDataProgressFrmTest, StatisticsLineAndTheDailyLog) {
    m_form.lblTitle->setText(QStringLiteral("汇率导入"));
    m_form.StartRun();
    count({{TQmImportDataProgressFrm::ckTotal, 3},
           {TQmImportDataProgressFrm::ckValid, 3},
           {TQmImportDataProgressFrm::ckSuccess, 3}});
    QString text;
    m_form.ShowStatistics(0, text);

    EXPECT_EQ(text, QStringLiteral("导入记录统计，总计：3条，有效记录：3条，成功：3条，失败：0条，异常：0条."));
    // 3 total, 3 valid and 3 successful agree, so there is no warning.
    EXPECT_TRUE(m_form.WarningText().isEmpty());
    EXPECT_TRUE(m_form.ResultText().endsWith(QStringLiteral(":汇率导入结果:") + text));
    // The counters are zero after the summary, so the next run does not add to them. Whoever needs
    // the counts must read them first.
    EXPECT_EQ(m_form.Count(TQmImportDataProgressFrm::ckTotal), 0);
    const QStringList log = fromGbk(testsupport::fileBytes(logFile("logs"))).split(QStringLiteral("\r\n"));
    ASSERT_EQ(log.size(), 4); // start line, statistics, dashes, and the empty rest after the last line end
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("导入信息开始运行!")));
    EXPECT_EQ(log[1], text);
    // As many dashes as the text has bytes in GBK, not characters. A Chinese character takes two
    // bytes there, so two of them call for four dashes.
    EXPECT_EQ(log[2], QString(int(toGbk(text).size()), u'-'));

    m_form.StartRun();
    m_form.ShowStatistics(0, text);
    // The second run of the day is appended: the file now holds two start lines.
    EXPECT_EQ(fromGbk(testsupport::fileBytes(logFile("logs"))).count(QStringLiteral("开始运行!")), 2);
}

TEST_F(QmImportDataProgressFrmTest, TheMemoShowsTheLogWithItsRedLinesAndTheGauge) {
    m_form.StartRun();
    m_form.AddInfo(QStringLiteral("first\nsecond"));
    count({{TQmImportDataProgressFrm::ckTotal, 1}});
    m_form.SetRange(8, 0);
    m_form.SetProgress(5);
    QString text;
    m_form.ShowStatistics(0, text);

    // The memo has the same lines as the log, so a line number in one is valid in the other; the
    // colour checks below rely on this.
    EXPECT_EQ(m_form.mmoInfo->toPlainText().split(u'\n'), m_form.LogLines());
    EXPECT_EQ(m_form.gaugeInfo->maximum(), 8);
    EXPECT_EQ(m_form.gaugeInfo->value(), 5);
    const auto colour = [this](int line) {
        QTextCursor cursor(m_form.mmoInfo->document()->findBlockByNumber(line));
        // charFormat() describes the character before the cursor, so the cursor first steps over
        // the first character of the line.
        cursor.movePosition(QTextCursor::NextCharacter);
        return cursor.charFormat().foreground().color();
    };
    const int statistics = int(m_form.LogLines().indexOf(text));
    // Above zero, because the line before the summary is read too; indexOf gives -1 if the summary
    // is not in the log.
    ASSERT_GT(statistics, 0);
    EXPECT_NE(colour(statistics - 1), QColor(Qt::red));
    EXPECT_EQ(colour(statistics), QColor(Qt::red));
    // The red covers the summary and the line after it, but not the line before it.
    EXPECT_EQ(colour(statistics + 1), QColor(Qt::red));
}

TEST_F(QmImportDataProgressFrmTest, DealdeskWritesToItsLogFolder) {
    // Changed after the window was built and before the run starts. This host writes to "log", the
    // one set in SetUp to "logs".
    useHost("dealdesk.exe");
    m_form.StartRun();
    QString text;
    m_form.ShowStatistics(0, text);
    EXPECT_TRUE(QFileInfo::exists(logFile("log")));
    // Without counts the summary text is empty, yet the log file is still written.
    EXPECT_EQ(text, QString());
}

struct StatisticsCase : testsupport::LabelledCase {
    // Passed to ShowStatistics; with 1 the summary also tells the records not imported.
    int kind;
    int total;
    int valid;
    int success;
    int notImported;
    bool warning;
    const char* ending;
};

class ProgressStatisticsTest : public QmImportDataProgressFrmTest,
                               public testing::WithParamInterface<StatisticsCase> {};

TEST_P(ProgressStatisticsTest, WarnsWhenTheCountsDoNotAddUp) {
    const StatisticsCase& c = GetParam();
    count({{TQmImportDataProgressFrm::ckTotal, c.total},
           {TQmImportDataProgressFrm::ckValid, c.valid},
           {TQmImportDataProgressFrm::ckSuccess, c.success},
           {TQmImportDataProgressFrm::ckNotImported, c.notImported}});
    QString text;
    m_form.ShowStatistics(c.kind, text);
    // The warning is checked for its presence, not its wording.
    EXPECT_EQ(!m_form.WarningText().isEmpty(), c.warning);
    // Without a total the statistics text is empty.
    EXPECT_TRUE(c.total == 0 ? text.isEmpty() : text.endsWith(QString::fromUtf8(c.ending))) << text.toStdString();
}

// OneShort has 10 valid records but 9 successes, so one is unaccounted for.
// KindOneTellsNotImported has 10 successes and 2 not imported against 10 valid. The empty source
// warns although its zeros agree, because an import without a record is doubtful in itself.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressStatisticsTest,
                         testing::Values(StatisticsCase{{"AllImported"}, 0, 10, 10, 10, 0, false, "异常：0条."},
                                         StatisticsCase{{"OneShort"}, 0, 10, 10, 9, 0, true, "异常：0条."},
                                         StatisticsCase{
                                             {"KindOneTellsNotImported"}, 1, 10, 10, 10, 2, true, ",未导：2条."},
                                         StatisticsCase{{"AnEmptySourceIsDoubtful"}, 0, 0, 0, 0, 0, true, ""}),
                         testsupport::byLabel);

TEST_F(QmImportDataProgressFrmTest, StopButtonStopsWhileRunningAndClosingIsRefused) {
    int stops = 0;
    // Counts the calls, so the test can tell a stop from a plain close, as one button does both.
    m_form.OnStop = [&stops] { ++stops; };
    m_form.show();
    m_form.ToggleStopButton();
    EXPECT_EQ(m_form.btnStop->text(), QStringLiteral("中止(&I)"));
    // While the run is on, closing is refused and the window stays.
    EXPECT_FALSE(m_form.close());
    m_form.btnStop->click();
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(m_form.isVisible());
    m_form.ToggleStopButton();
    EXPECT_EQ(m_form.btnStop->text(), QStringLiteral("确定(&O)"));
    // After the run the same button closes the window and does not call OnStop again, so the count
    // stays at 1.
    m_form.btnStop->click();
    EXPECT_FALSE(m_form.isVisible());
    EXPECT_EQ(stops, 1);
}

TEST_F(QmImportDataProgressFrmTest, ProgressOutsideTheRangeIsIgnored) {
    m_form.SetRange(10, 0);
    m_form.SetProgress(4);
    // One step below and one step above the range 0 to 10; both leave the gauge at 4 instead of
    // moving it to the nearest end.
    for (int n : {-1, 11}) {
        m_form.SetProgress(n);
        EXPECT_EQ(m_form.gaugeInfo->value(), 4) << n;
    }
}

TEST_F(QmImportDataProgressFrmTest, ALongRunMovesTheBarInAThousandStepsAndKeepsItsPosition) {
    m_form.SetRange(99999, 0);
    m_form.SetProgress(50000);
    EXPECT_EQ(m_form.gaugeInfo->maximum(), 1000);
    // 50000 of 99999 is 500.005 thousandths, shown as 500. Position() still gives the unscaled
    // 50000.
    EXPECT_EQ(m_form.gaugeInfo->value(), 500);
    EXPECT_EQ(m_form.Position(), 50000);
    m_form.SetProgress(99999);
    EXPECT_EQ(m_form.gaugeInfo->value(), 1000);
    m_form.SetRange(1000, 0);
    // A range of 1000 fits the gauge without scaling. SetRange alone leaves the gauge where it
    // stood, at 1000.
    EXPECT_EQ(m_form.gaugeInfo->maximum(), 1000);
    EXPECT_EQ(m_form.gaugeInfo->value(), 1000);
}

TEST_F(QmImportDataProgressFrmTest, CountsIgnoreNegativesAndUnknownKinds) {
    m_form.AddCount(TQmImportDataProgressFrm::ckSuccess, 2);
    m_form.AddCount(TQmImportDataProgressFrm::ckSuccess, -1);
    // A negative number does not reduce a counter, and the unknown kind 9 below touches none, so
    // the 2 stays.
    m_form.AddCount(9, 5);
    EXPECT_EQ(m_form.Count(TQmImportDataProgressFrm::ckSuccess), 2);
}

} // namespace
