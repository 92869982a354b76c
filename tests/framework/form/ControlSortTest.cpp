/*
 * Checks the layout that places tagged controls of a panel in columns. Controls with the same tag
 * form one group: a main control with its labels and buttons, moved together as a row. The tests
 * set up geometry on a panel that is not shown, run the layout once and compare positions. The
 * result is the panel's height less the height needed, so it turns negative when the rows do not
 * fit.
 */
#include "framework/form/ControlSort.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include "platform/controls/QmEdit.h"

namespace {

const QString kLabelClasses = QStringLiteral("tlabel,tbutton,tpanel,tstatictext,TSpeedButton");

/// A 400 x 300 panel; edits are 100 x 20, labels 60 x 14, all placed at random before the layout.
class ControlSortTest : public testing::Test {
protected:
    TQmEdit* addEdit(int tag, int left) {
        auto* edit = new TQmEdit(&panel);
        edit->setTag(tag);
        edit->setGeometry(left, 200, 100, 20);
        return edit;
    }
    // The tag is a dynamic property here, while the edit has a setter for it. The left position
    // matters, since a label that starts left of its edit becomes the left label.
    QLabel* addLabel(int tag, int left) {
        auto* label = new QLabel(QStringLiteral("label"), &panel);
        label->setProperty("Tag", tag);
        label->setGeometry(left, 250, 60, 14);
        return label;
    }

    QWidget panel;

    // The expected numbers below come from this size: with a right margin of 30 the last column
    // ends at 400 - 30 = 370.
    void SetUp() override { panel.resize(400, 300); }
};

TEST_F(ControlSortTest, TwoColumnsRightAlignHeadsAndCentreLabelsBeside) {
    std::vector<TQmEdit*> edits;
    std::vector<QLabel*> labels;
    for (int tag = 1; tag <= 4; ++tag) {
        labels.push_back(addLabel(tag, 0));
        edits.push_back(addEdit(tag, 100));
    }

    // Total 4 x (20 + 4) = 96: each column holds 96 / 2 + 10 = 58 pixels, two rows.
    EXPECT_EQ(SortControls(&panel, 2, 30, 10, 4, 2, kLabelClasses), 300 - 58);

    // Two columns share 370 pixels, so their right edges are 185 and 370. Rows start at 10 and
    // follow every 20 + 4 pixels, which gives 10 and 34.
    const int columnEdge[] = {185, 185, 370, 370};
    const int top[] = {10, 34, 10, 34};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(edits[i]->geometry().right() + 1, columnEdge[i]);
        EXPECT_EQ(edits[i]->y(), top[i]);
        EXPECT_EQ(labels[i]->x(), edits[i]->x() - 60 - 2);
        // The label is centred on the edit: (20 - 14) / 2 = 3.
        EXPECT_EQ(labels[i]->y(), edits[i]->y() + 3);
    }
}

TEST_F(ControlSortTest, HiddenTagTakesNoRoomAndHidesItsLabel) {
    std::vector<TQmEdit*> edits;
    std::vector<QLabel*> labels;
    for (int tag = 1; tag <= 4; ++tag) {
        labels.push_back(addLabel(tag, 0));
        edits.push_back(addEdit(tag, 100));
    }

    // Three shown rows: 72 / 2 + 10 = 46 pixels a column; tag 3 follows tag 1 directly.
    EXPECT_EQ(SortControlsEx(&panel, 2, {2}, 30, 10, 4, 2, kLabelClasses), 300 - 58);

    EXPECT_TRUE(edits[1]->isHidden());
    EXPECT_TRUE(labels[1]->isHidden());
    // The right edge 185 less the width 100 gives 85; tag 4 opens the second column at 370 - 100 =
    // 270.
    EXPECT_EQ(edits[2]->pos(), QPoint(85, 34));
    EXPECT_EQ(edits[3]->pos(), QPoint(270, 10));
    EXPECT_FALSE(labels[2]->isHidden());
}

TEST_F(ControlSortTest, InvisibleGroupTakesNoRoom) {
    TQmEdit* first = addEdit(1, 100);
    TQmEdit* hidden = addEdit(2, 100);
    QLabel* hiddenLabel = addLabel(2, 0);
    TQmEdit* third = addEdit(3, 100);
    // Hidden explicitly, since the panel is not shown and no child is visible anyway. The checks
    // use isHidden() for the same reason.
    hidden->hide();

    SortControls(&panel, 1, 30, 10, 4, 2, kLabelClasses);

    EXPECT_EQ(first->y(), 10);
    EXPECT_EQ(third->y(), 34);
    EXPECT_TRUE(hiddenLabel->isHidden());
}

