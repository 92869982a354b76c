// The list frame's saved grid layouts on tcurrencyinfo.
#include <memory>

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "framework/templates/BaseMgntTemplateFrame.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PrintDBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "tests/framework/templates/TemplateFixture.h"
#include "tests/framework/templates/TestCurrencyFrame.h"
#include "tests/support/NativeSql.h"

namespace {

// Puts the main grid's layout through save, load, clear, print and export, reading the result from
// the grid and from the two layout tables. Each call of frame() builds and sets up a new frame, so
// a layout passes from one frame to the next through the database. Answers and file names are
// queued in m_ui before the call that asks for them.
class ListFrameLayoutTest : public TemplateFixture {
protected:
    std::unique_ptr<TTestCurrencyFrame> frame() {
        auto result = std::make_unique<TTestCurrencyFrame>(QStringLiteral("select * from tcurrencyinfo a where 1 = 1"));
        result->InitFrame(QStringLiteral("2010;x;21;"));
        return result;
    }
    /// The main grid's columns: field, caption, width, alignment, visible.
    static QStringList columns(const TDBGridEh& grid) {
        // Flags and the alignment print as numbers, so a shown column of width 60 with alignment 0
        // reads "vc_currency_no|币种|60|0|1".
        QStringList result;
        for (const TColumnEh& column : grid.Columns()) {
            result.append(QStringLiteral("%1|%2|%3|%4|%5")
                              .arg(column.FieldName, column.Caption)
                              .arg(column.Width)
                              .arg(column.Alignment)
                              .arg(column.Visible));
        }
        return result;
    }
    /// The designed main grid with its first column narrowed and the second hidden, saved.
    void saveChanged(TTestCurrencyFrame& list) {
        // This is a copy: the edits reach the grid only through setColumns, which therefore has to
        // come before the save. The grid needs at least two columns.
        QList<TColumnEh> changed = list.dbgridEhInfo->Columns();
        changed[0].Width = 120;
        changed[1].Visible = false;
        list.dbgridEhInfo->setColumns(changed);
        list.mnuSaveLayoutClick();
    }
    // One string per stored column of operator 1001, in column order. A hidden column keeps its
    // row with a visible flag of 0, and the result is empty once the layout is deleted.
    QStringList saved() {
        return rows(QStringLiteral("select a.c_config_type, a.vc_config_key2, b.l_index, b.vc_field_name, b.l_width, "
                                   "b.c_visible from ttemplatequeryconfig a, ttemplatefieldinfo b where "
                                   "a.l_config_id = b.l_config_id and a.l_operator_no = 1001 order by b.l_index"));
    }
};

// The second save has to replace the first. If it only added, the count would be 2 and saved()
// would list each column twice.
TEST_F(ListFrameLayoutTest, SavingTwiceKeepsOneLayoutWithItsColumns) {
    auto list = frame();
    saveChanged(*list);
    saveChanged(*list);
    EXPECT_EQ(rows(QStringLiteral("select count(1) from ttemplatequeryconfig where c_config_type = '1'")),
              QStringList{"1"});
    EXPECT_EQ(saved(), (QStringList{"1|1|1|vc_currency_no|120|1", "1|1|2|vc_currency_name|80|0"}));
}

TEST_F(ListFrameLayoutTest, ASavedLayoutIsAppliedAtTheNextStartRightAlignedAndWhite) {
    // The saving frame lives only until the end of this statement, so the next one can know the
    // layout only from the database.
    saveChanged(*frame());
    auto list = frame();
    // Width 120 and the hidden second column come from the save; alignment 1 does not, as
    // saveChanged leaves the alignment alone and the design has 0.
    EXPECT_EQ(columns(*list->dbgridEhInfo).mid(0, 2),
              (QStringList{"vc_currency_no|币种|120|1|1", "vc_currency_name|名称|80|1|0"}));
    EXPECT_EQ(list->dbgridEhInfo->GridColor, QColor(Qt::white));
    EXPECT_EQ(list->dbgridEhInfo->FooterColor, QColor(Qt::white));
}

TEST_F(ListFrameLayoutTest, SetUpEndsWithTheButtonsDefaultLayoutsTheHiddenFieldsLeftHidden) {
    auto designed = frame();
    QList<TColumnEh> changed = designed->dbgridEhInfo->Columns();
    changed[1].Width = 150;
    designed->dbgridEhInfo->setColumns(changed);
    TTestCurrencyFrame list(QStringLiteral("select * from tcurrencyinfo a where 1 = 1"));
    // The text is taken after setColumns, so it carries the width of 150, and it must be in
    // defaultLayout before InitFrame runs.
    list.defaultLayout = designed->btnLayout->GetLayoutText(designed->btnLayout->DBGridEhList().first());
    list.InitFrame(QStringLiteral("2010;x;21;"));
    // The first column ends up hidden although the grid the text came from showed it. The last
    // check shows that a frame without a default layout still displays it.
    EXPECT_EQ(columns(*list.dbgridEhInfo).mid(0, 2),
              (QStringList{"vc_currency_no|币种|60|0|0", "vc_currency_name|名称|150|0|1"}));
    EXPECT_EQ(columns(*frame()->dbgridEhInfo).first(), QStringLiteral("vc_currency_no|币种|60|0|1"));
}

TEST_F(ListFrameLayoutTest, TheButtonsDefaultLayoutBringsItsSortPrintColumnsAndPrintSettings) {
    auto designed = frame();
    QList<TColumnEh> changed = designed->dbgridEhInfo->Columns();
    changed[0].Printed = false;
    designed->dbgridEhInfo->setColumns(changed);
    // Column index 1 gets marker 1; both numbers are read back below, the index from
    // SortMarkedColumns and the marker from the column itself.
    designed->dbgridEhInfo->SetSortMarker(1, 1);
    // These settings belong to gridPreview rather than to the grid, yet they have to travel in the
    // same layout text.
    designed->gridPreview->Landscape = true;
    designed->gridPreview->Title = QStringLiteral("币种一览");
    TTestCurrencyFrame list(QStringLiteral("select * from tcurrencyinfo a where 1 = 1"));
    list.defaultLayout = designed->btnLayout->GetLayoutText(designed->btnLayout->DBGridEhList().first());
    list.InitFrame(QStringLiteral("2010;x;21;"));
    EXPECT_FALSE(list.dbgridEhInfo->Columns()[0].Printed);
    EXPECT_EQ(list.dbgridEhInfo->SortMarkedColumns(), QList<int>{1});
    EXPECT_EQ(list.dbgridEhInfo->Columns()[1].SortMarker, 1);
    EXPECT_TRUE(list.gridPreview->Landscape);
    EXPECT_EQ(list.gridPreview->Title, QStringLiteral("币种一览"));
    EXPECT_FALSE(list.gridChkPreview->Landscape) << "the review grid has no default layout";
}

TEST_F(ListFrameLayoutTest, DefaultLayoutAnsweredNoRestoresTheDesignNowAndTheSavedOneLater) {
    // Taken before anything is saved, so it holds the plain design to compare with.
    const QStringList designed = columns(*frame()->dbgridEhInfo);
    saveChanged(*frame());
    auto list = frame();
    // The answer 7 is the No of the test's name, 6 in the next test the Yes. It is queued first
    // because the click asks for it while it runs.
    m_ui.pushAnswer(7);
    list->mnuClearLayoutClick();
    EXPECT_EQ(columns(*list->dbgridEhInfo), designed);
    // A new frame still gets the width of 120, so No resets only the open grid and leaves the
    // stored layout in place.
    EXPECT_EQ(columns(*frame()->dbgridEhInfo).first(), QStringLiteral("vc_currency_no|币种|120|1|1"));
}

TEST_F(ListFrameLayoutTest, DefaultLayoutAnsweredYesDeletesTheSavedOne) {
    saveChanged(*frame());
    auto list = frame();
    m_ui.pushAnswer(6);
    list->mnuClearLayoutClick();
    EXPECT_TRUE(saved().isEmpty());
}

TEST_F(ListFrameLayoutTest, LoadingWithoutASavedLayoutWarns) {
    auto list = frame();
    list->mnuLoadLayoutClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("加载布局失败,布局信息不存在")});
}

