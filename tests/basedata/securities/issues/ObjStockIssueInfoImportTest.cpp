// The new-issue import: the row checks on representative rows, and runs over the database source.
#include "basedata/securities/issues/ObjStockIssueInfoImport.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QCheckBox>

#include "basedata/securities/issues/StockIssueInfoImpConfigFrm.h"
#include "basedata/securities/issues/StockIssueInfoImpProgressfrm.h"
#include "common/comm/qmComm.h"
#include "import/ImportRunLog.h"
#include "import/ImportSource.h"
#include "tests/basedata/securities/NewIssueFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

/// A passing row of the given market and type; `cells` ("NAME=value", ...) change it.
StockIssueInfo issueRow(const char* market, const char* type, const std::vector<const char*>& cells = {}) {
    StockIssueInfo row;
    // The base row passes for market 1 with type a, so a case needs to name only the cells it is
    // about. The issuer is given by its code GXKJ, which the check resolves to an id.
    row.Row = 2;
    row.cell("ZQDM") = QStringLiteral("688001");
    row.cell("SCDM") = QString::fromLatin1(market);
    row.cell("ZQLB") = QString::fromLatin1(type);
    row.cell("ZQFX") = QStringLiteral("GXKJ");
    for (const char* cell : cells) {
        const QString text = QString::fromUtf8(cell);
        // Runs after the defaults, so a cell named here replaces the default. Only the first
        // equals sign separates, and a value may contain further ones.
        row.Cells[text.section(u'=', 0, 0)] = text.section(u'=', 1);
    }
    return row;
}

// Calls CheckRow directly on rows built in memory, without a source table or a run. Each test gets
// its own import object and with it an empty log, from which check() reads the message.
class ObjStockIssueInfoImportTest : public NewIssueFixture {
protected:
    void SetUp() override {
        NewIssueFixture::SetUp();
        m_import = std::make_unique<TStockIssueInfoImport>();
        // The connection has to stand before LoadLookups, which reads the lists that the row
        // checks compare with, such as the issuers.
        m_import->InitConnection(GetMainDatabaseName());
        m_import->LoadLookups();
    }
    /// The row message of a failing check; empty when the row passes.
    QString check(StockIssueInfo& row) {
        // The number of log lines is taken first, so that a line from an earlier check is not
        // mistaken for this one's. A check that fails without logging yields "?", which matches no
        // expected message and cannot pass for a good row. The row is passed by reference because
        // CheckRow also rewrites its cells.
        const int before = int(m_import->ProgressForm().LogLines().size());
        if (m_import->CheckRow(row)) {
            return QString();
        }
        const QStringList lines = m_import->ProgressForm().LogLines();
        return lines.size() > before ? lines.last().section(QStringLiteral("行数据有误："), 1) : QStringLiteral("?");
    }

    std::unique_ptr<TStockIssueInfoImport> m_import;
};

// One table row: the label names the test, market and type build the base row, and the cells
// change it.
struct CheckCase : LabelledCase {
    const char* market;
    const char* type;
    std::vector<const char*> cells;
    const char* message; ///< "caption [ value ] --- message!", empty for a passing row
};

// Joins the import fixture with the case table, so that every case runs against a fresh import.
class RowCheckTest : public ObjStockIssueInfoImportTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(RowCheckTest, FirstFailingCheckGivesItsMessage) {
    StockIssueInfo row = issueRow(GetParam().market, GetParam().type, GetParam().cells);
    EXPECT_EQ(check(row), QString::fromUtf8(GetParam().message));
}

