/*
 * Checks how a tree row keeps its field values in one buffer and how check marks spread through
 * the nodes. The tree's buffer definitions give the starting layout, and each row copies it into
 * slots of its own that can later grow. Values go in and come out as text, converted by field
 * type, with a state kept beside each. The check test builds real nodes and reads both the stored
 * and the worked-out state.
 */
#include "framework/tree/snInterCore.h"

#include <gtest/gtest.h>

#include "framework/tree/snTreeDataset.h"
#include "platform/base/MavuError.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// A tree dataset with one field of each slot kind, bound (companions and defs made) without a source.
class RowBuffers : public testing::Test {
protected:
    // The fields must be added before BuildTree, which makes the definitions the rows are laid out
    // from. Their order here is the order of the slots, so the offsets expected below depend on
    // it.
    void SetUp() override {
        caption = tree.AddField(QStringLiteral("caption"), ftString, 60);
        text = tree.AddField(QStringLiteral("vc_text"), ftString, 40);
        count = tree.AddField(QStringLiteral("l_count"), ftInteger);
        flag = tree.AddField(QStringLiteral("c_flag"), ftBoolean);
        rate = tree.AddField(QStringLiteral("en_rate"), ftFloat);
        small = tree.AddField(QStringLiteral("l_small"), ftSmallint);
        rate->ReadOnly = true;
        tree.RootNode()->BuildTree();
    }

    TsnTreeDataSet tree;
    TTreeField* caption;
    TTreeField* text;
    TTreeField* count;
    TTreeField* flag;
    TTreeField* rate;
    TTreeField* small;
};

// Slots follow one another without gaps: the third starts at 25 + 25 = 50, and the six add up to
// 85. A slot is larger than its value; the boolean has size 1 but takes 6.
TEST_F(RowBuffers, DefsLaySlotsOutBySize) {
    const TFieldBufferDefs& defs = tree.BufferDefs();
    ASSERT_EQ(defs.Items.size(), 6U);
    EXPECT_EQ(defs.Items[2]->Offset, 50);
    EXPECT_EQ(defs.Items[3]->Size, 1);
    EXPECT_EQ(defs.TotalSize, 25 + 25 + 9 + 6 + 13 + 7);
    EXPECT_EQ(defs.FindDef(rate), defs.Items[4].get());
}

TEST_F(RowBuffers, ALongTextGrowsOnlyItsOwnRowsSlot) {
    TTreeRowData row(cmInitCreate, &tree);
    TTreeRowData other(cmInitCreate, &tree);
    // The number fields are filled before the text grows, so reading them back afterwards proves
    // that their bytes moved along with their slots.
    row.SetFieldText(count, QStringLiteral("42"));
    row.SetFieldText(rate, QStringLiteral("2.5"));
    row.SetFieldText(text, QStringLiteral("short"));
    other.SetFieldText(text, QStringLiteral("short"));
    const QString thirty = QStringLiteral("123456789012345678901234567890");
    row.SetFieldText(text, thirty);
    // Thirty characters need a capacity of 31 in place of 20, so the buffer grows by 11 and the
    // slot of l_count moves from 50 to 61. The shared definitions and the other row keep the old
    // layout.
    EXPECT_EQ(row.GetFieldSlot(text).Capacity, 31);
    EXPECT_EQ(row.GetFieldSlot(count).Offset, tree.BufferDefs().Items[2]->Offset + 11);
    EXPECT_EQ(row.Buffer.size(), tree.BufferDefs().TotalSize + 11);
    EXPECT_EQ(row.GetFieldText(text), thirty);
    EXPECT_EQ(row.GetFieldText(count), QStringLiteral("42"));
    EXPECT_EQ(row.GetFieldText(rate), QStringLiteral("2.5"));
    EXPECT_EQ(other.GetFieldSlot(text).Capacity, 20);
    EXPECT_EQ(other.GetFieldText(text), QStringLiteral("short"));
}

