/*
 * Drives a TDBGridEh through mouse and key events and direct calls, then checks its cells, titles,
 * footers, handlers and the record set under it. The Grid fixture opens five records, hands them
 * to the grid and shows it, so positions on screen are real; the last two tests build their own
 * smaller grids. Grid rows count from 0 and record numbers from 1, so in an unsorted grid row 2 is
 * record 3. A local sort changes the order seen through Records(), while record numbers stay as
 * they were.
 */
#include "platform/controls/DBGridEh.h"

#include <gtest/gtest.h>

#include <utility>

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include "tests/support/FixedRows.h"

namespace {

// A shown grid over five records with a client-side check field c_pick.
class Grid : public testing::Test {
protected:
    Grid() : rows({{"b", 30, "X"}, {"a", 5, "Y"}, {"c", 100, "X"}, {"e", 5, "Z"}, {"d", 40, "Y"}}) {}
    void SetUp() override {
        // The field has to be added before Open. No record gives it a value, so it starts unset.
        rows.AddField(QStringLiteral("c_pick"), ftBoolean);
        rows.Open();
        grid.setDataSet(&rows);
        grid.setColumns({GridColumn("vc_code", "vc_code", 80), GridColumn("en_amount", "en_amount", 80),
                         GridColumn("vc_kind", "vc_kind", 80), GridColumn("c_pick", "c_pick", 80)});
        grid.resize(500, 300);
        grid.show();
    }
    QStringList codes() const {
        QStringList list;
        for (int row = 0; row < grid.Records()->rowCount(); ++row) {
            // Reads through the grid's own model and not the record set, so the list follows a
            // local sort.
            list.append(grid.Records()->cellText(row, 0));
        }
        return list;
    }
    void clickTitle(int c, Qt::KeyboardModifiers modifiers = {}) {
        // Five pixels inside the title, away from its left edge, where a press would start to
        // resize a column. The header scrolls sideways with the cells, so the column position fits
        // both.
        QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, modifiers,
                          QPoint(grid.columnViewportPosition(c) + 5, 5));
    }
    // In viewport coordinates, as the mouse calls on grid.viewport() need.
    QPoint cellCentre(int row, int c) const { return grid.visualRect(grid.Records()->index(row, c)).center(); }

    // Declared before the grid, which keeps a pointer to it, so it outlives the grid.
    FixedRows rows;
    TDBGridEh grid;
};

TEST_F(Grid, TitleClicksMarkAndSortLocally) {
    grid.AutoSortMarking = true;
    grid.SortLocal = true;
    int titles = 0;
    grid.OnTitleClick = [&titles](int) { ++titles; };
    clickTitle(1);
    // Marker 2 is ascending and 1 descending. A first click sorts upwards and a second one on the
    // same title turns the order round.
    EXPECT_EQ(grid.Columns()[1].SortMarker, 2);
    // a and e both have the amount 5 and stay in record order, here and in the descending sort,
    // where they come last as a, e and not as e, a.
    EXPECT_EQ(codes(), (QStringList{"a", "e", "b", "d", "c"}));
    clickTitle(1);
    EXPECT_EQ(grid.Columns()[1].SortMarker, 1);
    EXPECT_EQ(codes(), (QStringList{"c", "d", "b", "a", "e"}));
    clickTitle(2);
    // A plain click on another title drops the earlier mark; with Ctrl, as below, the column joins
    // the marked ones as a further key.
    EXPECT_EQ(grid.Columns()[1].SortMarker, 0);
    EXPECT_EQ(grid.SortMarkedColumns(), QList<int>{2});
    clickTitle(0, Qt::ControlModifier);
    EXPECT_EQ(grid.SortMarkedColumns(), (QList<int>{2, 0}));
    // Sorted by kind and then by code: X gives b, c; Y gives a, d; Z gives e.
    EXPECT_EQ(codes(), (QStringList{"b", "c", "a", "d", "e"}));
    EXPECT_EQ(titles, 4);
}

