// The mapping dialog: a broker mapping that starts afresh, the rows a save stores, the messages of bad cells,
// a generic mapping's two modes side by side, and the template workbook.
#include "basedata/derivatives/margins/ExcelModelSet.h"

#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/office/SheetReader.h"
#include "tests/basedata/derivatives/BrokerFilesFixture.h"

namespace {

// Works the mapping dialog through its widgets and checks the stored rows, the messages and the
// exported template workbook. LoadMapping fills the form for a key and a list of captions, the
// test edits cells or the mode, and the OK or export button acts on them. Saved mappings are
// reopened in a new form, so that values come from the tables and not from widgets still holding
// them. File names and answers are queued before the export click. The captions below are in field
// order, which is also the order of grid rows and template columns.
const QStringList kFields = {"品种代码",         "客户基本保证金",   "客户维持保证金",
                             "交易所基本保证金", "交易所维持保证金", "上调比例"};

class ExcelModelSetTest : public BrokerFilesFixture {
protected:
    void openBroker() {
        // The last argument is the title that the template export uses as its sheet name.
        m_form.LoadMapping({QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2")}, kFields,
                           QStringLiteral("客户保证金文件"));
    }
    // A grid cell may have no item yet, so one is made on demand; writing through a missing item
    // would dereference null.
    void setCell(int row, int column, const QString& text) {
        QTableWidgetItem* item = m_form.sgdFields->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            m_form.sgdFields->setItem(row, column, item);
        }
        item->setText(text);
    }
    // Reads a cell without an item as an empty text, so that untouched and cleared cells compare
    // alike.
    QString cell(int row, int column) const {
        const QTableWidgetItem* item = m_form.sgdFields->item(row, column);
        return item ? item->text() : QString();
    }
    // Sorting by type puts the head row (type 0) first and the field rows after it in field order.
    QStringList brokerRows() {
        return rows(QStringLiteral("select c_excel_sheet, c_excel_row, c_excel_type, vc_field_name, i_column_col, "
                                   "i_col_order from tbrokerexcelmapping order by c_excel_type, i_col_order"));
    }

    TfrmExcelModelSet m_form;
};

TEST_F(ExcelModelSetTest, ABrokerMappingOfFewerThanSevenRowsStartsAfreshWithItsHeadRow) {
    // Two stored rows are fewer than the seven of a complete mapping, one head row and six fields.
    // Their sheet 3 and first row 9 must give way to the defaults 1 and 4.
    execute(QStringLiteral("insert into tbrokerexcelmapping values ('2', '1', '4', 3, 9, 0, null, null, 0, 2)"));
    execute(QStringLiteral("insert into tbrokerexcelmapping values ('2', '1', '4', 3, 9, 2, '品种代码', null, 5, 1)"));
    openBroker();
    EXPECT_EQ(m_form.hedStartRow->GetAsString(), QStringLiteral("4"));
    EXPECT_EQ(m_form.qmedtSheetno->GetAsString(), QStringLiteral("1"));
    EXPECT_TRUE(m_form.hedStartRow->isEnabled());
    EXPECT_TRUE(m_form.sgdFields->isEnabled());
    EXPECT_EQ(m_form.hcmbType->Items(), QStringList{QStringLiteral("2|人工设置EXCEL和字段名的对应关系")});
    // Grid row 0 is not a field row, so caption 0 stands in row 1.
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(cell(row, 0), kFields.at(row - 1));
        EXPECT_EQ(cell(row, 1), QString());
    }
    // Nothing was saved here: loading alone has already replaced the incomplete rows with a new
    // head row.
    EXPECT_EQ(brokerRows(), QStringList{QStringLiteral("1|4|0||0|0")});
}

TEST_F(ExcelModelSetTest, SavingStopsAtTheFirstBlankCaptionAndStoresBadNumbersAsZero) {
    openBroker();
    setCell(1, 1, QStringLiteral("3"));
    setCell(2, 1, QStringLiteral("B"));
    // A blank caption ends the save at row 3, so the 8 entered in row 4 is not stored.
    setCell(3, 0, QStringLiteral(" "));
    setCell(4, 1, QStringLiteral("8"));
    m_form.qmedtSheetno->SetAsString(QStringLiteral("2"));
    m_form.btnOK->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"第2行内容中包含非数字字符，已保存为0", "配置保存成功"}));
    // The 3 is kept, while "B" becomes 0 and is reported for row 2. The field rows take the sheet
    // number 2 from the form, whereas the head row keeps sheet 1 and changes only its mode, from 0
    // to 2.
    EXPECT_EQ(brokerRows(), QStringList({"1|4|0||0|2", "2|4|2|品种代码|3|1", "2|4|2|客户基本保证金|0|2"}));
}

