#include "basedata/bonds/ObjBondInterestRateInfoImport.h"

#include <gtest/gtest.h>

#include "platform/memtable/Tabmem.h"
#include "tests/basedata/bonds/BondImportsFixture.h"

namespace {

const QStringList kTitles{QStringLiteral("债券代码"), QStringLiteral("起息日期"), QStringLiteral("年利率"),
                          QStringLiteral("交易市场"), QStringLiteral("基准类别"), QStringLiteral("基本利差")};

/// The floating-rate bond 250318 (market 5) pays 0.0192 from its interest start 20261210.
class ObjBondInterestRateInfoImportTest : public BondImportsFixture {
protected:
    QStringList rates() {
        return rows(QStringLiteral("select l_rate_begin_date, en_year_rate from tbondrate where vc_inter_code = "
                                   "'250318YH' order by 1"));
    }
};

TEST_F(ObjBondInterestRateInfoImportTest, ImportingTheSameTableAgainUpdatesAndInsertsNothing) {
    execute(QStringLiteral("insert into tifbondinterest (zqdm, qxrq, zqll, jysc) values ('250318', 20270310, 0.021, "
                           "'5')"));
    execute(QStringLiteral("insert into tifbondinterest (zqdm, qxrq, zqll, jysc, jzlb, jblc) values ('250318', "
                           "20261210, 0.025, '5', '2', 0.004)"));
    auto run = parser("TBondInterestRateInfoImport", "7", QStringLiteral("ORACLE@tifbondinterest"));
    EXPECT_TRUE(run->Execute());
    EXPECT_TRUE(run->Execute());
    EXPECT_EQ(rates(), (QStringList{QStringLiteral("20261210|.025"), QStringLiteral("20270310|.021")}));
    EXPECT_EQ(rows(QStringLiteral("select en_year_rate, c_basic_rate_type, en_basic_rate from tbondproperty where "
                                  "vc_inter_code = '250318YH'")),
              QStringList{QStringLiteral(".025|2|.004")});
}

TEST_F(ObjBondInterestRateInfoImportTest, AnExcelRowWithoutStartDateTakesTheBusinessDate) {
    execute(QStringLiteral("update tsysteminfo set l_init_date = 20270105"));
    mavu::memtable::clearAll();
    const QString file =
        excelFile("ZQLL.xlsx", kTitles.mid(0, 4), {{"250318", "", "0.03", "5"}, {"190210", "20270101", "0.03", "5"}});
    auto run = parser("TBondInterestRateInfoImport", "7", file);
    EXPECT_TRUE(run->Execute());
    EXPECT_EQ(rates(), (QStringList{QStringLiteral("20261210|.0192"), QStringLiteral("20270105|.03")}));
    EXPECT_TRUE(
        log(*run).contains(QStringLiteral("第 3 行数据有误：债券,利率类型 [ 190210,1 ] --- 利率类型不是2-浮动利率!")))
        << log(*run).toStdString();
}

TEST_F(ObjBondInterestRateInfoImportTest, AnExcelFileOfThreeColumnsStops) {
    const QString file = excelFile("ZQLL.xlsx", kTitles.mid(0, 3), {{"250318", "20270310", "0.03"}});
    auto run = parser("TBondInterestRateInfoImport", "7", file);
    EXPECT_FALSE(run->Execute());
    EXPECT_EQ(run->LastError, QStringLiteral("接口文件格式不正确，请检查！"));
}

} // namespace