TEST_F(Grid, TheCurrentRowFollowsTheRecordThroughALocalSort) {
    grid.AutoSortMarking = true;
    grid.SortLocal = true;
    clickTitle(0);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
    // The first row after the sort is a, which is the second record. A click must move the record
    // set to the record shown and not to the one with the row's number.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("vc_code"))->AsString(), QStringLiteral("a"));
    rows.setRecNo(3);
    // The other direction: moving the record set moves the current row. Record 3 is c, which
    // stands at row 2 of a, b, c, d, e.
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setMultiSelect(true);
    grid.ClearSelection();
    grid.MarkRow(1);
    EXPECT_EQ(grid.SelectedRows(), QList<int>{1});
}

TEST_F(Grid, WithoutMarkingATitleClickOnlyTellsTheHandler) {
    int clicked = -1;
    grid.OnTitleClick = [&clicked](int c) { clicked = c; };
    clickTitle(1);
    EXPECT_EQ(clicked, 1);
    // Marking and local sorting have to be switched on by the caller; with neither, the handler is
    // told and the order stays that of the records.
    EXPECT_EQ(grid.Columns()[1].SortMarker, 0);
    EXPECT_EQ(codes(), (QStringList{"b", "a", "c", "e", "d"}));
}

TEST_F(Grid, FootersShowTextsSumsAndCounts) {
    grid.Column(0).FooterValueType = fvtStaticText;
    grid.Column(0).FooterText = QStringLiteral("合计");
    grid.Column(1).FooterValueType = fvtSum;
    grid.Column(2).FooterValueType = fvtCount;
    QList<int> drawn;
    grid.OnDrawFooterCell = [&drawn](QPainter*, int dataCol, int, int, const QRect&, QStyle::State) {
        drawn.append(dataCol);
    };
    grid.setFooterRowCount(1);
    ASSERT_NE(grid.Footer(), nullptr);
    EXPECT_EQ(grid.FooterText(0), QStringLiteral("合计"));
    // 30 + 5 + 100 + 5 + 40 = 180.
    EXPECT_EQ(grid.FooterText(1), QStringLiteral("180"));
    EXPECT_EQ(grid.FooterText(2), QStringLiteral("5"));
    // A column without a footer value type gives an empty text.
    EXPECT_EQ(grid.FooterText(3), QString());
    // For a sum, FooterText is the number format and not a text to show: 180 with "0.0" becomes
    // 180.0.
    for (const auto& [format, shown] : {std::pair{"#,##0.00", "180.00"}, {"0.0", "180.0"}, {"#,##0", "180"}}) {
        grid.Column(1).FooterText = QString::fromLatin1(format);
        EXPECT_EQ(grid.FooterText(1), QString::fromLatin1(shown)) << format;
    }
    grid.Column(1).FooterText.clear();
    // Grabbing paints the footer at once, so the draw handler has run before the next line looks
    // at its list.
    grid.Footer()->grab();
    // The handler is called for column 3 too, although that column has no footer text.
    EXPECT_EQ(drawn, (QList<int>{0, 1, 2, 3}));
    // The rows must end above the footer, or the last ones would be hidden behind it.
    EXPECT_LT(grid.viewport()->geometry().bottom(), grid.Footer()->geometry().top());
    grid.setFooterRowCount(0);
    // Zero rows removes the footer widget; a pointer taken from Footer() before this must not be
    // used any more.
    EXPECT_EQ(grid.Footer(), nullptr);
}

