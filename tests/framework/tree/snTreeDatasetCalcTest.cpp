/*
 * Checks the tree dataset's calculated fields and its field-definition event. One OnCalcFields
 * handler serves two kinds of field: a calculated one, worked out afresh for the current record,
 * and an internal-calculated one, worked out in a pass over the rows at opening and kept in them.
 * The handler tells the two situations apart by the root's CurrentRow. Editing ties them together,
 * since a new amount shows at once in the first kind and reaches the row for the second only on
 * Post.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "framework/tree/snTreeDataset.h"
#include "platform/base/MavuError.h"
#include "tests/framework/TreeFixture.h"

namespace {

// Returns the message of a MavuError, or a marker text when nothing was thrown, so that a missing
// error shows up as a failed comparison. Exceptions of other types pass through.
QString messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const MavuError& error) {
        return error.message();
    }
    return QStringLiteral("<no error>");
}

// The fixture's source columns and an empty en_half, the source of the internal-calculated field.
class RowsWithHalf : public TQmDataSet {
protected:
    mavu::sql::ResultSet openResult() override {
        mavu::sql::ResultSet result;
        for (const char* column : {"vc_code", "en_amount", "vc_kind", "en_half"}) {
            result.addColumn({column, ""});
        }
        // Values are appended in column order, four per row. en_half is null in both, so any half
        // found in a row later must come from the handler.
        for (const auto& [code, amount] : {std::pair{"xa", 10.0}, std::pair{"abc", 20.0}}) {
            result.appendText(code, std::strlen(code));
            result.appendReal(amount);
            result.appendText("A", 1);
            result.appendNull();
        }
        return result;
    }
};

// Group "g" over xa and abc (10, 20), expanded, with a calculated en_double (twice the amount,
// computed for each record) and an internal-calculated en_half (half of it, data rows only).
class CalcFields : public testing::Test {
protected:
    // The source, the expand flag and the handler are all set before a test calls Open, because
    // opening reads the rows and runs the first calculation.
    CalcFields() : f({}, {{QStringLiteral("g"), {1, 2}}}) {
        doubled = f.tree.AddField(QStringLiteral("en_double"), ftFloat);
        doubled->FieldKind = fkCalculated;
        half = f.tree.AddField(QStringLiteral("en_half"), ftFloat);
        half->FieldKind = fkInternalCalc;
        f.tree.setQueryData(&source);
        f.tree.setDefaulExpandFlag(efExpand);
        f.tree.OnCalcFields = [this](TsnTreeDataSet*) {
            // The pass over the rows at opening visits each row as the root's CurrentRow.
            const bool rowPass = f.tree.RootNode()->CurrentRow != nullptr;
            preCalcRows += rowPass ? 1 : 0;
            if (!rowPass) {
                doubled->setValue(f.amount->AsFloat() * 2);
            }
            // A group row has no code, so it gets no half, while its doubled amount is still
            // computed.
            if (!f.code->AsString().isEmpty()) {
                half->setValue(f.amount->AsFloat() / 2);
            }
        };
    }
    // The text the row of record `recNo` keeps for `field`.
    QString rowText(int recNo, TTreeField* field) {
        // Record numbers start at 1 and visible nodes at 0, hence the subtraction.
        return f.tree.RootNode()->GetNodeText(f.tree.RootNode()->GetVisibleNode(recNo - 1), field);
    }

    // Declared before the fixture, so it is destroyed after the tree that holds its address.
    RowsWithHalf source;
    TreeFixture f;
    TTreeField* doubled;
    TTreeField* half;
    int preCalcRows = 0;
};

TEST_F(CalcFields, CalculatedFieldsAreComputedForEachRecordRead) {
    f.tree.Open();
    // The first record is the group, whose amount is 10 + 20, so its double is 60.
    EXPECT_EQ(doubled->AsFloat(), 60);
    f.tree.Next();
    EXPECT_EQ(doubled->AsFloat(), 20);
    f.tree.Next();
    EXPECT_EQ(doubled->AsFloat(), 40);
    // Row index 1 is the second record, xa. Reading another row gives its own value, 20, and must
    // leave the current record's 40 in place.
    TTreeRowData* first = f.tree.RootNode()->GetRowData(1);
    EXPECT_EQ(f.tree.GetFloatOfRow(doubled, first), 20);
    EXPECT_EQ(doubled->AsFloat(), 40);
    EXPECT_EQ(messageOf([&] { doubled->setValue(1); }), QStringLiteral("Dataset not in edit or insert mode"));
}

TEST_F(CalcFields, InternalCalculatedFieldsAreComputedOncePerRowAtOpeningAndKeptInTheRows) {
    f.tree.Open();
    // Three rows are visited: the group and its two records.
    EXPECT_EQ(preCalcRows, 3);
    EXPECT_EQ(rowText(2, half), QStringLiteral("5"));
    EXPECT_EQ(rowText(3, half), QStringLiteral("10"));
    EXPECT_TRUE(rowText(1, half).isEmpty());
    f.tree.Close();
    preCalcRows = 0;
    // With this flag off, opening skips the pass over the rows altogether.
    f.tree.InnerPreCalcAll = false;
    f.tree.Open();
    EXPECT_EQ(preCalcRows, 0);
}

TEST_F(CalcFields, AnEditRecalculatesAndPostsTheInternalValuesToTheRow) {
    f.tree.Open();
    f.tree.Next();
    f.tree.Edit();
    EXPECT_EQ(doubled->AsFloat(), 20);
    // The edit recalculates at once, giving 2 * 16 = 32, but the row still holds the old half, 5.
    // Post writes both the new amount and its half, 8, into the row.
    f.amount->setValue(16);
    EXPECT_EQ(doubled->AsFloat(), 32);
    EXPECT_EQ(rowText(2, half), QStringLiteral("5"));
    f.tree.Post();
    EXPECT_EQ(rowText(2, half), QStringLiteral("8"));
    EXPECT_EQ(rowText(2, f.amount), QStringLiteral("16"));
    EXPECT_EQ(doubled->AsFloat(), 32);
    f.tree.Edit();
    f.amount->setValue(50);
    // Cancel drops the 50 and recalculates from the posted 16, so the double is 32 again rather
    // than 100.
    f.tree.Cancel();
    EXPECT_EQ(doubled->AsFloat(), 32);
}

TEST(InitFields, TheDefinitionsAreKeptAsideAndAFailureLeavesTheTreeClosed) {
    TreeFixture f({{"xa", 10, "A"}}, {{QStringLiteral("g"), {1}}});
    bool fail = true;
    // Captures the flag by reference, so the same handler fails on the first Open and succeeds on
    // the second.
    f.tree.OnInitFields = [&fail](const TAddFieldProc& add) {
        add(QStringLiteral("vc_extra"), ftString, true, 12, fkData);
        if (fail) {
            throw MavuError(QStringLiteral("no defs"));
        }
    };
    // The message lists the tree's four fields; the handler's own text, "no defs", does not appear
    // in it.
    EXPECT_EQ(
        messageOf([&] { f.tree.Open(); }),
        QStringLiteral("InternalOpen Error:InternalInitFieldDefs Error[4]\r\ncaption;vc_code;en_amount;vc_kind;"));
    EXPECT_FALSE(f.tree.Active());
    fail = false;
    f.tree.Open();
    EXPECT_EQ(f.tree.RecordCount(), 1);
    // The handler ran on both openings, yet one definition is left, so the failed attempt does not
    // pile up. It is only kept aside: the tree still has four fields.
    ASSERT_EQ(f.tree.InitFieldDefs().size(), 1u);
    EXPECT_EQ(f.tree.InitFieldDefs()[0].Name, QStringLiteral("vc_extra"));
    EXPECT_EQ(f.tree.InitFieldDefs()[0].Size, 12);
    EXPECT_TRUE(f.tree.InitFieldDefs()[0].Required);
    EXPECT_EQ(f.tree.FieldCount(), 4);
}

} // namespace
