/*
 * Steps through statements with Cursor and checks when rows are read, what the columns report and
 * how cursors affect each other. The fixture registers sf_read, which adds to a counter for each
 * row it is evaluated on, so a test can see how far a select has run. Selects deliver rows through
 * next(), while statements that change data run when the cursor is opened and report a count.
 * Several tests run the same text again to show that an unfinished or failed cursor leaves nothing
 * behind.
 */
#include "platform/sql/Cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sql/Database.h"
#include "tests/platform/sql/engine/EngineTestSupport.h"
#include "tests/support/LabelledCase.h"

using namespace mavu::sql;
using mavu::sql::test::rowsOf;
using mavu::sql::test::scalar;

namespace {

/// A table of three rows, and a function that counts the rows a statement has read so far.
class CursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.executeScript("create table tnum (l_n number(10), vc_name varchar2(16), d_day date);"
                         "insert into tnum values (1, 'one', to_date('20261201', 'yyyymmdd'));"
                         "insert into tnum values (2, 'two', null);"
                         "insert into tnum values (3, 'three', to_date('20261203', 'yyyymmdd'));"
                         "create sequence seqnum;");
        db.registerFunction("sf_read", 1, [this](Database&, std::span<const Value> args) {
            ++read;
            // Hands its argument back, so a select through sf_read still yields the l_n values.
            return args[0];
        });
    }

    /// The rest of the cursor's rows as lines of '|'-separated values.
    static std::vector<std::string> rest(Cursor& cursor) {
        std::vector<std::string> rows;
        while (cursor.next()) {
            std::string line;
            for (size_t c = 0; c < cursor.columns().size(); ++c)
                line += (c ? "|" : "") + displayText(cursor.value(c), cursor.columns()[c]);
            rows.push_back(line);
        }
        return rows;
    }

    Database db{QStringLiteral(":memory:")};
    int read = 0;
};

TEST_F(CursorTest, ReadsRowsAsItSteps) {
    // No sort: a sorted select reads every row before its first.
    Cursor cursor = db.cursor("select sf_read(l_n) from tnum");
    EXPECT_EQ(read, 0);
    ASSERT_TRUE(cursor.next());
    EXPECT_EQ(read, 1);
    EXPECT_EQ(cursor.value(0).toInt(), 1);
    EXPECT_EQ(rest(cursor), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(read, 3);
    // Asking again after the end keeps giving false and does not start the rows over.
    EXPECT_FALSE(cursor.next());
    EXPECT_EQ(cursor.verb(), Cursor::Verb::Select);
}

TEST_F(CursorTest, DescribesItsColumnsAndTheirDates) {
    Cursor cursor = db.cursor("select l_n, vc_name, d_day, d_day + 1 next_day, sysdate from tnum where l_n = 1");
    std::vector<std::string> columns;
    for (const ColumnInfo& c : cursor.columns())
        columns.push_back(c.name + (c.isDate ? " date" : ""));
    EXPECT_EQ(columns, (std::vector<std::string>{"l_n", "vc_name", "d_day date", "next_day date", "SYSDATE date"}));
    ASSERT_TRUE(cursor.next());
    // The date plus 1 is one day later, 2026-12-01 to 2026-12-02, and the column still counts as a
    // date, which is what makes displayText print it as one.
    EXPECT_EQ(displayText(cursor.value(3), cursor.columns()[3]), "2026-12-02 00:00:00");
}

TEST_F(CursorTest, KeepsItsOwnCopyOfTheBinds) {
    std::optional<Cursor> cursor;
    {
        Binds binds;
        // The binds are destroyed before the first step. Forty characters are too long for the
        // buffer common string classes keep inside the object, so a cursor that only pointed at
        // the text would read freed memory.
        binds.set("name", Value::text(std::string(40, 'x')));
        cursor.emplace(db.cursor("select :name || vc_name from tnum where l_n = 1", binds));
    }
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->value(0).toText(), std::string(40, 'x') + "one");
}