// A field's display texts show in the cells and in the exported table; sorts, sums and the stored
// texts keep the field's values, and reading a row leaves the current record alone.
TEST_F(Grid, DisplayTextsShowWhileSortsAndFootersKeepTheStoredValues) {
    // The field is named in capitals, yet the texts apply to vc_kind: names match in any letter
    // case. The texts turn the order round, X to z and Z to x, so a sort by what is shown would
    // differ from a sort by what is stored.
    grid.model().setFieldTexts({{QStringLiteral("VC_KIND"),
                                 [](const QString& text, const TRowField&) {
                                     return text == u"X" ? QStringLiteral("z")
                                                         : (text == u"Y" ? QStringLiteral("y") : QStringLiteral("x"));
                                 }},
                                {QStringLiteral("en_amount"), [](const QString& text, const TRowField& row) {
                                     // The second argument reads other fields of the row being
                                     // drawn, whichever record is current: the amount 5 of a
                                     // becomes a:5.
                                     return row(QStringLiteral("vc_code")) + u':' + text;
                                 }}});
    rows.setRecNo(3);
    QStringList shown;
    for (int row = 0; row < grid.Records()->rowCount(); ++row) {
        shown.append(grid.Records()->index(row, 1).data().toString() + u' ' +
                     grid.Records()->index(row, 2).data().toString());
    }
    EXPECT_EQ(shown, (QStringList{"b:30 z", "a:5 y", "c:100 z", "e:5 x", "d:40 y"}));
    EXPECT_EQ(grid.Records()->cellText(0, 2), QStringLiteral("X"));
    // Producing the texts visits each row, but the current record must still be the one set above.
    EXPECT_EQ(rows.RecNo(), 3);
    const mavu::office::GridTable table = grid.GridTable();
    ASSERT_EQ(table.rows.size(), 5U);
    // The exported table carries the display texts. The first three values are compared, which
    // leaves out c_pick.
    EXPECT_EQ(table.rows[3].mid(0, 3), (QVariantList{"e", "e:5", "x"}));
    grid.Column(1).FooterValueType = fvtSum;
    grid.Column(2).FooterValueType = fvtCount;
    // In a count footer the # stands for the number of records.
    grid.Column(2).FooterText = QStringLiteral("共 # 条");
    EXPECT_EQ(grid.FooterText(1), QStringLiteral("180"));
    EXPECT_EQ(grid.FooterText(2), QStringLiteral("共 5 条"));
    grid.model().SortLocal({{2, true}});
    // By the stored kinds b and c come first, as X. By the shown texts e would, as its Z is shown
    // as x.
    EXPECT_EQ(codes(), (QStringList{"b", "c", "a", "d", "e"}));
}

// The footer and the frozen columns' bar sit below the rows without covering the title row or the
// row headers.
TEST_F(Grid, TitlesStayShownAboveTheRowsWithFootersAndFrozenColumns) {
    for (const bool extras : {false, true}) {
        grid.setFooterRowCount(extras ? 1 : 0);
        grid.setFrozenCols(extras ? 1 : 0);
        // Lets pending layout work run before the geometry is read.
        QCoreApplication::processEvents();
        SCOPED_TRACE(extras ? "with footer and frozen columns" : "plain");
        const QRect cells = grid.viewport()->geometry();
        EXPECT_GT(grid.horizontalHeader()->height(), 0);
        // QRect::bottom() and right() give the last pixel inside, so a neighbour without gap or
        // overlap begins one further.
        EXPECT_EQ(cells.top(), grid.horizontalHeader()->geometry().bottom() + 1);
        EXPECT_EQ(cells.left(), grid.verticalHeader()->geometry().right() + 1);
        // Row headers must shrink along with the rows when the footer takes its space; otherwise
        // the numbers and the rows would no longer line up.
        EXPECT_EQ(grid.verticalHeader()->height(), cells.height());
    }
}

TEST_F(Grid, ACheckBoxColumnTogglesItsBooleanField) {
    grid.ReadOnly = false;
    grid.Column(3).Checkboxes = true;
    int checks = 0;
    // Adds up column numbers, which checks the column and the count of calls together: one click
    // on column 3 gives 3, a second one would give 6.
    grid.Column(3).OnCheckClick = [&checks](int c) { checks += c; };
    const QModelIndex index = grid.Records()->index(1, 3);
    // Builds the option that a style needs to place the check mark, so the click lands on the box
    // itself under whatever style the test runs with.
    QStyleOptionViewItem option;
    option.initFrom(grid.viewport());
    option.rect = grid.visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QPoint box = grid.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &grid).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(grid.Records()->data(index, Qt::CheckStateRole).toInt(), Qt::Checked);
    // Row 1 is record 2. The tick has to reach the field and not just the model.
    rows.setRecNo(2);
    EXPECT_TRUE(rows.FieldByName(QStringLiteral("c_pick"))->AsBoolean());
    grid.Column(3).ReadOnly = true;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, box);
    // With the column read-only the same click calls no handler, so the sum stays at 3.
    EXPECT_EQ(checks, 3);
}

