/*
 * Drives the review page of TfrStockMg with simulated clicks, key presses and menu actions, and
 * checks the ticks, buttons, column widths and detail panel that result. Apart from the buttons
 * test, which opens its window itself, a test puts pending rows into tstockbusiness with add() and
 * then calls listed(), which fills the review grid, so the rows have to be added first. Clicks
 * work on grid rows while expectations are written in l_busin_no; rowOf and GridBusinNo translate
 * between the two.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>

#include "holdings/positions/dialogs/StockSearch.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/dataset/QMQuery.h"
#include "tests/holdings/positions/StockCheckFixture.h"

namespace {

class StockCheckPageTest : public StockCheckFixture {
protected:
    /// The window on the review list of the rows added, shown so that the grid takes clicks.
    TfrStockMg& listed(const QString& rights = QStringLiteral("1236")) {
        TfrStockMg& window = open(rights);
        // clickTick aims at a point in the viewport, so the window is made large enough for the
        // few rows of a test to lie in view.
        window.resize(1200, 700);
        window.show();
        window.pg1->setCurrentIndex(TfrStockMg::pgCheck);
        // With false the list is filled without a search dialog; the buttons test passes true and
        // has to queue an answer for that dialog.
        window.RefreshChk(false);
        return window;
    }
    // Gives -1 when no grid row carries the number. Rows whose column 1 is blank are passed over
    // before their record is looked up.
    static int rowOf(TfrStockMg& window, qint64 businNo) {
        for (int row = 0; row < window.dbehChk->model().rowCount(); ++row) {
            if (window.dbehChk->model().cellText(row, 1).isEmpty())
                continue;
            if (GridBusinNo(window, row) == businNo)
                return row;
        }
        return -1;
    }
    // Grid rows and dataset records are numbered separately: recordOfRow maps one to the other,
    // and the field is then read from that record by number, without making it the current one
    // first.
    static qint64 GridBusinNo(TfrStockMg& window, int row) {
        TQMQuery* query = window.qryChk;
        return query->RecordText(window.dbehChk->model().recordOfRow(row), query->FieldByName("l_busin_no")->Index())
            .toLongLong();
    }
    static QList<qint64> ticked(TfrStockMg& window) {
        QList<qint64> numbers;
        for (int row = 0; row < window.dbehChk->model().rowCount(); ++row) {
            if (window.RowTicked(row))
                numbers.append(GridBusinNo(window, row));
        }
        // Sorted by number, so that expectations need not follow the grid's display order.
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
    static void clickTick(TfrStockMg& window, int row, Qt::KeyboardModifiers modifiers = {}) {
        TDBGridEh* grid = window.dbehChk;
        QStyleOptionViewItem option;
        option.initFrom(grid->viewport());
        option.rect = grid->visualRect(grid->model().index(row, 0));
        // Without this flag the style lays out no check box, and the rectangle asked for below
        // would not be that of the box.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QPoint box = grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, box);
    }
    // The whole table in a fixed order, so that two snapshots are equal only if no stored row
    // changed between them.
    QStringList stored() { return rows(QStringLiteral("select * from tstockbusiness order by l_busin_no")); }
};

TEST_F(StockCheckPageTest, OneClickTicksAndAnotherUnticksAWholeBatchTransfer) {
    // Rows 11 to 13 share batch 11; row 20, added without a batch, must stay unticked when they
    // are ticked.
    for (qint64 busin : {11, 12, 13})
        add({.busin = busin, .batch = 11, .code = "224"});
    add({.busin = 20});
    TfrStockMg& window = listed();
    const QStringList before = stored();
    clickTick(window, rowOf(window, 12));
    EXPECT_EQ(ticked(window), (QList<qint64>{11, 12, 13}));
    // A different row of the batch is clicked this time: any member unticks all three, not just
    // the one that was clicked first.
    clickTick(window, rowOf(window, 13));
    EXPECT_TRUE(ticked(window).isEmpty());
    // Ticking changes only the window; the rows in the database stay as they were.
    EXPECT_EQ(stored(), before);
}

TEST_F(StockCheckPageTest, AShiftClickTicksTheSelectableRowsFromTheAnchorWithoutTogglingTheClickedOne) {
    for (qint64 busin = 1; busin <= 8; ++busin)
        add({.busin = busin, .deal = busin == 3 ? "1" : "0"});
    TfrStockMg& window = listed();
    TDBGridEh* grid = window.dbehChk;
    grid->setFocus();
    window.qryChk->setRecNo(2);
    // The range starts at the current row, so the anchor is read before Shift goes down.
    const int anchor = grid->model().currentRow();
    QTest::keyPress(grid, Qt::Key_Shift, Qt::ShiftModifier);
    clickTick(window, anchor + 5, Qt::ShiftModifier);
    QTest::keyRelease(grid, Qt::Key_Shift);
    QList<qint64> expected;
    for (int row = anchor; row <= anchor + 5; ++row) {
        if (window.RowSelectable(row))
            expected.append(GridBusinNo(window, row));
    }
    std::sort(expected.begin(), expected.end());
    // The range covers six rows, one of which RowSelectable turns down. The expected list is built
    // with the window's own rule, so the fixed count keeps an empty or unfiltered list from
    // passing.
    EXPECT_EQ(expected.size(), 5);
    EXPECT_EQ(ticked(window), expected);
    // The column takes clicks again once Shift is up.
    clickTick(window, anchor + 6);
    // The five ticks of the range stay and the plain click adds one, which makes six.
    EXPECT_EQ(ticked(window).size(), 6);
}

TEST_F(StockCheckPageTest, ARowBeforeItsFundsClearingDateTakesNoTickAndSelectAllLeavesIt) {
    add({.busin = 1, .date = 20261223});
    add({.busin = 2});
    TfrStockMg& window = listed();
    clickTick(window, rowOf(window, 1));
    EXPECT_TRUE(ticked(window).isEmpty());
    // Selecting all goes by the same rule as a click: row 1 is left out and only row 2 gets a
    // tick.
    window.MenuItem1->trigger();
    EXPECT_EQ(ticked(window), QList<qint64>{2});
    window.N6->trigger();
    EXPECT_TRUE(ticked(window).isEmpty());
    window.N6->trigger();
    window.MenuItem2->trigger();
    EXPECT_TRUE(ticked(window).isEmpty());
}

TEST_F(StockCheckPageTest, TheReviewButtonsFollowTheRowsStateAndTheRights) {
    struct Case {
        const char* check;
        const char* deal;
        const char* rights;
        bool pass, refuse, remove, modify;
    };
    // With check "1" and deal "0", right "2" alone enables pass and refuse, and right "6" alone
    // enables delete and modify. The row's state limits this further: check "4" leaves only
    // delete, and check "3" with deal "1" leaves nothing, even with both rights.
    const Case cases[] = {{"1", "0", "26", true, true, true, true},
                          {"4", "0", "6", false, false, true, false},
                          {"3", "1", "26", false, false, false, false},
                          {"1", "0", "6", false, false, true, true},
                          {"1", "0", "2", true, true, false, false}};
    for (const Case& c : cases) {
        // The cases share one database, so the row and the rights of the previous case are removed
        // before the next window opens.
        execute(QStringLiteral("delete from tstockbusiness"));
        execute(QStringLiteral("delete from topmenurights"));
        add({.busin = 1, .check = c.check, .deal = c.deal});
        TfrStockMg& window = open(QLatin1String(c.rights));
        // Queued before RefreshChk(true), which shows the search dialog modally and would
        // otherwise find no answer waiting.
        m_ui.pushDialog([](QDialog& shown) {
            static_cast<TfrStockSearch&>(shown).ChkStatus3->SetValue(QString());
            shown.accept();
        });
        window.RefreshChk(true);
        // An empty list could also leave buttons disabled, so the row must be there before the
        // states mean anything.
        ASSERT_EQ(window.qryChk->RecordCount(), 1);
        EXPECT_EQ(window.btnCheck->isEnabled(), c.pass) << c.check << c.rights;
        EXPECT_EQ(window.btnRefuse->isEnabled(), c.refuse) << c.check << c.rights;
        EXPECT_EQ(window.btnDelete->isEnabled(), c.remove) << c.check << c.rights;
        EXPECT_EQ(window.btnModify->isEnabled(), c.modify) << c.check << c.rights;
    }
}

TEST_F(StockCheckPageTest, TheOperationNameColumnsTakeTheLongestNameWhole) {
    add({.busin = 1, .code = "224", .date = 20261224, .targetCombi = 12});
    TfrStockMg& window = listed();
    const int longest = window.dbehChk->fontMetrics().horizontalAdvance(QStringLiteral("同资金账号下证券批量划转"));
    for (TDBGridEh* grid : {window.dbehChk, window.dbehOper}) {
        const QList<TColumnEh> columns = grid->Columns();
        const auto name = std::find_if(columns.begin(), columns.end(),
                                       [](const TColumnEh& c) { return c.FieldName == u"VC_BUSIN_NAME"; });
        // Stops here if the column is missing, because the position computed from end() would be
        // no column of the grid.
        ASSERT_NE(name, columns.end()) << grid->objectName().toStdString();
        EXPECT_GT(grid->columnWidth(int(name - columns.begin())), longest) << grid->objectName().toStdString();
    }
}

TEST_F(StockCheckPageTest, TheDetailPanelShowsEveryFieldOfTheCurrentRow) {
    add({.busin = 5, .code = "209", .position = "b", .adjustInvest = "1"});
    TfrStockMg& window = listed();
    // The fields are addressed by position, up to 41 below, so a changed count stops the test
    // before at() can go out of range.
    ASSERT_EQ(window.lbledt.size(), 47);
    EXPECT_EQ(window.lbledt.at(0)->text(), QStringLiteral("5"));
    EXPECT_EQ(window.lbledt.at(1)->text(), QStringLiteral("2026-12-25"));
    EXPECT_EQ(window.lbledt.at(2)->text(), QStringLiteral("09:30:00"));
    // Codes are shown as names: "209" was stored for this text, and position "b" appears as the
    // one at 11.
    EXPECT_EQ(window.lbledt.at(4)->text(), QStringLiteral("证券成本调整(手工)"));
    EXPECT_EQ(window.lbledt.at(10)->text(), QStringLiteral("投机"));
    EXPECT_EQ(window.lbledt.at(11)->text(), QStringLiteral("备兑空仓"));
    EXPECT_EQ(window.lbledt.at(12)->text(), QStringLiteral("ESH7"));
    EXPECT_EQ(window.lbledt.at(21)->text(), QStringLiteral("100.00"));
    EXPECT_EQ(window.lbledt.at(22)->text(), QStringLiteral("10.5000"));
    EXPECT_EQ(window.lbledt.at(30)->text(), QStringLiteral("未处理"));
    EXPECT_EQ(window.lbledt.at(32)->text(), QStringLiteral("未复核"));
    EXPECT_EQ(window.lbledt.at(37)->text(), QStringLiteral("未删除"));
    EXPECT_EQ(window.lbledt.at(41)->text(), QStringLiteral("工商银行"));
    window.RefreshChk(false);
    execute(QStringLiteral("delete from tstockbusiness"));
    window.RefreshChk(false);
    // With no row left, the panel must be emptied and not keep the texts of the last row.
    for (const QLineEdit* edit : window.lbledt)
        EXPECT_TRUE(edit->text().isEmpty());
}

} // namespace