TEST_F(CursorTest, TwoCursorsOnOneTextStepApart) {
    // A row counter numbers each cursor's rows as they are read.
    const char* sql = "select distinct l_n from tnum where rownum <= 3";
    Cursor first = db.cursor(sql);
    Cursor second = db.cursor(sql);
    std::vector<std::string> rows;
    // The two cursors take turns. If they shared one row counter, the fourth read would be
    // numbered 4 and fail rownum <= 3, ending the rows early.
    while (first.next() && second.next())
        rows.push_back(first.value(0).toText() + "/" + second.value(0).toText());
    EXPECT_EQ(rows, (std::vector<std::string>{"1/1", "2/2", "3/3"}));
    EXPECT_EQ(rowsOf(db, sql), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(CursorTest, AStatementLeftHalfReadRunsAgainWhole) {
    {
        Cursor cursor = db.cursor("select l_n from tnum order by l_n");
        // The cursor goes out of scope after one of three rows; the same text must then start
        // again at row 1, not go on at row 2.
        ASSERT_TRUE(cursor.next());
    }
    EXPECT_EQ(rowsOf(db, "select l_n from tnum order by l_n"), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(CursorTest, AFailingStepRaisesAndLeavesTheStatementReusable) {
    // Row 1 decodes to itself and converts. Row 2 decodes to 'x', which is no number, so the error
    // comes on the second step, not on opening.
    const char* sql = "select to_number(decode(l_n, 2, 'x', l_n)) from tnum";
    Cursor cursor = db.cursor(sql);
    ASSERT_TRUE(cursor.next());
    EXPECT_THROW(cursor.next(), SqlError);
    // After the error the cursor is at its end: it neither raises again nor goes on to row 3.
    EXPECT_FALSE(cursor.next());
    EXPECT_THROW(db.query(sql), SqlError);
    EXPECT_EQ(scalar(db, "select count(*) from tnum"), 3);
}

TEST_F(CursorTest, ASelectDrawingSequenceValuesHoldsItsRows) {
    Cursor cursor = db.cursor("select seqnum.nextval, l_n from tnum order by l_n");
    EXPECT_EQ(rest(cursor), (std::vector<std::string>{"1|1", "2|2", "3|3"}));
    EXPECT_FALSE(db.inTransaction());
    // The three rows drew 1 to 3, so 4 here shows that the cursor used exactly one value per row.
    EXPECT_EQ(scalar(db, "select seqnum.nextval from dual"), 4);
}

struct ChangeCase : testsupport::LabelledCase {
    const char* sql;
    Cursor::Verb verb;
    // Rows changed by the statement, while rowsAfter is the size of the table afterwards: the
    // update of two rows still leaves 3.
    int64_t changes;
    int64_t rowsAfter;
};

class CursorChangeTest : public CursorTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(CursorChangeTest, RunsAtOnceAndCountsTheRowsChanged) {
    const ChangeCase& c = GetParam();
    Cursor cursor = db.cursor(c.sql);
    EXPECT_EQ(cursor.verb(), c.verb);
    // Read before any call of next(), so the statement must already have run when the cursor was
    // opened.
    EXPECT_EQ(cursor.changes(), c.changes);
    EXPECT_TRUE(cursor.columns().empty());
    EXPECT_FALSE(cursor.next());
    EXPECT_EQ(scalar(db, "select count(*) from tnum"), c.rowsAfter);
}

// In the block case the delete removes one row and the update then touches the two left. The
// expected 2 is the update's count alone, not the sum of 3.
INSTANTIATE_TEST_SUITE_P(
    Statements, CursorChangeTest,
    ::testing::Values(
        ChangeCase{{"Insert"}, "insert into tnum (l_n) values (4)", Cursor::Verb::Insert, 1, 4},
        ChangeCase{{"InsertSelect"}, "insert into tnum (l_n) select l_n + 10 from tnum", Cursor::Verb::Insert, 3, 6},
        ChangeCase{{"Update"}, "update tnum set vc_name = 'x' where l_n > 1", Cursor::Verb::Update, 2, 3},
        ChangeCase{{"UpdateOfNone"}, "update tnum set vc_name = 'x' where l_n > 9", Cursor::Verb::Update, 0, 3},
        ChangeCase{{"Delete"}, "delete from tnum where l_n = 3", Cursor::Verb::Delete, 1, 2},
        ChangeCase{{"BlockCountsItsLastStatement"},
                   "begin delete from tnum where l_n = 3; update tnum set l_n = l_n; end;",
                   Cursor::Verb::Block,
                   2,
                   2},
        ChangeCase{{"Ddl"}, "create table tother (l_x number(10))", Cursor::Verb::Other, 0, 3}),
    testsupport::byLabel);

} // namespace