TEST_F(ListFrameLayoutTest, AFailedSaveKeepsTheFormerLayout) {
    auto list = frame();
    saveChanged(*list);
    // The first save is already stored when the second column gets the name the database will
    // refuse. The failure thus comes in the middle of writing a layout, and the former one has to
    // survive it.
    QList<TColumnEh> changed = list->dbgridEhInfo->Columns();
    changed[1].FieldName = QStringLiteral("refused");
    // The database refuses the insert of that column.
    testsupport::refuse(
        database(),
        {.table = "ttemplatefieldinfo", .write = testsupport::Write::Insert, .where = {{"vc_field_name", "refused"}}});
    list->dbgridEhInfo->setColumns(changed);
    EXPECT_THROW(list->mnuSaveLayoutClick(), MavuError);
    EXPECT_EQ(saved().first(), QStringLiteral("1|1|1|vc_currency_no|120|1"));
}

TEST_F(ListFrameLayoutTest, PrintingAnEmptyListDoesNothing) {
    auto list = frame();
    list->btnPreviewClick();
    // The condition is false for every row, so this covers an open list without rows; the click
    // before it covers a list that was never opened.
    list->ListExtraWhere = QStringLiteral(" and 1 = 2 ");
    list->RefreshQuery();
    list->btnPreviewClick();
    EXPECT_TRUE(m_ui.previews().empty());
}

TEST_F(ListFrameLayoutTest, PrintingShowsThePreviewAndMarksTheRowAgain) {
    auto result = std::make_unique<TTestCurrencyFrame>(QStringLiteral("select * from tcurrencyinfo a where 1 = 1"));
    result->multiSelect = true;
    result->InitFrame(QStringLiteral("2010;x;21;"));
    result->RefreshQuery();
    result->gridPreview->Title = QStringLiteral("币种");
    result->dbgridEhInfo->ClearSelection();
    // Rows count from 1, so this is USD. Printing may move the cursor and the marks, but both have
    // to be back on row 2 afterwards.
    result->dbgridEhInfo->MarkRow(2);
    result->btnPreviewClick();
    ASSERT_EQ(m_ui.previews().size(), 1u);
    EXPECT_EQ(m_ui.previews().front(), QStringLiteral("币种"));
    EXPECT_EQ(result->queryInfo->RecNo(), 2);
    EXPECT_EQ(result->dbgridEhInfo->SelectedRows(), QList<int>{2});
}

TEST_F(ListFrameLayoutTest, ExportWritesTheGridToTheChosenFile) {
    auto list = frame();
    list->RefreshQuery();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("currencies.xlsx"));
    m_ui.pushFileName(file);
    list->btnExportClick();
    ASSERT_EQ(m_ui.choosers().size(), 1u);
    // QFileInfo gives size 0 for a file that does not exist, so this also proves that the file was
    // written.
    EXPECT_TRUE(QFileInfo(file).size() > 0);
}

} // namespace
