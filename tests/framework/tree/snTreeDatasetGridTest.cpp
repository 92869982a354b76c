/*
 * Drives the tree dataset through a real, shown grid with simulated mouse and key input. Linking
 * the grid and opening the tree attach a decorator, which puts its own record model and handlers
 * on the grid; closing the tree takes them off again. The tests therefore check both the tree's
 * reaction and that the grid's own handlers still run. Some compare painted pixels, so the offsets
 * in the click and colour helpers depend on the layout set up in the fixtures. A second fixture
 * covers an editable grid with check boxes.
 */
#include "framework/tree/snTreeDatasetGrid.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>

#include "framework/tree/snTreeDatasetModel.h"
#include "platform/base/MavuError.h"
#include "tests/framework/TreeFixture.h"

namespace {

// A shown grid of caption, vc_code and en_amount linked to a tree of group "g" (1000, 200, 30) and
// group "h" (4.5); the grid's own handlers count their calls.
class TreeGrid : public testing::Test {
protected:
    TreeGrid()
        : f({{"a", 1000, "A"}, {"b", 200, "A"}, {"c", 30, "B"}, {"d", 4.5, "A"}},
            {{QStringLiteral("g"), {1, 2, 3}}, {QStringLiteral("h"), {4}}}) {}

    // The grid gets its handlers before it is linked, so the decorator finds them in place, can
    // pass calls on to them and can put them back on closing.
    void SetUp() override {
        grid.setColumns({column(QStringLiteral("caption"), 160, 0), column(QStringLiteral("vc_code"), 80, 0),
                         column(QStringLiteral("en_amount"), 100, 1)});
        grid.FooterRowCount = 1;
        grid.OnTitleClick = [this](int) { ++own.title; };
        grid.OnCellClick = [this](int) { ++own.cell; };
        grid.OnKeyPress = [this](QChar&) { ++own.key; };
        grid.OnDrawFooterCell = [this](QPainter*, int, int, int, const QRect&, QStyle::State) { ++own.footer; };
        grid.resize(500, 300);
        grid.show();
        f.tree.setLinkDBGridEh(&grid);
        f.tree.Open();
        paint();
    }
    static TColumnEh column(const QString& field, int width, int alignment) {
        return GridColumn(field, field, width).aligned(alignment);
    }
    void paint() { grid.grab(); }
    // Gives the point x pixels right of the column's left edge, halfway down the row, in viewport
    // coordinates.
    QPoint cellPoint(int row, int column, int x) const {
        return {grid.columnViewportPosition(column) + x, grid.rowViewportPosition(row) + grid.rowHeight(row) / 2};
    }
    // Title clicks go to the header's viewport, the widget that receives mouse input there, not to
    // the grid.
    void clickTitle(int column) {
        QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(grid.columnViewportPosition(column) + 5, 5));
    }
    TQmGridTreeEx& decorator() { return *f.tree.GridTree(); }

    struct Calls {
        int title = 0;
        int cell = 0;
        int key = 0;
        int footer = 0;
    } own;
    TreeFixture f;
    // Declared after the tree fixture, so the grid is destroyed first, while the tree still
    // exists.
    TDBGridEh grid;
};

TEST_F(TreeGrid, TheGridShowsTheTreesRecords) {
    EXPECT_TRUE(decorator().Attached());
    EXPECT_EQ(grid.Records(), decorator().Model());
    // The grid's own model stays empty; what it shows comes from the decorator's model, with one
    // row for each of the two collapsed groups. A group's caption carries its number of records,
    // as in h[1].
    EXPECT_EQ(grid.model().rowCount(), 0);
    EXPECT_EQ(grid.Records()->rowCount(), 2);
    EXPECT_EQ(grid.Records()->cellText(1, 0), QStringLiteral("h[1]"));
    EXPECT_TRUE(grid.AutoSortMarking);
    EXPECT_TRUE(grid.RowHighlight);
}

TEST_F(TreeGrid, ARequiredFieldLeftBlankFocusesItsColumnOnTheEditedRow) {
    f.code->Required = true;
    f.tree.ExpandCurrent(false);
    // Expanding g puts its records below it, so Next moves from the group to record a in grid row
    // 1.
    f.tree.Next();
    f.tree.Edit();
    f.code->setValue(QString());
    // Focus is taken away first, so finding it on the grid afterwards shows that the refused Post
    // put it there.
    grid.clearFocus();
    EXPECT_THROW(f.tree.Post(), MavuError);
    EXPECT_EQ(grid.focusWidget(), &grid);
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(grid.currentIndex().column(), 1);
}