TEST_F(ExcelModelSetTest, ASavedBrokerMappingOpensWithItsNumbers) {
    openBroker();
    // Gives the six fields the columns 2 to 7, each different from its own row number, so a
    // default numbering could not pass for the saved one.
    for (int row = 1; row <= 6; ++row) {
        setCell(row, 1, QString::number(row + 1));
    }
    m_form.btnOK->click();
    TfrmExcelModelSet again;
    again.LoadMapping({QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2")}, kFields, QString());
    EXPECT_EQ(again.sgdFields->item(6, 0)->text(), QStringLiteral("上调比例"));
    EXPECT_EQ(again.sgdFields->item(6, 1)->text(), QStringLiteral("7"));
    // One head row and six field rows, just enough for the mapping not to start afresh when
    // opened.
    EXPECT_EQ(brokerRows().size(), 7);
}

TEST_F(ExcelModelSetTest, AGenericMappingKeepsTheRowsOfTheOtherMode) {
    const TExcelMappingKey key{QStringLiteral("4"), QStringLiteral("X"), QString()};
    m_form.LoadMapping(key, {QStringLiteral("代码"), QStringLiteral("名称")}, QString());
    // A new generic mapping opens with its cells locked; the mode has to be changed before they
    // can be filled.
    EXPECT_FALSE(m_form.sgdFields->isEnabled());
    m_form.hcmbType->setValueAsString(QStringLiteral("2"));
    // Switches the grid to the chosen mode, so it must run before the cells are filled.
    m_form.hcmbType->change();
    setCell(1, 1, QStringLiteral("4"));
    setCell(2, 1, QStringLiteral("6"));
    m_form.btnOK->click();
    TfrmExcelModelSet titles;
    titles.LoadMapping(key, {QStringLiteral("代码"), QStringLiteral("名称")}, QString());
    titles.hcmbType->setValueAsString(QStringLiteral("1"));
    titles.hcmbType->change();
    // One character over the limit of 50, so the title is stored empty and reported for row 1.
    titles.sgdFields->item(1, 1)->setText(QString(51, u'长'));
    titles.sgdFields->item(2, 1)->setText(QStringLiteral("名称"));
    titles.btnOK->click();
    // The head row's last number is the mode saved last, 1. Below it stand the titles of mode 1
    // and, untouched by the second save, the columns 4 and 6 of mode 2.
    EXPECT_EQ(rows(QStringLiteral("select c_excel_type, vc_column_name, i_column_col, i_col_order from texcelmapping "
                                  "order by c_excel_type, i_col_order")),
              QStringList({"0||0|1", "1||0|1", "1|名称|0|2", "2||4|1", "2||6|2"}));
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("第1行内容中字符串长度超过50，已保存为空")));
    // A third form opens in the mode saved last and has to be switched to mode 2 to show its
    // numbers again.
    TfrmExcelModelSet back;
    back.LoadMapping(key, {QStringLiteral("代码"), QStringLiteral("名称")}, QString());
    back.hcmbType->setValueAsString(QStringLiteral("2"));
    back.hcmbType->change();
    EXPECT_EQ(back.sgdFields->item(2, 1)->text(), QStringLiteral("6"));
}

TEST_F(ExcelModelSetTest, TheTemplateHoldsTheCaptionsAboveTheFirstDataRowAsAnXlsxWorkbook) {
    openBroker();
    // The name asks for .xls, but the workbook is written as .xlsx, so the extension must change
    // with it.
    m_ui.pushFileName(m_dir.filePath(QStringLiteral("模板.xls")));
    m_form.btnExport->click();
    const QString written = m_dir.filePath(QStringLiteral("模板.xlsx"));
    ASSERT_EQ(mavu::office::sheetNames(written), QStringList{QStringLiteral("客户保证金文件")});
    const auto sheet = mavu::office::openSheet(written, QString());
    // The first data row is 4 by default, so the captions stand in row 3 and nothing follows them.
    EXPECT_EQ(sheet->lastRow(), 3);
    for (int column = 1; column <= 6; ++column) {
        EXPECT_EQ(sheet->cell(3, column), kFields.at(column - 1));
    }
}

TEST_F(ExcelModelSetTest, AFirstRowOfOneWarnsAndExportsNoCaptions) {
    openBroker();
    m_form.hedStartRow->SetAsString(QStringLiteral("1"));
    // Called directly to run the check that shows the warning. A first data row of 1 leaves no row
    // above it for captions, so the exported sheet stays empty.
    m_form.hedStartRowValidate();
    m_ui.pushFileName(m_dir.filePath(QStringLiteral("空.xlsx")));
    m_form.btnExport->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("若起始行小于2，导出模板中将不显示列名。")});
    EXPECT_EQ(mavu::office::openSheet(m_dir.filePath(QStringLiteral("空.xlsx")), QString())->lastRow(), 0);
}

TEST_F(ExcelModelSetTest, AnExistingTemplateIsReplacedOnlyOnYes) {
    openBroker();
    const QString path = writeWorkbook(QStringLiteral("旧.xlsx"), {{"旧"}});
    // Makes the existing file read-only, so the later Yes also has to get past the write
    // protection.
    QFile::setPermissions(path, QFile::ReadOwner);
    m_ui.pushFileName(path);
    m_ui.pushAnswer(mavu::host::MbResult::No);
    m_form.btnExport->click();
    EXPECT_EQ(mavu::office::openSheet(path, QString())->cell(1, 1), QStringLiteral("旧"));
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes().front().text, QStringLiteral("文件") + path + QStringLiteral("已存在。\n\r要替换它吗？"));
    // The second button is preselected, so confirming without a choice does not replace the file.
    EXPECT_TRUE(m_ui.boxes().front().flags & mavu::host::MbFlag::DefaultButton2);
    m_ui.pushFileName(path);
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    m_form.btnExport->click();
    // Row 3 now holds the first caption, which shows that the old workbook was replaced.
    EXPECT_EQ(mavu::office::openSheet(path, QString())->cell(3, 1), QStringLiteral("品种代码"));
}

} // namespace
