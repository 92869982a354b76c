/*
 * Queries the Oracle dictionary views over a small schema and compares whole results as text
 * lines. SetUp creates one table with a column of each kind the views must describe, plus a
 * sequence, in a new in-memory database for every test. The tables are created in lower case,
 * while the views report names in upper case, so the filters use 'TFUND'.
 */
#include <gtest/gtest.h>

#include "platform/sql/Database.h"
#include "tests/platform/sql/engine/EngineTestSupport.h"

using namespace mavu::sql;
using mavu::sql::test::rowsOf;

namespace {

class DictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.executeScript("create table tfund (l_fund_id number(10) not null, vc_fund_name varchar2(32), "
                         "c_status char(1), d_setup date, en_share number(15,2), en_ratio number); "
                         "create sequence seqfund;");
    }
    Database db{QStringLiteral(":memory:")};
};

TEST_F(DictionaryTest, UserTabColumnsDescribesColumnsAsOracle) {
    // The length of a NUMBER is 22 whatever its precision. number(10) reports scale 0, while a
    // bare number reports NULL for both precision and scale.
    EXPECT_EQ(rowsOf(db, "select column_id, column_name, data_type, data_length, data_precision, data_scale, "
                         "nullable from user_tab_columns where table_name = 'TFUND' order by column_id"),
              (std::vector<std::string>{
                  "1|L_FUND_ID|NUMBER|22|10|0|N",
                  "2|VC_FUND_NAME|VARCHAR2|32|NULL|NULL|Y",
                  "3|C_STATUS|CHAR|1|NULL|NULL|Y",
                  "4|D_SETUP|DATE|7|NULL|NULL|Y",
                  "5|EN_SHARE|NUMBER|22|15|2|Y",
                  "6|EN_RATIO|NUMBER|22|NULL|NULL|Y",
              }));
}

TEST_F(DictionaryTest, OtherViewsFollowTheSameColumns) {
    EXPECT_EQ(rowsOf(db, "select owner, column_name from all_tab_columns where table_name = upper('tfund') "
                         "and column_id = 2"),
              std::vector<std::string>{"MAVU|VC_FUND_NAME"});
    // This view puts scale before precision, so number(15,2) reads 2|15 here and 15|2 in
    // user_tab_columns.
    EXPECT_EQ(rowsOf(db, "select * from col where tname = 'TFUND' and colno in (1, 2, 5) order by colno"),
              (std::vector<std::string>{"TFUND|1|L_FUND_ID|NUMBER|22|0|10|NOT NULL",
                                        "TFUND|2|VC_FUND_NAME|VARCHAR2|32|NULL|NULL|NULL",
                                        "TFUND|5|EN_SHARE|NUMBER|22|2|15|NULL"}));
    // The view has to exist for the query to run at all; it just has no row for a table.
    EXPECT_TRUE(rowsOf(db, "select * from user_synonyms where synonym_name = 'TFUND'").empty());
}

TEST_F(DictionaryTest, ListsNewTablesAndViewsButNotTheEnginesOwn) {
    db.execute("create view vfund as select l_fund_id from tfund");
    // The dictionary has one row per column, hence the distinct. The sequence from SetUp must not
    // show up as a table.
    EXPECT_EQ(rowsOf(db, "select distinct table_name from user_tab_columns order by table_name"),
              (std::vector<std::string>{"TFUND", "VFUND"}));
}

TEST_F(DictionaryTest, ViewsHoldAfterTheTransactionThatFirstReadThemRollsBack) {
    // The connection makes its views when a text first names one, here inside the transaction.
    db.begin();
    EXPECT_EQ(rowsOf(db, "select count(*) from col where tname = 'TFUND'"), std::vector<std::string>{"6"});
    db.rollback();
    // The rollback may undo whatever the first query created, so the views must be usable again
    // here. The count is 6 because tfund has six columns.
    EXPECT_EQ(rowsOf(db, "select count(*) from col where tname = 'TFUND'"), std::vector<std::string>{"6"});
}

} // namespace
