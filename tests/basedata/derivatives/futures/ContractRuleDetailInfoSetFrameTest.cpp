// The Excel import of the contract-rule details: the row checks and their failure texts, a duplicate counted but
// written once, the operation-log row also after a database error, and the edit right.
#include "basedata/derivatives/futures/ContractRuleDetailInfoSetFrame.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include "import/Import.h"
#include "import/ImportResult.h"
#include "platform/base/MavuError.h"
#include "tests/basedata/derivatives/DerivativesFixture.h"
#include "tests/support/NativeSql.h"

namespace {

using Sheet = std::vector<std::vector<const char*>>;

// The cells of a test row follow this order: market, kind, year and month, exercise price,
// call/put type, as in 8, ES, 202703, 0, 0.
const std::vector<const char*> kTitles = {"交易市场", "合约品种", "合约年月", "行权价", "合约类别"};

// Takes a sheet along the operator's whole route: a real workbook is written, picked in the import
// dialog and read by the import, and the result dialog is copied into the members. Those stay
// empty if no result dialog opens. The temporary directory and its workbook go away with the
// fixture.
class ContractRuleDetailImportTest : public DerivativesFixture {
protected:
    void SetUp() override {
        DerivativesFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_frame.InitFrame(QStringLiteral("3317;0;120;"));
    }
    /// Writes the rows under the title row and imports them; the result dialog's detail lines are kept.
    void import(const Sheet& rows) {
        const QString path = m_dir.filePath(QStringLiteral("details.xlsx"));
        lxw_workbook* book = workbook_new(path.toUtf8().constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
        Sheet all = {kTitles};
        all.insert(all.end(), rows.begin(), rows.end());
        for (size_t r = 0; r < all.size(); ++r) {
            for (size_t c = 0; c < all[r].size(); ++c) {
                // Every cell is written as text, the numbers too, so entries such as abc or 2027-3
                // reach the row checks just as the test spells them.
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), all[r][c], nullptr);
            }
        }
        // Closing is what writes the file and frees the book and its sheet, so it must come before
        // the import, and neither pointer may be used afterwards. A failed assertion leaves this
        // helper, not the calling test.
        ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
        // Two scripts are queued in the order in which the dialogs open: first the import, then
        // its result.
        m_ui.pushDialog([path](QDialog& dialog) {
            auto& form = static_cast<TImportForm&>(dialog);
            form.SetFileName(path);
            form.btnImport->click();
        });
        // The texts are copied out before accept() closes the dialog, so the tests can compare
        // them later.
        m_ui.pushDialog([this](QDialog& dialog) {
            m_details = static_cast<TImportResultForm&>(dialog).memDetail->toPlainText();
            m_successes = static_cast<TImportResultForm&>(dialog).lblSuccess->text();
            dialog.accept();
        });
        m_frame.btnImportClick();
    }
    QStringList details() {
        return rows(QStringLiteral("select l_kind_no, c_type, vc_contract_months, en_exercise_price, c_warrant_type "
                                   "from tmavucontractruledetail order by l_kind_no, vc_contract_months"));
    }
    // Filters on the import's own operation text, so log rows of other operations do not disturb
    // the comparison.
    QStringList logRows() {
        return rows(QStringLiteral("select vc_opcontent, vc_remarks from tsystemlog where vc_opcontent = "
                                   "'合约规则明细导入'"));
    }

    QTemporaryDir m_dir;
    TContractRuleDetailInfoSetFrameForm m_frame;
    QString m_details;
    QString m_successes;
};