// Bid target 1 is the rate, 2 the spread and 4 the quantity. In market 5 with type 3 rate and
// spread stop at 9999.999999, so 10000 and -10000 are refused, while type k is exempt and takes
// -10000. The wide quantity bound holds in the interbank market only: 99999999 passes there, but
// in market 1 the limit is 999999.9999 and 1000000 fails. Ratios are fractions, so 0.5 means 50
// percent and misses the full earnest. An empty message marks a row that must pass.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowCheckTest,
    testing::Values(
        CheckCase{{"MarketOfTwoCharacters"}, "12", "a", {}, "市场代码 [ 12 ] --- 市场代码超出允许的长度!"},
        CheckCase{{"MarketNotAllowed"}, "3", "a", {}, "市场代码 [ 3 ] --- 市场代码不是允许的市场!"},
        CheckCase{{"CodeLongerThanTheMarketsRange"},
                  "1",
                  "a",
                  {"ZQDM=6880011"},
                  "证券代码 [ 6880011 ] --- 证券代码超出允许的长度(参考市场维护代码范围)!"},
        CheckCase{{"TypeNotAllowedInOtcMarket"}, "6", "a", {}, "证券类别 [ a ] --- 证券类别不在允许的范围内!"},
        CheckCase{{"UnknownIssuer"}, "1", "a", {"ZQFX=NONE"}, "发行人编号 [ NONE ] --- 发行人编号不存在!"},
        CheckCase{{"InterbankSpreadAcceptsHalfNegative"}, "5", "3", {"TBBD=2", "JGXX=-0.5", "JGSX=1"}, ""},
        CheckCase{
            {"InterbankSpreadRefusesBelowItsRange"},
            "5",
            "3",
            {"TBBD=2", "JGXX=-10000", "JGSX=1"},
            "价格下限 [ -10000 ] --- 价格下限不是一个有效值(招标标的为利差,市场取1,2,5,证券类别不取a,d,k时可保留6位"
            "小数,最大值:9999.999999)!"},
        CheckCase{{"BondSubscriptionSpreadTakesTheWideRange"}, "1", "k", {"TBBD=2", "JGXX=-10000", "JGSX=1"}, ""},
        CheckCase{
            {"InterbankRateAboveItsRange"},
            "5",
            "3",
            {"TBBD=1", "JGXX=1", "JGSX=10000"},
            "价格上限 [ 10000 ] --- 价格上限不是一个有效值(招标标的为利率,市场取1,2,5,证券类别不取a,d,k时可保留6位"
            "小数,最大值:9999.999999)!"},
        CheckCase{{"InterbankQuantityBounds"}, "5", "3", {"TBBD=4", "JGXX=1", "JGSX=99999999"}, ""},
        CheckCase{{"QuantityOutsideTheInterbankMarket"},
                  "1",
                  "k",
                  {"TBBD=4", "JGXX=1", "JGSX=1000000"},
                  "价格上限 [ 1000000 ] --- 价格上限不是一个有效值(保留4位小数,最大值:999999.9999)!"},
        CheckCase{{"NoBidTargetLowerAboveUpper"},
                  "1",
                  "a",
                  {"JGXX=12", "JGSX=10"},
                  "价格下限 [ 12 ] --- 价格下限大于价格上限!"},
        CheckCase{{"SpacingOutsideTheInterbankMarket"},
                  "1",
                  "a",
                  {"TBBWC=0.5"},
                  "投标标位差 [ 0.5 ] --- 对于非银行间市场的证券其投标标位差字段取值只能为空或零!"},
        CheckCase{{"ZeroSpacingOutsideTheInterbankMarket"}, "1", "a", {"TBBWC=0"}, ""},
        CheckCase{{"NegativeRefundDays"},
                  "1",
                  "a",
                  {"DZTS=-3"},
                  "手续费返还到账天数 [ -3 ] --- 手续费返还到账天数不是一个有效值!"},
        CheckCase{{"OtcDebtEarnestRatioNotFull"},
                  "6",
                  "3",
                  {"DJBL=0.5"},
                  "定金比例 [ 0.5 ] --- 对于场外的国债定金比例为100%!"},
        CheckCase{{"OtcDebtYearOfThreeDigits"}, "6", "3", {"ND=202"}, "年度 [ 202 ] --- 不是一个有效的年度!"},
        CheckCase{{"SingleLimitThatIsNoNumber"},
                  "5",
                  "3",
                  {"DYBWZD=abc"},
                  "单一标位最低投标限额 [ abc ] --- 必须是实数,且取值范围[0,9999999999999.99]!"},
        CheckCase{{"InterbankLowestBidWithoutHighest"},
                  "5",
                  "3",
                  {"ZDTBL=10"},
                  "最低投标量 [ 10 ] --- 大于0,最高投标量不允许为空!"}),
    byLabel);

