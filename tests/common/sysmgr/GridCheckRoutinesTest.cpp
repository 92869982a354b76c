/*
 * Exercises helper routines for data grids: collecting and restoring check marks, filtering
 * operators by department, exporting a grid to a workbook, and drawing cells. The fixture opens a
 * query over three operators whose check field lives only in the client, so marks have to be
 * carried over a reopening as lines of field values. Dialog tests queue the chosen file name and
 * the answers before the call, then look at the boxes and choosers that were recorded. The colour
 * and drawing tests use no database.
 */
#include "common/sysmgr/GridCheckRoutines.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/office/SheetReader.h"
#include "tests/common/CommonFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/TestFiles.h"

namespace {

/// Operators 11 (A), 12 (B) and 13 (C) of department 3 in organisation 2, 14 of department 4; operator 1001, the
/// login operator, in department 3 of organisation 2; a query over 11 to 13 with the client check field c_check.
class GridCheckRoutinesTest : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        // Operator 14 differs from the login operator in the department and 15 in the
        // organisation, so a filter that tests just one of the two would let a wrong row through.
        for (const char* row : {"11, 'A', 2, 3", "12, 'B', 2, 3", "13, 'C', 2, 3", "14, 'D', 2, 4", "15, 'E', 5, 3",
                                "1001, 'tester', 2, 3"})
            execute(QStringLiteral("insert into toperator (l_operator_no, vc_operator_name, l_org_id, l_dept_id) "
                                   "values (%1)")
                        .arg(QString::fromLatin1(row)));
        // Clears cached tables so that the operators just inserted by SQL are seen.
        mavu::memtable::clearAll();
        m_query.setDatabaseName(GetMainDatabaseName());
        // The field is added before Open and is not part of the select, so its values exist only
        // while the query stays open.
        m_query.AddField(QStringLiteral("c_check"), ftBoolean);
        // The fixed order ties record numbers 1 to 3 to operators 11 to 13, which check() and the
        // expected lists depend on.
        m_query.SQL().Add(QStringLiteral("select l_operator_no, vc_operator_name from toperator where l_operator_no "
                                         "between 11 and 13 order by l_operator_no"));
        m_query.Open();
    }

    // Leaves the cursor on the changed row; tests that check the position set it again afterwards.
    void check(int recNo, bool value) {
        m_query.setRecNo(recNo);
        m_query.Edit();
        m_query.FieldByName(QStringLiteral("c_check"))->setValue(value);
        m_query.Post();
    }
    // Runs the cursor to the end of the data, so a test must check the record number before it
    // calls this.
    QList<bool> checks() {
        QList<bool> marks;
        for (m_query.First(); !m_query.Eof(); m_query.Next())
            marks.append(m_query.FieldByName(QStringLiteral("c_check"))->AsBoolean());
        return marks;
    }

    TQMQuery m_query;
};

const QString kFields = QStringLiteral("l_operator_no,vc_operator_name");

// Lines are appended, one per row, and an unchecked row adds an empty line. The values are joined
// by a comma, and the cursor and the controls must come back as they were.
TEST_F(GridCheckRoutinesTest, CheckedRowsGiveTheirValuesAndTheOthersEmptyLines) {
    check(2, true);
    m_query.setRecNo(3);
    QStringList lines{QStringLiteral("kept")};
    GetCheckedRowValues(&m_query, kFields, QStringLiteral("c_check"), lines);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("kept"), QString(), QStringLiteral("12,B"), QString()}));
    EXPECT_EQ(m_query.RecNo(), 3);
    EXPECT_FALSE(m_query.ControlsDisabled());
}

TEST_F(GridCheckRoutinesTest, RestoringMarksExactlyTheListedRows) {
    check(1, true);
    m_query.setRecNo(2);
    // A row matches only by its complete joined line: 11,B mixes two rows and 12 lacks the name,
    // so neither marks anything. Row 1 was marked before and loses its mark because no line names
    // it.
    SetCheckedRowValues(&m_query, kFields, QStringLiteral("c_check"),
                        {QStringLiteral("11,B"), QString(), QStringLiteral("13,C"), QStringLiteral("12")});
    EXPECT_EQ(m_query.RecNo(), 2);
    EXPECT_EQ(m_query.State(), dsBrowse);
    EXPECT_EQ(checks(), (QList<bool>{false, false, true}));
}

