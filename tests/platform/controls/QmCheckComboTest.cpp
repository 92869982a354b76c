#include "platform/controls/QmCheckCombo.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

const QStringList kStatus = {QStringLiteral("1|未复核|x"), QStringLiteral("2|复核通过|y"),
                             QStringLiteral("3|复核拒绝|z"), QStringLiteral("4|无效|x")};

struct ValueCase : LabelledCase {
    const char* set;
    const char* value;
    const char* names; ///< column 1 of the checked items
    int separatorMode = 1;
};

class CheckComboValue : public testing::TestWithParam<ValueCase> {};

TEST_P(CheckComboValue, ChecksTheNamedCodesAndJoinsThemInItemOrder) {
    const ValueCase& c = GetParam();
    Tqmcheckcombo combo;
    combo.SetItems(kStatus);
    combo.SetSeparatorMode(c.separatorMode);
    combo.SetValue(QString::fromUtf8(c.set));
    EXPECT_EQ(combo.GetValue(), QString::fromUtf8(c.value));
    EXPECT_EQ(combo.Text(), QString::fromUtf8(c.value));
    EXPECT_EQ(combo.columnValue(1), QString::fromUtf8(c.names));
}

INSTANTIATE_TEST_SUITE_P(Values, CheckComboValue,
                         testing::Values(ValueCase{{"one_code"}, "2", "2", "复核通过"},
                                         ValueCase{{"item_order_kept"}, "3,1", "1,3", "未复核,复核拒绝"},
                                         ValueCase{{"blanks_and_empty_parts"}, " 4 ,,2", "2,4", "复核通过,无效"},
                                         ValueCase{{"unknown_code_dropped"}, "9,1", "1", "未复核"},
                                         ValueCase{{"empty_clears"}, "", "", ""},
                                         ValueCase{{"mode0_letters"}, "31", "13", "未复核复核拒绝", 0},
                                         ValueCase{{"mode0_reads_a_comma_list"}, " 4 ,2", "24", "复核通过无效", 0},
                                         ValueCase{{"mode0_unknown_dropped"}, "92", "2", "复核通过", 0}),
                         byLabel);

TEST(QmCheckCombo, ChecksByAnotherColumn) {
    Tqmcheckcombo combo;
    combo.SetItems(kStatus);
    combo.setColumnValue(2, QStringLiteral("x"));
    EXPECT_EQ(combo.GetValue(), "1,4");
    combo.setColumnValue(2, QString());
    EXPECT_EQ(combo.GetValue(), "1,4") << "a blank list leaves the checks as they are";
}

TEST(QmCheckCombo, TypedCodesCheckTheirItemsOnReturnCheck) {
    Tqmcheckcombo combo;
    combo.SetItems(kStatus);
    auto* edit = combo.findChild<QLineEdit*>(QStringLiteral("edit"));
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("4,2,8"));
    EXPECT_EQ(combo.ReturnCheck(), (QStringList{QStringLiteral("2|复核通过|y"), QStringLiteral("4|无效|x")}));
    EXPECT_EQ(combo.Text(), "2,4") << "the text is written again from the checked items";
}

TEST(QmCheckCombo, WithTheNameColumnTheEditShowsAndReadsNamesWhileTheValueStaysTheCodes) {
    Tqmcheckcombo combo;
    combo.SetItems(kStatus);
    combo.SetValue(QStringLiteral("3,1"));
    combo.SetTextColumn(1);
    EXPECT_EQ(combo.Text(), "未复核,复核拒绝");
    EXPECT_EQ(combo.GetValue(), "1,3");
    auto* edit = combo.findChild<QLineEdit*>(QStringLiteral("edit"));
    edit->setText(QStringLiteral("无效,复核通过,2"));
    EXPECT_EQ(combo.ReturnCheck(), (QStringList{QStringLiteral("2|复核通过|y"), QStringLiteral("4|无效|x")}));
    EXPECT_EQ(combo.GetValue(), "2,4");
    EXPECT_EQ(combo.Text(), "复核通过,无效");
}

TEST(QmCheckCombo, OtherSeparatorSplitsTheItems) {
    Tqmcheckcombo combo;
    combo.SetSeparator(QLatin1Char('^'));
    combo.SetItems({QStringLiteral("a^first"), QStringLiteral("b^second")});
    combo.SetValue(QStringLiteral("b"));
    EXPECT_EQ(combo.columnValue(1), "second");
}

TEST(QmCheckCombo, TickingInTheDroppedListChangesTheValue) {
    Tqmcheckcombo combo;
    combo.SetItems(kStatus);
    int changes = 0;
    combo.setOnChange([&] { ++changes; });
    auto* button = combo.findChild<QToolButton*>(QStringLiteral("btnDrop"));
    auto* holder = combo.findChild<QWidget*>(QStringLiteral("holder"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget(), holder) << "the drop button sits in the holder child";
    button->click();
    auto* popup = combo.findChild<QFrame*>(QStringLiteral("popup"));
    ASSERT_TRUE(popup->isVisible());
    auto* list = popup->findChild<QListWidget*>(QStringLiteral("list"));
    list->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(combo.GetValue(), "3");
    EXPECT_EQ(changes, 1);
    popup->hide();
}

TEST(QmCheckCombo, ReadOnlyKeepsTheListClosed) {
    Tqmcheckcombo combo;
    combo.SetItems(kStatus);
    combo.SetReadOnly(true);
    combo.DropDown();
    EXPECT_FALSE(combo.findChild<QFrame*>(QStringLiteral("popup"))->isVisible());
    EXPECT_FALSE(combo.findChild<QToolButton*>(QStringLiteral("btnDrop"))->isEnabled());
    EXPECT_TRUE(combo.findChild<QLineEdit*>(QStringLiteral("edit"))->isReadOnly());
    combo.SetValue(QStringLiteral("1"));
    EXPECT_EQ(combo.GetValue(), "1") << "the program still sets the value";
}

} // namespace
