/*
 * Writes lines through qmwritelog and the named writer TqmWriteLogEx, then reads the files back
 * from disk. The fixture points the host path into a fresh temporary folder, so the log files and
 * the setting for the kept level belong to one test. A host log line has to have a valid level,
 * then be within the level the host keeps, and finally goes to the file of its day. The library
 * state and the day override are process-wide, and TearDown puts them back.
 */
#include "platform/host/HostLog.h"

#include <optional>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "tests/support/LabelledCase.h"

using mavu::host::HostLog;
using mavu::host::qmwritelog;
using mavu::host::TqmWriteLogEx;

namespace {

// Returns the lines without their line ends. A file that cannot be opened gives an empty list,
// just as an empty file does. The text "a\nb\n" splits into "a", "b" and an empty piece, and that
// last piece is dropped so that the size equals the number of written lines.
QStringList linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class HostLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Must come before keepLevel, which writes to the ini belonging to the current host path.
        mavu::Settings::setHostExecutablePath(dir.filePath("mavuhost"));
        // Level 10 is the highest one accepted. Without this setting the host keeps only levels up
        // to 4, and the tests that write at level 5 would find no lines.
        keepLevel(10);
    }
    /// Sets the highest level the host keeps, read again for the next line of another host folder.
    static void keepLevel(const QVariant& level) {
        mavu::Settings::write(mavu::Settings::hostIniPath(), "HostLog", "Level", level);
    }
    void TearDown() override {
        HostLog::setLibrary(HostLog::Library::Present);
        HostLog::setDay(std::nullopt);
        mavu::Settings::setHostExecutablePath({});
    }
    // Follows the host path in force, so after a test moves the host this names the file in the
    // new folder.
    QString today() const { return HostLog::dayFile(QDate::currentDate()); }

    QTemporaryDir dir;
};

TEST_F(HostLogTest, DayFileLiesInTheHostsLogFolder) {
    EXPECT_EQ(HostLog::dayFile(QDate(2024, 1, 5)), dir.filePath("logs/mavu_2024-01-05.log"));
}

TEST_F(HostLogTest, WritesOneLinePerCallWithTimeLevelModuleAndText) {
    EXPECT_EQ(qmwritelog("函数ExecuteSQL出错!", "", 0), 0);
    // The line break inside the text must come out as a backslash and the letter n, so that one
    // call remains one line in the file.
    EXPECT_EQ(qmwritelog("出错SQL: select 1\r\nfrom dual", "mod", 5), 0);

    const QStringList lines = linesOf(today());
    ASSERT_EQ(lines.size(), 2);
    const QStringList first = lines[0].split(u'\t');
    // Three tabs separate the four fields. An empty module leaves an empty field and does not
    // shift the text to the left.
    ASSERT_EQ(first.size(), 4);
    EXPECT_TRUE(QRegularExpression(R"(^\d\d:\d\d:\d\d\.\d\d\d$)").match(first[0]).hasMatch()) << first[0].toStdString();
    EXPECT_EQ(first[1], "0");
    EXPECT_EQ(first[2], "");
    EXPECT_EQ(first[3], "函数ExecuteSQL出错!");
    // Taking the fields from index 1 on leaves out the time, which cannot be predicted.
    EXPECT_EQ(lines[1].section(u'\t', 1), "5\tmod\t出错SQL: select 1\\nfrom dual");
}

TEST_F(HostLogTest, ALineAfterTheFileWasRemovedStartsItAnew) {
    EXPECT_EQ(qmwritelog("first", "", 0), 0);
    // The writer has to notice that its file is gone. Writing on through a handle to the removed
    // file would succeed without the line ever being found under this path.
    ASSERT_TRUE(QFile::remove(today()));
    EXPECT_EQ(qmwritelog("second", "", 0), 0);
    const QStringList lines = linesOf(today());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].section(u'\t', 3), "second");
    const QFileDevice::Permissions others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    // The recreated file must be closed to everyone but its owner: no read or write bit may be set
    // for the group or for others.
    EXPECT_FALSE(QFile::permissions(today()) & others);
}

TEST_F(HostLogTest, EachLineIsInTheFileWhenTheCallReturnsInTheOrderOfTheCalls) {
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(qmwritelog(QString::number(i), "", 5), 0);
        // Looks into the file at i = 0, 100 and 200 while writing goes on. Lines held back in a
        // buffer would make the count smaller than i + 1.
        if (i % 100 == 0) {
            EXPECT_EQ(linesOf(today()).size(), i + 1);
        }
    }
    const QStringList lines = linesOf(today());
    ASSERT_EQ(lines.size(), 300);
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(lines[i].section(u'\t', 3), QString::number(i));
}

struct KeptLevelCase : testsupport::LabelledCase {
    std::optional<QVariant> setting; ///< none: the ini has no such key
    QStringList kept;                ///< the levels of the lines in the file
};

class HostKeptLevelTest : public HostLogTest, public testing::WithParamInterface<KeptLevelCase> {};

