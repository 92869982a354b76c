// The treasury-interest import and the interest recalculation, run from the bond list.
#include "basedata/bonds/BondTreasuryInterest.h"

#include <gtest/gtest.h>

#include <shapefil.h>
#include <xlsxwriter.h>

#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include "basedata/bonds/BondSplitButton.h"
#include "import/Import.h"
#include "platform/sql/engine/BondRoutines.h"
#include "tests/basedata/bonds/BondsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using Rows = std::vector<std::vector<const char*>>;

// Drives the treasury-interest import and the interest recalculation through the buttons of the
// bond list, with real DBF and XLSX files written for each test. A test builds its file with dbf()
// or sheet(), passes the path to import() and then checks the message box, the stored bond and the
// notice. Rows are applied one by one and are not rolled back, so a refused row ends the import
// but leaves the earlier ones in place.
class BondTreasuryInterestTest : public BondsFixture {
protected:
    // The simulated failure is set in the SQL engine and not in the fixture, so it would carry
    // over into later tests if it were not cleared here.
    void TearDown() override {
        mavu::sql::setBondInterestFailure(0);
        BondsFixture::TearDown();
    }
    /// Runs the import of the frame's first import item on the file.
    void import(const QString& path) {
        TBondPropertySetFrameForm* frame = open();
        // The script is queued before the item is triggered, since the file dialog opens inside
        // that call. The name has to be set before accept() closes the dialog.
        m_ui.pushDialog([path](QDialog& dialog) {
            static_cast<TImportForm&>(dialog).SetFileName(path);
            dialog.accept();
        });
        frame->btnImport->Item(0)->trigger();
    }
    QString dbf(const Rows& rows) {
        const QString path = m_dir.filePath(QStringLiteral("GZLX.dbf"));
        DBFHandle file = DBFCreate(path.toUtf8().constData());
        for (const char* field : {"GZDM", "JXRQ", "YJLX", "LXTS", "PMLL"}) {
            // Every column is text, numbers and dates included, so the import has to convert and
            // check the values itself. The order of the fields is the order of the values in Rows.
            DBFAddField(file, field, FTString, 16, 0);
        }
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                DBFWriteStringAttribute(file, int(r), int(c), rows[r][c]);
            }
        }
        // Closing completes the file on disk, and the import can only read it afterwards.
        DBFClose(file);
        return path;
    }
    QString sheet(const Rows& rows) {
        const QString path = m_dir.filePath(QStringLiteral("GZLX.xlsx"));
        lxw_workbook* book = workbook_new(path.toUtf8().constData());
        lxw_worksheet* data = workbook_add_worksheet(book, "GZLX");
        // The header takes the first sheet row, so the first data row is row 2. The row numbers in
        // the import's messages count in this way.
        const Rows header{{"GZDM", "JXRQ", "YJLX", "LXTS", "PMLL"}};
        for (const Rows* part : {&header, &rows}) {
            // The two parts are told apart by address: the header is written at row 0 and the data
            // starts one row lower.
            const lxw_row_t offset = part == &header ? 0 : 1;
            for (size_t r = 0; r < part->size(); ++r) {
                for (size_t c = 0; c < (*part)[r].size(); ++c) {
                    worksheet_write_string(data, lxw_row_t(r) + offset, lxw_col_t(c), (*part)[r][c], nullptr);
                }
            }
        }
        // The library writes the workbook only when it is closed, so a failure to create the file
        // shows up here.
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return path;
    }
    QString bond(const char* interCode, const char* column) {
        return database()
            .query(QStringLiteral("select %1 from tbondproperty where vc_inter_code = '%2'")
                       .arg(QString::fromLatin1(column), QString::fromLatin1(interCode))
                       .toStdString())
            .value(0, 0)
            .toVariant()
            .toString();
    }

    // The directory is removed together with the fixture, so each test starts without the files of
    // another.
    QTemporaryDir m_dir;
};

// The business date is 20261224. The first row is applied, the second has an apostrophe in its
// code and must pass without breaking the statement, and the third is a day early and stops the
// import.
TEST_F(BondTreasuryInterestTest, ADbfRecordOfAnotherDayStopsTheImportAfterTheRowsBeforeIt) {
    import(dbf({{"019547", "20261224", "1.25", "128", "3.6"},
                {"01'96", "20261224", "0.5", "10", "2"},
                { "019600",
                  "20261223",
                  "0.7",
                  "20",
                  "3" }}));

    EXPECT_EQ(m_ui.boxTexts(),
              QStringList({"导入文件中的数据[国债代码:019600]的计息日期非当前系统日期,请核对数据后再继续导入!"}));
    EXPECT_EQ(bond("019547SH", "en_bond_interest"), QStringLiteral("1.25"));
    // The file gives the rate in percent and the table keeps a fraction: 3.6 becomes 0.036.
    EXPECT_EQ(bond("019547SH", "en_year_rate"), QStringLiteral("0.036"));
    // The rows already passed stay imported, so the cached bond properties are refreshed.
    EXPECT_TRUE(notices().contains(QStringLiteral("TBONDPROPERTY|0")));
}

