/*
 * Runs the import of interest periods from its interface table, from a workbook and from the
 * window's button, and reads back the periods of one bond. A test fills the source, chooses append
 * or overwrite before Execute, and then compares table and log. Append checks new periods against
 * the stored ones, while overwrite deletes the bond's periods first. Refused rows and even a
 * failed write block leave Execute true, so the log has to be read for them.
 */
#include "basedata/bonds/ObjInterestDayImport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "basedata/bonds/BondInterestDay.h"
#include "platform/controls/QmButtons.h"
#include "tests/basedata/bonds/BondImportsFixture.h"
#include "tests/support/NativeSql.h"

namespace {

const QStringList kTitles{QStringLiteral("债券代码"), QStringLiteral("交易市场"), QStringLiteral("起息日期"),
                          QStringLiteral("结束日期")};

/// Bond A (019547, market 1) holds 20260218-20260817 and 20260818-20270217.
class ObjInterestDayImportTest : public BondImportsFixture {
protected:
    std::unique_ptr<TBlockImportFrame> fromTable(bool overwrite) {
        auto run = parser("TInterestDayImport", "w", QStringLiteral("ORACLE@tifbondinterestday"));
        dynamic_cast<TImportModeConfigForm&>(run->ConfigForm()).cbbImportMode->setCurrentIndex(overwrite ? 1 : 0);
        return run;
    }
    // The market is fixed at 1, which together with code 019547 gives 019547SH, the bond that
    // periods() reads.
    void addTableRow(const char* code, int start, int end) {
        execute(QStringLiteral("insert into tifbondinterestday (zqdm, jysc, qsrq, jsrq) values ('%1', '1', %2, %3)")
                    .arg(QLatin1String(code))
                    .arg(start)
                    .arg(end));
    }
    QStringList periods() {
        return rows(QStringLiteral("select l_value_date, l_interest_date from tbondinterestday where vc_inter_code = "
                                   "'019547SH' order by 1"));
    }
};

// Three old periods join the two of the fixture, so all five must go and only the two from the
// source remain.
TEST_F(ObjInterestDayImportTest, OverwriteLeavesExactlyTheFilesPeriods) {
    execute(QStringLiteral("insert into tbondinterestday values ('019547SH', 20250101, 20250630)"));
    execute(QStringLiteral("insert into tbondinterestday values ('019547SH', 20250701, 20251231)"));
    execute(QStringLiteral("insert into tbondinterestday values ('019547SH', 20240101, 20241231)"));
    addTableRow("019547", 20300101, 20300630);
    addTableRow("019547", 20300701, 20301231);
    auto run = fromTable(true);
    EXPECT_TRUE(run->Execute());
    EXPECT_EQ(periods(), (QStringList{QStringLiteral("20300101|20300630"), QStringLiteral("20300701|20301231")}));
    EXPECT_TRUE(log(*run).contains(QStringLiteral("导入模式为:覆盖模式"))) << log(*run).toStdString();
}

TEST_F(ObjInterestDayImportTest, AppendRefusesCrossingAndCoveringPeriods) {
    execute(QStringLiteral("insert into tbondinterestday values ('019547SH', 20250301, 20250331)"));
    // This period lies inside the stored 20260818 to 20270217.
    addTableRow("019547", 20270101, 20270110);
    // This one encloses the stored March 2025 period. Neither of its ends falls inside that
    // period, so a check of the two ends alone would let it through.
    addTableRow("019547", 20250201, 20250430);
    addTableRow("019547", 20280101, 20280630);
    auto run = fromTable(false);
    EXPECT_TRUE(run->Execute());
    EXPECT_EQ(periods(), (QStringList{QStringLiteral("20250301|20250331"), QStringLiteral("20260218|20260817"),
                                      QStringLiteral("20260818|20270217"), QStringLiteral("20280101|20280630")}));
    const QString lines = log(*run);
    EXPECT_TRUE(lines.contains(
        QStringLiteral("第 1 行数据有误：起息日期、结束日期 [ 20270101,20270110 ] --- 付息周期不能交叉!")))
        << lines.toStdString();
    EXPECT_TRUE(lines.contains(
        QStringLiteral("第 2 行数据有误：起息日期、结束日期 [ 20250201,20250430 ] --- 付息周期不能交叉!")));
}

TEST_F(ObjInterestDayImportTest, FileRowsCrossingOrRepeatingEarlierRows) {
    const QString file = excelFile("ZQFXZQ.xlsx", kTitles,
                                   {{"019547", "1", "20300101", "20300630"},
                                    {"019547", "1", "20300630", "20301231"},
                                    {"019547", "1", "2030-07-01", "20301231"},
                                    {"019547", "1", "20300101", "20300630"}});
    auto run = parser("TInterestDayImport", "w", file);
    EXPECT_TRUE(run->Execute());
    const QString lines = log(*run);
    EXPECT_TRUE(lines.contains(QStringLiteral("第3行数据有误与第2付息周期存在交叉"))) << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("第2行数据与第5 行数据相同。")));
    // A date that is no number is left to its check, and the run goes on.
    EXPECT_TRUE(lines.contains(QStringLiteral("起息日期 [ 2030-07-01 ] --- 不是有效的日期(YYYYMMDD)!")));
    EXPECT_TRUE(periods().contains(QStringLiteral("20300101|20300630")));
}

