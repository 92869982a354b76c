// The broker margin-file import: the listed files and their ticks, kinds and contracts resolved through the kind
// map and the contract check, six settings per record for two brokers and three funds, the log row and its
// result, a record rolled back whole, cells that are no numbers, the edit right and a disabled entry.
#include "basedata/derivatives/margins/BrokerFileImport.h"

#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "tests/basedata/derivatives/BrokerFilesFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

namespace {

// Imports workbooks written on the spot and compares the stored margins, the log, the file list
// and the boxes with the expected result. SetUp() makes the temporary folder current and stores
// the column mapping; a test then adds a path entry with entry() and a workbook with dayFile().
// Both have to exist before the form is shown, because showing it lists and ticks the matching
// files, and the import button works on the ticked ones. margins(), logRows() and items() read the
// outcome back as text.
const std::vector<const char*> kTitles = {"品种代码", "客户基本", "客户维持", "交易所基本", "交易所维持", "上调比例"};

/// Operator 1001 on a business day whose files lie in the working folder (the temporary one, so that no part
/// of its name reads as a date pattern); the client margin file of broker layout 4 read from row 2 of sheet 1.
class BrokerFileImportTest : public BrokerFilesFixture {
protected:
    void SetUp() override {
        BrokerFilesFixture::SetUp();
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        execute(QStringLiteral("insert into tbrokerexcelmapping values ('2', '1', '4', 1, 2, 0, null, null, 0, 2)"));
        // Field n is read from column n, in the order of kTitles; %1 stands twice in the statement
        // and a single arg() call fills both places.
        for (int field = 1; field <= 6; ++field) {
            execute(
                QStringLiteral("insert into tbrokerexcelmapping values ('2', '1', '4', 1, 2, 2, null, null, %1, %1)")
                    .arg(field));
        }
        m_frame = std::make_unique<TBrokerFileImport>();
        m_frame->MenuCode = QStringLiteral("3312");
    }
    void TearDown() override {
        // The form goes first, while the folder and the fixture it works with still exist. The old
        // working folder is restored before the base class tears down, so the process no longer
        // stands in the temporary one.
        m_frame.reset();
        QDir::setCurrent(m_previous);
        BrokerFilesFixture::TearDown();
    }
    void entry(const char* brokers, const char* upMargin, const char* file = "JWQHBZJ*.xlsx") {
        execute(QStringLiteral("insert into tmavubrokerfilepath values ('2', '1', '4', '%1', '1,2,-1', 'C:\\', "
                               "'YYYYMMDD/%2', '1', '%3', null, null, 0)")
                    .arg(QLatin1String(brokers), QLatin1String(file), QLatin1String(upMargin)));
    }
    /// The day's file of that name with the title row and the records.
    QString dayFile(const Sheet& records, const char* name = "JWQHBZJ_KH.xlsx") {
        // The titles take row 1, so the records begin at row 2, where the mapping starts reading.
        // Writing the same name again replaces the day's file, which the reimport tests rely on.
        Sheet all = {kTitles};
        all.insert(all.end(), records.begin(), records.end());
        return writeWorkbook(QStringLiteral("20261224/") + QLatin1String(name), all);
    }
    void import() {
        // The click needs the list that show() builds. For a second import the tests tick the
        // files with btnAll and click again without another show().
        m_frame->show();
        m_frame->btnImp->click();
    }
    QStringList margins() {
        return rows(QStringLiteral("select vc_inter_code, vc_broker_no, l_fund_id, en_basic_margin, en_maintain_margin "
                                   "from tmavufuturedepositratio order by vc_inter_code, vc_broker_no, l_fund_id"));
    }
    QStringList logRows() {
        return rows(QStringLiteral("select vc_brokerids, c_deal_flag, vc_info, vc_remark from "
                                   "tmavubrokerfileconvertlog order by vc_brokerids"));
    }
    QStringList items() {
        QStringList texts;
        for (int i = 0; i < m_frame->lvBrokerinfo->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = m_frame->lvBrokerinfo->topLevelItem(i);
            // Only the file name is kept, because the folder differs from run to run; then come
            // the state, the brokers and x or - for the tick.
            texts.append(QFileInfo(item->text(0)).fileName() + u'|' + item->text(1) + u'|' + item->text(5) + u'|' +
                         (item->checkState(0) == Qt::Checked ? u'x' : u'-'));
        }
        return texts;
    }