TEST_F(ControlSortTest, RowsPastThePanelsHeightMakeItThatTallAtLeast) {
    for (int tag = 1; tag <= 15; ++tag) {
        addEdit(tag, 100);
    }

    // One column: 10 + 15 x (20 + 4) = 370 pixels, 70 more than the panel has.
    EXPECT_EQ(SortControls(&panel, 1, 30, 10, 4, 2, kLabelClasses), 300 - 370);

    EXPECT_EQ(panel.minimumHeight(), 370);
}

TEST_F(ControlSortTest, ALargerMinimumHeightStays) {
    panel.setMinimumHeight(200);
    addEdit(1, 100);

    // One row needs 10 + 24 = 34 pixels, less than the minimum of 200 already set.
    EXPECT_EQ(SortControls(&panel, 1, 30, 10, 4, 2, kLabelClasses), 300 - 34);

    EXPECT_EQ(panel.minimumHeight(), 200);
}

TEST_F(ControlSortTest, TwoMainControlsWithOneTagRefuseTheLayout) {
    TQmEdit* first = addEdit(1, 100);
    TQmEdit* second = addEdit(1, 250);
    QLabel* label = addLabel(1, 0);

    // A group can have one main control, so the call gives 0 and moves nothing, not even the
    // label.
    EXPECT_EQ(SortControls(&panel, 2, 30, 10, 4, 2, kLabelClasses), 0);

    EXPECT_EQ(first->pos(), QPoint(100, 200));
    EXPECT_EQ(second->pos(), QPoint(250, 200));
    EXPECT_EQ(label->pos(), QPoint(0, 250));
}

TEST_F(ControlSortTest, ControlsWithoutTagStayWhereTheyAre) {
    // Tag 0 counts as no tag.
    TQmEdit* untagged = addEdit(0, 7);
    addEdit(1, 100);

    SortControls(&panel, 1, 30, 10, 4, 2, kLabelClasses);

    EXPECT_EQ(untagged->pos(), QPoint(7, 200));
    EXPECT_FALSE(untagged->isHidden());
}

TEST_F(ControlSortTest, BrowseButtonOverTheEditStaysInsideItsRightEnd) {
    TQmEdit* edit = addEdit(1, 100);
    auto* browse = new QToolButton(&panel);
    browse->setProperty("Tag", 1);
    // The button begins at 180, inside the edit's 100 to 200, which marks it as lying over the
    // edit. The unit label begins at 300, beyond the edit, and becomes a right label.
    browse->setGeometry(180, 200, 16, 16);
    auto* unit = new QLabel(QStringLiteral("unit"), &panel);
    unit->setProperty("Tag", 1);
    unit->setGeometry(300, 200, 30, 14);

    SortControls(&panel, 1, 80, 10, 4, 2, kLabelClasses);

    // The right margin of 80 leaves 400 - 80 = 320, so the edit starts at 220, the button at 302
    // and the unit at 322.
    EXPECT_EQ(edit->geometry().right() + 1, 320);
    EXPECT_EQ(browse->x(), edit->x() + 100 - 16 - 2);
    EXPECT_EQ(browse->y(), edit->y() + 2);
    EXPECT_EQ(unit->x(), edit->x() + 100 + 2);
}

/// Whether the label comes before or after its edit among the panel's controls, it is found as the left label.
class LabelOrderTest : public ControlSortTest, public testing::WithParamInterface<bool> {};

TEST_P(LabelOrderTest, LabelLeftOfItsEditIsItsLeftLabel) {
    QLabel* label = nullptr;
    TQmEdit* edit = nullptr;
    // The order of creation is the order of the panel's children, in which a layout would meet
    // them.
    if (GetParam()) {
        label = addLabel(1, 0);
        edit = addEdit(1, 100);
    } else {
        edit = addEdit(1, 100);
        label = addLabel(1, 0);
    }

    SortControls(&panel, 1, 30, 10, 4, 2, kLabelClasses);

    EXPECT_EQ(edit->geometry().right() + 1, 370);
    EXPECT_EQ(label->pos(), QPoint(edit->x() - 62, edit->y() + 3));
}

INSTANTIATE_TEST_SUITE_P(Order, LabelOrderTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? std::string("LabelFirst") : std::string("EditFirst");
});

} // namespace
