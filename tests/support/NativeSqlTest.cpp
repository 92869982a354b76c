// The backend's own texts behind the test helpers: which writes a refusal refuses, and with what message; a
// refusal lifted, writes skipped, tables dropped, widened and copied, a sequence's next value set; on either
// backend.
#include "tests/support/NativeSql.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/sql/Database.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/SchemaDatabase.h"

namespace {

using testsupport::Write;

// Gives each test a new database with a table of two rows that differ in what refusals can match:
// row 1 has a plain code and a null date, row 2 a code with a quote and a date. The helpers
// install triggers through m_db, and the tests then write through the same connection.
class NativeSqlTest : public testing::Test {
protected:
    void SetUp() override {
        MAVU_SKIP_WITHOUT_SERVER();
        ASSERT_TRUE(m_dir.isValid());
        m_store = std::make_unique<testsupport::TestDatabase>(m_dir.filePath(QStringLiteral("native.db")),
                                                              QStringList(), testsupport::Contents::Empty);
        // Opens the database at the location m_store reports, so m_store has to be built before
        // it.
        m_db = std::make_unique<mavu::sql::Database>(m_store->location());
        testsupport::createTables(*m_db, "create table tnative (l_id number(10), vc_code varchar2(10), d_stamp date);");
        m_db->execute("insert into tnative values (1, 'A', null)");
        m_db->execute("insert into tnative values (2, 'O''B', sysdate)");
    }

    // Returns one line per row, its values joined by bars, so that a whole result compares with a
    // list of strings. No rows give an empty list.
    std::vector<std::string> rows(const std::string& sql) {
        const mavu::sql::ResultSet result = m_db->query(sql);
        std::vector<std::string> lines;
        for (size_t r = 0; r < result.rowCount(); ++r) {
            std::string line;
            for (size_t c = 0; c < result.columnCount(); ++c)
                line += (c > 0 ? "|" : "") + result.value(r, c).toText();
            lines.push_back(line);
        }
        return lines;
    }
    // The date comes from sysdate and differs from run to run, so nvl2 reduces it to x when set
    // and - when null. The order by keeps the lines comparable: at the start they are "1|A|-" and
    // "2|O'B|x".
    std::vector<std::string> stored() {
        return rows("select l_id, vc_code, nvl2(d_stamp, 'x', '-') from tnative order by l_id");
    }