TEST_F(TreeGrid, TitleClicksSortBothWaysWithOneIndexDefinition) {
    f.tree.ExpandCurrent(false);
    clickTitle(2);
    EXPECT_EQ(own.title, 1);
    EXPECT_EQ(f.tree.IndexName(), QStringLiteral("MyIndexName1"));
    ASSERT_EQ(f.tree.IndexDefs().size(), 1U);
    EXPECT_EQ(f.tree.DefaultSortType, STASC);
    EXPECT_EQ(f.tree.DefaultSortField, QStringLiteral("en_amount"));
    // Groups sort by their totals and records within their group: h with 4.5 comes before g with
    // 1230, and c with 30 leads inside g, in row 2.
    EXPECT_EQ(grid.Records()->cellText(0, 0), QStringLiteral("h[1]"));
    EXPECT_EQ(grid.Records()->cellText(2, 1), QStringLiteral("c"));
    // A second click on the same title reverses the order. The index name changes, but the
    // definition is replaced, not added, so there is still just one.
    clickTitle(2);
    EXPECT_EQ(f.tree.IndexName(), QStringLiteral("MyIndexName2"));
    ASSERT_EQ(f.tree.IndexDefs().size(), 1U);
    EXPECT_EQ(f.tree.IndexDefs().front().DescFields, QStringLiteral("en_amount"));
    EXPECT_EQ(f.tree.DefaultSortType, STDESC);
    EXPECT_EQ(grid.Records()->cellText(0, 0), QStringLiteral("g[3]"));
    EXPECT_EQ(grid.Records()->cellText(1, 1), QStringLiteral("a"));
}

TEST_F(TreeGrid, ACalculatedColumnSortsByItsKeyFieldsAndAColumnWithoutFieldChangesNothing) {
    f.tree.Close();
    TTreeField* share = f.tree.AddField(QStringLiteral("en_share"), ftFloat);
    share->FieldKind = fkCalculated;
    // A calculated field is sorted through its key fields, so the index is built on en_amount.
    share->KeyFields = QStringLiteral("en_amount");
    grid.setColumns({column(QStringLiteral("caption"), 160, 0), column(QStringLiteral("en_share"), 80, 1),
                     column(QStringLiteral("vc_none"), 80, 0)});
    f.tree.Open();
    clickTitle(1);
    ASSERT_EQ(f.tree.IndexDefs().size(), 1U);
    EXPECT_EQ(f.tree.IndexDefs().front().Fields, QStringLiteral("en_amount"));
    EXPECT_EQ(grid.Records()->cellText(0, 0), QStringLiteral("h[1]"));
    // No tree field is called vc_none, so this click leaves the index and the order from the
    // previous click alone.
    clickTitle(2);
    EXPECT_EQ(f.tree.IndexName(), QStringLiteral("MyIndexName1"));
    EXPECT_EQ(grid.Records()->cellText(0, 0), QStringLiteral("h[1]"));
}

TEST_F(TreeGrid, TheFooterCountsNodesAndShowsGrandTotals) {
    // Two group nodes and four records, counted although both groups are collapsed.
    EXPECT_EQ(decorator().FooterCellText(0), QStringLiteral("2个分类节点;4条证券"));
    EXPECT_EQ(decorator().FooterCellText(1), QString());
    // The grand total is 1000 + 200 + 30 + 4.5. A field without a display format gets thousands
    // separators and two decimals; the format set next replaces both.
    EXPECT_EQ(decorator().FooterCellText(2), QStringLiteral("1,234.50"));
    f.amount->DisplayFormat = QStringLiteral("0.0");
    EXPECT_EQ(decorator().FooterCellText(2), QStringLiteral("1234.5"));
    f.tree.RootNode()->ShowSubDataCount = false;
    EXPECT_EQ(decorator().FooterCellText(0), QStringLiteral("2个分类节点"));
    f.tree.CloseFooterDraw = true;
    EXPECT_EQ(decorator().FooterCellText(0), QString());
    // Earlier painting may already have called the handler, so the count restarts. With the tree's
    // footer drawing closed, the grid's own handler runs once for each of the three columns.
    own.footer = 0;
    grid.Footer()->grab();
    EXPECT_EQ(own.footer, 3);
}