// CheckRow also prepares the row for writing. The issuer code becomes the id 5, and the two
// amounts are cut, not rounded: 1000.75 becomes 1000 and 20.5 becomes 20. The offline kind does
// not apply to debt in market 6 and is emptied instead of refused.
TEST_F(ObjStockIssueInfoImportTest, PassingRowCarriesTheIssuerIdAndCutAmounts) {
    StockIssueInfo row = issueRow("6", "3", {"ZQGB=1000.75", "LTGB=20.5", "SGLB=2"});
    EXPECT_EQ(check(row), QString());
    EXPECT_EQ(row.value("ZQFX"), QStringLiteral("5"));
    EXPECT_EQ(row.value("ZQGB"), QStringLiteral("1000"));
    EXPECT_EQ(row.value("LTGB"), QStringLiteral("20"));
    EXPECT_EQ(row.value("SGLB"), QString());
}

// For type a in market 1 the same cell is kept and has to be an item of dictionary 60613, which
// has no 9.
TEST_F(ObjStockIssueInfoImportTest, OfflineKindOfASubscriptionMustBeAnItem) {
    StockIssueInfo row = issueRow("1", "a", {"SGLB=9"});
    EXPECT_EQ(check(row), QStringLiteral("网下发行方式 [ 9 ] --- 在数据字典60613中没有找到[9]项，请确认!"));
}

/// Runs over rows of the source table tifsecuritisissueinfo.
class StockIssueInfoRunTest : public NewIssueFixture {
protected:
    // Inserts one source row from "NAME=value" cells. Columns that are not named stay out of the
    // statement, which is how a test expresses a cell that was not given.
    void addSource(std::initializer_list<const char*> cells) {
        QStringList names;
        QStringList values;
        for (const char* cell : cells) {
            const QString text = QString::fromUtf8(cell);
            names.append(text.section(u'=', 0, 0));
            values.append(u'\'' + text.section(u'=', 1) + u'\'');
        }
        // Both texts go into one arg call, which replaces the two places in a single pass; a
        // percent sign with a digit inside a value would therefore not be replaced again.
        execute(QStringLiteral("insert into tifsecuritisissueinfo (%1) values (%2)")
                    .arg(names.join(u','), values.join(u',')));
    }
    // Each call uses a new import with the database table as its source. The parameter sets the
    // box that leaves out rows whose payment deadline has passed.
    bool run(bool skipPastDeadlines = false) {
        TStockIssueInfoImport import;
        EXPECT_TRUE(import.InitConnection(GetMainDatabaseName()));
        import.ConfigForm().IsDatabaseSource = true;
        import.ConfigForm().TableName = QStringLiteral("tifsecuritisissueinfo");
        import.ConfigForm().ckIsDeal->setChecked(skipPastDeadlines);
        const bool result = import.Execute();
        // Copied before `import` goes out of scope, because the log belongs to its progress form.
        m_log = import.ProgressForm().LogLines();
        return result;
    }
    // Looks for part of a line, so a test can leave out whatever else the line contains.
    bool logged(const QString& text) const {
        for (const QString& line : m_log) {
            if (line.contains(text)) {
                return true;
            }
        }
        return false;
    }
    QString log() const { return m_log.join(u'\n'); }

    // Set by run(), or by a test that executes an import of its own; logged() and log() read from
    // it.
    QStringList m_log;
};