// The first block (its rows past 5000 characters) holds bond A's delete and fails; the next block starts with
// the delete again, so that no old period stays beside the new ones.
TEST_F(ObjInterestDayImportTest, AFailedBlockLeavesNoOldPeriodBesideTheNewOnes) {
    for (int month = 0; month < 60; ++month) {
        // Months 0 to 59 give starts from 20300101 to 20341201. Adding 27 ends each period on the
        // 28th, which exists in February too, so no two periods touch.
        const int start = (2030 + month / 12) * 10000 + (month % 12 + 1) * 100 + 1;
        addTableRow("019547", start, start + 27);
    }
    // The refused start is the second row, so the failure falls into the first block.
    testsupport::refuse(
        database(),
        {.table = "tbondinterestday", .write = testsupport::Write::Insert, .where = {{"l_value_date", 20300201}}});
    auto run = fromTable(true);
    EXPECT_TRUE(run->Execute());
    EXPECT_TRUE(log(*run).contains(QStringLiteral("债券付息周期导入出错,详细信息请查看操作日志！")));
    // The later block's rows alone: from a month after the refused one on, and no old period.
    const QStringList kept = periods();
    ASSERT_GT(kept.size(), 1);
    // Had only the refused row been lost, 59 periods would remain. Fewer means that its whole
    // block was undone.
    EXPECT_LT(kept.size(), 59);
    // The start date is the part before the bar. A first start later than 20300301 shows that the
    // rows right after the refused one went with it.
    EXPECT_GT(kept.first().section(u'|', 0, 0).toInt(), 20300301);
    EXPECT_EQ(kept.last(), QStringLiteral("20341201|20341228"));
}

TEST_F(ObjInterestDayImportTest, TheWindowsImportButtonRunsTheImport) {
    // The button takes its source from this table, so the row must exist before the click. Its
    // subtype w is the one the other tests hand to the parser.
    execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                           "('9', 'w', 'ORACLE@tifbondinterestday')"));
    addTableRow("019547", 20300101, 20300630);
    TBondInterestDayForm form;
    form.show();
    // The click on OK is queued ahead, since the configuration dialog runs inside the click on the
    // import button.
    m_ui.pushDialog([](QDialog& shown) { static_cast<TQmImportDataConfigform&>(shown).btnOK->click(); });
    form.btnImport->click();
    EXPECT_TRUE(periods().contains(QStringLiteral("20300101|20300630")));
    EXPECT_TRUE(form.btnImport->isEnabled());
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
}

} // namespace