// Lines above the host's level are dropped as handed over, and reported as taken.
TEST_P(HostKeptLevelTest, TheHostKeepsTheLinesUpToItsLevel) {
    // A second folder is needed because SetUp has already stored level 10 for the first one, and
    // the case without a setting requires an ini that has no such key.
    QTemporaryDir other;
    mavu::Settings::setHostExecutablePath(other.filePath("mavuhost"));
    if (GetParam().setting)
        keepLevel(*GetParam().setting);
    for (int level : {0, 1, 2, 4, 5, 10})
        ASSERT_EQ(qmwritelog(u"line"_qs, "", level), 0);
    QStringList levels;
    for (const QString& line : linesOf(today()))
        levels.append(line.section(u'\t', 1, 1));
    EXPECT_EQ(levels, GetParam().kept);
    // keeps has to agree with what reached the file, for the same six levels as above.
    for (int level : {0, 1, 2, 4, 5, 10})
        EXPECT_EQ(HostLog::keeps(level), GetParam().kept.contains(QString::number(level))) << level;
    // The named writer does not follow the host's level: its line at level 10 is written even in
    // the case where the host keeps level 0 alone.
    EXPECT_EQ(TqmWriteLogEx("CallR7Service", 1).write(10, u"named"_qs), 0);
    EXPECT_EQ(linesOf(TqmWriteLogEx("CallR7Service", 1).dayFile(QDate::currentDate())).size(), 1);
}

// The text "all" and the number 11 are not valid levels. Both lead to the same result as no
// setting, which keeps lines up to level 4.
INSTANTIATE_TEST_SUITE_P(Settings, HostKeptLevelTest,
                         testing::Values(KeptLevelCase{"NoneSetKeepsUpToFour", std::nullopt, {"0", "1", "2", "4"}},
                                         KeptLevelCase{"TraceAdded", QVariant(5), {"0", "1", "2", "4", "5"}},
                                         KeptLevelCase{"Everything", QVariant(10), {"0", "1", "2", "4", "5", "10"}},
                                         KeptLevelCase{"ErrorsOnly", QVariant(0), {"0"}},
                                         KeptLevelCase{"NotALevel", QVariant(u"all"_qs), {"0", "1", "2", "4"}},
                                         KeptLevelCase{"AboveTheHighest", QVariant(11), {"0", "1", "2", "4"}}),
                         testsupport::byLabel);

/// The file of each day takes that day's lines, also when the day changes back, for the host log and a named one.
TEST_F(HostLogTest, LinesGoToTheFileOfTheirDay) {
    TqmWriteLogEx named("CallR7Service", 200);
    const QDate first(2026, 12, 31);
    const QDate second = first.addDays(1);
    // The day goes forward over the end of the year and then back. The last line must be appended
    // to the first day's file after "a", which fails if a writer starts a file anew or stays with
    // the later day.
    for (const auto& [day, text] : {std::pair{first, "a"}, std::pair{second, "b"}, std::pair{first, "c"}}) {
        HostLog::setDay(day);
        ASSERT_EQ(qmwritelog(text, "", 0), 0);
        ASSERT_EQ(named.write(5, text), 0);
    }
    const auto texts = [](const QString& file) {
        QStringList result;
        for (const QString& line : linesOf(file))
            result.append(line.section(u'\t', 3));
        return result;
    };
    EXPECT_EQ(texts(HostLog::dayFile(first)), (QStringList{"a", "c"}));
    EXPECT_EQ(texts(HostLog::dayFile(second)), QStringList{"b"});
    EXPECT_EQ(texts(named.dayFile(first)), (QStringList{"a", "c"}));
    EXPECT_EQ(texts(named.dayFile(second)), QStringList{"b"});
}

TEST_F(HostLogTest, ALineAfterTheHostMovedGoesToTheNewHostsFolder) {
    ASSERT_EQ(qmwritelog("old", "", 0), 0);
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    mavu::Settings::setHostExecutablePath(other.filePath("mavuhost"));
    ASSERT_EQ(qmwritelog("new", "", 0), 0);
    // today() already points into the new folder here. The old file is therefore checked by its
    // full path below, where it must still hold its single line.
    EXPECT_EQ(linesOf(today()).size(), 1);
    EXPECT_EQ(linesOf(today()).value(0).section(u'\t', 3), "new");
    EXPECT_EQ(linesOf(dir.filePath("logs/" + QFileInfo(today()).fileName())).size(), 1);
}

struct LevelCase : testsupport::LabelledCase {
    int level;
    bool written;
};

class LogLevel : public HostLogTest, public ::testing::WithParamInterface<LevelCase> {};