TEST_F(ContractRuleDetailImportTest, EachFailingRowIsListedWithItsTextAndADuplicateIsWrittenOnce) {
    import({{"8", "ES", "202703", "0", "0"},
            {"8", "ES", "202703", "0", "0"},
            {"x", "ES", "202703", "0", "0"},
            {"8", "ZZ", "202703", "0", "0"},
            {"8", "ES", "2027-3", "0", "0"},
            {"8", "OES", "202703", "abc", "1"},
            {"8", "ES", "202413", "0", "0"},
            {"8", "ES", "202703", "0", "1"},
            { "8",
              "OES",
              "202706",
              "5000",
              "2" }});
    EXPECT_EQ(details(), (QStringList{QStringLiteral("1|1|202703|0|0"), QStringLiteral("3|2|202706|5000|2")}));
    // Three successes for two stored rows: the repeated first row counts as a success but adds
    // nothing.
    EXPECT_EQ(m_successes, QStringLiteral("3"));
    // The number in front counts the failures and not the sheet's rows: the third data row is the
    // first to fail and is listed as 1. Failures keep the order of the sheet.
    EXPECT_EQ(
        m_details.split(u'\n'),
        (QStringList{QStringLiteral("（1）x:市场内部编号不存在!"),
                     QStringLiteral("（2）8:市场内部编号的ZZ:合约品种不存在!"),
                     QStringLiteral("（3）2027-3:合约年月应该为实数!"), QStringLiteral("（4）abc:行权价应该为实数!"),
                     QStringLiteral("（5）检查到合约月份[202413]有误,请重新输入！"),
                     QStringLiteral("（6）8:市场内部编号的ES:合约品种的1:合约类别不存在!")}));
    // The counts cover all nine data rows: 3 + 6.
    EXPECT_EQ(logRows(), QStringList{QStringLiteral("合约规则明细导入|合约规则明细批量导入成功3条，失败6条")});
}

// The import reads the parameter of its market column; the seed holds it at its default.
TEST_F(ContractRuleDetailImportTest, TheSeedHoldsTheMarketColumnParameter) {
    EXPECT_EQ(rows(QStringLiteral("select vc_value from tsysparameter where l_serial_no = 60520")),
              QStringList{QStringLiteral("0")});
}

TEST_F(ContractRuleDetailImportTest, ASheetWithOnlyItsTitleRowStillWritesTheLogRow) {
    import({});
    EXPECT_EQ(details(), QStringList());
    // A sheet without data rows is no error; the run is logged with both counts at zero.
    EXPECT_EQ(logRows(), QStringList{QStringLiteral("合约规则明细导入|合约规则明细批量导入成功0条，失败0条")});
}

TEST_F(ContractRuleDetailImportTest, ADatabaseErrorEndsTheRunWithTheCountsSoFarLogged) {
    // Set up before the import and limited to one month, so the first row is still written and the
    // third one fails in the database.
    testsupport::refuse(database(), {.table = "tmavucontractruledetail",
                                     .write = testsupport::Write::Insert,
                                     .where = {{"vc_contract_months", "202709"}}});
    // The second row fails its own check and the run goes on; the third raises the database error,
    // which ends the run before 202712 is tried.
    EXPECT_THROW(import({{"8", "ES", "202703", "0", "0"},
                         {"x", "ES", "202703", "0", "0"},
                         {"8", "ES", "202709", "0", "0"},
                         {"8", "ES", "202712", "0", "0"}}),
                 MavuError);
    // The row written before the error stays, so the rows of one import do not stand or fall
    // together.
    EXPECT_EQ(details(), QStringList{QStringLiteral("1|1|202703|0|0")});
    // The row that raised the error is in neither count, hence 1 and 1 for a sheet of four rows.
    EXPECT_EQ(logRows(), QStringList{QStringLiteral("合约规则明细导入|合约规则明细批量导入成功1条，失败1条")});
}

TEST_F(ContractRuleDetailImportTest, WithoutTheEditRightTheImportIsShut) {
    // The fixture's frame was initialised before this login, so a new one is needed that reads the
    // rights of user 1002.
    login(1002);
    TContractRuleDetailInfoSetFrameForm frame;
    frame.InitFrame(QStringLiteral("3317;0;120;"));
    EXPECT_FALSE(frame.btnImport->isEnabled());
    // Calls the handler directly, past the disabled button: the handler has to check the right
    // itself and open no dialog.
    frame.btnImportClick();
    EXPECT_TRUE(m_ui.dialogs().empty());
}

} // namespace