TEST_F(GridCheckRoutinesTest, MarksSurviveARefresh) {
    check(2, true);
    QStringList lines;
    GetCheckedRowValues(&m_query, kFields, QStringLiteral("c_check"), lines);
    m_query.Close();
    m_query.Open();
    // Starting from the last row shows that restoring covers the rows before the cursor too.
    m_query.Last();
    SetCheckedRowValues(&m_query, kFields, QStringLiteral("c_check"), lines);
    EXPECT_EQ(checks(), (QList<bool>{false, true, false}));
}

TEST_F(GridCheckRoutinesTest, WithoutLinesOrRowsNothingChanges) {
    check(1, true);
    // An empty list leaves existing marks alone instead of clearing them.
    SetCheckedRowValues(&m_query, kFields, QStringLiteral("c_check"), {});
    EXPECT_EQ(checks(), (QList<bool>{true, false, false}));
    m_query.Close();
    QStringList lines;
    GetCheckedRowValues(&m_query, kFields, QStringLiteral("c_check"), lines);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(IsDataSetEmpty(&m_query));
    EXPECT_TRUE(IsDataSetEmpty(nullptr));
}

// Department and organisation come from the row of login operator 1001. The filter therefore keeps
// 11, 12, 13 and 1001 itself.
TEST_F(GridCheckRoutinesTest, TheOperatorFilterUsesTheLoginOperatorsDepartment) {
    qputenv("l_dept_id", "4"); // the environment has no say
    EXPECT_EQ(GetEnvOrgID(), 2);
    EXPECT_EQ(GetEnvDeptID(), 3);
    const QString sql = QStringLiteral("select l_operator_no from toperator where ") +
                        GetDeptOperatorFilter(QStringLiteral("l_operator_no")) +
                        QStringLiteral(" order by l_operator_no");
    const mavu::sql::ResultSet rows = database().query(sql.toStdString());
    QList<qint64> operators;
    for (size_t row = 0; row < rows.rowCount(); ++row)
        operators.append(rows.integer(row, 0));
    EXPECT_EQ(operators, (QList<qint64>{11, 12, 13, 1001}));
    // The variable belongs to the whole process and would otherwise stay set for later tests. The
    // checks above are of the EXPECT kind, which carry on after a failure and so still reach this
    // line.
    qunsetenv("l_dept_id");
}

// Operator 999 has no row, yet the filter must remain valid SQL and match nothing rather than
// everyone.
TEST_F(GridCheckRoutinesTest, WithoutALoginOperatorRowTheFilterSelectsNoOperator) {
    mavu::Session::setOperator(999, QStringLiteral("nobody"));
    mavu::memtable::clearAll();
    const QString sql = QStringLiteral("select count(*) from toperator where ") +
                        GetDeptOperatorFilter(QStringLiteral("l_operator_no"));
    EXPECT_EQ(database().query(sql.toStdString()).integer(0, 0), 0);
}

struct SaveCase : testsupport::LabelledCase {
    QString chosen;
    QString saved;
};

class SaveAsExcelTest : public GridCheckRoutinesTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(SaveAsExcelTest, SavesTheGridUnderAnExcelName) {
    TDBGridEh grid;
    grid.setDataSet(&m_query);
    grid.setColumns({GridColumn(u"操作员", "vc_operator_name")});
    m_ui.pushFileName(m_dir.filePath(GetParam().chosen));
    SaveAsExcelDialog(&grid, QStringLiteral("operators"));
    // Written as a workbook whatever the extension says.
    const QString saved = m_dir.filePath(GetParam().saved);
    ASSERT_TRUE(QFile::exists(saved));
    // The reader gets the file under an .xlsx name, since the saved name may end in .xls although
    // the content is a workbook.
    QFile::rename(saved, saved + QStringLiteral(".xlsx"));
    const auto sheet = mavu::office::openSheet(saved + QStringLiteral(".xlsx"), QString());
    EXPECT_EQ(sheet->cell(1, 1), QStringLiteral("操作员"));
    EXPECT_EQ(sheet->cell(3, 1), QStringLiteral("B"));
    // Row 1 holds the column titles, so three records end at row 4 and operator B stands in row 3.
    EXPECT_EQ(sheet->lastRow(), 4);
    ASSERT_EQ(m_ui.choosers().size(), 1u);
    EXPECT_EQ(m_ui.choosers().front().dir, QStringLiteral("operators.xls"));
    EXPECT_EQ(m_ui.choosers().front().filter, QStringLiteral("Excel(*.xls)"));
}