    std::unique_ptr<TBrokerFileImport> m_frame;
    QString m_previous;
};

/// The six settings of a record: two brokers by three funds; margins as the database shows numbers (".2").
QStringList settings(const char* code, const char* basic, const char* maintain) {
    QStringList rows;
    // The loops follow the sort order of margins(), broker before fund, so the lists can be
    // compared without sorting.
    for (const char* broker : {"B1", "B2"}) {
        for (const char* fund : {"-1", "1", "2"}) {
            rows.append(QStringList{QLatin1String(code), QLatin1String(broker), QLatin1String(fund),
                                    QLatin1String(basic), QLatin1String(maintain)}
                            .join(u'|'));
        }
    }
    return rows;
}

TEST_F(BrokerFileImportTest, ResolvesContractsAndKindsAndListsTheCodesThatFailed) {
    entry("B1,B2", "1");
    // ES2409 resolves to contract 80000010, and ES alone to its kind, stored under code -1. ZZ2409
    // and OES2409 fail and are named in the box; ES24X9 and the record without a code are not
    // imported either, but are not named. That gives 2 of 6 records and twelve settings, and the
    // file stays ticked as partly imported.
    dayFile({{"ES2409", "0.1", "0.08"},
             {"ES", "0.2", "0.16"},
             {"ZZ2409", "0.1", "0.1"},
             {"OES2409", "0.1", "0.1"},
             {"ES24X9", "0.1", "0.1"},
             {nullptr, "0.1", "0.1"}});
    m_frame->show();
    EXPECT_EQ(items(), QStringList{QStringLiteral("JWQHBZJ_KH.xlsx|未导入|B1,B2|x")});
    m_frame->btnImp->click();
    EXPECT_EQ(margins(), settings("-1", ".2", ".16") + settings("80000010", ".1", ".08"));
    EXPECT_EQ(rows(QStringLiteral("select distinct l_date, l_last_change_date, l_kind_no, c_market_no, l_org_id, "
                                  "l_asset_id, vc_currency_no, c_code_type, c_position_flag from "
                                  "tmavufuturedepositratio")),
              QStringList{QStringLiteral("20261224|20261224|1|8|0|-1|USD|1|0")});
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("导入失败的合约代码：ZZ2409,OES2409")});
    EXPECT_EQ(logRows(), QStringList{QStringLiteral("B1,B2|2|总共6条记录,成功处理2条|KREL")});
    EXPECT_EQ(items(), QStringList{QStringLiteral("JWQHBZJ_KH.xlsx|部分导入|B1,B2|x")});
}

TEST_F(BrokerFileImportTest, AFullyImportedFileIsNotTickedAgainAndAReimportReplacesItsSettings) {
    entry("B1,B2", "1");
    dayFile({{"ES2409", "0.1", "0.08"}});
    import();
    EXPECT_EQ(logRows(), QStringList{QStringLiteral("B1,B2|1|总共1条记录,成功处理1条|KREL")});
    EXPECT_EQ(items(), QStringList{QStringLiteral("JWQHBZJ_KH.xlsx|已导入|B1,B2|-")});
    dayFile({{"ES2409", "0.3", "0.25"}});
    // A full import removed the tick, so the file must be ticked again or the next click would
    // pass it over.
    m_frame->btnAll->click();
    m_frame->btnImp->click();
    EXPECT_EQ(margins(), settings("80000010", ".3", ".25"));
}

TEST_F(BrokerFileImportTest, AFailedInsertKeepsTheRecordsOldSettingsAndEndsTheFile) {
    entry("B1,B2", "1");
    dayFile({{"ES2409", "0.1", "0.08"}});
    import();
    // The refusal is set up after the first import, so that import can store the old settings. It
    // hits just one of the six inserts for ES2409, yet all six keep .1 and .08, because the record
    // is rolled back whole. ES before it stays imported, and NQ after it is not reached: 1 of 3.
    testsupport::refuse(database(), {.table = "tmavufuturedepositratio",
                                     .write = testsupport::Write::Insert,
                                     .where = {{"vc_inter_code", "80000010"}, {"l_fund_id", 2}}});
    dayFile({{"ES", "0.2", "0.16"}, {"ES2409", "0.3", "0.25"}, {"NQ", "0.5", "0.4"}});
    m_frame->btnAll->click();
    m_frame->btnImp->click();
    EXPECT_EQ(margins(), settings("-1", ".2", ".16") + settings("80000010", ".1", ".08"));
    EXPECT_EQ(logRows(), QStringList{QStringLiteral("B1,B2|2|总共3条记录,成功处理1条|KREL")});
    ASSERT_EQ(m_ui.boxTexts().size(), 1);
    EXPECT_TRUE(m_ui.boxTexts().first().contains(QStringLiteral("refused")));
}

TEST_F(BrokerFileImportTest, WithoutTheRaiseRatioFlagTheExchangeMarginsAreRaised) {
    entry("B1,B2", "0");
    // With flag 0 the exchange columns count and the client's 9 is ignored: 0.1 times 1.5 gives
    // .15 and 0.08 times 1.5 gives .12. NQ has no ratio, so it is not imported, and the log shows
    // 1 of 2.
    dayFile({{"ES", "9", "9", "0.1", "0.08", "1.5"}, {"NQ", "9", "9", "0.1", "0.08", nullptr}});
    import();
    EXPECT_EQ(margins(), settings("-1", ".15", ".12"));
    EXPECT_EQ(logRows(), QStringList{QStringLiteral("B1,B2|2|总共2条记录,成功处理1条|KREL")});
}

