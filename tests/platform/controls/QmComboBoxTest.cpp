#include "platform/controls/QmComboBox.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTableView>

#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

const QStringList kItems = {QStringLiteral("1|未复核|a"), QStringLiteral("2|复核通过|b"), QStringLiteral("|无"),
                            QStringLiteral("4")};

struct RowCase : LabelledCase {
    const char* value;
    int column;
    int row;
    const char* code;
    const char* column1;
};

class ComboRows : public testing::TestWithParam<RowCase> {};

TEST_P(ComboRows, FindsTheRowAndReadsItsColumns) {
    const RowCase& c = GetParam();
    TQmComboBox combo;
    combo.SetItems(kItems);
    EXPECT_EQ(combo.ItemIndex(), -1) << "new items leave nothing chosen";
    combo.SetItemIndex(combo.FindRow(QString::fromUtf8(c.value), c.column));
    EXPECT_EQ(combo.ItemIndex(), c.row);
    EXPECT_EQ(combo.GetAsString(), QString::fromUtf8(c.code));
    EXPECT_EQ(combo.ColumnText(1), QString::fromUtf8(c.column1));
}

INSTANTIATE_TEST_SUITE_P(Items, ComboRows,
                         testing::Values(RowCase{{"code_of_column_0"}, "2", 0, 1, "2", "复核通过"},
                                         RowCase{{"text_of_column_1"}, "未复核", 1, 0, "1", "未复核"},
                                         RowCase{{"third_column"}, "b", 2, 1, "2", "复核通过"},
                                         RowCase{{"empty_code"}, "", 0, 2, "", "无"},
                                         RowCase{{"item_without_text"}, "4", 0, 3, "4", ""},
                                         RowCase{{"unknown_code_chooses_nothing"}, "9", 0, -1, "", ""},
                                         RowCase{{"column_past_the_end"}, "1", 5, -1, "", ""}),
                         byLabel);

TEST(QmComboBox, StyleDecidesWhetherTextCanBeTyped) {
    TQmComboBox combo;
    combo.SetItems(kItems);
    combo.SetItemIndex(1);
    EXPECT_FALSE(combo.isEditable()) << "a code list by default";
    combo.SetStyle(csDropDown);
    ASSERT_TRUE(combo.isEditable());
    EXPECT_EQ(combo.ItemIndex(), 1) << "the choice survives the change of style";
    combo.lineEdit()->setText(QStringLiteral("7|typed"));
    EXPECT_EQ(combo.GetAsString(), "7");
    combo.SetStyle(csOwnerDrawVariable);
    EXPECT_FALSE(combo.isEditable());
}

TEST(QmComboBox, ItemHeightSizesTheListRows) {
    TQmComboBox combo;
    combo.SetItems(kItems);
    combo.SetItemHeight(31);
    QAbstractItemView* view = combo.view();
    EXPECT_EQ(view->sizeHintForRow(0), 31);
}

TEST(QmComboBox, RequiredChoiceRefusesNoneAndAnEmptyCode) {
    TQmComboBox combo;
    combo.SetItems(kItems);
    combo.setAllowEmpty(false);
    EXPECT_FALSE(combo.validate());
    combo.SetItemIndex(2);
    EXPECT_FALSE(combo.validate()) << "the item standing for no choice";
    combo.SetItemIndex(0);
    EXPECT_TRUE(combo.validate());
}

} // namespace

TEST(QmComboBox, TheEntryTextRuleShowsTheTextAndKeepsTheKeyAsValue) {
    TQmComboBox combo;
    combo.SetShownText(TQmComboBox::EntryText);
    combo.SetItems(kItems);
    EXPECT_EQ(combo.itemText(0), "未复核|a") << "the key is not shown";
    EXPECT_EQ(combo.itemText(3), "");
    EXPECT_EQ(combo.Items(), kItems) << "the items keep their keys";
    combo.setValueAsString(QStringLiteral("2"));
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(combo.currentText(), "复核通过|b");
    EXPECT_EQ(combo.GetAsString(), "2");
    EXPECT_EQ(combo.ColumnText(2), "b");
    combo.setColumnValue(1, QStringLiteral("无"));
    EXPECT_EQ(combo.ItemIndex(), 2);
    EXPECT_EQ(combo.GetAsString(), "");
    combo.SetItemIndex(-1);
    EXPECT_EQ(combo.GetAsString(), "") << "nothing chosen";
}

TEST(QmComboBox, ListColumnsShowTheFieldsOfEachItemSideBySide) {
    TQmComboBox combo;
    combo.SetShownText([](const QString& item) { return item.section(u'|', 0, 1); });
    combo.SetListColumns(3);
    combo.SetItems({QStringLiteral("8|欧洲基金|1|F008|2"), QStringLiteral("9|亚洲基金|2|F009|1")});
    auto* table = qobject_cast<QTableView*>(combo.view());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isColumnHidden(0)) << "the shown text stands in the box, not in the table";
    const QAbstractItemModel* rows = combo.model();
    ASSERT_EQ(rows->columnCount(), 4);
    QStringList second;
    for (int column = 1; column < rows->columnCount(); ++column) {
        second.append(rows->index(1, column).data().toString());
    }
    EXPECT_EQ(second, (QStringList{"9", "亚洲基金", "2"}));
    combo.setValueAsString(QStringLiteral("9"));
    EXPECT_EQ(combo.currentText(), "9|亚洲基金");
    EXPECT_EQ(combo.ColumnText(3), "F009");
}