TEST_F(Grid, AWholeNumberFlagColumnShowsAndTakesTicksAsOneAndZero) {
    // Fields are added while the record set is closed, so it is closed and opened again around the
    // new one.
    rows.Close();
    rows.AddField(QStringLiteral("l_mark"), ftInteger);
    rows.Open();
    grid.ReadOnly = false;
    grid.setColumns({GridColumn("vc_code", "vc_code", 80), GridColumn("l_mark", "l_mark", 80).checkboxes()});
    const QModelIndex index = grid.Records()->index(1, 1);
    // A field that was never set reads as unticked.
    EXPECT_EQ(grid.Records()->data(index, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    ASSERT_TRUE(grid.Records()->setData(index, Qt::Checked, Qt::CheckStateRole));
    rows.setRecNo(2);
    // The tick goes into the integer field as 1, and as 0 when it is taken away, so a flag column
    // need not be boolean.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("l_mark"))->AsString(), QStringLiteral("1"));
    EXPECT_EQ(grid.Records()->data(index, Qt::CheckStateRole).toInt(), Qt::Checked);
    ASSERT_TRUE(grid.Records()->setData(index, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("l_mark"))->AsString(), QStringLiteral("0"));
}

TEST_F(Grid, FrozenColumnsStayWhileTheOthersScroll) {
    grid.setFrozenCols(1);
    ASSERT_NE(grid.FrozenScrollBar(), nullptr);
    // One of four columns is frozen and three can scroll. The maximum is 2, so at the far end the
    // last column is still shown.
    EXPECT_EQ(grid.FrozenScrollBar()->maximum(), 2);
    grid.FrozenScrollBar()->setValue(2);
    EXPECT_FALSE(grid.isColumnHidden(0));
    // Scrolling hides whole columns: the value 2 hides the first two that are not frozen.
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_FALSE(grid.isColumnHidden(3));
    grid.setFrozenCols(0);
    EXPECT_EQ(grid.FrozenScrollBar(), nullptr);
    // Taking the frozen columns away must also bring back the columns that the bar had hidden.
    EXPECT_FALSE(grid.isColumnHidden(1));
}

TEST_F(Grid, MouseAndKeyEventsReachTheirHandlers) {
    QStringList events;
    grid.OnMouseDown = [&events](Qt::MouseButton, const QPoint&, bool onTitle) {
        events.append(onTitle ? QStringLiteral("down title") : QStringLiteral("down cell"));
    };
    grid.OnCellClick = [&events](int c) { events.append(QStringLiteral("cell %1").arg(c)); };
    grid.OnDblClick = [&events] { events.append(QStringLiteral("double")); };
    grid.OnColumnMoved = [&events](int from, int to) {
        events.append(QStringLiteral("moved %1 %2").arg(from).arg(to));
    };
    grid.OnKeyPress = [&events](QChar& key) {
        events.append(QStringLiteral("key ") + key);
        // The key comes by reference, so the handler can change it; here it hands back a null
        // character once the key is noted.
        key = QChar();
    };
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(2, 1));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(2, 1));
    clickTitle(0);
    grid.horizontalHeader()->moveSection(0, 2);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, 'x');
    // The double click adds just its own entry, and the Down key none, as OnKeyPress is told of
    // characters.
    EXPECT_EQ(events, (QStringList{"down cell", "cell 1", "double", "down title", "moved 0 2", "key x"}));
    // The click chose row 2, record 3, and Down moved on to record 4. Neither the title click, the
    // moved column nor the x changes that.
    EXPECT_EQ(rows.RecNo(), 4);
}