struct NotANumberCase : testsupport::LabelledCase {
    const char* upMargin;
    std::vector<const char*> record;
    const char* box;
};

const NotANumberCase kNotNumbers[] = {
    {{"ClientMargin"}, "1", {"NQ", "0.1'||'1", "0.1"}, "'0.1'||'1' is not a valid floating point value"},
    {{"ExchangeMargin"}, "0", {"NQ", "", "", "0.1", "1;", "1.5"}, "'1;' is not a valid floating point value"},
    {{"RaiseRatio"}, "0", {"NQ", "", "", "0.1", "0.1", "inf"}, "'inf' is not a valid floating point value"},
};

class BrokerFileNotANumberTest : public BrokerFileImportTest, public testing::WithParamInterface<NotANumberCase> {};

TEST_P(BrokerFileNotANumberTest, EndsTheFileWithTheCountsSoFar) {
    entry("B1,B2", GetParam().upMargin);
    dayFile(
        {{"ES", "0.2", "0.16", "0.2", "0.16", "1"}, GetParam().record, {"ES2409", "0.1", "0.08", "0.1", "0.08", "1"}});
    import();
    // The first record gives .2 and .16 under either flag, as its exchange margins are the same
    // and its ratio is 1. Unlike an unknown code, which is skipped, a bad number ends the file, so
    // the valid ES2409 behind it is never stored.
    EXPECT_EQ(margins(), settings("-1", ".2", ".16"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QString::fromUtf8(GetParam().box)});
    EXPECT_EQ(logRows(), QStringList{QStringLiteral("B1,B2|2|总共3条记录,成功处理1条|KREL")});
}

INSTANTIATE_TEST_SUITE_P(Derivatives, BrokerFileNotANumberTest, testing::ValuesIn(kNotNumbers), testsupport::byLabel);

TEST_F(BrokerFileImportTest, WithoutTheEditRightNothingIsImported) {
    login(1002);
    entry("B1,B2", "1");
    dayFile({{"ES", "0.2", "0.16"}});
    m_frame->show();
    EXPECT_FALSE(m_frame->btnImp->isEnabled());
    // click() does nothing on a disabled button, so the handler is called directly to show that it
    // checks the right itself.
    m_frame->btnImpClick();
    EXPECT_EQ(margins(), QStringList());
    EXPECT_EQ(items(), QStringList{QStringLiteral("JWQHBZJ_KH.xlsx|未导入|B1,B2|x")});
}

TEST_F(BrokerFileImportTest, DisablingAnEntryDropsOnlyItsOwnFiles) {
    entry("B1", "1", "one.xlsx");
    entry("B2", "1", "two.xlsx");
    dayFile({{"ES", "0.2", "0.16"}}, "one.xlsx");
    dayFile({{"ES", "0.3", "0.25"}}, "two.xlsx");
    m_frame->show();
    EXPECT_EQ(items().size(), 2);
    // The entry is disabled after both files are listed, so the import must look at the entries
    // again: one.xlsx leaves the list unread, while two.xlsx is imported for B2 alone.
    execute(QStringLiteral("update tmavubrokerfilepath set c_use_flag = '0' where vc_brokerids = 'B1'"));
    m_frame->btnImp->click();
    EXPECT_EQ(margins(), QStringList({"-1|B2|-1|.3|.25", "-1|B2|1|.3|.25", "-1|B2|2|.3|.25"}));
    EXPECT_EQ(items(), QStringList{QStringLiteral("two.xlsx|已导入|B2|-")});
}

TEST_F(BrokerFileImportTest, WithoutAMappingTheFileIsNotReadAndNoLogRowIsWritten) {
    execute(QStringLiteral("delete from tbrokerexcelmapping"));
    entry("B1,B2", "1");
    dayFile({{"ES", "0.2", "0.16"}});
    import();
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList{QStringLiteral("请先维护Excel导入信息[EXCEL数据起始行、EXCEL数据Sheet页等]！")});
    EXPECT_EQ(logRows(), QStringList());
    EXPECT_EQ(margins(), QStringList());
}

TEST_F(BrokerFileImportTest, AColumnSortsAscendingThenDescending) {
    entry("B2", "1", "two.xlsx");
    entry("B1", "1", "one.xlsx");
    dayFile({}, "one.xlsx");
    dayFile({}, "two.xlsx");
    m_frame->show();
    // Column 5 holds the brokers. The entries were added as B2, then B1, so the ascending result
    // cannot simply be the order of insertion; the second call on the same column reverses it.
    m_frame->lvBrokerinfoColumnClick(5);
    EXPECT_EQ(items(), QStringList({"one.xlsx|未导入|B1|x", "two.xlsx|未导入|B2|x"}));
    m_frame->lvBrokerinfoColumnClick(5);
    EXPECT_EQ(items(), QStringList({"two.xlsx|未导入|B2|x", "one.xlsx|未导入|B1|x"}));
}

} // namespace