// Two rows with hardly any cells show which defaults depend on the market. 688001 in market 1 gets
// the end time 150000 and c_apply_must 0, while 300001 in market 2 gets no end time and
// c_apply_must 1. Both receive the end date 21000101 and the term "-".
TEST_F(StockIssueInfoRunTest, NewIpoGetsItsDefaultsSecurityAndInquiry) {
    addSource({"ZQDM=688001", "SCDM=1", "ZQLB=a", "ZQFX=GXKJ", "ZQJC=国芯"});
    addSource({"ZQDM=300001", "SCDM=2", "ZQLB=a", "ZQFX=GXKJ"});
    EXPECT_TRUE(run()) << log().toStdString();
    EXPECT_EQ(rows(QStringLiteral("select b.vc_report_code, a.c_apply_type, a.c_apply_must, a.l_tbbwljsl, "
                                  "a.vc_issue_term, a.l_end_bid_date, a.l_end_bid_time from tstockissueinfo a, "
                                  "tstockinfo b where a.vc_inter_code = b.vc_inter_code order by 1")),
              QStringList({"300001|1|1|0|-|21000101|0", "688001|1|0|0|-|21000101|150000"}));
    // The inquiry row is created together with the issue and starts with a price count of 3. The
    // issuer code GXKJ arrives as company 5.
    EXPECT_EQ(
        rows(QStringLiteral("select b.vc_stock_name, b.l_company_id, i.l_price_count_cb from tstockinquiry i, "
                            "tstockinfo b where i.vc_inter_code = b.vc_inter_code and b.vc_report_code = '688001'")),
        QStringList({QStringLiteral("国芯|5|3")}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tbondproperty")), QStringList({"0"}));
}

// Both rows carry the same code and market. The log names rows 1 and 2, and a single issue with
// the amount 200 of the later row remains.
TEST_F(StockIssueInfoRunTest, RepeatedCodeKeepsTheLastRowAndNamesBoth) {
    addSource({"ZQDM=688001", "SCDM=1", "ZQLB=a", "ZQFX=GXKJ", "FXZL=100"});
    addSource({"ZQDM=688001", "SCDM=1", "ZQLB=a", "ZQFX=GXKJ", "FXZL=200"});
    EXPECT_TRUE(run()) << log().toStdString();
    EXPECT_TRUE(logged(QStringLiteral("第1行数据与第2 行数据相同。"))) << log().toStdString();
    EXPECT_EQ(rows(QStringLiteral("select l_issue_amount from tstockissueinfo")), QStringList({"200"}));
}

TEST_F(StockIssueInfoRunTest, TickedBoxSkipsPastDeadlinesAndRefusesPossibleAdditionalIssues) {
    // An issue of 600000 that already has a deadline makes the second source row, which gives
    // none, look like an additional issue. Such a row is left to manual maintenance.
    execute(
        QStringLiteral("insert into tstockissueinfo (vc_inter_code, l_pay_limit_date) values ('600000SH', 20261201)"));
    addSource({"ZQDM=688001", "SCDM=1", "ZQLB=a", "ZQFX=GXKJ", "JKJZ=20261220"});
    addSource({"ZQDM=600000", "SCDM=1", "ZQLB=a", "ZQFX=GXKJ"});
    run(true);
    EXPECT_TRUE(logged(QStringLiteral("证券代码,交易市场 [ 688001,1 ] --- 缴款截止日期小于系统当前日期,不做处理!")))
        << log().toStdString();
    EXPECT_TRUE(logged(QStringLiteral("数据错误:第2行:当前数据可能是增发数据，请确认！如果是增发数据，请手工维护！")))
        << log().toStdString();
    // Neither source row may leave a trace: the stored issue keeps its deadline and no second one
    // appears.
    EXPECT_EQ(rows(QStringLiteral("select vc_inter_code, l_pay_limit_date from tstockissueinfo")),
              QStringList({"600000SH|20261201"}));
}

// TStockIssueInfoRun does the work without config or progress forms. Its source is set through
// Source(), its log is read through RunLog(), and ProcessAll = false takes the place of the ticked
// box.
TEST_F(StockIssueInfoRunTest, TheRunWithoutWindowsTakesItsSourceAndOptionFromItsCaller) {
    addSource({"ZQDM=688001", "SCDM=1", "ZQLB=a", "ZQFX=GXKJ", "JKJZ=20261220"});
    addSource({"ZQDM=300001", "SCDM=2", "ZQLB=a", "ZQFX=GXKJ"});
    TStockIssueInfoRun plain;
    // Stops the test here on failure, since nothing below means anything without a connection.
    ASSERT_TRUE(plain.InitConnection(GetMainDatabaseName()));
    plain.Source().IsDatabaseSource = true;
    plain.Source().TableName = QStringLiteral("tifsecuritisissueinfo");
    plain.ProcessAll = false;
    // Skipping the row with the past deadline does not count as an error: the run still returns
    // true and imports the other row.
    EXPECT_TRUE(plain.Execute());
    m_log = plain.RunLog().LogLines();
    EXPECT_TRUE(logged(QStringLiteral("证券代码,交易市场 [ 688001,1 ] --- 缴款截止日期小于系统当前日期,不做处理!")))
        << log().toStdString();
    EXPECT_EQ(rows(QStringLiteral("select b.vc_report_code from tstockissueinfo a, tstockinfo b where "
                                  "a.vc_inter_code = b.vc_inter_code")),
              QStringList({"300001"}));
}

// A cell that is not given must not overwrite a stored value. The amount changes from 5 to 300 and
// the lowest amount 10 is filled in, while the remark, the price count 2 and the name stay. The
// price count also shows that the default 3 is for new inquiries only. The company becomes 5
// because the issuer cell is given.
TEST_F(StockIssueInfoRunTest, ExistingIssueIsUpdatedWithTheGivenCellsOnly) {
    execute(QStringLiteral("insert into tstockissueinfo (vc_inter_code, l_pay_limit_date, l_issue_amount, "
                           "vc_remark) values ('600000SH', 20261230, 5, 'kept')"));
    execute(QStringLiteral("insert into tstockinquiry (vc_inter_code, l_price_count_cb) values ('600000SH', 2)"));
    addSource({"ZQDM=600000", "SCDM=1", "ZQLB=a", "ZQFX=GXKJ", "FXZL=300", "ZDSG=10"});
    EXPECT_TRUE(run()) << log().toStdString();
    EXPECT_EQ(rows(QStringLiteral("select l_issue_amount, vc_remark from tstockissueinfo")), QStringList({"300|kept"}));
    EXPECT_EQ(rows(QStringLiteral("select l_price_count_cb, l_single_lowestamount_cb from tstockinquiry")),
              QStringList({"2|10"}));
    EXPECT_EQ(
        rows(QStringLiteral("select vc_stock_name, l_company_id from tstockinfo where vc_inter_code = '600000SH'")),
        QStringList({"浦发银行|5"}));
}

// An interval of 0.5 years is stored as 2 payments per year, the same conversion that
// CalcPayInterval does. The rate 0.025 is already a fraction and is stored unchanged. The tender
// default 100000 is the stored form of the 1000 that the add dialog shows. Both apply columns and
// the year stay empty for this market.
TEST_F(StockIssueInfoRunTest, InterbankBondGetsItsTenderDefaultsAndBondRow) {
    addSource({"ZQDM=260099", "SCDM=5", "ZQLB=3", "ZQFX=MOF", "FXJG=0.5", "ZQLL=0.025"});
    EXPECT_TRUE(run()) << log().toStdString();
    EXPECT_EQ(rows(QStringLiteral("select a.l_tbbwljsl, a.c_apply_must, a.c_apply_type from tstockissueinfo a")),
              QStringList({"100000||"}));
    EXPECT_EQ(rows(QStringLiteral("select en_pay_inteval, en_year_rate, l_rate_days, l_end_date, c_pay_interest_type, "
                                  "c_interest_type, l_year, l_supervention_market_date from tbondproperty")),
              QStringList({"2|.025|365|99991231|2|1||20261224"}));
    EXPECT_EQ(rows(QStringLiteral("select en_last_price from tstockinfo where c_market_no = '5'")),
              QStringList({"100"}));
}

// The row names a related risk-control code in market 5, and such a security is created for
// markets 1 and 2 only. The refusal covers the whole row, so the bond's own issue is not written
// either.
TEST_F(StockIssueInfoRunTest, NewRiskControlSecurityOnlyInTheExchanges) {
    addSource({"ZQDM=260099", "SCDM=5", "ZQLB=3", "ZQFX=MOF", "FKDM=260098", "FKSC=5"});
    run();
    EXPECT_TRUE(logged(QStringLiteral("风控关联代码，风控关联市场 [ 260098,5 ] --- 市场不是1或2，不新增风控代码!")))
        << log().toStdString();
    // The refused row counts one failure.
    EXPECT_TRUE(logged(QStringLiteral("成功：0条，失败：1条，"))) << log().toStdString();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockissueinfo")), QStringList({"0"}));
}

// The first block fails with its first row; the related security that its second row carried is created
// again by the row of the next block that names it.
TEST_F(StockIssueInfoRunTest, ARelatedSecurityOfAFailedBlockIsCreatedByALaterRow) {
    // Takes the inter code 688005SH under another report code. The row for 688005 then finds no
    // security of its own, generates the same inter code and fails on insert.
    execute(QStringLiteral("insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, c_stock_type) "
                           "values (20261224, '688005SH', '1', '999999', '1')"));
    // Gives codes that match 7***** in market 1 the type a, so that the related security 700009
    // can be created with a type.
    execute(QStringLiteral("insert into tstockmodel (c_market_no, vc_stockcode_mask, vc_stock_name_mask, "
                           "c_stock_type) values ('1', '7*****', '*', 'a')"));
    addSource({"ZQDM=688005", "SCDM=1", "ZQLB=a", "ZQFX=GXKJ"});
    addSource({"ZQDM=688001", "SCDM=1", "ZQLB=a", "ZQFX=GXKJ", "FKDM=700009", "FKSC=1"});
    addSource({"ZQDM=688002", "SCDM=1", "ZQLB=a", "ZQFX=GXKJ", "FKDM=700009", "FKSC=1"});
    run();
    // The first two rows share a block and count as exceptions together, although only the first
    // one is at fault. The third row is in the next block and succeeds.
    EXPECT_TRUE(logged(QStringLiteral("成功：1条，失败：0条，异常：2条."))) << log().toStdString();
    // Follows vc_assign_code to the related security. If the run still took 700009 as created
    // after its block was undone, the third row would refer to a security that is not there and
    // this join would be empty.
    EXPECT_EQ(rows(QStringLiteral("select a.vc_report_code, b.vc_report_code from tstockinfo a, tstockinfo b where "
                                  "a.vc_assign_code = b.vc_inter_code and a.c_market_no = '1' and a.vc_report_code "
                                  "like '688%'")),
              QStringList({"688002|700009"}));
}

TEST_F(StockIssueInfoRunTest, FailingBlockCountsItsRowsAsExceptions) {
    // The generated inter code of the second row is taken by another security: its insert fails the block, and
    // the first row of the block goes with it.
    execute(QStringLiteral("insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, c_stock_type) "
                           "values (20261224, '688005SH', '1', '999999', '1')"));
    // The sound row comes first on purpose: it has been written by the time the second one fails,
    // so its absence below proves that the block was undone.
    addSource({"ZQDM=688001", "SCDM=1", "ZQLB=a", "ZQFX=GXKJ"});
    addSource({"ZQDM=688005", "SCDM=1", "ZQLB=a", "ZQFX=GXKJ"});
    run();
    // Rows lost with a block are counted as exceptions, separate from the failures, which are rows
    // refused by a check.
    EXPECT_TRUE(logged(QStringLiteral("成功：0条，失败：0条，异常：2条."))) << log().toStdString();
    EXPECT_TRUE(logged(QStringLiteral("证券发行信息导入出错,详细信息请查看操作日志！")));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockissueinfo")), QStringList({"0"}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockinfo where vc_inter_code = '688001SH'")),
              QStringList({"0"}));
    // The system log must hold both the entry for the import and the one for its error. Duplicates
    // are folded, so the number of entries does not matter.
    EXPECT_EQ(rows(QStringLiteral(
                  "select distinct vc_opcontent from tsystemlog where vc_opcontent like '证券发行%' order by 1")),
              QStringList({"证券发行信息导入", "证券发行信息导入出错"}));
}

} // namespace