TEST_F(Grid, ARightClickOnTheCellsOrTheTitlesPopsUpTheGridsMenu) {
    const auto rightClick = [](QWidget* widget) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
    };
    QMenu menu;
    menu.addAction(QStringLiteral("item"));
    rightClick(grid.viewport());
    EXPECT_FALSE(menu.isVisible()) << "a grid without a menu pops up none";
    grid.setPopupMenu(&menu);
    for (QWidget* place : {grid.viewport(), static_cast<QWidget*>(grid.horizontalHeader())}) {
        rightClick(place);
        // The test runs on right after the event, so the menu must be shown without waiting for a
        // choice. A menu that blocks would hold up the test here.
        EXPECT_TRUE(menu.isVisible()) << place->metaObject()->className();
        // Hidden again, so that the second place has to bring it up by itself.
        menu.hide();
    }
    EXPECT_EQ(grid.PopupMenu(), &menu);
}

TEST_F(Grid, CellParamsColourTheCells) {
    grid.OnGetCellParams = [](int c, int row, QFont&, QColor& background, QColor&) {
        if (c == 2 && row == 3) {
            background = Qt::red;
        }
    };
    const QImage image = grid.viewport()->grab().toImage();
    const QRect cell = grid.visualRect(grid.Records()->index(3, 2));
    // Looks near the right edge of the cell, where the background is clear of the short text.
    EXPECT_EQ(image.pixelColor(cell.right() - 2, cell.center().y()), QColor(Qt::red));
}

TEST_F(Grid, TheHighlightOfARowColoursItsSelectedCellsWithWhiteText) {
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    // The highlight colour comes by reference; rows other than 3 leave it as the grid passed it
    // in.
    grid.OnGetHighlight = [](int row, QColor& highlight) {
        if (row == 3) {
            highlight = Qt::red;
        }
    };
    grid.setCurrentIndex(grid.Records()->index(3, 0));
    grid.selectRow(3);
    const QImage image = grid.viewport()->grab().toImage();
    const QRect cell = grid.visualRect(grid.Records()->index(3, 2));
    EXPECT_EQ(image.pixelColor(cell.right() - 2, cell.center().y()), QColor(Qt::red));
    grid.selectRow(1);
    const QImage other = grid.viewport()->grab().toImage();
    const QRect plain = grid.visualRect(grid.Records()->index(1, 2));
    EXPECT_NE(other.pixelColor(plain.right() - 2, plain.center().y()), QColor(Qt::red)) << "other rows keep theirs";
}