// A foreign extension is kept and .xls is added after it. The check for Excel names ignores case,
// so report.XLSX stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveAsExcelTest,
    testing::Values(SaveCase{{"OtherExtension"}, QStringLiteral("report.txt"), QStringLiteral("report.txt.xls")},
                    SaveCase{{"Xls"}, QStringLiteral("report.xls"), QStringLiteral("report.xls")},
                    SaveCase{{"UpperXlsx"}, QStringLiteral("report.XLSX"), QStringLiteral("report.XLSX")}),
    testsupport::byLabel);

// Answering No must leave the bytes of the old file untouched; Yes writes the export over them,
// even for a grid without data.
TEST_F(GridCheckRoutinesTest, AnExistingFileIsReplacedOnlyWhenTheOperatorSaysSo) {
    TDBGridEh grid;
    const QString file = m_dir.filePath(QStringLiteral("report.xls"));
    ASSERT_TRUE(testsupport::writeFile(file, "old"));
    m_ui.pushFileName(file);
    m_ui.pushAnswer(mavu::host::MbResult::No);
    SaveAsExcelDialog(&grid, QStringLiteral("report"));
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes().front().text, QStringLiteral("文件已存在,是否替换?"));
    EXPECT_EQ(m_ui.boxes().front().flags, 0x40134);
    EXPECT_EQ(testsupport::fileBytes(file), QByteArray("old"));
    m_ui.pushFileName(file);
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    SaveAsExcelDialog(&grid, QStringLiteral("report"));
    EXPECT_NE(testsupport::fileBytes(file), QByteArray("old"));
}

TEST_F(GridCheckRoutinesTest, AFailedExportWarns) {
    TDBGridEh grid;
    // The folder does not exist, so the file cannot be created. Exactly one box appears: the
    // warning, with no question about replacing before it.
    m_ui.pushFileName(m_dir.filePath(QStringLiteral("missing/folder/report.xls")));
    SaveAsExcelDialog(&grid, QStringLiteral("report"));
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes().front().text, QStringLiteral("无法替换原文件！"));
}

// Each part is taken from 255: 10, 128 and 200 become 245, 127 and 55.
TEST(GridCheckColourTest, InvertsEachPart) {
    EXPECT_EQ(InvertColor(QColor(255, 0, 0)), QColor(0, 255, 255));
    EXPECT_EQ(InvertColor(QColor(10, 128, 200)), QColor(245, 127, 55));
}

struct DrawCase : testsupport::LabelledCase {
    int alignment;
    bool unclipped;
    bool inkLeftOfCell;
};

class DrawCellTextTest : public testing::TestWithParam<DrawCase> {};

TEST_P(DrawCellTextTest, FillsTheCellAndClipsAsAsked) {
    QImage image(200, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(QColor(Qt::yellow));
    painter.setPen(Qt::black);
    // The cell begins at x = 100, which leaves room on the left for text that overflows when it is
    // right aligned or centred.
    const QRect cell(100, 5, 20, 20); // far narrower than the text
    DrawCellText(painter, cell, QStringLiteral("WWWWWWWWWWWW"), GetParam().alignment, GetParam().unclipped);
    // Painting is finished before the pixels of the image are read.
    painter.end();
    EXPECT_EQ(image.pixelColor(cell.center()).rgb() != QColor(Qt::white).rgb(), true);
    bool ink = false;
    // Only the area left of the cell is searched for a pixel that is no longer white; overflow to
    // the right is not looked at.
    for (int x = 0; x < cell.left(); ++x)
        for (int y = 0; y < image.height(); ++y)
            ink = ink || image.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_EQ(ink, GetParam().inkLeftOfCell);
}

INSTANTIATE_TEST_SUITE_P(Alignments, DrawCellTextTest,
                         testing::Values(DrawCase{{"LeftAlwaysClipped"}, 0, true, false},
                                         DrawCase{{"RightClipped"}, 1, false, false},
                                         DrawCase{{"RightUnclipped"}, 1, true, true},
                                         DrawCase{{"CentreUnclipped"}, 2, true, true}),
                         testsupport::byLabel);

} // namespace
