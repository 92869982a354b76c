#include "platform/sql/ResultSet.h"

#include <gtest/gtest.h>

#include <string>

using namespace mavu::sql;

namespace {

// Rows of an integer, a text whose length grows with the row, and a real, read back after the
// whole result was built: enough rows that the cells and the texts fill many blocks, with one
// text longer than a text block and empty texts (NULL) among them.
class ResultSetBlocksTest : public ::testing::Test {
protected:
    static constexpr size_t kRows = 20000;
    static std::string textOf(size_t row) {
        return row == 7 ? std::string(300 * 1024, 'x') : std::string(row % 50, char('a' + row % 26));
    }
    void SetUp() override {
        for (const char* name : {"l_id", "vc_name", "en_amount"}) {
            rows.addColumn(ColumnInfo{name, "", Value::Type::Null});
        }
        for (size_t row = 0; row < kRows; ++row) {
            rows.appendInteger(int64_t(row));
            const std::string text = textOf(row);
            rows.appendText(text.data(), text.size());
            rows.appendReal(double(row) / 4);
        }
    }
    ResultSet rows;
};

TEST_F(ResultSetBlocksTest, EveryCellReadsBackAsItWasAppended) {
    ASSERT_EQ(rows.rowCount(), kRows);
    for (size_t row = 0; row < kRows; ++row) {
        ASSERT_EQ(rows.integer(row, 0), int64_t(row)) << row;
        const std::string text = textOf(row);
        ASSERT_EQ(rows.isNull(row, 1), text.empty()) << row;
        ASSERT_EQ(rows.text(row, 1), text) << row;
        ASSERT_EQ(rows.real(row, 2), double(row) / 4) << row;
    }
}

TEST_F(ResultSetBlocksTest, ACopyReadsTheSameCells) {
    const ResultSet copy = rows;
    for (size_t row : {size_t(0), size_t(7), size_t(8191), size_t(kRows - 1)}) {
        EXPECT_EQ(copy.text(row, 1), textOf(row)) << row;
        EXPECT_EQ(copy.integer(row, 0), int64_t(row)) << row;
    }
}

TEST(ResultSetWideTest, AWideIntegerReadsBackAsANumberWithItsDigits) {
    ResultSet rows;
    rows.addColumn(ColumnInfo{"en_big", "", Value::Type::Null});
    const std::string digits = "-12345678901234567890123";
    rows.appendExactNumber(digits.data(), digits.size());
    rows.appendReal(2.5);
    const ResultSet copy = rows;
    for (const ResultSet* r : {static_cast<const ResultSet*>(&rows), &copy}) {
        EXPECT_EQ(r->type(0, 0), Value::Type::Real);
        EXPECT_EQ(r->value(0, 0), Value::exactNumber(digits));
        EXPECT_EQ(r->value(0, 0).toText(), digits);
        EXPECT_DOUBLE_EQ(r->real(0, 0), -12345678901234567890123.0);
        EXPECT_EQ(r->integer(0, 0), INT64_MIN);
        EXPECT_TRUE(r->text(0, 0).empty());
        EXPECT_EQ(r->value(1, 0), Value::real(2.5));
    }
}

// Results of a few rows live in their first, growing blocks: a copy and a move read the same cells.
TEST(ResultSetGrowthTest, CopiesAndMovesOfSmallResultsReadTheSameCells) {
    for (const size_t rowCount : {size_t(1), size_t(3), size_t(40), size_t(3000)}) {
        ResultSet built;
        built.addColumn(ColumnInfo{"l_id", "", Value::Type::Null});
        built.addColumn(ColumnInfo{"vc_name", "", Value::Type::Null});
        const auto textOf = [](size_t row) { return std::string(1 + row % 40, char('a' + row % 26)); };
        for (size_t row = 0; row < rowCount; ++row) {
            built.appendInteger(int64_t(row));
            const std::string text = textOf(row);
            built.appendText(text.data(), text.size());
        }
        const ResultSet copy = built;
        const ResultSet moved = std::move(built);
        for (const ResultSet* rows : {&copy, &moved}) {
            ASSERT_EQ(rows->rowCount(), rowCount);
            for (size_t row = 0; row < rowCount; ++row) {
                ASSERT_EQ(rows->integer(row, 0), int64_t(row)) << rowCount << " rows, row " << row;
                ASSERT_EQ(rows->text(row, 1), textOf(row)) << rowCount << " rows, row " << row;
            }
        }
    }
}

// The first texts share the first cells' allocation unless the first text is longer than it holds.
TEST(ResultSetGrowthTest, AFirstTextOfAnyLengthReadsBack) {
    for (const size_t firstLength : {size_t(1), size_t(511), size_t(512), size_t(513), size_t(5000)}) {
        ResultSet rows;
        rows.addColumn(ColumnInfo{"vc_name", "", Value::Type::Null});
        const auto textOf = [firstLength](size_t row) {
            return std::string(row == 0 ? firstLength : 1 + row % 30, char('a' + row % 26));
        };
        for (size_t row = 0; row < 100; ++row) {
            rows.appendText(textOf(row).data(), textOf(row).size());
        }
        for (size_t row = 0; row < rows.rowCount(); ++row) {
            ASSERT_EQ(rows.text(row, 0), textOf(row)) << firstLength << ", row " << row;
        }
    }
}

// A copy and a result moved from go on taking texts: the copy after its last text, the emptied one anew.
TEST(ResultSetGrowthTest, CopiesAndEmptiedResultsTakeFurtherTexts) {
    ResultSet built;
    built.addColumn(ColumnInfo{"vc_name", "", Value::Type::Null});
    const auto textOf = [](size_t row) { return std::string(1 + row * 7 % 45, char('a' + row % 26)); };
    for (size_t row = 0; row < 100; ++row) {
        built.appendText(textOf(row).data(), textOf(row).size());
    }
    ResultSet copy = built;
    ResultSet moved = std::move(built);
    built.addColumn(ColumnInfo{"vc_name", "", Value::Type::Null});
    for (ResultSet* rows : {&copy, &moved, &built}) {
        const size_t first = rows->rowCount();
        for (size_t row = first; row < first + 200; ++row) {
            rows->appendText(textOf(row).data(), textOf(row).size());
        }
        for (size_t row = 0; row < rows->rowCount(); ++row) {
            ASSERT_EQ(rows->text(row, 0), textOf(row)) << row;
        }
    }
}

} // namespace