struct SlotCase : LabelledCase {
    const char* field;
    const char* stored;
    const char* read;
    bool null;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SlotTexts : public RowBuffers, public testing::WithParamInterface<SlotCase> {};

TEST_P(SlotTexts, ReadBackByType) {
    const SlotCase& c = GetParam();
    TTreeRowData row(cmInitCreate, &tree);
    TTreeField* field = tree.FieldByName(QString::fromUtf8(c.field));
    row.SetFieldText(field, QString::fromUtf8(c.stored));
    EXPECT_EQ(row.GetFieldText(field), QString::fromUtf8(c.read));
    EXPECT_EQ(row.IsFieldNull(field), c.null);
    // Holds for the empty texts too: a field set to null counts as loaded, which is not the same
    // as never filled.
    EXPECT_TRUE(row.IsFieldLoaded(field));
}

// Stored and read text can differ: a boolean given as 1 or false reads back as True or False. An
// empty text makes a number field null instead of zero.
INSTANTIATE_TEST_SUITE_P(Types, SlotTexts,
                         testing::Values(SlotCase{{"integer"}, "l_count", "-7", "-7", false},
                                         SlotCase{{"empty_integer_is_null"}, "l_count", "", "", true},
                                         SlotCase{{"smallint"}, "l_small", "-300", "-300", false},
                                         SlotCase{{"boolean_from_number"}, "c_flag", "1", "True", false},
                                         SlotCase{{"boolean_from_text"}, "c_flag", "false", "False", false},
                                         SlotCase{{"float"}, "en_rate", "1234.5", "1234.5", false},
                                         SlotCase{{"empty_float_is_null"}, "en_rate", "", "", true},
                                         SlotCase{{"chinese_text"}, "vc_text", "全部汇总", "全部汇总", false}),
                         byLabel);

// A number must use up the whole text: "12a" throws and is not read as 12.
TEST_F(RowBuffers, ATextThatIsNoNumberIsRefused) {
    TTreeRowData row(cmInitCreate, &tree);
    EXPECT_THROW(row.SetFieldText(count, QStringLiteral("12a")), MavuError);
    EXPECT_THROW(row.SetFieldText(rate, QStringLiteral("x")), MavuError);
}

TEST_F(RowBuffers, StatesAndClearing) {
    TTreeRowData row(cmInitCreate, &tree);
    row.SetFieldText(text, QStringLiteral("kept"));
    row.SetFieldText(rate, QStringLiteral("3"));
    // State 2 marks a changed field. Clearing takes the state back to 0 along with the value.
    row.MarkFieldDirty(rate);
    EXPECT_EQ(row.GetFieldState(rate), 2);
    EXPECT_TRUE(row.IsFieldReadOnly(rate));
    EXPECT_FALSE(row.IsFieldReadOnly(text));
    // Only rate is read-only, so it alone is reset; the writable text keeps its value until
    // ClearAllFields.
    row.ClearReadOnlyFields();
    EXPECT_EQ(row.GetFieldState(rate), 0);
    EXPECT_TRUE(row.IsFieldLoaded(text));
    EXPECT_EQ(row.GetFieldText(text), QStringLiteral("kept"));
    row.ClearAllFields();
    EXPECT_EQ(row.GetFieldText(text), QString());
    EXPECT_EQ(row.GetFieldState(text), 0);
}

TEST_F(RowBuffers, CheckingANodeChecksItsSubtreeAndUnsettlesItsAncestors) {
    TDBTreeNode* root = tree.RootNode();
    TsnTreeNode* group = root->AddRowNode(nullptr, QStringLiteral("g"));
    std::vector<TsnTreeNode*> children;
    for (int i = 0; i < 3; ++i) {
        children.push_back(root->AddRowNode(group, QStringLiteral("d"), i + 1));
    }
    int events = 0;
    // Counts one event per call that changes something, not one per node touched.
    tree.OnNodeCheckChange = [&events](TsnTreeNode*) { ++events; };
    SetNodeChecked(children[0]->RowData.get(), true);
    EXPECT_EQ(events, 1);
    // The ancestor's stored state is only marked as unsettled with -2. NodeCheckState works out
    // the real answer, here -1, because one of three children is checked.
    EXPECT_EQ(group->RowData->CheckState, -2);
    EXPECT_EQ(NodeCheckState(group->RowData.get()), -1);
    SetNodeChecked(group->RowData.get(), true);
    EXPECT_EQ(children[2]->RowData->CheckState, 1);
    EXPECT_EQ(NodeCheckState(group->RowData.get()), 1);
    // Repeating a check that is already set raises no event, so the count stays at 2 after three
    // calls.
    SetNodeChecked(group->RowData.get(), true);
    EXPECT_EQ(events, 2);
    // The root was never checked itself; its state follows from its only group, now fully checked.
    EXPECT_EQ(NodeCheckState(root->RowData.get()), 1);
}

} // namespace