    // Members are destroyed in reverse order: the connection closes first, then the store goes,
    // and the directory that holds its file goes last.
    QTemporaryDir m_dir;
    std::unique_ptr<testsupport::TestDatabase> m_store;
    std::unique_ptr<mavu::sql::Database> m_db;
};

// Both statements run against the two starting rows with the refusal in place; `passed` must write
// exactly one row, as the test checks the count.
struct RefusalCase : testsupport::LabelledCase {
    testsupport::Refusal refusal;
    const char* refused;
    const char* passed;
};

class RefusalTest : public NativeSqlTest, public testing::WithParamInterface<RefusalCase> {};

// The statement the refusal describes fails with its message and changes nothing; its neighbour passes.
TEST_P(RefusalTest, RefusesOnlyTheWritesItDescribes) {
    testsupport::refuse(*m_db, GetParam().refusal);
    // Taken after the trigger is made and before the refused write, so a difference below can come
    // only from that write.
    const std::vector<std::string> before = stored();
    try {
        m_db->execute(GetParam().refused);
        ADD_FAILURE() << "not refused: " << GetParam().refused;
    } catch (const mavu::sql::SqlError& e) {
        // Looks for the message within the error's text, which leaves room for words added around
        // it.
        EXPECT_NE(std::string(e.what()).find(GetParam().refusal.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(stored(), before);
    // A count of 1 also rules out a write that was passed over without an error.
    EXPECT_EQ(m_db->execute(GetParam().passed), 1) << GetParam().passed;
}

// Each pair differs in just what its refusal looks at. In ATextWithAQuote the update of row 2
// changes only l_id, so the new row still holds O'B and is refused, while row 1 holds A and
// passes. In OnlyUpdatesSettingTheColumn both statements update row 2, and only the column they
// set tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    testing::Values(
        RefusalCase{{"EveryInsert"},
                    {.table = "tnative", .write = Write::Insert},
                    "insert into tnative values (3, 'C', null)",
                    "update tnative set vc_code = 'C' where l_id = 1"},
        RefusalCase{{"BothColumnsMustMatch"},
                    {.table = "tnative", .write = Write::Insert, .where = {{"l_id", 3}, {"vc_code", "C"}}},
                    "insert into tnative values (3, 'C', null)",
                    "insert into tnative values (3, 'D', null)"},
        RefusalCase{{"ATextWithAQuote"},
                    {.table = "tnative", .write = Write::Update, .where = {{"vc_code", "O'B"}}, .message = "quoted"},
                    "update tnative set l_id = 4 where l_id = 2",
                    "update tnative set l_id = 4 where l_id = 1"},
        RefusalCase{{"ANullColumn"},
                    {.table = "tnative", .write = Write::Update, .where = {{"d_stamp", testsupport::Null{}}}},
                    "update tnative set vc_code = 'C' where l_id = 1",
                    "update tnative set vc_code = 'C' where l_id = 2"},
        RefusalCase{{"AColumnNotNull"},
                    {.table = "tnative", .write = Write::Update, .where = {{"d_stamp", testsupport::NotNull{}}}},
                    "update tnative set vc_code = 'C' where l_id = 2",
                    "update tnative set vc_code = 'C' where l_id = 1"},
        RefusalCase{{"OnlyUpdatesSettingTheColumn"},
                    {.table = "tnative", .write = Write::Update, .setting = "d_stamp"},
                    "update tnative set d_stamp = null where l_id = 2",
                    "update tnative set vc_code = 'C' where l_id = 2"},
        RefusalCase{{"ADeleteMatchesTheOldRow"},
                    {.table = "tnative", .write = Write::Delete, .where = {{"l_id", 1}}},
                    "delete from tnative where l_id = 1",
                    "delete from tnative where l_id = 2"}),
    testsupport::byLabel);

// Two refusals can stand on one table because the kind of write is part of the trigger's name.
// Lifting one must leave the other, so the delete still throws and row 1 stays, with its new code.
TEST_F(NativeSqlTest, ALiftedRefusalLetsTheWritesThroughAndLeavesTheOthers) {
    testsupport::refuse(*m_db, {.table = "tnative", .write = Write::Update});
    testsupport::refuse(*m_db, {.table = "tnative", .write = Write::Delete});
    testsupport::lift(*m_db, "tnative", Write::Update);
    EXPECT_EQ(m_db->execute("update tnative set vc_code = 'C' where l_id = 1"), 1);
    EXPECT_THROW(m_db->execute("delete from tnative where l_id = 1"), mavu::sql::SqlError);
    EXPECT_EQ(stored(), (std::vector<std::string>{"1|C|-", "2|O'B|x"}));
}

// The update has no condition and would reach both rows, yet it reports 0. The insert shows that
// the skip holds for updates alone.
TEST_F(NativeSqlTest, SkippedUpdatesChangeNoRowAndFailNothing) {
    testsupport::skip(*m_db, "tnative", Write::Update);
    EXPECT_EQ(m_db->execute("update tnative set vc_code = 'C'"), 0);
    EXPECT_EQ(m_db->execute("insert into tnative values (3, 'D', null)"), 1);
    EXPECT_EQ(stored(), (std::vector<std::string>{"1|A|-", "2|O'B|x", "3|D|-"}));
}

// The extra column is added to the copy, and the copy is read after one insert: a single line
// proves that no row of tnative came along.
TEST_F(NativeSqlTest, TablesAreDroppedWidenedAndCopiedEmpty) {
    testsupport::copyEmptyTable(*m_db, "tnative", "tcopy");
    testsupport::addTextColumn(*m_db, "tcopy", "vc_extra");
    m_db->execute("insert into tcopy (l_id, vc_code, vc_extra) values (5, 'E', 'more')");
    EXPECT_EQ(rows("select l_id, vc_code, vc_extra from tcopy"), std::vector<std::string>{"5|E|more"});
    testsupport::dropTable(*m_db, "tnative");
    EXPECT_THROW(m_db->query("select l_id from tnative"), mavu::sql::SqlError);
    // The table is already gone, so the backend refuses the second drop and runNative turns its
    // error into a std::runtime_error naming the statement.
    EXPECT_THROW(testsupport::dropTable(*m_db, "tnative"), std::runtime_error);
}

// The first draw gives the start value 5. After the change the sequence must give 100 itself, not
// 101, and then count on by its increment of 1.
TEST_F(NativeSqlTest, ASequenceDrawsOnFromTheNextValueSet) {
    testsupport::createTables(*m_db, "create sequence seqnative start with 5 increment by 1 nocache;");
    EXPECT_EQ(rows("select seqnative.nextval from dual"), std::vector<std::string>{"5"});
    testsupport::setSequenceNext(*m_db, "seqnative", 100);
    EXPECT_EQ(rows("select seqnative.nextval from dual"), std::vector<std::string>{"100"});
    EXPECT_EQ(rows("select seqnative.nextval from dual"), std::vector<std::string>{"101"});
}

} // namespace