TEST_F(TreeGrid, AClickOnTheSignExpandsAfterAsking) {
    QStringList events;
    f.tree.OnExpanding = [&events](QObject*, TsnTreeNode* node, bool&) {
        events.append(QStringLiteral("expanding ") + node->Caption);
    };
    f.tree.OnExpanded = [&events](QObject*, TsnTreeNode* node) {
        events.append(QStringLiteral("expanded ") + node->Caption);
    };
    // Eight pixels right of TreeLeft lies on the expand sign of a top-level node.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellPoint(0, 0, decorator().TreeLeft() + 8));
    EXPECT_EQ(events, (QStringList{"expanding g", "expanded g"}));
    // The five records are g, its three children and h.
    EXPECT_EQ(f.tree.RecordCount(), 5);
    EXPECT_EQ(own.cell, 1);
}

TEST_F(TreeGrid, ARefusedExpansionKeepsTheNodeCollapsed) {
    int expanded = 0;
    // OnExpanding can veto through its last argument. The node then stays collapsed and OnExpanded
    // is not raised.
    f.tree.OnExpanding = [](QObject*, TsnTreeNode*, bool& allow) { allow = false; };
    f.tree.OnExpanded = [&expanded](QObject*, TsnTreeNode*) { ++expanded; };
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellPoint(0, 0, decorator().TreeLeft() + 8));
    EXPECT_EQ(f.tree.RecordCount(), 2);
    EXPECT_EQ(expanded, 0);
}

TEST_F(TreeGrid, ClicksBesideTheSignOnlyCountWithTheCaptionAllowed) {
    const QPoint onCaption = cellPoint(0, 0, decorator().TreeLeft() + 30);
    // The same point on the caption is clicked twice. While only the sign counts the click does
    // nothing; with the flag off it expands the group.
    decorator().OnlyClickIconToExpan = true;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, onCaption);
    EXPECT_EQ(f.tree.RecordCount(), 2);
    decorator().OnlyClickIconToExpan = false;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, onCaption);
    EXPECT_EQ(f.tree.RecordCount(), 5);
}

TEST_F(TreeGrid, SpaceFlipsTheCurrentNodeAndCheckBoxesToggle) {
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(f.tree.RecordCount(), 5);
    EXPECT_EQ(own.key, 1);
    f.tree.TreeCheckBoxs = true;
    // Restricts folding to the sign, so the click on the check box can only check the node and the
    // five records stay visible.
    decorator().OnlyClickIconToExpan = true;
    paint();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellPoint(0, 0, decorator().TreeLeft() + 16 + 4 + 8));
    EXPECT_TRUE(f.tree.IsCurrentChecked());
    EXPECT_EQ(f.tree.RecordCount(), 5);
}

TEST_F(TreeGrid, DataRowsAreColouredAndGroupsShowTheNullChar) {
    f.tree.ExpandCurrent(false);
    const QImage image = grid.viewport()->grab().toImage();
    // Samples three pixels from the right edge, clear of the short, left-aligned code. Even and
    // odd count records from 1, so the even row is grid row 1; row 0 is the group.
    const QPoint evenRow = cellPoint(1, 1, grid.columnWidth(1) - 3);
    EXPECT_EQ(image.pixelColor(evenRow), QColor::fromRgb(0xF7, 0xFF, 0xF7));
    const QPoint oddRow = cellPoint(2, 1, grid.columnWidth(1) - 3);
    EXPECT_EQ(image.pixelColor(oddRow), grid.GridColor);
}

TEST_F(TreeGrid, DetachingPutsTheGridsHandlersBack) {
    f.tree.Close();
    EXPECT_FALSE(decorator().Attached());
    EXPECT_EQ(grid.Records(), &grid.model());
    clickTitle(1);
    // Only the grid's own handler answers the click: the count rises while the tree stays closed.
    EXPECT_EQ(own.title, 1);
    EXPECT_FALSE(f.tree.Active());
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(own.key, 1);
    // The grid had no handler of its own for drawing cells or moving columns, so these are empty
    // again, while the footer handler from SetUp is back.
    EXPECT_FALSE(grid.OnDrawColumnCell);
    EXPECT_TRUE(grid.OnDrawFooterCell);
    EXPECT_FALSE(grid.OnColumnMoved);
}