// A level outside 0 to 10 gives a nonzero result and no line. The fixture keeps everything up to
// 10, so a line missing here was refused and not merely dropped by the host's setting.
TEST_P(LogLevel, OnlyLevelsZeroToTenAreWritten) {
    const LevelCase& c = GetParam();
    EXPECT_EQ(qmwritelog("line", "", c.level) == 0, c.written);
    const QStringList lines = linesOf(today());
    ASSERT_EQ(lines.size(), c.written ? 1 : 0);
    if (c.written) {
        EXPECT_EQ(lines[0].section(u'\t', 1, 1), QString::number(c.level));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LogLevel,
                         ::testing::Values(LevelCase{{"Zero"}, 0, true}, LevelCase{{"Five"}, 5, true},
                                           LevelCase{{"Ten"}, 10, true}, LevelCase{{"Negative"}, -1, false},
                                           LevelCase{{"Eleven"}, 11, false}),
                         testsupport::byLabel);

struct LibraryCase : testsupport::LabelledCase {
    HostLog::Library state;
    const char* message;
};

class MissingLibrary : public HostLogTest, public ::testing::WithParamInterface<LibraryCase> {};

TEST_P(MissingLibrary, RaisesTheLoadErrorAndTheNextCallTriesAgain) {
    HostLog::setLibrary(GetParam().state);
    try {
        qmwritelog("lost", "", 0);
        FAIL() << "no exception";
    } catch (const MavuError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(GetParam().message));
    }
    // The failed call must leave no file behind. After the library is back, the file holds just
    // the one line of the second call, so the lost line is not written later.
    EXPECT_FALSE(QFile::exists(today()));

    HostLog::setLibrary(HostLog::Library::Present);
    EXPECT_EQ(qmwritelog("found", "", 0), 0);
    EXPECT_EQ(linesOf(today()).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Hook, MissingLibrary,
                         ::testing::Values(LibraryCase{{"Library"}, HostLog::Library::Missing, "toolvane.dll不存在"},
                                           LibraryCase{
                                               {"Entry"}, HostLog::Library::EntryMissing, "qmwritelog函数不存在"}),
                         testsupport::byLabel);

TEST_F(HostLogTest, LinesFromSeveralThreadsStayWhole) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                qmwritelog(QString("thread %1 line %2").arg(t).arg(i), "", 4);
        });
    for (std::thread& thread : threads)
        thread.join();

    // Read only after all threads have been joined: 4 threads with 50 lines each give 200.
    const QStringList lines = linesOf(today());
    ASSERT_EQ(lines.size(), 200);
    // The pattern covers the whole line: time, level 4, an empty module between two tabs, and the
    // text. Two lines written into each other would not match it.
    const QRegularExpression whole(R"(^\d\d:\d\d:\d\d\.\d\d\d\t4\t\tthread \d line \d+$)");
    for (const QString& line : lines)
        EXPECT_TRUE(whole.match(line).hasMatch()) << line.toStdString();
}

TEST_F(HostLogTest, NamedWriterKeepsItsOwnFile) {
    TqmWriteLogEx log("CallR7Service", 200);
    EXPECT_EQ(log.write(5, "[CallR7Service]进入[700001]"), 0);

    const QString file = log.dayFile(QDate::currentDate());
    EXPECT_EQ(file, HostLog::folder() + "/CallR7Service_" + QDate::currentDate().toString("yyyy-MM-dd") + ".log");
    const QStringList lines = linesOf(file);
    ASSERT_EQ(lines.size(), 1);
    // The writer's own name fills the module field, which qmwritelog takes as an argument.
    EXPECT_EQ(lines[0].section(u'\t', 1), "5\tCallR7Service\t[CallR7Service]进入[700001]");
    EXPECT_FALSE(QFile::exists(today())) << "the host log is not written";
}

TEST_F(HostLogTest, NamedWriterMovesAFullFileAside) {
    // With a limit of 1, the 1024 * 1024 bytes appended below are enough to make the file count as
    // full at the next write.
    TqmWriteLogEx log("CallR7Service", 1);
    const QString file = log.dayFile(QDate::currentDate());
    ASSERT_EQ(log.write(5, "first"), 0);
    {
        // The enclosing block closes this file before the writer is used again, so the added bytes
        // are on disk when the size matters.
        QFile full(file);
        ASSERT_TRUE(full.open(QIODevice::Append));
        full.write(QByteArray(1024 * 1024, 'x'));
    }
    ASSERT_EQ(log.write(5, "after"), 0);

    const QStringList lines = linesOf(file);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith("\tafter"));
    // Dropping the four characters of ".log" and adding ".1.log" gives the name of the file moved
    // aside. The filler has no line break and follows the first line, so that line can still be
    // read on its own.
    EXPECT_TRUE(linesOf(file.chopped(4) + ".1.log").first().endsWith("\tfirst"));
}

// The name becomes part of a file name, so one with a path in it could place the log outside the
// log folder. The constructor already refuses it, before any line is written.
TEST_F(HostLogTest, NamedWriterRefusesANameThatIsNoPlainFileName) {
    EXPECT_THROW(TqmWriteLogEx("../CallR7Service", 200), MavuError);
    EXPECT_THROW(TqmWriteLogEx("", 200), MavuError);
}

} // namespace
