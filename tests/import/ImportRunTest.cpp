// The row loop of an import run, driven without windows: a recording progress and a database of its own.
#include "import/ImportRun.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/sql/Database.h"
#include "tests/support/LabelledCase.h"

namespace {

// Runs RunImportRows over a numbered source that needs no file and checks the gauge, the counters
// and the rows left in the table. The case's three callbacks share one row number: the first two
// move it on and tell whether a row is there, the third writes that row or reports a failure.
// RecordingProgress keeps what the run tells a window, so the sums can be compared once the run
// has ended.
class RecordingProgress : public TImportRunProgress {
public:
    void SetRange(int max, int min) override { range = {min, max}; }
    void SetProgress(int n) override { position = n; }
    // The kind is used as an index without a check, so it must stay below the six slots of counts.
    void AddCount(int kind, int n) override { counts[size_t(kind)] += n; }

    // Starts outside the real values, so that the NoRow case, which expects {0, 0} and position 0,
    // fails if the run never reports them.
    std::pair<int, int> range{-1, -1};
    int position = -1;
    std::vector<int> counts = std::vector<int>(6, 0);
};

struct RunCase : testsupport::LabelledCase {
    int rows;
    int failingRow; ///< 0 for none
    int stopAtRow;  ///< 0 for none
    int total;
    int failed;
};

class ImportRunTest : public testing::TestWithParam<RunCase> {
protected:
    ImportRunTest() : m_database(m_dir.filePath(QStringLiteral("run.db"))) {
        m_database.execute("create table trun (l_row number(10))");
    }

    // Declared before the database, whose file lies in it: the folder exists when the database
    // opens and is removed after the database is gone.
    QTemporaryDir m_dir;
    mavu::sql::Database m_database;
};

TEST_P(ImportRunTest, CountsEachRowAndKeepsTheRowsWritten) {
    const RunCase& c = GetParam();
    RecordingProgress progress;
    TEventPump pump;
    bool stopped = false;
    int current = 0;
    // With 3 rows this is true for rows 1, 2 and 3 and false at 4.
    const auto more = [&current, &c] { return ++current <= c.rows; };
    // The first call sets the row number back to 0 and then moves to row 1. The copy of more
    // inside it still refers to the same current.
    RunImportRows(
        m_database, progress, pump, c.rows, [&current, more] { return current = 0, more(); }, more,
        [&](int row) {
            EXPECT_TRUE(m_database.inTransaction());
            // Set while the row is being handled, so the row is still written and counted: a stop
            // at row 2 of 3 gives a total of 2 and no failure.
            stopped = row == c.stopAtRow;
            // A false return counts as a failure and the run goes on: with row 2 of 3 failing, the
            // total is 3 and two rows stay in the table.
            if (row == c.failingRow) {
                return false;
            }
            m_database.execute("insert into trun values (" + std::to_string(row) + ")");
            return true;
        },
        stopped);
    EXPECT_FALSE(m_database.inTransaction());
    EXPECT_EQ(progress.range, std::make_pair(0, c.rows));
    EXPECT_EQ(progress.position, c.total);
    EXPECT_EQ(progress.counts[TImportRunProgress::ckTotal], c.total);
    EXPECT_EQ(progress.counts[TImportRunProgress::ckFailure], c.failed);
    EXPECT_EQ(progress.counts[TImportRunProgress::ckSuccess], c.total - c.failed);
    EXPECT_EQ(progress.counts[TImportRunProgress::ckValid], c.total - c.failed);
    EXPECT_EQ(m_database.query("select count(*) from trun").integer(0, 0), c.total - c.failed);
}

INSTANTIATE_TEST_SUITE_P(Runs, ImportRunTest,
                         testing::Values(RunCase{{"EveryRow"}, 3, 0, 0, 3, 0}, RunCase{{"NoRow"}, 0, 0, 0, 0, 0},
                                         RunCase{{"AFailedRow"}, 3, 2, 0, 3, 1},
                                         RunCase{{"StoppedAtTheSecondRow"}, 3, 0, 2, 2, 0}),
                         testsupport::byLabel);

} // namespace