TEST_F(BondTreasuryInterestTest, ACompleteDbfIsAnnounced) {
    import(dbf({{ "019547", "20261224", "1.25", "128", "3.6" }}));
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"DBF文件导入成功！"}));
    EXPECT_TRUE(notices().contains(QStringLiteral("TBONDPROPERTY|0")));
}

struct SheetCase : testsupport::LabelledCase {
    Rows rows;
    const char* box;
    const char* interest; ///< 019547SH's interest afterwards
};

// Each case imports one sheet, and bond 019547SH shows whether its row was applied.
class TreasurySheetTest : public BondTreasuryInterestTest, public testing::WithParamInterface<SheetCase> {};

TEST_P(TreasurySheetTest, ASheetRowIsCheckedBeforeItsCall) {
    import(sheet(GetParam().rows));
    // Exactly one box appears, either the success or the first refused row.
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QString::fromUtf8(GetParam().box)}));
    EXPECT_EQ(bond("019547SH", "en_bond_interest"), QString::fromUtf8(GetParam().interest));
}

// The interest 1.1852054795 is the value stored beforehand and shows that nothing was written. In
// InterestTooHigh the bad row is the second data row, hence row 3 in the message, and the first
// row's 1.5 remains. A sheet with only a header counts as a success.
INSTANTIATE_TEST_SUITE_P(
    Sheets, TreasurySheetTest,
    testing::Values(SheetCase{{"Imported"}, {{"019547", "20261224", "1.5", "128", "3.5"}}, "文件导入成功！", "1.5"},
                    SheetCase{{"HeaderOnly"}, {}, "文件导入成功！", "1.1852054795"},
                    SheetCase{
                        {"InterestTooHigh"},
                        {{"019547", "20261224", "1.5", "128", "3.5"}, {"019600", "20261224", "1000001", "1", "1"}},
                        "导入文件中的第3行数据[国债代码:019600]的百元国债利息不正确,请核对数据后再继续导入!",
                        "1.5"},
                    SheetCase{{"InterestNegative"},
                              {{"019547", "20261224", "-0.5", "128", "3.5"}},
                              "导入文件中的第2行数据[国债代码:019547]的百元国债利息不正确,请核对数据后再继续导入!",
                              "1.1852054795"},
                    SheetCase{{"DaysNoNumber"},
                              {{"019547", "20261224", "1.5", "x", "3.5"}},
                              "导入文件中的第2行数据[国债代码:019547]的计息天数不正确,请核对数据后再继续导入!",
                              "1.1852054795"},
                    SheetCase{{"RateTooHigh"},
                              {{"019547", "20261224", "1.5", "128", "1000.5"}},
                              "导入文件中的第2行数据[国债代码:019547]的年利率不正确,请核对数据后再继续导入!",
                              "1.1852054795"},
                    SheetCase{{"AnotherDay"},
                              {{"019547", "20261201", "1.5", "128", "3.5"}},
                              "导入文件中的第2行数据[国债代码:019547]的计息日期非当前系统日期,请核对数据后再继续导入!",
                              "1.1852054795"}),
    testsupport::byLabel);

// With the first row refused nothing has changed, so there is nothing to refresh. In the DBF test
// above an earlier row had passed, and the notice was sent.
TEST_F(BondTreasuryInterestTest, ARefusedFirstSheetRowSendsNoNotice) {
    import(sheet({{ "019547", "20261224", "1000001", "128", "3.5" }}));
    EXPECT_FALSE(notices().contains(QStringLiteral("TBONDPROPERTY|0")));
}

TEST_F(BondTreasuryInterestTest, AnotherFileKindIsNotRead) {
    const QString path = m_dir.filePath(QStringLiteral("GZLX.csv"));
    // The temporary file object creates an empty file and closes it at the end of the statement.
    // The refusal therefore concerns the file's kind and not a missing file.
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
    import(path);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"此文件类型不支持！"}));
    EXPECT_FALSE(notices().contains(QStringLiteral("TBONDPROPERTY|0")));
}

TEST_F(BondTreasuryInterestTest, TheRecalculationAccruesTheCouponBondsInterest) {
    // The day base is fixed at 365 so that the expected interest follows from it: 100 * 0.035 *
    // 128 / 365 = 1.227397260274, rounded to twelve decimals.
    execute(QStringLiteral("update tbondproperty set l_rate_days = 365 where vc_inter_code = '019547SH'"));
    open()->btnCalcInterest->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"重新计算利息成功！"}));
    // 128 days from 20260818 at 3.5% over 365 days.
    EXPECT_EQ(bond("019547SH", "en_bond_interest"), QStringLiteral("1.227397260274"));
    EXPECT_TRUE(notices().contains(QStringLiteral("TBONDPROPERTY|0")));
}

TEST_F(BondTreasuryInterestTest, AFailedRecalculationIsToldAndNotAnnounced) {
    // Makes the engine's interest routine fail, which the frame has to report. The box alone would
    // not show that the notice was held back, so that is checked as well.
    mavu::sql::setBondInterestFailure(3);
    open()->btnCalcInterest->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"重新计算利息失败！"}));
    EXPECT_FALSE(notices().contains(QStringLiteral("TBONDPROPERTY|0")));
}

} // namespace
