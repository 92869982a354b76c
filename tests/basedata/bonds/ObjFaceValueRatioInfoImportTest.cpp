/*
 * Runs the import of bond repayment schedules from its interface table and from workbooks, and
 * compares the stored schedule with what the source should leave. A test fills the source, builds
 * the import object, picks append or overwrite on its configuration form, and then calls Execute.
 * Execute answers whether the run as a whole went through; a single bad row still gives true and
 * is found only in the log.
 */
#include "basedata/bonds/ObjFaceValueRatioInfoImport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "tests/basedata/bonds/BondImportsFixture.h"

namespace {

const QStringList kTitles{QStringLiteral("债券代码"), QStringLiteral("交易市场"), QStringLiteral("兑付日期"),
                          QStringLiteral("兑付比例"), QStringLiteral("兑付金额"), QStringLiteral("到期兑付日")};

/// Bond 250318 (market 5) repays 0.2 (20) on 20270610.
class ObjFaceValueRatioInfoImportTest : public BondImportsFixture {
protected:
    // A source of the form ORACLE@ and a table name makes the import read that table instead of a
    // file. The mode must be set before Execute. The cast to a reference throws if the form has
    // another type, so a wrong form cannot leave the mode unset unnoticed.
    std::unique_ptr<TBlockImportFrame> fromTable(bool overwrite) {
        auto run = parser("TFaceValueRatioInfoImport", "x", QStringLiteral("ORACLE@tifbondintpaymentadvance"));
        dynamic_cast<TImportModeConfigForm&>(run->ConfigForm()).cbbImportMode->setCurrentIndex(overwrite ? 1 : 0);
        return run;
    }
    // The ratio and the amount go into the statement without quotes, so the text null stores a
    // database null.
    void addTableRow(const char* market, int day, const char* ratio, const char* amount) {
        execute(QStringLiteral("insert into tifbondintpaymentadvance (securno, marketno, pay_date, payment_rate, "
                               "payment_amount) values ('250318', '%1', %2, %3, %4)")
                    .arg(QLatin1String(market))
                    .arg(day)
                    .arg(QLatin1String(ratio), QLatin1String(amount)));
    }
    QStringList schedule() {
        return rows(QStringLiteral("select l_pay_date, en_pay_ratio, en_pay_amount from tbondpayratio where "
                                   "vc_inter_code = '250318YH' order by 1"));
    }
};

TEST_F(ObjFaceValueRatioInfoImportTest, AppendUpdatesTheStoredDay) {
    addTableRow("5", 20270610, "0.3", "null");
    addTableRow("5", 20280610, "0.25", "25");
    auto run = fromTable(false);
    EXPECT_TRUE(run->Execute());
    // The stored row 0.2 and 20 becomes .3 with no amount: an empty amount in the source clears
    // the old one.
    EXPECT_EQ(schedule(), (QStringList{QStringLiteral("20270610|.3|"), QStringLiteral("20280610|.25|25")}));
}

TEST_F(ObjFaceValueRatioInfoImportTest, OverwriteReplacesTheScheduleAndMarket12IsRefused) {
    addTableRow("5", 20280610, "0.5", "null");
    addTableRow("12", 20290610, "0.5", "null");
    auto run = fromTable(true);
    EXPECT_TRUE(run->Execute());
    // The stored day 20270610 is gone although the source does not mention it.
    EXPECT_EQ(schedule(), QStringList{QStringLiteral("20280610|.5|")});
    EXPECT_TRUE(log(*run).contains(QStringLiteral("第 2 行数据有误：交易市场 [ 12 ] --- 交易市场不存在!")))
        << log(*run).toStdString();
}

TEST_F(ObjFaceValueRatioInfoImportTest, AnExcelFileOfFourColumnsStops) {
    const QString file = excelFile("ZQBLDF.xlsx", kTitles.mid(0, 4), {{"250318", "5", "20280610", "0.5"}});
    auto run = parser("TFaceValueRatioInfoImport", "x", file);
    EXPECT_FALSE(run->Execute());
    EXPECT_EQ(run->LastError, QStringLiteral("接口文件格式不正确，请检查！"));
    EXPECT_EQ(schedule(), QStringList{QStringLiteral("20270610|.2|20")});
}

TEST_F(ObjFaceValueRatioInfoImportTest, AFileMarketIsAMarketNumberOrAPieceOfItsName) {
    const QString file = excelFile(
        "ZQBLDF.xlsx", kTitles,
        {{"250318", "银行间市场", "20280610", "0.5", "", ""}, {"250318", "交易所", "20290610", "0.5", "", ""}});
    auto run = parser("TFaceValueRatioInfoImport", "x", file);
    EXPECT_TRUE(run->Execute());
    EXPECT_TRUE(schedule().contains(QStringLiteral("20280610|.5|")));
    EXPECT_TRUE(log(*run).contains(QStringLiteral("第3行为无效数据：交易市场【交易所】没有找到!")))
        << log(*run).toStdString();
}

} // namespace