TEST(TreeGlyphs, TwelveGlyphsAndTheFirstRecordsHaveNoLineUp) {
    const QList<QImage>& glyphs = TreeGlyphs();
    ASSERT_EQ(glyphs.size(), 12);
    // Looks for a pixel that is not fully transparent in the top five rows at x = 8, where the
    // line up to the previous row would run.
    const auto lineUp = [](const QImage& glyph) {
        for (int y = 0; y < 5; ++y) {
            if (qAlpha(glyph.pixel(8, y)) != 0) {
                return true;
            }
        }
        return false;
    };
    // The two index lists together cover all twelve glyphs, so a glyph added or moved must be
    // sorted into one of them.
    for (int i : {0, 1, 2, 3, 5, 7, 8}) {
        EXPECT_TRUE(lineUp(glyphs[i])) << i;
    }
    for (int i : {4, 6, 9, 10, 11}) {
        EXPECT_FALSE(lineUp(glyphs[i])) << i;
    }
    EXPECT_EQ(glyphs[0].size(), QSize(19, 20));
}

} // namespace

namespace {

// An editable grid of the caption and a boolean group field c_pick, over one group of two records.
class EditableTreeGrid : public testing::Test {
protected:
    EditableTreeGrid() : f({{"a", 1, "A"}, {"b", 2, "A"}}, {{QStringLiteral("g"), {1, 2}}}) {}
    void SetUp() override {
        // The boolean field and the columns must exist before the tree is opened, since attaching
        // happens then. The caption column is declared plain, so check boxes found on it later
        // come from the decorator.
        pick = f.tree.AddField(QStringLiteral("c_pick"), ftBoolean);
        grid.ReadOnly = false;
        grid.setColumns(
            {GridColumn(u"", "caption", 150), GridColumn(u"", "c_pick").checkboxes(), GridColumn(u"", "vc_code")});
        grid.resize(400, 200);
        grid.show();
        f.tree.setLinkDBGridEh(&grid);
        f.tree.Open();
    }
    // Asks the style where it would draw the check indicator in the cell and returns its centre,
    // so clicks hit it under any style. Without the HasCheckIndicator feature the style would not
    // reserve room for one.
    QPoint checkBox(int row, int column) {
        QStyleOptionViewItem option;
        option.initFrom(grid.viewport());
        option.rect = grid.visualRect(grid.Records()->index(row, column));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        return grid.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &grid).center();
    }

    TreeFixture f;
    TTreeField* pick = nullptr;
    TDBGridEh grid;
};

TEST_F(EditableTreeGrid, TheFirstColumnTakesCheckBoxesAndMovingColumnsHandsThemOn) {
    EXPECT_TRUE(grid.Columns()[0].Checkboxes);
    EXPECT_TRUE(grid.Columns()[0].ReadOnly);
    // Moves vc_code to the front on screen. Columns() keeps its indexes, so the check box and
    // read-only marks pass from entry 0 to entry 2.
    grid.horizontalHeader()->moveSection(2, 0);
    EXPECT_FALSE(grid.Columns()[0].Checkboxes);
    EXPECT_FALSE(grid.Columns()[0].ReadOnly);
    EXPECT_TRUE(grid.Columns()[2].Checkboxes);
    EXPECT_TRUE(grid.Columns()[2].ReadOnly);
}

TEST_F(EditableTreeGrid, ACheckClickTheFieldUpdateRefusesIsUndone) {
    QStringList asked;
    bool refuse = false;
    f.tree.OnFieldUpdateData = [&](TTreeField* field, QString&, QVariant&, bool&, bool& canEdit) {
        asked.append(field->FieldName);
        // Setting canEdit to false refuses the change.
        canEdit = !refuse;
    };
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, checkBox(0, 1));
    EXPECT_EQ(asked, QStringList{"c_pick"});
    EXPECT_TRUE(pick->Value().toBool());
    refuse = true;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, checkBox(0, 1));
    // The handler was asked the second time as well, but its refusal keeps the value the first
    // click had set to true.
    EXPECT_EQ(asked.size(), 2);
    EXPECT_TRUE(pick->Value().toBool());
}

TEST_F(EditableTreeGrid, GroupColoursPaintTheBackgroundWhenAsked) {
    f.tree.DrawColorToBackGround = true;
    // The new group becomes grid row 1, because g above it is collapsed. The Refresh that follows
    // brings it into the grid before the picture is taken.
    f.tree.RootNode()->AddRowNode(nullptr, QStringLiteral("second"))->Color = qRgb(255, 0, 0);
    f.tree.Refresh();
    const QImage image = grid.viewport()->grab().toImage();
    const QRect cell = grid.visualRect(grid.Records()->index(1, 2));
    EXPECT_EQ(image.pixelColor(cell.right() - 2, cell.center().y()), QColor(Qt::red));
}

} // namespace
