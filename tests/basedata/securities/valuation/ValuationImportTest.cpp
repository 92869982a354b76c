// Each valuation import, created by its class name, runs end to end on the demo installation through the caller's
// contract.
#include "basedata/securities/valuation/ValuationImport.h"

#include <memory>

#include <gtest/gtest.h>

#include <QFile>

#include "tests/basedata/securities/ValuationImportFixture.h"
#include "tests/common/MessagingFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/SchemaDatabase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// Uses the run helpers on top of the messaging fixture, so that a test can also check the notices
// sent.
class DemoValuationFixture : public ValuationRunner<MessagingFixture> {
protected:
    // Loads the demo rows after the base set-up, then drops the in-memory tables so that they are
    // read again with those rows.
    void SetUp() override {
        ValuationRunner::SetUp();
        QFile rows(testsupport::schemaFile(QStringLiteral("seed/demo.sql")));
        ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
        database().executeScript(rows.readAll().toStdString());
        mavu::memtable::clearAll();
    }
};

/// One import on a file of one row, and the value it leaves in the security master.
struct DemoCase : LabelledCase {
    // Name under which the class is registered; the test makes its object from this text alone.
    const char* className;
    // Interface subtype under which the file is placed, different for each import.
    const char* subtype;
    const char* fileName;
    ValuationSheet sheet;
    // Must give exactly one row, which is compared with value as text.
    const char* select;
    const char* value;
};

class ValuationImportDemoTest : public DemoValuationFixture, public testing::WithParamInterface<DemoCase> {};

// Checks what the imports share: creation by name, a run on one file, one new log row and one
// notice.
TEST_P(ValuationImportDemoTest, RunsThroughTheCallersContract) {
    const DemoCase& c = GetParam();
    std::unique_ptr<TClsBase> created(TClsBase::CreateByName(QString::fromLatin1(c.className)));
    // A borrowed pointer; created keeps the ownership and deletes the object at the end of the
    // test.
    auto* parser = dynamic_cast<TValuationImport*>(created.get());
    // Has to stop the test here, because the pointer is dereferenced further down.
    ASSERT_NE(parser, nullptr);
    workbook(c.fileName, c.subtype, c.sheet);
    // The demo's own log rows stay; the run adds one.
    const int logged = rows(QStringLiteral("select count(*) from tsystemlog")).value(0).toInt();
    EXPECT_TRUE(run(*parser)) << log();
    EXPECT_EQ(rows(QString::fromUtf8(c.select)), QStringList({QString::fromLatin1(c.value)})) << log();
    // Compared with the count taken before the run, since the demo rows already include log
    // entries.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog")), QStringList({QString::number(logged + 1)}));
    EXPECT_EQ(notices(), QStringList({"tstockinfo:0"}));
}

// The three sheets differ in header and subtype, but each price must arrive unchanged in the
// columns of its own import. The depository row leaves most measures empty, which shows that the
// price does not depend on them. No settings are stored beforehand, so these runs rely on the
// defaults.
INSTANTIATE_TEST_SUITE_P(
    Imports, ValuationImportDemoTest,
    testing::Values(
        DemoCase{{"IndexProviderBondValuations"},
                 "TCSIBondImport",
                 "T",
                 "CSIBondInfo_20261224.xlsx",
                 {{"JYSC", "ZQDM", "GZRQ", "GZJJ"}, {"银行间债券市场", "240205", "20261224", "101.25"}},
                 "select en_zz_price, en_last_price from tstockinfo where vc_inter_code = '240205YH'",
                 "101.25|101.25"},
        DemoCase{{"FundNetValues"},
                 "TStockNetPriceImport",
                 "a",
                 "TZJJJZ_20261224.xlsx",
                 {{"JJJC", "JJDM", "SCJZ", "JYSC", "JYRQ"}, {"示例成长混合", "110011", "1.6021", "6", ""}},
                 "select en_last_price, en_avg_price from tstockinfo where vc_inter_code = '110011OF'",
                 "1.6021|1.6021"},
        DemoCase{
            {"DepositoryBondValuations"},
            "TChinaBondInfoImport",
            "l",
            "CHINABONDINFO_20261224.xlsx",
            {{"ZQDM", "GZRQ", "SCDM", "DCQ", "YJLX", "GZJJ", "GZSY", "XZJQ", "GZTX", "JDJZ", "LCJQ", "KXDJ", "LLJQ"},
             {"250318", "20261224", "银行间债券市场", "2.1", "", "99.87", "", "", "", "", "", "推荐", ""}},
            "select en_zzd_price, en_yesterday_close_price from tstockinfo where vc_inter_code = '250318YH'",
            "99.87|99.87"}),
    byLabel);

} // namespace