TEST_F(Grid, AnEditedColumnTakesTheTextOfItsCellThroughItsHandler) {
    // A copy of the grid's columns, so changes to it take effect when it is handed back through
    // setColumns.
    QList<TColumnEh> columns = grid.Columns();
    QStringList taken;
    columns[1].OnUpdateData = [&taken](int row, const QString& text) {
        taken.append(QString::number(row) + u'=' + text);
        return true;
    };
    grid.setColumns(columns);
    grid.setCurrentIndex(grid.Records()->index(2, 0));
    // A column is edited when it has an OnUpdateData handler; vc_code has none, so no editor
    // opens.
    EXPECT_FALSE(grid.EditCell()) << "vc_code is not edited";
    grid.setCurrentIndex(grid.Records()->index(2, 1));
    ASSERT_TRUE(grid.EditCell());
    QLineEdit* editor = grid.CellEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), grid.Records()->cellText(2, 1));
    editor->setText(QStringLiteral("75"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Return hands the handler the row and the new text, and then the editor is gone. An editor
    // pointer must not be kept after that.
    EXPECT_EQ(taken, QStringList{"2=75"});
    EXPECT_EQ(grid.CellEditor(), nullptr);

    grid.setCurrentIndex(grid.Records()->index(0, 1));
    // F2 opens the same editor as EditCell, on the current cell.
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_NE(grid.CellEditor(), nullptr);
    grid.CellEditor()->setText(QStringLiteral("9"));
    QTest::keyClick(grid.CellEditor(), Qt::Key_Escape);
    EXPECT_EQ(grid.CellEditor(), nullptr);
    EXPECT_EQ(taken, QStringList{"2=75"}) << "Escape drops the entry";

    columns[1].ReadOnly = true;
    grid.setColumns(columns);
    // ReadOnly wins over the handler that the column still has.
    EXPECT_FALSE(grid.EditCell());
}

TEST(GridLabels, AFieldWithoutALabelTakesItsColumnsCaptionAndAGivenLabelStays) {
    FixedRows rows({{"a", 1, "X"}});
    rows.Open();
    // Set before the columns, so it is there when setColumns looks for fields without a label. The
    // caption 种类 must not replace it.
    rows.FieldByName(QStringLiteral("vc_kind"))->setDisplayLabel(QStringLiteral("类别"));
    TDBGridEh grid;
    grid.setDataSet(&rows);
    // Capitals again: the column finds the field vc_code in any letter case.
    TColumnEh code = GridColumn("VC_CODE", "VC_CODE", 80);
    code.Caption = QStringLiteral("代码");
    TColumnEh kind = GridColumn("vc_kind", "vc_kind", 80);
    kind.Caption = QStringLiteral("种类");
    TColumnEh amount = GridColumn("en_amount", "en_amount", 80);
    // With no caption to take over, the label stays the name of the field.
    amount.Caption = QString();
    grid.setColumns({code, kind, amount});
    EXPECT_EQ(rows.FieldByName(QStringLiteral("vc_code"))->DisplayLabel(), QStringLiteral("代码"));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("vc_kind"))->DisplayLabel(), QStringLiteral("类别"));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("en_amount"))->DisplayLabel(), QStringLiteral("en_amount"))
        << "a column without a caption gives no label";
}

TEST(GridFit, ColumnsFitTheirCaptionsAndTextsWithinTheLimit) {
    FixedRows rows({{"a-rather-long-security-code", 1, ""}, {"b", 2, ""}});
    rows.Open();
    TDBGridEh grid;
    grid.setDataSet(&rows);
    TColumnEh code = GridColumn("vc_code", "vc_code", 30);
    TColumnEh kind = GridColumn("vc_kind", "vc_kind", 300);
    kind.Caption = QStringLiteral("Bloomberg");
    TColumnEh hidden = GridColumn("en_amount", "en_amount", 50);
    hidden.Visible = false;
    grid.setColumns({code, kind, hidden});
    // Cells and titles are measured with their own fonts, as a header may use a different one.
    const QFontMetrics cells(grid.font());
    const QFontMetrics titles(grid.horizontalHeader()->font());
    grid.FitColumnWidths(1000);
    EXPECT_GT(grid.Columns()[0].Width, cells.horizontalAdvance(QStringLiteral("a-rather-long-security-code")));
    EXPECT_GT(grid.Columns()[1].Width, titles.horizontalAdvance(QStringLiteral("Bloomberg")))
        << "an empty column keeps room for its caption";
    EXPECT_LT(grid.Columns()[1].Width, 300) << "and no more";
    // The fitted width must reach both the column's record and the widget, or the next setColumns
    // would undo it.
    EXPECT_EQ(grid.columnWidth(0), grid.Columns()[0].Width);
    EXPECT_EQ(grid.Columns()[2].Width, 50) << "a hidden column is left alone";
    // A limit above the caption's width but, for this code, below the width of the text, so the
    // result is the limit exactly.
    grid.FitColumnWidths(titles.horizontalAdvance(QStringLiteral("vc_code")) + 30);
    EXPECT_EQ(grid.Columns()[0].Width, titles.horizontalAdvance(QStringLiteral("vc_code")) + 30)
        << "a long text is cut at the limit";
    // The limit holds for texts and not for captions: 20 pixels is less than Bloomberg needs, and
    // the column keeps room for it.
    grid.FitColumnWidths(20);
    EXPECT_GT(grid.Columns()[1].Width, titles.horizontalAdvance(QStringLiteral("Bloomberg")))
        << "a caption wider than the limit is shown whole";
}

} // namespace
